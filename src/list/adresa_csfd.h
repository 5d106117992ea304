#pragma once
// Column 21 holds the film's ČSFD address, then ";" and its IMDb address once that is known.

#include <QString>

struct Radek_filmu;

// The ČSFD part of column 21: the text before the first ";", or the whole cell.
QString Adresa_CSFD(const Radek_filmu& radek);
QString Adresa_CSFD(const QString& url);
