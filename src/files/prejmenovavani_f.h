#pragma once
// The progress window "Přejmenovávání" of the renaming worker, with "Přerušit" and the finishing
// window "Dokončování". It only observes and steers the job runner.

#include <QDialog>

class Beh_ulohy;
class QLabel;
class QProgressBar;
class QPushButton;
class Prubeh_f;

class Prejmenovavani_f : public QDialog {
    Q_OBJECT
public:
    Prejmenovavani_f(Beh_ulohy& beh, QWidget* rodic);

    QLabel* Stav() const { return stav; }
    QProgressBar* Pruh() const { return pruh; }
    QPushButton* Prerusit() const { return tl_prerusit; }
    Prubeh_f* Dokoncovani() const { return dokoncovani; }

protected:
    // "Přerušit", Escape and the close box: the bar starts again and the worker stops after the
    // film in hand, with "Dokončování" shown meanwhile.
    void reject() override;
    // Minimising the window minimises the program.
    void changeEvent(QEvent* e) override;

private:
    Beh_ulohy& beh;
    QLabel* stav;
    QProgressBar* pruh;
    QPushButton* tl_prerusit;
    Prubeh_f* dokoncovani;
};
