/*
 * Splits column 21 at its first semicolon and keeps the ČSFD address.
 */
#include "list/adresa_csfd.h"

#include "list/tabulka_filmu.h"

QString Adresa_CSFD(const QString& url)
{
    const qsizetype i = url.indexOf(QLatin1Char(';'));
    return i < 0 ? url : url.left(i);
}

QString Adresa_CSFD(const Radek_filmu& radek)
{
    return Adresa_CSFD(radek[Sloupec::url]);
}
