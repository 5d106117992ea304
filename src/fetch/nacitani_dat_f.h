#pragma once
// The progress window "Načítání dat" of a job on the job runner, with its wait window "Čekání"
// and the finishing window "Dokončování". It only observes and steers the runner.

#include "zaklad/okno_ulohy_f.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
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

class Nacitani_dat_f : public Okno_ulohy_f {
    Q_OBJECT
public:
    Nacitani_dat_f(Beh_ulohy& beh, QWidget* rodic);

    Cekani_f* Cekani() const { return cekani; }
    QPushButton* Pozastavit() const { return tl_pozastavit; }
    // 0 normal, 1 error, 2 paused: the bar's colour.
    void Nastavit_stav_prubehu(int stav_prubehu);
    int Stav_prubehu() const { return stav_prubehu; }

private:
    QPushButton* tl_pozastavit;
    Cekani_f* cekani;
    int stav_prubehu = 0;
};
