// Text helpers, path rules, the data folder, the error log and the clock.
#include "browse/umisteni_okna.h"
#include "nastaveni/nastaveni_programu.h"
#include "platforma/cesty.h"
#include "platforma/datova_slozka.h"
#include "zaklad/hodiny.h"
#include "zaklad/log_chyb.h"
#include "zaklad/text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class Test_zaklad : public QObject {
    Q_OBJECT
private slots:
    void pozice_data()
    {
        QTest::addColumn<QString>("funkce");
        QTest::addColumn<QString>("co");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("vysledek");
        QTest::newRow("PosStart od 3") << "PosStart" << "|" << "a|b|c" << 3 << 2;
        QTest::newRow("PosStart za koncem") << "PosStart" << "x" << "abc" << 4 << 0;
        QTest::newRow("PosStart c od 2") << "PosStart" << "c" << "abc" << 2 << 2;
        QTest::newRow("PosStart na zacatku") << "PosStart" << "a" << "abc" << 1 << 1;
        QTest::newRow("PosStart nenalezeno") << "PosStart" << "z" << "abc" << 1 << 0;
        QTest::newRow("LastPos") << "LastPos" << "a" << "banana" << 0 << 6;
        QTest::newRow("LastPos nic") << "LastPos" << "x" << "banana" << 0 << 0;
        QTest::newRow("CountPos") << "CountPos" << "an" << "banana" << 0 << 2;
        QTest::newRow("CountPos neprekryvajici") << "CountPos" << "aa" << "aaaa a" << 0 << 2;
        QTest::newRow("CountPos prazdne") << "CountPos" << "" << "banana" << 0 << 0;
    }
    void pozice()
    {
        QFETCH(QString, funkce);
        QFETCH(QString, co);
        QFETCH(QString, s);
        QFETCH(int, od);
        QFETCH(int, vysledek);
        const int v = funkce == "PosStart" ? PosStart(co, s, od) : funkce == "LastPos" ? LastPos(co, s) : CountPos(co, s);
        QCOMPARE(v, vysledek);
    }

    void nazev_vedlejsiho_souboru_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("nazev");
        QTest::newRow("win") << R"(C:\Filmy\seznam.xls)" << true << "C~~Filmy~seznam";
        QTest::newRow("win koren") << R"(D:\a.xls)" << true << "D~~a";
        QTest::newRow("posix") << "/home/u/seznam.xls" << false << "~home~u~seznam";
        QTest::newRow("posix česky") << "/home/u/Filmy čeština/můj.xls" << false << "~home~u~Filmy čeština~můj";
    }
    void nazev_vedlejsiho_souboru()
    {
        QFETCH(QString, cesta);
        QFETCH(bool, windows);
        QFETCH(QString, nazev);
        const Styl_cesty styl = windows ? Styl_cesty::windows : Styl_cesty::posix;
        QCOMPARE(Nazev_vedlejsiho_souboru(cesta, styl), nazev);
        QCOMPARE(Cesta_seznamu_z_nazvu(nazev, styl), cesta);
    }

    void tilda_v_ceste_se_nevrati()
    {
        QCOMPARE(Cesta_seznamu_z_nazvu(Nazev_vedlejsiho_souboru("/a~b/s.xls", Styl_cesty::posix), Styl_cesty::posix),
                 QString("/a/b/s.xls"));
        QCOMPARE(Cesta_seznamu_z_nazvu(Nazev_vedlejsiho_souboru(R"(C:\a~b\s.xls)", Styl_cesty::windows), Styl_cesty::windows),
                 QString(R"(C:\a\b\s.xls)"));
    }

    void datova_slozka()
    {
        QTemporaryDir program, xdg;
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        const QString roaming = Urcit_datovou_slozku(program.path());
        QCOMPARE(roaming, xdg.path() + "/Kinotrax/");
        QVERIFY(QFileInfo(roaming).isDir());

        QTemporaryDir xdg2;
        qputenv("XDG_DATA_HOME", xdg2.path().toUtf8());
        QFile ini(program.path() + "/Kinotrax.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.close();
        QCOMPARE(Urcit_datovou_slozku(program.path()), program.path() + "/");
        QVERIFY(!QFileInfo::exists(xdg2.path() + "/Kinotrax"));
    }

    void log_chyb_ze_vice_vlaken()
    {
        QTemporaryDir dir;
        Nastavit_datovou_slozku(dir.path());
        Nastavit_hodiny([] { return QDateTime(QDate(2026, 4, 18), QTime(14, 5, 33, 999)); });
        QVERIFY(Zapsat_chybu("Stažení stránky\radresa: http://x", "Časový limit"));
        QList<QThread*> vlakna;
        for (int i = 0; i < 4; ++i) {
            vlakna << QThread::create([] {
                for (int j = 0; j < 50; ++j)
                    Zapsat_chybu("předmět", "chyba");
            });
            vlakna.last()->start();
        }
        for (auto* v : vlakna) {
            v->wait();
            delete v;
        }
        Nastavit_hodiny({});
        QFile log(dir.path() + "/chyby.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.startsWith("2026-04-18 14:05:33\r\nStažení stránky\r\nadresa: http://x\r\nČasový limit\r\n\r\n"));
        QCOMPARE(text.count("předmět\r\nchyba\r\n\r\n"), 200);
        QCOMPARE(text.count("\r\n"), 5 + 200 * 4);

        Smazat_log_chyb();
        QVERIFY(!QFileInfo::exists(dir.path() + "/chyby.log"));
    }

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

    void zaokrouhleni_na_sekundy()
    {
        const QDateTime t(QDate(2026, 1, 2), QTime(12, 0, 0, 999));
        QCOMPARE(Zaokrouhlit_na_sekundy(t), QDateTime(QDate(2026, 1, 2), QTime(12, 0, 0, 0)));
    }
};

QTEST_GUILESS_MAIN(Test_zaklad)
#include "test_zaklad.moc"
