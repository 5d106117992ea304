// The program's version number, its display form and the comparison of version numbers.
#include "zaklad/verze.h"

#include <QTest>

class Test_verze : public QObject {
    Q_OBJECT
private slots:
    void vestavena_je_verze_projektu()
    {
        // yy.mm.dd.b of CMake's project() as seven digits, leading zeros of month and day kept.
        const QStringList casti = QStringLiteral(VERZE_PROJEKTU).split(QLatin1Char('.'));
        // Exactly four parts are required before the loop below indexes them. With fewer parts,
        // `casti[3]` would be out of range.
        QCOMPARE(casti.size(), 4);
        QString ocekavana;
        for (int i = 0; i < 3; ++i)
            ocekavana += QStringLiteral("%1").arg(casti[i].toInt(), 2, 10, QLatin1Char('0'));
        // The build number is appended as written, without padding.
        ocekavana += casti[3];
        QCOMPARE(Vestavena_verze(), ocekavana);
    }

    void s_datem_data()
    {
        QTest::addColumn<QString>("verze");
        QTest::addColumn<QString>("vysledek");
        // The digits are read as yy, mm, dd and then the build number. Here 26, 04, 18 and build 1
        // are shown as 18/04/2026.
        QTest::newRow("priklad") << "2604181" << "2604181 (18/04/2026)";
        QTest::newRow("konec roku") << "2612319" << "2612319 (31/12/2026)";
        // "3001020" splits into year 30, month 01, day 02 and build 0. The year maps to 2030, and
        // the date is shown day first.
        QTest::newRow("leden") << "3001020" << "3001020 (02/01/2030)";
    }
    void s_datem()
    {
        QFETCH(QString, verze);
        QFETCH(QString, vysledek);
        QCOMPARE(Verze_s_datem(verze), vysledek);
    }

    void novejsi_data()
    {
        QTest::addColumn<QString>("verze");
        QTest::addColumn<QString>("nez");
        QTest::addColumn<bool>("novejsi");
        QTest::newRow("stejna") << "2604181" << "2604181" << false;
        QTest::newRow("vyssi posledni cislice") << "2604182" << "2604181" << true;
        QTest::newRow("starsi") << "2604171" << "2604181" << false;
        // The rows show that versions compare as numbers, so a longer digit string is newer.
        // Non-numeric text is never newer than a number, while any number is newer than an empty
        // string.
        QTest::newRow("delsi cislo je vetsi") << "12604181" << "2604181" << true;
        QTest::newRow("text neni verze") << "abc" << "2604181" << false;
        QTest::newRow("prazdna") << "" << "0" << false;
        QTest::newRow("cokoli je novejsi nez necislo") << "2604181" << "" << true;
    }
    void novejsi()
    {
        QFETCH(QString, verze);
        QFETCH(QString, nez);
        QFETCH(bool, novejsi);
        QCOMPARE(Je_novejsi_verze(verze, nez), novejsi);
    }
};

QTEST_GUILESS_MAIN(Test_verze)
#include "test_verze.moc"
