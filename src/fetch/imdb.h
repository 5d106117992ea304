#pragma once
// The IMDb rating read from a title page.

#include <QString>

struct Vysledek_imdb {
    bool ziskana = false;   // false: a bot-check page, not a title page
    QString hodnoceni;      // column 8: the rating × 10 ("78"), or empty when it is not on the page
};

Vysledek_imdb Precist_hodnoceni_imdb(const QString& stranka);

// The address to fetch: the stored IMDb address with every "combined" removed.
QString Adresa_imdb_ke_stazeni(const QString& adresa);
