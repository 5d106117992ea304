/*
 * Turns a verb's command-line arguments into filter conditions and picks the rows of a list that
 * pass them. Cist_volby_filtru walks the arguments once. The first bare word is the list path,
 * further bare words are the verb's own arguments, and options go through tables of member
 * pointers into Podminky_filtru. Radky_po_filtru fills in what the options leave open from the
 * settings. Otevrit_vybrane chains parsing, loading the settings, opening the list and filtering,
 * and stops at the first failure with its exit code.
 */
#include "cli/volby_filtru.h"

#include "cli/otevreni_seznamu.h"
#include "cli/prikazy.h"
#include "nastaveni/nastaveni_programu.h"

#include <algorithm>
#include <tuple>

namespace {

// "1990-2000": two non-negative numbers, the first not above the second.
bool Cist_rozsah(const QString& text, int& od, int& do_)
{
    // A sign or a third part yields more than two pieces. "-5-10" splits into "", "5", "10" and is
    // refused.
    const QStringList meze = text.split(u'-');
    if (meze.size() != 2)
        return false;
    int hodnoty[2];
    for (int i = 0; i < 2; ++i) {
        const QString& m = meze[i];
        // At most nine ASCII digits always fit an int, so toInt cannot overflow; blanks and signs
        // are refused.
        bool ok = !m.isEmpty() && m.size() <= 9
                  && std::all_of(m.begin(), m.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        hodnoty[i] = ok ? m.toInt(&ok) : 0;
        if (!ok)
            return false;
    }
    // Equal bounds pass, so "2000-2000" selects one year. The outputs are written only on success.
    if (hodnoty[0] > hodnoty[1])
        return false;
    od = hodnoty[0];
    do_ = hodnoty[1];
    return true;
}

}  // namespace

std::optional<Volby_filtru> Cist_volby_filtru(const QStringList& a, const Vlastni_volby& vlastni, QString& chyba)
{
    // Option name to member pointer. An entry here is also added to the options that take a value,
    // so one line adds an option.
    static const std::pair<const char16_t*, QString Podminky_filtru::*> texty[] = {
        {u"--nazev", &Podminky_filtru::nazev},       {u"--rezie", &Podminky_filtru::rezie},
        {u"--herci", &Podminky_filtru::herci},       {u"--vlastni1", &Podminky_filtru::vlastni1},
        {u"--vlastni2", &Podminky_filtru::vlastni2}, {u"--vlastni3", &Podminky_filtru::vlastni3},
        {u"--poznamka", &Podminky_filtru::poznamka}};
    static const std::tuple<const char16_t*, int Podminky_filtru::*, int Podminky_filtru::*> rozsahy[] = {
        {u"--rok", &Podminky_filtru::rok_od, &Podminky_filtru::rok_do},
        {u"--delka", &Podminky_filtru::delka_od, &Podminky_filtru::delka_do},
        {u"--hodnoceni", &Podminky_filtru::hodnoceni_od, &Podminky_filtru::hodnoceni_do},
        {u"--moje", &Podminky_filtru::moje_od, &Podminky_filtru::moje_do}};
    static const std::pair<const char16_t*, Tri_stav Podminky_filtru::*> tri_stavy[] = {
        {u"--hd", &Podminky_filtru::hd}, {u"--serial", &Podminky_filtru::serial},
        {u"--zhlednuto", &Podminky_filtru::zhlednuto}};

    // Stores the reason and yields none, so each failure is a single return.
    auto spatne = [&chyba](const QString& proc) -> std::optional<Volby_filtru> {
        chyba = proc;
        return std::nullopt;
    };
    auto rezim = [](const QString& slovo) -> std::optional<Rezim_vyberu> {
        if (slovo == u"jeden")
            return Rezim_vyberu::jeden;
        if (slovo == u"vsechny")
            return Rezim_vyberu::vsechny;
        if (slovo == u"pouze")
            return Rezim_vyberu::pouze;
        return std::nullopt;
    };
    // Pieces are trimmed and empty ones dropped: " Drama, ,Komedie" gives Drama and Komedie.
    auto nazvy = [](const QString& seznam) {
        QStringList n;
        for (const QString& kus : seznam.split(u','))
            if (!kus.trimmed().isEmpty())
                n << kus.trimmed();
        return n;
    };

    // Every option that consumes the next argument, the verb's own included; any other "--" word
    // is unknown.
    QStringList s_hodnotou{"--zanry", "--zanry-rezim", "--zeme", "--zeme-rezim"};
    for (const auto& t : texty)
        s_hodnotou << QString::fromUtf16(t.first);
    for (const auto& r : rozsahy)
        s_hodnotou << QString::fromUtf16(std::get<0>(r));
    for (const auto& t : tri_stavy)
        s_hodnotou << QString::fromUtf16(t.first);

    s_hodnotou << vlastni.s_hodnotou;

    Volby_filtru v;
    Podminky_filtru& p = v.podminky;
    // Starts at 1 because a[0] is the verb.
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& volba = a[i];
        // The first bare word is the list, then up to vlastni.argumentu of the verb's own; one
        // more is an error. A word consumed as an option's value never reaches here.
        if (!volba.startsWith(u"--")) {
            if (v.cesta.isEmpty())
                v.cesta = volba;
            else if (v.dalsi.size() < vlastni.argumentu)
                v.dalsi << volba;
            else
                return spatne(QStringLiteral("nadbytečný argument ") + volba);
            continue;
        }
        if (volba == u"--imdb") {
            v.imdb = true;
            continue;
        }
        // Checked before the value check, so switches take no value; they are stored with an empty
        // one.
        if (vlastni.prepinace.contains(volba)) {
            v.vlastni[volba] = QString();
            continue;
        }
        if (!s_hodnotou.contains(volba))
            return spatne(QStringLiteral("neznámá volba ") + volba);
        // An option given as the last argument is refused rather than read past the end.
        if (i + 1 >= a.size())
            return spatne(QStringLiteral("volba %1 potřebuje hodnotu").arg(volba));
        const QString& hodnota = a[++i];
        const auto je = [&volba](const char16_t* nazev) { return volba == QStringView(nazev); };
        const QString spatna = QStringLiteral("špatná hodnota volby %1: %2").arg(volba, hodnota);
        // The value is recorded and then still matched against the filter tables below; a name in
        // no table just keeps its value.
        if (vlastni.s_hodnotou.contains(volba))
            v.vlastni[volba] = hodnota;
        if (volba == u"--zanry" || volba == u"--zeme") {
            (volba == u"--zanry" ? p.zanry : p.zeme) = nazvy(hodnota);
        } else if (volba == u"--zanry-rezim" || volba == u"--zeme-rezim") {
            const auto r = rezim(hodnota);
            if (!r)
                return spatne(spatna);
            (volba == u"--zanry-rezim" ? v.zanry_rezim : v.zeme_rezim) = r;
        }
        // A repeated option overwrites the earlier value.
        for (const auto& [nazev, clen] : texty)
            if (je(nazev))
                p.*clen = hodnota;
        for (const auto& [nazev, od, do_] : rozsahy)
            if (je(nazev) && !Cist_rozsah(hodnota, p.*od, p.*do_))
                return spatne(spatna);
        for (const auto& [nazev, clen] : tri_stavy)
            if (je(nazev)) {
                // Only the exact words ano and ne are accepted.
                if (hodnota != u"ano" && hodnota != u"ne")
                    return spatne(spatna);
                p.*clen = hodnota == u"ano" ? Tri_stav::zaskrtnuto : Tri_stav::nezaskrtnuto;
            }
    }
    // Checked after the loop, so options may come before the list.
    if (v.cesta.isEmpty())
        return spatne(QStringLiteral("chybí seznam"));
    if (v.dalsi.size() < vlastni.argumentu)
        return spatne(QStringLiteral("chybí argument"));
    return v;
}

std::vector<int> Radky_po_filtru(const Seznam& seznam, const Volby_filtru& v, const Nastaveni_programu& nastaveni)
{
    // A copy, so the parsed options stay untouched.
    Podminky_filtru p = v.podminky;
    const Podminky_filtru z_nastaveni = Podminky_z_nastaveni(nastaveni);
    // --imdb forces the IMDb rating column; otherwise the settings choose the source.
    p.zdroj_hodnoceni = v.imdb ? Sloupec::imdbRating : z_nastaveni.zdroj_hodnoceni;
    p.obe_hodnoceni = z_nastaveni.obe_hodnoceni;
    p.zhlednuto_s_datem = z_nastaveni.zhlednuto_s_datem;
    // A mode given on the command line wins; otherwise the settings' mode applies.
    p.zanry_rezim = v.zanry_rezim.value_or(z_nastaveni.zanry_rezim);
    p.zeme_rezim = v.zeme_rezim.value_or(z_nastaveni.zeme_rezim);
    return Radky_ktere_projdou(seznam.tabulka.Radky(), Pripraveny_filtr(p));
}

Vybrane_filmy Otevrit_vybrane(const QStringList& a, QTextStream& err, const Vlastni_volby& vlastni)
{
    Vybrane_filmy v;
    QString chyba;
    auto volby = Cist_volby_filtru(a, vlastni, chyba);
    if (!volby) {
        // No settings are loaded and no list is opened when the arguments are wrong.
        v.kod = Spatne_argumenty(a[0], chyba, err);
        return v;
    }
    v.volby = std::move(*volby);
    // Held by pointer, so the address the list refers to stays the same when v is returned.
    v.nastaveni = std::make_unique<Spravce_nastaveni>(Nacist_nastaveni_programu());
    v.seznam = Otevrit(v.volby.cesta, *v.nastaveni, err);
    // On a failed open the exit code is 1 and no rows are selected.
    if (!v.seznam)
        v.kod = 1;
    else
        v.radky = Radky_po_filtru(*v.seznam, v.volby, **v.nastaveni);
    return v;
}
