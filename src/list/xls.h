#pragma once
// The list workbook: an Excel 97-2003 (BIFF8) file with one worksheet of text cells.
// Nothing else in the program knows the file format.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace xls {

// The first worksheet's used range, up to its last row with a cell. Every row with a cell has
// exactly `pocet_sloupcu` cells, a row without any has none; cells that are not text come back as
// the text a user would have typed (an integer without decimals, a double in its shortest form, a
// date as "yyyy-mm-dd"); empty cells are empty strings.
struct List {
    QVector<QStringList> radky;
    int pocet_sloupcu = 0;
};

// Reads the first worksheet of the workbook at `cesta`. On failure returns false and, when
// `chyba` is given, a short reason in Czech (for example "soubor není sešit Excelu 97-2003").
bool Precist(const QString& cesta, List& vysledek, QString* chyba = nullptr);

// Reading row by row, for a caller that keeps the rows in a form of its own, so that a big sheet
// is never held twice. `rozmery` comes first, with the size of the used range; then `radek` gets every row
// of the used range up to the last one with a cell, in order, as soon as the sheet has moved past
// it. A row holds its cells up to its last one (fewer than the range's columns; a row without
// cells is empty). A cell stored after a later row (files are not bound to store cells in row
// order) comes through `pozdni`, possibly past the row's end. After a failure the rows handed
// over so far are to be dropped.
struct Prijemce_radku {
    std::function<void(int pocet_radku, int pocet_sloupcu)> rozmery;
    std::function<void(QStringList&& bunky)> radek;
    std::function<void(int radek, int sloupec, QString&& text)> pozdni;
};
bool Precist(const QString& cesta, const Prijemce_radku& prijemce, QString* chyba = nullptr);

// Writes `radky` as the one worksheet of a new workbook, every non-empty cell as a text cell.
// The used range is radky.size() rows by `pocet_sloupcu` columns. The file is written to a
// temporary file in the target folder and renamed over `cesta` only when complete, so a failure
// leaves a previous file whole. On failure returns false and, when given, fills `chyba`.
bool Zapsat(const QString& cesta, const QVector<QStringList>& radky, int pocet_sloupcu, QString* chyba = nullptr);

}  // namespace xls
