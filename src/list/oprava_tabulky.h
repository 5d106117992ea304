#pragma once
// Bringing rows read from a workbook into the current table layout and cell forms.

#include "list/tabulka_filmu.h"
#include "list/xls.h"

// Film rows of the current layout from a workbook's sheet (its first row is the header). Sheets
// of older layouts (18, 21 or 24 columns) gain the columns added since; a sheet with some other
// count keeps its cells where they are: missing columns are empty, cells beyond column 25 are kept
// aside and written back. The run-time mark of every row is "0".
std::vector<Radek_filmu> Radky_z_listu(xls::List&& list);

// The same, row by row as a workbook is read, so that the sheet is never held whole beside the
// table: `Prijemce` hands the rows to this object, whose `radky` are the film rows read so far.
class Radky_ze_sesitu {
public:
    xls::Prijemce_radku Prijemce();
    std::vector<Radek_filmu> radky;

private:
    void Rozmery(int pocet_radku, int pocet_sloupcu);
    void Radek(QStringList&& bunky);
    void Pozdni(int radek, int sloupec, QString&& text);
    Radek_filmu Radek_z_bunek(QStringList&& bunky) const;

    std::vector<int> mapa;       // for each column of the layout, the sheet's column (-1 = none)
    std::vector<int> do_tabulky;  // for each sheet column, the layout's column (-1 = none)
    size_t znamych = 0;          // layout columns stored in the row's cells; the rest go aside
    std::vector<int> cisla_radku;  // the sheet's row of each of `radky`, ascending
    int dalsi_radek = 0;           // the sheet's row that comes next
};

// The sheet's rows for saving: the header captions, then columns 0-25 (and any kept extra cells)
// of every film in the given order.
QVector<QStringList> Radky_pro_list(const QStringList& zahlavi, const std::vector<Radek_filmu>& radky,
                                    const std::vector<int>& poradi);
int Pocet_sloupcu_listu(const std::vector<Radek_filmu>& radky);

// Removes every row whose title is empty and turns a watched cell holding exactly "Y" into "0".
void Odmazat_prazdne_radky_a_udelat_opravu(std::vector<Radek_filmu>& radky);

// Repairs cells of older forms; returns how many cells were repaired.
int Opravit_bunky(std::vector<Radek_filmu>& radky);
