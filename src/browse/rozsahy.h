#pragma once
// The rules of the filter strip that need no window: the ranges and defaults of the bound boxes,
// the corrections that keep a pair ordered, the three-state boxes' cycle and hints, the fixed
// genres and the country names found in a list.

#include "browse/filtr.h"

#include <QStringList>

enum class Druh_meze { rok, delka, hodnoceni, moje_hodnoceni, zhlednuto_mesic, zhlednuto_rok, stari };

struct Rozsah_meze {
    int minimum = 0;
    int maximum = 0;
    int vychozi_od = 0;  // the "Od" box's default (the days box: its only default)
    int vychozi_do = 0;
};

// The year maxima follow the program's clock.
Rozsah_meze Rozsah(Druh_meze druh);

// How many digits a box of that kind accepts: as many as its maximum has.
int Cislic(Druh_meze druh);

struct Meze {
    int od = 0;
    int az = 0;
    friend bool operator==(const Meze&, const Meze&) = default;
};

// After "Od" changed: an Od above Do raises Do. Year boxes react only from 1888, the month from 1.
Meze Oprava_od(Druh_meze druh, Meze m);
// After "Do" applied: a Do below Od lowers Od (year only from 1888, length only above 0).
Meze Oprava_do(Druh_meze druh, Meze m);

// Undetermined → checked → unchecked → undetermined.
Tri_stav Dalsi_stav(Tri_stav s);

enum class Tri_box { hd, serial, zhlednuto };
// The hint names what the next click will show.
QString Napoveda(Tri_box box, Tri_stav s);

// The genre dialog's 39 genres, column after column (13 in each).
const QStringList& Vsechny_zanry();
constexpr int zanru_ve_sloupci = 13;

// Country cells to the dialog's names: a cell with "," holds several names separated by ", ";
// empty cells are skipped; each name once, sorted the Czech way.
QStringList Zeme_z_bunek(const QStringList& bunky);
