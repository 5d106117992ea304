// kinotrax-cli filtr and statistika run as a separate process: the films that pass, their order,
// the settings it takes, the statistics of the films that pass and the exit codes of both verbs.
#include "nastaveni/nastaveni_programu.h"
#include "support/sesit.h"
#include "support/spusteni_cli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Columns 0-25 of a film; the rest empty.
QStringList Film(const QString& nazev, const QString& originalni, const QString& zanry, const QString& rezie,
                 const QString& zeme, const QString& rok, const QString& delka, const QString& csfd,
                 const QString& imdb, const QString& moje, const QString& zhlednuto, const QString& hd,
                 const QString& serial)
{
    // Fills a 26-column row. The length goes into columns 6, 16 and 17 alike, and every column not
    // set here stays empty unless initTestCase sets it.
    QStringList f(26);
    f[0] = nazev;
    f[1] = originalni;
    f[2] = zanry;
    f[3] = rezie;
    f[4] = zeme;
    f[5] = rok;
    f[6] = f[16] = f[17] = delka;
    f[7] = csfd;
    f[8] = imdb;
    f[9] = moje;
    f[10] = zhlednuto;
    f[23] = hd;
    f[24] = serial;
    return f;
}

}  // namespace

class Test_cli_filtr : public QObject {
    Q_OBJECT

    QTemporaryDir xdg, slozka;
    QString seznam;

    Vysledek_cli Spustit(const QStringList& argumenty) { return Spustit_cli(argumenty, xdg.path()); }

    // Settings file inside the xdg folder: nastaveni writes it and cleanup deletes it after every
    // test, so all other tests run on the default settings.
    QString Ini() const { return xdg.path() + "/Kinotrax/Kinotrax.ini"; }

    // One title per output line. Empty lines, including the one after the final newline, are
    // dropped, so no output gives an empty list.
    static QStringList Radky(const QByteArray& out)
    {
        return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(xdg.isValid() && slozka.isValid());
        QVector<QStringList> filmy;
        // Six films. HD and watched also take values other than 0 and 1 (2 and 196703), and the
        // rows below show that any non-zero value counts.
        filmy << Film("Přátelé", "Friends", "Komedie, Romantický", "Kevin Bright, James Burrows", "USA", "1994",
                      "22", "88", "89", "", "1", "0", "1")
              << Film("Návrat Batmana", "Batman Returns", "Akční, Krimi, Fantasy", "Tim Burton", "USA", "1992",
                      "126", "69", "70", "", "0", "2", "0")
              << Film("Hoří, má panenko", "", "Komedie", "Miloš Forman", "Československo, Itálie", "1967", "71",
                      "83", "", "", "196703", "0", "0")
              << Film("Bez roku", "", "Drama", "Miloš Forman", "USA", "", "90", "", "", "", "0", "0", "0")
              << Film("Batman", "Batman", "Akční, Krimi", "Tim Burton", "USA, Velká Británie", "1989", "126", "75",
                      "75", "2", "0", "0", "0")
              << Film("Amadeus", "Amadeus", "Drama, Hudební", "Miloš Forman", "USA", "1984", "160", "90", "84",
                      "5", "1", "1", "0");
        filmy[0][15] = "Matthew Perry (10-matthew-perry)";
        filmy[4][15] = "Michael Keaton (2-michael-keaton), Jack Nicholson (3-jack-nicholson)";
        // Column 12 is what --vlastni1 searches: PŮJČ finds this film regardless of case, while
        // --vlastni2 with the same word finds nothing.
        filmy[1][12] = "půjčeno Petrovi";
        // The note column, matched by --poznamka: výbor finds Výborný regardless of case.
        filmy[5][22] = "Výborný";
        seznam = Zapsat_seznam(slozka.filePath("seznam.xls"), filmy, "záhlaví");
        QVERIFY(!seznam.isEmpty());
    }

    void cleanup() { QFile::remove(Ini()); }

    void filmy_data()
    {
        QTest::addColumn<QStringList>("volby");
        QTest::addColumn<QStringList>("nazvy");
        const QString a = "Amadeus", b = "Batman", h = "Hoří, má panenko", n = "Návrat Batmana", p = "Přátelé";
        // In title order, the remembered sort of the default settings; a film without a year never passes.
        QTest::newRow("bez voleb") << QStringList() << QStringList{a, b, h, n, p};
        QTest::newRow("název i originál") << QStringList{"--nazev", "bat"} << QStringList{b, n};
        // ? and * act as wildcards and case is ignored; only the original title Batman Returns
        // fits.
        QTest::newRow("vzor v originálu") << QStringList{"--nazev", "b?t*RET"} << QStringList{n};
        QTest::newRow("česká velká písmena") << QStringList{"--nazev", "HOŘÍ"} << QStringList{h};
        // Letters with and without marks are distinct, so hori misses Hoří.
        QTest::newRow("diakritika platí") << QStringList{"--nazev", "hori"} << QStringList();
        // Bez roku is also by Forman, but it has no year, which leaves two films.
        QTest::newRow("režisér") << QStringList{"--rezie", "forman"} << QStringList{a, h};
        QTest::newRow("dva režiséři") << QStringList{"--rezie", "bright, burrows"} << QStringList{p};
        QTest::newRow("herci spolu") << QStringList{"--herci", "nicholson,keaton"} << QStringList{b};
        // In the default mode one listed genre is enough, so Krimi or Komedie gives four films.
        QTest::newRow("žánry jeden") << QStringList{"--zanry", "Krimi,Komedie"} << QStringList{b, h, n, p};
        QTest::newRow("žánry všechny") << QStringList{"--zanry", "Akční, Krimi", "--zanry-rezim", "vsechny"}
                                       << QStringList{b, n};
        // pouze admits only films whose genres are all in the list; Návrat Batmana is out because
        // of Fantasy.
        QTest::newRow("žánry pouze") << QStringList{"--zanry", "Krimi,Akční", "--zanry-rezim", "pouze"}
                                     << QStringList{b};
        // Batman is out because of Velká Británie.
        QTest::newRow("země pouze") << QStringList{"--zeme", "USA", "--zeme-rezim", "pouze"} << QStringList{a, n, p};
        QTest::newRow("rok s mezemi") << QStringList{"--rok", "1984-1989"} << QStringList{a, b};
        QTest::newRow("délka") << QStringList{"--delka", "60-80"} << QStringList{h};
        QTest::newRow("hodnocení ČSFD") << QStringList{"--hodnoceni", "70-100"} << QStringList{a, b, h, p};
        // --imdb switches to the IMDb column. Hoří has no IMDb rating and still passes, while
        // Batman at 75 is out.
        QTest::newRow("hodnocení IMDb") << QStringList{"--hodnoceni", "76-100", "--imdb"} << QStringList{a, h, p};
        // Only Batman, rated 2, is out; the films with no own rating pass.
        QTest::newRow("moje hodnocení") << QStringList{"--moje", "4-5"} << QStringList{a, h, n, p};
        QTest::newRow("HD") << QStringList{"--hd", "ano"} << QStringList{a, n};
        QTest::newRow("ne HD") << QStringList{"--hd", "ne"} << QStringList{b, h, p};
        QTest::newRow("seriál") << QStringList{"--serial", "ano"} << QStringList{p};
        QTest::newRow("zhlédnuto") << QStringList{"--zhlednuto", "ano"} << QStringList{a, h, p};
        QTest::newRow("nezhlédnuto") << QStringList{"--zhlednuto", "ne"} << QStringList{b, n};
        QTest::newRow("vlastní 1") << QStringList{"--vlastni1", "PŮJČ"} << QStringList{n};
        QTest::newRow("vlastní 2 jinde") << QStringList{"--vlastni2", "půjč"} << QStringList();
        QTest::newRow("poznámka") << QStringList{"--poznamka", "výbor"} << QStringList{a};
        QTest::newRow("dohromady") << QStringList{"--rezie", "burton", "--nazev", "bat", "--hd", "ne"}
                                   << QStringList{b};
        // @ marks where the list goes among the options. Přátelé from 1994 is a serial, which
        // leaves Návrat Batmana from 1992.
        QTest::newRow("volby před seznamem") << QStringList{"--serial", "ne", "@", "--rok", "1990-2000"}
                                             << QStringList{n};
        QTest::newRow("nic neprojde") << QStringList{"--nazev", "zzz"} << QStringList();
    }
    void filmy()
    {
        QFETCH(QStringList, volby);
        QFETCH(QStringList, nazvy);
        QStringList argumenty{"filtr"};
        // Without @ the list comes first after the verb; with @ the list takes its place.
        if (!volby.contains("@"))
            argumenty << seznam;
        for (const QString& v : volby)
            argumenty << (v == "@" ? seznam : v);
        const Vysledek_cli v = Spustit(argumenty);
        QCOMPARE(v.kod, 0);
        QVERIFY2(v.err.isEmpty(), v.err.constData());
        QCOMPARE(Radky(v.out), nazvy);
    }

    // The rating source, the dialogs' modes and the list order come from the settings.
    void nastaveni()
    {
        // hodnoceni 8 names the IMDb column that Film fills, pouze_vybrane_zanry makes pouze the
        // genre mode, and sort column 5 with razeni 1 orders by year, newest first: 1994, 1992,
        // 1989, 1984, 1967.
        Nastaveni_programu n;
        n.hodnoceni = 8;
        n.pouze_vybrane_zanry = true;
        n.razeni_sloupec = 5;
        n.razeni = 1;
        QVERIFY(QDir().mkpath(xdg.path() + "/Kinotrax"));
        QVERIFY(Zapsat_nastaveni(Ini(), n));
        const QString a = "Amadeus", b = "Batman", h = "Hoří, má panenko", nb = "Návrat Batmana", p = "Přátelé";
        QCOMPARE(Radky(Spustit({"filtr", seznam}).out), QStringList({p, nb, b, a, h}));
        QCOMPARE(Radky(Spustit({"filtr", seznam, "--hodnoceni", "76-100"}).out), QStringList({p, a, h}));
        // Přátelé drops out because of Romantický; an explicit --zanry-rezim jeden overrides the
        // setting.
        QCOMPARE(Radky(Spustit({"filtr", seznam, "--zanry", "Komedie"}).out), QStringList({h}));
        QCOMPARE(Radky(Spustit({"filtr", seznam, "--zanry", "Komedie", "--zanry-rezim", "jeden"}).out),
                 QStringList({p, h}));
    }

    void statistika()
    {
        // With --serial ne four films pass: Návrat Batmana, Hoří, Batman and Amadeus.
        const Vysledek_cli v = Spustit({"statistika", seznam, "--serial", "ne"});
        QCOMPARE(v.kod, 0);
        QVERIFY2(v.err.isEmpty(), v.err.constData());
        const QJsonObject o = QJsonDocument::fromJson(v.out).object();
        QCOMPARE(o.keys(), (QStringList{"herci", "reziseri", "roky", "souhrn", "zanry", "zeme"}));
        // From those four films: years 7932/4 = 1983; lengths 126+71+126+160 = 483, and 483/4 =
        // 120.75 is shown as 121. ČSFD gives 317/4 = 79.25, shown as 79. IMDb averages 70, 75 and
        // 84 to 76, leaving out Hoří's empty rating. Own ratings 2 and 5 average 3.5, shown as
        // four stars. Hoří and Amadeus are watched, 2 of 4.
        QCOMPARE(o["souhrn"].toVariant().toStringList(),
                 (QStringList{"Počet filmů: 4 (HD: 2, zbytek: 2)", "Počet souborů: 0 (HD: 3, zbytek: 3)",
                              "Počet žánrů: 6", "Počet zemí: 4", "Počet režisérů: 2", "Počet herců: 2",
                              "Průměrný rok: 1983", "Celková délka: 483 (483) minut",
                              "Průměrná délka: 121 (121) minut", "Průměrné hodnocení na ČSFD: 79%",
                              "Průměrné hodnocení na IMDb: 76%", "Moje průměrné hodnocení: ****",
                              "Zhlédnuto: 2/4 (50%)"}));
        // Turns one array of [name, count] pairs into compact JSON, so a whole table compares as
        // one string.
        const auto tabulka = [&o](const char* klic) { return QJsonDocument(o[klic].toArray()).toJson(QJsonDocument::Compact); };
        // Sorted by count, highest first, with ties in alphabetical order.
        QCOMPARE(tabulka("zanry"),
                 QByteArray(R"([["Akční",2],["Krimi",2],["Drama",1],["Fantasy",1],["Hudební",1],["Komedie",1]])"));
        // Československo sorts before Itálie, which a comparison by code point would reverse.
        QCOMPARE(tabulka("zeme"), QByteArray(R"([["USA",3],["Československo",1],["Itálie",1],["Velká Británie",1]])"));
        QCOMPARE(tabulka("reziseri"), QByteArray(R"([["Miloš Forman",2],["Tim Burton",2]])"));
        // Films without actors add no name.
        QCOMPARE(tabulka("herci"), QByteArray(R"([["Jack Nicholson",1],["Michael Keaton",1]])"));
        QCOMPARE(tabulka("roky"), QByteArray(R"([["1967",1],["1984",1],["1989",1],["1992",1]])"));

        // The HD box checked: films and series without their HD parts.
        const QJsonObject hd = QJsonDocument::fromJson(Spustit({"statistika", seznam, "--hd", "ano"}).out).object();
        // With --hd ano only Amadeus and Návrat Batmana pass, and the first line splits into films
        // and series.
        QCOMPARE(hd["souhrn"].toVariant().toStringList().mid(0, 3),
                 (QStringList{"Počet filmů: 2", "Počet seriálů: 0", "Počet souborů: 0 (HD: 3, zbytek: 3)"}));
    }

    // @ stands for the real list, and v_chybe is text the error must contain, mostly the offending
    // argument.
    void chyby_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("v_chybe");
        QTest::newRow("neznámá volba") << QStringList{"@", "--nazvy", "x"} << 2 << "--nazvy";
        QTest::newRow("chybí hodnota") << QStringList{"@", "--nazev"} << 2 << "--nazev";
        // Ranges need two non-negative whole numbers, low first. A missing bound, a letter O for a
        // zero, a negative start or a reversed pair each give code 2.
        QTest::newRow("neúplný rozsah") << QStringList{"@", "--rok", "1990-"} << 2 << "1990-";
        QTest::newRow("bez dolní meze") << QStringList{"@", "--delka", "-120"} << 2 << "-120";
        QTest::newRow("není číslo") << QStringList{"@", "--hodnoceni", "7O-100"} << 2 << "7O-100";
        QTest::newRow("záporné") << QStringList{"@", "--moje", "-1-5"} << 2 << "-1-5";
        QTest::newRow("obrácený rozsah") << QStringList{"@", "--rok", "2000-1990"} << 2 << "2000-1990";
        QTest::newRow("špatné ano/ne") << QStringList{"@", "--hd", "mozna"} << 2 << "mozna";
        QTest::newRow("špatný režim") << QStringList{"@", "--zeme-rezim", "kazdy"} << 2 << "kazdy";
        QTest::newRow("bez seznamu") << QStringList{"--nazev", "x"} << 2 << "Použití";
        QTest::newRow("dva seznamy") << QStringList{"@", "druhy.xls"} << 2 << "druhy.xls";
        // A bad --serial value with a list that does not exist still gives code 2 and the usage,
        // so arguments are checked before the list is read.
        QTest::newRow("špatná volba i seznam") << QStringList{"/nikde/seznam.xls", "--serial", "1"} << 2 << "Použití";
        QTest::newRow("seznam neexistuje") << QStringList{"/nikde/seznam.xls", "--nazev", "x"} << 1
                                           << "/nikde/seznam.xls";
    }
    void chyby()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, v_chybe);
        for (QString& a : argumenty)
            if (a == "@")
                a = seznam;
        // Each row runs both verbs with the same arguments and expectations.
        for (const QString prikaz : {"filtr", "statistika"}) {
            const Vysledek_cli v = Spustit(QStringList{prikaz} + argumenty);
            QCOMPARE(v.kod, kod);
            QVERIFY(v.out.isEmpty());
            const QString chyba = QString::fromUtf8(v.err);
            QVERIFY2(chyba.contains(v_chybe), v.err.constData());
            // Argument errors begin with the program and verb name and carry the usage text,
            // detected here through its --zanry-rezim option; failures are a single line.
            if (kod == 2)
                QVERIFY(chyba.startsWith("kinotrax-cli " + prikaz + ": ") && chyba.contains("Použití")
                        && chyba.contains("--zanry-rezim"));
            else
                QCOMPARE(v.err.count('\n'), 1);
        }
    }
};

// Runs without a GUI application; the .moc include builds the Q_OBJECT class declared in this
// file.
QTEST_GUILESS_MAIN(Test_cli_filtr)
#include "test_cli_filtr.moc"
