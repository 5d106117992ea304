#include "app/citelny_styl.h"

#include "zaklad/citelna_barva.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleOption>

namespace {

// The base styles show the focus once the keyboard has moved it.
bool Ma_fokus(const QStyleOption* volby)
{
    return (volby->state & QStyle::State_HasFocus) && (volby->state & QStyle::State_KeyboardFocusChange);
}

// The focus mark: a solid frame `sirka` pixels wide inside `r`, in the colour of the control's own
// text, which reads on what the control is drawn on.
void Kreslit_fokus(QPainter* p, const QRect& r, const QColor& barva, int sirka)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(barva, 1));
    p->setBrush(Qt::NoBrush);
    for (int i = 0; i < sirka; ++i)
        p->drawRect(r.adjusted(i, i, -1 - i, -1 - i));
    p->restore();
}

}  // namespace

Citelny_styl::Citelny_styl(QStyle* zaklad) : QProxyStyle(zaklad) {}

void Citelny_styl::drawPrimitive(PrimitiveElement prvek, const QStyleOption* volby, QPainter* p, const QWidget* widget) const
{
    const QPalette& paleta = volby->palette;
    switch (prvek) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton: {
        QProxyStyle::drawPrimitive(prvek, volby, p, widget);
        // What surrounds the box is its palette's window colour (a grid cell passes its own).
        const QColor okraj = Citelna(paleta.color(QPalette::Dark), paleta.color(QPalette::Window), kontrast_okraje);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, prvek == PE_IndicatorRadioButton);
        p->setPen(QPen(okraj, 1));
        p->setBrush(Qt::NoBrush);
        const QRectF r = QRectF(volby->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (prvek == PE_IndicatorCheckBox)
            p->drawRect(r);
        else
            p->drawEllipse(r);
        p->restore();
        return;
    }
    case PE_FrameFocusRect: {
        if (!(volby->state & State_KeyboardFocusChange))
            return;
        // Around a check box's caption, or inside its box when it has none; around anything else
        // a thin frame, which must not cover an item's text.
        const auto* tlacitko = qobject_cast<const QAbstractButton*>(widget);
        if (!tlacitko)
            Kreslit_fokus(p, volby->rect, paleta.color(QPalette::WindowText), 1);
        else
            Kreslit_fokus(p, volby->rect, paleta.color(tlacitko->text().isEmpty() ? QPalette::Text : QPalette::WindowText), 2);
        return;
    }
    case PE_PanelButtonCommand:
        // Buttons carry the mark inside their edge, clear of the caption.
        QProxyStyle::drawPrimitive(prvek, volby, p, widget);
        if (Ma_fokus(volby))
            Kreslit_fokus(p, volby->rect.adjusted(2, 2, -2, -2), paleta.color(QPalette::ButtonText), 2);
        return;
    default: QProxyStyle::drawPrimitive(prvek, volby, p, widget);
    }
}
