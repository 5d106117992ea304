/*
 * Builds a job's progress window and its wait window, and wires both to the job runner's signals.
 * The runner's start signal resets and shows the progress window. Its wait signals show the wait
 * window, whose bar grows once a second, and disable the progress window until the wait ends. The
 * buttons only forward to the runner: pause and continue, skip the wait, and abort the wait. The
 * progress bar's colour follows a state number set through Nastavit_stav_prubehu.
 */
#include "fetch/nacitani_dat_f.h"

#include "zaklad/beh_ulohy.h"
#include "zaklad/prubeh_f.h"
#include "zaklad/tlacitko_f.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

Cekani_f::Cekani_f(Beh_ulohy& b, QWidget* rodic) : QDialog(rodic), beh(b)
{
    setWindowTitle(QStringLiteral("Čekání"));
    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(new QLabel(QStringLiteral("Čekání kvůli zmírnění zátěže ČSFD. Hrozil by dočasný ban."), this));
    pruh = new QProgressBar(this);
    // Each one-second tick of `sekundy` adds one, so the bar is full after 180 ticks; each wait's
    // start sets it back to 0.
    pruh->setRange(0, 180);
    pruh->setTextVisible(false);
    vrstva->addWidget(pruh);
    auto* tlacitka = new QHBoxLayout;
    QPushButton* necekat = Tlacitko_dialogu(QStringLiteral("Nečekat"), this);
    QPushButton* prerusit = Tlacitko_dialogu(QStringLiteral("Přerušit načítání"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(necekat);
    tlacitka->addWidget(prerusit);
    vrstva->addLayout(tlacitka);
    sekundy = new QTimer(this);
    sekundy->setInterval(1000);
    connect(sekundy, &QTimer::timeout, this, [this] { pruh->setValue(pruh->value() + 1); });
    connect(necekat, &QPushButton::clicked, &beh, &Beh_ulohy::Necekat);
    connect(prerusit, &QPushButton::clicked, &beh, &Beh_ulohy::Prerusit_cekani);
    connect(&beh, &Beh_ulohy::cekaniZacalo, this, [this] {
        pruh->setValue(0);
        sekundy->start();
        show();
    });
    connect(&beh, &Beh_ulohy::cekaniSkoncilo, this, [this] {
        sekundy->stop();
        hide();
    });
}

// QDialog::reject is not called, so the window is hidden only when the runner emits
// cekaniSkoncilo.
void Cekani_f::reject() { beh.Necekat(); }

Nacitani_dat_f::Nacitani_dat_f(Beh_ulohy& b, QWidget* rodic) : Okno_ulohy_f(b, QStringLiteral("Načítání dat"), rodic)
{
    tl_pozastavit = Tlacitko_dialogu(QStringLiteral("Pozastavit"), this);
    Pridat_tlacitko(tl_pozastavit);
    cekani = new Cekani_f(beh, rodic);

    connect(tl_pozastavit, &QPushButton::clicked, this, [this] {
        // The button's own label holds the pause state: Pozastavit means running, so a click
        // pauses and relabels it Pokračovat, and the reverse.
        if (tl_pozastavit->text() == QLatin1String("Pozastavit")) {
            tl_pozastavit->setText(QStringLiteral("Pokračovat"));
            beh.Pozastavit();
        } else {
            tl_pozastavit->setText(QStringLiteral("Pozastavit"));
            beh.Pokracovat();
        }
    });
    connect(&beh, &Beh_ulohy::spusteno, this, [this] {
        tl_pozastavit->setText(QStringLiteral("Pozastavit"));
        // One item shows no share done until it ends: the bar runs meanwhile, so that a long
        // wait for the server (and its question) is not a bar standing at 0 %.
        pruh->setRange(0, beh.Celkem() > 1 ? 100 : 0);
        pruh->setValue(0);
        // A new run starts in the normal colour even if the previous one ended in error or paused.
        Nastavit_stav_prubehu(0);
        setEnabled(true);
        show();
        if (tl_prerusit->isEnabled())
            tl_prerusit->setFocus();
    });
    connect(&beh, &Beh_ulohy::stavPrubehu, this, &Nacitani_dat_f::Nastavit_stav_prubehu);
    connect(&beh, &Beh_ulohy::nazevOknaZmenen, this, &QWidget::setWindowTitle);
    connect(&beh, &Beh_ulohy::tlacitkaPovolena, this, [this](bool povolena) {
        tl_prerusit->setEnabled(povolena);
        tl_pozastavit->setEnabled(povolena);
    });
    // The progress window stays disabled while the wait window is up, so nothing can pause then.
    connect(&beh, &Beh_ulohy::cekaniZacalo, this, [this] { setEnabled(false); });
    connect(&beh, &Beh_ulohy::cekaniSkoncilo, this, [this] { setEnabled(true); });
}

void Nacitani_dat_f::Nastavit_stav_prubehu(int s)
{
    stav_prubehu = s;
    static const QColor barvy[] = {QColor(), QColor(0xD0, 0x30, 0x30), QColor(0xE0, 0xB0, 0x20)};
    QPalette paleta = pruh->palette();
    // State 0 takes the window's own Highlight colour, which restores the style's default; states
    // 1 and 2 index `barvy`, so the state must be 0, 1 or 2.
    paleta.setColor(QPalette::Highlight, s == 0 ? palette().color(QPalette::Highlight) : barvy[s]);
    pruh->setPalette(paleta);
}
