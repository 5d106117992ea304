#pragma once
// A film's files in column 19: the entry format "path (size)|", the video extension list, DVD and
// Blu-ray copies on disk, ordering a film's entries and the HD count. Pure text rules on cells;
// the operations on the open list are in files/operace_souboru.h.

#include "platforma/cesty.h"

#include <QString>
#include <QStringList>
#include <vector>

// One entry of column 19: path " (" size ")" "|".
struct Zaznam_souboru {
    QString cesta;
    qint64 velikost = 0;
};
// Entries of a column 19 cell, in stored order; an empty cell has none.
std::vector<Zaznam_souboru> Zaznamy_souboru(const QString& bunka);
// The path of one entry text, with or without its "|": everything before the last " (".
QString Cesta_zaznamu(const QString& zaznam);
// The entry text without its "|": path + " (" + size + ")".
QString Text_zaznamu(const QString& cesta, qint64 velikost);
// A path that an entry can hold: "|" terminates entries, so a path containing it cannot be stored.
bool Lze_ulozit_cestu(const QString& cesta);

// ".3g2;.3gp;…;.xvid"
extern const QString video_koncovky;
// The file's extension, lower-cased with its dot, occurs in `koncovky` (a plain substring test).
bool Ma_video_koncovku(const QString& nazev_souboru, const QString& koncovky = video_koncovky);
// ".IFO" files other than "VIDEO_TS.IFO" are skipped by every folder walk.
bool Je_vynechany_ifo(const QString& nazev_souboru);
// The open dialog's filter "video formáty" (index.bdmv and every extension of the list), in the
// "description|pattern;pattern" form of Otazky::Soubor_k_otevreni.
QString Filtr_video_souboru();

// The folder path ends with separator: true when the 8 characters before it are "VIDEO_TS".
bool Je_DVD(const QString& slozka, Styl_cesty styl = nativni_styl);
// A DVD folder "…/Film/VIDEO_TS/" gives the film's folder "…/Film"; other folders are unchanged.
QString Odstranit_DVD_slozku(const QString& slozka, Styl_cesty styl = nativni_styl);
// A DVD's "VIDEO_TS.IFO" becomes its VIDEO_TS folder; anything else is returned unchanged.
QString Odstranit_DVD_soubor(const QString& soubor);

// The file box's items of column 19, in stored order.
QStringList Polozky_souboru(const QString& bunka, bool s_cestou, bool s_velikosti,
                            Styl_cesty styl = nativni_styl);
// Where the entry shown as the file box's item `index` stands in the cell: its start and its
// length with its "|" (a last entry may lack one). Empty pieces between "|" are no items, as in
// Polozky_souboru. `od` is -1 when there is no such entry.
struct Misto_zaznamu {
    qsizetype od = -1;
    qsizetype delka = 0;
};
Misto_zaznamu Misto_polozky(const QString& bunka, int index);
// The entry text at that place, "" when there is none.
QString Aktualni_soubor(const QString& bunka, int index);

// The sum of all file sizes below the folder, recursively, skipping names beginning with ".".
qint64 Velikost_slozky(const QString& slozka);
// The file's size as text, "0" when it cannot be found.
QString Velikost_souboru(const QString& soubor);
// The last component of a path after removing one trailing separator.
QString Vzit_nazev_ze_slozky(const QString& cesta);
// A Blu-ray's name: the text after "name>" up to the next "</" in the first line of
// BDMV/META/DL/bdmt_eng.xml (its first 64 KiB at most), else the name of the folder holding BDMV.
QString Nazev_bluray(const QString& slozka_bdmv);

// The entry of a found video file: a Blu-ray stream file stands for its BDMV folder with the
// folder's total size, a DVD's VIDEO_TS.IFO carries its folder's total size, any other file its
// own size.
QString Zaznam_nalezeneho_souboru(const QString& cesta);
// The entry (without "|") of one picked file, built as the add dialog's file search builds it:
// a folder (a Blu-ray's BDMV) with its total size; a DVD's VIDEO_TS.IFO with the total size of
// its folder; a stream file of a Blu-ray (…/BDMV/STREAM/x.m2ts) as its BDMV folder; any other
// video file with its size. "" when the file is no video file, an .IFO other than VIDEO_TS.IFO,
// or its item is on the ignored list.
QString Zaznam_vybraneho_souboru(const QString& cesta, const QStringList& ignorovane);

// `novy` (an entry without "|") inserted into a cell by the ordering rule: appended for a series
// or an empty cell; otherwise before the first entry smaller (razeni 1) or larger (razeni 0) than
// it, after its equals; any other razeni appends.
QString Vlozit_zaznam(const QString& bunka, const QString& novy, bool serial, int razeni_souboru);

// A row's files re-ordered: a series sorts its entries as text (locale order, ignoring case), a
// film re-inserts every entry by the ordering rule. For a series `delka` (column 6) gets the
// number of entries before its first "x".
struct Usporadane_soubory {
    QString soubory;  // column 19
    QString delka;    // column 6
};
Usporadane_soubory Usporadat(const QString& soubory, const QString& delka, bool serial, int razeni_souboru);

// Megabytes of a size: bytes / 1e6, rounded half away from zero.
qint64 MB_zaokrouhlene(qint64 bajty);

// Column 23: how many entries reach the threshold (MB = bytes / 1e6 rounded half away from zero).
// A film's DVD "…ifo" entries never count; a series uses its own threshold.
int Pocet_HD(const QString& soubory, bool serial, int HD_film_min, int HD_serial_min);
