#pragma once
// Opening a list for a verb of kinotrax-cli.

#include "list/seznam.h"

#include <QTextStream>
#include <memory>

struct Nastaveni_programu;

// The settings from the data folder, as the program reads them at start (without the credentials,
// which no verb uses).
void Nacist_nastaveni_programu(Nastaveni_programu& nastaveni);

// Opens the list as the program does right after start: settings from the data folder, the
// remembered sort order, migration and repairs. Failures are reported on one line.
std::unique_ptr<Seznam> Otevrit(const QString& cesta, Nastaveni_programu& nastaveni, QTextStream& err);
