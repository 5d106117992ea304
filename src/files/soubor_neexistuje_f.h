#pragma once
// The dialog "Soubor neexistuje": what to do with a missing file of a film during the file check.

#include "files/kontrola_souboru.h"

#include <QDialog>

class QLabel;

class Soubor_neexistuje_f : public QDialog, public Dotaz_neexistujiciho {
    Q_OBJECT
public:
    explicit Soubor_neexistuje_f(QWidget* rodic = nullptr);

    // Shows the film and the path modally; closing the window without a button keeps all.
    Odpoved_neexistujiciho Zeptat_se(bool serial, const QString& nazev_filmu, const QString& cesta) override;

private:
    QLabel* text;
    Odpoved_neexistujiciho odpoved = Odpoved_neexistujiciho::nechat_vsechny;
};
