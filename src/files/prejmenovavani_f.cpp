/*
 * Progress window of renaming: each start resets the bar and shows the window, and the run's
 * signal switches Přerušit on and off.
 */
#include "files/prejmenovavani_f.h"

#include "zaklad/beh_ulohy.h"

#include <QProgressBar>
#include <QPushButton>

Prejmenovavani_f::Prejmenovavani_f(Beh_ulohy& b, QWidget* rodic)
    : Okno_ulohy_f(b, QStringLiteral("Přejmenovávání"), rodic)
{
    connect(&beh, &Beh_ulohy::spusteno, this, [this] {
        pruh->setValue(0);
        show();
    });
    connect(&beh, &Beh_ulohy::tlacitkaPovolena, tl_prerusit, &QWidget::setEnabled);
}

void Prejmenovavani_f::reject()
{
    // The bar is reset only for a running job.
    if (beh.Bezi())
        pruh->setValue(0);
    Okno_ulohy_f::reject();
}
