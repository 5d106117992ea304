/*
 * One stat call gives existence, folder flag and size; an empty path or a failed call gives the
 * defaults.
 */
#include "platforma/stav_souboru.h"

#include <QFile>

#include <sys/stat.h>

Stav_souboru Zjistit_stav(const QString& cesta)
{
    struct stat s;
    if (cesta.isEmpty() || ::stat(QFile::encodeName(cesta).constData(), &s) != 0)
        return {};
    return {true, S_ISDIR(s.st_mode), qint64(s.st_size)};
}
