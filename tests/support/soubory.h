#pragma once
// Files for a test: writing one, creating its folders, and reading one back.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Writes the content, creating the folders; the second form writes `bajtu` bytes of "x".
inline void Zapsat_soubor(const QString& cesta, const QByteArray& obsah)
{
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        qFatal("nelze zapsat %s", qPrintable(cesta));
}

inline void Zapsat_soubor(const QString& cesta, int bajtu) { Zapsat_soubor(cesta, QByteArray(bajtu, 'x')); }

// The file's bytes; empty when it cannot be read.
inline QByteArray Precist_soubor(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
