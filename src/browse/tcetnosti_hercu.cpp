/*
 * The job gets three steps: take the actor cells, count them with Pozadovano as the stop check,
 * and emit the result; skonceno is forwarded unchanged.
 */
#include "browse/tcetnosti_hercu.h"

Tcetnosti_hercu::Tcetnosti_hercu(std::function<QStringList()> b, QObject* rodic)
    : QObject(rodic), bunky_hercu(std::move(b)),
      uloha([this] { bunky = bunky_hercu(); },
            [this] { herci = Spocitat_herce(bunky, [this] { return uloha.Pozadovano(); }); },
            [this] { emit spocitano(herci); })
{
    connect(&uloha, &Opakovatelna_uloha::skonceno, this, &Tcetnosti_hercu::skonceno);
}

void Tcetnosti_hercu::Prerusit()
{
    // A count asked for again stays asked for.
    if (uloha.Pozadavek_ulohy() != Pozadavek::znovu)
        uloha.Prerusit();
}
