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
