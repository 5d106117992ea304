#pragma once
// The program's visual styles: "Windows" (the plain system look) and the styles that come with
// the program, all on Qt's Fusion style with palettes of their own.

#include <QColor>
#include <QString>
#include <QStringList>

// The names the settings dialog offers, "Windows" first.
QStringList Nazvy_vzhledu();

// Applies the style named `nazev_vzhledu` to the whole application; an unknown name leaves the
// current style. False for an unknown name.
bool Nastavit_vzhled(const QString& nazev_vzhledu);

// The name last applied (empty before the first).
QString Aktualni_vzhled();

// Colours of the applied style that the grid draws with.
struct Barvy_vzhledu {
    QColor text_vyberu;  // text of the selected row
    QColor konec_pruhu;  // the rating bars fade into the style's window colour
    QColor text_pruhu;   // black on the system look, white on the dark styles
};
Barvy_vzhledu Barvy_aktualniho_vzhledu();
