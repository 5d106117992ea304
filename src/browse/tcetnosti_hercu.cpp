#include "browse/tcetnosti_hercu.h"

Tcetnosti_hercu::Tcetnosti_hercu(std::function<QStringList()> b, QObject* rodic)
    : QObject(rodic), bunky_hercu(std::move(b)),
      uloha({[this] { bunky = bunky_hercu(); },
             [this] { herci = Spocitat_herce(bunky, [this] { return uloha.Pozadano(); }); },
             [this] { emit spocitano(herci); }})
{
    connect(&uloha, &Opakovana_uloha::skonceno, this, &Tcetnosti_hercu::skonceno);
}
