/*
 * Builds the printable HTML page of a film list. The constructor puts the extra-data fragment into
 * the template's film block and cuts the block into segments at the value markers. Vyplnit fills
 * one film into a block, replaces placeholders, fills or removes the actors and plot paragraphs,
 * and estimates the block's height. Pridat appends blocks and, with paging on, closes a sheet
 * through Uzavrit_list before a block that would overflow it. Dokoncit adds the footer. The calls
 * go: constructor, Pridat for each film, then Dokoncit once, as Vytvorit_stranku_tisku does.
 */
#include "output/stranka_tisku.h"

#include "files/soubory_filmu.h"
#include "list/herci.h"
#include "nastaveni/nastaveni_programu.h"
#include "output/technicke_udaje.h"
#include "platforma/datova_slozka.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace {

// The page's width and a sheet's height in px, and what a block takes besides its paragraphs.
constexpr qreal sirka_stranky = 660;
// The base height depends on which of the actors and plot paragraphs stay in the block; their
// measured text is added to it.
constexpr int zaklad_oba = 85, zaklad_herci = 103, zaklad_obsah = 90, zaklad_zadny = 107;
// At most this many actors are printed; a longer list is cut to these followed by "...".
constexpr int nejvic_hercu = 20;

const QString znacka_dalsich_udaju = QStringLiteral("dalsi_udaje\">");
const QString zacatek_filmu = QStringLiteral("<div class=\"film\">");
const QString zacatek_filmu_na_konci_listu = QStringLiteral("<div class=\"film1\">");

// The values placed right after the markers of the film block.
enum Hodnota { obrazek, nazev, zanr, zeme, rok, delka, rezie, csfd, imdb, pocet_hodnot };

struct Znacka {
    const char* text;
    Hodnota hodnota;
};
// Each value goes right after its marker's first occurrence, e.g. the title after the first "h1>".
constexpr Znacka znacky[] = {
    {"obrazek\">", obrazek}, {"h1>", nazev},        {"zanr\">", zanr}, {"zeme\">", zeme}, {"rok\">", rok},
    {"delka\">", delka},     {"rezie\">", rezie}, {"csfd\">", csfd}, {"imdb\">", imdb}};

// `hodnota` HTML-escaped at the end of `cil`, as QString::toHtmlEscaped does it, but in runs: a
// long list has few characters to escape and many values to append.
void Pridat_html(QString& cil, QStringView hodnota)
{
    // Unescaped runs are copied whole: "a<b" appends "a", then "&lt;", then "b". od is where the
    // next unescaped run starts.
    qsizetype od = 0;
    for (qsizetype i = 0; i < hodnota.size(); ++i) {
        QLatin1String nahrada;
        switch (hodnota[i].unicode()) {
        case u'<': nahrada = QLatin1String("&lt;"); break;
        case u'>': nahrada = QLatin1String("&gt;"); break;
        case u'&': nahrada = QLatin1String("&amp;"); break;
        case u'"': nahrada = QLatin1String("&quot;"); break;
        default: continue;
        }
        cil += hodnota.mid(od, i - od);
        cil += nahrada;
        od = i + 1;
    }
    cil += hodnota.mid(od);
}

QString Html(QStringView hodnota)
{
    QString h;
    Pridat_html(h, hodnota);
    return h;
}

// The poster as an image element with its bytes, when it is wanted and its file exists.
QString Obrazek(const QString& plakat)
{
    if (plakat.isEmpty())
        return {};
    QFile f(Datova_slozka() + QStringLiteral("obrázky/") + plakat);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The text after the last dot becomes the image type of the data URI; a name without a dot
    // gives an empty type.
    const qsizetype tecka = plakat.lastIndexOf(QLatin1Char('.'));
    const QString pripona = tecka < 0 ? QString() : plakat.mid(tecka + 1);
    return QStringLiteral("<img src=\"data:image/") + Html(pripona) + QStringLiteral(";base64,")
           + QString::fromLatin1(f.readAll().toBase64()) + QStringLiteral("\" />");
}

QString Hodnoceni(const QString& bunka)
{
    // A non-empty rating gets a percent sign: "85" becomes "85%".
    return bunka.isEmpty() ? bunka : Html(bunka) + QLatin1Char('%');
}

// A placeholder is "%" and a letter; a block without such a pair has none to replace.
bool Muze_mit_zastupce(const QString& text)
{
    // For example "50% off" has no placeholder, since its "%" is followed by a space; a "%" that
    // ends the text is not checked.
    for (qsizetype i = text.indexOf(QLatin1Char('%')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('%'), i + 1))
        if (text[i + 1].isLetter())
            return true;
    return false;
}

// The placeholders of "Další údaje", in the order of replacement (the longer language ones
// before "%jazyky").
enum class Druh { bunka, soubory, hd, sirka, vyska, audio_format, audio_kanaly, jkf, jk, jazyky, cz_sk };
struct Zastupce {
    const char16_t* slovo;
    Druh druh;
    Sloupec sloupec = Sloupec::title;
    Qt::CaseSensitivity velikost = Qt::CaseSensitive;
};
// "%jazyky" is a prefix of the two longer language placeholders, so replacing it first would break
// them. "%HD", "%sirka", "%vyska" and "%CZ_SK" match in any letter case.
constexpr Zastupce zastupci[] = {
    {u"%moje", Druh::bunka, Sloupec::userRating},
    {u"%poznamka", Druh::bunka, Sloupec::note},
    {u"%vlastni1", Druh::bunka, Sloupec::custom1},
    {u"%vlastni2", Druh::bunka, Sloupec::custom2},
    {u"%vlastni3", Druh::bunka, Sloupec::custom3},
    {u"%soubory", Druh::soubory},
    {u"%HD", Druh::hd, Sloupec::title, Qt::CaseInsensitive},
    {u"%sirka", Druh::sirka, Sloupec::title, Qt::CaseInsensitive},
    {u"%vyska", Druh::vyska, Sloupec::title, Qt::CaseInsensitive},
    {u"%audio_format", Druh::audio_format},
    {u"%audio_kanaly", Druh::audio_kanaly},
    {u"%jazyky_kanaly_formaty", Druh::jkf},
    {u"%jazyky_kanaly", Druh::jk},
    {u"%jazyky", Druh::jazyky},
    {u"%CZ_SK", Druh::cz_sk, Sloupec::title, Qt::CaseInsensitive},
};

QString Technicka_hodnota(Druh druh, const QList<Udaje_media>& u)
{
    switch (druh) {
    case Druh::hd: return Oznaceni_HD(u);
    case Druh::sirka: return Nejvetsi_sirka(u);
    case Druh::vyska: return Nejvetsi_vyska(u);
    case Druh::audio_format: return Format_zvuku(u);
    case Druh::audio_kanaly: return Kanaly_zvuku(u);
    case Druh::jkf: return Jazyky_kanaly_formaty(u);
    case Druh::jk: return Jazyky_kanaly(u);
    case Druh::jazyky: return Jazyky(u);
    case Druh::cz_sk: return Cz_sk(u);
    case Druh::bunka:
    case Druh::soubory: break;
    }
    return {};
}

// Each placeholder's first occurrence; the media files are read only for a technical one.
void Nahradit_zastupce(QString& text, const Radek_filmu& film)
{
    // Loaded at most once per film, on the first technical placeholder found, and shared by the
    // later ones.
    std::optional<QList<Udaje_media>> media;
    for (const Zastupce& z : zastupci) {
        const QString slovo = QString::fromUtf16(z.slovo);
        const qsizetype kde = text.indexOf(slovo, 0, z.velikost);
        if (kde < 0)
            continue;
        QString hodnota;
        if (z.druh == Druh::bunka) {
            hodnota = Html(film[z.sloupec]);
        } else if (z.druh == Druh::soubory) {
            QStringList cesty;
            for (const Zaznam_souboru& s : Zaznamy_souboru(film[Sloupec::files]))
                cesty << Html(s.cesta);
            // Each file's path, escaped, on its own line.
            hodnota = cesty.join(QStringLiteral("<br>"));
        } else {
            if (!media)
                media = Udaje_media_filmu(film[Sloupec::files]);
            hodnota = Html(Technicka_hodnota(z.druh, *media));
        }
        text.replace(kde, slovo.size(), hodnota);
    }
}

// The paragraph whose marker is `znacka` gets `hodnota` after its "<a>", or goes away when there
// is nothing to put in or no "<a>" to put it after. True when it stays.
bool Vyplnit_odstavec(QString& text, QLatin1String znacka, bool vlozit, const QString& hodnota)
{
    const qsizetype kde = text.indexOf(znacka);
    if (kde < 0)
        return false;
    const qsizetype konec = text.indexOf(QLatin1String("</p>"), kde);
    const qsizetype odkaz = text.indexOf(QLatin1String("<a>"), kde);
    // The "<a>" must lie inside the paragraph: before its "</p>", or anywhere after the marker
    // when there is no "</p>".
    if (vlozit && odkaz >= 0 && (konec < 0 || odkaz < konec)) {
        text.insert(odkaz + 3, hodnota);
        return true;
    }
    // Removal runs from the last "<p" before the marker (or the start of the text) through "</p>",
    // or to the end when there is none. A missing marker also gives false, so no height is counted
    // for that paragraph.
    const qsizetype zacatek = std::max<qsizetype>(0, text.lastIndexOf(QLatin1String("<p"), kde));
    text.remove(zacatek, (konec < 0 ? text.size() : konec + 4) - zacatek);
    return false;
}

QString Herci_k_tisku(const QString& bunka)
{
    // One more than the limit is asked for, so that a list longer than the limit can be told from
    // one exactly at it.
    const std::vector<Polozka_herce> herci = Polozky_hercu(bunka, nejvic_hercu + 1);
    QString jmena;
    jmena.reserve(bunka.size());
    for (size_t i = 0; i < herci.size() && i < size_t(nejvic_hercu); ++i) {
        if (i > 0)
            jmena += QLatin1String(", ");
        jmena += herci[i].jmeno;
    }
    if (herci.size() > size_t(nejvic_hercu))
        jmena += QLatin1String("...");
    return jmena;
}

QString Obsah_na_radku(const QString& obsah)
{
    QString t = obsah;
    // CRLF is replaced first, so it becomes one space rather than two.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// White space and line breaks at the end of a sheet, also before its closing tags, would only
// push the page break on.
void Oriznout_konec(QString& text, qsizetype od)
{
    // Works backwards from the end down to od. White space is removed, closing tags are stepped
    // over and kept, "<br>" in any case and with spaces (e.g. "<BR />") is removed, and any other
    // tag or text stops it. For example "x<br>\n</div>\n" becomes "x</div>".
    qsizetype konec = text.size();
    while (konec > od) {
        if (text[konec - 1].isSpace()) {
            text.remove(--konec, 1);
            continue;
        }
        if (text[konec - 1] != QLatin1Char('>'))
            return;
        const qsizetype znacka = text.lastIndexOf(QLatin1Char('<'), konec - 1);
        if (znacka < od)
            return;
        const QStringView tag = QStringView(text).mid(znacka, konec - znacka);
        if (tag.startsWith(QLatin1String("</"))) {
            konec = znacka;
            continue;
        }
        const QString bez_mezer = tag.toString().remove(QLatin1Char(' ')).toLower();
        if (bez_mezer != u"<br>" && bez_mezer != u"<br/>")
            return;
        text.remove(znacka, konec - znacka);
        konec = znacka;
    }
}

}  // namespace

Volby_tisku Volby_tisku_z_nastaveni(const Nastaveni_programu& n)
{
    return {n.tisk_obrazek, n.tisk_hraji, n.tisk_obsah, n.tisk_strankovani, n.tisk_originalni_nazev};
}

QStringList Zastupne_symboly_tisku()
{
    QStringList s;
    for (const Zastupce& z : zastupci)
        s << QString::fromUtf16(z.slovo);
    return s;
}

Stranka_tisku::Stranka_tisku(const Sablona_tisku& sablona, const QString& dalsi_udaje, const Volby_tisku& v, int filmu)
    : volby(v), pata(sablona.pata), pocet_filmu(filmu)
{
    QString blok = sablona.film;
    const qsizetype dalsi = blok.indexOf(znacka_dalsich_udaju);
    if (dalsi >= 0) {
        QString fragment = dalsi_udaje;
        // Line breaks of the fragment become "<br>", and a CRLF becomes one.
        fragment.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
        fragment.replace(QLatin1Char('\r'), QLatin1String("<br>"));
        fragment.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        blok.insert(dalsi + znacka_dalsich_udaju.size(), fragment);
    }
    // A value never holds a marker (its quotes and brackets are escaped), so each marker's first
    // occurrence is where the template has it, whatever was inserted before.
    std::vector<std::pair<qsizetype, Hodnota>> mista;
    for (const Znacka& z : znacky) {
        const QLatin1String text(z.text);
        const qsizetype kde = blok.indexOf(text);
        if (kde >= 0)
            mista.emplace_back(kde + text.size(), z.hodnota);
    }
    // Sorted by position, the markers split the block. With markers ending at 30 and 50, useky
    // holds [0,30), [30,50) and the rest, and hodnoty names the value that goes after each of the
    // first two. useky thus has one more entry than hodnoty.
    std::sort(mista.begin(), mista.end());
    qsizetype od = 0;
    for (const auto& [kde, hodnota] : mista) {
        useky << blok.mid(od, kde - od);
        hodnoty.push_back(hodnota);
        od = kde;
    }
    // Rozdelit_sablonu_tisku left out the block's closing "</div>", so it is added here.
    useky << blok.mid(od) + QStringLiteral("</div>");
    vystup = sablona.hlavicka.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

Stranka_tisku::Blok Stranka_tisku::Vyplnit(const Radek_filmu& film) const
{
    // Indexed by Hodnota. A value whose marker is missing from the template is filled but never
    // placed.
    QString h[pocet_hodnot];
    if (volby.obrazek)
        h[obrazek] = Obrazek(film[Sloupec::poster]);
    h[nazev] = Html(film[Sloupec::title]);
    if (volby.originalni_nazev && film[Sloupec::originalTitle] != film[Sloupec::title])
        h[nazev] += QLatin1String(" (") + Html(film[Sloupec::originalTitle]) + QLatin1Char(')');
    h[zanr] = Html(film[Sloupec::genres]);
    h[zeme] = Html(film[Sloupec::country]);
    h[rok] = Html(film[Sloupec::year]);
    h[delka] = Html(film[Sloupec::length]);
    h[rezie] = Html(film[Sloupec::director]);
    h[csfd] = Hodnoceni(film[Sloupec::csfdRating]);
    h[imdb] = Hodnoceni(film[Sloupec::imdbRating]);

    Blok b;
    qsizetype delka_bloku = 0;
    for (const QString& u : useky)
        delka_bloku += u.size();
    for (const QString& x : h)
        delka_bloku += x.size();
    b.text.reserve(delka_bloku + film[Sloupec::content].size() + film[Sloupec::actors].size());
    for (size_t i = 0; i < hodnoty.size(); ++i) {
        b.text += useky[qsizetype(i)];
        b.text += h[hodnoty[i]];
    }
    b.text += useky.back();

    // The check spares the fifteen searches of Nahradit_zastupce for a block with no "%" followed
    // by a letter.
    if (Muze_mit_zastupce(b.text))
        Nahradit_zastupce(b.text, film);

    const QString herci = Herci_k_tisku(film[Sloupec::actors]);
    // A paragraph stays only when its option is on and it has text; the returned flags choose the
    // base height below.
    const bool s_herci = Vyplnit_odstavec(b.text, QLatin1String("hraji\">"), volby.hraji && !herci.isEmpty(), Html(herci));
    const QString obsah = Obsah_na_radku(film[Sloupec::content]);
    const bool s_obsahem = Vyplnit_odstavec(b.text, QLatin1String("obsah\">"), volby.obsah && !obsah.isEmpty(), Html(obsah));

    if (volby.strankovani) {
        // With both paragraphs kept, the height is zaklad_oba plus the measured height of each
        // text, prefixed by its label, at the page width.
        b.vyska = s_herci && s_obsahem ? zaklad_oba : s_herci ? zaklad_herci : s_obsahem ? zaklad_obsah : zaklad_zadny;
        if (s_herci)
            b.vyska += mereni.Vyska(herci, sirka_stranky, u"Hrají: ");
        if (s_obsahem)
            b.vyska += mereni.Vyska(obsah, sirka_stranky, u"Obsah: ");
    }
    return b;
}

void Stranka_tisku::Pridat(const Radek_filmu& film)
{
    const Blok b = Vyplnit(film);
    // posledni is negative while the sheet holds no block, so a block taller than a sheet still
    // gets a sheet of its own.
    if (volby.strankovani && posledni >= 0 && vyska_listu + b.vyska > vyska_listu_tisku)
        Uzavrit_list();
    // The first block tells roughly how long the page gets.
    if (prvni) {
        // The reserve comes from the first block: 2000 characters for 100 films reserve 250000
        // more.
        vystup.reserve(vystup.size() + b.text.size() * qsizetype(pocet_filmu) * 5 / 4);
        prvni = false;
    }
    vystup += b.text;
    // Without paging, each block ends with a newline and no sheet is tracked.
    if (!volby.strankovani) {
        vystup += QLatin1Char('\n');
        return;
    }
    // posledni is where the sheet's last block starts. Its newline is added only when the sheet is
    // closed or the page is finished.
    posledni = vystup.size() - b.text.size();
    vyska_listu += b.vyska;
}

void Stranka_tisku::Uzavrit_list()
{
    Oriznout_konec(vystup, posledni);
    // The last block of a closed sheet gets the class "film1" in place of "film".
    if (QStringView(vystup).mid(posledni).startsWith(zacatek_filmu))
        vystup.replace(posledni, zacatek_filmu.size(), zacatek_filmu_na_konci_listu);
    vystup += QLatin1Char('\n');
    posledni = -1;
    vyska_listu = 0;
}

QString Stranka_tisku::Dokoncit()
{
    // The last sheet is not trimmed, and its last block keeps the class "film".
    if (posledni >= 0)
        vystup += QLatin1Char('\n');
    posledni = -1;
    for (const QString& radek : pata)
        vystup += radek + QLatin1Char('\n');
    return std::move(vystup);
}

QString Vytvorit_stranku_tisku(const Sablona_tisku& sablona, const QString& dalsi_udaje, const Volby_tisku& volby,
                               const std::vector<Radek_filmu>& filmy, const std::function<bool(int)>& prubeh)
{
    Stranka_tisku s(sablona, dalsi_udaje, volby, int(filmy.size()));
    for (size_t i = 0; i < filmy.size(); ++i) {
        s.Pridat(filmy[i]);
        // prubeh gets the count of films done so far; returning false stops the page and gives an
        // empty string. Without prubeh, every film is added.
        if (prubeh && !prubeh(int(i + 1)))
            return {};
    }
    return s.Dokoncit();
}
