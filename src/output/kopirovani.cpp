/*
 * Fills clipboard templates with film values and joins the results into one formatted copy. Each
 * word of the symboly table is looked for in the template text and, when found, is replaced by its
 * column's cell as Hodnota reworks it for ratings, the two addresses and the first file.
 * Zkopirovat_filmy fills the template once for each chosen row, with the separator between films,
 * and Obsah_pro_schranku turns the copy into RTF, HTML and plain text. The files column is parsed
 * only when the template holds a file placeholder.
 */
#include "output/kopirovani.h"

#include "files/soubory_filmu.h"
#include "output/rtf.h"

namespace {

// How Hodnota reworks a cell before it replaces its word; nic passes the cell unchanged.
enum class Zvlastni { nic, csfd, imdb, moje, adresa_imdb, adresa_csfd, cesta, velikost };

struct Zastupny_symbol {
    const char16_t* slovo;
    // The column whose cell gives the value; both address words read url and both file words read
    // files.
    Sloupec sloupec;
    Zvlastni zvlastni = Zvlastni::nic;
};

// In the order of replacement.
constexpr Zastupny_symbol symboly[] = {
    {u"%nazev", Sloupec::title},
    {u"%originalni_nazev", Sloupec::originalTitle},
    {u"%zanr", Sloupec::genres},
    {u"%rezie", Sloupec::director},
    {u"%zeme", Sloupec::country},
    {u"%rok", Sloupec::year},
    {u"%delka", Sloupec::length},
    {u"%csfd", Sloupec::csfdRating, Zvlastni::csfd},
    {u"%imdb", Sloupec::imdbRating, Zvlastni::imdb},
    {u"%moje", Sloupec::userRating, Zvlastni::moje},
    {u"%obsah", Sloupec::content},
    {u"%poznamka", Sloupec::note},
    {u"%adresa_imdb", Sloupec::url, Zvlastni::adresa_imdb},
    {u"%adresa_csfd", Sloupec::url, Zvlastni::adresa_csfd},
    {u"%cesta", Sloupec::files, Zvlastni::cesta},
    {u"%velikost", Sloupec::files, Zvlastni::velikost},
    {u"%vlastni1", Sloupec::custom1},
    {u"%vlastni2", Sloupec::custom2},
    {u"%vlastni3", Sloupec::custom3},
};

// The placeholders in the order of replacement.
const QStringList& Slova()
{
    // Built on first use and kept, in symboly's order, so slova[i] and symboly[i] name the same
    // placeholder, which Vyplnit relies on.
    static const QStringList slova = [] {
        QStringList s;
        for (const Zastupny_symbol& z : symboly)
            s << QString::fromUtf16(z.slovo);
        return s;
    }();
    return slova;
}

// For a url cell "a;b", adresa_csfd gives "a" and adresa_imdb gives "b"; for "a" alone they give
// "a" and an empty text. Ratings gain a suffix only when the cell has a value: "80" becomes "80%",
// and "4" under moje becomes "4/5". Without a first file, both file words give an empty text.
QString Hodnota(const Zastupny_symbol& z, const QString& bunka, const Zaznam_souboru* prvni_soubor)
{
    const qsizetype strednik = bunka.indexOf(u';');
    switch (z.zvlastni) {
    case Zvlastni::csfd:
    case Zvlastni::imdb:
        return bunka.isEmpty() ? bunka : bunka + u'%';
    case Zvlastni::moje:
        return bunka.isEmpty() ? bunka : bunka + QStringLiteral("/5");
    case Zvlastni::adresa_imdb:
        return strednik < 0 ? QString() : bunka.mid(strednik + 1);
    case Zvlastni::adresa_csfd:
        return strednik < 0 ? bunka : bunka.left(strednik);
    case Zvlastni::cesta:
        return prvni_soubor ? prvni_soubor->cesta : QString();
    case Zvlastni::velikost:
        return prvni_soubor ? QString::number(MB_zaokrouhlene(prvni_soubor->velikost)) + QStringLiteral("MB") : QString();
    case Zvlastni::nic:
        break;
    }
    return bunka;
}

}  // namespace

Sablona_schranky Vychozi_sablona()
{
    return {Formatovany_text(QStringLiteral("%nazev")), Formatovany_text(QStringLiteral("\n"))};
}

QStringList Zastupne_symboly()
{
    QStringList s = Slova();
    // The dialog lists the CSFD address before the IMDb one, while replacement keeps the table's
    // order.
    s.swapItemsAt(s.indexOf(QStringLiteral("%adresa_imdb")), s.indexOf(QStringLiteral("%adresa_csfd")));
    return s;
}

namespace {

// The files are looked at only for a template that asks for them.
bool Chce_soubory(const Formatovany_text& sablona)
{
    const QString text = sablona.Text();
    return text.contains(QStringLiteral("%cesta")) || text.contains(QStringLiteral("%velikost"));
}

Formatovany_text Vyplnit(const Formatovany_text& sablona, const Radek_filmu& film, bool se_soubory)
{
    const QStringList& slova = Slova();
    Formatovany_text t = sablona;
    // An empty template is returned before any file is read.
    if (t.Je_prazdny())
        return t;
    std::vector<Zaznam_souboru> soubory;
    // Without files, prvni stays null and the file words give an empty text.
    if (se_soubory)
        soubory = Zaznamy_souboru(film[Sloupec::files]);
    const Zaznam_souboru* prvni = soubory.empty() ? nullptr : &soubory.front();
    QString text = t.Text();
    // The value is computed only for a word that is present; i indexes symboly and slova alike.
    for (size_t i = 0; i < std::size(symboly); ++i)
        if (Najit_bez_velikosti(text, slova[qsizetype(i)]) >= 0)
            Nahradit(t, text, slova[qsizetype(i)], Hodnota(symboly[i], film[symboly[i].sloupec], prvni));
    // A film's text ends with a line break exactly when its template does, whatever the last
    // value ends with.
    if (!sablona.Konci_zalomenim())
        t.Odebrat_koncova_zalomeni();
    return t;
}

}  // namespace

Formatovany_text Vyplnit_sablonu(const Formatovany_text& sablona, const Radek_filmu& film)
{
    return Vyplnit(sablona, film, Chce_soubory(sablona));
}

std::vector<int> Radky_ke_kopirovani(const Tabulka_filmu& t, const std::vector<int>& zobrazene)
{
    if (zobrazene.empty() || t.Bunka(zobrazene.front(), Sloupec::title).isEmpty())
        return {};
    return Oznacene_nebo_zobrazene(t, zobrazene);
}

std::vector<int> Oznacene_nebo_zobrazene(const Tabulka_filmu& t, const std::vector<int>& zobrazene)
{
    const int vybranych = t.Pocet_vybranych();
    // With nothing marked, every shown row is output. Example: with two rows marked and shown rows
    // 5, 3, 8, of which 3 and 8 are marked, the result is 3, 8 in the shown order.
    if (vybranych <= 0)
        return zobrazene;
    std::vector<int> radky;
    for (int r : zobrazene)
        if (t.Oznaceny(r) && int(radky.size()) < vybranych)
            radky.push_back(r);
    return radky;
}

Formatovany_text Zkopirovat_filmy(const Sablona_schranky& s, const Tabulka_filmu& t, const std::vector<int>& radky)
{
    Formatovany_text kopie;
    // Room for each film's segments plus one separator per film.
    kopie.Rezervovat(radky.size() * (s.sablona.Useky().size() + s.oddelovac.Useky().size()));
    const bool s_oddelovacem = !s.oddelovac.Text().isEmpty();
    // Decided once from the template, for all films.
    const bool se_soubory = Chce_soubory(s.sablona);
    for (size_t i = 0; i < radky.size(); ++i) {
        kopie.Pridat(Vyplnit(s.sablona, t.Radek(radky[i]), se_soubory));
        // For three rows this gives film, separator, film, separator, film.
        if (s_oddelovacem && i + 1 < radky.size())
            kopie.Pridat(s.oddelovac);
    }
    return kopie;
}

Obsah_schranky Obsah_pro_schranku(const Formatovany_text& kopie)
{
    return {Zapsat_rtf(kopie), Zapsat_html(kopie), kopie.Text()};
}
