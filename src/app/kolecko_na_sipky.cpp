/*
 * Turns the vertical mouse wheel into Up and Down key presses sent to the focused widget while
 * `rolovat` is on. The filter is installed on the whole application, so it consumes every vertical
 * wheel event in that mode, even one too small for a press.
 */
#include "app/kolecko_na_sipky.h"

#include "nastaveni/nastaveni_programu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

Kolecko_na_sipky::Kolecko_na_sipky(const Nastaveni_programu& n, QObject* rodic) : QObject(rodic), nastaveni(n) {}

bool Kolecko_na_sipky::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() != QEvent::Wheel || !nastaveni.rolovat)
        return QObject::eventFilter(objekt, udalost);
    // Only the vertical wheel turns into arrows; a horizontal one scrolls as usual.
    const int smer = static_cast<QWheelEvent*>(udalost)->angleDelta().y();
    if (smer == 0)
        return QObject::eventFilter(objekt, udalost);
    // Partial turns add up, and 120 units make one press: three touchpad events of 40 give one Up,
    // and −200 gives one Down with −80 kept.
    zbytek += smer;
    const int zubu = zbytek / 120;
    zbytek -= zubu * 120;
    QWidget* cil = QApplication::focusWidget();
    for (int i = 0; cil && i < std::abs(zubu); ++i) {
        const int klavesa = zubu < 0 ? Qt::Key_Down : Qt::Key_Up;
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
        QApplication::sendEvent(cil, &stisk);
        QKeyEvent pusteni(QEvent::KeyRelease, klavesa, Qt::NoModifier);
        QApplication::sendEvent(cil, &pusteni);
    }
    return true;
}
