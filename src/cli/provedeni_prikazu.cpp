#include "cli/provedeni_prikazu.h"

#include "platforma/jazyk.h"

#include <QCoreApplication>

int Provest_prikaz(const QCoreApplication& aplikace, Prikaz prikaz)
{
    Nastavit_utf8_ctype();
    QTextStream out(stdout), err(stderr);
    const int kod = prikaz(aplikace.arguments().mid(1), out, err);
    // A full disk or a closed pipe: the output is incomplete, which is no success.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << "kinotrax-cli: výstup nelze zapsat" << Qt::endl;
        return 1;
    }
    return kod;
}
