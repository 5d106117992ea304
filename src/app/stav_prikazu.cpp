#include "app/stav_prikazu.h"

namespace {

bool Povoleno(Prikaz p, const Stav_okna& s)
{
    // A download job writes to the list row by row: nothing else may start one meanwhile.
    const bool stahovani = s.filmy_zobrazeny && !s.uloha_bezi;
    switch (p) {
    case Prikaz::otevrit:
    case Prikaz::nastaveni:
    case Prikaz::dalsi:
    case Prikaz::zalohy:
    case Prikaz::sledovane_slozky:
    case Prikaz::vlozit_ze_schranky:
    case Prikaz::prenosna_verze:
    case Prikaz::o_programu: return true;
    case Prikaz::ignorovane_neexistujici: return s.ignorovane_neexistujici;
    case Prikaz::prohledat_slozky: return s.sledovane_slozky;
    case Prikaz::novy_seznam: return s.seznam_s_filmy;
    // Both write films into the list the download job is filling.
    case Prikaz::pridat:
    case Prikaz::synchronizovat: return !s.uloha_bezi;
    case Prikaz::odebrat_oznacene: return s.filmy_zobrazeny && s.pocet_oznacenych > 0;
    case Prikaz::pridat_soubor:
    case Prikaz::prehrat:
    case Prikaz::kopirovat:
    case Prikaz::statistika:
    case Prikaz::export_tisk:
    case Prikaz::export_tisk_z_mrizky:
    case Prikaz::odebrat: return s.filmy_zobrazeny;
    // Unmarking the last film switches it off until the film controls are switched on again.
    case Prikaz::odebrat_a_smazat: return s.filmy_zobrazeny && !s.oznaceni_zruseno;
    case Prikaz::ulozit: return s.filmy_zobrazeny && s.zmeneno;
    case Prikaz::aktualizovat:
    case Prikaz::nahodny_film:
    case Prikaz::odebrat_chybejici:
    case Prikaz::zmenit_nazev:
    case Prikaz::zmenit_originalni_nazev:
    // Renaming and new locations rewrite the files of films the download job may be writing.
    case Prikaz::prejmenovat_soubory:
    case Prikaz::zmenit_umisteni:
    case Prikaz::vlozit: return stahovani;
    case Prikaz::media_filmu: return stahovani && s.aktualni_se_soubory;
    // ČSFD changed its rating form: sending ratings stays off.
    case Prikaz::odeslat_hodnoceni:
    case Prikaz::odeslat_hodnoceni_z_mrizky: return false;
    // Not a command: the number of them.
    case Prikaz::pocet: return false;
    }
    return false;
}

}  // namespace

Povoleni_prikazu Povolene_prikazy(const Stav_okna& stav)
{
    Povoleni_prikazu p{};
    for (int i = 0; i < pocet_prikazu; ++i)
        p[i] = Povoleno(Prikaz(i), stav);
    return p;
}
