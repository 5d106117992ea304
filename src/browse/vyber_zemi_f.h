#pragma once
// "Výběr zemí": one list of the countries found in the open list.

#include "browse/vyber_f.h"


class Vyber_zemi_f : public Vyber_f {
    Q_OBJECT
public:
    explicit Vyber_zemi_f(Spravce_nastaveni& nastaveni, QWidget* rodic = nullptr);

    // New names (already unique and sorted); names checked before stay checked.
    void Nastavit_zeme(const QStringList& jmena);
    QListWidget* Seznam() const { return Seznamy().front(); }
};
