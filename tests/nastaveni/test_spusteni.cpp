// What start-up does with the data folder: the folder itself, the old log and pictures, the first run.
#include "nastaveni/nastaveni_programu.h"
#include "nastaveni/spusteni.h"
#include "platforma/datova_slozka.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class Test_spusteni : public QObject {
    Q_OBJECT
private slots:
    // XDG_DATA_HOME is redirected, so the data folder lands in a temporary directory. Start-up
    // deletes chyby.log and moves pictures from "obrazky" to "obrázky", dropping empty ones. It
    // returns true only while Kinotrax.ini is missing.
    void pripraveni_startu()
    {
        QTemporaryDir program, xdg;
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        const QString slozka_dat = xdg.path() + "/Kinotrax/";
        QDir().mkpath(slozka_dat + "obrazky");
        QFile prazdny(slozka_dat + "obrazky/prazdny.jpg"), plny(slozka_dat + "obrazky/plny.jpg"), log(slozka_dat + "chyby.log");
        for (QFile* f : {&prazdny, &plny, &log}) {
            QVERIFY(f->open(QIODevice::WriteOnly));
            // The empty picture stays at zero bytes; the others get one byte.
            if (f != &prazdny)
                f->write("x");
            f->close();
        }
        Nastaveni_programu n;
        QVERIFY(Pripravit_start(program.path(), n));  // no settings file: the first run
        QCOMPARE(Datova_slozka(), slozka_dat);
        QVERIFY(!QFileInfo::exists(slozka_dat + "chyby.log"));
        QVERIFY(!QFileInfo::exists(slozka_dat + "obrazky"));
        QVERIFY(QFileInfo::exists(slozka_dat + "obrázky/plny.jpg"));
        QVERIFY(!QFileInfo::exists(slozka_dat + "obrázky/prazdny.jpg"));
        QVERIFY(Zapsat_nastaveni(slozka_dat + "Kinotrax.ini", n));
        QVERIFY(!Pripravit_start(program.path(), n));
    }
};

QTEST_GUILESS_MAIN(Test_spusteni)
#include "test_spusteni.moc"
