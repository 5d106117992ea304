/*
 * Turns stream measurements into the labels that names use: the HD mark by width first and then by
 * height, a channel count with its LFE split, and one preferred audio format.
 */
#include "files/technicke_hodnoty.h"

QString Oznaceni_HD(int sirka, int vyska)
{
    // Width is checked before height, so a 1920 × 800 picture is still "1080p".
    if (sirka == 1920)
        return QStringLiteral("1080p");
    if (sirka == 1280)
        return QStringLiteral("720p");
    if (vyska == 1080)
        return QStringLiteral("1080p");
    if (vyska == 720)
        return QStringLiteral("720p");
    return {};
}

QString Rozlozeni_kanalu(int kanalu)
{
    // For example, 2 gives "2.0", 6 gives "5.1" and 8 gives "7.1".
    return kanalu < 6 ? QStringLiteral("%1.0").arg(kanalu) : QStringLiteral("%1.1").arg(kanalu - 1);
}

QString Prednostni_format(const QStringList& formaty)
{
    for (const char* prednostni : {"DTS-HDMA", "TrueHD", "DTS"})
        if (formaty.contains(QLatin1String(prednostni)))
            return QLatin1String(prednostni);
    return formaty.value(0);
}
