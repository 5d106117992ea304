/*
 * Right clicks become the pravyKlik signal, and every other press goes to the ordinary button.
 */
#include "browse/tlacitko_stranky.h"

#include <QMouseEvent>

void Tlacitko_stranky::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        emit pravyKlik();
        // Returning here keeps the base class from seeing the right press, so the button is never
        // pressed down by it.
        return;
    }
    QPushButton::mousePressEvent(e);
}
