#pragma once
// Writes a file for a test, creating its folders: `bajtu` bytes of "x", or the given content.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline void Zapsat_soubor(const QString& cesta, const QByteArray& obsah)
{
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        qFatal("nelze zapsat %s", qPrintable(cesta));
}

inline void Zapsat_soubor(const QString& cesta, int bajtu) { Zapsat_soubor(cesta, QByteArray(bajtu, 'x')); }
