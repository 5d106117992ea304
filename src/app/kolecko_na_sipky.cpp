#include "app/kolecko_na_sipky.h"

#include "app/nastaveni_programu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

Kolecko_na_sipky::Kolecko_na_sipky(const Nastaveni_programu& n, QObject* rodic) : QObject(rodic), nastaveni(n) {}

bool Kolecko_na_sipky::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() != QEvent::Wheel || !nastaveni.rolovat)
        return QObject::eventFilter(objekt, udalost);
    QWidget* cil = QApplication::focusWidget();
    const int smer = static_cast<QWheelEvent*>(udalost)->angleDelta().y();
    if (cil && smer != 0) {
        const int klavesa = smer < 0 ? Qt::Key_Down : Qt::Key_Up;
        QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
        QApplication::sendEvent(cil, &stisk);
        QKeyEvent pusteni(QEvent::KeyRelease, klavesa, Qt::NoModifier);
        QApplication::sendEvent(cil, &pusteni);
    }
    return true;
}
