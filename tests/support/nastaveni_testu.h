#pragma once
// Tests change the settings the way the program does: through their owner, naming the area.

#include "nastaveni/spravce_nastaveni.h"

using Oblast = Spravce_nastaveni::Oblast;

// Back to the defaults between test cases, before the objects under test are made; nobody
// listens yet, so the reset names no particular area.
inline void Vychozi_nastaveni(Spravce_nastaveni& nastaveni)
{
    nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n = {}; });
}
