#pragma once
// The star images of the own rating, shared by the grid and the rating dialog.

#include <QColor>
#include <QPixmap>

// A normal star ("hvezdicka"), or with `nahled` the lighter star of a preview ("hvezdicka1"),
// for drawing on `pozadi`: its outline keeps the star's shape plain to see on any background
// (a gold star on a gold selected row too).
QPixmap Hvezdicka(bool nahled, const QColor& pozadi = Qt::white);
