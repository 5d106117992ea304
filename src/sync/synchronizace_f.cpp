/*
 * The modal progress dialog of a synchronisation. It signals the start a moment after it appears
 * and closes itself once it is told the outcome.
 */
#include "sync/synchronizace_f.h"

#include "zaklad/otazky.h"
#include "zaklad/prubeh_f.h"

#include <QLabel>

Synchronizace_f::Synchronizace_f(QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Synchronizace"));
    setModal(true);
    Text_a_pruh(this, QStringLiteral("Probíhá synchronizace s webovou verzí aplikace Kinotrax. Provedena by měla být "
                                     "během minuty."))
        ->setWordWrap(true);
    setFixedWidth(340);

    casovac_spusteni.setSingleShot(true);
    casovac_spusteni.setInterval(100);
    connect(&casovac_spusteni, &QTimer::timeout, this, &Synchronizace_f::spustit);
}

void Synchronizace_f::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The timer is single-shot and restarts on each show, so spustit follows 100 ms after every
    // appearance of the dialog.
    casovac_spusteni.start();
}

void Synchronizace_f::Konec_synchronizace(bool v_poradku)
{
    if (v_poradku)
        Oznamit(QStringLiteral("Kinotrax"), QStringLiteral("Synchronizace dokončena."), Typ_zpravy::informace);
    // A dialog already closed by Escape is not accepted a second time.
    if (isVisible())
        accept();
}
