#pragma once
// Sort order of the film table: how the cells of each column compare.

#include "list/tabulka_filmu.h"

#include <QCollator>
#include <vector>

// Czech collation, case-insensitive: how names are ordered wherever the program sorts them.
QCollator Ceska_kolace();

// A title prepared for sorting: leading dots removed, Czech quotes removed anywhere.
QString Upravit_pro_razeni(const QString& nazev);

// The order of `radky` sorted by column `s` (indices into `radky`): titles cleaned and compared by
// Czech collation, case-insensitively; genres, directors and countries by collation; ratings as
// numbers; own rating and watched character by character; other columns as numbers when both are
// numbers, else as text. Empty cells go last in both directions; equal cells keep their order.
std::vector<int> Poradi_podle_sloupce(const std::vector<Radek_filmu>& radky, Sloupec s, bool sestupne);
