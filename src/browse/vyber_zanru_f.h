#pragma once
// "Výběr žánrů": the 39 fixed genres in three columns of 13; the arrow keys move across columns.

#include "browse/vyber_f.h"


class Vyber_zanru_f : public Vyber_f {
    Q_OBJECT
public:
    explicit Vyber_zanru_f(Spravce_nastaveni& nastaveni, QWidget* rodic = nullptr);

    QListWidget* Sloupec(int i) const { return Seznamy()[size_t(i)]; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Prejit(int sloupec, int radek);
};
