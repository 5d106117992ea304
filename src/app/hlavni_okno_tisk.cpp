// The main window's "Export / Tisk": the library of technical data first, then the dialog over
// the marked films, or the shown ones when none is marked, in the grid's order.
#include "app/hlavni_okno.h"

#include "files/mediainfo.h"
#include "output/kopirovani.h"
#include "output/tisk_f.h"

#include <QAction>

void Hlavni_okno::Propojit_tisk()
{
    tisk_f = new Tisk_f(
        spravce_nastaveni,
        [this] {
            std::vector<Radek_filmu> filmy;
            for (int r : Oznacene_nebo_zobrazene(seznam.tabulka, Zobrazene_radky()))
                filmy.push_back(seznam.tabulka.Radek(r));
            return filmy;
        },
        this);
    connect(prikazy.export_tisk, &QAction::triggered, this, &Hlavni_okno::Export_tisk);
    connect(prikazy.export_tisk_z_mrizky, &QAction::triggered, this, &Hlavni_okno::Export_tisk);
}

void Hlavni_okno::Export_tisk()
{
    if (!Zajistit_mediainfo())
        return;
    Povolit_okno(false);
    tisk_f->Otevrit(seznam.cesta);
    Povolit_okno(true);
}
