// kinotrax-cli verbs over saved ČSFD and IMDb pages, run as a separate process.
#include "support/spusteni_cli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Root of the shared saved pages, fixed when the tests are built; every fixture path below is
// built from it.
const QString sdilene = QStringLiteral(KINOTRAX_SHARED_FIXTURES);

// Skips the calling test when this one probe page is missing, so a clone without the shared pages
// gives skips instead of failures. It is a bare if, so it stands as a statement of its own; in the
// data-driven tests it runs after QFETCH, once per row.
#define POTREBUJE_SDILENE()                                                                        \
    if (!QFile::exists(sdilene + "/csfd/film-na-spatne-strane-2026.html"))                         \
        QSKIP("Sdílené stránky ../shared/fixtures nejsou k dispozici (čerstvý klon bez nich).");

}  // namespace

// Each test runs the command-line program as a separate process and checks its exit code, standard
// output and standard error. xdg gives the process its own settings folder, and slozka holds the
// pages the tests write themselves.
class Test_cli_csfd : public QObject {
    Q_OBJECT

    QTemporaryDir xdg, slozka;

    Vysledek_cli Spustit(const QStringList& argumenty) { return Spustit_cli(argumenty, xdg.path(), {{"KINOTRAX_CSFD_URL", "http://127.0.0.1:8765"}, {"KINOTRAX_IMDB_URL", "https://www.imdb.com"}}); }

    // Writes obsah as UTF-8 into slozka under jmeno and returns the full path. If the file cannot
    // be opened it returns an empty string, which the test then passes on as the page argument.
    QString Soubor(const QString& jmeno, const QString& obsah)
    {
        QFile f(slozka.filePath(jmeno));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(obsah.toUtf8());
        return f.fileName();
    }

private slots:
    void csfd_film()
    {
        POTREBUJE_SDILENE();
        const Vysledek_cli v = Spustit({"csfd-film", sdilene + "/csfd/film-na-spatne-strane-2026.html"});
        QCOMPARE(v.kod, 0);
        QVERIFY(v.err.isEmpty());
        const QJsonObject o = QJsonDocument::fromJson(v.out).object();
        // QJsonObject::keys returns the keys sorted, so this list is alphabetical and must name
        // every key exactly once. An extra field, such as userRating on a page read without
        // --prihlasen, fails here.
        QCOMPARE(o.keys(), QStringList({"actors", "content", "country", "csfdRating", "director", "genres",
                                        "imdbAddress", "length", "maxLength", "minLength", "originalTitle",
                                        "posterPath", "serial", "title", "year"}));
        QCOMPARE(o["title"].toString(), "Na špatné straně");
        QCOMPARE(o["originalTitle"].toString(), "Dragged Across Concrete");
        QCOMPARE(o["genres"].toString(), "Krimi, Drama, Thriller");
        QCOMPARE(o["country"].toString(), "USA, Kanada");
        QCOMPARE(o["year"].toString(), "2018");
        QCOMPARE(o["length"].toString(), "159");
        QCOMPARE(o["csfdRating"].toString(), "72");
        QCOMPARE(o["director"].toString(), "S. Craig Zahler");
        // Each actor is a name followed by a bracketed identifier, joined by comma and space; only
        // the first two are pinned.
        QVERIFY(o["actors"].toString().startsWith("Mel Gibson (1-mel-gibson), Vince Vaughn (2012-vince-vaughn), "));
        QCOMPARE(o["serial"].toString(), "0");
        QCOMPARE(o["posterPath"].toString(), "/163/579/163579352_bf8737.jpg");
        QCOMPARE(o["imdbAddress"].toString(), "");
    }

    void csfd_film_ridka_stranka()
    {
        POTREBUJE_SDILENE();
        const Vysledek_cli v = Spustit({"csfd-film", sdilene + "/csfd/film-loan-shark-1912-sparse-2026.html"});
        QCOMPARE(v.kod, 0);
        const QJsonObject o = QJsonDocument::fromJson(v.out).object();
        // Cells the step leaves alone have no key; emptied cells are "".
        for (const char* chybi : {"originalTitle", "length", "minLength", "maxLength", "csfdRating", "userRating"})
            QVERIFY2(!o.contains(chybi), chybi);
        // Content and posterPath must be present as empty strings, unlike the absent keys above.
        QCOMPARE(o["year"].toString(), "1912");
        QCOMPARE(o["content"].toString(), "");
        QCOMPARE(o["posterPath"].toString(), "");
    }

    // Builds its own page: 11999 spaces before the heading, then a star-60 rating span and an IMDb
    // link ending in /combined.
    void csfd_film_prihlasen()
    {
        // The logged-in variant skips a longer header and carries the own rating.
        const QString stranka = QString(11999, ' ') + "<h1>Film</h1><span class=\"star-60 active\"></span>"
                              + "<a href=\"https://www.imdb.com/title/tt0000001/combined\">IMDb</a>";
        const QString cesta = Soubor("prihlasen.html", stranka);
        Vysledek_cli v = Spustit({"csfd-film", cesta, "--prihlasen"});
        QCOMPARE(v.kod, 0);
        QJsonObject o = QJsonDocument::fromJson(v.out).object();
        QCOMPARE(o["title"].toString(), "Film");
        QCOMPARE(o["userRating"].toString(), "3");
        // The /combined tail is cut, so .../tt0000001/combined becomes .../tt0000001/.
        QCOMPARE(o["imdbAddress"].toString(), "https://www.imdb.com/title/tt0000001/");

        // The same file without --prihlasen still yields the title, but writes no userRating key
        // at all.
        v = Spustit({"csfd-film", cesta});
        QCOMPARE(v.kod, 0);
        o = QJsonDocument::fromJson(v.out).object();
        QCOMPARE(o["title"].toString(), "Film");
        QVERIFY(!o.contains("userRating"));
    }

    // Search results for a release-style name: slot 2 is chosen, more results are reported, and
    // exactly four slots are filled.
    void csfd_hledat()
    {
        POTREBUJE_SDILENE();
        const Vysledek_cli v = Spustit({"csfd-hledat", sdilene + "/csfd/hledat-matrix-2026.html", "Matrix.2003.1080p"});
        QCOMPARE(v.kod, 0);
        const QJsonObject o = QJsonDocument::fromJson(v.out).object();
        // The fallback -1 makes a missing chosen key fail instead of reading as 0.
        QCOMPARE(o["chosen"].toInt(-1), 2);
        QCOMPARE(o["more"].toBool(false), true);
        const QJsonArray sloty = o["slots"].toArray();
        QCOMPARE(sloty.size(), 4);
        const QJsonObject prvni = sloty[0].toObject();
        QCOMPARE(prvni["name"].toString(), "Matrix");
        QCOMPARE(prvni["otherName"].toString(), "");
        QCOMPARE(prvni["info"].toString(), "1999");
        QCOMPARE(prvni["address"].toString(), "http://127.0.0.1:8765/film/9499-matrix/prehled/");
        QCOMPARE(sloty[3].toObject()["info"].toString(), "2019");
    }

    void csfd_hledat_bez_vysledku()
    {
        // A page that is no results page at all is refused...
        const Vysledek_cli jina = Spustit({"csfd-hledat", Soubor("jina.html", "<h1>Nic</h1>"), "Matrix"});
        QCOMPARE(jina.kod, 1);
        QVERIFY(jina.out.isEmpty());
        QVERIFY2(QString::fromUtf8(jina.err).contains("není to stránka výsledků"), jina.err.constData());
        // ...a results page without films gives four empty slots.
        const Vysledek_cli v =
            Spustit({"csfd-hledat", Soubor("nic.html", "<h2>Výsledky vyhledávání: Matrix</h2><p>Nic nenalezeno</p>"), "Matrix"});
        QCOMPARE(v.kod, 0);
        const QJsonObject o = QJsonDocument::fromJson(v.out).object();
        // The fallbacks -1, true and "x" are picked so that a missing key cannot pass by accident.
        QCOMPARE(o["chosen"].toInt(-1), 0);
        QCOMPARE(o["more"].toBool(true), false);
        for (const QJsonValue s : o["slots"].toArray())
            QCOMPARE(s.toObject()["name"].toString("x"), "");
    }

    // Builds the search address without reading a page. Here the dots and the resolution tag give
    // way, í and š lose their marks, & becomes %26 and the spaces become +, with one newline after
    // it.
    void csfd_adresa()
    {
        const Vysledek_cli v = Spustit({"csfd-adresa", "Pelíšky.1999.1080p & spol"});
        QCOMPARE(v.kod, 0);
        QCOMPARE(v.out, "http://127.0.0.1:8765/hledat/?q=Pelisky+1999+%26+spol\n");
    }

    // Paths are relative to the shared folder. Each expected output is one line: a photo path, the
    // text bez fotky, or an IMDb rating as a whole number, taken from both a newer JSON page and
    // an older span-rated page.
    void csfd_tvurce_a_imdb_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QByteArray>("vystup");
        QTest::newRow("tvůrce s fotkou") << QStringList{"csfd-tvurce", "csfd/tvurce-reziser-2026.html"}
                                         << QByteArray("164/515/164515525_b98f8a.jpg\n");
        QTest::newRow("tvůrce bez fotky") << QStringList{"csfd-tvurce", "csfd/tvurce-bez-fotky-2026.html"}
                                          << QByteArray("bez fotky\n");
        QTest::newRow("IMDb JSON") << QStringList{"imdb", "imdb/title-2022.html"} << QByteArray("87\n");
        QTest::newRow("IMDb starší") << QStringList{"imdb", "imdb/title-2019-span-rating.html"} << QByteArray("93\n");
    }
    void csfd_tvurce_a_imdb()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QByteArray, vystup);
        POTREBUJE_SDILENE();
        argumenty[1] = sdilene + "/" + argumenty[1];
        const Vysledek_cli v = Spustit(argumenty);
        QCOMPARE(v.kod, 0);
        QCOMPARE(v.out, vystup);
        QVERIFY(v.err.isEmpty());
    }

    void kontrola_robota_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("film") << QStringList{"csfd-film", "ROBOT"};
        QTest::newRow("hledání") << QStringList{"csfd-hledat", "ROBOT", "Matrix"};
        QTest::newRow("tvůrce") << QStringList{"csfd-tvurce", "ROBOT"};
        QTest::newRow("IMDb") << QStringList{"imdb", "ROBOT"};
    }
    void kontrola_robota()
    {
        QFETCH(QStringList, argumenty);
        POTREBUJE_SDILENE();
        const QString robot = sdilene + "/csfd/kontrola-robota.html";
        argumenty.replaceInStrings("ROBOT", robot);
        const Vysledek_cli v = Spustit(argumenty);
        // Exit 1, no output and an exact one-line message naming the page path, the same for all
        // four verbs.
        QCOMPARE(v.kod, 1);
        QVERIFY(v.out.isEmpty());
        QCOMPARE(QString::fromUtf8(v.err),
                 "kinotrax-cli: stránka " + robot + " nebyla získána: místo ní přišla kontrola robota\n");
    }

    // Code 1 rows are failures to read or use a page; code 2 rows are wrong arguments. Paths like
    // a.html need not exist, because the argument check fails before any page is read.
    void chyby_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("zacatek_chyby");
        const QString chybi = "/neexistuje/stranka.html";
        QTest::newRow("chybí soubor") << QStringList{"csfd-film", chybi} << 1
                                      << "kinotrax-cli: stránku " + chybi + " nelze přečíst: ";
        QTest::newRow("chybí soubor tvůrce") << QStringList{"csfd-tvurce", chybi} << 1
                                             << "kinotrax-cli: stránku " + chybi + " nelze přečíst: ";
        // PRAZDNA becomes a page of 5000 spaces with no heading; only the start of that message is
        // fixed.
        QTest::newRow("stránka filmu bez nadpisu") << QStringList{"csfd-film", "PRAZDNA"} << 1
                                                   << "kinotrax-cli: stránka ";
        QTest::newRow("csfd-film bez stránky") << QStringList{"csfd-film"} << 2 << "Použití: kinotrax-cli";
        QTest::newRow("csfd-film neznámý přepínač") << QStringList{"csfd-film", "a.html", "--jinak"} << 2
                                                    << "Použití: kinotrax-cli";
        QTest::newRow("csfd-hledat bez názvu") << QStringList{"csfd-hledat", "a.html"} << 2 << "Použití: kinotrax-cli";
        QTest::newRow("csfd-adresa navíc") << QStringList{"csfd-adresa", "a", "b"} << 2 << "Použití: kinotrax-cli";
        QTest::newRow("imdb bez stránky") << QStringList{"imdb"} << 2 << "Použití: kinotrax-cli";
    }
    void chyby()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, zacatek_chyby);
        // Writes prazdna.html on every row; where there is no placeholder, replaceInStrings
        // changes nothing.
        argumenty.replaceInStrings("PRAZDNA", Soubor("prazdna.html", QString(5000, ' ')));
        const Vysledek_cli v = Spustit(argumenty);
        QCOMPARE(v.kod, kod);
        QVERIFY(v.out.isEmpty());
        QVERIFY2(QString::fromUtf8(v.err).startsWith(zacatek_chyby), v.err.constData());
        QCOMPARE(v.err.count('\n') == 1, kod == 1); // a failure is one line, wrong arguments show the usage
    }

    // --help must name every verb and the --prihlasen switch, including vypis and preved, which
    // this file does not otherwise run.
    void napoveda_zna_prikazy()
    {
        const Vysledek_cli v = Spustit({"--help"});
        QCOMPARE(v.kod, 0);
        for (const char* prikaz : {"vypis", "preved", "csfd-film", "--prihlasen", "csfd-hledat", "csfd-adresa",
                                   "csfd-tvurce", "imdb"})
            QVERIFY2(v.out.contains(prikaz), prikaz);
    }
};

// Runs without a GUI application; the .moc include supplies the meta-object code for the Q_OBJECT
// class declared in this .cpp.
QTEST_GUILESS_MAIN(Test_cli_csfd)
#include "test_cli_csfd.moc"
