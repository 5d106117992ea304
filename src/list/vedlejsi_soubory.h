#pragma once
// A list's side files in the data folder (watched folders, ignored files, ignored missing files):
// UTF-8 text with a byte-order mark, one entry a line, CR LF line ends.

#include <QString>
#include <QStringList>

enum class Vedlejsi_soubor { sledovane_slozky, ignorovane, ignorovane_neexistujici };

// Datova_slozka + the kind's folder + the list's side-file name + ".dat".
QString Cesta_vedlejsiho_souboru(Vedlejsi_soubor druh, const QString& cesta_seznamu);

// The entries of a side file; none when it is missing. Any encoding a byte-order mark announces
// is accepted. `chyba` tells a file that is there but cannot be read (none is returned then).
QStringList Nacist_vedlejsi_soubor(const QString& cesta, bool* chyba = nullptr);
bool Zapsat_vedlejsi_soubor(const QString& cesta, const QStringList& polozky);

// Recent lists: every path followed by "|", newest first.
QStringList Polozky_seznamu(const QString& seznamy);
QString Posunout_na_zacatek(const QString& seznamy, const QString& cesta);
QString Odebrat_ze_seznamu(const QString& seznamy, const QString& cesta);

// What a list of list paths shows: the file name without folder and its last four characters,
// or the full path for names that two paths share.
QStringList Zobrazene_nazvy(const QStringList& cesty);
