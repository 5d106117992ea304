#pragma once
// The main window's size at start from the remembered settings.

#include <QSize>

struct Nastaveni_programu;

constexpr QSize navrzena_velikost_okna(1084, 728);

// The remembered width (less the frame it was saved with) when it is above the designed one,
// the remembered height kept between 560 and the usable screen height.
QSize Velikost_okna(const Nastaveni_programu& nastaveni, int vyska_obrazovky);
