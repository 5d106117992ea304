#pragma once
// Where the program keeps its settings, log, images, side files and backups.

#include <QString>

// The executable's folder when "Kinotrax.ini" lies beside the executable (a portable copy),
// otherwise $XDG_DATA_HOME/Kinotrax/ (default ~/.local/share/Kinotrax/), created with its parents.
// The result always ends with "/".
QString Urcit_datovou_slozku(const QString& slozka_programu);

// The data folder of this run, set once at start (tests set a temporary folder).
QString Datova_slozka();
void Nastavit_datovou_slozku(const QString& slozka);
