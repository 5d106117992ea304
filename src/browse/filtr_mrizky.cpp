#include "browse/filtr_mrizky.h"

Filtr_mrizky::Filtr_mrizky(QObject* rodic) : QSortFilterProxyModel(rodic)
{
    // Rows are tested when the filter is applied, not when a cell changes: an edited film that no
    // longer passes stays in sight (and current) until the next filter change.
    setDynamicSortFilter(false);
}

void Filtr_mrizky::setSourceModel(QAbstractItemModel* zdroj)
{
    tabulka = qobject_cast<const Tabulka_filmu*>(zdroj);
    QSortFilterProxyModel::setSourceModel(zdroj);
}

void Filtr_mrizky::Nastavit_podminky(const Podminky_filtru& podminky)
{
    filtr = Pripraveny_filtr(podminky);
    // One layout change for the whole new result: for a big list much cheaper for the grid than a
    // removal or insertion per run of rows, and the current film stays current when it still passes.
    if (zapnuty)
        invalidate();
}

void Filtr_mrizky::Zapnout_filtr()
{
    filtr = Pripraveny_filtr(filtr.Podminky());
    zapnuty = true;
    invalidate();
}

void Filtr_mrizky::Vypnout_filtr()
{
    if (!zapnuty)
        return;
    zapnuty = false;
    invalidate();
}

bool Filtr_mrizky::filterAcceptsRow(int radek, const QModelIndex& rodic) const
{
    if (!zapnuty || !tabulka || rodic.isValid())
        return true;
    // Rows are tested in order when the whole filter is applied.
    if (radek + filmu_predem < tabulka->Pocet_filmu())
        filtr.Nacist_predem(tabulka->Radek(radek + filmu_predem));
    return Film_projde(tabulka->Radek(radek), filtr);
}
