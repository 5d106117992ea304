// Where the data folder is: beside a portable copy, otherwise under XDG_DATA_HOME.
#include "platforma/datova_slozka.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class Test_datova_slozka : public QObject {
    Q_OBJECT
private slots:
    void datova_slozka()
    {
        QTemporaryDir program, xdg;
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        // Without an ini file beside the program, the folder is Kinotrax under XDG_DATA_HOME, and
        // it is created.
        const QString roaming = Urcit_datovou_slozku(program.path());
        QCOMPARE(roaming, xdg.path() + "/Kinotrax/");
        QVERIFY(QFileInfo(roaming).isDir());

        // A fresh XDG folder shows that no Kinotrax folder appears there once the program is
        // portable.
        QTemporaryDir xdg2;
        qputenv("XDG_DATA_HOME", xdg2.path().toUtf8());
        // An empty Kinotrax.ini beside the program is enough to make the data folder the program's
        // own.
        QFile ini(program.path() + "/Kinotrax.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.close();
        QCOMPARE(Urcit_datovou_slozku(program.path()), program.path() + "/");
        QVERIFY(!QFileInfo::exists(xdg2.path() + "/Kinotrax"));
    }
};

QTEST_GUILESS_MAIN(Test_datova_slozka)
#include "test_datova_slozka.moc"
