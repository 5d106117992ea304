#pragma once
// A ČSFD creator page read for the actor's photo.

#include <QString>

struct Vysledek_tvurce {
    bool ziskana = false;    // false: not a creator page (bot check, missing profile)
    bool ma_fotku = false;
    QString cesta_fotky;     // the part after "creator/photos/", "164/515/164515525_b98f8a.jpg"
    QString pripona;         // the text after the first "." of the path
    QString adresa_fotky;    // image server address to download
};

Vysledek_tvurce Precist_stranku_tvurce(const QString& stranka);

// Local file name of an actor photo: creator number + "." + extension, as a plain file name
// ("" when the page's path would not make exactly such a plain name).
QString Soubor_fotky_herce(const QString& cislo_tvurce, const QString& pripona);
