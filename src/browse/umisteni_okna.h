#pragma once
// The main window's size and place at start from the remembered settings, and keeping windows
// on the usable part of the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

struct Nastaveni_programu;

constexpr QSize navrzena_velikost_okna(1084, 728);
// The window is this much wider while the actor side bar is open.
constexpr int sirka_listy_hercu = 124;

// The remembered width (less the frame it was saved with) when it is above the designed one,
// the remembered height raised to 560; the designed width leaves out the actor side bar while
// it is closed. Never smaller than `nejmensi` (what the shown columns need) nor larger than
// `obrazovka` (the usable screen less the window's frame), which wins.
QSize Velikost_okna(const Nastaveni_programu& nastaveni, QSize nejmensi, QSize obrazovka);

// The top left corner that puts `okno` (frame included) in the middle of `obrazovka`.
QPoint Na_stred(QSize okno, const QRect& obrazovka);
// The top left corner of `okno` moved as little as it must to lie on `obrazovka`; a window
// larger than the screen keeps to its left or top edge.
QPoint Na_obrazovce(const QRect& okno, const QRect& obrazovka);
// Where `okno` goes so as not to cover `prekazka`: where it is when they do not meet, else just
// below it, or above it when there is no room below; always on the screen.
QPoint Mimo_okno(const QRect& okno, const QRect& prekazka, const QRect& obrazovka);
// Where a small window opened from a grid cell goes: just below the cell, or above it when
// there is no room below, and within the screen.
QPoint U_bunky(const QRect& bunka, QSize okno, const QRect& obrazovka);
