// libFuzzer target: any bytes as an IMDb title page.
#include "fetch/imdb.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stranka = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (Precist_hodnoceni_imdb(stranka).hodnoceni.size() > 5)
        __builtin_trap();
    return 0;
}
