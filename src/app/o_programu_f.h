#pragma once
// The about box "O programu": the version, the state of the last version check and its button,
// the way to the wizard.

#include "fetch/nova_verze.h"

#include <QDialog>

class QLabel;
class QPushButton;

class O_programu_f : public QDialog {
    Q_OBJECT
public:
    explicit O_programu_f(QWidget* rodic);

    // Shown centred on the main window, "Zavřít" focused.
    void Zobrazit();
    // The version-state line and the button after a check.
    void Zobrazit_stav(Stav_verze stav);

signals:
    void zjistitVerzi();   // "Zjistit verzi"
    void aktualizovat();   // the same button relabelled "Aktualizovat"
    void pruvodce();       // "Průvodce": the about box has closed, the wizard follows
    void zavreno();

protected:
    void done(int vysledek) override;

private:
    QLabel* stav_verze;
    QPushButton* tl_verze;
    QPushButton* tl_zavrit;
    bool novejsi = false;
};
