// Writing a whole file: on a full disk the old file stays as it was, never replaced by a short one.
// Reading a small one: only a regular file of a sane size is read, so nothing blocks or floods.
#include "platforma/cteni_souboru.h"
#include "platforma/zapis_souboru.h"
#include "support/limit_velikosti.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class Test_zapis_a_cteni : public QObject {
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

    void jen_obycejny_maly_soubor_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<bool>("precten");
        QTest::newRow("obyčejný") << "obyčejný" << true;
        QTest::newRow("roura") << "roura" << false;
        QTest::newRow("odkaz na /dev/zero") << "zero" << false;
        QTest::newRow("složka") << "složka" << false;
        QTest::newRow("příliš velký") << "velký" << false;
        QTest::newRow("chybí") << "chybí" << false;
    }
    void jen_obycejny_maly_soubor()
    {
        QFETCH(QString, druh);
        QFETCH(bool, precten);
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath("Kinotrax.ini");
        if (druh == "obyčejný")
            Zapsat_soubor(cesta, QByteArray("[hlavní]\r\n"));
        else if (druh == "roura")
            QCOMPARE(mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
        else if (druh == "zero")
            QVERIFY(QFile::link("/dev/zero", cesta));
        else if (druh == "složka")
            QVERIFY(QDir(slozka.path()).mkdir("Kinotrax.ini"));
        else if (druh == "velký")
            Zapsat_soubor(cesta, 1024 * 1024 + 1);
        const std::optional<QByteArray> obsah = Precist_maly_soubor(cesta, 1024 * 1024);
        QCOMPARE(obsah.has_value(), precten);
        if (precten)
            QCOMPARE(*obsah, QByteArray("[hlavní]\r\n"));
    }
};

QTEST_GUILESS_MAIN(Test_zapis_a_cteni)
#include "test_zapis_a_cteni.moc"
