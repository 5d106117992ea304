// The main window's part of watched folders and missing files: the dialogs, the scan with its
// found files handed over to the add dialog, and the file check after opening and on demand.
#include "app/hlavni_okno.h"

#include "browse/mrizka.h"
#include "fetch/pridat_f.h"
#include "fetch/pridavani.h"
#include "files/ignorovane_neexistujici_f.h"
#include "files/kontrola_souboru.h"
#include "files/nalezene_soubory_f.h"
#include "files/prohledani.h"
#include "files/sledovane_slozky_f.h"
#include "files/soubor_neexistuje_f.h"
#include "nastaveni/nastaveni_programu.h"
#include "platforma/pripojna_mista.h"
#include "zaklad/otazky.h"

#include <QAction>
#include <QMenu>

// Uses pridavani, pridat_f, menu_dalsi and mrizka, so these must be created first.
void Hlavni_okno::Propojit_slozky()
{
    soubor_neexistuje_f = new Soubor_neexistuje_f(this);
    sledovane_f = new Sledovane_slozky_f(seznam, this);
    nalezene_f = new Nalezene_soubory_f(seznam, this);
    ignorovane_neexistujici_f = new Ignorovane_neexistujici_f(seznam, this);

    // Disables the window around the dialog call. It then refreshes the commands, because the
    // dialog may have changed the watched or ignored lists.
    auto modalne = [this](auto zobrazit) {
        Povolit_okno(false);
        zobrazit();
        Povolit_okno(true);
        Obnovit_prikazy();
    };
    connect(prikazy.sledovane_slozky, &QAction::triggered, this, [this, modalne] { modalne([this] { sledovane_f->Zobrazit(); }); });
    connect(prikazy.ignorovane_neexistujici, &QAction::triggered, this,
            [this, modalne] { modalne([this] { ignorovane_neexistujici_f->Zobrazit(); }); });
    connect(prikazy.prohledat_slozky, &QAction::triggered, this, [this] { Prohledat_sledovane_slozky(false); });
    connect(prikazy.odebrat_chybejici, &QAction::triggered, this, &Hlavni_okno::Odebrat_chybejici);
    connect(sledovane_f, &Sledovane_slozky_f::seznamyZmeneny, this, &Hlavni_okno::Obnovit_prikazy);
    connect(ignorovane_neexistujici_f, &Ignorovane_neexistujici_f::seznamZmenen, this, &Hlavni_okno::Obnovit_prikazy);
    // Detaching a file may empty the ignored-missing list: the menu shows the state of now.
    connect(menu_dalsi, &QMenu::aboutToShow, this, &Hlavni_okno::Obnovit_prikazy);

    connect(nalezene_f, &Nalezene_soubory_f::zavreno, this, [this] {
        Povolit_okno(true);
        // Focus returns to the grid only when it is enabled, since a disabled widget cannot take
        // focus.
        if (mrizka->isEnabled())
            mrizka->setFocus();
    });
    connect(nalezene_f, &Nalezene_soubory_f::pridat, this, [this](const std::vector<Nalezena_polozka>& polozky) {
        // An add list with no rows is cleared fully first, before the found items are put in.
        if (pridavani->Pocet_radku() == 0)
            pridavani->Vycistit(true);
        for (const Nalezena_polozka& p : polozky)
            pridat_f->Pridani_souboru_automaticky(p.slozka, p.nazev + p.pripona);
        if (!pridat_f->isVisible())
            pridat_f->Zobrazit();
        // The search starts whether the dialog was already open or has just been shown.
        pridat_f->Vyhledat_filmy();
    });
}

void Hlavni_okno::Prohledat_sledovane_slozky(bool automaticky)
{
    Disky disky;
    Vysledek_prohledani v = ::Prohledat_sledovane_slozky(seznam, disky);
    const QString nazev = QStringLiteral("Prohledání sledovaných složek");
    // The notice about paths containing '|' always appears on a manual scan. On an automatic scan
    // it appears only when something was also found, so an automatic scan with nothing new stays
    // silent.
    if (!v.nelze_pridat.isEmpty() && (!automaticky || !v.nalezene.empty()))
        Oznamit(nazev,
                QStringLiteral("Některé soubory nelze přidat, protože jejich cesta obsahuje znak \"|\":") + u'\r' +
                    v.nelze_pridat.join(u'\r'),
                Typ_zpravy::informace);
    if (!v.nalezene.empty()) {
        // The window stays disabled until the found-files dialog sends zavreno.
        Povolit_okno(false);
        nalezene_f->Zobrazit(std::move(v.nalezene));
        return;
    }
    // Only a manual scan that found nothing offers the watched-folders dialog. It is opened
    // through its command, so the usual disabling applies.
    if (!automaticky &&
        otazky().Zeptat_se(nazev,
                           QStringLiteral("Ve sledovaných složkách nebyly nalezeny nové soubory. Přejete si otevřít okno "
                                          "se sledovanými složkami a ignorovanými?"),
                           Typ_zpravy::otazka, Tlacitka::ano_ne) == Odpoved::ano)
        prikazy.sledovane_slozky->trigger();
}

void Hlavni_okno::Kontrola_souboru()
{
    Disky disky;
    ::Kontrola_souboru(seznam, nastaveni,
                       {Pokud_neexistuje(qBound(0, nastaveni.pokud_neexistuje, 3)), nastaveni.pokud_neexistuje_podminka_disk},
                       soubor_neexistuje_f, disky);
    Obnovit_prikazy();
}

void Hlavni_okno::Odebrat_chybejici()
{
    // The film is remembered first, so Povolit_filtry can return to it after removal.
    Zapamatovat_film();
    Kontrola_souboru();
    if (otazky().Zeptat_se(QStringLiteral("Odebrat soubory/filmy chybějící na disku"),
                           QStringLiteral("Opravdu si přejete odebrat soubory/filmy, které chybí na disku?"), Typ_zpravy::chyba,
                           Tlacitka::ano_ne) == Odpoved::ano)
        Odebrat_filmy_bez_souboru(seznam);
    // Whatever the answer, an empty list resets the window without clearing the filters. A
    // non-empty one reapplies them.
    if (seznam.Pocet_filmu() == 0) {
        Vycistit(false);
        return;
    }
    Povolit_filtry();
}
