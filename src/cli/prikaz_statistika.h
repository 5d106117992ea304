#pragma once
// kinotrax-cli statistika: the statistics dialog's figures for the films that pass the filters.

#include "cli/volby_filtru.h"

#include <QJsonObject>
#include <optional>

// "souhrn": the summary lines with the actors' number; "zanry", "zeme", "reziseri", "herci",
// "roky": [value, count] pairs in the tables' default order. Nothing when the list does not open
// (reported on `err`).
std::optional<QJsonObject> Statistika_seznamu(const Filtr_prikazu& filtr, QTextStream& err);
