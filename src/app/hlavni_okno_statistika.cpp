// The main window's side of the statistics: the films the grid shows, and the years a column of
// the chart chooses.
#include "app/hlavni_okno.h"

#include "browse/filtr_mrizky.h"
#include "browse/filtry_f.h"
#include "browse/statistika_f.h"

void Hlavni_okno::Propojit_statistiku()
{
    statistika_f = new Statistika_f(
        [this] {
            Zobrazene_filmy f;
            f.filmy = &seznam.tabulka.Radky();
            f.radky.reserve(size_t(filtr->rowCount()));
            for (int r = 0; r < filtr->rowCount(); ++r)
                f.radky.push_back(filtr->mapToSource(filtr->index(r, 0)).row());
            const Podminky_filtru& p = filtr->Podminky();
            f.hd = p.hd;
            f.serial = p.serial;
            return f;
        },
        this);
    connect(prikazy.statistika, &QAction::triggered, statistika_f, &Statistika_f::Otevrit);
    connect(statistika_f, &Statistika_f::zobrazeno, this, [this] { Povolit_okno(false); });
    connect(statistika_f, &Statistika_f::zavreno, this, [this] { Povolit_okno(true); });
    connect(statistika_f, &Statistika_f::rokyVybrany, filtry, &Filtry_f::Nastavit_roky);
}
