// The main window's starting size and place from the remembered ones, the columns and the
// screen; small windows kept on the screen.
#include "browse/umisteni_okna.h"
#include "nastaveni/nastaveni_programu.h"

#include <QTest>

class Test_umisteni_okna : public QObject {
    Q_OBJECT
private slots:
    void velikost_okna_data()
    {
        QTest::addColumn<bool>("pamatovat");
        QTest::addColumn<bool>("herci");  // the actor side bar open
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("nejmensi");  // the width the shown columns need
        QTest::addColumn<QSize>("velikost");
        QTest::newRow("nepamatovat") << false << true << 1500 << 900 << 900 << QSize(1084, 728);
        QTest::newRow("nepamatovat bez lišty") << false << false << 1500 << 900 << 900 << QSize(960, 728);
        QTest::newRow("úzké zůstane navržené") << true << true << 1000 << 700 << 900 << QSize(1084, 700);
        QTest::newRow("úzké bez lišty") << true << false << 1000 << 700 << 900 << QSize(960, 700);
        QTest::newRow("1083 zůstane navržené") << true << true << 1083 << 700 << 900 << QSize(1084, 700);
        QTest::newRow("širší bez rámu") << true << true << 1200 << 700 << 900 << QSize(1188, 700);
        QTest::newRow("širší bez lišty zůstane") << true << false << 1200 << 700 << 900 << QSize(1188, 700);
        QTest::newRow("nízké na 560") << true << true << 1084 << 400 << 900 << QSize(1072, 560);
        QTest::newRow("vysoké na obrazovku") << true << true << 1084 << 3000 << 900 << QSize(1072, 1040);
        // More columns shown than the designed width holds: as wide as they need, at most the screen.
        QTest::newRow("sloupce rozšíří") << false << true << 1084 << 728 << 1555 << QSize(1555, 728);
        QTest::newRow("zapamatované rozšíří") << true << true << 1200 << 728 << 1555 << QSize(1555, 728);
        QTest::newRow("sloupce nejvýš na obrazovku") << false << true << 1084 << 728 << 2100 << QSize(1920, 728);
        QTest::newRow("zapamatované nejvýš na obrazovku") << true << true << 2500 << 728 << 900 << QSize(1920, 728);
    }
    void velikost_okna()
    {
        QFETCH(bool, pamatovat);
        QFETCH(bool, herci);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, nejmensi);
        QFETCH(QSize, velikost);
        Nastaveni_programu n;
        n.pamatovat_velikost = pamatovat;
        n.herci_s_fotkami = herci;
        n.velikost_x = x;
        n.velikost_y = y;
        // A 1920 × 1080 screen with a 40 pixel panel.
        QCOMPARE(Velikost_okna(n, QSize(nejmensi, 560), QSize(1920, 1040)), velikost);
    }

    void na_obrazovce_data()
    {
        QTest::addColumn<QRect>("obrazovka");
        QTest::addColumn<QRect>("okno");
        QTest::addColumn<QPoint>("stred");  // where a centred window goes
        QTest::addColumn<QPoint>("posunute");  // where the window at its place goes
        const QRect velka(0, 0, 1600, 1000), mala(0, 0, 1280, 800), s_panelem(0, 30, 1280, 770);
        // Centred for the width it has after widening, not for the designed width.
        QTest::newRow("širší na střed") << velka << QRect(258, 100, 1555, 728) << QPoint(22, 136) << QPoint(45, 100);
        QTest::newRow("vejde se") << velka << QRect(100, 100, 1084, 728) << QPoint(258, 136) << QPoint(100, 100);
        QTest::newRow("přes pravý okraj") << mala << QRect(258, 50, 1084, 728) << QPoint(98, 36) << QPoint(196, 50);
        QTest::newRow("přes levý a horní okraj") << mala << QRect(-40, -10, 900, 600) << QPoint(190, 100) << QPoint(0, 0);
        QTest::newRow("pod panelem") << s_panelem << QRect(10, 0, 900, 600) << QPoint(190, 115) << QPoint(10, 30);
        QTest::newRow("větší než obrazovka") << mala << QRect(300, 0, 1555, 900) << QPoint(0, 0) << QPoint(0, 0);
    }
    void na_obrazovce()
    {
        QFETCH(QRect, obrazovka);
        QFETCH(QRect, okno);
        QFETCH(QPoint, stred);
        QFETCH(QPoint, posunute);
        QCOMPARE(Na_stred(okno.size(), obrazovka), stred);
        QCOMPARE(Na_obrazovce(okno, obrazovka), posunute);
    }

    void mimo_okno()
    {
        const QRect obrazovka(0, 0, 1280, 800);
        const QRect prubeh(460, 365, 360, 92);
        // Away from the progress window it stays; over it, it moves below it, or above it (as far
        // as the screen allows).
        QCOMPARE(Mimo_okno(QRect(10, 10, 300, 120), prubeh, obrazovka), QPoint(10, 10));
        QCOMPARE(Mimo_okno(QRect(490, 340, 300, 120), prubeh, obrazovka), QPoint(490, 457));
        QCOMPARE(Mimo_okno(QRect(490, 340, 300, 400), prubeh, obrazovka), QPoint(490, 0));
        QCOMPARE(Mimo_okno(QRect(490, 600, 300, 120), QRect(460, 600, 360, 150), obrazovka), QPoint(490, 480));
    }

    void u_bunky()
    {
        const QRect obrazovka(0, 0, 1280, 800);
        const QSize okno(200, 40);
        // Below the cell, its left edge at the cell's.
        QCOMPARE(U_bunky(QRect(500, 300, 102, 20), okno, obrazovka), QPoint(500, 320));
        // No room below the last rows: above the cell.
        QCOMPARE(U_bunky(QRect(500, 770, 102, 20), okno, obrazovka), QPoint(500, 730));
        // A cell at the right edge: the window stays on the screen.
        QCOMPARE(U_bunky(QRect(1200, 300, 102, 20), okno, obrazovka), QPoint(1080, 320));
    }
};

QTEST_GUILESS_MAIN(Test_umisteni_okna)
#include "test_umisteni_okna.moc"
