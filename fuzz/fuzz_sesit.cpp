// libFuzzer target: any bytes as a list workbook. Whatever the file, the reader refuses it or hands
// over a sheet within the format's bounds.
#include "list/xls.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader takes a path: the input goes to a file of this process in memory-backed /dev/shm.
    static const QString cesta = QStringLiteral("/dev/shm/kinotrax-fuzz-%1.xls").arg(::getpid());
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    soubor.write(reinterpret_cast<const char*>(data), qint64(size));
    soubor.close();
    xls::List list;
    if (xls::Precist(cesta, list)) {
        if (list.radky.size() > 65536 || list.pocet_sloupcu > 256)
            __builtin_trap();
        for (const QStringList& radek : list.radky)
            if (!radek.isEmpty() && radek.size() != list.pocet_sloupcu)
                __builtin_trap();
    }
    return 0;
}
