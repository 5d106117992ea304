#pragma once
// The rows of the film table that the main grid shows: the films that pass the filters, in the
// table's own order (sorting reorders the table, not this model).

#include "browse/filtr.h"

#include <QSortFilterProxyModel>

class Filtr_mrizky : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit Filtr_mrizky(QObject* rodic = nullptr);

    // The source must be a Tabulka_filmu; any other model shows all its rows.
    void setSourceModel(QAbstractItemModel* zdroj) override;

    // New values of the controls: prepared once, then every row is tested again.
    void Nastavit_podminky(const Podminky_filtru& podminky);
    const Podminky_filtru& Podminky() const { return filtr.Podminky(); }
    const Pripraveny_filtr& Filtr() const { return filtr; }

    // Switched off, every row is shown (Zapamatovat_film, saving). Switching it on prepares the
    // conditions again, so "Stáří do:" counts from the current day.
    void Zapnout_filtr();
    void Vypnout_filtr();
    bool Zapnuty() const { return zapnuty; }

protected:
    bool filterAcceptsRow(int radek, const QModelIndex& rodic) const override;

private:
    const Tabulka_filmu* tabulka = nullptr;
    Pripraveny_filtr filtr;
    bool zapnuty = true;
};
