/*
 * Edits the files cell of a film row through the entry helpers and keeps the derived columns in
 * step: attaching, re-ordering and detaching all end with an HD recount. The changed flag is set
 * through Prepnout_zmeneno. Row numbers are checked with Platny_radek before any cell is read.
 * Both detaching functions finish in Po_vymazani, which also re-orders a series. The ignore lists
 * live on Seznam, and ignorovane_neexistujici is kept sorted so that insertion can use a binary
 * search.
 */
#include "files/operace_souboru.h"

#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// A series is marked by the text "1" in the serial column; any other text counts as a film.
bool Je_serial(const Seznam& seznam, int radek) { return seznam.tabulka.Bunka(radek, Sloupec::serial) == u"1"; }

bool Platny_radek(const Seznam& seznam, int radek) { return radek >= 0 && radek < seznam.Pocet_filmu(); }

// What every detaching does after the cell changed.
void Po_vymazani(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek, const QString& cesta)
{
    // A detached path no longer needs hiding from the missing-files check, so it leaves that list
    // before the row is re-ordered and recounted.
    Neignorovat_neexistujici(seznam, cesta);
    if (Je_serial(seznam, radek))
        Usporadat_soubory(seznam, nastaveni, radek);
    Zkontrolovat_HD(seznam, nastaveni, radek);
    seznam.Prepnout_zmeneno(true, radek);
}

}  // namespace

bool Pridat_soubor(Seznam& seznam, const Nastaveni_programu& nastaveni, const QString& novy, int radek)
{
    if (!Platny_radek(seznam, radek) || !Lze_ulozit_cestu(Cesta_zaznamu(novy)))
        return false;
    Tabulka_filmu& t = seznam.tabulka;
    t.Nastavit_bunku(radek, Sloupec::files,
                     Vlozit_zaznam(t.Bunka(radek, Sloupec::files), novy, Je_serial(seznam, radek), nastaveni.razeni_souboru));
    // Zkontrolovat_HD also sets the changed flag, so this function needs no call of its own; it
    // runs only after the insertion succeeded.
    Zkontrolovat_HD(seznam, nastaveni, radek);
    return true;
}

void Usporadat_soubory(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek)
{
    if (!Platny_radek(seznam, radek))
        return;
    Tabulka_filmu& t = seznam.tabulka;
    const bool serial = Je_serial(seznam, radek);
    const QString& soubory = t.Bunka(radek, Sloupec::files);
    const qsizetype prvni = soubory.indexOf(u'|');
    // There is more than one entry when a "|" comes before the last character. In "a|b|" the first
    // one is at 1, while a single "a|" has its only one at the end.
    const bool vice = prvni >= 0 && prvni != soubory.size() - 1;
    // The length column goes in and comes back too, since the result carries a length along with
    // the ordered entries.
    const Usporadane_soubory u = Usporadat(soubory, t.Bunka(radek, Sloupec::length), serial, nastaveni.razeni_souboru);
    t.Nastavit_bunku(radek, Sloupec::files, u.soubory);
    t.Nastavit_bunku(radek, Sloupec::length, u.delka);
    // A film's entries are added again one by one, and every addition counts HD again.
    if (!serial && vice)
        Zkontrolovat_HD(seznam, nastaveni, radek);
    seznam.Prepnout_zmeneno(true, radek);
}

void Zkontrolovat_HD(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek)
{
    if (!Platny_radek(seznam, radek))
        return;
    Tabulka_filmu& t = seznam.tabulka;
    const int pocet = Pocet_HD(t.Bunka(radek, Sloupec::files), Je_serial(seznam, radek), nastaveni.HD_film_min,
                               nastaveni.HD_serial_min);
    t.Nastavit_bunku(radek, Sloupec::hd, QString::number(pocet));
    seznam.Prepnout_zmeneno(true, radek);
}

void Vymazat_soubor(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek, int index, bool smazat)
{
    if (!Platny_radek(seznam, radek))
        return;
    Tabulka_filmu& t = seznam.tabulka;
    QString soubory = t.Bunka(radek, Sloupec::files);
    const std::vector<Zaznam_souboru> zaznamy = Zaznamy_souboru(soubory);
    QString cesta;
    // With a single entry the cell is emptied whatever `index` says.
    if (zaznamy.size() == 1) {
        cesta = zaznamy.front().cesta;
        soubory.clear();
    } else {
        // The entry at that place, not an equal one elsewhere.
        const Misto_zaznamu m = Misto_polozky(soubory, index);
        if (m.od < 0)
            return;
        // The path is cut from the removed text, so Po_vymazani and the optional deletion get it
        // without the rest of the entry.
        cesta = Cesta_zaznamu(soubory.mid(m.od, m.delka));
        soubory.remove(m.od, m.delka);
    }
    t.Nastavit_bunku(radek, Sloupec::files, soubory);
    // The cell changes before the file is deleted. Only a plain file is removed, so a folder entry
    // stays on disk.
    if (smazat && QFileInfo(cesta).isFile())
        QFile::remove(cesta);
    Po_vymazani(seznam, nastaveni, radek, cesta);
}

void Vymazat_soubor(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek, const QString& zaznam)
{
    if (!Platny_radek(seznam, radek) || zaznam.isEmpty())
        return;
    Tabulka_filmu& t = seznam.tabulka;
    QString soubory = t.Bunka(radek, Sloupec::files);
    // The search is case-sensitive and matches the whole entry text; only its first occurrence
    // goes.
    const qsizetype i = soubory.indexOf(zaznam);
    if (i < 0)
        return;
    soubory.remove(i, zaznam.size());
    t.Nastavit_bunku(radek, Sloupec::files, soubory);
    Po_vymazani(seznam, nastaveni, radek, Cesta_zaznamu(zaznam));
}

std::vector<int> Radky_k_odebrani(const Seznam& seznam, int aktualni)
{
    std::vector<int> radky;
    for (int r = 0; r < seznam.Pocet_filmu(); ++r)
        if (seznam.tabulka.Oznaceny(r))
            radky.push_back(r);
    // An aktualni of -1 fails Platny_radek, so with nothing marked and no current row the result
    // is empty.
    if (radky.empty() && Platny_radek(seznam, aktualni))
        radky.push_back(aktualni);
    return radky;
}

std::vector<int> Oznacene_nebo_vsechny_filmy(const Seznam& seznam)
{
    std::vector<int> oznacene, vsechny;
    for (int r = 0; r < seznam.Pocet_filmu(); ++r) {
        vsechny.push_back(r);
        if (seznam.tabulka.Oznaceny(r))
            oznacene.push_back(r);
    }
    return oznacene.empty() ? vsechny : oznacene;
}

bool Obsahuji_soubory(const Seznam& seznam, const std::vector<int>& radky)
{
    for (int r : radky)
        if (Platny_radek(seznam, r) && !seznam.tabulka.Bunka(r, Sloupec::files).isEmpty())
            return true;
    return false;
}

void Odebrat_filmy(Seznam& seznam, std::vector<int> radky, bool smazat_soubory)
{
    // Paths are gathered first so that the ignored-missing list is filtered in a single removeIf
    // pass.
    QSet<QString> cesty;
    for (int r : radky) {
        if (!Platny_radek(seznam, r))
            continue;
        for (const Zaznam_souboru& z : Zaznamy_souboru(seznam.tabulka.Bunka(r, Sloupec::files))) {
            cesty.insert(z.cesta);
            // Only plain files: a Blu-ray's folder stays on disk, a DVD loses its VIDEO_TS.IFO.
            if (smazat_soubory && QFileInfo(z.cesta).isFile())
                QFile::remove(z.cesta);
        }
    }
    if (!cesty.isEmpty())
        seznam.ignorovane_neexistujici.removeIf([&cesty](const QString& c) { return cesty.contains(c); });
    // radky was taken by value so it can be moved into Odebrat_radky.
    seznam.tabulka.Odebrat_radky(std::move(radky));
    seznam.Prepnout_zmeneno(true, -1);
}

void Sledovat(Seznam& seznam, const QString& polozka)
{
    if (!seznam.sledovane_slozky.contains(polozka))
        seznam.sledovane_slozky << polozka;
    // The changed flag is set even when the folder was already watched.
    seznam.Prepnout_zmeneno(true, -1);
}

bool Ignorovano(const Seznam& seznam, const QString& polozka) { return seznam.ignorovane.contains(polozka); }

void Ignorovat(Seznam& seznam, const QString& polozka)
{
    if (!seznam.ignorovane.contains(polozka))
        seznam.ignorovane << polozka;
    seznam.Prepnout_zmeneno(true, -1);
}

void Neignorovat(Seznam& seznam, const QString& polozka)
{
    seznam.ignorovane.removeOne(polozka);
    seznam.Prepnout_zmeneno(true, -1);
}

bool Ignorovano_neexistujici(const Seznam& seznam, const QString& polozka)
{
    return seznam.ignorovane_neexistujici.contains(polozka);
}

void Ignorovat_neexistujici(Seznam& seznam, const QString& polozka)
{
    QStringList& l = seznam.ignorovane_neexistujici;
    // lower_bound relies on the list being sorted, which this insertion keeps: the new path goes
    // before the first larger text, and an equal one is not added twice.
    const auto misto = std::lower_bound(l.begin(), l.end(), polozka);
    if (misto == l.end() || *misto != polozka)
        l.insert(misto, polozka);
    seznam.Prepnout_zmeneno(true, -1);
}

void Neignorovat_neexistujici(Seznam& seznam, const QString& polozka)
{
    // Unlike Neignorovat, this marks the list changed only when a path was actually removed.
    if (seznam.ignorovane_neexistujici.removeOne(polozka))
        seznam.Prepnout_zmeneno(true, -1);
}
