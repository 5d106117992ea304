#pragma once
// Colours as plain RGB values (0xAARRGGBB, the layout of Qt's QRgb), so the core needs nothing of
// the GUI library; windows turn them into QColor with QColor::fromRgb.

#include <QtGlobal>

using Barva = quint32;

constexpr Barva Barva_rgb(int r, int g, int b)
{
    return 0xFF000000u | (Barva(r & 0xFF) << 16) | (Barva(g & 0xFF) << 8) | Barva(b & 0xFF);
}
constexpr int Cervena(Barva b) { return int((b >> 16) & 0xFF); }
constexpr int Zelena(Barva b) { return int((b >> 8) & 0xFF); }
constexpr int Modra(Barva b) { return int(b & 0xFF); }

// Fully transparent: no colour at all.
inline constexpr Barva bez_barvy = 0;
inline constexpr Barva bila = Barva_rgb(255, 255, 255);
inline constexpr Barva cerna = Barva_rgb(0, 0, 0);
// The colour of marked rows ("$7F7FFF").
inline constexpr Barva barva_oznaceni = Barva_rgb(0xFF, 0x7F, 0x7F);

// How well two colours read on each other: the contrast ratio of their relative luminances as
// WCAG defines them, from 1 (the same) to 21 (black on white).
double Kontrast(Barva a, Barva b);
// The least a text needs against its background, and the edges of controls and the focus mark
// against theirs (WCAG AA).
inline constexpr double kontrast_textu = 4.5;
inline constexpr double kontrast_okraje = 3.0;

// `barva` when it reads on `pozadi` with at least `minimum` contrast, otherwise the nearest colour
// that does, mixed from it toward black or white (whichever needs less); when neither reaches
// the minimum, black or white, whichever reads better.
Barva Citelna_barva(Barva barva, Barva pozadi, double minimum = kontrast_textu);

// A colour written the Delphi way, "$BBGGRR": blue, green, red from the high byte down.
constexpr Barva Barva_bgr(quint32 bgr) { return Barva_rgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
