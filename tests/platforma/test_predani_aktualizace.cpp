// The hand-over script on a copy of a small executable in a temporary folder: it waits for the
// process, replaces the executable in place and deletes itself.
#include "platforma/predani_aktualizace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class Test_predani_aktualizace : public QObject {
    Q_OBJECT
private slots:
    void nahradi_program_az_po_skonceni()
    {
        QTemporaryDir slozka;
        const QString program = slozka.filePath(QStringLiteral("kinotrax"));
        const QString novy = slozka.filePath(QStringLiteral("Kinotrax.tmp"));
        const QString skript = slozka.filePath(QStringLiteral("aktualizace.sh"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/false"), program));
        QVERIFY(QFile::copy(QStringLiteral("/bin/echo"), novy));
        const QByteArray nova_data = Obsah(novy);
        QVERIFY(nova_data != Obsah(program));

        // The program's process, still running when the script starts.
        QProcess bezici;
        bezici.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        QVERIFY(bezici.waitForStarted());
        QVERIFY(Spustit_predani(program, novy, bezici.processId()));
        QTest::qWait(300);
        QVERIFY(QFile::exists(novy));
        QVERIFY(QFile::exists(skript));
        QVERIFY(Obsah(program) != nova_data);

        bezici.kill();
        QVERIFY(bezici.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(skript), 10000);
        QVERIFY(!QFile::exists(novy));
        QCOMPARE(Obsah(program), nova_data);
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("kinotrax")});
        // The new executable runs under the old name.
        QProcess novy_program;
        novy_program.start(program, {QStringLiteral("nová verze")});
        QVERIFY(novy_program.waitForFinished());
        QCOMPARE(novy_program.readAllStandardOutput(), QByteArray("nová verze\n"));
    }

    void nazvy_s_mezerami_a_uvozovkami()
    {
        // The names reach the script as arguments, never as shell text.
        QTemporaryDir slozka;
        QVERIFY(QDir(slozka.path()).mkdir(QStringLiteral("Můj \"program\" $HOME")));
        const QString program = slozka.filePath(QStringLiteral("Můj \"program\" $HOME/kinotrax; rm -rf x"));
        const QString novy = slozka.filePath(QStringLiteral("Můj \"program\" $HOME/Kinotrax.tmp"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/false"), program));
        QVERIFY(QFile::copy(QStringLiteral("/bin/true"), novy));
        // A process that has ended already.
        QProcess skoncil;
        skoncil.start(QStringLiteral("/bin/true"));
        QVERIFY(skoncil.waitForStarted());
        const qint64 pid = skoncil.processId();
        QVERIFY(skoncil.waitForFinished());
        QVERIFY(Spustit_predani(program, novy, pid));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(novy), 10000);
        QCOMPARE(Obsah(program), Obsah(QStringLiteral("/bin/true")));
    }

    void bez_procesu_nic_nespusti()
    {
        // Without a real pid the script would wait on the whole process group for ever.
        QTemporaryDir slozka;
        QVERIFY(!Spustit_predani(slozka.filePath(QStringLiteral("kinotrax")), slozka.filePath(QStringLiteral("Kinotrax.tmp")), 0));
        QVERIFY(QDir(slozka.path()).isEmpty());
    }

    void slozka_programu_musi_byt_zapisovatelna()
    {
        QTemporaryDir slozka;
        QVERIFY(Lze_aktualizovat_sam(slozka.filePath(QStringLiteral("kinotrax"))));
        // A folder nobody may write to, not even root, as /usr/bin is to a user.
        QVERIFY(!Lze_aktualizovat_sam(QStringLiteral("/proc/1/kinotrax")));
        QVERIFY(!QFile::exists(QStringLiteral("/proc/1/aktualizace.sh")));
    }
};

QTEST_GUILESS_MAIN(Test_predani_aktualizace)
#include "test_predani_aktualizace.moc"
