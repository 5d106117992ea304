#pragma once
// Opening and saving a list for a verb of kinotrax-cli.

#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"

#include <QTextStream>
#include <memory>

// The settings from the data folder, as the program reads them at start (the credentials only for
// a verb that uses them). Sets the data folder, so it comes before a list is opened.
Nastaveni_programu Nacist_nastaveni_programu(Hesla hesla = Hesla::vynechat);

// Opens the list as the program does right after start with the settings read by
// Nacist_nastaveni_programu: the remembered sort order, migration and repairs. Failures are
// reported on one line.
std::unique_ptr<Seznam> Otevrit(const QString& cesta, Spravce_nastaveni& nastaveni, QTextStream& err);

// A changed list saved as the program's autosave does (backup included); false with a message on
// failure.
bool Ulozit(Seznam& seznam, QTextStream& err);
