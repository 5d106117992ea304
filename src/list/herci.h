#pragma once
// The actors of column 15: items "name (creator key)" joined by ", ".

#include <QString>
#include <vector>

struct Herec {
    QString jmeno;
    QString klic;
};

// One item as views into the cell, for a reader that only passes the text on.
struct Polozka_herce {
    QStringView jmeno;
    QStringView klic;
};

// Items of column 15 separated by ","; an empty cell has none. With `nejvic` ≥ 0 at most that
// many items are read.
std::vector<Polozka_herce> Polozky_hercu(QStringView bunka, int nejvic = -1);
std::vector<Herec> Herci_z_bunky(const QString& bunka, int nejvic = -1);
