// The page parsers of ČSFD and IMDb: the shared captured pages give exact cells; small pages built
// here pin each rule; cut and damaged pages must never crash or hang a parser.
#include "fetch/csfd_film.h"
#include "fetch/csfd_hledani.h"
#include "fetch/imdb.h"
#include "fetch/texty.h"
#include "fetch/tvurce.h"
#include "zaklad/sluzby.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using Bunky = QMap<int, QString>;

namespace {

// Loads a captured page from the shared fixtures folder and converts it with Text_stranky; a file
// that cannot be opened gives a null string, which NACIST turns into a skipped test.
QString Sdilena(const QString& jmeno)
{
    QFile f(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/") + jmeno);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Text_stranky(f.readAll());
}

// Declares the page as a local constant and skips the current test function when the file is
// missing; QSKIP returns from the enclosing function, so the macro belongs only in test slots, not
// in helpers.
#define NACIST(promenna, jmeno)                                                                   \
    const QString promenna = Sdilena(jmeno);                                                      \
    if (promenna.isNull())                                                                        \
        QSKIP("Sdílené stránky ../shared/fixtures nejsou k dispozici (čerstvý klon bez nich).");

// Every captured page, the robot check page included, that the robustness tests cut and damage;
// each one becomes a data row.
const QStringList vsechny_stranky = {
    "csfd/film-na-spatne-strane-2026.html", "csfd/film-na-spatne-strane-2022.html",
    "csfd/film-loan-shark-1912-sparse-2026.html", "csfd/serial-kralovstvi-2026.html",
    "csfd/hledat-matrix-2026.html", "csfd/hledat-matrix-2022.html", "csfd/tvurce-reziser-2026.html",
    "csfd/tvurce-bez-fotky-2026.html", "csfd/kontrola-robota.html", "imdb/title-2022.html",
    "imdb/title-2019-span-rating.html"};

// A film page: the header that the parser skips, then the part that matters.
QString Stranka_filmu(const QString& telo, qsizetype hlavicka = 2999)
{
    // The body starts after hlavicka spaces, past the prefix the film parser skips; 2999 fits a
    // logged-out page, and callers pass a longer header for the logged-in variant, such as 11999.
    return QString(hlavicka, QLatin1Char(' ')) + telo;
}

// The separator between the items of the origin block: countries, year and length.
const QString odrazka = QStringLiteral("<span class=\"bullet\"></span>");

QString Puvod(const QString& obsah)
{
    // Puts origin items behind a heading, so only those items decide the country, year and length
    // cells.
    return Stranka_filmu("<h1>Film</h1><div class=\"origin\">" + obsah + "</div>");
}

// One result of a search page as the site writes it, long enough that the next one starts after
// the part the parser skips.
QString Vysledek_html(const QString& cesta, const QString& nazev, const QString& info,
                      const QString& jiny = QString())
{
    QString s = "<article><div class=\"article-content\"><header class=\"article-header\">"
                "<h3 class=\"film-title-nooverflow\"><i class=\"icon\"></i><a href=\"/film/"
              + cesta + "\" class=\"film-title-name\">" + nazev + "</a> <span class=\"film-title-info\">";
    // A null info leaves the year span out entirely, which the row with a result without a year
    // needs; a null jiny likewise leaves out the other-name line.
    if (!info.isNull())
        s += "<span class=\"info\">(" + info + ")</span>";
    s += "</span></h3>";
    if (!jiny.isNull())
        s += "\t<p class=\"search-name\">(" + jiny + ")</p>";
    s += "</header><p class=\"film-origins-genres\">USA, Drama / Komedie</p></div></article>";
    return s + QString(300, QLatin1Char(' '));
}

QString Stranka_hledani(const QStringList& vysledky)
{
    // The heading the parser requires is padded with spaces to exactly 8600 characters, so the
    // first result starts past the part the parser skips.
    QString s = "<html><title>matrix</title><h2>Výsledky vyhledávání: matrix</h2>";
    s += QString(8600 - s.size(), QLatin1Char(' '));
    return s + vysledky.join(QString());
}

QString Profil(const QString& hlavicka_profilu)
{
    // Puts the profile markup after 4999 spaces, past the part the creator parser skips; a profile
    // placed before them is not seen, as the last creator row shows.
    return QString(4999, QLatin1Char(' ')) + hlavicka_profilu;
}

// Checks every column except those in zvlast: a column in ocekavane must be written with exactly
// that text, and any other must stay unwritten, so a parser that fills extra cells also fails.
void Overit_bunky(const Vysledek_stranky_filmu& v, const Bunky& ocekavane, const QList<int>& zvlast = {})
{
    for (int c = 0; c < pocet_sloupcu; ++c) {
        if (zvlast.contains(c))
            continue;
        const auto& b = v[Sloupec_c(c)];
        if (ocekavane.contains(c)) {
            QVERIFY2(b.has_value(), qPrintable(QString("sloupec %1 chybí").arg(c)));
            QCOMPARE(*b, ocekavane[c]);
        } else {
            QVERIFY2(!b.has_value(), qPrintable(QString("sloupec %1 = \"%2\" nemá být zapsán").arg(c).arg(*b)));
        }
    }
}

// What must hold for any text, whatever the parsers make of it.
void Overit_odolnost(const QString& t)
{
    for (const bool prihlasen : {false, true}) {
        Volby_stranky_filmu volby;
        volby.prihlasen = prihlasen;
        volby.cist_moje_hodnoceni = prihlasen;
        const auto f = Precist_stranku_filmu(t, volby);
        if (!f.ziskana) {
            for (const auto& b : f.bunky)
                QVERIFY(!b.has_value());
            QVERIFY(f.herci.isEmpty());
            continue;
        }
        QCOMPARE(*f[Sloupec::vybrano], QStringLiteral("0"));
        QVERIFY(*f[Sloupec::serial] == "0" || *f[Sloupec::serial] == "1");
        QVERIFY(f.soubor_plakatu.isEmpty() || Bezpecne_jmeno_souboru(f.soubor_plakatu) == f.soubor_plakatu);
        QCOMPARE(f.soubor_plakatu.isEmpty(), f.adresa_plakatu.isEmpty());
        if (f[Sloupec::actors]) {
            QStringList polozky;
            for (const Herec_filmu& h : f.herci)
                polozky << h.jmeno + " (" + h.cesta_tvurce + ")";
            QCOMPARE(*f[Sloupec::actors], polozky.join(", "));
        }
        for (const Herec_filmu& h : f.herci)
            QVERIFY(!h.cesta_tvurce.contains('/'));
        if (const auto& hodnoceni = f[Sloupec::userRating])
            QVERIFY(QStringList({"1", "2", "3", "4", "5"}).contains(*hodnoceni));
    }

    // The same text is read as a first search page and as a further batch. Once a slot has no
    // address, every later slot must be wholly empty; a page without results has no first slot, no
    // rest and no choice; a choice, when present, must name one of the four slots.
    for (const auto& h : {Precist_vysledky_hledani(t, "Matrix 1999"), Dalsi_vysledky(t)}) {
        bool prazdny = false;
        for (const auto& s : h.sloty) {
            if (prazdny)
                QVERIFY(s.nazev.isEmpty() && s.adresa.isEmpty() && s.info.isEmpty() && s.jiny_nazev.isEmpty());
            prazdny = prazdny || s.adresa.isEmpty();
        }
        if (!h.nalezeno)
            QVERIFY(h.sloty[0].adresa.isEmpty() && h.zbytek.isEmpty() && !h.vybrany);
        if (h.vybrany)
            QVERIFY(*h.vybrany >= 0 && *h.vybrany < 4);
    }

    // A creator photo may come only with an obtained page, and then needs an extension and an
    // address ending in its path; the file name made from it must be empty or unchanged by
    // Bezpecne_jmeno_souboru.
    const auto c = Precist_stranku_tvurce(t);
    QVERIFY(c.ziskana || !c.ma_fotku);
    if (c.ma_fotku) {
        QVERIFY(!c.pripona.isEmpty());
        QVERIFY(c.adresa_fotky.endsWith(c.cesta_fotky));
        const QString soubor = Soubor_fotky_herce("1", c.pripona);
        QVERIFY(soubor.isEmpty() || Bezpecne_jmeno_souboru(soubor) == soubor);
    }

    // An IMDb rating has at most five characters and must be empty whenever the page is not
    // obtained.
    const auto i = Precist_hodnoceni_imdb(t);
    QVERIFY(i.hodnoceni.size() <= 5);
    QVERIFY(i.ziskana || i.hodnoceni.isEmpty());
}

}  // namespace

class Test_csfd_parsery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Addresses are built from the configured roots; pin them so the expected texts hold.
        qputenv("KINOTRAX_CSFD_URL", "https://www.csfd.cz");
        qputenv("KINOTRAX_CSFD_IMG_URL", "https://image.pmgstatic.com");
        qputenv("KINOTRAX_IMDB_URL", "https://www.imdb.com");
    }

    // --- film page over the captured pages -------------------------------------------------

    void film_skutecne_stranky_data()
    {
        // Each row names a captured page, the exact cells it must give, its poster path, how many
        // actors it lists, the first and last of them, and how the plot begins and ends; cells
        // missing from the map must stay unwritten.
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<Bunky>("bunky");
        QTest::addColumn<QString>("plakat");
        QTest::addColumn<int>("pocet_hercu");
        QTest::addColumn<QString>("prvni_herec");
        QTest::addColumn<QString>("posledni_herec");
        QTest::addColumn<QString>("zacatek_deje");
        QTest::addColumn<QString>("konec_deje");

        // Twelve cells are expected here; the poster cell is absent because this page has a
        // poster, while the sparse page below, which has none, writes it as empty text.
        QTest::newRow("film 2026")
            << "csfd/film-na-spatne-strane-2026.html"
            << Bunky{{+Sloupec::title, "Na špatné straně"},
                     {+Sloupec::originalTitle, "Dragged Across Concrete"},
                     {+Sloupec::serial, "0"},
                     {+Sloupec::genres, "Krimi, Drama, Thriller"},
                     {+Sloupec::country, "USA, Kanada"},
                     {+Sloupec::year, "2018"},
                     {+Sloupec::length, "159"},
                     {+Sloupec::minLength, "159"},
                     {+Sloupec::maxLength, "159"},
                     {+Sloupec::csfdRating, "72"},
                     {+Sloupec::director, "S. Craig Zahler"},
                     {+Sloupec::vybrano, "0"}}
            << "/163/579/163579352_bf8737.jpg" << 34 << "Mel Gibson (1-mel-gibson)"
            << "Harry Han (910875-harry-han)"
            << "Otupělý policejní veterán Ridgeman (Mel Gibson) a jeho náladový mladší kolega Anthony"
            << "jehož ambiciózní plány jej postaví do přímého konfliktu s oběma policejními odpadlíky.";
        // No poster, no plot, no names list, rating "? %", no length: the year must not end in "<".
        QTest::newRow("řídká stránka 2026")
            << "csfd/film-loan-shark-1912-sparse-2026.html"
            << Bunky{{+Sloupec::title, "The Loan Shark"},
                     {+Sloupec::serial, "0"},
                     {+Sloupec::poster, ""},
                     {+Sloupec::genres, "Drama, Krátkometrážní"},
                     {+Sloupec::country, "USA"},
                     {+Sloupec::year, "1912"},
                     {+Sloupec::director, "Otis Turner"},
                     {+Sloupec::content, ""},
                     {+Sloupec::vybrano, "0"}}
            << "" << 2 << "King Baggot (6140-king-baggot)"
            << "William Robert Daly (331812-william-robert-daly)" << "" << "";
        // "(seriál)" after the heading, years "(1994–2022)", "14 h 20 min (Minutáž: 60–79 min)".
        QTest::newRow("seriál 2026")
            << "csfd/serial-kralovstvi-2026.html"
            << Bunky{{+Sloupec::title, "Království"},
                     {+Sloupec::originalTitle, "Riget"},
                     {+Sloupec::serial, "1"},
                     {+Sloupec::genres, "Drama, Horor, Mysteriózní, Komedie"},
                     {+Sloupec::country, "Dánsko, Francie, Německo, Švédsko"},
                     {+Sloupec::year, "1994"},
                     {+Sloupec::length, "60"},
                     {+Sloupec::minLength, "60"},
                     {+Sloupec::maxLength, "79"},
                     {+Sloupec::csfdRating, "86"},
                     {+Sloupec::director, "Lars von Trier, Morten Arnfred"},
                     {+Sloupec::vybrano, "0"}}
            << "/166/708/166708064_2da697.jpg" << 97
            << "Ernst-Hugo Järegård (32989-ernst-hugo-jaregard)"
            << "Michael Phillip Simpson (671296-michael-phillip-simpson)"
            << "V době, kdy Netflix ještě neexistoval ani jako půjčovna DVD, natočil režisér Lars"
            << "a zařadila se mezi nejvýznamnější díla quality TV.";
    }
    void film_skutecne_stranky()
    {
        QFETCH(QString, soubor);
        QFETCH(Bunky, bunky);
        QFETCH(QString, plakat);
        QFETCH(int, pocet_hercu);
        QFETCH(QString, prvni_herec);
        QFETCH(QString, posledni_herec);
        QFETCH(QString, zacatek_deje);
        QFETCH(QString, konec_deje);
        NACIST(stranka, soubor);

        Volby_stranky_filmu volby;
        // Only a ČSFD address is stored, so no IMDb address can come from the options, and the url
        // cell is expected to stay unwritten.
        volby.url = "https://www.csfd.cz/film/535121";
        const auto v = Precist_stranku_filmu(stranka, volby);
        QVERIFY(v.ziskana);
        // The actors and plot cells are left to the finer checks below, since only their counts
        // and their two ends are pinned.
        Overit_bunky(v, bunky, {+Sloupec::actors, +Sloupec::content});

        QCOMPARE(v.cesta_plakatu, plakat);
        if (!plakat.isEmpty()) {
            // The poster address is the image root, the fixed w140 poster folder and the path; the
            // local file name is the path's last segment, for example 163579352_bf8737.jpg.
            QCOMPARE(v.adresa_plakatu,
                     "https://image.pmgstatic.com/cache/resized/w140/files/images/film/posters" + plakat);
            QCOMPARE(v.soubor_plakatu, plakat.mid(plakat.lastIndexOf('/') + 1));
        }
        QCOMPARE(v.adresa_imdb, QString()); // current pages carry no IMDb link

        QCOMPARE(v.herci.size(), pocet_hercu);
        const QStringList herci = v[Sloupec::actors]->split(", ");
        QCOMPARE(herci.size(), pocet_hercu);
        QCOMPARE(herci.first(), prvni_herec);
        QCOMPARE(herci.last(), posledni_herec);
        const Herec_filmu& h = v.herci.first();
        // The creator number is the path up to the first hyphen, 1 from 1-mel-gibson, and the
        // profile address is the ČSFD root, /tvurce/ and the path.
        QCOMPARE(h.cislo_tvurce, h.cesta_tvurce.section('-', 0, 0));
        QCOMPARE(h.adresa_profilu, "https://www.csfd.cz/tvurce/" + h.cesta_tvurce + "/");

        // Every row expects the plot cell to be written, as empty text on the sparse page, so it
        // is dereferenced without a check.
        const QString dej = *v[Sloupec::content];
        QCOMPARE(dej.isEmpty(), zacatek_deje.isEmpty());
        QVERIFY(dej.startsWith(zacatek_deje) || dej.isEmpty());
        QVERIFY(dej.endsWith(konec_deje) || dej.isEmpty());
        QVERIFY(!dej.contains('<'));
    }

    void film_podle_voleb()
    {
        NACIST(stranka, "csfd/film-na-spatne-strane-2026.html");
        Volby_stranky_filmu volby;
        // With aktualizace set and both names filled, the title cells are not overwritten; the
        // stored address already holds an IMDb part, so the url cell is not rewritten either.
        volby.aktualizace = true;
        volby.nazev = "Můj název";
        volby.originalni_nazev = "Můj originál";
        volby.url = "https://www.csfd.cz/film/535121;https://www.imdb.com/title/tt6491178/combined";
        auto v = Precist_stranku_filmu(stranka, volby);
        // Filled names stay; a stored IMDb address is reused, without "combined".
        QVERIFY(!v[Sloupec::title]);
        QVERIFY(!v[Sloupec::originalTitle]);
        QVERIFY(!v[Sloupec::url]);
        QCOMPARE(v.adresa_imdb, "https://www.imdb.com/title/tt6491178/");

        volby.neukladat_originalni_nazev = true;
        v = Precist_stranku_filmu(stranka, volby);
        // neukladat_originalni_nazev turns the original title into a written but empty cell, which
        // clears it instead of leaving it as it was.
        QCOMPARE(v[Sloupec::originalTitle], QString());
    }

    void film_neziskana_stranka_data()
    {
        // Cases that must not count as a film page: no text, no heading, a heading only inside the
        // skipped prefix, and a logged-in page whose heading at 5000 still lies within its longer
        // skipped prefix.
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<bool>("prihlasen");
        QTest::newRow("prázdná") << QString() << false;
        QTest::newRow("bez nadpisu") << Stranka_filmu("<div class=\"genres\">Drama</div>") << false;
        QTest::newRow("nadpis jen v přeskočené hlavičce") << ("<h1>X</h1>" + Stranka_filmu("Režie:")) << false;
        QTest::newRow("přihlášen: nadpis v delší hlavičce") << Stranka_filmu("<h1>X</h1>", 5000) << true;
    }
    void film_neziskana_stranka()
    {
        QFETCH(QString, stranka);
        QFETCH(bool, prihlasen);
        Volby_stranky_filmu volby;
        volby.prihlasen = prihlasen;
        const auto v = Precist_stranku_filmu(stranka, volby);
        QVERIFY(!v.ziskana);
        // Nothing at all is written when the page is not obtained.
        for (const auto& b : v.bunky)
            QVERIFY(!b);
    }

    void film_kontrola_robota()
    {
        NACIST(stranka, "csfd/kontrola-robota.html");
        const auto v = Precist_stranku_filmu(stranka, {});
        QVERIFY(!v.ziskana);
        QVERIFY(!v[Sloupec::title] && !v[Sloupec::content] && !v[Sloupec::poster]);
    }

    void film_nadpis_data()
    {
        // The heading's tags are removed and its lines joined with single spaces, but spaces
        // inside a line are kept, as Tom  a  Jerry shows.
        QTest::addColumn<QString>("nadpis");
        QTest::addColumn<QString>("nazev");
        QTest::newRow("film") << "<h1>\n\t\tMatrix\n\t</h1>" << "Matrix";
        QTest::newRow("film beze změny mezer") << "<h1> Tom  a  Jerry </h1>" << "Tom  a  Jerry";
        QTest::newRow("série s odkazem") << "<h1>\n<a href=\"/film/71924-kralovstvi/\">Království</a> - Série 1\n</h1>"
                                         << "Království - Série 1";
        QTest::newRow("epizoda na řádcích") << "<h1>\n\tKrálovství\n\t\t(S01E02)\n</h1>" << "Království (S01E02)";
    }
    void film_nadpis()
    {
        QFETCH(QString, nadpis);
        QFETCH(QString, nazev);
        const auto v = Precist_stranku_filmu(Stranka_filmu(nadpis), {});
        QCOMPARE(v[Sloupec::title], nazev);
    }

    void film_serial_data()
    {
        // The series marker is looked for only shortly after the heading; the same word 200
        // characters later leaves serial at 0.
        QTest::addColumn<QString>("za_nadpisem");
        QTest::addColumn<QString>("serial");
        QTest::newRow("TV seriál") << "<p>(TV seriál)</p>" << "1";
        QTest::newRow("(seriál)") << "<span class=\"type\">(seriál)</span>" << "1";
        QTest::newRow("(série)") << "<span class=\"type\">(série)</span>" << "1";
        QTest::newRow("film") << "<span class=\"type\">(film)</span>" << "0";
        QTest::newRow("až za 200 znaky") << QString(200, ' ') + "(seriál)" << "0";
    }
    void film_serial()
    {
        QFETCH(QString, za_nadpisem);
        QFETCH(QString, serial);
        const auto v = Precist_stranku_filmu(Stranka_filmu("<h1>X</h1>" + za_nadpisem), {});
        QCOMPARE(v[Sloupec::serial], serial);
    }

    void film_puvod_data()
    {
        // Origin items are split on the bullet, and the countries' slashes become commas. A lone
        // bare item, even 1900, 3000 or (1899–1901), counts as a country. The year comes from the
        // span item, and a range gives its first year, so (1994–2022) gives 1994.
        QTest::addColumn<QString>("puvod");
        QTest::addColumn<Bunky>("bunky");
        const QString b = " " + odrazka + " ";
        QTest::newRow("země, rok, délka")
            << "USA / Velká Británie" + b + "\n<span>1999" + b + "</span>136 min\n"
            << Bunky{{+Sloupec::country, "USA, Velká Británie"}, {+Sloupec::year, "1999"},
                     {+Sloupec::length, "136"}, {+Sloupec::minLength, "136"}, {+Sloupec::maxLength, "136"}};
        QTest::newRow("1900 je země") << "1900" << Bunky{{+Sloupec::country, "1900"}};
        QTest::newRow("3000 je země") << "3000" << Bunky{{+Sloupec::country, "3000"}};
        QTest::newRow("bez délky: rok bez konce bloku")
            << "USA" + b + "\n\t<span>1912</span> \n\n\t\t" << Bunky{{+Sloupec::country, "USA"}, {+Sloupec::year, "1912"}};
        QTest::newRow("roky seriálu")
            << "Dánsko / Francie" + b + "\n<span>(1994–2022)" + b + "</span>14 h 20 min (Minutáž: 60–79 min)\n"
            << Bunky{{+Sloupec::country, "Dánsko, Francie"}, {+Sloupec::year, "1994"},
                     {+Sloupec::length, "60"}, {+Sloupec::minLength, "60"}, {+Sloupec::maxLength, "79"}};
        QTest::newRow("rok seriálu bez konce") << "<span>(2023–)</span>" << Bunky{{+Sloupec::year, "2023"}};
        QTest::newRow("závorka bez roku je země") << "(1899–1901)" << Bunky{{+Sloupec::country, "(1899–1901)"}};
        // Empty items between bullets leave the later cells unwritten instead of writing empty
        // text into them.
        QTest::newRow("prázdné položky nic nepřepíšou") << "Česko" + b + b + " " << Bunky{{+Sloupec::country, "Česko"}};
    }
    void film_puvod()
    {
        QFETCH(QString, puvod);
        QFETCH(Bunky, bunky);
        const auto v = Precist_stranku_filmu(Puvod(puvod), {});
        for (const Sloupec s : {Sloupec::country, Sloupec::year, Sloupec::length, Sloupec::minLength,
                                Sloupec::maxLength}) {
            // Each of the five cells must be written exactly when the row expects it.
            QCOMPARE(v[s].has_value(), bunky.contains(+s));
            if (v[s])
                QCOMPARE(*v[s], bunky[+s]);
        }
    }

    void delka_data()
    {
        // NxM multiplies episodes by minutes, and a range takes its upper bound, so 3x40-50 gives
        // 150; a + sums, and hours convert, so 1 h 35 min gives 95. A Minutáž range sets the
        // length and minimum to its lower bound and the maximum to its upper bound, and it
        // overrides the hours: 14 h 20 min (Minutáž: 60–79 min) gives 60, 60 and 79.
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("delka");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max"); // null = not written
        QTest::newRow("minuty") << "136 min" << "136" << "136" << "136";
        QTest::newRow("díly × minuty") << "10x45 min" << "450" << "450" << "450";
        QTest::newRow("díly × rozsah") << "3x40-50 min" << "150" << "150" << "150";
        QTest::newRow("díly × rozsah s pomlčkou –") << "3x40–50 min" << "150" << "150" << "150";
        QTest::newRow("díly, mezera za minutami") << "8x45 (TV) min" << "360" << "360" << "360";
        QTest::newRow("součet") << "90 + 15 min" << "105" << "105" << "105";
        QTest::newRow("Minutáž s –") << "Minutáž: 90–100 min" << "90" << "90" << "100";
        QTest::newRow("Minutáž s -") << "Minutáž: 90-100 min" << "90" << "90" << "100";
        QTest::newRow("Minutáž jedno číslo") << "Minutáž: 95 min" << "95" << "95" << "95";
        QTest::newRow("hodiny") << "1 h 35 min" << "95" << "95" << "95";
        QTest::newRow("hodiny a Minutáž") << "14 h 20 min (Minutáž: 60–79 min)" << "60" << "60" << "79";
        QTest::newRow("závorka") << "95 (TV verze) min" << "95" << "95" << "95";
        // The longest of the longer alternative versions is added in parentheses and becomes the
        // maximum: 172 with versions 208, 228 and 219 gives 172 (228) and a maximum of 228.
        QTest::newRow("alternativní verze")
            << "172 min (Special Edition: 208 min, Director's Cut: 228 min, Alternativní 219 min)"
            << "172 (228)" << "172" << "228";
        QTest::newRow("Alternativní") << "120 min (Alternativní 130 min)" << "120 (130)" << "120" << "130";
        // Only a shorter version: the maximum is the main length, never left as it was.
        QTest::newRow("kratší alternativa") << "120 min (Director's Cut: 110 min)" << "120" << "120" << "120";
        // The x in Extended is not read as an episode count, so this is an alternative version,
        // giving 125 (140).
        QTest::newRow("x ve slově není díl") << "125 min (Extended: 140 min)" << "125 (140)" << "125" << "140";
    }
    void delka()
    {
        QFETCH(QString, polozka);
        QFETCH(QString, delka);
        QFETCH(QString, min);
        QFETCH(QString, max);
        const Delka_filmu d = Precist_delku(polozka);
        QCOMPARE(d.delka, delka);
        QCOMPARE(d.min_delka, min);
        QCOMPARE(d.max_delka.has_value(), !max.isNull());
        if (d.max_delka)
            QCOMPARE(*d.max_delka, max);
        // The same item inside a page gives the same cells.
        const auto v = Precist_stranku_filmu(Puvod(polozka), {});
        QCOMPARE(v[Sloupec::length], delka);
    }

    void delka_bez_cisel()
    {
        // A sum of non-numbers writes nothing; a plain text is copied as the page has it.
        const Delka_filmu soucet = Precist_delku("90 + abc min");
        QVERIFY(!soucet.delka && !soucet.min_delka && !soucet.max_delka);
        const auto v = Precist_stranku_filmu(Puvod("USA " + odrazka + " 90 + abc min"), {});
        QVERIFY(!v[Sloupec::length] && !v[Sloupec::minLength] && !v[Sloupec::maxLength]);
        // The unreadable length does not disturb the country item before it.
        QCOMPARE(v[Sloupec::country], "USA");
        const Delka_filmu text = Precist_delku("dlouhý min");
        QCOMPARE(text.delka, "dlouhý");
        // The maximum gets the same copied text; the minimum is not pinned for such a text.
        QCOMPARE(text.max_delka, "dlouhý");
    }

    void hodnoceni_csfd_data()
    {
        // The rating is the number before % in the average block after the genres; a question
        // mark, a blank or a missing % leaves the cell unwritten.
        QTest::addColumn<QString>("blok");
        QTest::addColumn<QString>("hodnoceni"); // null = left as it was
        QTest::newRow("procenta") << "<div class=\"film-rating-average\" data-x=\"1\">\n\t72%\n</div>" << "72";
        QTest::newRow("otazník") << "<div class=\"film-rating-average\">\n\t? %\n</div>" << QString();
        QTest::newRow("prázdné") << "<div class=\"film-rating-average\"> %</div>" << QString();
        QTest::newRow("bez %") << "<div class=\"film-rating-average\">72</div>" << QString();
        // The rating is read after the genres: one found only before them does not count.
        QTest::newRow("před žánry") << "<div class=\"film-rating-average\">72%</div><div class=\"genres\">Drama</div>"
                                    << QString();
    }
    void hodnoceni_csfd()
    {
        QFETCH(QString, blok);
        QFETCH(QString, hodnoceni);
        const auto v = Precist_stranku_filmu(Stranka_filmu("<h1>X</h1>" + blok), {});
        QCOMPARE(v[Sloupec::csfdRating].has_value(), !hodnoceni.isNull());
        if (!hodnoceni.isNull())
            QCOMPARE(*v[Sloupec::csfdRating], hodnoceni);
    }

    void tvurci_filmu_data()
    {
        // Directors are the link texts after Režie: up to the block's closing div. Actors are name
        // (path) pairs from the links after Hrají:, hidden extra members included, and a link
        // after the block is ignored. A heading with no links writes an empty cell, while a
        // missing heading leaves the cell unwritten.
        QTest::addColumn<QString>("blok");
        QTest::addColumn<QString>("rezie");   // null = not written
        QTest::addColumn<QString>("herci");   // null = not written
        QTest::newRow("současné odkazy")
            << "<h4>Režie:</h4>\n<a href=\"/tvurce/3111-lars-von-trier/prehled/\">Lars von Trier</a>, "
               "<a href=\"/tvurce/28966-morten-arnfred/prehled/\">Morten Arnfred</a>\n</div><div><h4>Hrají:</h4>\n"
               "<a href=\"/tvurce/1-mel-gibson/prehled/\">Mel Gibson</a>, <a href=\"/tvurce/2012-vince-vaughn/prehled/\">"
               "Vince Vaughn</a><span class=\"more-member-1 hidden\">, <a href=\"/tvurce/426-don-johnson/prehled/\">"
               "Don Johnson</a></span>\n</div><div><a href=\"/tvurce/9-za-blokem/\">Nikdo</a></div>"
            << "Lars von Trier, Morten Arnfred"
            << "Mel Gibson (1-mel-gibson), Vince Vaughn (2012-vince-vaughn), Don Johnson (426-don-johnson)";
        QTest::newRow("starší odkazy")
            << "<h4>Režie: </h4>\n<a href=\"/tvurce/87470-s-craig-zahler/\">S. Craig Zahler</a>\n</div>"
               "<div><h4>Hrají: </h4>\n<a href=\"/tvurce/1-mel-gibson/\">Mel Gibson</a>\n</div>"
            << "S. Craig Zahler" << "Mel Gibson (1-mel-gibson)";
        QTest::newRow("režie bez jmen") << "<h4>Režie:</h4>\n" + QString(40, ' ') + "</div>" << "" << QString();
        QTest::newRow("herci bez odkazů") << "<h4>Hrají:</h4>\n<i>nikdo</i></div>" << QString() << "";
        QTest::newRow("bez obojího") << "<h4>Scénář:</h4>" << QString() << QString();
    }
    void tvurci_filmu()
    {
        QFETCH(QString, blok);
        QFETCH(QString, rezie);
        QFETCH(QString, herci);
        Volby_stranky_filmu volby;
        volby.aktualizace = true;
        const auto v = Precist_stranku_filmu(Stranka_filmu("<h1>X</h1>" + blok), volby);
        QCOMPARE(v[Sloupec::director].has_value(), !rezie.isNull());
        if (v[Sloupec::director])
            QCOMPARE(*v[Sloupec::director], rezie);
        QCOMPARE(v[Sloupec::actors].has_value(), !herci.isNull());
        if (v[Sloupec::actors])
            QCOMPARE(*v[Sloupec::actors], herci);
    }

    void herci_pro_fotky()
    {
        // The actor list is filled even with default options, and a creator path without a slug
        // still gives its number, 77.
        const auto v = Precist_stranku_filmu(
            Stranka_filmu("<h1>X</h1><h4>Hrají:</h4>\n<a href=\"/tvurce/2012-vince-vaughn/prehled/\">Vince Vaughn</a>"
                          ", <a href=\"/tvurce/77/prehled/\">Bez Slugu</a></div>"),
            {});
        QCOMPARE(v.herci.size(), 2);
        QCOMPARE(v.herci[0].jmeno, "Vince Vaughn");
        QCOMPARE(v.herci[0].cesta_tvurce, "2012-vince-vaughn");
        QCOMPARE(v.herci[0].cislo_tvurce, "2012");
        QCOMPARE(v.herci[0].adresa_profilu, "https://www.csfd.cz/tvurce/2012-vince-vaughn/");
        QCOMPARE(v.herci[1].cislo_tvurce, "77");
    }

    void plakat_data()
    {
        // A poster path keeps its query, while the local file name drops it. An empty-image
        // placeholder writes the poster cell to clear it. A path climbing out with .. or naming a
        // hidden file is rejected, leaving the path, file, address and cell all unset.
        QTest::addColumn<QString>("blok");
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<bool>("vyprazdnit"); // column 20 emptied
        QTest::newRow("s dotazem")
            << "<img src=\"//image.pmgstatic.com/cache/resized/w140/files/images/film/posters/163/579/1_b.jpg?h=1\">"
            << "/163/579/1_b.jpg?h=1" << "1_b.jpg" << false;
        QTest::newRow("bez plakátu") << "<img class=\"empty-image\">" << "" << "" << true;
        QTest::newRow("cesta ven ze složky") << "<img src=\"/film/posters/../..\">" << "" << "" << false;
        QTest::newRow("skrytý soubor") << "<img src=\"/film/posters/x/.profile\">" << "" << "" << false;
    }
    void plakat()
    {
        QFETCH(QString, blok);
        QFETCH(QString, cesta);
        QFETCH(QString, soubor);
        QFETCH(bool, vyprazdnit);
        const auto v = Precist_stranku_filmu(Stranka_filmu("<h1>X</h1>" + blok), {});
        QCOMPARE(v.cesta_plakatu, cesta);
        QCOMPARE(v.soubor_plakatu, soubor);
        QCOMPARE(v.adresa_plakatu.isEmpty(), soubor.isEmpty());
        if (!soubor.isEmpty())
            QCOMPARE(v.adresa_plakatu, "https://image.pmgstatic.com/cache/resized/w140/files/images/film/posters" + cesta);
        QCOMPARE(v[Sloupec::poster].has_value(), vyprazdnit);
        QCOMPARE(Soubor_plakatu("/1/2/obr.png?x=/y"), "y"); // the query's "/" never leaves the folder
    }

    void dej_data()
    {
        // The plot is the paragraph of the full plot block, with link tags stripped and the (více)
        // part dropped but entities such as &amp; kept; a short plot alone, or a full block
        // without a paragraph, writes an empty plot.
        QTest::addColumn<QString>("blok");
        QTest::addColumn<QString>("dej");
        QTest::newRow("s odkazem a více")
            << "<div class=\"plot-full hidden\">\n<p>\n\tDěj s <a href=\"/tvurce/1-x/\">Mel</a> &amp; on."
               " <em class=\"span-more-small\">(více)</em></p>"
            << "Děj s Mel &amp; on.";
        QTest::newRow("bez děje") << "<div class=\"plot-short\"><p>Krátký</p>" << "";
        QTest::newRow("bez odstavce") << "<div class=\"plot-full\">bez p" << "";
    }
    void dej()
    {
        QFETCH(QString, blok);
        QFETCH(QString, dej);
        const auto v = Precist_stranku_filmu(Stranka_filmu("<h1>X</h1>" + blok), {});
        QCOMPARE(v[Sloupec::content], dej);
    }

    void moje_hodnoceni_data()
    {
        // A star-N active class gives N divided by 20, so star-80 gives 4. The highest active star
        // wins, inactive stars count for nothing, and nothing is read unless the options ask for
        // it while logged in.
        QTest::addColumn<QString>("blok");
        QTest::addColumn<bool>("cist");
        QTest::addColumn<QString>("hodnoceni"); // null = left as it was
        QTest::newRow("80") << "<span class=\"star-80 active\">" << true << "4";
        QTest::newRow("nejvyšší vyhrává") << "star-60 active star-100 active" << true << "5";
        QTest::newRow("20") << "star-20 active" << true << "1";
        QTest::newRow("neaktivní") << "star-80 star-60" << true << QString();
        QTest::newRow("nepřihlášen") << "star-80 active" << false << QString();
    }
    void moje_hodnoceni()
    {
        QFETCH(QString, blok);
        QFETCH(bool, cist);
        QFETCH(QString, hodnoceni);
        Volby_stranky_filmu volby;
        volby.prihlasen = cist;
        volby.cist_moje_hodnoceni = cist;
        // The logged-in variant has a longer header.
        const auto v = Precist_stranku_filmu(Stranka_filmu("<h1>X</h1>" + blok, cist ? 11999 : 2999), volby);
        QVERIFY(v.ziskana);
        QCOMPARE(v[Sloupec::userRating].has_value(), !hodnoceni.isNull());
        if (!hodnoceni.isNull())
            QCOMPARE(*v[Sloupec::userRating], hodnoceni);
    }

    void adresa_imdb_ze_stranky()
    {
        Volby_stranky_filmu volby;
        volby.url = "https://www.csfd.cz/film/9499";
        // An IMDb link built on the configured IMDb root is taken with combined dropped, and it is
        // appended after a semicolon to the ČSFD address in the url cell.
        const QString stranka = Stranka_filmu("<h1>Matrix</h1><a href=\"" + Koren_IMDb()
                                              + "/title/tt0133093/combined\" class=\"imdb\">IMDb</a>");
        const auto v = Precist_stranku_filmu(stranka, volby);
        QCOMPARE(v.adresa_imdb, "https://www.imdb.com/title/tt0133093/");
        QCOMPARE(v[Sloupec::url], "https://www.csfd.cz/film/9499;https://www.imdb.com/title/tt0133093/");

        // Another host's link is not IMDb.
        const auto jiny = Precist_stranku_filmu(Stranka_filmu("<h1>M</h1><a href=\"https://imdb.example/title/tt1\">"), volby);
        QVERIFY(jiny.adresa_imdb.isEmpty());
        QVERIFY(!jiny[Sloupec::url]);
        // Adresa_stranky_filmu keeps only the ČSFD part of a stored address; with true it adds the
        // path of the rating and fan club window.
        QCOMPARE(Adresa_stranky_filmu(volby.url + ";https://www.imdb.com/title/tt1/", false), volby.url);
        QCOMPARE(Adresa_stranky_filmu(volby.url, true),
                 volby.url + "/recenze/?name=ratingAndFanclub&do=modalWindow");
    }

    void nazev_ze_souboru_data()
    {
        // Each input ends with a number in parentheses after a space, which is dropped along with
        // the extension. An earlier parenthesis in the name stays, and DVD or Blu-ray structures
        // give the film folder's name.
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QString>("nazev");
        QTest::newRow("soubor") << "/filmy/Pelíšky.1999.mkv (123)" << "Pelíšky.1999";
        QTest::newRow("závorka v názvu") << "/filmy/Film (2010).mkv (700)" << "Film (2010)";
        QTest::newRow("DVD ve VIDEO_TS") << "/filmy/Film/VIDEO_TS/VIDEO_TS.IFO (100)" << "Film";
        QTest::newRow("DVD bez složky VIDEO_TS") << "/filmy/Film/video_ts.ifo (100)" << "Film";
        QTest::newRow("Blu-ray") << "/filmy/Film/BDMV (5000)" << "Film";
        QTest::newRow("bez přípony") << "/filmy/Film (1)" << "Film";
    }
    void nazev_ze_souboru()
    {
        QFETCH(QString, soubor);
        QFETCH(QString, nazev);
        QCOMPARE(Nazev_ze_souboru(soubor), nazev);
    }

    // --- search results --------------------------------------------------------------------

    void hledani_skutecna_stranka_data()
    {
        // A year in the query picks the result with that year. When two match, as both 2003
        // sequels do, the later slot wins, and a query without a year makes no choice.
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<int>("vybrany"); // -1 = unchanged
        QTest::newRow("rok 1999") << "Matrix 1999" << 0;
        QTest::newRow("rok 2003: pozdější vyhrává") << "Matrix 2003" << 2;
        QTest::newRow("bez roku") << "Matrix" << -1;
    }
    void hledani_skutecna_stranka()
    {
        QFETCH(QString, hledany);
        QFETCH(int, vybrany);
        NACIST(stranka, "csfd/hledat-matrix-2026.html");
        const auto v = Precist_vysledky_hledani(stranka, hledany);
        QVERIFY(v.ziskana);
        QVERIFY(v.nalezeno);
        // The four slots in page order, each as title, other title, year and an address built on
        // the ČSFD root.
        const QStringList ocekavane[4] = {
            {"Matrix", "", "1999", "https://www.csfd.cz/film/9499-matrix/prehled/"},
            {"Matrix Revolutions", "", "2003", "https://www.csfd.cz/film/9498-matrix-revolutions/prehled/"},
            {"Matrix Reloaded", "", "2003", "https://www.csfd.cz/film/9497-matrix-reloaded/prehled/"},
            {"Matrix", "", "2019", "https://www.csfd.cz/film/799868-matrix/prehled/"}};
        for (int k = 0; k < 4; ++k) {
            const auto& s = v.sloty[size_t(k)];
            QCOMPARE(QStringList({s.nazev, s.jiny_nazev, s.info, s.adresa}), ocekavane[k]);
        }
        QCOMPARE(v.vybrany.value_or(-1), vybrany);
        // More results exist, so the unread rest of the page is kept for Dalsi_vysledky.
        QVERIFY(!v.zbytek.isEmpty());
    }

    void hledani_dalsi_vysledky()
    {
        NACIST(stranka, "csfd/hledat-matrix-2026.html");
        auto v = Precist_vysledky_hledani(stranka, "Matrix");
        // 14 results: four shown, then 4 + 4 + 2 through "Další výsledky".
        const QList<QStringList> davky = {
            {"Matrix hunter|", "Generace Matrix|", "Matrix: Nová návštěva|", "Matrix|"},
            {"Situace: Ohrožení|Matrix: Možná hrozba", "Wynonna Earp - Gone as a Girl Can Get|Matrix",
             "Český žurnál - Matrix AB|", "Skleněné srdce - Matrix|"},
            {"Situace: Ohrožení - PPX|Matrix: Možná hrozba", "Situace: Ohrožení - Pilot|Matrix: Možná hrozba", "|", "|"}};
        // Each batch is read from the previous rest. Every batch here selects its first slot,
        // slots without a result stay empty, and only the last batch leaves no rest.
        for (int d = 0; d < davky.size(); ++d) {
            QVERIFY(!v.zbytek.isEmpty());
            v = Dalsi_vysledky(v.zbytek);
            QCOMPARE(v.vybrany, 0);
            QStringList nazvy;
            for (const auto& s : v.sloty)
                nazvy << s.nazev + "|" + s.jiny_nazev;
            QCOMPARE(nazvy, davky[d]);
            QCOMPARE(v.zbytek.isEmpty(), d == davky.size() - 1);
        }
        // An episode's address keeps its series path, and the empty slots after the last result
        // have no address.
        QCOMPARE(v.sloty[1].adresa, "https://www.csfd.cz/film/135819-situace-ohrozeni/1120103-pilot/prehled/");
        QCOMPARE(v.sloty[1].info, "2003");
        QVERIFY(v.sloty[2].adresa.isEmpty());
    }

    void hledani_neni_vysledek()
    {
        NACIST(robot, "csfd/kontrola-robota.html");
        const auto r = Precist_vysledky_hledani(robot, "Matrix");
        // The robot check page is not obtained at all.
        QVERIFY(!r.ziskana);

        // A page without the results heading stores nothing, even with results in it.
        const auto bez = Precist_vysledky_hledani(
            Stranka_hledani({Vysledek_html("1-a/", "A", "1999")}).replace("Výsledky vyhledávání: ", "Nic"), "A 1999");
        QVERIFY(bez.ziskana);
        QVERIFY(!bez.nalezeno);
        QVERIFY(bez.sloty[0].nazev.isEmpty());
        QVERIFY(!bez.vybrany);
    }

    void hledani_vytvorene_stranky_data()
    {
        // Each row gives the result blocks, the query, the four slots as name|other|info|address,
        // the expected choice (-1 for none) and whether results remain beyond four.
        QTest::addColumn<QStringList>("vysledky");
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<QStringList>("sloty"); // name|other|info|address per slot
        QTest::addColumn<int>("vybrany");
        QTest::addColumn<bool>("dalsi");
        const QString f = "https://www.csfd.cz/film/";
        QTest::newRow("rok vybere pozdější shodu")
            << QStringList{Vysledek_html("1-a/", "A", "1999"), Vysledek_html("2-b/", "B", "2005"),
                           Vysledek_html("3-c/", "C", "1999"), Vysledek_html("4-d/", "D", "2010")}
            << "Film 1999"
            << QStringList{"A||1999|" + f + "1-a/", "B||2005|" + f + "2-b/", "C||1999|" + f + "3-c/",
                           "D||2010|" + f + "4-d/"}
            << 2 << false;
        // Entities in names are decoded, &amp; to & and &#039; to an apostrophe, and slots beyond
        // the given results are empty.
        QTest::newRow("méně než čtyři, entity, jiný název")
            << QStringList{Vysledek_html("5-tom/", "Tom &amp; Jerry", "1940", "Puss Gets the Boot"),
                           Vysledek_html("6-leon/", "Leon", QString(), "L&#039;on: (The) Professional")}
            << "nic"
            << QStringList{"Tom & Jerry|Puss Gets the Boot|1940|" + f + "5-tom/",
                           "Leon|L'on: (The) Professional||" + f + "6-leon/", "|||", "|||"}
            << -1 << false;
        // A result without a year does not borrow the next one's, so A 2005 picks B in slot 1.
        QTest::newRow("výsledek bez roku nebere rok dalšího")
            << QStringList{Vysledek_html("7-a/", "A", QString()), Vysledek_html("8-b/", "B", "2005")} << "A 2005"
            << QStringList{"A|||" + f + "7-a/", "B||2005|" + f + "8-b/", "|||", "|||"} << 1 << false;
        // The first page holds only four slots; the fifth result, E 2005, is left in the rest, so
        // the first page makes no choice.
        QTest::newRow("pátý výsledek")
            << QStringList{Vysledek_html("1-a/", "A", "2001"), Vysledek_html("2-b/", "B", "2002"),
                           Vysledek_html("3-c/", "C", "2003"), Vysledek_html("4-d/", "D", "2004"),
                           Vysledek_html("5-e/", "E", "2005")}
            << "E 2005"
            << QStringList{"A||2001|" + f + "1-a/", "B||2002|" + f + "2-b/", "C||2003|" + f + "3-c/",
                           "D||2004|" + f + "4-d/"}
            << -1 << true;
    }
    void hledani_vytvorene_stranky()
    {
        QFETCH(QStringList, vysledky);
        QFETCH(QString, hledany);
        QFETCH(QStringList, sloty);
        QFETCH(int, vybrany);
        QFETCH(bool, dalsi);
        const auto v = Precist_vysledky_hledani(Stranka_hledani(vysledky), hledany);
        QVERIFY(v.nalezeno);
        QStringList ziskane;
        for (const auto& s : v.sloty)
            ziskane << QStringList{s.nazev, s.jiny_nazev, s.info, s.adresa}.join('|');
        QCOMPARE(ziskane, sloty);
        QCOMPARE(v.vybrany.value_or(-1), vybrany);
        QCOMPARE(!v.zbytek.isEmpty(), dalsi);
        if (dalsi) {
            // The fifth is offered by "Další výsledky", without a choice by year.
            const auto d = Dalsi_vysledky(v.zbytek);
            QCOMPARE(d.sloty[0].nazev, "E");
            QCOMPARE(d.sloty[0].info, "2005");
            QCOMPARE(d.vybrany, 0);
            QVERIFY(d.sloty[1].nazev.isEmpty());
            QVERIFY(d.zbytek.isEmpty());
        }
    }

    // --- creator page ----------------------------------------------------------------------

    void tvurce_skutecne_stranky()
    {
        NACIST(s_fotkou, "csfd/tvurce-reziser-2026.html");
        NACIST(bez_fotky, "csfd/tvurce-bez-fotky-2026.html");
        NACIST(robot, "csfd/kontrola-robota.html");
        // A creator page with a photo: the path is relative to the photo folder, and the address
        // adds the image root and the w100h132crop folder.
        const auto f = Precist_stranku_tvurce(s_fotkou);
        QVERIFY(f.ziskana);
        QVERIFY(f.ma_fotku);
        QCOMPARE(f.cesta_fotky, "164/515/164515525_b98f8a.jpg");
        QCOMPARE(f.pripona, "jpg");
        QCOMPARE(f.adresa_fotky, "https://image.pmgstatic.com/cache/resized/w100h132crop/files/images/creator/photos/"
                                 "164/515/164515525_b98f8a.jpg");
        const auto b = Precist_stranku_tvurce(bez_fotky);
        QVERIFY(b.ziskana);
        QVERIFY(!b.ma_fotku);
        QVERIFY(b.cesta_fotky.isEmpty());
        QVERIFY(!Precist_stranku_tvurce(robot).ziskana);
    }

    void tvurce_vytvorene_stranky_data()
    {
        // The photo is taken from an img in either the older profile content or the current
        // profile header, but not from an empty-image placeholder or from an img inside the
        // heading. Without a profile marker past the skipped part, the page is not obtained.
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<bool>("ziskana");
        QTest::addColumn<QString>("fotka");
        const QString img = "<img src=\"//image.pmgstatic.com/cache/resized/w100h132crop/files/images/creator/photos/1/2/3_a.png\">";
        const QString nadpis = "<h1>\n\t\t\t\t\t\tJméno Příjmení\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t</h1>";
        QTest::newRow("starší: fotka v obsahu profilu")
            << Profil("<div class=\"creator-profile-content\">" + QString(10, ' ') + img + nadpis) << true << "1/2/3_a.png";
        QTest::newRow("současná: hlavička")
            << Profil("<div class=\"creator-profile-header\">" + QString(10, ' ') + img + nadpis
                      + "<div class=\"creator-profile-content\">")
            << true << "1/2/3_a.png";
        QTest::newRow("prázdný obrázek")
            << Profil("<div class=\"creator-profile-header\">" + QString(10, ' ') + "<img class=\"empty-image\" src=\"x\">" + nadpis)
            << true << "";
        QTest::newRow("fotka až v nadpisu se nepočítá")
            << Profil("<div class=\"creator-profile-header\">" + QString(10, ' ') + "<h1>" + img + "</h1>") << true << "";
        QTest::newRow("bez profilu") << Profil(img + nadpis) << false << "";
        QTest::newRow("profil jen v přeskočené části")
            << ("<div class=\"creator-profile-content\">" + img + nadpis) << false << "";
    }
    void tvurce_vytvorene_stranky()
    {
        QFETCH(QString, stranka);
        QFETCH(bool, ziskana);
        QFETCH(QString, fotka);
        const auto v = Precist_stranku_tvurce(stranka);
        QCOMPARE(v.ziskana, ziskana);
        QCOMPARE(v.ma_fotku, !fotka.isEmpty());
        QCOMPARE(v.cesta_fotky, fotka);
        if (v.ma_fotku)
            QCOMPARE(v.pripona, "png");
    }

    void soubor_fotky_herce_data()
    {
        // The file name is the creator number, a dot and the extension; an extension holding a
        // path or a query, a number made of dots, or an empty number gives no name.
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QString>("pripona");
        QTest::addColumn<QString>("soubor");
        QTest::newRow("obyčejná") << "2012" << "jpg" << "2012.jpg";
        QTest::newRow("přípona s cestou") << "1" << "jpg/../../x" << "";
        QTest::newRow("přípona s dotazem") << "1" << "jpg?h=1" << "";
        QTest::newRow("tečky místo čísla") << ".." << "jpg" << "";
        QTest::newRow("bez čísla") << "" << "jpg" << "";
    }
    void soubor_fotky_herce()
    {
        QFETCH(QString, cislo);
        QFETCH(QString, pripona);
        QFETCH(QString, soubor);
        QCOMPARE(Soubor_fotky_herce(cislo, pripona), soubor);
    }

    // --- IMDb ------------------------------------------------------------------------------

    void imdb_data()
    {
        // A rating out of 10 becomes a percent, so 7.8 gives 78 and 10 gives 100. Quotes, spaces
        // and line breaks around the JSON number are accepted, and the span also takes a decimal
        // comma; a null or N/A value gives an empty rating.
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<QString>("hodnoceni");
        QTest::newRow("JSON desetinné") << "\"aggregateRating\":{\"ratingValue\":7.8,\"x\":1}" << "78";
        QTest::newRow("JSON celé") << "\"aggregateRating\":{\"ratingValue\":8},\"x\"" << "80";
        QTest::newRow("JSON 10") << "\"aggregateRating\":{\"ratingValue\":10}" << "100";
        QTest::newRow("JSON celé před čárkou") << "\"aggregateRating\":{\"ratingValue\":9,\"x\":1}" << "90";
        QTest::newRow("span 10") << "<span itemprop=\"ratingValue\">10</span>" << "100";
        QTest::newRow("JSON null") << "\"aggregateRating\":{\"ratingValue\":null}" << "";
        QTest::newRow("JSON N/A") << "\"aggregateRating\":{\"ratingValue\":\"N/A\"}" << "";
        QTest::newRow("JSON na řádcích") << "\"aggregateRating\": {\n  \"ratingValue\": \"7.8\"\n}" << "78";
        QTest::newRow("JSON celé v uvozovkách") << "\"aggregateRating\": {\"ratingValue\": \"9\"}" << "90";
        // ratingValue counts only inside aggregateRating, so a review's rating placed before it
        // gives nothing.
        QTest::newRow("recenze před souhrnem se nepočítá")
            << "\"reviewRating\":{\"ratingValue\":10},\"aggregateRating\":{\"ratingCount\":5}" << "";
        QTest::newRow("span") << "<span itemprop=\"ratingValue\">7.8</span>" << "78";
        QTest::newRow("span s čárkou") << "<span itemprop=\"ratingValue\">9,3</span>" << "93";
        // The JSON block wins even when a span comes earlier on the page.
        QTest::newRow("JSON má přednost před span")
            << "<span itemprop=\"ratingValue\">1.0</span>\"aggregateRating\":{\"ratingValue\":6.5}" << "65";
        QTest::newRow("nic") << "<html>bez hodnocení</html>" << "";
    }
    void imdb()
    {
        QFETCH(QString, stranka);
        QFETCH(QString, hodnoceni);
        const auto v = Precist_hodnoceni_imdb(stranka);
        QVERIFY(v.ziskana);
        QCOMPARE(v.hodnoceni, hodnoceni);
    }

    void imdb_skutecne_stranky_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<bool>("ziskana");
        QTest::addColumn<QString>("hodnoceni");
        QTest::newRow("2022: JSON-LD") << "imdb/title-2022.html" << true << "87";
        QTest::newRow("2019: JSON na řádcích") << "imdb/title-2019-span-rating.html" << true << "93";
        QTest::newRow("kontrola robota") << "csfd/kontrola-robota.html" << false << "";
    }
    void imdb_skutecne_stranky()
    {
        QFETCH(QString, soubor);
        QFETCH(bool, ziskana);
        QFETCH(QString, hodnoceni);
        NACIST(stranka, soubor);
        const auto v = Precist_hodnoceni_imdb(stranka);
        QCOMPARE(v.ziskana, ziskana);
        QCOMPARE(v.hodnoceni, hodnoceni);
    }

    void imdb_span_na_skutecne_strance()
    {
        // The older page without its JSON block is read through the span (decimal comma).
        NACIST(stranka, "imdb/title-2019-span-rating.html");
        QString bez_json = stranka;
        // Only the key's name changes, so everything else on the captured page stays as it was.
        bez_json.replace("aggregateRating\":", "aggregateRating_\":");
        QCOMPARE(Precist_hodnoceni_imdb(bez_json).hodnoceni, "93");
        // Adresa_imdb_ke_stazeni drops the trailing combined segment.
        QCOMPARE(Adresa_imdb_ke_stazeni("https://www.imdb.com/title/tt1/combined"), "https://www.imdb.com/title/tt1/");
    }

    // --- robustness ------------------------------------------------------------------------

    void odolnost_zkracene_stranky_data()
    {
        // Both robustness tests use one row per captured page.
        QTest::addColumn<QString>("soubor");
        for (const QString& s : vsechny_stranky)
            QTest::newRow(qPrintable(s)) << s;
    }
    void odolnost_zkracene_stranky()
    {
        QFETCH(QString, soubor);
        NACIST(stranka, soubor);
        // Evenly spread cuts, and cuts at and around every marker the parsers look for.
        QList<qsizetype> delky;
        // 61 lengths from empty to the whole page; a page of 6000 characters is cut at 0, 100, 200
        // and so on up to 6000.
        for (int i = 0; i <= 60; ++i)
            delky << stranka.size() * i / 60;
        for (const char* z : {"<h1", "</h1", "names\">", "film/posters", "genres\">", "origin\">", "</div",
                              "film-rating-average", "Režie:", ">Hrají:", "tvurce/", "plot-full", "<p>",
                              "Výsledky vyhledávání", "i><a href=\"/film/", "search-name", "\"info\">(",
                              "creator-profile", "creator/photos", "/h1", "aggregateRating", "ratingValue"}) {
            const QString znacka = QString::fromUtf8(z);
            // For the first three occurrences of each marker, the page is cut from one character
            // before the marker to 41 after it, clamped to the page, so each parser meets every
            // marker both whole and broken.
            for (qsizetype p = stranka.indexOf(znacka), n = 0; p >= 0 && n < 3; p = stranka.indexOf(znacka, p + 1), ++n)
                for (const int o : {-1, 0, 1, 3, 8, 12, 20, 41})
                    delky << std::clamp<qsizetype>(p + o, 0, stranka.size());
        }
        for (const qsizetype d : delky) {
            Overit_odolnost(stranka.left(d));
            // A QVERIFY failing inside the helper only returns from the helper, so the failure is
            // caught here and reported with the cut length.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("délka %1").arg(d)));
        }
    }

    void odolnost_poskozene_stranky_data()
    {
        odolnost_zkracene_stranky_data();
    }
    void odolnost_poskozene_stranky()
    {
        QFETCH(QString, soubor);
        NACIST(stranka, soubor);
        // Seeded from the file name's hash, so each page gets the same damage on every run and a
        // failure can be repeated.
        QRandomGenerator nahoda(quint32(qHash(soubor)));
        const QString znaky = QStringLiteral("<>\"/-–x:%()+ .1\n");
        for (int pokus = 0; pokus < 60; ++pokus) {
            QString t = stranka;
            // Between 1 and 30 edits per try, since bounded(30) gives 0 to 29.
            const int zmen = 1 + nahoda.bounded(30);
            // Editing stops once removals have emptied the text, because the position draw needs a
            // positive size.
            for (int z = 0; z < zmen && !t.isEmpty(); ++z) {
                const qsizetype p = nahoda.bounded(int(t.size()));
                // Each edit either replaces a character with one from znaky or with any character
                // from U+0020 up to below U+3000, removes up to 1999 characters, or inserts a copy
                // of up to 299 characters taken from elsewhere in the text.
                switch (nahoda.bounded(4)) {
                case 0: t[p] = znaky[nahoda.bounded(int(znaky.size()))]; break;
                case 1: t[p] = QChar(char16_t(nahoda.bounded(0x20, 0x3000))); break;
                case 2: t.remove(p, nahoda.bounded(2000)); break;
                default: t.insert(p, t.mid(nahoda.bounded(int(t.size())), nahoda.bounded(300))); break;
                }
            }
            Overit_odolnost(t);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("pokus %1").arg(pokus)));
        }
    }

    void odolnost_smycky_zaznamu()
    {
        // Blocks made only of the separators the loops look for.
        Overit_odolnost(Stranka_filmu("<h1>X</h1>Režie:" + QString(40, ' ') + QString("\">/\">").repeated(500)
                                      + ">Hrají:     " + QString("tvurce/").repeated(500) + "</div>"));
        Overit_odolnost(Stranka_hledani({QString("i><a href=\"/film/").repeated(2000)}));
        Overit_odolnost(Profil("creator-profile-header" + QString("creator/photos").repeated(100)));
    }
};

// Runs the slots without a GUI application.
QTEST_GUILESS_MAIN(Test_csfd_parsery)
#include "test_csfd_parsery.moc"
