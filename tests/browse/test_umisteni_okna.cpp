// The main window's starting size from the remembered one, the actor side bar and the screen.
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
        QTest::addColumn<QSize>("velikost");
        QTest::newRow("nepamatovat") << false << true << 1500 << 900 << QSize(1084, 728);
        QTest::newRow("nepamatovat bez lišty") << false << false << 1500 << 900 << QSize(960, 728);
        QTest::newRow("úzké zůstane navržené") << true << true << 1000 << 700 << QSize(1084, 700);
        QTest::newRow("úzké bez lišty") << true << false << 1000 << 700 << QSize(960, 700);
        QTest::newRow("1083 zůstane navržené") << true << true << 1083 << 700 << QSize(1084, 700);
        QTest::newRow("širší bez rámu") << true << true << 1200 << 700 << QSize(1188, 700);
        QTest::newRow("širší bez lišty zůstane") << true << false << 1200 << 700 << QSize(1188, 700);
        QTest::newRow("nízké na 560") << true << true << 1084 << 400 << QSize(1072, 560);
        QTest::newRow("vysoké na obrazovku") << true << true << 1084 << 3000 << QSize(1072, 1040);
    }
    void velikost_okna()
    {
        QFETCH(bool, pamatovat);
        QFETCH(bool, herci);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QSize, velikost);
        Nastaveni_programu n;
        n.pamatovat_velikost = pamatovat;
        n.herci_s_fotkami = herci;
        n.velikost_x = x;
        n.velikost_y = y;
        QCOMPARE(Velikost_okna(n, 1040), velikost);  // a 1080 screen with a 40 pixel panel
    }
};

QTEST_GUILESS_MAIN(Test_umisteni_okna)
#include "test_umisteni_okna.moc"
