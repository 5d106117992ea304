/*
 * Keeps the running settings and emits zmeneno only when a change really leaves them different,
 * compared through the defaulted equality of all members.
 */
#include "nastaveni/spravce_nastaveni.h"

Spravce_nastaveni::Spravce_nastaveni(const Nastaveni_programu& h, QObject* rodic) : QObject(rodic), hodnoty(h) {}

void Spravce_nastaveni::Zmenit(Oblast oblast, const std::function<void(Nastaveni_programu&)>& zmena)
{
    const Nastaveni_programu predtim = hodnoty;
    zmena(hodnoty);
    if (!(hodnoty == predtim))
        emit zmeneno(oblast);
}
