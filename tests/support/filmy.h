#pragma once
// Film rows for tests.

#include "list/tabulka_filmu.h"

#include <vector>

// Films "Film 0" … "Film N-1", not watched and not marked.
inline std::vector<Radek_filmu> Ocislovane_filmy(int pocet)
{
    std::vector<Radek_filmu> radky;
    for (int i = 0; i < pocet; ++i) {
        Radek_filmu r;
        r[Sloupec::title] = QStringLiteral("Film %1").arg(i);
        r[Sloupec::watched] = QStringLiteral("0");
        r[Sloupec::vybrano] = QStringLiteral("0");
        radky.push_back(r);
    }
    return radky;
}

// The same with a year, so that they pass the grid filter's default conditions.
inline std::vector<Radek_filmu> Ocislovane_filmy_s_rokem(int pocet)
{
    std::vector<Radek_filmu> radky = Ocislovane_filmy(pocet);
    for (Radek_filmu& r : radky)
        r[Sloupec::year] = QStringLiteral("2000");
    return radky;
}
