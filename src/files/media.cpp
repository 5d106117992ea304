/*
 * Reads film values through the MediaInfo wrapper: the size of the first video stream and, for
 * each audio stream, its format, profile, channels and language. `Udaje_media_souboru` opens the
 * file with a handle kept for each thread. `Soubor_pro_media` turns a Blu-ray's BDMV folder into
 * one of its stream files. `Zpravy_media` collects the full reports for a film's files cell, using
 * one handle for all of them.
 */
#include "files/media.h"

#include "files/mediainfo.h"
#include "files/soubory_filmu.h"

#include <QDir>
#include <QFileInfo>

Udaje_media Udaje_media_otevreneho(const Mediainfo& mi)
{
    Udaje_media u;
    using P = Mediainfo::Proud;
    u.sirka = mi.Hodnota(P::video, 0, QStringLiteral("Width")).toInt();
    u.vyska = mi.Hodnota(P::video, 0, QStringLiteral("Height")).toInt();
    // The stream count is read from the general stream. An empty value converts to 0, so no tracks
    // are read.
    const int stop = mi.Hodnota(P::obecny, 0, QStringLiteral("AudioCount")).toInt();
    for (int i = 0; i < stop; ++i)
        u.zvuk.append({mi.Hodnota(P::zvuk, i, QStringLiteral("Format")),
                       mi.Hodnota(P::zvuk, i, QStringLiteral("Format_profile")),
                       mi.Hodnota(P::zvuk, i, QStringLiteral("Channel(s)")),
                       mi.Hodnota(P::zvuk, i, QStringLiteral("Language/String2"))});
    return u;
}

Udaje_media Udaje_media_souboru(const QString& cesta)
{
    // One handle per thread lives for the life of that thread. Each call opens a file and closes
    // it again.
    thread_local Mediainfo mi;
    // If the file cannot be opened, the result is the empty default: size 0×0 and no tracks.
    if (!mi.Otevrit(cesta))
        return {};
    Udaje_media u = Udaje_media_otevreneho(mi);
    mi.Zavrit();
    return u;
}

QString Soubor_pro_media(const QString& cesta)
{
    // Only a path named BDMV that is a directory is redirected; every other path reports on
    // itself.
    if (!Vzit_nazev_ze_slozky(cesta).startsWith(QLatin1String("BDMV")) || !QFileInfo(cesta).isDir())
        return cesta;
    const QDir proudy(cesta + QStringLiteral("/STREAM"));
    const QStringList m2ts = proudy.entryList({QStringLiteral("*.m2ts")}, QDir::Files, QDir::Name);
    // An empty result means there is no stream file, and the caller skips that entry.
    return m2ts.isEmpty() ? QString() : proudy.filePath(m2ts.first());
}

QList<Zprava_media> Zpravy_media(const QString& soubory)
{
    QList<Zprava_media> zpravy;
    const std::vector<Zaznam_souboru> zaznamy = Zaznamy_souboru(soubory);
    if (zaznamy.empty())
        return zpravy;
    Mediainfo mi;
    for (const Zaznam_souboru& z : zaznamy) {
        const QString soubor = Soubor_pro_media(z.cesta);
        // Entries whose file is missing or is not a regular file give no report.
        if (soubor.isEmpty() || !QFileInfo(soubor).isFile())
            continue;
        // The result of the open is not checked. A file that did not open gives an empty report
        // from `Zprava`.
        mi.Otevrit(soubor);
        zpravy.append({soubor, mi.Zprava()});
        mi.Zavrit();
    }
    return zpravy;
}
