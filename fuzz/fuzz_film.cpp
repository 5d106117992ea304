// libFuzzer target: any bytes as a ČSFD film page, in both page variants.
#include "fetch/csfd_film.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stranka = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Volby_stranky_filmu volby;
    Precist_stranku_filmu(stranka, volby);
    volby.prihlasen = true;
    volby.cist_moje_hodnoceni = true;
    volby.url = QStringLiteral("https://www.csfd.cz/film/1");
    const auto v = Precist_stranku_filmu(stranka, volby);
    // Whatever the page says, a file name taken from it stays a plain name.
    if (v.soubor_plakatu.contains(QLatin1Char('/')) || v.soubor_plakatu.startsWith(QLatin1Char('.')))
        __builtin_trap();
    if (size < 4096)
        Precist_delku(stranka);
    return 0;
}
