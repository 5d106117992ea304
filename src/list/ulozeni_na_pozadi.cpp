#include "list/ulozeni_na_pozadi.h"

#include "list/zalohy.h"

Ulozeni_na_pozadi::Ulozeni_na_pozadi(QString cil_, QString zalohovat_, Snimek_seznamu snimek_)
    : cil(std::move(cil_)), zalohovat(std::move(zalohovat_)), snimek(std::move(snimek_))
{
}

Prace_ulohy::Dalsi Ulozeni_na_pozadi::Vzit_dalsi() { return std::exchange(vzato, true) ? Dalsi::konec : Dalsi::zpracovat; }

void Ulozeni_na_pozadi::Zpracovat()
{
    // A file that cannot be backed up is not saved over (the backup asks to retry itself).
    if (!zalohovat.isEmpty()) {
        if (!Vytvorit_zalohu(zalohovat)) {
            vysledek = Vysledek::bez_zalohy;
            return;
        }
        Prorezat_zalohy(zalohovat);
    }
    vysledek = Zapsat_snimek(cil, snimek, &chyba) ? Vysledek::ulozeno : Vysledek::nezapsano;
    // The rows are let go here, not on the GUI thread.
    snimek = {};
}
