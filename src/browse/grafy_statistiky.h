#pragma once
// What the statistics' charts show: films per year, or per decade when the years span more than
// 60, each bar with the years it stands for (a click sets the year filter to them).

#include "browse/cetnosti.h"

#include <vector>

struct Pruh_roku {
    QString popisek;
    int pocet = 0;
    int od = 0;
    int az = 0;
    friend bool operator==(const Pruh_roku&, const Pruh_roku&) = default;
};

// From the first year to the last, years (or decades) without films included; values that are
// not a year are left out.
std::vector<Pruh_roku> Pruhy_roku(const Cetnosti& roky);

constexpr int nejdelsi_rozpeti_let = 60;
