#pragma once
// The dialog "Název šablony": saves the current template pair under a name.

#include "output/kopirovani.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class Spravce_nastaveni;

class Nazev_sablony_f : public QDialog {
    Q_OBJECT
public:
    // `aktualni` gives the pair as the editors hold it.
    Nazev_sablony_f(Spravce_nastaveni& nastaveni, std::function<Sablona_schranky()> aktualni, QWidget* rodic);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Ok();

    Spravce_nastaveni& nastaveni;
    std::function<Sablona_schranky()> aktualni;
    QLineEdit* nazev;
    QPushButton* ok;
};
