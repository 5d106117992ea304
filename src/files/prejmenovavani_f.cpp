#include "files/prejmenovavani_f.h"

#include "zaklad/beh_ulohy.h"
#include "zaklad/prubeh_f.h"
#include "zaklad/tlacitko_f.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Prejmenovavani_f::Prejmenovavani_f(Beh_ulohy& b, QWidget* rodic) : QDialog(rodic), beh(b)
{
    setWindowTitle(QStringLiteral("Přejmenovávání"));
    auto* l = new QVBoxLayout(this);
    stav = new QLabel(this);
    l->addWidget(stav);
    pruh = new QProgressBar(this);
    pruh->setRange(0, 100);
    l->addWidget(pruh);
    auto* tlacitka = new QHBoxLayout;
    tl_prerusit = Tlacitko_dialogu(QStringLiteral("Přerušit"), this);
    tlacitka->addStretch();
    tlacitka->addWidget(tl_prerusit);
    l->addLayout(tlacitka);
    setMinimumWidth(360);
    dokoncovani = new Prubeh_f(QStringLiteral("Dokončování"), QStringLiteral("Probíhá dokončování operace..."), rodic);

    connect(tl_prerusit, &QPushButton::clicked, this, &Prejmenovavani_f::reject);
    connect(&beh, &Beh_ulohy::spusteno, this, [this] {
        pruh->setValue(0);
        show();
    });
    connect(&beh, &Beh_ulohy::stavZmenen, stav, &QLabel::setText);
    connect(&beh, &Beh_ulohy::prubehZmenen, pruh, &QProgressBar::setValue);
    connect(&beh, &Beh_ulohy::tlacitkaPovolena, tl_prerusit, &QWidget::setEnabled);
    connect(&beh, &Beh_ulohy::dokoncovani, this, [this] {
        hide();
        dokoncovani->show();
    });
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        Zavrit_prubeh(dokoncovani);
        hide();
    });
}

void Prejmenovavani_f::reject()
{
    if (!beh.Bezi()) {
        hide();
        return;
    }
    pruh->setValue(0);
    beh.Prerusit();
}

void Prejmenovavani_f::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized() && parentWidget())
        parentWidget()->window()->showMinimized();
}
