// kinotrax-cli kopirovat run as a separate process: the films of the filters through the data
// folder's templates, in each form the clipboard gets, and its failures.
#include "nastaveni/nastaveni_programu.h"
#include "output/rtf.h"
#include "support/sesit.h"
#include "support/soubory.h"
#include "support/spusteni_cli.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Each test runs kinotrax-cli as a child process with xdg as its XDG root. The list in slozka and
// both template pairs are written once in initTestCase and shared by every test, so tests must not
// change them; only the settings file is removed between tests.
class Test_cli_kopirovat : public QObject {
    Q_OBJECT

    QTemporaryDir xdg, slozka;
    // Path returned by Zapsat_seznam in initTestCase; it is empty if writing failed, which
    // initTestCase checks before any test runs.
    QString seznam;

    // Kinotrax folder under the XDG root that each run is given; the named templates and
    // Kinotrax.ini are placed here.
    QString Data() const { return xdg.path() + "/Kinotrax/"; }
    Vysledek_cli Spustit(const QStringList& argumenty) { return Spustit_cli(argumenty, xdg.path()); }

    // Writes a named template as NAME.rtf and its separator as NAME-oddělovač.rtf, the pair that
    // --sablona NAME loads.
    void Ulozit_dvojici(const QString& nazev, const QByteArray& sablona, const QByteArray& oddelovac)
    {
        Zapsat_soubor(Data() + nazev + ".rtf", sablona);
        Zapsat_soubor(Data() + nazev + "-oddělovač.rtf", oddelovac);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(xdg.isValid() && slozka.isValid());
        // Three rows of 26 columns: column 0 is the title, 5 the year and 19 the files as "path
        // (size)|". Only Amadeus gets a file, so the other films print an empty %velikost and keep
        // the space before it, as in "Batman (1989) ".
        QVector<QStringList> filmy(3, QStringList(26));
        filmy[0][0] = "Batman";
        filmy[0][5] = "1989";
        // The ampersand and angle brackets make formaty check the escaping in the HTML output.
        filmy[1][0] = "Amadeus & <spol.>";
        filmy[1][5] = "1984";
        // The expected 1400MB for 1399600000 bytes matches 1399.6 million rounded up.
        filmy[1][19] = "/filmy/Amadeus.mkv (1399600000)|";
        filmy[2][0] = "Přátelé";
        filmy[2][5] = "1994";
        seznam = Zapsat_seznam(slozka.filePath("seznam.xls"), filmy, "záhlaví");
        QVERIFY(!seznam.isEmpty());
        QVERIFY(QDir().mkpath(Data()));
        Formatovany_text sablona;
        // formaty expects this run back from the RTF output as bold with colour 0xFF0000; the rest
        // of the line uses the default format.
        sablona.Pridat("%nazev", Format_znaku{"Calibri", 22, 0xFF0000, true, false, false});
        // The trailing newline is why each film of Moje ends its own line, the last one included.
        sablona.Pridat(" (%rok) %velikost\n", Format_znaku());
        // An empty separator, so nothing stands between the filled-in templates.
        Ulozit_dvojici("Moje", Zapsat_rtf(sablona), Zapsat_rtf(Formatovany_text()));
        // This RTF stops inside open groups; the chyby row for it expects "soubor je neúplný" and
        // exit 1.
        Ulozit_dvojici("Poškozená", "{\\rtf1 {\\b %nazev", Zapsat_rtf(Formatovany_text()));
    }

    // Only sablona_z_nastaveni writes settings. Removing them after each test stops its choice of
    // Moje from replacing the default pair in later runs.
    void cleanup() { QFile::remove(Data() + "Kinotrax.ini"); }

    void text_data()
    {
        QTest::addColumn<QStringList>("volby");
        QTest::addColumn<QString>("text");
        // In title order; the default pair gives one title a line and nothing after the last.
        QTest::newRow("výchozí dvojice") << QStringList() << "Amadeus & <spol.>\nBatman\nPřátelé";
        // This row names --format text; the row below omits --format and still expects plain text.
        QTest::newRow("pojmenovaná šablona") << QStringList{"--sablona", "Moje", "--format", "text"}
                                             << "Amadeus & <spol.> (1984) 1400MB\nBatman (1989) \nPřátelé (1994) \n";
        // 1985-2000 keeps 1989 and 1994 and drops Amadeus from 1984.
        QTest::newRow("s filtrem") << QStringList{"--rok", "1985-2000", "--sablona", "Moje"}
                                   << "Batman (1989) \nPřátelé (1994) \n";
        // A filter that matches nothing is still exit 0, with empty output.
        QTest::newRow("nic neprojde") << QStringList{"--nazev", "zzz"} << "";
    }
    void text()
    {
        QFETCH(QStringList, volby);
        QFETCH(QString, text);
        const Vysledek_cli v = Spustit(QStringList{"kopirovat", seznam} + volby);
        QCOMPARE(v.kod, 0);
        // Prints the child's stderr as the failure message if anything was written.
        QVERIFY2(v.err.isEmpty(), v.err.constData());
        QCOMPARE(QString::fromUtf8(v.out), text);
        // Only the program's start writes the default pair.
        QVERIFY(!QFile::exists(Data() + "schránka.rtf"));
    }

    void sablona_z_nastaveni()
    {
        Nastaveni_programu n;
        // No --sablona is given below, so Moje must come from this settings file.
        n.sablona = "Moje";
        QVERIFY(Zapsat_nastaveni(Data() + "Kinotrax.ini", n));
        // "bat" selects "Batman", so the title filter matches a part of the title regardless of
        // letter case.
        const Vysledek_cli v = Spustit({"kopirovat", seznam, "--nazev", "bat"});
        QCOMPARE(v.kod, 0);
        QCOMPARE(QString::fromUtf8(v.out), QStringLiteral("Batman (1989) \n"));
    }

    void formaty()
    {
        // 1980-1985 leaves only Amadeus, so the RTF holds one filled-in template.
        const Vysledek_cli rtf = Spustit({"kopirovat", seznam, "--sablona", "Moje", "--format", "rtf", "--rok", "1980-1985"});
        QCOMPARE(rtf.kod, 0);
        const auto t = Precist_rtf(rtf.out);
        // Precist_rtf yields nothing when the output cannot be parsed as RTF.
        QVERIFY(t);
        QCOMPARE(t->Text(), QStringLiteral("Amadeus & <spol.> (1984) 1400MB\n"));
        QVERIFY(t->Useky()[0].text == "Amadeus & <spol.>" && t->Useky()[0].format.tucne &&
                t->Useky()[0].format.barva == 0xFF0000);

        const Vysledek_cli html = Spustit({"kopirovat", seznam, "--sablona", "Moje", "--format", "html", "--rok", "1980-1985"});
        QCOMPARE(html.kod, 0);
        // &, < and > come out as entities, and the bold run is a span styled with font-weight.
        QVERIFY(html.out.contains("font-weight:bold\">Amadeus &amp; &lt;spol.&gt;</span>"));
    }

    void chyby_data()
    {
        QTest::addColumn<QStringList>("volby");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("v_chybe");
        // Exit 1 is for a template that fails to load; the rows with exit 2 are refused arguments.
        QTest::newRow("chybí šablona") << QStringList{"--sablona", "Chybi"} << 1 << "šablonu Chybi nelze načíst: soubor nelze přečíst";
        QTest::newRow("poškozená šablona") << QStringList{"--sablona", "Poškozená"} << 1 << "soubor je neúplný";
        // A name that leaves the data folder is refused as an argument (exit 2) instead of failing
        // as a missing file.
        QTest::newRow("šablona mimo složku") << QStringList{"--sablona", "../Moje"} << 2 << "špatný název šablony";
        QTest::newRow("neznámý formát") << QStringList{"--format", "pdf"} << 2 << "--format: pdf";
        // Only the option's name is required in the message.
        QTest::newRow("volba filtru") << QStringList{"--rok", "x"} << 2 << "--rok";
        QTest::newRow("bez hodnoty") << QStringList{"--sablona"} << 2 << "--sablona potřebuje hodnotu";
    }
    void chyby()
    {
        QFETCH(QStringList, volby);
        QFETCH(int, kod);
        QFETCH(QString, v_chybe);
        const Vysledek_cli v = Spustit(QStringList{"kopirovat", seznam} + volby);
        QCOMPARE(v.kod, kod);
        QVERIFY2(QString::fromUtf8(v.err).contains(v_chybe), v.err.constData());
        // A failed run writes nothing to stdout.
        QVERIFY(v.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_cli_kopirovat)
#include "test_cli_kopirovat.moc"
