/*
 * Checks and stores posters by their content rather than their names. A picture's type is read
 * from its first bytes through the MIME database, and both downloaded names and cells to send are
 * kept to plain file names in the pictures folder.
 */
#include "sync/plakaty.h"

#include "fetch/krok_filmu.h"
#include "sync/identita_filmu.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

namespace {

const QStringList pripony_obrazku = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("gif"),
                                     QStringLiteral("bmp"), QStringLiteral("webp")};

// Told by the content's signature, as the MIME database knows it: only Qt Core is needed, so the
// command line loads no image library.
bool Cte_se_jako_obrazek(QIODevice* zarizeni)
{
    static const QStringList typy = {QStringLiteral("image/jpeg"), QStringLiteral("image/png"), QStringLiteral("image/gif"),
                                     QStringLiteral("image/bmp"), QStringLiteral("image/webp")};
    return typy.contains(QMimeDatabase().mimeTypeForData(zarizeni).name());
}

}  // namespace

QString Nazev_stazeneho_plakatu(const QString& cislo, const QByteArray& typ_obsahu)
{
    // mid(6) drops "image/", so "image/jpeg" becomes "jpeg" and then "jpg", which is the form the
    // extension list holds.
    QString typ = QString::fromLatin1(typ_obsahu.mid(6));
    if (const qsizetype i = typ.indexOf(QLatin1String("jpeg")); i >= 0)
        typ.replace(i, 4, QStringLiteral("jpg"));
    // This is checked after the renaming, so "image/svg+xml" gives "svg+xml", which is not in the
    // list, and the result is an empty name.
    if (!Je_cislo_filmu(cislo) || !typ_obsahu.startsWith("image/") || !pripony_obrazku.contains(typ))
        return {};
    return cislo + u'.' + typ;
}

bool Je_plakat(const QByteArray& data)
{
    if (data.size() > nejvetsi_plakat)
        return false;
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return Cte_se_jako_obrazek(&buffer);
}

QString Plakat_k_odeslani(const QString& bunka)
{
    // A cell holding a folder part, or "." or "..", is not a file in the pictures folder, so it is
    // refused before any path is built.
    if (bunka.isEmpty() || bunka != QFileInfo(bunka).fileName() || bunka == u"." || bunka == u"..")
        return {};
    const QString cesta = Slozka_obrazku() + bunka;
    QFile soubor(cesta);
    if (soubor.size() > nejvetsi_plakat || !soubor.open(QIODevice::ReadOnly))
        return {};
    return Cte_se_jako_obrazek(&soubor) ? cesta : QString();
}

bool Ulozit_plakat(const QString& nazev, const QByteArray& data)
{
    if (!QDir().mkpath(Slozka_obrazku()))
        return false;
    QSaveFile soubor(Slozka_obrazku() + nazev);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the older poster in place.
    return soubor.open(QIODevice::WriteOnly) && soubor.write(data) == data.size() && soubor.commit();
}
