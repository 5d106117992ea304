#pragma once
// The main grid on its own for UI tests: a list of films through a filter model of the test's
// kind, the grid 1000×400 px on the screen (wider than that, so it scrolls sideways).

#include "browse/mrizka.h"

#include <QSortFilterProxyModel>
#include <memory>
#include <vector>

template <class Filtr = QSortFilterProxyModel>
struct Mrizka_testu {
    Seznam seznam;
    Filtr filtr;
    std::unique_ptr<Mrizka> mrizka;

    Mrizka_testu(Spravce_nastaveni& nastaveni, std::vector<Radek_filmu> filmy) : seznam(nastaveni)
    {
        seznam.tabulka.Nahradit_radky(std::move(filmy));
        filtr.setSourceModel(&seznam.tabulka);
        mrizka = std::make_unique<Mrizka>(seznam, nastaveni, &filtr);
        mrizka->resize(1000, 400);
        mrizka->show();
    }
};
