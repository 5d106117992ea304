#pragma once
// The wizard "Průvodce": five pages about the program, shown on the first run and on demand.

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;

class Pruvodce_f : public QDialog {
    Q_OBJECT
public:
    explicit Pruvodce_f(QWidget* rodic);

    static constexpr int pocet_stranek = 5;

    // Shown centred on the main window at page 0; `prvni_spusteni` changes the heading, the last
    // page and what "Dále" does there.
    void Zobrazit(bool prvni_spusteni);
    int Stranka() const { return stranka; }

    // The texts of page 2, the keyboard shortcuts.
    static QString Zkratky_vlevo();
    static QString Zkratky_vpravo();

signals:
    // The wizard has closed; `dokoncen`: on the first run through "Dále" on the last page.
    void zavreno(bool dokoncen);
    // Minimised: the main window is enabled and the application minimised.
    void minimalizovano();

protected:
    void done(int vysledek) override;
    void changeEvent(QEvent* e) override;

private:
    void Prejit(int nova);

    QLabel* nadpis;
    QLabel* zaver;  // the first run's last line of page 4
    QStackedWidget* stranky;
    QPushButton* tl_konec;
    QPushButton* tl_zpet;
    QPushButton* tl_dale;
    int stranka = 0;
    bool prvni = false;
    bool dokoncen = false;
};
