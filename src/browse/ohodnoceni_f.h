#pragma once
// The rating dialog "Ohodnocení": a star area with a preview under the pointer and "Uložit".
// Shown without modality while the main window is disabled.

#include <QDialog>
#include <QTimer>

class Seznam;
class Mrizka;
class QPushButton;

class Ohodnoceni_f : public QDialog {
    Q_OBJECT
public:
    Ohodnoceni_f(Seznam& seznam, Mrizka& mrizka, QWidget* rodic);

    // Shows the dialog for a table row (the one played), which becomes the grid's current row.
    void Zobrazit(int radek_tabulky);
    QString Zvolena_hodnota() const { return zvolena; }
    QPushButton* Ulozit() const { return ulozit; }
    // Hidden while ČSFD does not take ratings this way; it saves and sends the rating.
    QPushButton* Odeslat() const { return odeslat; }

signals:
    void zobrazeno();  // the main window disables itself
    void zavreno();    // the main window enables itself
    void odeslatHodnoceni(int radek_tabulky);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ulozit_hodnoceni();

    Seznam& seznam;
    Mrizka& mrizka;
    QPushButton* ulozit;
    QPushButton* odeslat;
    QTimer casovac_prekresleni;  // 10 ms while shown
    int radek = -1;
    QString zvolena;  // empty or one digit "0"-"5"
    QPoint mys;
};
