#pragma once
// The watched-date dialog "Datum zhlédnutí": month and year of the watching, written as "yyyymm"
// into the current row or into every marked row.

#include <QDialog>

class Seznam;
class Mrizka;
class QPushButton;
class QLineEdit;
class QSpinBox;

class Datum_zhlednuti_f : public QDialog {
    Q_OBJECT
public:
    // The year box's upper end is the current year when the dialog is created.
    Datum_zhlednuti_f(Seznam& seznam, Mrizka& mrizka, QWidget* rodic);

    // Opens modally (without blocking) for a table row, which should be the grid's current row.
    void Aktivovat(int radek_tabulky);

    QSpinBox* Mesic() const { return mesic; }
    QSpinBox* Rok() const { return rok; }
    QPushButton* Ok() const { return ok; }

signals:
    void zobrazeno();
    void zavreno();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Potvrdit();

    Seznam& seznam;
    Mrizka& mrizka;
    QSpinBox* mesic;
    QSpinBox* rok;
    QPushButton* ok;
    QLineEdit* text_mesice = nullptr;  // the boxes' editors, where the pointer and keys land
    QLineEdit* text_roku = nullptr;
    int radek = -1;
};
