#pragma once
// The player for a Blu-ray: the program the desktop registers for Matroska video. Its desktop
// entry is the one `xdg-mime query default video/x-matroska` names; the entry's Exec line,
// split into an argument list with its field codes replaced, starts it, never through a shell.

#include <QString>
#include <QStringList>
#include <optional>

struct Spusteni_programu {
    QString program;
    QStringList argumenty;
    bool operator==(const Spusteni_programu&) const = default;
};

// The values of a desktop entry's group [Desktop Entry] that starting it needs.
struct Polozka_plochy {
    QString exec;
    QString nazev;  // Name
    QString ikona;  // Icon
    QString cesta;  // the entry's file
};

// Reads a desktop entry file; nullopt when it has no Exec in its [Desktop Entry] group.
std::optional<Polozka_plochy> Cist_polozku_plochy(const QString& soubor);

// The Exec line split by the quoting rules of desktop entries, with one file: %f, %F, %u and %U
// give the file, %i "--icon" and the icon, %c the name, %k the entry's file, %% a "%"; other
// codes are dropped. A line without a code for files gets the file as its last argument.
// nullopt for an empty line or an unclosed quote.
std::optional<Spusteni_programu> Spusteni_polozky(const Polozka_plochy& polozka, const QString& soubor);

// The desktop entry file of a desktop id ("vlc.desktop") in the applications folders, where a
// "-" of the id may also stand for a subfolder; "" when there is none.
QString Najit_polozku_plochy(const QString& id);

// The registered Matroska player started for `soubor`; nullopt when none is registered (or
// xdg-mime is missing).
std::optional<Spusteni_programu> Prehravac_mkv(const QString& soubor);

// Starts the program detached from this one; false when it could not start.
bool Spustit_odpojene(const Spusteni_programu& s);
