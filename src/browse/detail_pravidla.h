#pragma once
// What the detail panel and the actor side bar show for a film, without widgets: the actors
// cell split into names and creator keys, the actors line with its hint and the pages of the
// film and of an actor. The file box's items are a rule of the film files (files/soubory_filmu.h).

#include "browse/filtr.h"
#include "list/herci.h"

#include <QString>
#include <QStringList>
#include <vector>

// The creator's number: the key's part before the first "-". Photos are stored under it.
QString Cislo_tvurce(const QString& klic);

// Column 15 with every " (" … ")" part removed.
QString Jmena_hercu(const QString& bunka);

// The actors line at a given width in px (designed for 778 px).
struct Radek_hercu {
    QString text;
    QString napoveda;  // empty when every name is shown
};
Radek_hercu Radek_hercu_pro(const QString& bunka, int sirka);

// Film pages from column 21: ČSFD before the first ";", IMDb after it.
QString Adresa_IMDb(const QString& url);
// What a right click on the IMDb button copies.
QString Adresa_IMDb_ke_kopirovani(const QString& url);
// An actor's ČSFD page.
QString Adresa_tvurce(const QString& klic);

// The names of the actor filter box that colour matching actors: its text split at "," and "+".
std::vector<Textovy_vzor> Vzory_zvyrazneni(const QString& text_filtru);
// True when the name contains one of the names (none = no match).
bool Jmeno_zvyrazneno(const QString& jmeno, const std::vector<Textovy_vzor>& vzory);
