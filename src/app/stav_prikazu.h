#pragma once
// Which of the main window's commands are enabled, as one rule over the facts that decide it. No
// widgets here: the window gathers the facts and applies the answer to its actions.

#include <QObject>
#include <array>

namespace Prikazy {
Q_NAMESPACE

// Every command of the main window: the toolbar and the buttons under the detail panel, the
// "Dal&ší..." menu, the grid's context menu and the paste key. A command shown in several places
// is one entry.
enum class Prikaz {
    novy_seznam,
    otevrit,
    pridat,
    odebrat_oznacene,  // the toolbar's "&Odebrat": only the marked films
    aktualizovat,
    nastaveni,
    synchronizovat,
    statistika,
    dalsi,
    pridat_soubor,
    prehrat,
    ulozit,
    nahodny_film,
    odebrat_a_smazat,
    odeslat_hodnoceni,
    sledovane_slozky,
    ignorovane_neexistujici,
    prohledat_slozky,
    odebrat_chybejici,
    zmenit_nazev,
    zmenit_originalni_nazev,
    prejmenovat_soubory,
    zmenit_umisteni,
    media_filmu,
    export_tisk,
    prenosna_verze,
    zalohy,
    o_programu,
    kopirovat,
    vlozit,
    odebrat,  // the grid's "&Odebrat": the marked films, or the selected one
    odeslat_hodnoceni_z_mrizky,
    export_tisk_z_mrizky,
    vlozit_ze_schranky,  // Ctrl+V and the panels' paste: films and addresses, even into an empty list
    pocet
};
Q_ENUM_NS(Prikaz)

}  // namespace Prikazy

using Prikazy::Prikaz;

constexpr int pocet_prikazu = int(Prikaz::pocet);

struct Stav_okna {
    bool seznam_s_filmy = false;
    // The grid shows films and the film controls are on: from `Povolit` until `Zakazat`.
    bool filmy_zobrazeny = false;
    bool zmeneno = false;
    bool uloha_bezi = false;
    int pocet_oznacenych = 0;
    // The marks dropped to none since the film controls were last switched on.
    bool oznaceni_zruseno = false;
    // The list watches some folders; it keeps some missing files on purpose.
    bool sledovane_slozky = false;
    bool ignorovane_neexistujici = false;
    // The selected film has files attached.
    bool aktualni_se_soubory = false;
};

using Povoleni_prikazu = std::array<bool, pocet_prikazu>;

Povoleni_prikazu Povolene_prikazy(const Stav_okna& stav);
