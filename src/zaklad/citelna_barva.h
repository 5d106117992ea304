#pragma once
// The readable-colour rule of barva.h for the colours windows paint with; the colour keeps its
// opacity.

#include "zaklad/barva.h"

#include <QColor>

inline QColor Citelna(const QColor& barva, const QColor& pozadi, double minimum = kontrast_textu)
{
    QColor citelna = QColor::fromRgb(Citelna_barva(barva.rgb(), pozadi.rgb(), minimum));
    citelna.setAlpha(barva.alpha());
    return citelna;
}
