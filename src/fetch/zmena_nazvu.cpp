/*
 * Implements the names job behind the "Změnit název" dialog: it downloads one film's names page
 * and reads the names ČSFD lists for it. `Vzit_dalsi` picks the film and its cells, `Zpracovat`
 * downloads and parses the page into the job's own list, and `Zapsat` copies that list into the
 * shared state, where `Uloha_stahovani::Nazvy()` reads it.
 */
#include "fetch/druhy_stahovani.h"

#include "fetch/texty.h"
#include "list/adresa_csfd.h"
#include "list/seznam.h"

Tnazvy::Tnazvy(Stav_stahovani& stav, int radek, Sloupec cil) : Druh_stahovani(stav, Druh_ulohy::nazvy), radek(radek), cil(cil) {}

Prace_ulohy::Dalsi Tnazvy::Vzit_dalsi()
{
    const Tabulka_filmu& t = stav.seznam.tabulka;
    stav.nazvy.clear();
    // The job handles one film: it ends once an item is processed, or at once for a row outside
    // the table, leaving the just-cleared names empty.
    if (stav.beh.Zpracovano() > 0 || radek < 0 || radek >= t.Pocet_filmu())
        return Dalsi::konec;
    const Radek_filmu r = t.Radek(radek);
    adresa = Adresa_CSFD(r[Sloupec::url]);
    bunky = {r[Sloupec::title], r[Sloupec::originalTitle], r[cil]};
    return Dalsi::zpracovat;
}

void Tnazvy::Zpracovat()
{
    nazvy.clear();
    Pozadavek_stahovani pozadavek = Pozadavek_stranky_nazvu();
    // A page that `Je_kontrola_robota` recognises is not accepted as the requested page.
    pozadavek.je_pozadovana_stranka = [](const QByteArray& d) { return !Je_kontrola_robota(Text_stranky(d)); };
    QByteArray data;
    // When the download fails, `nazvy` stays empty, so `Zapsat` writes an empty list.
    if (Stahnout_s_opakovanim(*klient, adresa, pozadavek, data, &stav.priznaky))
        nazvy = Precist_nazvy_filmu(Text_stranky(data), bunky);
}

void Tnazvy::Zapsat() { stav.nazvy = nazvy; }

QString Tnazvy::Text_stavu(int, int) const { return QStringLiteral("Probíhá načítání názvů"); }
