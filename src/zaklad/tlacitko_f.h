#pragma once
// A dialog's push button, found by its caption: Enter belongs to the dialog, never to a button
// that happens to have the focus.

#include <QString>

class QPushButton;
class QWidget;

QPushButton* Tlacitko_dialogu(const QString& popisek, QWidget* rodic);
