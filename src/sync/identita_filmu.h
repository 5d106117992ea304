#pragma once
// How a film of the list is known to the web application: by its ČSFD number. A row belongs to
// number N when its column 21 holds the ČSFD host + "/film/" + N followed by "-" (an address
// with the film's name), ";" (the IMDb address follows) or the end of the cell.

#include <QHash>
#include <QString>
#include <QStringList>

class Tabulka_filmu;

// A ČSFD number: digits only.
bool Je_cislo_filmu(const QString& text);

// The ČSFD host + "/film/".
QString Znacka_filmu();
// The ČSFD numbers that column 21 `url` names, in their order.
QStringList Cisla_filmu(const QString& url, const QString& znacka = Znacka_filmu());

// The first row of each number, over all rows (also those the filters hide).
class Index_filmu {
public:
    explicit Index_filmu(const Tabulka_filmu& tabulka);
    int Najit(const QString& cislo) const { return radky.value(cislo, -1); }
    // A row appended after the index was made.
    void Pridat(const QString& cislo, int radek) { radky.insert(cislo, radek); }

private:
    QHash<QString, int> radky;
};

// Column 21 of a downloaded film: its ČSFD address, and ";" + its IMDb address when it has one.
QString Adresa_stazeneho_filmu(const QString& cislo, const QString& imdb);
