// Copying films through a template: the placeholders and their order, the films copied, the
// forms put on the clipboard and the template files.
#include "output/kopirovani.h"
#include "output/rtf.h"
#include "output/sablony.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QTest>

namespace {

// The three flags are bold, italic and underline, as the HTML in obsah_schranky shows. Size 22
// appears there as 11pt and 16 as 8pt, so sizes are in half-points; 0xFF0000 becomes #ff0000.
const Format_znaku tucne{QStringLiteral("Calibri"), 22, 0xFF0000, true, false, false};
const Format_znaku obycejne;

Radek_filmu Film(const QString& nazev)
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    return r;
}

// Fills a template that has no formatting and returns only its text.
QString Vyplneny(const QString& sablona, const Radek_filmu& film)
{
    return Vyplnit_sablonu(Formatovany_text(sablona), film).Text();
}

// Row i gets year 2000 + i (the third name gets 2002) and vybrano "1" when i is listed in
// oznacene, otherwise "0".
void Naplnit(Tabulka_filmu& t, const QStringList& nazvy, const QList<int>& oznacene = {})
{
    std::vector<Radek_filmu> radky;
    for (qsizetype i = 0; i < nazvy.size(); ++i) {
        radky.push_back(Film(nazvy[i]));
        radky.back()[Sloupec::year] = QString::number(2000 + i);
        radky.back()[Sloupec::vybrano] = oznacene.contains(int(i)) ? "1" : "0";
    }
    t.Nahradit_radky(std::move(radky));
}

}  // namespace

// A fresh Docasna_datova_slozka is made before each test and destroyed after it, so template files
// written by one test are not seen by the next.
class Test_kopirovani : public QObject {
    Q_OBJECT
    std::optional<Docasna_datova_slozka> data;

private slots:
    void init() { data.emplace(); }
    void cleanup() { data.reset(); }

    void nahradit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("co");
        QTest::addColumn<QString>("cim");
        QTest::addColumn<QString>("vysledek");
        // Placeholders match regardless of case and inside words. An inserted value is not
        // searched again, and an empty value simply removes the placeholder.
        QTest::newRow("velká písmena") << "%Nazev a %NAZEV" << "%nazev" << "X" << "X a X";
        QTest::newRow("uvnitř slova") << "a%nazevb" << "%nazev" << "X" << "aXb";
        QTest::newRow("hodnota se nehledá znovu") << "%nazev|%nazev" << "%nazev" << "%nazev %NAZEV" << "%nazev %NAZEV|%nazev %NAZEV";
        QTest::newRow("prázdná hodnota") << "(%nazev)" << "%nazev" << "" << "()";
        QTest::newRow("nic k nahrazení") << "abc" << "%nazev" << "X" << "abc";
    }
    void nahradit()
    {
        QFETCH(QString, text);
        QFETCH(QString, co);
        QFETCH(QString, cim);
        QFETCH(QString, vysledek);
        Formatovany_text t(text);
        Nahradit(t, co, cim);
        QCOMPARE(t.Text(), vysledek);
    }

    // The value takes the format of the placeholder's first character, even when the placeholder
    // spans runs; the text around keeps its own.
    void nahradit_zachova_format()
    {
        Formatovany_text t;
        t.Pridat("a%na", tucne);
        t.Pridat("zev b", obycejne);
        // "%nazev" spans the bold run "a%na" and the plain run "zev b". The whole value takes the
        // bold format and joins "a" in one run, while " b" stays plain.
        Nahradit(t, "%nazev", "Titulek");
        Formatovany_text ocekavany;
        ocekavany.Pridat("aTitulek", tucne);
        ocekavany.Pridat(" b", obycejne);
        QVERIFY(t == ocekavany);
    }

    void hodnoty_data()
    {
        QTest::addColumn<QString>("sablona");
        QTest::addColumn<int>("sloupec");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<QString>("vysledek");
        const auto r = [](const char* jmeno, const char* sablona, Sloupec s, const QString& bunka, const QString& v) {
            // Unary plus turns the Sloupec value into the int the column holds; hodnoty turns it
            // back with Sloupec_c.
            QTest::newRow(jmeno) << QString::fromUtf8(sablona) << +s << bunka << v;
        };
        r("nazev", "%nazev", Sloupec::title, "Pelíšky", "Pelíšky");
        r("originalni_nazev", "%originalni_nazev", Sloupec::originalTitle, "Cosy Dens", "Cosy Dens");
        r("zanr", "%zanr", Sloupec::genres, "Komedie, Drama", "Komedie, Drama");
        r("rezie", "%rezie", Sloupec::director, "Jan Hřebejk", "Jan Hřebejk");
        r("zeme", "%zeme", Sloupec::country, "Česko", "Česko");
        r("rok", "%rok", Sloupec::year, "1999", "1999");
        r("delka", "%delka", Sloupec::length, "95 (120)", "95 (120)");
        // Ratings get a suffix, "%" or "/5", only when the cell is not empty; "0" still gives
        // "0/5".
        r("csfd", "%csfd", Sloupec::csfdRating, "85", "85%");
        r("csfd prázdné", "[%csfd]", Sloupec::csfdRating, "", "[]");
        r("imdb", "%imdb", Sloupec::imdbRating, "78", "78%");
        r("imdb prázdné", "[%imdb]", Sloupec::imdbRating, "", "[]");
        r("moje", "%moje", Sloupec::userRating, "4", "4/5");
        r("moje odpad", "%moje", Sloupec::userRating, "0", "0/5");
        r("moje prázdné", "[%moje]", Sloupec::userRating, "", "[]");
        r("obsah", "%obsah", Sloupec::content, "Děj", "Děj");
        r("poznamka", "%poznamka", Sloupec::note, "Půjčeno", "Půjčeno");
        // The url cell holds two addresses split at ';', the first for %adresa_csfd and the second
        // for %adresa_imdb. Without ';' the whole cell is the first, and the second is empty.
        r("adresa_csfd", "%adresa_csfd", Sloupec::url, "https://c/film/1;https://i/tt1", "https://c/film/1");
        r("adresa_imdb", "%adresa_imdb", Sloupec::url, "https://c/film/1;https://i/tt1", "https://i/tt1");
        r("adresa_csfd bez ;", "%adresa_csfd", Sloupec::url, "https://c/film/1", "https://c/film/1");
        r("adresa_imdb bez ;", "[%adresa_imdb]", Sloupec::url, "https://c/film/1", "[]");
        r("vlastni1", "%vlastni1", Sloupec::custom1, "A", "A");
        r("vlastni2", "%vlastni2", Sloupec::custom2, "B", "B");
        r("vlastni3", "%vlastni3", Sloupec::custom3, "C", "C");
        // Each entry is "path (bytes)|". The path ends at the last " (", so the "(1)" inside the
        // name stays. 1 399 600 000 bytes shows as 1400MB.
        r("cesta a velikost", "%cesta|%velikost", Sloupec::files, "/f/a b (1).mkv (1399600000)|/f/b.mkv (5)|",
          "/f/a b (1).mkv|1400MB");
        // Bytes are divided by 1 000 000 and rounded to the nearest whole number: 999 999 → 1, 400
        // 000 → 0.
        r("999 999 bajtů", "%velikost", Sloupec::files, "/a.mkv (999999)|", "1MB");
        r("400 000 bajtů", "%velikost", Sloupec::files, "/a.mkv (400000)|", "0MB");
        r("bez souborů", "[%cesta|%velikost]", Sloupec::files, "", "[|]");
        // The files are looked at only for the placeholders written as listed.
        r("cesta velkými", "[%CESTA]", Sloupec::files, "/a.mkv (400000)|", "[]");
        // In the order of replacement a value meets the later placeholders only.
        r("pozdější v hodnotě", "%nazev", Sloupec::title, "%rok %vlastni1", " ");
        // %nazev is replaced before %vlastni1, following the order in
        // zastupne_symboly_v_nastaveni, so the "%nazev" brought in by the value stays literal.
        r("dřívější v hodnotě", "%vlastni1", Sloupec::custom1, "%nazev", "%nazev");
    }
    void hodnoty()
    {
        QFETCH(QString, sablona);
        QFETCH(int, sloupec);
        QFETCH(QString, bunka);
        QFETCH(QString, vysledek);
        Radek_filmu film;
        film[Sloupec_c(sloupec)] = bunka;
        QCOMPARE(Vyplneny(sablona, film), vysledek);
    }

    void zastupne_symboly_v_nastaveni()
    {
        // The order of this list is the order in which placeholders are replaced.
        QCOMPARE(Zastupne_symboly(),
                 QStringList({"%nazev", "%originalni_nazev", "%zanr", "%rezie", "%zeme", "%rok", "%delka", "%csfd", "%imdb",
                              "%moje", "%obsah", "%poznamka", "%adresa_csfd", "%adresa_imdb", "%cesta", "%velikost",
                              "%vlastni1", "%vlastni2", "%vlastni3"}));
    }

    void radky_ke_kopirovani_data()
    {
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QList<int>>("oznacene");
        QTest::addColumn<QList<int>>("zobrazene");
        QTest::addColumn<QList<int>>("vysledek");
        const QStringList abcd{"A", "B", "C", "D"};
        // With nothing marked, the shown rows come in grid order. Once any row is marked, only the
        // marked rows among the shown ones come, still in grid order, and hidden marked rows are
        // left out.
        QTest::newRow("zobrazené v pořadí mřížky") << abcd << QList<int>{} << QList<int>{3, 0, 2} << QList<int>{3, 0, 2};
        QTest::newRow("označené mají přednost") << abcd << QList<int>{1, 2} << QList<int>{3, 2, 1, 0} << QList<int>{2, 1};
        QTest::newRow("skryté označené chybí") << abcd << QList<int>{1, 2} << QList<int>{0, 2} << QList<int>{2};
        QTest::newRow("nic zobrazeno") << abcd << QList<int>{} << QList<int>{} << QList<int>{};
        // When the first shown row has an empty title, nothing is copied, even though row 1 has a
        // title.
        QTest::newRow("první bez názvu") << QStringList{"", "B"} << QList<int>{} << QList<int>{0, 1} << QList<int>{};
    }
    void radky_ke_kopirovani()
    {
        QFETCH(QStringList, nazvy);
        QFETCH(QList<int>, oznacene);
        QFETCH(QList<int>, zobrazene);
        QFETCH(QList<int>, vysledek);
        Tabulka_filmu t;
        Naplnit(t, nazvy, oznacene);
        const std::vector<int> radky = Radky_ke_kopirovani(t, {zobrazene.begin(), zobrazene.end()});
        QCOMPARE(QList<int>(radky.begin(), radky.end()), vysledek);
    }

    void kopie_data()
    {
        QTest::addColumn<QString>("sablona");
        QTest::addColumn<QString>("oddelovac");
        QTest::addColumn<QString>("text");
        // The template is repeated for each film, with the separator between films but not after
        // the last: "A--\nB--\nC".
        QTest::newRow("výchozí dvojice") << "%nazev" << "\n" << "A\nB\nC";
        QTest::newRow("řádek s rokem, bez oddělovače") << "%nazev (%rok)\n" << "" << "A (2000)\nB (2001)\nC (2002)\n";
        QTest::newRow("bez zalomení a oddělovače") << "%nazev" << "" << "ABC";
        QTest::newRow("oddělovač s řádkem") << "%nazev" << "--\n" << "A--\nB--\nC";
        // A value ending in line breaks brings none of them when the template ends without one.
        QTest::newRow("hodnota končí zalomením") << "%poznamka" << "" << "abc";
        // When the template ends with a line break, each value keeps its own breaks, so b's CR LF
        // stays and every film ends with two breaks.
        QTest::newRow("hodnota i šablona končí zalomením") << "%poznamka\n" << "" << "a\n\nb\r\n\nc\n\n";
    }
    void kopie()
    {
        QFETCH(QString, sablona);
        QFETCH(QString, oddelovac);
        QFETCH(QString, text);
        Tabulka_filmu t;
        Naplnit(t, {"A", "B", "C"});
        for (int r = 0; r < 3; ++r)
            t.Nastavit_bunku(r, Sloupec::note, QString(QChar(u'a' + r)) + (r == 1 ? "\r\n" : "\n"));
        const Sablona_schranky s{Formatovany_text(sablona), Formatovany_text(oddelovac)};
        QCOMPARE(Zkopirovat_filmy(s, t, {0, 1, 2}).Text(), text);
    }

    // Rich text, HTML and plain text of the same copy, the formats kept in the first two.
    void obsah_schranky()
    {
        Tabulka_filmu t;
        Naplnit(t, {"Tom & <Jerry>", "Pelíšky"});
        Formatovany_text sablona;
        sablona.Pridat("%nazev", tucne);
        sablona.Pridat(" (%rok)\n", obycejne);
        Formatovany_text oddelovac("--\n", Format_znaku{QStringLiteral("Carlito"), 16, 0x0000FF, false, true, true});
        // Two films make five runs: bold title, plain " (year)\n", the separator, then the second
        // film's bold title and plain year.
        const Formatovany_text kopie = Zkopirovat_filmy({sablona, oddelovac}, t, {0, 1});
        const Obsah_schranky o = Obsah_pro_schranku(kopie);

        // Plain text keeps '&' and '<' as they are.
        QCOMPARE(o.text, QStringLiteral("Tom & <Jerry> (2000)\n--\nPelíšky (2001)\n"));
        const auto rtf = Precist_rtf(o.rtf);
        QVERIFY(rtf);
        // The RTF read back equals the formatted copy run for run.
        QVERIFY(*rtf == kopie);
        QCOMPARE(kopie.Useky().size(), size_t(5));
        QCOMPARE(kopie.Useky()[2].format.pismo, QStringLiteral("Carlito"));
        // HTML escapes &, < and >, puts the font name in &quot; quotes, shows 22 half-points as
        // 11pt and turns the separator's line break into <br>.
        QVERIFY(o.html.contains(QStringLiteral("<span style=\"font-family:&quot;Calibri&quot;;font-size:11pt;color:#ff0000;"
                                               "font-weight:bold\">Tom &amp; &lt;Jerry&gt;</span>")));
        QVERIFY(o.html.contains(QStringLiteral("font-family:&quot;Carlito&quot;;font-size:8pt;color:#0000ff;"
                                               "font-style:italic;text-decoration:underline\">--<br></span>")));
        QVERIFY(o.html.contains(QStringLiteral("Pelíšky")));
    }

    void nazvy_sablon()
    {
        // Only names that have both "name.rtf" and "name-oddělovač.rtf" count. "abc" lacks the
        // first file and "jen" the second. "x-oddělovač" is not offered although both of its files
        // exist. The upper-case ".RTF" extension is accepted.
        for (const char* soubor : {"abc-oddělovač.rtf", "jen.rtf", "par.rtf", "par-oddělovač.rtf", "x-oddělovač-oddělovač.rtf",
                                   "x-oddělovač.rtf", "Velka.RTF", "Velka-oddělovač.rtf"})
            Zapsat_soubor(Datova_slozka() + QString::fromUtf8(soubor), Zapsat_rtf(Formatovany_text("%nazev")));
        // A folder named like a template, even with its separator file present, is not listed.
        QDir().mkdir(Datova_slozka() + "slozka.rtf");
        Zapsat_soubor(Datova_slozka() + "slozka-oddělovač.rtf", "");
        QCOMPARE(Nazvy_sablon(), QStringList({"par", "Velka"}));
    }

    void ulozit_a_nacist()
    {
        Formatovany_text sablona;
        sablona.Pridat("%nazev", tucne);
        sablona.Pridat("\n", obycejne);
        const Sablona_schranky s{sablona, Formatovany_text("* * *\n")};
        // Saving writes the pair as two files, "Moje.rtf" and "Moje-oddělovač.rtf", and loading
        // reads both back unchanged.
        QVERIFY(Ulozit_sablonu("Moje", s));
        QVERIFY(QFile::exists(Datova_slozka() + "Moje.rtf") && QFile::exists(Datova_slozka() + "Moje-oddělovač.rtf"));
        const auto zpet = Nacist_sablonu("Moje");
        QVERIFY(zpet && zpet->sablona == s.sablona && zpet->oddelovac == s.oddelovac);
    }

    // At start the default pair is written once; a pair that is missing or cannot be read gives
    // way to the default pair.
    void priprava_pri_startu_data()
    {
        QTest::addColumn<QByteArray>("sablona");  // the file "Moje.rtf"; none when empty
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("text");
        QTest::newRow("dvojice se načte") << Zapsat_rtf(Formatovany_text("%rok")) << "Moje" << "%rok";
        QTest::newRow("chybí") << QByteArray() << "schránka" << "%nazev";
        QTest::newRow("poškozená") << QByteArray("{\\rtf1 {") << "schránka" << "%nazev";
    }
    void priprava_pri_startu()
    {
        QFETCH(QByteArray, sablona);
        QFETCH(QString, nazev);
        QFETCH(QString, text);
        // An empty row value means no files are written, so the requested pair is missing.
        if (!sablona.isEmpty()) {
            Zapsat_soubor(Datova_slozka() + "Moje.rtf", sablona);
            Zapsat_soubor(Datova_slozka() + "Moje-oddělovač.rtf", Zapsat_rtf(Formatovany_text("\n")));
        }
        QString jmeno = "Moje";
        // The name is passed by reference and becomes "schránka" when start-up falls back to the
        // default pair. In every row the default pair's files exist afterwards.
        const Sablona_schranky s = Pripravit_sablonu(jmeno);
        QCOMPARE(jmeno, nazev);
        QCOMPARE(s.sablona.Text(), text);
        QCOMPARE(s.oddelovac.Text(), QStringLiteral("\n"));
        const auto vychozi = Nacist_sablonu("schránka");
        QVERIFY(vychozi && vychozi->sablona.Text() == "%nazev" && vychozi->oddelovac.Text() == "\n");
    }

    void pojmenovani_sablony()
    {
        // Dots inside a name, spaces and a backslash are allowed.
        for (const char* dobre : {"Moje", "a.b", "Filmy 2024", "x\\y"})
            QVERIFY2(Lze_pojmenovat_sablonu(QString::fromUtf8(dobre)), dobre);
        // An empty name, any '/' and a leading '.' are refused, which covers ".." and "../ven".
        for (const char* spatne : {"", "a/b", "/abs", ".skryta", "..", "../ven"})
            QVERIFY2(!Lze_pojmenovat_sablonu(QString::fromUtf8(spatne)), spatne);
    }
};

QTEST_GUILESS_MAIN(Test_kopirovani)
#include "test_kopirovani.moc"
