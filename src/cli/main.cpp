#include "cli/prikazy.h"
#include "platforma/jazyk.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Nastavit_utf8_ctype();
    QTextStream out(stdout), err(stderr);
    return Spustit_prikaz(app.arguments().mid(1), out, err);
}
