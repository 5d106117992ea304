#pragma once
// Changing file locations: the films' entries as rows of what is looked for (the item) and where
// it was (the location), the search of a new folder tree for every item, and rewriting the
// entries to the folders where the items were found. Nothing is moved on disk; only column 19
// changes.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Seznam;

// An entry's path cut into the item that is looked for and the folder that holds it: a file is
// its name in its folder; a disc is found by its film folder: "Film/BDMV",
// "Film/VIDEO_TS/VIDEO_TS.IFO" or "Film/VIDEO_TS.IFO" in the folder holding the film folder.
struct Polozka_umisteni {
    QString polozka;
    QString umisteni;  // without a trailing separator (the root keeps its own)
};
Polozka_umisteni Rozdelit_cestu(const QString& cesta);

struct Radek_umisteni {
    int film = -1;   // model row in the film table
    QString nazev;   // the film's title
    QString polozka;
    QString umisteni;
    QString nove_umisteni;  // where the search found the item; "" until found
    bool existuje = false;  // the old path is there as a file or a folder

    QString Cesta() const;
    QString Nova_cesta() const;
};

// Films in scope: the marked films in row order, or every film when none is marked.
std::vector<int> Filmy_k_umisteni(const Seznam& seznam);
// One row per entry of the films, in film order and entry order.
std::vector<Radek_umisteni> Radky_umisteni(const Seznam& seznam, const std::vector<int>& filmy);

// The filter "Změnit umístění pouze souborů umístěných v:": the location contains the text,
// letter case ignored; an empty text shows every row.
bool Zobrazen_radek(const Radek_umisteni& radek, const QString& filtr);

// The folder the search starts in: the typed location without a trailing separator. Its letter
// case stays: on this system it names another folder.
QString Koren_hledani(const QString& nove_umisteni);

// For each item, the folder below `koren` where the search found it ("" when nowhere): one walk
// of the tree, then one look-up per item. `zastavit` is asked between folders and between items;
// nothing when it stopped the search. `prubeh` gets the per cent of items done.
std::optional<QStringList> Najit_umisteni(const QString& koren, const QStringList& polozky,
                                          const std::function<bool()>& zastavit = {},
                                          const std::function<void(int)>& prubeh = {});

// "Změnit umístění" may run: with `smazat_nenalezene` some shown row is missing, or some shown
// row has a new location.
bool Lze_zmenit(const std::vector<Radek_umisteni>& radky, const QString& filtr, bool smazat_nenalezene);

struct Volby_zmeny_umisteni {
    bool jen_neexistujici = false;   // an entry whose file is still there keeps its path
    bool smazat_nenalezene = false;  // a missing entry that was not found is deleted
    QString filtr;                   // only rows shown by this filter take part
};

struct Zmena_umisteni {
    QString stara_cesta;
    QString nova_cesta;  // "" for a deleted entry
};

// "Změnit" over the shown rows, from the first: a row with a new location rewrites its entry's
// path (keeping the size) when allowed and leaves the list; a missing row not found deletes its
// entry when asked to and leaves the list; other rows stay. An entry is rewritten only to a path
// that exists now. A row whose entry is no longer in its film leaves the list and changes
// nothing. Every changed film is marked changed. Returns the entries changed, in row order.
std::vector<Zmena_umisteni> Zmenit_umisteni(Seznam& seznam, std::vector<Radek_umisteni>& radky,
                                            const Volby_zmeny_umisteni& volby);
