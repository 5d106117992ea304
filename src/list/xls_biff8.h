#pragma once
// Our own BIFF8 code behind xls.h: the record writer and the reader. Private to src/list/xls*.cpp.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "list/xls.h"

#include <functional>
#include <vector>

namespace xls::biff8 {

// The record types the reader and the writer know.
enum : quint16 {
    zaznam_bof = 0x0809,
    zaznam_eof = 0x000A,
    zaznam_filepass = 0x002F,
    zaznam_codepage = 0x0042,
    zaznam_datemode = 0x0022,
    zaznam_window1 = 0x003D,
    zaznam_font = 0x0031,
    zaznam_format = 0x041E,
    zaznam_xf = 0x00E0,
    zaznam_style = 0x0293,
    zaznam_boundsheet = 0x0085,
    zaznam_sst = 0x00FC,
    zaznam_continue = 0x003C,
    zaznam_extsst = 0x00FF,
    zaznam_dimensions = 0x0200,
    zaznam_row = 0x0208,
    zaznam_labelsst = 0x00FD,
    zaznam_label = 0x0204,
    zaznam_number = 0x0203,
    zaznam_rk = 0x027E,
    zaznam_mulrk = 0x00BD,
    zaznam_boolerr = 0x0205,
    zaznam_blank = 0x0201,
    zaznam_mulblank = 0x00BE,
    zaznam_formula = 0x0006,
    zaznam_string = 0x0207,
    zaznam_shrfmla = 0x04BC,
    zaznam_array = 0x0221,
    zaznam_table = 0x0236,
    zaznam_window2 = 0x023E,
};

// No record holds more data than this; longer data goes on in CONTINUE records.
constexpr int max_dat = 8224;

// Limits of an Excel 97-2003 worksheet and cell.
constexpr int max_radku = 65536;
constexpr int max_sloupcu = 256;
constexpr int max_znaku_bunky = 32767;

// The Workbook stream, laid out before anything is written: the globals up to the shared
// strings (the sheet's offset in them filled in), the shared strings, whose records are made as
// they are written so that the stream is never held whole, and the worksheet.
struct Proud {
    QByteArray zacatek_globalnich;
    std::vector<QString> retezce;
    quint32 odkazu = 0;  // cells that refer to them
    QByteArray list;
};

// Lays out a workbook of one worksheet with the non-empty cells of `radky` as shared strings.
// Expects at most max_radku rows and max_sloupcu columns.
void Sestavit(const QVector<QStringList>& radky, int pocet_sloupcu, Proud& proud);

// Writes the stream through `zapsat` in pieces of whole records; false as soon as a piece fails.
using Zapis_kusu = std::function<bool(const char* data, qsizetype delka)>;
bool Zapsat_proud(const Proud& proud, const Zapis_kusu& zapsat);

// libgsf needs one gsf_init() per process before its first use.
void Pripravit_gsf();

enum class Chyba { zadna, jiny_format, neni_sesit, bez_listu, poskozen, heslo, pamet };

// Reads the first worksheet of a BIFF8 workbook (a compound file with a "Workbook" stream):
// shared strings of any length, numbers and dates as freexl gives them. Returns jiny_format for
// an older workbook (an Excel 5.0/95 "Book" stream, or a "Workbook" stream of an older BIFF),
// which is left to freexl.
Chyba Precist_sami(const QByteArray& nazev, const Prijemce_radku& prijemce);

// A number as a user would type it: integers without decimals, otherwise the shortest text that
// reads back as the same double.
QString Text_cisla(double cislo);

}  // namespace xls::biff8
