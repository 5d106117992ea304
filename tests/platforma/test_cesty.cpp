// Names of side files made from list paths and back, in both path styles.
#include "platforma/cesty.h"

#include <QTest>

class Test_cesty : public QObject {
    Q_OBJECT
private slots:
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
};

QTEST_GUILESS_MAIN(Test_cesty)
#include "test_cesty.moc"
