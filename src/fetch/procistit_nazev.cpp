#include "fetch/procistit_nazev.h"

QString Procistit_nazev(const QString& nazev)
{
    // The order matters: "AAC5.1" must go before "AAC", and the dots only after the tags.
    static const char* const znacky[] = {
        "720p", "1080p", "2160p", "UHD", "HDTV", "h264", "x264", "x265", "AAC5.1", "AAC5 1",
        "AAC", "AC3", "DTS", "TrueHD", "DDP5.1", "BluRay", "BDRip", "BRRip", "WebRip", "Web-Dl",
        "remastered", "10bit", "HDR", "HEVC", "AVC1"};
    QString s = nazev;
    for (const char* z : znacky)
        s.remove(QLatin1String(z), Qt::CaseInsensitive);
    s.replace(QLatin1String(".."), QLatin1String(" "));
    s.replace(QLatin1Char('.'), QLatin1Char(' '));
    s.replace(QLatin1String("  "), QLatin1String(" "));
    return s.trimmed();
}
