#pragma once
// The star images of the own rating, shared by the grid and the rating dialog.

#include <QPixmap>

// A normal star ("hvezdicka"), or with `nahled` the lighter star of a preview ("hvezdicka1").
const QPixmap& Hvezdicka(bool nahled);
