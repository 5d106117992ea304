#pragma once
// The add dialog's search for video files, as a plain function: it takes the places to search,
// the masks, the ignored list and the files the list and the dialog have already, and returns
// the items it found and the ones it skipped. It reads only the disk, so any thread may run it.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

struct Zadani_hledani_souboru {
    // In order: a folder is searched with its subfolders (not those on the ignored list); a file
    // was chosen by the user (dropped, pasted), so the ignored list does not apply to it and of
    // the masks only `filtr` and `koncovky` do.
    QStringList cesty;
    QString maska;     // names of files in folders: "*" and "?", letter case ignored
    QString filtr;     // text that a chosen file's base name must contain
    QString koncovky;  // ".avi;.mkv"
    QStringList ignorovane;
    // A file in a folder is skipped when its folder is ignored too, not only when it is.
    bool kontrolovat_slozky = true;
    // The list's files by lower-cased path, with their film rows; a file found here is skipped.
    QHash<QString, int> soubory_seznamu;
    // Lower-cased paths of the dialog's rows: found again, they are passed over silently.
    QSet<QString> v_dialogu;
    // A file's row is named after its folder rather than the file.
    bool podle_nazvu_slozky = false;
};

struct Nalezeny_soubor {
    QString nazev;    // the row's name
    QString zaznam;   // its file entry "path (size)"
    QString polozka;  // the item: the file, or a Blu-ray's BDMV folder
};

struct Vynechana_polozka {
    QString nazev;    // display name
    QString polozka;  // full path
    int film = -1;    // the list's film row that has it; -1 for an ignored item
    int nalezenych_pred = 0;  // items found before it
};

struct Vysledek_hledani_souboru {
    std::vector<Nalezeny_soubor> nalezene;
    std::vector<Vynechana_polozka> vynechane;  // each item once
    QStringList nelze_pridat;                  // paths an entry cannot hold ("|")
};

Vysledek_hledani_souboru Hledat_soubory(const Zadani_hledani_souboru& zadani);

// A file name against a mask with "*" and "?" (letter case ignored; "*.*" also takes names
// without a dot), the way the search reads its mask.
bool Odpovida_masce(const QString& nazev, const QString& maska);
