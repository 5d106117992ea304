/*
 * Helpers for UI tests that act on the next modal dialog, and show the main window and wait until
 * its opening timers have stopped and it is enabled.
 */
#include "support/okna.h"

#include "app/hlavni_okno.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

void Na_dialog(std::function<void(QWidget*)> akce)
{
    // The zero-delay timer runs once the event loop turns, after the caller has triggered the
    // dialog; QTRY_VERIFY keeps processing events until one exists.
    QTimer::singleShot(0, [akce] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        akce(QApplication::activeModalWidget());
    });
}

bool Seznam_otevren(const Hlavni_okno& okno)
{
    return !okno.casovac_otevrit.isActive() && !okno.casovac_druha_faze.isActive() &&
           !okno.casovac_treti_faze.isActive() && okno.Povoleno();
}

void Pockat_na_otevreni(Hlavni_okno& okno)
{
    QTRY_VERIFY_WITH_TIMEOUT(Seznam_otevren(okno), 5000);
}

void Zobrazit_a_otevrit(Hlavni_okno& okno)
{
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.Spousteni();
    Pockat_na_otevreni(okno);
}
