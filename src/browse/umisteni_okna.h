#pragma once
// The main window's size at start from the remembered settings.

#include <QSize>

struct Nastaveni_programu;

constexpr QSize navrzena_velikost_okna(1084, 728);
// The window is this much wider while the actor side bar is open.
constexpr int sirka_listy_hercu = 124;

// The remembered width (less the frame it was saved with) when it is above the designed one,
// the remembered height kept between 560 and the usable screen height. The designed width leaves
// out the actor side bar while it is closed.
QSize Velikost_okna(const Nastaveni_programu& nastaveni, int vyska_obrazovky);
