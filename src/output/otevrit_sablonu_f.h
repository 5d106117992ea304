#pragma once
// The dialog "Otevřít šablonu pro filmy kopírované do schránky": lists the template pairs of the
// data folder, previews them, opens or deletes one.

#include "output/kopirovani.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTextEdit;
class Spravce_nastaveni;

class Otevrit_sablonu_f : public QDialog {
    Q_OBJECT
public:
    Otevrit_sablonu_f(Spravce_nastaveni& nastaveni, QWidget* rodic);

    // Fills the list from the data folder.
    void Nacteni_sablon();

signals:
    // A pair was opened: `sablona` names it already.
    void otevrena(const Sablona_schranky& s);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Nahled();
    void Otevrit();
    void Smazat();
    void Bez_sablon();

    Spravce_nastaveni& nastaveni;
    QListWidget* seznam;
    QTextEdit* nahled;
    QPushButton* smazat;
    QPushButton* otevrit;
};
