#pragma once
// The window "Nová verze", shown once after the first start of a new version.

#include <QDialog>

class Nova_verze_f : public QDialog {
    Q_OBJECT
public:
    explicit Nova_verze_f(QWidget* rodic);

    // Modal, centred on the main window.
    void Zobrazit();

    // What is new in this version (the built-in text).
    static QString Novinky();
};
