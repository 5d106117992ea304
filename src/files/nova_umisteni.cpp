/*
 * Builds the rows of the location-change dialog from the films' file entries, searches a folder
 * tree for each row's item, and writes the found locations back into the entries. Rozdelit_cestu
 * decides what is looked for, so a disc is found by its film folder. Najit_umisteni walks the tree
 * once through Strom_nazvu and answers each item from it. Zmenit_umisteni then edits the files
 * cell of each qualifying film and erases handled rows from the caller's vector, so the dialog's
 * list shrinks to what is still open.
 */
#include "files/nova_umisteni.h"

#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "files/strom_nazvu.h"
#include "list/seznam.h"
#include "platforma/cesty.h"
#include "platforma/stav_souboru.h"

#include <QHash>
#include <cmath>

namespace {

// The path without its last component; the root keeps its separator.
QString Nadrazena(const QString& cesta)
{
    const qsizetype i = cesta.lastIndexOf(Oddelovac_cesty());
    // "/m/Film" gives "/m"; "/Film" gives "/" because the separator at index 0 is kept; a path
    // without a separator gives "".
    return i < 0 ? QString() : cesta.left(qMax<qsizetype>(i, 1));
}

// Without a separator lastIndexOf gives -1, so the whole path is the name.
QString Nazev(const QString& cesta) { return cesta.mid(cesta.lastIndexOf(Oddelovac_cesty()) + 1); }

// The disc's film folder with the part of the path below it.
Polozka_umisteni Od_filmove_slozky(const QString& filmova_slozka, const QString& pod_ni)
{
    return {Spojit_cestu(Nazev(filmova_slozka), pod_ni), Nadrazena(filmova_slozka)};
}

}  // namespace

Polozka_umisteni Rozdelit_cestu(const QString& cesta)
{
    const QChar oddelovac = Oddelovac_cesty();
    const QString nazev = Nazev(cesta);
    const QString slozka = Nadrazena(cesta);
    if (nazev.compare(QLatin1String("BDMV"), Qt::CaseInsensitive) == 0)
        return Od_filmove_slozky(slozka, nazev);
    if (nazev.compare(QLatin1String("VIDEO_TS.IFO"), Qt::CaseInsensitive) == 0) {
        const QString nad = Nazev(slozka);
        if (nad.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0)
            return Od_filmove_slozky(Nadrazena(slozka), nad + oddelovac + nazev);
        return Od_filmove_slozky(slozka, nazev);
    }
    return {nazev, slozka};
}

QString Radek_umisteni::Cesta() const { return Spojit_cestu(umisteni, polozka); }

QString Radek_umisteni::Nova_cesta() const { return Spojit_cestu(nove_umisteni, polozka); }

std::vector<int> Filmy_k_umisteni(const Seznam& seznam) { return Oznacene_nebo_vsechny_filmy(seznam); }

std::vector<Radek_umisteni> Radky_umisteni(const Seznam& seznam, const std::vector<int>& filmy)
{
    std::vector<Radek_umisteni> radky;
    for (int f : filmy)
        for (const Zaznam_souboru& z : Zaznamy_souboru(seznam.tabulka.Bunka(f, Sloupec::files))) {
            const Polozka_umisteni p = Rozdelit_cestu(z.cesta);
            // The new location starts empty; existuje is read from disk now, for the old path.
            radky.push_back({f, seznam.tabulka.Bunka(f, Sloupec::title), p.polozka, p.umisteni, QString(),
                             Zjistit_stav(z.cesta).existuje});
        }
    return radky;
}

bool Zobrazen_radek(const Radek_umisteni& radek, const QString& filtr)
{
    return radek.umisteni.contains(filtr, Qt::CaseInsensitive);
}

QString Koren_hledani(const QString& nove_umisteni)
{
    const QChar oddelovac = Oddelovac_cesty();
    // A one-character location keeps its separator, so "/" stays "/", while "/media/" becomes
    // "/media".
    return nove_umisteni.size() > 1 && nove_umisteni.endsWith(oddelovac) ? nove_umisteni.chopped(1) : nove_umisteni;
}

std::optional<QStringList> Najit_umisteni(const QString& koren, const QStringList& polozky,
                                          const std::function<bool()>& zastavit, const std::function<void(int)>& prubeh)
{
    Strom_nazvu strom;
    if (!strom.Projit(koren, zastavit))
        return std::nullopt;
    // Several rows may look for the same item; the tree gives the same answer each time.
    QHash<QString, QString> nalezene;
    QStringList umisteni;
    for (qsizetype i = 0; i < polozky.size(); ++i) {
        if (zastavit && zastavit())
            return std::nullopt;
        // The cache is keyed by the item text, so equal items ask the tree only once.
        auto n = nalezene.constFind(polozky[i]);
        if (n == nalezene.cend())
            n = nalezene.insert(polozky[i], strom.Najit(polozky[i]));
        umisteni << *n;
        if (prubeh)
            prubeh(int(std::lround(double(i + 1) / double(polozky.size()) * 100)));
    }
    return umisteni;
}

bool Lze_zmenit(const std::vector<Radek_umisteni>& radky, const QString& filtr, bool smazat_nenalezene)
{
    for (const Radek_umisteni& r : radky)
        if (Zobrazen_radek(r, filtr) && (!r.nove_umisteni.isEmpty() || (smazat_nenalezene && !r.existuje)))
            return true;
    return false;
}

std::vector<Zmena_umisteni> Zmenit_umisteni(Seznam& seznam, std::vector<Radek_umisteni>& radky,
                                            const Volby_zmeny_umisteni& volby)
{
    std::vector<Zmena_umisteni> zmeny;
    // Handled rows are erased from the caller's vector, so the iterator moves on only for rows
    // that stay.
    for (auto r = radky.begin(); r != radky.end();) {
        const bool nalezen = !r->nove_umisteni.isEmpty();
        const bool smazat = !nalezen && volby.smazat_nenalezene && !r->existuje;
        // prepsat is false when the found location equals the old one, or when jen_neexistujici is
        // set and the old path still exists. Such a found row still reaches the look-up below and
        // leaves the list without changing its entry.
        const bool prepsat = nalezen && r->nove_umisteni != r->umisteni && (!volby.jen_neexistujici || !r->existuje);
        // A file found by the search may have gone since: its row waits for another search.
        if (!Zobrazen_radek(*r, volby.filtr) || (!nalezen && !smazat) ||
            (prepsat && !Zjistit_stav(r->Nova_cesta()).existuje)) {
            ++r;
            continue;
        }
        const QString bunka = seznam.tabulka.Bunka(r->film, Sloupec::files);
        const QString stara = r->Cesta();
        const std::vector<Zaznam_souboru> zaznamy = Zaznamy_souboru(bunka);
        int index = -1;
        // The first entry whose path equals the row's old path is taken.
        for (int i = 0; i < int(zaznamy.size()) && index < 0; ++i)
            if (zaznamy[size_t(i)].cesta == stara)
                index = i;
        const Misto_zaznamu misto = Misto_polozky(bunka, index);
        if (misto.od >= 0 && (prepsat || smazat)) {
            QString nova = bunka;
            if (smazat)
                nova.remove(misto.od, misto.delka);
            else
                nova.replace(misto.od, stara.size(), r->Nova_cesta());
            seznam.tabulka.Nastavit_bunku(r->film, Sloupec::files, nova);
            seznam.Prepnout_zmeneno(true, r->film);
            zmeny.push_back({stara, smazat ? QString() : r->Nova_cesta()});
        }
        r = radky.erase(r);
    }
    return zmeny;
}
