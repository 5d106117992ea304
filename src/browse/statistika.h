#pragma once
// The statistics of the shown films: the summary lines and the frequency tables of genres,
// countries, directors and years. The actors are counted apart (Tcetnosti_hercu), because that
// takes longest; their number is added to the summary when it arrives.

#include "browse/cetnosti.h"
#include "browse/filtr.h"

struct Statistika {
    QStringList souhrn;
    Cetnosti zanry;  // only genres with a film
    Cetnosti zeme;
    Cetnosti reziseri;
    Cetnosti roky;
};

// Rounds a non-negative quotient to the nearest integer, halves to the even neighbour.
qint64 Zaokrouhlit(qint64 citatel, qint64 jmenovatel);

// The films `radky` of `filmy` (the shown ones) summarised; `hd` and `serial` are the filter
// boxes, which decide the first lines. Tables in their default order.
Statistika Spocitat_statistiku(const std::vector<Radek_filmu>& filmy, const std::vector<int>& radky, Tri_stav hd,
                               Tri_stav serial);

// "Počet herců: " with the number of distinct actors; false when the summary has no such line
// without a number.
bool Doplnit_pocet_hercu(QStringList& souhrn, int pocet);

// The actor cells of the films, for Spocitat_herce.
QStringList Bunky_hercu(const std::vector<Radek_filmu>& filmy, const std::vector<int>& radky);
