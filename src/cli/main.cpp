/*
 * The export verb is handed over before any application object exists, because the export module
 * creates its own. Every other command runs under a QCoreApplication.
 */
#include "cli/nacteni_exportu.h"
#include "cli/prikazy.h"
#include "cli/provedeni_prikazu.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // Only the first argument is checked for "export".
    if (argc > 1 && qstrcmp(argv[1], "export") == 0)
        return Spustit_export(argc, argv);
    QCoreApplication aplikace(argc, argv);
    return Provest_prikaz(aplikace, Spustit_prikaz);
}
