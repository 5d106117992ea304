// The printed page on real output: cutting the template, the template replacement rule, the
// values after the markers (escaped), the poster, the actors and plot paragraphs, the
// placeholders of "Další údaje" (technical ones on the committed media files), and the page
// breaks by the measured height of the blocks.
#include "files/mediainfo.h"
#include "output/mereni_textu.h"
#include "output/stranka_tisku.h"
#include "output/technicke_udaje.h"
#include "platforma/jazyk.h"
#include "support/obrazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

namespace {

QString Media(const QString& nazev) { return QStringLiteral(KINOTRAX_FIXTURES "/media/") + nazev; }

Radek_filmu Film(const QString& nazev)
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    return r;
}

// A template whose film block is only the title and the two paragraphs, with `dalsi` around.
Sablona_tisku Mala_sablona(const QString& dalsi = {})
{
    return Rozdelit_sablonu_tisku(QStringLiteral("<html><body>\n<div class=\"film\">\n<h1></h1>\n"
                                                 "<div class=\"dalsi_udaje\"></div>\n%1\n"
                                                 "<p class=\"hraji\"><b>Hrají:</b> <a></a></p>\n"
                                                 "<p class=\"obsah\"><b>Obsah:</b> <a></a></p>\n</div>\n"
                                                 "</body>\n</html>\n")
                                      .arg(dalsi));
}

QString Blok(const Radek_filmu& film, const Volby_tisku& volby = {}, const QString& dalsi_udaje = {},
             const Sablona_tisku& sablona = Rozdelit_sablonu_tisku(Vestavena_sablona_tisku()))
{
    return Stranka_tisku(sablona, dalsi_udaje, volby).Vyplnit(film).text;
}

// The blocks of a whole page, with their classes.
QStringList Tridy_bloku(const QString& stranka)
{
    QStringList tridy;
    static const QRegularExpression blok(QStringLiteral("<div class=\"(film1?)\">"));
    for (const QRegularExpressionMatch& m : blok.globalMatch(stranka))
        tridy << m.captured(1);
    return tridy;
}

// How many lines QTextLayout breaks the text into at the width.
int Radku_podle_qt(const QString& text, qreal sirka)
{
    QImage platno(1, 1, QImage::Format_RGB32);
    platno.setDotsPerMeterX(3780);
    platno.setDotsPerMeterY(3780);
    QTextLayout l(text, Pismo_tisku(), &platno);
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(o);
    l.beginLayout();
    int radku = 0;
    for (QTextLine r = l.createLine(); r.isValid(); r = l.createLine(), ++radku)
        r.setLineWidth(sirka);
    l.endLayout();
    return radku;
}

}  // namespace

class Test_stranka_tisku : public QObject {
    Q_OBJECT
    std::optional<Docasna_datova_slozka> data;

private slots:
    void initTestCase()
    {
        Nastavit_utf8_ctype();
        QVERIFY(Nacist_mediainfo());
    }
    void init() { data.emplace(); }
    void cleanup() { data.reset(); }

    // The block runs to the "</div>" that closes its nesting; a line opening and closing a div
    // keeps the depth; the end stops before "</html>".
    void rozdeleni_sablony()
    {
        const Sablona_tisku s = Rozdelit_sablonu_tisku(QStringLiteral(
            "<html>\r\n<body>\r\n<div class=\"film\">\r\n<div class=\"a\"></div>\r\n<div class=\"b\">\r\nx\r\n</div>\r\n"
            "y\r\n</div>\r\nkonec\r\n</body>\r\n</html>\r\npo\r\n"));
        QCOMPARE(s.hlavicka, QStringList({"<html>", "<body>"}));
        QCOMPARE(s.film, "<div class=\"film\"><div class=\"a\"></div><div class=\"b\">x</div>y");
        QCOMPARE(s.pata, QStringList({"konec", "</body>"}));
    }

    void vymena_sablony_data()
    {
        QTest::addColumn<QByteArray>("uzivatelska");
        QTest::addColumn<bool>("zustane");
        QTest::newRow("s dalšími údaji") << QByteArray("<p>moje</p>\n<div class=\"dalsi_udaje\"></div>\n") << true;
        QTest::newRow("bez dalších údajů") << QByteArray("<p>moje</p>\n<div class=\"film\">\n</div>\n") << false;
        QTest::newRow("prázdná") << QByteArray() << false;
    }
    // A user's template is used only when it holds the element of "Další údaje"; otherwise the
    // built-in one replaces it, in the file too.
    void vymena_sablony()
    {
        QFETCH(QByteArray, uzivatelska);
        QFETCH(bool, zustane);
        Zapsat_soubor(Soubor_sablony_tisku(), uzivatelska);
        const QString pouzita = Pripravit_sablonu_tisku();
        const QByteArray ocekavana = zustane ? uzivatelska : Vestavena_sablona_tisku().toUtf8();
        QCOMPARE(pouzita.toUtf8(), ocekavana);
        QCOMPARE(Precist_soubor(Soubor_sablony_tisku()), ocekavana);
    }

    void vestavena_sablona()
    {
        QVERIFY(!QFile::exists(Soubor_sablony_tisku()));
        const QString t = Pripravit_sablonu_tisku();
        QVERIFY(t.contains("<meta charset=\"utf-8\">"));
        QCOMPARE(Precist_soubor(Soubor_sablony_tisku()), t.toUtf8());
        const Sablona_tisku s = Rozdelit_sablonu_tisku(t);
        QVERIFY(s.film.startsWith("<div class=\"film\"><a class=\"obrazek\"></a><h1></h1><div class=\"udaje\">"));
        QVERIFY(s.film.endsWith("<p class=\"obsah\"><b>Obsah:</b> <a></a></p><br></div>"));
        QVERIFY(s.pata.join("\n").contains("getElementById(\"hledani\")"));
    }

    // The values right after their markers, escaped; the ratings with "%" only when there is one.
    void hodnoty_za_znackami()
    {
        Radek_filmu f = Film("Tom & Jerry <2>");
        f[Sloupec::originalTitle] = "\"Tom\"";
        f[Sloupec::genres] = "Animovaný / Komedie";
        f[Sloupec::country] = "USA";
        f[Sloupec::year] = "1940";
        f[Sloupec::length] = "8";
        f[Sloupec::director] = "W. Hanna";
        f[Sloupec::csfdRating] = "85";
        const QString b = Blok(f, {.originalni_nazev = true});
        QVERIFY2(b.contains("<h1>Tom &amp; Jerry &lt;2&gt; (&quot;Tom&quot;)</h1>"), qPrintable(b));
        QVERIFY(b.contains("<b>Žánr:</b> <a class=\"zanr\">Animovaný / Komedie</a><br>"));
        QVERIFY(b.contains("<a class=\"zeme\">USA</a>"));
        QVERIFY(b.contains("<a class=\"rok\">1940</a>"));
        QVERIFY(b.contains("<a class=\"delka\">8</a>"));
        QVERIFY(b.contains("<a class=\"rezie\">W. Hanna</a>"));
        QVERIFY(b.contains("<a class=\"csfd\">85%</a>"));
        QVERIFY(b.contains("<a class=\"imdb\"></a>"));
        QVERIFY(b.startsWith("<div class=\"film\">"));
        QVERIFY(b.endsWith("</div></div>"));
    }

    void originalni_nazev_data()
    {
        QTest::addColumn<bool>("zapnuto");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("nadpis");
        QTest::newRow("jiný") << true << "Alien" << "<h1>Vetřelec (Alien)</h1>";
        QTest::newRow("stejný") << true << "Vetřelec" << "<h1>Vetřelec</h1>";
        QTest::newRow("vypnuto") << false << "Alien" << "<h1>Vetřelec</h1>";
    }
    void originalni_nazev()
    {
        QFETCH(bool, zapnuto);
        QFETCH(QString, original);
        QFETCH(QString, nadpis);
        Radek_filmu f = Film("Vetřelec");
        f[Sloupec::originalTitle] = original;
        QVERIFY(Blok(f, {.originalni_nazev = zapnuto}).contains(nadpis));
    }

    void plakat_data()
    {
        QTest::addColumn<bool>("zapnuto");
        QTest::addColumn<QString>("plakat");
        QTest::addColumn<bool>("vlozen");
        QTest::newRow("je") << true << "12.png" << true;
        QTest::newRow("vypnuto") << false << "12.png" << false;
        QTest::newRow("soubor chybí") << true << "13.png" << false;
        QTest::newRow("bez plakátu") << true << "" << false;
    }
    // The poster goes in with its bytes, so the page needs no other file.
    void plakat()
    {
        QFETCH(bool, zapnuto);
        QFETCH(QString, plakat);
        QFETCH(bool, vlozen);
        Zapsat_soubor(Datova_slozka() + "obrázky/12.png", Png());
        Radek_filmu f = Film("Film");
        f[Sloupec::poster] = plakat;
        const QString img = "<a class=\"obrazek\"><img src=\"data:image/png;base64," + QString::fromLatin1(Png().toBase64()) + "\" /></a>";
        QCOMPARE(Blok(f, {.obrazek = zapnuto}).contains(img), vlozen);
        QCOMPARE(Blok(f, {.obrazek = zapnuto}).contains("<img"), vlozen);
    }

    // At most 20 names, then "..."; the creator keys never show.
    void herci()
    {
        QStringList polozky;
        for (int i = 1; i <= 25; ++i)
            polozky << QStringLiteral("Herec %1 (%1-herec-%1)").arg(i);
        Radek_filmu f = Film("Film");
        f[Sloupec::actors] = polozky.join(", ");
        QStringList jmena;
        for (int i = 1; i <= 20; ++i)
            jmena << QStringLiteral("Herec %1").arg(i);
        QVERIFY(Blok(f).contains("<p class=\"hraji\"><b>Hrají:</b> <a>" + jmena.join(", ") + "...</a></p>"));
        f[Sloupec::actors] = "A &amp; B (1-a), C (2-c)";
        QVERIFY(Blok(f).contains("<a>A &amp;amp; B, C</a></p>"));
    }

    void odstavce_data()
    {
        QTest::addColumn<bool>("hraji");
        QTest::addColumn<bool>("obsah");
        QTest::addColumn<QString>("herci");
        QTest::addColumn<QString>("dej");
        QTest::addColumn<QString>("vysledek");
        const QString h = "<p class=\"hraji\"><b>Hrají:</b> <a>A, B</a></p>";
        const QString o = "<p class=\"obsah\"><b>Obsah:</b> <a>První řádek  druhý &lt;řádek&gt;</a></p>";
        const QString dej = "První řádek\r\n\ndruhý <řádek>";
        QTest::newRow("oba") << true << true << "A (1), B (2)" << dej << h + o;
        QTest::newRow("bez hercu") << false << true << "A (1), B (2)" << dej << o;
        QTest::newRow("bez obsahu") << true << false << "A (1), B (2)" << dej << h;
        QTest::newRow("prázdné buňky") << true << true << "" << "" << "";
    }
    // A paragraph that is off or has nothing to show goes away whole; line breaks of the plot
    // become blanks.
    void odstavce()
    {
        QFETCH(bool, hraji);
        QFETCH(bool, obsah);
        QFETCH(QString, herci);
        QFETCH(QString, dej);
        QFETCH(QString, vysledek);
        Radek_filmu f = Film("F");
        f[Sloupec::actors] = herci;
        f[Sloupec::content] = dej;
        QCOMPARE(Blok(f, {.hraji = hraji, .obsah = obsah}, {}, Mala_sablona()),
                 "<div class=\"film\"><h1>F</h1><div class=\"dalsi_udaje\"></div>" + vysledek + "</div>");
    }

    // The fragment is HTML and goes in as it is, its line breaks as "<br>"; the values of its
    // placeholders are escaped, each placeholder replaced at its first occurrence only.
    void dalsi_udaje()
    {
        Radek_filmu f = Film("F");
        f[Sloupec::userRating] = "4";
        f[Sloupec::note] = "a < b";
        f[Sloupec::custom1] = "v1";
        f[Sloupec::custom2] = "v2";
        f[Sloupec::custom3] = "v3";
        f[Sloupec::files] = "/filmy/a&b.mkv (100)|/filmy/c.avi (200)|";
        const QString b = Blok(f, {}, "<i>%moje</i>/%moje\n%poznamka\r\n%vlastni1 %vlastni2 %vlastni3 %soubory", Mala_sablona());
        QVERIFY2(b.contains("<div class=\"dalsi_udaje\"><i>4</i>/%moje<br>a &lt; b<br>v1 v2 v3 /filmy/a&amp;b.mkv<br>/filmy/c.avi</div>"),
                 qPrintable(b));
    }

    // Technical data of the committed files: a 1280 × 720 film with Czech AC-3 5.1 and English
    // DTS 2.0, a 1920 × 1080 one without audio, and a missing file that is skipped.
    void technicke_zastupce_data()
    {
        QTest::addColumn<QString>("sablona");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("rozlišení") << "%HD %sirka×%vyska" << "1080p 1920×1080";
        QTest::newRow("bez ohledu na velikost") << "%hd %SIRKA %Vyska %cz_sk" << "1080p 1920 1080 CZ";
        QTest::newRow("zvuk") << "%audio_format %audio_kanaly" << "DTS 5.1";
        QTest::newRow("jazyky od nejdelšího") << "%jazyky_kanaly_formaty|%jazyky_kanaly|%jazyky|%CZ_SK"
                                               << "CZ5.1DD EN2.0DTS|CZ5.1 EN2.0|CZ EN|CZ";
        QTest::newRow("velikost jen u některých") << "%Audio_format %JAZYKY" << "%Audio_format %JAZYKY";
    }
    void technicke_zastupce()
    {
        QFETCH(QString, sablona);
        QFETCH(QString, vysledek);
        Radek_filmu f = Film("F");
        f[Sloupec::files] = QStringLiteral("%1 (1)|%2 (1)|/neni/film.mkv (1)|").arg(Media("hd720.mkv"), Media("hd1080.mp4"));
        QVERIFY(Blok(f, {}, sablona, Mala_sablona()).contains("<div class=\"dalsi_udaje\">" + vysledek + "</div>"));
    }

    void technicke_hodnoty_data()
    {
        QTest::addColumn<QList<Udaje_media>>("udaje");
        QTest::addColumn<QStringList>("hodnoty");  // %HD, %sirka, %vyska, %audio_format, %audio_kanaly, %jazyky_kanaly_formaty
        QTest::newRow("nic") << QList<Udaje_media>{} << QStringList{"", "", "", "", "", ""};
        QTest::newRow("720 podle šířky") << QList<Udaje_media>{{1280, 1080, {{"TrueHD", "", "8", "cs"}, {"DTS", "", "6", "en"}}}}
                                         << QStringList{"720p", "1280", "1080", "TrueHD", "7.1", "CZ7.1TrueHD EN5.1DTS"};
        QTest::newRow("1080 podle výšky") << QList<Udaje_media>{{1440, 1080, {{"AAC", "", "2", "sk"}}}}
                                          << QStringList{"1080p", "1440", "1080", "AAC", "2.0", "SK2.0AAC"};
        QTest::newRow("DTS-HD MA přednost") << QList<Udaje_media>{{720, 576, {{"E-AC-3", "", "6", ""}, {"DTS", "MA / Core", "6", "cs"}}},
                                                                  {640, 480, {{"MPEG Audio", "", "1", "de"}}}}
                                            << QStringList{"", "720", "576", "DTS-HDMA", "5.1", "5.1E-AC-3 CZ5.1DTS-HDMA DE1.0MPEG"};
        QTest::newRow("kanály z prvních stop") << QList<Udaje_media>{{0, 0, {{"AC-3", "", "2", "cs"}, {"AC-3", "", "6", "en"}}}}
                                               << QStringList{"", "", "", "DD", "2.0", "CZ2.0DD EN5.1DD"};
    }
    void technicke_hodnoty()
    {
        QFETCH(QList<Udaje_media>, udaje);
        QFETCH(QStringList, hodnoty);
        QCOMPARE(QStringList({Oznaceni_HD(udaje), Nejvetsi_sirka(udaje), Nejvetsi_vyska(udaje), Format_zvuku(udaje),
                              Kanaly_zvuku(udaje), Jazyky_kanaly_formaty(udaje)}),
                 hodnoty);
    }

    // Word wrapping measured from the kept word widths breaks where Qt's own text layout does.
    void mereni_jako_qt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("sirka");
        const QString vety = "Příliš žluťoučký kůň úpěl ďábelské ódy a pak se vydal na dlouhou cestu přes hory a doly. ";
        QTest::newRow("krátký") << "Obsah: jedna věta." << 660.0;
        QTest::newRow("dlouhý") << "Obsah: " + vety.repeated(12) << 660.0;
        QTest::newRow("úzký") << vety.repeated(3) << 150.0;
        QTest::newRow("prázdný") << "" << 660.0;
    }
    void mereni_jako_qt()
    {
        QFETCH(QString, text);
        QFETCH(qreal, sirka);
        const Mereni_textu m;
        const int radku = Radku_podle_qt(text, sirka);
        const int vyska = int(std::ceil((text.isEmpty() ? 0 : radku) * m.Vyska_radku()));
        QCOMPARE(m.Vyska(text, sirka), vyska);
        QVERIFY(m.Vyska_radku() > 5);
        // The first word given apart as a prefix wraps the same.
        const qsizetype mezera = text.indexOf(u' ') + 1;
        QCOMPARE(m.Vyska(QStringView(text).mid(mezera), sirka, QStringView(text).left(mezera)), vyska);
    }

    // Blocks without paragraphs take 107 px: nine fit a sheet of 1067 px, the ninth then gets
    // the page break, and the last sheet none. The line break at a sheet's end goes.
    void strankovani()
    {
        std::vector<Radek_filmu> filmy;
        for (int i = 0; i < 20; ++i)
            filmy.push_back(Film(QString::number(i)));
        const Sablona_tisku s = Rozdelit_sablonu_tisku(Vestavena_sablona_tisku());
        const QString stranka = Vytvorit_stranku_tisku(s, {}, {}, filmy);
        QStringList tridy(20, "film");
        tridy[8] = tridy[17] = "film1";
        QCOMPARE(Tridy_bloku(stranka), tridy);
        QVERIFY(stranka.contains("<div class=\"film1\">"));
        QVERIFY(stranka.contains("<h1>8</h1>"));
        const qsizetype zlom = stranka.indexOf("<div class=\"film1\">");
        const QString konec_listu = stranka.mid(zlom, stranka.indexOf("<div class=\"film\">", zlom) - zlom);
        QVERIFY2(konec_listu.endsWith("<a class=\"imdb\"></a><br></div><div class=\"dalsi_udaje\"></div><div class=\"spodek\"></div></div>\n"),
                 qPrintable(konec_listu));
        // Other blocks keep their line break.
        QVERIFY(stranka.contains("<div class=\"spodek\"><br></div></div><div class=\"film\">"));

        const QString bez = Vytvorit_stranku_tisku(s, {}, {.strankovani = false}, filmy);
        QCOMPARE(Tridy_bloku(bez), QStringList(20, "film"));
    }

    // A plot of n lines makes a block of 90 px + n lines; longer plots fit fewer to a sheet.
    void strankovani_podle_vysky_textu_data()
    {
        QTest::addColumn<int>("radku");
        QTest::addColumn<int>("na_list");
        QTest::newRow("1 řádek") << 1 << 10;
        QTest::newRow("4 řádky") << 4 << 8;
        QTest::newRow("16 řádků") << 16 << 4;
    }
    void strankovani_podle_vysky_textu()
    {
        QFETCH(int, radku);
        QFETCH(int, na_list);
        const Mereni_textu m;
        QString dej = "x";
        while (Radku_podle_qt("Obsah: " + dej + " slovo", 660) <= radku)
            dej += " slovo";
        QCOMPARE(Radku_podle_qt("Obsah: " + dej, 660), radku);
        QCOMPARE(1067 / (90 + int(std::ceil(radku * m.Vyska_radku()))), na_list);
        std::vector<Radek_filmu> filmy(30, Film("F"));
        for (Radek_filmu& f : filmy)
            f[Sloupec::content] = dej;
        QStringList tridy(30, "film");
        for (int i = na_list - 1; i < 29; i += na_list)
            tridy[i] = "film1";
        QCOMPARE(Tridy_bloku(Vytvorit_stranku_tisku(Mala_sablona(), {}, {}, filmy)), tridy);
    }

    // The head, the blocks and the template's end without "</html>".
    void cela_stranka()
    {
        const QString stranka = Vytvorit_stranku_tisku(Mala_sablona(), {}, {}, {Film("A"), Film("B")});
        QCOMPARE(stranka, "<html><body>\n<div class=\"film\"><h1>A</h1><div class=\"dalsi_udaje\"></div></div>"
                          "<div class=\"film\"><h1>B</h1><div class=\"dalsi_udaje\"></div></div>\n</body>\n");
    }

    // Asking to stop after a film ends the work without a page.
    void preruseni()
    {
        int dotazu = 0;
        const QString s = Vytvorit_stranku_tisku(Mala_sablona(), {}, {}, {Film("A"), Film("B"), Film("C")},
                                                 [&](int hotovo) {
                                                     ++dotazu;
                                                     return hotovo < 2;
                                                 });
        QVERIFY(s.isEmpty());
        QCOMPARE(dotazu, 2);
    }
};

QTEST_MAIN(Test_stranka_tisku)
#include "test_stranka_tisku.moc"
