// kinotrax-cli export run as a separate process: the page of the films that pass the filters in
// the list's order, each option, the data folder's "Další údaje", the PDF with the header and
// footer on every page (read back with pdftotext), and wrong arguments.
#include "support/obrazky.h"
#include "support/pdf.h"
#include "support/sesit.h"
#include "support/soubory.h"
#include "support/spusteni_cli.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>


class Test_cli_export : public QObject {
    Q_OBJECT

    QTemporaryDir xdg, slozka;
    QString seznam;

    QString Data() const { return xdg.path() + "/Kinotrax/"; }
    QString Vystup() const { return slozka.filePath("vystup.htm"); }
    Vysledek_cli Spustit(const QStringList& argumenty) { return Spustit_cli(argumenty, xdg.path()); }

    // The page for the arguments after the list and output.
    QString Stranka(const QStringList& volby)
    {
        QFile::remove(Vystup());
        const Vysledek_cli v = Spustit(QStringList{"export", seznam, Vystup()} + volby);
        if (v.kod != 0)
            qWarning() << v.err;
        return QString::fromUtf8(Precist_soubor(Vystup()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(xdg.isValid() && slozka.isValid());
        QVector<QStringList> filmy;
        for (int i = 0; i < 30; ++i) {
            QStringList f(26);
            f[0] = QStringLiteral("Film %1").arg(i, 2, 10, QLatin1Char('0'));
            f[1] = QStringLiteral("Original %1").arg(i);
            f[5] = QString::number(1970 + i);
            f[15] = "Herec A (1-a), Herec B (2-b)";
            f[18] = QString("Děj filmu. ").repeated(40);
            f[20] = "plakat.png";
            filmy << f;
        }
        filmy[3][0] = "Tom & <Jerry>";
        seznam = Zapsat_seznam(slozka.filePath("Moje filmy.xls"), filmy, "záhlaví");
        QVERIFY(!seznam.isEmpty());
        Zapsat_soubor(Data() + "obrázky/plakat.png", Png());
        Zapsat_soubor(Data() + "další údaje.htm", "<i>Poznámka:</i>\n%moje");
    }

    // The films of the filter in the list's order, escaped, with every part of the block.
    void stranka_filtru()
    {
        const QString s = Stranka({"--rok", "1971-1973"});
        const QRegularExpression nadpis("<h1>(.*?)</h1>");
        QStringList nazvy;
        for (const QRegularExpressionMatch& m : nadpis.globalMatch(s))
            nazvy << m.captured(1);
        QCOMPARE(nazvy, QStringList({"Film 01", "Film 02", "Tom &amp; &lt;Jerry&gt;"}));
        QVERIFY(s.contains("<a class=\"rok\">1971</a>"));
        QVERIFY(s.contains("<img src=\"data:image/png;base64,"));
        QVERIFY(s.contains("<b>Hrají:</b> <a>Herec A, Herec B</a>"));
        QVERIFY(s.contains("<b>Obsah:</b> <a>Děj filmu."));
        QVERIFY(s.contains("<div class=\"dalsi_udaje\"><i>Poznámka:</i><br></div>"));
        QVERIFY(s.contains("<meta charset=\"utf-8\">"));
        QVERIFY(!s.contains("</html>"));
    }

    void volby_data()
    {
        QTest::addColumn<QString>("volba");
        QTest::addColumn<QString>("bez_volby");  // a text the page has only without the option
        QTest::addColumn<QString>("s_volbou");   // and one only with it
        QTest::newRow("bez obrázku") << "--bez-obrazku" << "<img" << "<a class=\"obrazek\"></a>";
        QTest::newRow("bez herců") << "--bez-hercu" << "<p class=\"hraji\">" << "<div class=\"spodek\"><p class=\"obsah\">";
        QTest::newRow("bez obsahu") << "--bez-obsahu" << "<p class=\"obsah\">" << "</a></p><br></div>";
        QTest::newRow("bez stránkování") << "--bez-strankovani" << "<div class=\"film1\">" << "<h1>Film 29</h1>";
        QTest::newRow("originální název") << "--originalni-nazev" << "<h1>Film 01</h1>" << "<h1>Film 01 (Original 1)</h1>";
    }
    void volby()
    {
        QFETCH(QString, volba);
        QFETCH(QString, bez_volby);
        QFETCH(QString, s_volbou);
        const QString bez = Stranka({}), s = Stranka({volba});
        QVERIFY(bez.contains(bez_volby));
        QVERIFY(!s.contains(bez_volby));
        QVERIFY(s.contains(s_volbou));
    }

    // Every printed page carries the list's name above and its number and the count below.
    void pdf()
    {
        const QString pdf = slozka.filePath("vystup.pdf");
        const Vysledek_cli v = Spustit({"export", seznam, Vystup(), "--pdf", pdf});
        QVERIFY2(v.kod == 0, v.err.constData());
        const int stran = Pocet_stran_pdf(pdf);
        QVERIFY(stran > 1);
        // Each sheet of the page on one paper: a sheet the engine lays out taller than the
        // estimate is shrunk to fit, and no page break is lost.
        QCOMPARE(stran, QString::fromUtf8(Precist_soubor(Vystup())).count(QStringLiteral("<div class=\"film1\">")) + 1);
        for (int i = 1; i <= stran; ++i) {
            const QString text = Text_strany_pdf(pdf, i);
            QVERIFY2(text.startsWith("Mojefilmy"), qPrintable(text));
            QVERIFY2(text.endsWith(QStringLiteral("%1/%2").arg(i).arg(stran)), qPrintable(text));
        }

        // Without page breaks the page flows at its size over as many papers as it takes.
        QVERIFY(Spustit({"export", seznam, Vystup(), "--bez-strankovani", "--pdf", pdf}).kod == 0);
        QVERIFY(Pocet_stran_pdf(pdf) >= stran);
    }

    void chyby_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::newRow("bez výstupu") << QStringList{"export", "seznam.xls"} << 2;
        QTest::newRow("neznámá volba") << QStringList{"export", "seznam.xls", "v.htm", "--bez-nazvu"} << 2;
        QTest::newRow("pdf bez souboru") << QStringList{"export", "seznam.xls", "v.htm", "--pdf"} << 2;
        QTest::newRow("nadbytečný argument") << QStringList{"export", "seznam.xls", "v.htm", "w.htm"} << 2;
        QTest::newRow("seznam neexistuje") << QStringList{"export", "neni.xls", "v.htm"} << 1;
    }
    void chyby()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        const Vysledek_cli v = Spustit_cli(argumenty, xdg.path(), {}, slozka.path());
        QCOMPARE(v.kod, kod);
        QVERIFY(v.err.contains("kinotrax-cli"));
        QVERIFY(!QFile::exists(slozka.filePath("v.htm")));
    }

    // A folder that cannot take the page is a failure.
    void vystup_nelze_zapsat()
    {
        const Vysledek_cli v = Spustit({"export", seznam, slozka.filePath("neni/v.htm")});
        QCOMPARE(v.kod, 1);
        QVERIFY(v.err.contains("nelze zapsat"));
    }
};

QTEST_GUILESS_MAIN(Test_cli_export)
#include "test_cli_export.moc"
