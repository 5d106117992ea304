// libFuzzer target: any bytes as a ČSFD results page, then its rest as "Další výsledky".
#include "fetch/csfd_hledani.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString stranka = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    auto v = Precist_vysledky_hledani(stranka, QStringLiteral("Matrix 1999"));
    for (int davka = 0; davka < 50 && !v.zbytek.isEmpty(); ++davka)
        v = Dalsi_vysledky(v.zbytek);
    if (v.vybrany && (*v.vybrany < 0 || *v.vybrany > 3))
        __builtin_trap();
    if (size < 4096)
        Adresa_hledani(stranka);
    return 0;
}
