#pragma once
// Our own BIFF8 code behind xls.h: the record writer and the reader. Private to src/list/xls*.cpp.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "list/xls.h"

namespace xls::biff8 {

// Limits of an Excel 97-2003 worksheet and cell.
constexpr int max_radku = 65536;
constexpr int max_sloupcu = 256;
constexpr int max_znaku_bunky = 32767;

// The Workbook stream: the globals and the worksheet are kept apart so that the sheet's offset
// (stored in the globals) is known before anything is written, without copying the stream.
struct Proud {
    QByteArray globalni;
    QByteArray list;
};

// Lays out a workbook of one worksheet with the non-empty cells of `radky` as shared strings.
// Expects at most max_radku rows and max_sloupcu columns.
void Sestavit(const QVector<QStringList>& radky, int pocet_sloupcu, Proud& proud);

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
