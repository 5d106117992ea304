#pragma once
// The actors of column 15: items "name (creator key)" joined by ", ".

#include <QString>
#include <vector>

struct Herec {
    QString jmeno;
    QString klic;
};

// Items of column 15 separated by ","; an empty cell has none. With `nejvic` ≥ 0 at most that
// many items are read.
std::vector<Herec> Herci_z_bunky(const QString& bunka, int nejvic = -1);
