/*
 * Builds a job's progress window and wires it to the runner: status text and percentage go
 * straight to the label and bar, an abort waiting for its item swaps this window for
 * "Dokončování", and the finish closes both. Every way of closing goes through reject.
 */
#include "zaklad/okno_ulohy_f.h"

#include "zaklad/beh_ulohy.h"
#include "zaklad/prubeh_f.h"
#include "zaklad/tlacitko_f.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Okno_ulohy_f::Okno_ulohy_f(Beh_ulohy& b, const QString& nazev_okna, QWidget* rodic) : QDialog(rodic), beh(b)
{
    setWindowTitle(nazev_okna);
    auto* vrstva = new QVBoxLayout(this);
    stav = new QLabel(this);
    vrstva->addWidget(stav);
    pruh = new QProgressBar(this);
    pruh->setRange(0, 100);
    vrstva->addWidget(pruh);
    tlacitka = new QHBoxLayout;
    tl_prerusit = Tlacitko_dialogu(QStringLiteral("Přerušit"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(tl_prerusit);
    vrstva->addLayout(tlacitka);
    setMinimumWidth(360);
    dokoncovani = new Prubeh_f(QStringLiteral("Dokončování"), QStringLiteral("Probíhá dokončování operace..."), rodic);

    connect(tl_prerusit, &QPushButton::clicked, this, &Okno_ulohy_f::reject);
    connect(&beh, &Beh_ulohy::stavZmenen, stav, &QLabel::setText);
    connect(&beh, &Beh_ulohy::prubehZmenen, pruh, &QProgressBar::setValue);
    connect(&beh, &Beh_ulohy::dokoncovani, this, [this] {
        hide();
        dokoncovani->show();
    });
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        Zavrit_prubeh(dokoncovani);
        hide();
    });
}

// count() - 1 is the place of "Přerušit", so each added button lands just left of it, after the
// stretch that keeps the buttons on the right.
void Okno_ulohy_f::Pridat_tlacitko(QPushButton* tlacitko) { tlacitka->insertWidget(tlacitka->count() - 1, tlacitko); }

void Okno_ulohy_f::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The main window stays disabled: the job still refers to its rows by their places.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && parentWidget())
        parentWidget()->window()->showMinimized();
}

void Okno_ulohy_f::reject()
{
    // The window stays up while the job runs; the runner's dokoncovani or dokonceno signal hides
    // it later.
    if (beh.Bezi())
        beh.Prerusit();
    else
        hide();
}
