/*
 * The search job kind for the add dialog. Each step picks a dialog row and stores its search name,
 * searches ČSFD for it on the worker, then writes the results back into the dialog on the GUI
 * thread. A batch takes waiting rows one by one until none is left. A single search uses the
 * dialog's result row and the typed text when there is any.
 */
#include "fetch/druhy_stahovani.h"

#include "fetch/pridavani.h"
#include "fetch/texty.h"

Prace_ulohy::Dalsi Hledani_filmu::Vzit_dalsi()
{
    Pridavani& p = *stav.pridavani;
    if (druh == Druh_ulohy::hledani_davka) {
        // Rows of the same name as the one searched last share its results: one request each.
        if (hledany_radek >= 0)
            p.Sdilet_vysledky(hledany_radek);
        radek = p.Vzit_cekajici();
        if (radek < 0)
            return Dalsi::konec;
        hledany_radek = radek;
        nazev = p.Nazev(radek);
    } else {
        radek = p.Vysledkovy_radek();
        nazev = p.hledany_text.isEmpty() ? p.Nazev(radek) : p.hledany_text;
    }
    p.Vybrat_radek(radek);
    p.Zazelenat(radek);
    // The search name is made on the GUI thread and stored for the row; the worker's page check
    // and the parse both use this same name.
    hledany = Hledany_nazev(nazev);
    p.Nastavit_hledany(radek, hledany);
    return Dalsi::zpracovat;
}

void Hledani_filmu::Zpracovat()
{
    const QString adresa = Adresa_hledani(nazev);
    Pozadavek_stahovani pozadavek = Pozadavek_vyhledavani(adresa);
    // A bot-check page is not accepted as the wanted page, whatever its status.
    pozadavek.je_pozadovana_stranka = [this](const QByteArray& d) {
        return Precist_vysledky_hledani(Text_stranky(d), hledany).ziskana;
    };
    QByteArray data;
    ziskano = Stahnout_s_opakovanim(*klient, adresa, pozadavek, data, &stav.priznaky);
    // The accepted page is parsed once more here for the full result; the check above keeps only
    // `ziskana`.
    if (ziskano)
        vysledek = Precist_vysledky_hledani(Text_stranky(data), hledany);
}

void Hledani_filmu::Zapsat()
{
    // A failed download or a page without the results heading leaves the dialog row as it was.
    if (!ziskano || !vysledek.nalezeno)
        return;
    Pridavani& p = *stav.pridavani;
    p.Ulozit_vysledky(radek, vysledek);
    // Only with `p.soubory` set is a film assigned right away; the batch passes 1 and the single
    // search 2.
    if (p.soubory) {
        p.Vybrat_radek(radek);
        p.Priradit_film(druh == Druh_ulohy::hledani_davka ? 1 : 2);
        p.Zazelenat(radek);
        p.Zmenit();
    }
}
