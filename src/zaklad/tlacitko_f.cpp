/*
 * Creates a dialog button whose object name is its caption, so it can be found by caption, and
 * which never becomes auto-default.
 */
#include "zaklad/tlacitko_f.h"

#include <QPushButton>

QPushButton* Tlacitko_dialogu(const QString& popisek, QWidget* rodic)
{
    auto* t = new QPushButton(popisek, rodic);
    t->setObjectName(popisek);
    t->setAutoDefault(false);
    return t;
}
