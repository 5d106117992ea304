#pragma once
// The window "Vynechané soubory": what a folder search of the add dialog skipped, files already
// in the list with their film and ignored items with a check box that un-ignores them.

#include <QDialog>

class Pridavani;
class QTableWidget;

class Vynechane_soubory_f : public QDialog {
    Q_OBJECT
public:
    Vynechane_soubory_f(Pridavani& pridavani, QWidget* rodic = nullptr);

    // Fills the list from the last search's skipped items and shows it modally.
    void Zobrazit();
    // Fills the list without showing it.
    void Naplnit();

signals:
    void zavreno();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void done(int vysledek) override;

private:
    // Ticks or unticks the check box of a list row (rows without one are left alone).
    void Prepnout(int radek);

    Pridavani& pridavani;
    QTableWidget* mrizka;
};
