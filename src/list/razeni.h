#pragma once
// Sort order of the film table: how the cells of each column compare.

#include "list/tabulka_filmu.h"

#include <QCollator>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

// Czech collation, case-insensitive: how names are ordered wherever the program sorts them.
QCollator Ceska_kolace();

// Czech collation keys of many texts, case-insensitive (the order of `Ceska_kolace`). The keys of
// each half are built on a thread of their own into one buffer: no allocation per text, and
// comparing two texts is one strcmp over nearby bytes.
class Klice_kolace {
public:
    // `text` gives text number 0 … `pocet` − 1; it is called from two threads.
    Klice_kolace(size_t pocet, const std::function<QString(size_t)>& text);
    // Keys end with a zero byte, so the shorter key of a common prefix compares smaller.
    int Porovnat(size_t a, size_t b) const { return std::strcmp(Klic(a), Klic(b)); }
    bool Mensi(size_t a, size_t b) const { return Porovnat(a, b) < 0; }

private:
    struct Cast {
        std::vector<char> data;
        std::vector<size_t> zacatky;
    };
    static Cast Klicovat(size_t od, size_t do_, const std::function<QString(size_t)>& text);
    const char* Klic(size_t r) const;

    size_t pulka;
    std::array<Cast, 2> casti;
};

// A title prepared for sorting: leading dots removed, Czech quotes removed anywhere.
QString Upravit_pro_razeni(const QString& nazev);

// The order of `radky` sorted by column `s` (indices into `radky`): titles cleaned and compared by
// Czech collation, case-insensitively; genres, directors and countries by collation; ratings as
// numbers; own rating and watched character by character; other columns as numbers when both are
// numbers, else as text. Empty cells go last in both directions; equal cells keep their order.
std::vector<int> Poradi_podle_sloupce(const std::vector<Radek_filmu>& radky, Sloupec s, bool sestupne);
