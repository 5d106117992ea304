#pragma once
// The progress window of a job on the job runner: the status text, a bar of 0–100 %, "Přerušit"
// and the finishing window "Dokončování" that stands in for it while an interrupted job ends its
// item. It only observes and steers the runner; a job's own window adds what it needs.

#include <QDialog>

class Beh_ulohy;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class Prubeh_f;

class Okno_ulohy_f : public QDialog {
    Q_OBJECT
public:
    Okno_ulohy_f(Beh_ulohy& beh, const QString& nazev_okna, QWidget* rodic);

    QLabel* Stav() const { return stav; }
    QProgressBar* Pruh() const { return pruh; }
    QPushButton* Prerusit() const { return tl_prerusit; }
    Prubeh_f* Dokoncovani() const { return dokoncovani; }

protected:
    // "Přerušit", Escape and the close box: a running job is asked to stop, else the window hides.
    void reject() override;
    // Minimising the window minimises the program.
    void changeEvent(QEvent* e) override;
    // A button of the job's own, left of "Přerušit".
    void Pridat_tlacitko(QPushButton* tlacitko);

    Beh_ulohy& beh;
    QLabel* stav;
    QProgressBar* pruh;
    QPushButton* tl_prerusit;
    Prubeh_f* dokoncovani;

private:
    QHBoxLayout* tlacitka;
};
