// The film table: layout migration, empty rows, cell repairs, sort order, integer cells,
// header captions, the remembered film and the count of marked rows.
#include "list/oprava_tabulky.h"
#include "list/razeni.h"
#include "nastaveni/nastaveni_programu.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using Zmena_tabulky = std::function<void(Tabulka_filmu&)>;
// Registering the std::function type lets QTest::addColumn and QFETCH carry a table change through
// the data-driven rows of pocet_vybranych.
Q_DECLARE_METATYPE(Zmena_tabulky)

namespace {

// Builds a sheet with a blank header row and then the given films, each padded with empty cells up
// to sloupcu. A longer row is kept whole. For example, sloupcu 3 and {"x"} gives the row {"x", "",
// ""}.
xls::List List_s_radky(int sloupcu, const QVector<QStringList>& filmy)
{
    xls::List list;
    list.pocet_sloupcu = sloupcu;
    QStringList zahlavi;
    for (int c = 0; c < sloupcu; ++c)
        zahlavi << QString();
    list.radky << zahlavi;
    for (QStringList f : filmy) {
        while (f.size() < sloupcu)
            f << QString();
        list.radky << f;
    }
    return list;
}

// Each cell holds its own index, so a cell's text shows which source column it came from after a
// migration. For example, kolik 3 gives s0, s1, s2.
QStringList Ocislovane(int kolik)
{
    QStringList s;
    for (int c = 0; c < kolik; ++c)
        s << QStringLiteral("s%1").arg(c);
    return s;
}

// With the default column title, hodnota is ignored and the row holds only the title.
Radek_filmu Film(const QString& nazev, Sloupec s = Sloupec::title, const QString& hodnota = {})
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    if (s != Sloupec::title)
        r[s] = hodnota;
    return r;
}

// Reads column s of the rows in the order given by the indices. Every index must lie inside radky.
QStringList Nazvy(const std::vector<Radek_filmu>& radky, const std::vector<int>& poradi, Sloupec s = Sloupec::title)
{
    QStringList n;
    for (int i : poradi)
        n << radky[size_t(i)][s];
    return n;
}

Radek_filmu Oznaceny_film(const QString& nazev, bool oznaceny)
{
    return Film(nazev, Sloupec::vybrano, oznaceny ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

class Test_tabulka : public QObject {
    Q_OBJECT
private slots:
    // Cells that arrive after their row went over land where they would have landed in order,
    // in a migrated layout and among the cells kept beyond column 25.
    void pozdni_bunky_data()
    {
        // The cases are 18 columns for an old layout, 26 for the current one, and 29 for a sheet
        // with three cells beyond column 25.
        QTest::addColumn<int>("sloupcu");
        QTest::newRow("18 sloupců") << 18;
        QTest::newRow("26 sloupců") << 26;
        QTest::newRow("29 sloupců") << 29;
    }
    void pozdni_bunky()
    {
        QFETCH(int, sloupcu);
        const xls::List list = List_s_radky(sloupcu, {Ocislovane(sloupcu), Ocislovane(sloupcu), Ocislovane(sloupcu)});
        // The reference result converts the whole sheet at once. The streamed conversion below
        // must end up equal to it.
        const std::vector<Radek_filmu> v_poradi = Radky_z_listu(xls::List(list));

        Radky_ze_sesitu prevod;
        const xls::Prijemce_radku prijemce = prevod.Prijemce();
        // The receiver learns the size before any row arrives: the header plus three films, that
        // is 4 rows of sloupcu cells.
        prijemce.rozmery(int(list.radky.size()), sloupcu);
        // Each data row comes without its first and last cell, which arrive afterwards; the middle
        // one comes with no cell at all, as a row without cells does.
        for (int r = 0; r < list.radky.size(); ++r) {
            // Row 0 is the header, so its first and last cells are cleared too, but they are empty
            // already.
            QStringList radek = r == 2 ? QStringList() : list.radky[r];
            if (r != 2) {
                radek.first().clear();
                radek.last().clear();
            }
            prijemce.radek(std::move(radek));
        }
        // Rows 1 and 3 get back only column 0 and the last column. Row 2 gets every column, so its
        // last cell arrives twice with the same text.
        for (int r = 1; r < list.radky.size(); ++r) {
            const int do_ = r == 2 ? sloupcu : 1;
            for (int c = 0; c < do_; ++c)
                prijemce.pozdni(r, c, QString(list.radky[r][c]));
            prijemce.pozdni(r, sloupcu - 1, QString(list.radky[r].last()));
        }
        QCOMPARE(prevod.radky.size(), v_poradi.size());
        for (size_t r = 0; r < v_poradi.size(); ++r) {
            // Both the mapped cells and the cells kept beyond the known columns must match the
            // reference.
            QCOMPARE(prevod.radky[r].bunky, v_poradi[r].bunky);
            QCOMPARE(prevod.radky[r].navic, v_poradi[r].navic);
        }
    }

    void migrace_18_sloupcu()
    {
        // In an 18-column sheet, s0 stays the title. s1 to s7 move up by one, so s1 lands at index
        // 2. s8 to s17 move up by seven, so s8 lands at index 15.
        auto radky = Radky_z_listu(List_s_radky(18, {Ocislovane(18)}));
        QCOMPARE(radky.size(), size_t(1));
        const Radek_filmu& r = radky[0];
        QCOMPARE(r[Sloupec::title], QString("s0"));
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(r.bunky[size_t(c + 1)], QStringLiteral("s%1").arg(c));
        for (int c = 8; c <= 17; ++c)
            QCOMPARE(r.bunky[size_t(c + 7)], QStringLiteral("s%1").arg(c));
        for (Sloupec s : {Sloupec::originalTitle, Sloupec::userRating, Sloupec::watched, Sloupec::addedDate,
                          Sloupec::custom1, Sloupec::custom2, Sloupec::custom3, Sloupec::date, Sloupec::zaskrtnuto})
            QVERIFY2(r[s].isEmpty(), qPrintable(QString::number(+s)));
        // Columns the old sheet did not have stay empty, except vybrano, which is filled with "0".
        QCOMPARE(r[Sloupec::vybrano], QString("0"));
        QVERIFY(r.navic.isEmpty());
    }

    void migrace_21_a_24_sloupcu_data()
    {
        QTest::addColumn<int>("sloupcu");
        QTest::newRow("21") << 21;
        QTest::newRow("24") << 24;
    }
    void migrace_21_a_24_sloupcu()
    {
        QFETCH(int, sloupcu);
        const Radek_filmu r = Radky_z_listu(List_s_radky(sloupcu, {Ocislovane(sloupcu)}))[0];
        // Columns up to watched stay; the custom columns (from a 24-column sheet) follow addedDate,
        // everything after them keeps its order up to date.
        for (int c = 0; c <= 10; ++c)
            QCOMPARE(r.bunky[size_t(c)], QStringLiteral("s%1").arg(c));
        QVERIFY(r[Sloupec::addedDate].isEmpty());
        // In a 21-column sheet, addedDate and the three custom columns are inserted, so s11 lands
        // at index 15. A 24-column sheet already has its custom columns, so only addedDate is
        // inserted and s11 lands at 12.
        const int posun = sloupcu == 21 ? 4 : 1;
        if (sloupcu == 21)
            QVERIFY(r[Sloupec::custom1].isEmpty() && r[Sloupec::custom3].isEmpty());
        for (int c = 11; c < sloupcu; ++c)
            QCOMPARE(r.bunky[size_t(c + posun)], QStringLiteral("s%1").arg(c));
        // Neither layout has a date column, so that cell stays empty.
        QVERIFY(r[Sloupec::date].isEmpty());
    }

    void jiny_pocet_sloupcu_nic_neztrati()
    {
        // Fewer columns: cells stay where they are; more: the extra cells are kept aside.
        const Radek_filmu kratky = Radky_z_listu(List_s_radky(5, {Ocislovane(5)}))[0];
        // A 5-column row keeps its cells at their own indices, so the country cell holds s4 and
        // every later column, such as year, is empty.
        QCOMPARE(kratky[Sloupec::country], QString("s4"));
        QVERIFY(kratky[Sloupec::year].isEmpty());

        const Radek_filmu dlouhy = Radky_z_listu(List_s_radky(29, {Ocislovane(29)}))[0];
        // With 29 columns, s25 lands in date and s26 to s28 go to navic. The columns after date
        // are not filled from the sheet, so zaskrtnuto stays empty and vybrano gets "0".
        QCOMPARE(dlouhy[Sloupec::date], QString("s25"));
        QCOMPARE(dlouhy.navic, QStringList({"s26", "s27", "s28"}));
        QVERIFY(dlouhy[Sloupec::zaskrtnuto].isEmpty());
        QCOMPARE(dlouhy[Sloupec::vybrano], QString("0"));

        const std::vector<Radek_filmu> radky{dlouhy};
        // The sheet width counts the kept extra cells, and writing the row back must reproduce all
        // 29 cells in order. list[0] is the header.
        QCOMPARE(Pocet_sloupcu_listu(radky), 29);
        const auto list = Radky_pro_list({}, radky, {0});
        QCOMPARE(list[1], Ocislovane(29));
    }

    void prazdne_radky_a_Y()
    {
        std::vector<Radek_filmu> radky{Film("A"), Film(""), Film(""), Film("B", Sloupec::watched, "Y"),
                                       Film("C", Sloupec::watched, "YY"), Film("")};
        // Three of the six rows have an empty title and are dropped; A, B and C remain in order. A
        // watched cell of exactly "Y" becomes "0", while "YY" is left as it is.
        Odmazat_prazdne_radky_a_udelat_opravu(radky);
        QCOMPARE(radky.size(), size_t(3));
        QCOMPARE(radky[0][Sloupec::title], QString("A"));
        QCOMPARE(radky[1][Sloupec::watched], QString("0"));
        QCOMPARE(radky[2][Sloupec::watched], QString("YY"));
    }

    void opravy_bunek_data()
    {
        QTest::addColumn<int>("sloupec");
        QTest::addColumn<QString>("pred");
        // max_pred and max_po are the maxLength cell before and after, and they are used only for
        // minLength cases. oprav is the number of repairs the call must report.
        QTest::addColumn<QString>("max_pred");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QString>("max_po");
        QTest::addColumn<int>("oprav");
        QTest::newRow("rok v závorce") << +Sloupec::year << "(1999)" << "" << "1999" << "" << 1;
        QTest::newRow("rok v pořádku") << +Sloupec::year << "1999" << "" << "1999" << "" << 0;
        QTest::newRow("délka s pomlčkou") << +Sloupec::length << "90–120" << "" << "90 (120)" << "" << 1;
        QTest::newRow("ČSFD s html") << +Sloupec::csfdRating << "<b>  78" << "" << "78" << "" << 1;
        QTest::newRow("IMDb s uvozovkou") << +Sloupec::imdbRating << "7\"8" << "" << "" << "" << 1;
        QTest::newRow("min s pomlčkou") << +Sloupec::minLength << "90–120" << "90" << "90" << "120" << 1;
        QTest::newRow("epizody") << +Sloupec::minLength << "10x45" << "10x50" << "45" << "50" << 1;
        QTest::newRow("epizody bez x v max") << +Sloupec::minLength << "10x45" << "50" << "45" << "50" << 1;
        // Two repairs happen here. The dash splits the range into minimum and maximum, and then
        // each "3x" episode prefix is dropped, leaving 40 and 55.
        QTest::newRow("pomlčka pak x") << +Sloupec::minLength << "3x40–3x55" << "" << "40" << "55" << 2;
    }
    void opravy_bunek()
    {
        QFETCH(int, sloupec);
        QFETCH(QString, pred);
        QFETCH(QString, max_pred);
        QFETCH(QString, po);
        QFETCH(QString, max_po);
        QFETCH(int, oprav);
        std::vector<Radek_filmu> radky{Film("A", Sloupec_c(sloupec), pred)};
        // maxLength is seeded only for minLength cases. Every other case starts with it empty.
        radky[0][Sloupec::maxLength] = sloupec == +Sloupec::minLength ? max_pred : QString();
        QCOMPARE(Opravit_bunky(radky), oprav);
        QCOMPARE(radky[0].bunky[size_t(sloupec)], po);
        if (sloupec == +Sloupec::minLength)
            QCOMPARE(radky[0][Sloupec::maxLength], max_po);
    }

    void cela_cisla_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hodnota");
        QTest::addColumn<bool>("platne");
        // An empty cell or a lone dash, even with spaces around it, counts as a valid 0. Text and
        // decimals give no value.
        QTest::newRow("prázdné") << "" << 0 << true;
        QTest::newRow("pomlčka") << " - " << 0 << true;
        QTest::newRow("číslo s mezerami") << " 42 " << 42 << true;
        QTest::newRow("text") << "abc" << 0 << false;
        QTest::newRow("desetinné") << "7.8" << 0 << false;
    }
    void cela_cisla()
    {
        QFETCH(QString, text);
        QFETCH(int, hodnota);
        QFETCH(bool, platne);
        const auto v = Cele_cislo_bunky(text);
        QCOMPARE(v.has_value(), platne);
        if (platne)
            QCOMPARE(*v, hodnota);
    }

    void razeni_nazvu()
    {
        std::vector<Radek_filmu> radky{Film("Žralok"), Film(""), Film("...a jede se"), Film("„Chata“"),
                                       Film("Cesta"), Film("Hora"), Film("čaj"), Film("Blesk")};
        // Leading dots and quotation marks are ignored. Czech order puts "čaj" after "Cesta", and
        // "Chata" after "Hora" because "ch" follows "h". The empty title stays last in both
        // directions, so descending order reverses only the named rows.
        QCOMPARE(Nazvy(radky, Poradi_podle_sloupce(radky, Sloupec::title, false)),
                 QStringList({"...a jede se", "Blesk", "Cesta", "čaj", "Hora", "„Chata“", "Žralok", ""}));
        QCOMPARE(Nazvy(radky, Poradi_podle_sloupce(radky, Sloupec::title, true)),
                 QStringList({"Žralok", "„Chata“", "Hora", "čaj", "Cesta", "Blesk", "...a jede se", ""}));
    }

    void razeni_velkeho_seznamu()
    {
        // A big list builds its keys in two halves; the order must not depend on that.
        std::vector<Radek_filmu> radky;
        QStringList nazvy;
        for (int i = 0; i < 6000; ++i) {
            // Letters and numbers are scattered so that the input is far from sorted, and some
            // names may repeat. For example, i = 1 gives 7919 % 26 = 15, which is 'P', and 104729
            // % 6000 = 2729, so the name is "P čaj 2729".
            const QString n = QStringLiteral("%1 čaj %2").arg(QChar(u'A' + (i * 7919) % 26)).arg((i * 104729) % 6000);
            // Every thousandth title gets a "..." prefix. The expected list holds the names
            // without it, so the prefix must be removed before comparison.
            radky.push_back(Film(i % 1000 == 0 ? "..." + n : n));
            nazvy << n;
        }
        QCollator kolace(QLocale(QLocale::Czech, QLocale::Czechia));
        kolace.setCaseSensitivity(Qt::CaseInsensitive);
        // The expected order is Czech collation that ignores case.
        std::stable_sort(nazvy.begin(), nazvy.end(), [&](const QString& a, const QString& b) { return kolace.compare(a, b) < 0; });
        const std::vector<int> poradi = Poradi_podle_sloupce(radky, Sloupec::title, false);
        QStringList serazene;
        for (int i : poradi)
            serazene << Upravit_pro_razeni(radky[size_t(i)][Sloupec::title]);
        QCOMPARE(serazene, nazvy);
    }

    void razeni_cisel_a_textu()
    {
        std::vector<Radek_filmu> radky{Film("a", Sloupec::csfdRating, "9"), Film("b", Sloupec::csfdRating, "78"),
                                       Film("c", Sloupec::csfdRating, ""), Film("d", Sloupec::csfdRating, "100")};
        // Ratings sort by value, so 9 < 78 < 100, and the empty cell stays last in both
        // directions.
        QCOMPARE(Nazvy(radky, Poradi_podle_sloupce(radky, Sloupec::csfdRating, false)), QStringList({"a", "b", "d", "c"}));
        QCOMPARE(Nazvy(radky, Poradi_podle_sloupce(radky, Sloupec::csfdRating, true)), QStringList({"d", "b", "a", "c"}));

        // Automatic columns: numbers by value, and equal values keep their order.
        std::vector<Radek_filmu> roky{Film("x", Sloupec::year, "2001"), Film("y", Sloupec::year, "999"),
                                      Film("z", Sloupec::year, "2001"), Film("w", Sloupec::year, "")};
        // 999 comes before 2001. The two rows with 2001 keep their input order x, z, and the empty
        // year goes last.
        QCOMPARE(Nazvy(roky, Poradi_podle_sloupce(roky, Sloupec::year, false)), QStringList({"y", "x", "z", "w"}));
    }

    void model_a_zahlavi()
    {
        Tabulka_filmu t;
        // The tester checks the model's consistency after every change made below and reports any
        // breach as a QtTest failure.
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Nastaveni_programu n;
        t.Nazvy_sloupcu(n);
        QCOMPARE(t.headerData(+Sloupec::csfdRating, Qt::Horizontal).toString(), QString("Hodnocení"));
        QCOMPARE(t.headerData(+Sloupec::watched, Qt::Horizontal).toString(), QString("Zh."));
        QCOMPARE(t.headerData(+Sloupec::custom2, Qt::Horizontal).toString(), QString("Vlastní 2"));
        QVERIFY(t.headerData(+Sloupec::actors, Qt::Horizontal).toString().isEmpty());
        // Turning on both ratings names the source in both rating captions. The watched caption
        // grows to the full word, and a custom name replaces the default "Vlastní 1".
        n.obe_hodnoceni = true;
        n.zhlednuto_s_datem = true;
        n.vlastni1_nazev = "Půjčeno";
        t.Nazvy_sloupcu(n);
        QCOMPARE(t.headerData(+Sloupec::csfdRating, Qt::Horizontal).toString(), QString("Hodnocení ČSFD"));
        QCOMPARE(t.headerData(+Sloupec::imdbRating, Qt::Horizontal).toString(), QString("Hodnocení IMDb"));
        QCOMPARE(t.headerData(+Sloupec::watched, Qt::Horizontal).toString(), QString("Zhlédnuto"));
        QCOMPARE(t.headerData(+Sloupec::custom1, Qt::Horizontal).toString(), QString("Půjčeno"));

        t.Nahradit_radky({Film("B", Sloupec::url, "u2"), Film("A", Sloupec::url, "u1"), Film("C", Sloupec::url, "u3")});
        // Row 0 is film B. After sorting by title, B moves to row 1, and the remembered film must
        // be found there.
        t.Zapamatovat_film(0);
        t.sort(+Sloupec::title, Qt::AscendingOrder);
        QCOMPARE(t.Bunka(0, Sloupec::title), QString("A"));
        QCOMPARE(t.Najit_zapamatovany(), 1);
        t.Zapamatovat_film(2);
        // The remembered film C is not in the new rows, so the search gives -1.
        t.Nahradit_radky({Film("A", Sloupec::url, "u1")});
        QCOMPARE(t.Najit_zapamatovany(), -1);
    }

    void pocet_vybranych_data()
    {
        QTest::addColumn<Zmena_tabulky>("zmena");
        QTest::addColumn<int>("pocet");
        // ohlaseni is how many times pocetVybranychZmenen must be emitted.
        QTest::addColumn<int>("ohlaseni");
        QTest::addColumn<QString>("oznacene");  // titles of the marked rows afterwards, in order
        auto z = [](Zmena_tabulky f) { return f; };
        // Starting from "a" to "e" with "b" and "d" marked.
        QTest::newRow("označit") << z([](Tabulka_filmu& t) { t.Nastavit_bunku(0, Sloupec::vybrano, "1"); }) << 3 << 1 << "abd";
        // Row 1 is "b", so unmarking it leaves only "d".
        QTest::newRow("odznačit") << z([](Tabulka_filmu& t) { t.Nastavit_bunku(1, Sloupec::vybrano, "0"); }) << 1 << 1 << "d";
        QTest::newRow("prázdná buňka odznačí") << z([](Tabulka_filmu& t) { t.Nastavit_bunku(3, Sloupec::vybrano, ""); }) << 1 << 1
                                              << "b";
        // Writing the value a cell already holds, or turning "0" into an empty cell, leaves the
        // count alone and must emit nothing.
        QTest::newRow("znovu totéž") << z([](Tabulka_filmu& t) { t.Nastavit_bunku(1, Sloupec::vybrano, "1"); }) << 2 << 0 << "bd";
        QTest::newRow("0 na prázdnou") << z([](Tabulka_filmu& t) { t.Nastavit_bunku(0, Sloupec::vybrano, ""); }) << 2 << 0 << "bd";
        QTest::newRow("jiný sloupec") << z([](Tabulka_filmu& t) { t.Nastavit_bunku(0, Sloupec::zaskrtnuto, "1"); }) << 2 << 0
                                      << "bd";
        // The model's setData path must update the count the same way as Nastavit_bunku.
        QTest::newRow("setData") << z([](Tabulka_filmu& t) { t.setData(t.index(4, +Sloupec::vybrano), "1"); }) << 3 << 1 << "bde";
        QTest::newRow("přidat označený") << z([](Tabulka_filmu& t) { t.Pridat_radek(Oznaceny_film("f", true)); }) << 3 << 1
                                         << "bdf";
        QTest::newRow("přidat neoznačený") << z([](Tabulka_filmu& t) { t.Pridat_radek(Oznaceny_film("f", false)); }) << 2 << 0
                                           << "bd";
        QTest::newRow("odebrat blok") << z([](Tabulka_filmu& t) { t.Odebrat_radky({1, 2}); }) << 1 << 1 << "d";
        // Indices may come in any order. Removing rows 3 and 1 removes both marked films.
        QTest::newRow("odebrat rozptýlené") << z([](Tabulka_filmu& t) { t.Odebrat_radky({3, 1}); }) << 0 << 1 << "";
        QTest::newRow("odebrat neoznačené") << z([](Tabulka_filmu& t) { t.Odebrat_radky({0, 4}); }) << 2 << 0 << "bd";
        QTest::newRow("nahradit") << z([](Tabulka_filmu& t) {
            t.Nahradit_radky({Oznaceny_film("x", false), Oznaceny_film("y", true)});
        }) << 1 << 1 << "y";
        // The rows change, but the count stays 2, so nothing is announced.
        QTest::newRow("nahradit se stejným počtem") << z([](Tabulka_filmu& t) {
            t.Nahradit_radky({Oznaceny_film("x", true), Oznaceny_film("y", true)});
        }) << 2 << 0 << "xy";
        QTest::newRow("vyprázdnit") << z([](Tabulka_filmu& t) { t.Vyprazdnit(); }) << 0 << 1 << "";
        // Sorting changes only the order of the marked films, so the count is not announced.
        QTest::newRow("seřadit") << z([](Tabulka_filmu& t) { t.sort(+Sloupec::title, Qt::DescendingOrder); }) << 2 << 0 << "db";
    }

    // The count follows the cells on every path, and is announced once per change of it.
    void pocet_vybranych()
    {
        QFETCH(Zmena_tabulky, zmena);
        QFETCH(int, pocet);
        QFETCH(int, ohlaseni);
        QFETCH(QString, oznacene);
        Tabulka_filmu t;
        t.Nahradit_radky({Oznaceny_film("a", false), Oznaceny_film("b", true), Oznaceny_film("c", false),
                          Oznaceny_film("d", true), Oznaceny_film("e", false)});
        QCOMPARE(t.Pocet_vybranych(), 2);
        // The spy starts after the initial fill, so it records only the signals caused by zmena.
        QSignalSpy spy(&t, &Tabulka_filmu::pocetVybranychZmenen);

        zmena(t);
        QCOMPARE(t.Pocet_vybranych(), pocet);
        QString nazvy;
        for (int r = 0; r < t.Pocet_filmu(); ++r)
            if (t.Oznaceny(r))
                nazvy += t.Bunka(r, Sloupec::title);
        QCOMPARE(nazvy, oznacene);
        QCOMPARE(spy.size(), ohlaseni);
        if (ohlaseni > 0)
            QCOMPARE(spy.last()[0].toInt(), pocet);
        // Rows outside the table count as unmarked rather than failing.
        QVERIFY(!t.Oznaceny(-1) && !t.Oznaceny(t.Pocet_filmu()));
    }
};

// Runs the tests on a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(Test_tabulka)
#include "test_tabulka.moc"
