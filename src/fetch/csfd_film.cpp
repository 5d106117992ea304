#include "fetch/csfd_film.h"

#include "fetch/imdb.h"
#include "fetch/texty.h"
#include "list/adresa_csfd.h"
#include "platforma/cesty.h"
#include "zaklad/sluzby.h"

namespace {

// Pages begin with a long header that holds none of the markers; the logged-in variant's is longer.
constexpr qsizetype hlavicka = 2999;
constexpr qsizetype hlavicka_prihlasen = 11999;

// The text before the first `co`; no value when `co` is missing.
std::optional<QString> Pred(const QString& s, QLatin1String co)
{
    const qsizetype i = s.indexOf(co);
    if (i < 0)
        return std::nullopt;
    return s.left(i);
}

// The text before the first `co`, the whole text when it is missing (inside a bounded block).
QStringView Pred_nebo_cele(QStringView s, QStringView co)
{
    const qsizetype i = s.indexOf(co);
    return i < 0 ? s : s.left(i);
}
QString Pred_nebo_cele(const QString& s, const QString& co)
{
    return Pred_nebo_cele(QStringView(s), QStringView(co)).toString();
}

// The items of a list of links, each from just after its `znacka` up to the next one (or the
// block's end): an item never reaches into the next, so a list of any length is read in one pass.
template <typename Polozka>
void Projit_polozky(QStringView blok, QStringView znacka, qsizetype od, Polozka polozka)
{
    while (od >= 0) {
        const qsizetype dalsi = blok.indexOf(znacka, od);
        polozka(blok.sliced(od, (dalsi < 0 ? blok.size() : dalsi) - od));
        od = dalsi < 0 ? -1 : dalsi + znacka.size();
    }
}

// A whole number as the page writes it (blanks around allowed); no value otherwise.
std::optional<qint64> Cislo(const QString& s)
{
    bool ok = false;
    const qint64 n = s.trimmed().toLongLong(&ok);
    // Lengths are minutes; anything larger is not a length and would overflow the sums.
    if (!ok || n < 0 || n > 100000000)
        return std::nullopt;
    return n;
}

// The digits at the start of a text (after blanks).
std::optional<qint64> Cislo_na_zacatku(const QString& s)
{
    const QString t = s.trimmed();
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t.at(n).isDigit() && t.at(n).unicode() < 128)
        ++n;
    if (n == 0)
        return std::nullopt;
    return t.left(n).toLongLong();
}

bool Je_rok(const QString& s)
{
    return s > QLatin1String("1900") && s < QLatin1String("3000");
}

// Series years are written "(2023–2024)": the first year is the film's year.
std::optional<QString> Rok_v_zavorce(const QString& polozka)
{
    if (polozka.size() < 5 || polozka.at(0) != QLatin1Char('('))
        return std::nullopt;
    const QString rok = polozka.mid(1, 4);
    for (const QChar c : rok)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    if (!Je_rok(rok))
        return std::nullopt;
    return rok;
}

// The title of the heading. Film headings hold the bare title; season and episode headings hold a
// link or line breaks, so their text is taken without tags and with white space folded.
std::optional<QString> Nazev_z_nadpisu(const QString& zbytek)
{
    const auto pred = Pred(zbytek, QLatin1String("</"));
    if (!pred)
        return std::nullopt;
    const QString nazev = pred->trimmed();
    if (!nazev.contains(QLatin1Char('<')) && !nazev.contains(QLatin1Char('\n'))
        && !nazev.contains(QLatin1Char('\r')))
        return nazev;
    const auto nadpis = Pred(zbytek, QLatin1String("</h1"));
    if (!nadpis)
        return nazev;
    return Odstranit_HTML(*nadpis).simplified();
}

bool Je_serial(const QString& zbytek)
{
    const QString zacatek = zbytek.left(200);
    return zacatek.contains(QStringLiteral("TV seriál")) || zacatek.contains(QStringLiteral("(seriál)"))
        || zacatek.contains(QStringLiteral("(série)"));
}

struct Puvod {
    std::optional<QString> zeme, rok;
    Delka_filmu delka;
};

Puvod Precist_puvod(const QString& blok)
{
    Puvod p;
    const QStringList polozky = blok.split(QStringLiteral("<span class=\"bullet\"></span>"));
    for (QString polozka : polozky) {
        polozka.remove(QStringLiteral("<span>"));
        polozka.remove(QStringLiteral("</span>"));
        polozka = polozka.trimmed();
        if (polozka.isEmpty())
            continue; // an empty item is neither a country nor a year
        if (polozka.contains(QLatin1String(" min"))) {
            const Delka_filmu d = Precist_delku(polozka);
            if (d.delka || d.min_delka || d.max_delka)
                p.delka = d;
        } else if (const auto rok = Rok_v_zavorce(polozka)) {
            p.rok = *rok;
        } else if (Je_rok(polozka)) {
            p.rok = polozka;
        } else {
            p.zeme = polozka.replace(QLatin1String(" /"), QLatin1String(","));
        }
    }
    return p;
}

// Alternative version "…: 228" or "Alternativní 219": the number up to the next blank.
std::optional<qint64> Alternativni_delka(const QString& l, qsizetype od)
{
    if (od > l.size())
        return std::nullopt;
    const QString t = l.mid(od);
    const qsizetype mezera = t.indexOf(QLatin1Char(' '));
    return Cislo(mezera < 0 ? t : t.left(mezera));
}

std::optional<qsizetype> Pozice_pomlcky(const QString& t)
{
    qsizetype p = t.indexOf(QLatin1Char('-'));
    if (p < 0)
        p = t.indexOf(QChar(0x2013)); // en dash, as the pages write ranges
    if (p < 0)
        return std::nullopt;
    return p;
}

void Precist_rezii(QStringView zbytek, Vysledek_stranky_filmu& r)
{
    QString reziseri;
    if (const qsizetype z = zbytek.indexOf(u"\">"); z >= 0) {
        // The first name follows the "\">" found, each further one a "/\">".
        const QStringView od_znacky = zbytek.sliced(z);
        const qsizetype k = od_znacky.indexOf(u"</div>");
        const QStringView blok = k < 0 ? od_znacky : od_znacky.left(k + 1);
        bool prvni = true;
        Projit_polozky(blok, u"/\">", 2, [&](QStringView polozka) {
            if (!prvni)
                reziseri += QLatin1String(", ");
            reziseri += Pred_nebo_cele(polozka, u"</");
            prvni = false;
        });
    }
    r[Sloupec::director] = reziseri;
}

void Precist_herce(QStringView zbytek, Vysledek_stranky_filmu& r)
{
    const qsizetype k = zbytek.indexOf(u"</div>");
    const QStringView blok = k < 0 ? zbytek : zbytek.left(k + 1);
    QString herci;
    const QString koren = Koren_CSFD();
    constexpr QStringView znacka = u"tvurce/";
    const qsizetype prvni = blok.indexOf(znacka);
    if (prvni >= 0)
        Projit_polozky(blok, znacka, prvni + znacka.size(), [&](QStringView zbytek_polozky) {
            const QStringView polozka = Pred_nebo_cele(zbytek_polozky, u"</a");
            const qsizetype konec_cesty = polozka.indexOf(u"/\">");
            // Current links end in "/prehled/": the key is the part before the first "/".
            const QString cesta = Pred_nebo_cele(konec_cesty < 0 ? polozka : polozka.left(konec_cesty), u"/").toString();
            const QString jmeno = konec_cesty < 0 ? QString() : polozka.sliced(konec_cesty + 3).toString();
            if (!herci.isEmpty())
                herci += QLatin1String(", ");
            herci += jmeno + QLatin1String(" (") + cesta + QLatin1Char(')');
            Herec_filmu h;
            h.jmeno = jmeno;
            h.cesta_tvurce = cesta;
            h.cislo_tvurce = Pred_nebo_cele(cesta, QStringLiteral("-"));
            h.adresa_profilu = koren + QLatin1String("/tvurce/") + cesta + QLatin1Char('/');
            r.herci << h;
        });
    r[Sloupec::actors] = herci;
}

std::optional<QString> Precist_dej(const QString& zbytek)
{
    const qsizetype p = zbytek.indexOf(QLatin1String("<p>"));
    if (p < 0)
        return std::nullopt;
    auto dej = Pred(zbytek.mid(p + 3), QLatin1String("</p>"));
    if (!dej)
        return std::nullopt;
    QString t = Pred_nebo_cele(*dej, QStringLiteral("<em class=\"span-more")).trimmed();
    if (!t.isEmpty())
        t = Odstranit_HTML(t);
    return t;
}

} // namespace

Delka_filmu Precist_delku(const QString& polozka)
{
    Delka_filmu d;
    const qsizetype minutaz = polozka.indexOf(QStringLiteral("Minutáž:"));
    if (minutaz >= 0) {
        const QString t = Pred_nebo_cele(polozka.mid(minutaz + 9), QStringLiteral(" min"));
        if (const auto p = Pozice_pomlcky(t)) {
            d.min_delka = t.left(*p);
            d.max_delka = t.mid(*p + 1);
        } else {
            d.min_delka = t;
            d.max_delka = t;
        }
        d.delka = d.min_delka;
        return d;
    }
    if (polozka.contains(QLatin1Char('+'))) {
        qint64 soucet = 0;
        const QString t = Pred_nebo_cele(polozka, QStringLiteral(" min"));
        for (const QString& cast : t.split(QLatin1Char('+'))) {
            const auto n = Cislo(cast);
            if (!n)
                return {}; // not a sum of minutes: the length stays as it was
            soucet += *n;
        }
        d.delka = d.min_delka = d.max_delka = QString::number(soucet);
        return d;
    }
    const qsizetype posledni = polozka.lastIndexOf(QLatin1String(" min"));
    QString l = polozka.left(posledni);

    // Episodes × minutes; text that is not that ("Extended: …") is read as a plain length.
    const qsizetype x = l.indexOf(QLatin1Char('x'));
    if (x >= 0) {
        QString minuty = l.mid(x + 1);
        if (const auto p = Pozice_pomlcky(minuty))
            minuty = minuty.mid(*p + 1);
        else if (const qsizetype mezera = minuty.indexOf(QLatin1Char(' ')); mezera >= 0)
            minuty = minuty.left(mezera);
        const auto pocet = Cislo(l.left(x));
        const auto delka_dilu = Cislo(minuty);
        if (pocet && delka_dilu) {
            d.delka = d.min_delka = d.max_delka = QString::number(*pocet * *delka_dilu);
            return d;
        }
    }

    // The alternative versions are listed after the main length, so they are looked for in the
    // whole text, before it is cut at its first " min".
    const QString cela = l;
    if (const qsizetype m = l.indexOf(QLatin1String(" min")); m >= 0)
        l = l.left(m);
    d.min_delka = l;
    d.delka = l;
    const qsizetype dvojtecka = cela.lastIndexOf(QLatin1Char(':'));
    const qsizetype alternativni = cela.indexOf(QStringLiteral("Alternativní"));
    if (dvojtecka >= 0 || alternativni >= 0) {
        const auto alt = dvojtecka >= 0 ? Alternativni_delka(cela, dvojtecka + 2)
                                        : Alternativni_delka(cela, alternativni + 13);
        const auto hlavni = Cislo(l);
        if (alt && hlavni && *alt > *hlavni) {
            d.max_delka = QString::number(*alt);
            d.delka = l + QLatin1String(" (") + *d.max_delka + QLatin1Char(')');
        } else {
            // Only shorter versions: the longest is the main one (left unwritten, an update
            // would keep a maximum from before).
            d.max_delka = l;
        }
        return d;
    }
    if (const qsizetype h = l.indexOf(QLatin1String(" h ")); h >= 0) {
        const auto hodiny = Cislo(l.left(h));
        const auto minuty = Cislo_na_zacatku(l.mid(h + 3));
        if (hodiny && minuty) {
            d.min_delka = QString::number(*hodiny * 60 + *minuty);
            d.delka = d.min_delka;
        }
    }
    if (const qsizetype z = l.indexOf(QLatin1String(" (")); z >= 0) {
        if (const auto n = Cislo(l.left(z))) {
            d.min_delka = QString::number(*n);
            d.delka = d.min_delka;
        }
    }
    d.max_delka = d.delka;
    return d;
}

Vysledek_stranky_filmu Precist_stranku_filmu(const QString& stranka, const Volby_stranky_filmu& volby)
{
    Vysledek_stranky_filmu r;
    if (stranka.isEmpty() || Je_kontrola_robota(stranka))
        return r;
    QString zbytek = stranka.mid(volby.prihlasen ? hlavicka_prihlasen : hlavicka);

    const qsizetype h1 = zbytek.indexOf(QLatin1String("<h1"));
    if (h1 < 0)
        return r; // no heading: not a film page
    r.ziskana = true;
    zbytek = zbytek.mid(h1 + 4);
    if (volby.nazev.isEmpty())
        if (const auto nazev = Nazev_z_nadpisu(zbytek))
            r[Sloupec::title] = *nazev;

    if (volby.neukladat_originalni_nazev) {
        r[Sloupec::originalTitle] = QString();
    } else if (volby.originalni_nazev.isEmpty()) {
        const qsizetype n = zbytek.indexOf(QLatin1String("names\">"));
        if (n >= 0) {
            QString t = zbytek.mid(n + 10);
            if (const qsizetype ul = t.indexOf(QLatin1String("</ul")); ul >= 0)
                t = t.left(ul + 1);
            // The first name follows its flag picture.
            if (const qsizetype vlajka = t.indexOf(QLatin1String("/>")); vlajka >= 0)
                r[Sloupec::originalTitle] =
                    Nahradit_znaky(Pred_nebo_cele(t.mid(vlajka + 2), QStringLiteral("<")).trimmed());
        }
    }

    r[Sloupec::serial] = Je_serial(zbytek) ? QStringLiteral("1") : QStringLiteral("0");

    const qsizetype plakat = zbytek.indexOf(QLatin1String("film/posters"));
    if (plakat < 0) {
        r[Sloupec::poster] = QString();
    } else {
        zbytek = zbytek.mid(plakat + 12);
        const QString cesta = Pred_nebo_cele(zbytek, QStringLiteral("\""));
        // A path that gives no usable file name is treated like a failed download.
        if (!Soubor_plakatu(cesta).isEmpty()) {
            r.cesta_plakatu = cesta;
            r.adresa_plakatu = Adresa_plakatu(cesta);
            r.soubor_plakatu = Soubor_plakatu(cesta);
        }
    }

    if (const qsizetype z = zbytek.indexOf(QLatin1String("genres\">")); z >= 0) {
        zbytek = zbytek.mid(z + 8);
        if (const auto zanry = Pred(zbytek, QLatin1String("</div"))) {
            r[Sloupec::genres] = Odstranit_HTML(Nahradit_vse(*zanry, u" <span class=\"bullet\"></span>", u","));
        }
    }

    if (const qsizetype o = zbytek.indexOf(QLatin1String("origin\">")); o >= 0) {
        const QString t = zbytek.mid(o + 8);
        // Up to, not including, the block's end: the last item must not end in "<".
        const Puvod p = Precist_puvod(Pred_nebo_cele(t, QStringLiteral("</div")));
        if (p.zeme)
            r[Sloupec::country] = p.zeme;
        if (p.rok)
            r[Sloupec::year] = p.rok;
        r[Sloupec::length] = p.delka.delka;
        r[Sloupec::minLength] = p.delka.min_delka;
        r[Sloupec::maxLength] = p.delka.max_delka;
    }

    if (const qsizetype h = zbytek.indexOf(QLatin1String("film-rating-average\"")); h >= 0) {
        zbytek = zbytek.mid(h + 20);
        if (const qsizetype k = zbytek.indexOf(QLatin1Char('>')); k >= 0) {
            zbytek = zbytek.mid(k + 1);
            if (const auto hodnoceni = Pred(zbytek, QLatin1String("%"))) {
                const QString t = hodnoceni->trimmed();
                if (!t.isEmpty() && !t.startsWith(QLatin1Char('?')))
                    r[Sloupec::csfdRating] = t;
            }
        }
    }

    if (const qsizetype z = zbytek.indexOf(QStringLiteral("Režie:")); z >= 0) {
        zbytek = zbytek.mid(z + 40);
        Precist_rezii(zbytek, r);
    }

    if (const qsizetype z = zbytek.indexOf(QStringLiteral(">Hrají:")); z >= 0) {
        zbytek = zbytek.mid(z + 12);
        Precist_herce(zbytek, r);
    }

    if (const qsizetype d = zbytek.indexOf(QLatin1String("\"plot-full")); d < 0) {
        r[Sloupec::content] = QString();
    } else {
        zbytek = zbytek.mid(d + 10);
        r[Sloupec::content] = Precist_dej(zbytek).value_or(QString());
        if (const qsizetype p = zbytek.indexOf(QLatin1String("<p>")); p >= 0)
            zbytek = zbytek.mid(p + 3);
    }

    if (volby.cist_moje_hodnoceni) {
        for (int n = 100; n >= 20; n -= 20) {
            if (zbytek.contains(QStringLiteral("star-%1 active").arg(n))) {
                r[Sloupec::userRating] = QString::number(n / 20);
                break;
            }
        }
    }

    if (const qsizetype s = volby.url.indexOf(QLatin1Char(';')); s >= 0) {
        r.adresa_imdb = Adresa_imdb_ke_stazeni(volby.url.mid(s + 1));
    } else {
        const QString znacka = Koren_IMDb() + QLatin1String("/title");
        if (const qsizetype i = zbytek.indexOf(znacka); i >= 0) {
            if (auto adresa = Pred(zbytek.mid(i), QLatin1String("\""))) {
                adresa->remove(QLatin1String("combined"));
                r.adresa_imdb = *adresa;
                r[Sloupec::url] = volby.url + QLatin1Char(';') + *adresa;
            }
        }
    }

    r[Sloupec::vybrano] = QStringLiteral("0");
    return r;
}

QString Adresa_stranky_filmu(const QString& url, bool prihlasen)
{
    QString a = Adresa_CSFD(url);
    if (prihlasen)
        a += QLatin1String("/recenze/?name=ratingAndFanclub&do=modalWindow");
    return a;
}

QString Adresa_plakatu(const QString& cesta_plakatu)
{
    return Koren_CSFD_obrazky() + QLatin1String("/cache/resized/w140/files/images/film/posters")
         + cesta_plakatu;
}

QString Soubor_plakatu(const QString& cesta_plakatu)
{
    QString nazev = cesta_plakatu.mid(cesta_plakatu.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype otaznik = nazev.lastIndexOf(QLatin1Char('?')); otaznik >= 0)
        nazev = nazev.left(otaznik);
    return Bezpecne_jmeno_souboru(nazev);
}

QString Nazev_ze_souboru(const QString& soubor)
{
    QString cesta = soubor;
    if (const qsizetype z = cesta.lastIndexOf(QLatin1String(" (")); z >= 0)
        cesta = cesta.left(z);
    const QChar o = Oddelovac_cesty();
    const auto slozky = [&](const QString& c) { return c.split(o); };
    const QStringList casti = slozky(cesta);
    // The name of the folder `o_kolik` levels above the last segment.
    const auto slozka_nad = [&](qsizetype o_kolik) -> QString {
        const qsizetype i = casti.size() - 1 - o_kolik;
        return i >= 0 ? casti.at(i) : QString();
    };
    if (cesta.toUpper().endsWith(QLatin1String("VIDEO_TS.IFO"))) {
        const qsizetype posledni = cesta.lastIndexOf(o);
        if (posledni >= 8 && cesta.mid(posledni - 8, 8) == QLatin1String("VIDEO_TS"))
            return slozka_nad(2);
        return slozka_nad(1);
    }
    const QString posledni = casti.isEmpty() ? QString() : casti.last();
    if (posledni.toUpper().startsWith(QLatin1String("BDMV")))
        return slozka_nad(1);
    const qsizetype tecka = posledni.lastIndexOf(QLatin1Char('.'));
    return tecka < 0 ? posledni : posledni.left(tecka);
}
