#pragma once
// Operations on the files of the open list's films: attaching an entry by the ordering rule,
// re-ordering, the HD count, detaching one file, removing films (optionally deleting their
// files) and the list's ignored paths. Every change marks the list changed.

#include <QString>
#include <vector>

class Seznam;
struct Nastaveni_programu;

// Inserts `novy` (an entry without its "|") into column 19 of `radek` by the ordering rule, then
// recounts HD. False (and nothing changes) when the entry's path contains "|".
bool Pridat_soubor(Seznam& seznam, const Nastaveni_programu& nastaveni, const QString& novy, int radek);
// Re-orders the row's entries; a series also gets its episode count in column 6.
void Usporadat_soubory(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek);
// Recounts column 23 of the row from its entries' sizes.
void Zkontrolovat_HD(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek);
// Detaches the entry at the file box's index `index` of `radek` (its path leaves the
// ignored-missing list); with `smazat` the file is also deleted from disk when it is a plain file.
void Vymazat_soubor(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek, int index, bool smazat);
// Detaches the first occurrence of the entry text `zaznam` (with its size part and "|") from `radek`.
void Vymazat_soubor(Seznam& seznam, const Nastaveni_programu& nastaveni, int radek, const QString& zaznam);

// The rows a removal acts on: the marked rows (column 27), or `aktualni` when none is marked
// (none when it is -1).
std::vector<int> Radky_k_odebrani(const Seznam& seznam, int aktualni);

// The films a bulk operation on files acts on: the marked ones in row order, or all when none is
// marked.
std::vector<int> Oznacene_nebo_vsechny_filmy(const Seznam& seznam);

// Some of the rows own at least one file entry.
bool Obsahuji_soubory(const Seznam& seznam, const std::vector<int>& radky);
// Removes the rows; their entries' paths leave the ignored-missing list and, with `smazat_soubory`,
// every entry that is a plain file on disk is deleted (a Blu-ray folder stays).
void Odebrat_filmy(Seznam& seznam, std::vector<int> radky, bool smazat_soubory);

// A watched folder, unless the list has it already.
void Sledovat(Seznam& seznam, const QString& polozka);

// The list's ignored paths: exact, case-sensitive whole-text matches.
bool Ignorovano(const Seznam& seznam, const QString& polozka);
void Ignorovat(Seznam& seznam, const QString& polozka);
void Neignorovat(Seznam& seznam, const QString& polozka);
// The ignored-missing list of the missing-files check, kept sorted by its text.
bool Ignorovano_neexistujici(const Seznam& seznam, const QString& polozka);
void Ignorovat_neexistujici(Seznam& seznam, const QString& polozka);
void Neignorovat_neexistujici(Seznam& seznam, const QString& polozka);
