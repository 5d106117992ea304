// The mouse wheel as arrow keys: with `rolovat` every notch moves the grid's current film by one,
// a sideways wheel still scrolls sideways.
#include "app/kolecko_na_sipky.h"
#include "support/filmy.h"
#include "support/mrizka_testu.h"
#include "support/nastaveni_testu.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

class Test_kolecko_na_sipky : public QObject {
    Q_OBJECT
private slots:
    void kolecko_posouva_aktualni_film()
    {
        // The grid as the grid's own tests show it: wider than its window, so it scrolls sideways.
        Spravce_nastaveni nastaveni;
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.moje_hodnoceni = true; });
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = true; });
        Mrizka_testu<> m(nastaveni, Ocislovane_filmy(100));
        Mrizka& mrizka = *m.mrizka;
        QVERIFY(QTest::qWaitForWindowExposed(&mrizka));
        mrizka.setColumnWidth(+Sloupec::userRating, 107);
        auto otocit = [&](int kam, bool do_strany = false) {
            const QRect bunka = mrizka.visualRect(mrizka.model()->index(0, +Sloupec::title));
            const QPoint bod(bunka.left() + 3, bunka.center().y());
            QWheelEvent e(bod, mrizka.viewport()->mapToGlobal(bod), QPoint(), do_strany ? QPoint(kam, 0) : QPoint(0, kam),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(mrizka.viewport(), &e);
        };
        mrizka.setFocus();
        mrizka.setCurrentIndex(mrizka.model()->index(2, 0));

        Kolecko_na_sipky kolecko(*nastaveni);
        qApp->installEventFilter(&kolecko);
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.rolovat = true; });
        otocit(-120);
        QCOMPARE(mrizka.currentIndex().row(), 3);
        otocit(120);
        otocit(120);
        QCOMPARE(mrizka.currentIndex().row(), 1);
        // A sideways wheel still scrolls sideways.
        QScrollBar* vodorovny = mrizka.horizontalScrollBar();
        QTRY_VERIFY(vodorovny->maximum() > 0);
        vodorovny->setValue(0);
        otocit(-120, true);
        QVERIFY(vodorovny->value() > 0);
        QCOMPARE(mrizka.currentIndex().row(), 1);
        qApp->removeEventFilter(&kolecko);
    }
};

QTEST_MAIN(Test_kolecko_na_sipky)
#include "test_kolecko_na_sipky.moc"
