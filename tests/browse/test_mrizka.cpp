// The main grid driven offscreen: own rating by click zones, marking (right button, drag,
// long press, Insert, Ctrl+A/Q), propagation to marked rows, the watched box and sorting (which
// keeps the current film in view).
#include "browse/mrizka.h"
#include "support/nastaveni_testu.h"
#include "support/filmy.h"
#include "support/skriptovane_otazky.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

// Each test slot gets a fresh grid, built in init and deleted in cleanup, so marks, ratings, sort
// order and scroll position never carry from one test to the next.
class Test_mrizka : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    // The three objects below are created in init in dependency order and deleted in cleanup with
    // the grid first and the table last, since the grid refers to both.
    Seznam* seznam = nullptr;
    QSortFilterProxyModel* filtr = nullptr;
    Mrizka* mrizka = nullptr;

    // Returns a viewport point inside the cell at the given row and column: x_v_bunce pixels right
    // of the cell's left edge, at its vertical centre. For example, Bod(5, Sloupec::userRating,
    // 50) hits the rating cell 50 px in, which is star zone 3.
    QPoint Bod(int radek, Sloupec s, int x_v_bunce = 3) const
    {
        const QRect r = mrizka->visualRect(mrizka->model()->index(radek, +s));
        return QPoint(r.left() + x_v_bunce, r.center().y());
    }
    // Presses without releasing, so a test can drag or hold before calling Pravy_pusteni. The
    // title column is the default, so the press marks a row rather than clearing ratings.
    void Pravy_stisk(int radek, Sloupec s = Sloupec::title)
    {
        QTest::mousePress(mrizka->viewport(), Qt::RightButton, {}, Bod(radek, s));
    }
    void Pravy_pusteni(int radek) { QTest::mouseRelease(mrizka->viewport(), Qt::RightButton, {}, Bod(radek, Sloupec::title)); }
    // The held right button has to appear in the event's buttons mask while the event's own button
    // stays NoButton, so the move event is built by hand and sent straight to the viewport.
    void Tah_pravym(int radek)
    {
        QMouseEvent e(QEvent::MouseMove, Bod(radek, Sloupec::title), mrizka->viewport()->mapToGlobal(Bod(radek, Sloupec::title)),
                      Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(mrizka->viewport(), &e);
    }
    // Reads the table by its own row number, not by the view's row after sorting.
    QString Bunka(int r, Sloupec s) const { return seznam->tabulka.Bunka(r, s); }
    // Scans every row and asks each one whether it is marked, giving ascending row numbers. This
    // is independent of the count the table reports, so tests can check that the two agree.
    QList<int> Oznacene() const
    {
        QList<int> o;
        for (int r = 0; r < seznam->Pocet_filmu(); ++r)
            if (seznam->tabulka.Oznaceny(r))
                o << r;
        return o;
    }

private slots:
    // Both optional columns, own rating and watched, are switched on so that their cells exist to
    // be clicked. The table holds ten numbered films.
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.moje_hodnoceni = true; });
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = true; });
        seznam = new Seznam(nastaveni);
        seznam->tabulka.Nahradit_radky(Ocislovane_filmy(10));
        filtr = new QSortFilterProxyModel;
        filtr->setSourceModel(&seznam->tabulka);
        mrizka = new Mrizka(*seznam, nastaveni, filtr);
        mrizka->resize(1000, 400);
        mrizka->show();
        QVERIFY(QTest::qWaitForWindowExposed(mrizka));
        // At 107 px the rating cell still contains x = 106, which lies past the last star zone
        // (80–105), so a click there lands inside the cell but on no star.
        mrizka->setColumnWidth(+Sloupec::userRating, 107);
    }
    void cleanup()
    {
        delete mrizka;
        delete filtr;
        delete seznam;
    }

    // The cell holds "3" before each click, so an expected "3" means the click left the rating
    // unchanged.
    void hodnoceni_kliknutim_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("hodnota");
        QTest::newRow("7 px: odpad") << 7 << "0";
        QTest::newRow("8 px: jedna") << 8 << "1";
        QTest::newRow("105 px: pět") << 105 << "5";
        QTest::newRow("106 px: nic") << 106 << "3";
    }
    void hodnoceni_kliknutim()
    {
        QFETCH(int, x);
        QFETCH(QString, hodnota);
        seznam->tabulka.Nastavit_bunku(2, Sloupec::userRating, "3");
        QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, Bod(2, Sloupec::userRating, x));
        QCOMPARE(Bunka(2, Sloupec::userRating), hodnota);
        QVERIFY(seznam->zmeneno);  // even a click beyond the stars marks the list changed
        QVERIFY(!Bunka(2, Sloupec::date).isEmpty());
    }

    void oznacene_radky_dostanou_hodnoceni_i_zhlednuti()
    {
        QSignalSpy pocet(&seznam->tabulka, &Tabulka_filmu::pocetVybranychZmenen);
        for (int r : {2, 5, 7}) {
            Pravy_stisk(r);
            Pravy_pusteni(r);
        }
        QCOMPARE(seznam->tabulka.Pocet_vybranych(), 3);
        QCOMPARE(pocet.last().at(0).toInt(), 3);
        // x = 50 falls in zone 3 (44–61), so every marked row gets "3" while unmarked row 3 stays
        // empty.
        QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, Bod(5, Sloupec::userRating, 50));
        for (int r : {2, 5, 7})
            QCOMPARE(Bunka(r, Sloupec::userRating), QString("3"));
        QVERIFY(Bunka(3, Sloupec::userRating).isEmpty());
        // An unmarked row only changes itself.
        QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, Bod(3, Sloupec::userRating, 90));
        QCOMPARE(Bunka(3, Sloupec::userRating), QString("5"));
        QCOMPARE(Bunka(2, Sloupec::userRating), QString("3"));
        // Right button on a marked row's rating clears all marked ratings.
        Pravy_stisk(7, Sloupec::userRating);
        for (int r : {2, 5, 7})
            QVERIFY(Bunka(r, Sloupec::userRating).isEmpty());
        QCOMPARE(Bunka(3, Sloupec::userRating), QString("5"));
        // The watched box of a marked row sets every marked row.
        QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, Bod(2, Sloupec::watched, 12));
        for (int r : {2, 5, 7})
            QCOMPARE(Bunka(r, Sloupec::watched), QString("1"));
        QTest::mouseClick(mrizka->viewport(), Qt::LeftButton, {}, Bod(5, Sloupec::watched, 12));
        for (int r : {2, 5, 7})
            QCOMPARE(Bunka(r, Sloupec::watched), QString("0"));
        QCOMPARE(Bunka(4, Sloupec::watched), QString("0"));
    }

    void tazeni_pravym_tlacitkem()
    {
        Pravy_stisk(1);
        // The drag reaches row 5 and then retreats to 3 before release. The result 1–5 shows that
        // rows crossed on the way stay marked when the drag turns back.
        for (int r : {2, 3, 4, 5, 4, 3})
            Tah_pravym(r);
        Pravy_pusteni(3);
        QCOMPARE(Oznacene(), QList<int>({1, 2, 3, 4, 5}));
        // Starting on a marked row unmarks what the drag crosses.
        Pravy_stisk(3);
        Tah_pravym(4);
        Pravy_pusteni(4);
        QCOMPARE(Oznacene(), QList<int>({1, 2, 5}));
        // The reported count must match the scan after both marking and unmarking.
        QCOMPARE(seznam->tabulka.Pocet_vybranych(), 3);
    }

    void dlouhy_stisk_otevre_menu()
    {
        QSignalSpy menu(mrizka, &Mrizka::kontextoveMenu);
        Pravy_stisk(4);
        Pravy_pusteni(4);
        // Waits after the release so that a menu timer left running by the press would have fired
        // and shown up in the spy.
        QTest::qWait(700);
        QCOMPARE(menu.count(), 0);  // a quick click never opens it
        QVERIFY(seznam->tabulka.Oznaceny(4));

        Pravy_stisk(6);
        // The row is already marked at the press; the menu comes while the button is still held,
        // and QTRY_COMPARE polls until the signal arrives.
        QTRY_COMPARE(menu.count(), 1);
        QVERIFY(seznam->tabulka.Oznaceny(6));
        Pravy_pusteni(6);
    }

    // The setting's steps 1, 2 and 3 map to delays of 250, 500 and 1000 ms.
    void prechod_na_radek_data()
    {
        QTest::addColumn<int>("prejit");
        QTest::addColumn<int>("ms");
        QTest::newRow("250") << 1 << 250;
        QTest::newRow("500") << 2 << 500;
        QTest::newRow("1000") << 3 << 1000;
    }

    // Moving to the row under the mouse waits as long as the settings say; switching it off, or a
    // new hover colour, reaches the grid through the settings' owner.
    void prechod_na_radek()
    {
        QFETCH(int, prejit);
        QFETCH(int, ms);
        // A plain mouse move with no button held starts the delay timer for the row under the
        // pointer.
        nastaveni.Zmenit(Oblast::radek_pod_mysi, [prejit](Nastaveni_programu& n) { n.prejit_na_radek_pod_mysi = prejit; });
        QMouseEvent e(QEvent::MouseMove, Bod(4, Sloupec::title), mrizka->viewport()->mapToGlobal(Bod(4, Sloupec::title)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mrizka->viewport(), &e);
        QVERIFY(mrizka->casovac_prechodu.isActive());
        QCOMPARE(mrizka->casovac_prechodu.interval(), ms);

        // A change in the same settings area that only touches the colour leaves the pending timer
        // running.
        nastaveni.Zmenit(Oblast::radek_pod_mysi, [](Nastaveni_programu& n) { n.barva_radku_pod_mysi = 0x0000FF; });
        QCOMPARE(mrizka->barva_pod_mysi, QColor(Qt::red));  // stored blue-green-red
        QVERIFY(mrizka->casovac_prechodu.isActive());
        // Setting the value to 0 switches the feature off and stops a timer that is already
        // running.
        nastaveni.Zmenit(Oblast::radek_pod_mysi, [](Nastaveni_programu& n) { n.prejit_na_radek_pod_mysi = 0; });
        QVERIFY(!mrizka->casovac_prechodu.isActive());
    }

    void klavesy_oznacovani()
    {
        mrizka->setFocus();
        mrizka->setCurrentIndex(mrizka->model()->index(3, 0));
        QTest::keyPress(mrizka, Qt::Key_Insert);
        // A second press before the release must leave row 3 marked, not toggle it back off.
        QTest::keyPress(mrizka, Qt::Key_Insert, {}, -1);  // held: no second toggle
        QTest::keyRelease(mrizka, Qt::Key_Insert);
        QCOMPARE(Oznacene(), QList<int>({3}));
        // Ctrl+A marks all ten rows and Ctrl+Q unmarks them. Both the table's count and the row
        // scan are checked.
        QTest::keyClick(mrizka, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(seznam->tabulka.Pocet_vybranych(), 10);
        QTest::keyClick(mrizka, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(seznam->tabulka.Pocet_vybranych(), 0);
        QVERIFY(Oznacene().isEmpty());
    }

    void kolecko()
    {
        auto otocit = [this](int kam) {
            const QPoint bod = Bod(0, Sloupec::title);
            QWheelEvent e(bod, mrizka->viewport()->mapToGlobal(bod), QPoint(), QPoint(0, kam), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(mrizka->viewport(), &e);
        };
        // Ninety more rows, 100 in all, give the 400 px tall view room to scroll.
        for (int i = 10; i < 100; ++i) {
            Radek_filmu r;
            r[Sloupec::title] = QStringLiteral("Další %1").arg(i);
            seznam->tabulka.Pridat_radek(r);
        }
        mrizka->setFocus();
        mrizka->setCurrentIndex(mrizka->model()->index(2, 0));
        // The view moves four rows a notch, the current film stays.
        otocit(-120);
        QCOMPARE(mrizka->verticalScrollBar()->value(), 4);
        QCOMPARE(mrizka->currentIndex().row(), 2);
        // Two notches up would take the view from 4 to -4; it stops at 0.
        otocit(240);
        QCOMPARE(mrizka->verticalScrollBar()->value(), 0);
    }

    void razeni_hlavickou()
    {
        // The expected orders show that leading dots and quotes are skipped, that "Ch" sorts after
        // "h", and that an empty title stays last in both directions.
        seznam->tabulka.Nastavit_bunku(0, Sloupec::title, "...Žebřík");
        seznam->tabulka.Nastavit_bunku(1, Sloupec::title, "„Chata“");
        seznam->tabulka.Nastavit_bunku(2, Sloupec::title, "");
        seznam->tabulka.Nastavit_bunku(3, Sloupec::title, "hora");
        auto prvni = [this](int n) {
            QStringList t;
            for (int r = 0; r < n; ++r)
                t << filtr->index(r, 0).data().toString();
            return t;
        };
        const QHeaderView* h = mrizka->horizontalHeader();
        // The list counts as sorted by title already, so the first click reverses it.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(prvni(3), QStringList({"...Žebřík", "„Chata“", "hora"}));
        QCOMPARE(filtr->index(9, 0).data().toString(), QString(""));
        QCOMPARE(seznam->tabulka.Razeni(), Qt::DescendingOrder);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, 5));
        // Titles 0–3 were replaced, so ascending starts at "Film 4", and "hora", "„Chata“" and
        // "...Žebřík" follow the remaining films.
        QCOMPARE(prvni(3), QStringList({"Film 4", "Film 5", "Film 6"}));
        QCOMPARE(filtr->index(7, 0).data().toString(), QString("„Chata“"));
        QCOMPARE(filtr->index(8, 0).data().toString(), QString("...Žebřík"));
        QCOMPARE(filtr->index(9, 0).data().toString(), QString(""));
        QCOMPARE(seznam->tabulka.Razeni(), Qt::AscendingOrder);
    }

    void razeni_necha_aktualni_film_na_oci()
    {
        // A hundred rows, so row 99 lies far below the 400 px view, and only scrolling can bring
        // it into sight.
        seznam->tabulka.Nahradit_radky(Ocislovane_filmy(100));
        mrizka->setCurrentIndex(mrizka->model()->index(0, 0));
        const QHeaderView* h = mrizka->horizontalHeader();
        // Descending, "Film 0" goes to the last row, far below the rows shown.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(mrizka->currentIndex().data().toString(), QStringLiteral("Film 0"));
        QCOMPARE(mrizka->currentIndex().row(), 99);
        QVERIFY(mrizka->viewport()->rect().contains(mrizka->visualRect(mrizka->currentIndex())));
        // Back in ascending order it is the first row again, shown at the top.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(mrizka->currentIndex().row(), 0);
        QVERIFY(mrizka->viewport()->rect().contains(mrizka->visualRect(mrizka->currentIndex())));
    }
};

// QTEST_MAIN creates a full application object, which the shown widget needs.
QTEST_MAIN(Test_mrizka)
#include "test_mrizka.moc"
