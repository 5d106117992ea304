#pragma once
// The progress window "Načítání dat" of a job on the job runner, with its wait window "Čekání"
// and the finishing window "Dokončování". It only observes and steers the runner.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class Prubeh_f;
class Beh_ulohy;

class Cekani_f : public QDialog {
    Q_OBJECT
public:
    Cekani_f(Beh_ulohy& beh, QWidget* rodic);
    QProgressBar* Pruh() const { return pruh; }

protected:
    void reject() override;  // Escape and the close box: "Nečekat"

private:
    Beh_ulohy& beh;
    QProgressBar* pruh;
    QTimer* sekundy;
};

class Nacitani_dat_f : public QDialog {
    Q_OBJECT
public:
    Nacitani_dat_f(Beh_ulohy& beh, QWidget* rodic);

    Cekani_f* Cekani() const { return cekani; }
    QPushButton* Prerusit() const { return tl_prerusit; }
    QPushButton* Pozastavit() const { return tl_pozastavit; }
    QProgressBar* Pruh() const { return pruh; }
    QLabel* Stav() const { return stav; }
    // 0 normal, 1 error, 2 paused: the bar's colour.
    void Nastavit_stav_prubehu(int stav_prubehu);
    int Stav_prubehu() const { return stav_prubehu; }

protected:
    void reject() override;  // "Přerušit", Escape and the close box
    // Minimising the window minimises the program.
    void changeEvent(QEvent* e) override;

private:
    Beh_ulohy& beh;
    QProgressBar* pruh;
    QLabel* stav;
    QPushButton* tl_prerusit;
    QPushButton* tl_pozastavit;
    Cekani_f* cekani;
    Prubeh_f* dokoncovani;
    int stav_prubehu = 0;
};
