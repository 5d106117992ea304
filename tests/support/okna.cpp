#include "support/okna.h"

#include "app/hlavni_okno.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

void Na_dialog(std::function<void(QWidget*)> akce)
{
    QTimer::singleShot(0, [akce] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        akce(QApplication::activeModalWidget());
    });
}

void Pockat_na_otevreni(Hlavni_okno& okno)
{
    QTRY_VERIFY_WITH_TIMEOUT(!okno.casovac_otevrit.isActive() && !okno.casovac_druha_faze.isActive() &&
                                 !okno.casovac_treti_faze.isActive(),
                             5000);
    QTRY_VERIFY(okno.Povoleno());
}

void Zobrazit_a_otevrit(Hlavni_okno& okno)
{
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.Spousteni();
    Pockat_na_otevreni(okno);
}
