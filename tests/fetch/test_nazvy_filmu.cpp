// The names of a film read from its page: today's ČSFD pages (a film and a series) and small pages
// for the rules the real ones do not show; the country table behind the flags.
#include "fetch/nazvy_filmu.h"
#include "fetch/texty.h"
#include "fetch/vlajky.h"
#include "support/soubory.h"

#include <QFile>
#include <QTest>

namespace {

// Tests reading a film's alternative names from a page, using three sources. The first is captured
// real pages from the shared fixtures, and each of these rows is skipped when its file is absent.
// The second is small hand-built pages from Stranka, each covering one rule. The third is the
// country-to-flag-code lookup. Results pass through Jako_seznam, so each comparison is between
// plain lists of country, code and name.
const QString fixtures = QStringLiteral(KINOTRAX_SHARED_FIXTURES);

using Nazvy = QList<QStringList>;  // country, code, name

// Flattens each Nazev_filmu into its country, code and name, so QCOMPARE can compare plain lists
// and print them on a mismatch.
Nazvy Jako_seznam(const QList<Nazev_filmu>& nazvy)
{
    Nazvy v;
    for (const Nazev_filmu& n : nazvy)
        v << QStringList{n.zeme, n.kod, n.nazev};
    return v;
}

// A page with the title meta data and, past the header, a list of names as ČSFD writes it (its
// items start after a line break and indentation, which the reader skips unseen).
QString Stranka(const QString& titulek, const QList<std::pair<QString, QString>>& nazvy)
{
    QString s = QStringLiteral("<meta property=\"og:title\" content=\"%1\">").arg(titulek);
    // The 5000 spaces push the name list well past the title meta data.
    s += QString(5000, u' ') + QStringLiteral("<ul class=\"film-names\">\n\t\t\t");
    for (const auto& [zeme, nazev] : nazvy)
        s += QStringLiteral("<li><img src=\"/f.svg\" class=\"flag\" title=\"%1\" alt=\"%1\"/>\t%2\n</li>\n").arg(zeme, nazev);
    // The paragraph with title "Mimo" and the text after the list never show up in the expected
    // results, so reading stops at the end of the list.
    return s + QStringLiteral("</ul><p title=\"Mimo\"/>Za seznamem<");
}

}  // namespace

// Lets Radek_nazvu serve as a QTest column type for QFETCH.
Q_DECLARE_METATYPE(Radek_nazvu)

class Test_nazvy_filmu : public QObject {
    Q_OBJECT

private slots:
    void skutecne_stranky_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<Radek_nazvu>("radek");
        QTest::addColumn<Nazvy>("nazvy");
        // A Radek_nazvu holds the film's name, its original name and the target cell. When the
        // target already holds the Czech name, that name is left out of the results.
        const Radek_nazvu film{"Na špatné straně", "Dragged Across Concrete", "Na špatné straně"};
        QTest::newRow("film: český název už má") << "film-na-spatne-strane-2026.html" << film
                                                 << Nazvy{{"Slovensko", "SK", "Na zlej strane"}};
        // With the original title in the target cell, the Czech name from the page is listed
        // again, ahead of the Slovak one.
        QTest::newRow("film: originální název")
            << "film-na-spatne-strane-2026.html" << Radek_nazvu{film.nazev, film.originalni_nazev, film.originalni_nazev}
            << Nazvy{{"Česko", "CZ", "Na špatné straně"}, {"Slovensko", "SK", "Na zlej strane"}};
        QTest::newRow("film: vlastní název")
            << "film-na-spatne-strane-2026.html" << Radek_nazvu{"Beton", film.originalni_nazev, "Beton"}
            << Nazvy{{"Česko", "CZ", "Na špatné straně"}, {"Slovensko", "SK", "Na zlej strane"}};
        QTest::newRow("seriál") << "serial-kralovstvi-2026.html" << Radek_nazvu{"Království", "Riget", "Království"}
                                << Nazvy{{"Francie", "FR", "Le Royaume"},
                                         {"Francie", "FR", "L'Hôpital et ses fantômes"},
                                         {"Německo", "DE", "Geister"},
                                         {"Švédsko", "SE", "Riket"},
                                         {"Slovensko", "SK", "Kráľovstvo"},
                                         {"Velká Británie", "GB", "The Kingdom"}};
        // Here the row has no original name, and the page's own title differs from the row's name,
        // so that title is kept as the Czech entry.
        QTest::newRow("stránka bez názvů") << "film-loan-shark-1912-sparse-2026.html"
                                           << Radek_nazvu{"Lichvář", "", "Lichvář"} << Nazvy{{"Česko", "CZ", "The Loan Shark"}};
    }
    void skutecne_stranky()
    {
        QFETCH(QString, soubor);
        QFETCH(Radek_nazvu, radek);
        QFETCH(Nazvy, nazvy);
        // Only the captured pages can be missing, so the skip applies to these rows only.
        if (!QFile::exists(fixtures + "/csfd/" + soubor))
            QSKIP("the captured pages are not beside the project");
        // Reads the file, runs it through Text_stranky, then parses the names against the row.
        QCOMPARE(Jako_seznam(Precist_nazvy_filmu(Text_stranky(Precist_soubor(fixtures + "/csfd/" + soubor)), radek)), nazvy);
    }

    void pravidla_data()
    {
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<QString>("cil");  // the target cell; the film is "Můj", originally "Original"
        QTest::addColumn<Nazvy>("nazvy");
        QTest::newRow("druh filmu a rok z titulku pryč")
            << Stranka("Hra (TV film) (1997) | ČSFD.cz", {}) << "Můj" << Nazvy{{"Česko", "CZ", "Hra "}};
        // "&amp;amp;" is decoded twice, once to "&amp;" and then to "&".
        QTest::newRow("entity dvakrát") << Stranka("A &amp;amp; B (2001)", {}) << "Můj" << Nazvy{{"Česko", "CZ", "A & B"}};
        // Walking the list: "Original" equals the original column and "Můj" equals the name
        // column, so both go. The Kanada "Jiný" repeats an earlier name and "Francie" is blank, so
        // they go too. Only the first "Jiný" (USA) and "Anders" (DE) remain, and the title "Můj"
        // is dropped as equal to the name.
        QTest::newRow("opakované, prázdné a stejné jako sloupce vynechány")
            << Stranka("Můj (2001)", {{"USA", "Original"}, {"USA", "Jiný"}, {"Kanada", "Jiný"}, {"Francie", " "},
                                      {"Polsko", "Můj"}, {"Západní Německo", "Anders"}})
            << "Můj" << Nazvy{{"USA", "US", "Jiný"}, {"Západní Německo", "DE", "Anders"}};
        QTest::newRow("neznámá země bez kódu") << Stranka("Můj (2001)", {{"Narnie", "Lev"}}) << "Můj"
                                               << Nazvy{{"Narnie", "", "Lev"}};
        // With HTML in the target cell, nothing is returned, even though the title "Nový" differs
        // from the film's name.
        QTest::newRow("cílová buňka s HTML") << Stranka("Nový (2001)", {}) << "<a href=\"x\">y</a>" << Nazvy{};
    }
    void pravidla()
    {
        QFETCH(QString, stranka);
        QFETCH(QString, cil);
        QFETCH(Nazvy, nazvy);
        QCOMPARE(Jako_seznam(Precist_nazvy_filmu(stranka, {QStringLiteral("Můj"), QStringLiteral("Original"), cil})), nazvy);
    }

    void kody_zemi_data()
    {
        QTest::addColumn<QString>("zeme");
        QTest::addColumn<QString>("kod");
        QTest::newRow("USA") << "USA" << "US";
        QTest::newRow("Česko") << "Česko" << "CZ";
        QTest::newRow("Švýcarsko (CH mezi H a I)") << "Švýcarsko" << "CH";
        QTest::newRow("Západní Německo") << "Západní Německo" << "DE";
        // A language name also maps to a flag code.
        QTest::newRow("angličtina") << "angličtina" << "GB";
        QTest::newRow("Kosovo") << "Kosovo" << "XK";
        QTest::newRow("neznámá") << "Narnie" << "";
        // The lookup is case-sensitive, so lower-case "usa" finds nothing.
        QTest::newRow("jiná velikost písmen") << "usa" << "";
    }
    void kody_zemi()
    {
        QFETCH(QString, zeme);
        QFETCH(QString, kod);
        QCOMPARE(Kod_vlajky(zeme), kod);
    }
};

QTEST_GUILESS_MAIN(Test_nazvy_filmu)
#include "test_nazvy_filmu.moc"
