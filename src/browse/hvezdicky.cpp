#include "browse/hvezdicky.h"

#include "zaklad/citelna_barva.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// The two star images differ only in look: a normal star and the preview of a rating.
QPixmap Hvezdicka(bool nahled, const QColor& pozadi)
{
    const QColor obrys = Citelna(nahled ? QColor(150, 150, 150) : QColor(176, 120, 0), pozadi, kontrast_okraje);
    // A few backgrounds at most (plain, selected, under the mouse) and two looks.
    static QHash<QPair<bool, QRgb>, QPixmap> hotove;
    QPixmap& obrazek = hotove[{nahled, obrys.rgb()}];
    if (obrazek.isNull()) {
        obrazek = QPixmap(16, 16);
        obrazek.fill(Qt::transparent);
        QPainter p(&obrazek);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hvezda;
        for (int i = 0; i < 10; ++i) {
            const double uhel = M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 ? 3.2 : 7.5;
            const QPointF bod(8 - r * std::cos(uhel), 8.5 - r * std::sin(uhel));
            if (i == 0)
                hvezda.moveTo(bod);
            else
                hvezda.lineTo(bod);
        }
        hvezda.closeSubpath();
        p.setPen(QPen(obrys, 1));
        p.setBrush(nahled ? QColor(215, 215, 215) : QColor(255, 196, 0));
        p.drawPath(hvezda);
    }
    return obrazek;
}
