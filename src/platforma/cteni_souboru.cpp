/*
 * Reads a whole file only when it is a regular file no bigger than the limit, checking the size
 * both before and while reading.
 */
#include "platforma/cteni_souboru.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> Precist_maly_soubor(const QString& cesta, qint64 max_bajtu)
{
    const QFileInfo info(cesta);
    if (!info.isFile() || info.size() > max_bajtu)
        return std::nullopt;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since it was looked at.
    QByteArray data = soubor.read(max_bajtu + 1);
    // Reading one byte past the limit makes a file that grew show up as too big rather than
    // silently cut short.
    if (data.size() > max_bajtu || soubor.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}
