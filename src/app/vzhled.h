#pragma once
// The program's visual styles: "Windows" (the desktop's own style and palette) and the styles that
// come with the program, Qt's Fusion with palettes of their own. Every style reads well: its
// palette is one for every widget, its texts keep a readable contrast to their backgrounds, and
// check boxes and the keyboard focus stay plain to see (Citelny_styl).

#include <QString>
#include <QStringList>

// The names the settings dialog offers, "Windows" first.
QStringList Nazvy_vzhledu();

// Applies the style named `nazev_vzhledu` to the whole application, widgets that exist already
// included; an unknown name leaves the current style. False for an unknown name.
bool Nastavit_vzhled(const QString& nazev_vzhledu);

// The name last applied (empty before the first).
QString Aktualni_vzhled();
