// kinotrax-cli run as a separate process: output, exit codes and messages.
#include "list/xls.h"
#include "nastaveni/nastaveni_programu.h"
#include "support/sesit.h"
#include "support/soubory.h"
#include "support/spusteni_cli.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

class Test_cli : public QObject {
    Q_OBJECT

    QTemporaryDir xdg, slozka;

    // Runs the CLI against the xdg folder. Its settings and backups are then read from
    // xdg.path()/Kinotrax.
    Vysledek_cli Spustit(const QStringList& argumenty) { return Spustit_cli(argumenty, xdg.path()); }

    // Writes a list into slozka with a header row "záhlaví" and the given column count, which
    // defaults to 26, and returns its path.
    QString Seznam_s(const QString& jmeno, const QVector<QStringList>& filmy, int sloupcu = 26)
    {
        return Zapsat_seznam(slozka.filePath(jmeno), filmy, "záhlaví", sloupcu);
    }

private slots:
    void vypis_jako_program()
    {
        // The remembered sort: year, descending.
        Nastaveni_programu n;
        n.razeni_sloupec = 5;
        n.razeni = 1;
        QDir().mkpath(xdg.path() + "/Kinotrax");
        QVERIFY(Zapsat_nastaveni(xdg.path() + "/Kinotrax/Kinotrax.ini", n));

        // These are 18-column rows. The empty row between the two films must not appear in the
        // output.
        QStringList stary(18);
        stary[0] = "Starý „film“";
        stary[4] = "(1950)";
        stary[5] = "90–120";
        QStringList novy(18);
        novy[0] = "Nový\nřádek | \"x\"";
        novy[4] = "2020";
        const QString cesta = Seznam_s("starý.xls", {stary, QStringList(18), novy}, 18);
        const Vysledek_cli v = Spustit({"vypis", cesta});
        QCOMPARE(v.kod, 0);
        QVERIFY(v.err.isEmpty());
        const QJsonArray filmy = QJsonDocument::fromJson(v.out).array();
        // Each film is widened to 26 cells, and its cells land one column further right: year at
        // 5, length at 6.
        QCOMPARE(filmy.size(), 2);
        QCOMPARE(filmy[0].toArray().size(), 26);
        // The newer film comes first because of the remembered descending year sort. Newlines,
        // pipes and quotes survive the JSON output.
        QCOMPARE(filmy[0].toArray()[0].toString(), QString("Nový\nřádek | \"x\""));
        QCOMPARE(filmy[1].toArray()[0].toString(), QString("Starý „film“"));
        // "(1950)" is printed as a bare year, and "90–120" is printed as "90 (120)".
        QCOMPARE(filmy[1].toArray()[5].toString(), QString("1950"));
        QCOMPARE(filmy[1].toArray()[6].toString(), QString("90 (120)"));
    }

    void preved_zachova_filmy()
    {
        const QString vstup = Seznam_s("vstup.xls", {{"B", "b"}, {"A", "a"}});
        const QString vystup = slozka.filePath("výstup.xls");
        const Vysledek_cli v = Spustit({"preved", vstup, vystup});
        QCOMPARE(v.kod, 0);
        QVERIFY(v.out.isEmpty());
        xls::List list;
        QVERIFY(xls::Precist(vystup, list));
        QCOMPARE(list.pocet_sloupcu, 26);
        // The output has a header row plus the two films. The header is the program's own column
        // names, not the input's "záhlaví".
        QCOMPARE(list.radky.size(), 3);
        QCOMPARE(list.radky[0][0], QString("Název"));
        QCOMPARE(list.radky[0][22], QString("Poznámka"));
        // Both files must list the same films in the same form.
        QCOMPARE(Spustit({"vypis", vystup}).out, Spustit({"vypis", vstup}).out);

        // Converted again over it, by paths relative to the working folder: the list that was
        // there goes to the backups, under its full path's name as the program's backups are.
        const QByteArray predtim = Precist_soubor(vystup);
        // The fourth argument is the working folder, so the relative paths resolve inside slozka.
        QCOMPARE(Spustit_cli({"preved", "vstup.xls", "výstup.xls"}, xdg.path(), {}, slozka.path()).kod, 0);
        const QFileInfoList zalohy = QDir(xdg.path() + "/Kinotrax/zálohy").entryInfoList({"*.xls"}, QDir::Files);
        QCOMPARE(zalohy.size(), 1);
        // The backup file name starts with '~'.
        QVERIFY2(zalohy[0].fileName().startsWith(u'~'), qPrintable(zalohy[0].fileName()));
        QFile zaloha(zalohy[0].filePath());
        QVERIFY(zaloha.open(QIODevice::ReadOnly));
        QCOMPARE(zaloha.readAll(), predtim);
    }

    // Over a list whose backup cannot be made (and with a name too long for a plain backup name)
    // the verb fails and leaves the list as it was.
    void preved_bez_zalohy_neprepise()
    {
        const QString vstup = Seznam_s("vstup.xls", {{"Nový"}});
        // The sentence is repeated four times and nested as two folders, so the full path is long.
        const QString kus = QString("Žluťoučký kůň úpěl ďábelské ódy ").repeated(4).trimmed();
        QVERIFY(QDir(slozka.path()).mkpath(kus + "/" + kus));
        const QString vystup = Seznam_s(kus + "/" + kus + "/starý.xls", {{"Starý"}});
        const QByteArray stary = Precist_soubor(vystup);
        QCOMPARE(Spustit({"preved", vstup, vystup}).kod, 0);
        // Even for the long path, the backup name must fit 255 bytes.
        const QStringList zalohy = QDir(xdg.path() + "/Kinotrax/zálohy").entryList({"*~starý%*.xls"}, QDir::Files);
        QCOMPARE(zalohy.size(), 1);
        QVERIFY(zalohy[0].toUtf8().size() <= 255);

        QVERIFY(QDir(xdg.path() + "/Kinotrax/zálohy").removeRecursively());
        // A plain file where the backups folder should be, so the folder cannot be created.
        Zapsat_soubor(xdg.path() + "/Kinotrax/zálohy", QByteArray("soubor místo složky"));
        const QByteArray predtim = Precist_soubor(vystup);
        const Vysledek_cli v = Spustit({"preved", vstup, vystup});
        // The verb fails with code 1 and the list is unchanged. It differs from "Starý" because
        // the first conversion already replaced it.
        QCOMPARE(v.kod, 1);
        QVERIFY(QString::fromUtf8(v.err).contains("Nepodařilo se vytvořit složku pro zálohy"));
        QCOMPARE(Precist_soubor(vystup), predtim);
        QVERIFY(predtim != stary);
    }

    void vystup_nejde_zapsat()
    {
        // A full disk: the output is incomplete, so the verb fails.
        const QString seznam = Seznam_s("plny.xls", {{"Film"}});
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", xdg.path());
        p.setProcessEnvironment(env);
        // On Linux, every write to /dev/full fails for lack of space.
        p.setStandardOutputFile("/dev/full");
        p.start(QStringLiteral(KINOTRAX_CLI), {"vypis", seznam});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardError().trimmed(), QByteArray("kinotrax-cli: výstup nelze zapsat"));
    }

    void chyby_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("v_chybe");
        QTest::newRow("neexistuje") << QStringList{"vypis", "/nikde/seznam.xls"} << 1 << "/nikde/seznam.xls";
        // The "@…" names are replaced by the real paths before the run.
        QTest::newRow("není sešit") << QStringList{"vypis", "@text"} << 1 << "text.xls";
        QTest::newRow("useknutý sešit") << QStringList{"vypis", "@useknuty"} << 1 << "useknuty.xls";
        // The container's mini stream cut-off damaged: the library cannot open the workbook stream.
        QTest::newRow("poškozený kontejner") << QStringList{"vypis", "@kontejner"} << 1 << "sešit je poškozen";
        QTest::newRow("převod nejde uložit") << QStringList{"preved", "@platny", "/nikde/x.xls"} << 1 << "/nikde/x.xls";
        // Usage errors exit with 2 and print the usage text.
        QTest::newRow("neznámý příkaz") << QStringList{"smaz"} << 2 << "Použití";
        QTest::newRow("chybí argument") << QStringList{"vypis"} << 2 << "Použití";
        QTest::newRow("navíc argument") << QStringList{"vypis", "a.xls", "b.xls"} << 2 << "Použití";
    }
    void chyby()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, v_chybe);
        QFile text(slozka.filePath("text.xls"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("toto není sešit");
        text.close();
        const QString platny = Seznam_s("platny.xls", {{"A"}});
        QFile cely(platny), useknuty(slozka.filePath("useknuty.xls"));
        QVERIFY(cely.open(QIODevice::ReadOnly) && useknuty.open(QIODevice::WriteOnly));
        const QByteArray obsah = cely.readAll();
        // Only the first 1500 bytes are written, which gives a cut-off workbook.
        useknuty.write(obsah.left(1500));
        useknuty.close();
        QByteArray poskozeny = obsah;
        // XOR with 0xFF flips all eight bits of that byte, so the byte surely differs.
        poskozeny[56] = char(poskozeny[56] ^ 0xFF);
        Zapsat_soubor(slozka.filePath("kontejner.xls"), poskozeny);
        for (QString& a : argumenty)
            a.replace("@text", text.fileName()).replace("@platny", platny).replace("@useknuty", useknuty.fileName())
                .replace("@kontejner", slozka.filePath("kontejner.xls"));
        const Vysledek_cli v = Spustit(argumenty);
        QCOMPARE(v.kod, kod);
        QVERIFY(v.out.isEmpty());
        QVERIFY2(QString::fromUtf8(v.err).contains(v_chybe), v.err.constData());
        // A failed run with code 1 prints exactly one line of message.
        if (kod == 1)
            QCOMPARE(v.err.count('\n'), 1);
    }

    void napoveda()
    {
        // Both no arguments and --help print the help and exit with 0.
        for (const QStringList& a : {QStringList(), QStringList{"--help"}}) {
            const Vysledek_cli v = Spustit(a);
            QCOMPARE(v.kod, 0);
            QVERIFY(v.out.contains("vypis") && v.out.contains("preved") && v.out.contains("statistika SEZNAM.xls"));
        }
    }
};

QTEST_GUILESS_MAIN(Test_cli)
#include "test_cli.moc"
