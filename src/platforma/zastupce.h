#pragma once
// The program's desktop shortcut. On Linux it is a desktop entry "kinotrax.desktop": in the user's
// desktop folder for the own account, in the system's applications folder for all accounts.

#include <QString>

// Where the shortcut goes; the offer takes these as a parameter so tests can point it elsewhere.
struct Slozky_zastupce {
    QString muj_ucet;      // the own account's desktop
    QString vsechny_ucty;  // shared by every account (needs the rights to write there)
};
// The real folders: the XDG desktop folder (XDG_DESKTOP_DIR) and /usr/share/applications.
Slozky_zastupce Systemove_slozky_zastupce();

// The file name of the shortcut in its folder.
QString Nazev_zastupce();

// The icon name for a shortcut to the program in `slozka_programu`: its own icon when it is installed
// with the program, a theme icon every desktop has otherwise.
QString Ikona_zastupce(const QString& slozka_programu);

// The text of the desktop entry that starts `program` in `pracovni_slozka`: the entry the package
// installs, with the program's path, its working folder and the icon put in.
QString Obsah_zastupce(const QString& program, const QString& pracovni_slozka, const QString& ikona);

// Writes the shortcut into `slozka` (created when missing). False when it could not be written.
bool Vytvorit_zastupce(const QString& slozka, const QString& program, const QString& pracovni_slozka);
