#pragma once
// What start-up does with the data folder before the main window is shown.

#include <QString>

struct Nastaveni_programu;

// Determines and sets the data folder, deletes the previous run's error log, renames an old
// "obrazky" folder to "obrázky" and deletes empty image files there, and reads the settings.
// Returns true on the first run (no settings file existed).
bool Pripravit_start(const QString& slozka_programu, Nastaveni_programu& nastaveni);
