// The mouse wheel as arrow keys: with `rolovat` every notch moves the grid's current film by one,
// a sideways wheel still scrolls sideways.
#include "app/kolecko_na_sipky.h"
#include "browse/mrizka.h"
#include "nastaveni/nastaveni_programu.h"
#include "support/filmy.h"

#include <QApplication>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QWheelEvent>

class Test_kolecko_na_sipky : public QObject {
    Q_OBJECT
private slots:
    void kolecko_posouva_aktualni_film()
    {
        // The grid as the grid's own tests show it: wider than its window, so it scrolls sideways.
        Nastaveni_programu nastaveni;
        nastaveni.moje_hodnoceni = true;
        nastaveni.zhlednuto = true;
        Seznam seznam(nastaveni);
        seznam.tabulka.Nahradit_radky(Ocislovane_filmy(100));
        QSortFilterProxyModel filtr;
        filtr.setSourceModel(&seznam.tabulka);
        Mrizka mrizka(seznam, nastaveni, &filtr);
        mrizka.resize(1000, 400);
        mrizka.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mrizka));
        mrizka.setColumnWidth(+Sloupec::userRating, 107);
        auto otocit = [&](int kam, bool do_strany = false) {
            const QRect bunka = mrizka.visualRect(filtr.index(0, +Sloupec::title));
            const QPoint bod(bunka.left() + 3, bunka.center().y());
            QWheelEvent e(bod, mrizka.viewport()->mapToGlobal(bod), QPoint(), do_strany ? QPoint(kam, 0) : QPoint(0, kam),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(mrizka.viewport(), &e);
        };
        mrizka.setFocus();
        mrizka.setCurrentIndex(filtr.index(2, 0));

        Kolecko_na_sipky kolecko(nastaveni);
        qApp->installEventFilter(&kolecko);
        nastaveni.rolovat = true;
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
