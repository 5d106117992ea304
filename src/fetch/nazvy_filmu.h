#pragma once
// The names under which ČSFD knows a film, read from its film page: the Czech title of the
// page's title meta data and the names of other countries, each with the country of its flag.
// Pure: the titles job fetches the page, the dialog shows the names.

#include <QList>
#include <QString>

struct Nazev_filmu {
    QString zeme;  // the country as the page writes it
    QString kod;   // its flag's code, "" when the country is not known
    QString nazev;
};

struct Radek_nazvu {
    QString nazev;             // column 0
    QString originalni_nazev;  // column 1
    QString cil;               // the cell the user is changing (one of the two)
};

// The names to offer, first row first. Names equal to the film's title or original title, empty
// names and repeated names are left out; the Czech title is left out when it is what the target
// cell holds already.
QList<Nazev_filmu> Precist_nazvy_filmu(const QString& stranka, const Radek_nazvu& radek);
