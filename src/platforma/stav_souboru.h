#pragma once
// One look at a path on disk: whether it is there, whether it is a folder, and its size. One
// system call, for walks over tens of thousands of paths.

#include <QString>

struct Stav_souboru {
    bool existuje = false;
    bool slozka = false;
    qint64 velikost = 0;
};

Stav_souboru Zjistit_stav(const QString& cesta);
