// libFuzzer target: any bytes as a ČSFD creator page.
#include "fetch/tvurce.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stranka = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto v = Precist_stranku_tvurce(stranka);
    // Soubor_fotky_herce joins a fixed identifier with the extension read from the page; the check
    // below fails on a slash or a leading dot, whatever bytes the page held.
    const QString soubor = Soubor_fotky_herce(QStringLiteral("1"), v.pripona);
    if (soubor.contains(QLatin1Char('/')) || soubor.startsWith(QLatin1Char('.')))
        __builtin_trap();
    return 0;
}
