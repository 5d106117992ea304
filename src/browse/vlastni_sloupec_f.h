#pragma once
// The custom-column editor: one text box for a cell of column 12, 13 or 14, written into the
// current row or into every marked row; "Další řádek" walks down the grid.

#include "list/sloupce.h"

#include <QDialog>

class Seznam;
class Mrizka;
struct Nastaveni_programu;
class QLineEdit;
class QPushButton;

class Vlastni_sloupec_f : public QDialog {
    Q_OBJECT
public:
    Vlastni_sloupec_f(Seznam& seznam, Mrizka& mrizka, const Nastaveni_programu& nastaveni, QWidget* rodic);

    // Opens modally (without blocking) for a table row, which should be the grid's current row.
    void Aktivovat(int radek_tabulky, Sloupec s);
    // Writes the box's text into the edited column of the current or the marked rows.
    void Zmenit();

    QLineEdit* Text() const { return text; }
    QPushButton* Dalsi_radek() const { return dalsi; }
    QPushButton* Zavrit() const { return zavrit; }

signals:
    void zobrazeno();
    void zavreno();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool Posledni_radek() const;
    void Dalsi();

    Seznam& seznam;
    Mrizka& mrizka;
    const Nastaveni_programu& nastaveni;
    QLineEdit* text;
    QPushButton* dalsi;
    QPushButton* zavrit;
    Sloupec sloupec = Sloupec::custom1;
};
