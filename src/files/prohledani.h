#pragma once
// The scan of a list's watched folders for video files, DVD and Blu-ray copies that no film of
// the list has and that are not ignored: the rows the found-files dialog offers. It reads only
// the disk and its own copies of the list's paths, so any thread may run it.

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class Seznam;
class Disky;

// One row of the found files: an ordinary file has its extension; a disc has none.
struct Nalezena_polozka {
    QString nazev;    // file name without extension, or the disc's name
    QString pripona;  // extension with its dot; empty for a disc
    QString slozka;   // folder of the file with a trailing separator; a disc's VIDEO_TS or BDMV folder
    bool Disk() const { return pripona.isEmpty(); }
    // The file, or the disc's folder.
    QString Cesta() const { return Disk() ? slozka : slozka + nazev + pripona; }
};

struct Vysledek_prohledani {
    std::vector<Nalezena_polozka> nalezene;
    QStringList nelze_pridat;  // items whose path an entry cannot hold ("|")
};

class Prohledani {
public:
    // Takes the list's ignored paths and an index of every file its films have.
    explicit Prohledani(const Seznam& seznam);

    // Scans one folder tree, appending what it finds: first the folder's files in listing
    // order, then its subfolders depth first. Links to folders are not followed.
    void Prohledat_slozku(const QString& cesta);

    Vysledek_prohledani vysledek;

private:
    bool Preskocit(const QString& polozka);
    void Pridat(Nalezena_polozka&& p);

    QSet<QString> ignorovane;          // exact texts
    QSet<QString> soubory_seznamu;     // lower-cased entry paths
    QSet<QString> nalezene_cesty;      // lower-cased item paths found so far
};

// Every watched folder that exists, is reachable and is not itself ignored, top to bottom, into
// one list.
Vysledek_prohledani Prohledat_sledovane_slozky(const Seznam& seznam, Disky& disky);
