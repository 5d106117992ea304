#pragma once
// A download job over a list of its own, made afresh for each test case, with the finish step
// shortened to 1 ms. Test classes derive from it beside QObject.

#include "fetch/pridavani.h"
#include "fetch/uloha_stahovani.h"
#include "list/seznam.h"
#include "nastaveni/spravce_nastaveni.h"

#include <memory>

struct Okoli_ulohy {
    Spravce_nastaveni nastaveni;
    std::unique_ptr<Seznam> seznam;
    std::unique_ptr<Pridavani> pridavani;  // only with `s_pridavanim`
    std::unique_ptr<Uloha_stahovani> uloha;

    void Vytvorit_ulohu(bool s_pridavanim = false)
    {
        seznam = std::make_unique<Seznam>(nastaveni);
        if (s_pridavanim)
            pridavani = std::make_unique<Pridavani>(*seznam, *nastaveni);
        uloha = std::make_unique<Uloha_stahovani>(*seznam, *nastaveni, pridavani.get());
        uloha->Beh().casovac_dokonceni.setInterval(1);
    }
    void Zrusit_ulohu()
    {
        uloha.reset();
        pridavani.reset();
        seznam.reset();
    }
};
