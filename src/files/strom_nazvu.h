#pragma once
// A folder tree walked once, depth first, with an index of the names its folders hold, so that
// the search for where thousands of files went costs one walk and one look-up each. It reads
// only the disk, so any thread may use it.

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class Strom_nazvu {
public:
    // Walks the tree below `koren` (without a trailing separator) as the search goes: a folder's
    // subfolders in listing order, each with its own before the next. Hidden entries count;
    // links to folders are indexed by name but not entered (they may lead back up the tree).
    // `zastavit` is asked before each folder; false when it stopped the walk.
    bool Projit(const QString& koren, const std::function<bool()>& zastavit = {});

    // Where the search for `polozka` (a name, or names joined by the separator) ends: the search
    // takes a folder F when F + separator + `polozka` exists as a file or a folder and then
    // passes over F's subfolders; a later find replaces an earlier one. "" when none.
    QString Najit(const QString& polozka) const;

private:
    struct Slozka {
        QString cesta;
        int konec = 0;  // the first folder after this one's subtree in walk order
    };
    void Projit_slozku(const QString& cesta, const std::function<bool()>& zastavit);

    // Every name in every folder, chained from the last folder holding it back to the first:
    // most names stand in one folder only, so a chain costs no allocation of its own.
    struct Vyskyt {
        int slozka = 0;
        int predchozi = -1;
    };
    std::vector<Slozka> slozky;  // in walk order
    std::vector<Vyskyt> vyskyty;
    QHash<QString, int> posledni_vyskyt;  // name -> index of its last occurrence + 1
    bool zastaveno = false;
};

// `slozka` + separator + `polozka`; the root folder has its separator already.
QString Spojit_cestu(const QString& slozka, const QString& polozka);
