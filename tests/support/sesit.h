#pragma once
// Writes a list workbook for a test: a header row of `zahlavi`, then the films, each padded with
// empty cells to `sloupcu` columns. Returns the path, or an empty string when it was not written.

#include "list/xls.h"

#include <QDir>
#include <QFileInfo>

inline QString Zapsat_seznam(const QString& cesta, const QVector<QStringList>& filmy, const QString& zahlavi = {},
                             int sloupcu = 26)
{
    QVector<QStringList> radky{QStringList(sloupcu, zahlavi)};
    for (QStringList f : filmy) {
        while (f.size() < sloupcu)
            f << QString();
        radky << f;
    }
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    return xls::Zapsat(cesta, radky, sloupcu) ? cesta : QString();
}
