#include "fetch/druhy_stahovani.h"

#include "list/seznam.h"
#include "zaklad/hodiny.h"

Prace_ulohy::Dalsi Aktualizace_filmu::Vzit_dalsi()
{
    const Tabulka_filmu& t = stav.seznam.tabulka;
    radek = -1;
    if (druh == Druh_ulohy::aktualizace_vse) {
        radek = stav.beh.Zpracovano();
    } else {
        // The next marked row below the last one: a row whose page failed stays marked and must
        // not be taken again.
        for (int r = dalsi_oznaceny; r < t.Pocet_filmu() && radek < 0; ++r)
            if (t.Oznaceny(r))
                radek = r;
        dalsi_oznaceny = radek + 1;
    }
    if (radek < 0 || radek >= t.Pocet_filmu())
        return Dalsi::konec;
    stav.vybrat_radek(radek);
    stav.seznam.tabulka.Nastavit_bunku(radek, Sloupec::date, Ted().toString(QStringLiteral("yyyyMMddhhmmss")));
    vstup.volby = Volby(t.Radek(radek));
    return Dalsi::zpracovat;
}

void Aktualizace_filmu::Zpracovat() { vysledek = Stahnout_film(*klient, vstup, &stav.priznaky); }

void Aktualizace_filmu::Zapsat()
{
    if (vysledek.ziskana) {
        Zapsat_film(radek, vysledek);
        ++stav.aktualizovano;
    } else {
        ++stav.selhalo;
    }
}
