#pragma once
// The main window's commands as actions: one action per command, shared by its button, its menu
// items and its keys, so that each has one `triggered` and one enabled state.

#include "app/stav_prikazu.h"

#include <QList>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

struct Prikazy_okna {
    // Creates the actions with their captions; `vlastnik` owns them.
    explicit Prikazy_okna(QObject* vlastnik);

    QAction* novy_seznam;
    QAction* otevrit;
    QAction* pridat;
    QAction* odebrat_oznacene;
    QAction* aktualizovat;
    QAction* nastaveni;
    QAction* synchronizovat;
    QAction* statistika;
    QAction* dalsi;
    QAction* pridat_soubor;
    QAction* prehrat;
    QAction* ulozit;
    QAction* nahodny_film;
    QAction* odebrat_a_smazat;
    QAction* odeslat_hodnoceni;
    QAction* sledovane_slozky;
    QAction* ignorovane_neexistujici;
    QAction* prohledat_slozky;
    QAction* odebrat_chybejici;
    QAction* zmenit_nazev;
    QAction* zmenit_originalni_nazev;
    QAction* prejmenovat_soubory;
    QAction* zmenit_umisteni;
    QAction* media_filmu;
    QAction* export_tisk;
    QAction* prenosna_verze;
    QAction* zalohy;
    QAction* o_programu;
    QAction* kopirovat;
    QAction* vlozit;
    QAction* odebrat;
    QAction* odeslat_hodnoceni_z_mrizky;
    QAction* export_tisk_z_mrizky;
    QAction* vlozit_ze_schranky;

    QAction* Akce(Prikaz p) const;

    // The toolbar, left to right.
    static const QList<Prikaz> horni_rada;
    // A button of a command: its caption is the button's own, its click triggers the command and
    // it is enabled with it. A button `s_menu` gets an empty menu, which it opens itself.
    QPushButton* Vytvorit_tlacitko(Prikaz p, QWidget* rodic, bool s_menu = false) const;
    // Fills the "Dal&ší..." menu and the grid's context menu in their order.
    void Naplnit_menu_dalsi(QMenu* menu) const;
    void Naplnit_menu_mrizky(QMenu* menu) const;
    // The window's keys: each triggers its command while `pouzitelne` says the window is usable.
    void Vytvorit_klavesy(QWidget* okno, const std::function<bool()>& pouzitelne) const;

    void Povolit(const Povoleni_prikazu& povoleni) const;
};
