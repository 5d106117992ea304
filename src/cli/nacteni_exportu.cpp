/*
 * Finds the export module next to the program, or in the module folder below it, and calls its
 * kinotrax_export entry with the program's own arguments.
 */
#include "cli/nacteni_exportu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

int Spustit_export(int argc, char* argv[])
{
    // No application exists yet: the module makes its own, a GUI one.
    const QString slozka = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    QLibrary modul;
    // The program's folder is tried first, then the module folder inside it. The first load that
    // succeeds wins.
    for (const QString& kde : {slozka, QDir(slozka).filePath(QStringLiteral(KINOTRAX_SLOZKA_MODULU))}) {
        // The name has no suffix, so QLibrary adds the platform's library prefix and suffix
        // itself.
        modul.setFileName(QDir(kde).filePath(QStringLiteral("kinotrax_export")));
        if (modul.load())
            break;
    }
    using Vstup = int (*)(int, char**);
    const auto vstup = reinterpret_cast<Vstup>(modul.resolve("kinotrax_export"));
    // This also catches the case where no folder held a loadable module. errorString then
    // describes the last failed attempt.
    if (!vstup) {
        std::fprintf(stderr, "kinotrax-cli export: modul exportu nelze načíst (%s)\n", qPrintable(modul.errorString()));
        return 1;
    }
    return vstup(argc, argv);
}
