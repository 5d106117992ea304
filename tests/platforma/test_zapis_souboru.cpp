// Writing a whole file: on a full disk the old file stays as it was, never replaced by a short one.
#include "platforma/zapis_souboru.h"
#include "support/limit_velikosti.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

class Test_zapis_souboru : public QObject {
    Q_OBJECT
private slots:
    void plny_disk_necha_stary_soubor_data()
    {
        QTest::addColumn<int>("bajtu");
        // A small file stays in the buffer until the commit; a big one fails while written.
        QTest::newRow("malý, v bufferu") << 3000;
        QTest::newRow("velký") << 3000000;
    }
    void plny_disk_necha_stary_soubor()
    {
        QFETCH(int, bajtu);
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath("seznam.xls");
        Zapsat_soubor(cesta, QByteArray("starý obsah"));
        {
            const Limit_velikosti plny(1024);
            QVERIFY(!Zapsat_cely_soubor(cesta, QByteArray(bajtu, 'n')));
        }
        QCOMPARE(Precist_soubor(cesta), QByteArray("starý obsah"));
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"seznam.xls"});
        QVERIFY(Zapsat_cely_soubor(cesta, QByteArray(bajtu, 'n')));
        QCOMPARE(Precist_soubor(cesta).size(), bajtu);
    }
};

QTEST_GUILESS_MAIN(Test_zapis_souboru)
#include "test_zapis_souboru.moc"
