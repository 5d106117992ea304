// The statistics of the shown films: the summary lines under the HD and series boxes, averages
// rounded halves to even, the frequency tables and their orders, the table model's sorting and
// filter, the year chart's columns, and the actor count with its restart and abort.
#include "browse/grafy_statistiky.h"
#include "browse/model_cetnosti.h"
#include "browse/statistika.h"
#include "browse/tcetnosti_hercu.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The year defaults to "2000" and watched, HD and series default to "0". Every other cell starts
// empty.
struct Bunky {
    QString zanry{}, zeme{}, rezie{}, rok = "2000", nejkratsi{}, nejdelsi{}, csfd{}, imdb{}, moje{},
        zhlednuto = "0", soubory{}, hd = "0", serial = "0", herci{};
};

// Builds one film row, one column per field of Bunky.
Radek_filmu Film(const Bunky& b)
{
    Radek_filmu r;
    r[Sloupec::genres] = b.zanry;
    r[Sloupec::country] = b.zeme;
    r[Sloupec::director] = b.rezie;
    r[Sloupec::year] = b.rok;
    r[Sloupec::minLength] = b.nejkratsi;
    r[Sloupec::maxLength] = b.nejdelsi;
    r[Sloupec::csfdRating] = b.csfd;
    r[Sloupec::imdbRating] = b.imdb;
    r[Sloupec::userRating] = b.moje;
    r[Sloupec::watched] = b.zhlednuto;
    r[Sloupec::files] = b.soubory;
    r[Sloupec::hd] = b.hd;
    r[Sloupec::serial] = b.serial;
    r[Sloupec::actors] = b.herci;
    return r;
}

// Returns indices 0…n−1, so every film counts as shown.
std::vector<int> Vsechny(const std::vector<Radek_filmu>& filmy)
{
    std::vector<int> r(filmy.size());
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = int(i);
    return r;
}

// Both boxes are undetermined by default, so no summary line is dropped.
Statistika Spocitat(const std::vector<Radek_filmu>& filmy, Tri_stav hd = Tri_stav::neurceno,
                    Tri_stav serial = Tri_stav::neurceno)
{
    return Spocitat_statistiku(filmy, Vsechny(filmy), hd, serial);
}

// Four films and two series; one HD film with two HD files and one HD series with one.
std::vector<Radek_filmu> Filmy_a_serialy()
{
    return {Film({.soubory = "/a.mkv (1)|/b.mkv (2)|", .hd = "2"}), Film({.soubory = "/c.avi (3)|"}), Film({}),
            Film({.hd = "0"}), Film({.soubory = "/d.mkv (4)|/e.avi (5)|", .hd = "1", .serial = "1"}),
            Film({.serial = "1"})};
}

// Builds a frequency table in the given order from UTF-8 names and their counts.
Cetnosti T(std::initializer_list<std::pair<const char*, int>> radky)
{
    Cetnosti c;
    for (const auto& [h, n] : radky)
        c.push_back({QString::fromUtf8(h), n});
    return c;
}

}  // namespace

// Lets Tri_stav be used as a data column read by QFETCH.
Q_DECLARE_METATYPE(Tri_stav)

class Test_statistika : public QObject {
    Q_OBJECT

private slots:
    void prvni_radky_podle_boxu_data()
    {
        QTest::addColumn<Tri_stav>("hd");
        QTest::addColumn<Tri_stav>("serial");
        QTest::addColumn<QStringList>("radky");
        const auto N = Tri_stav::neurceno, Z = Tri_stav::zaskrtnuto, X = Tri_stav::nezaskrtnuto;
        // Two rows have series "1", which leaves 4 films and 2 series. The file cells hold 2 + 1 +
        // 2 = 5 files. The HD cells "2" and "1" give 3 HD files and 2 others.
        const QString filmy = "Počet filmů: 4 (HD: 1, zbytek: 3)", serialy = "Počet seriálů: 2 (HD: 1, zbytek: 1)",
                      soubory = "Počet souborů: 5 (HD: 3, zbytek: 2)";
        QTest::newRow("vše") << N << N << QStringList{filmy, serialy, soubory};
        QTest::newRow("jen seriály") << N << Z << QStringList{serialy, soubory};
        QTest::newRow("jen filmy") << N << X << QStringList{filmy, soubory};
        // With HD checked, the counts are still those of all the given rows. Only the films' and
        // series' HD split goes, and the file line keeps its split.
        QTest::newRow("HD, vše") << Z << N << QStringList{"Počet filmů: 4", "Počet seriálů: 2", soubory};
        QTest::newRow("HD, seriály") << Z << Z << QStringList{"Počet seriálů: 2", soubory};
        // With HD unchecked, the file line also loses its split. The unchecked series box drops
        // the series line.
        QTest::newRow("bez HD, filmy") << X << X << QStringList{"Počet filmů: 4", "Počet souborů: 5"};
        QTest::newRow("bez HD, vše") << X << N << QStringList{"Počet filmů: 4", "Počet seriálů: 2", "Počet souborů: 5"};
    }
    void prvni_radky_podle_boxu()
    {
        QFETCH(Tri_stav, hd);
        QFETCH(Tri_stav, serial);
        QFETCH(QStringList, radky);
        const QStringList souhrn = Spocitat(Filmy_a_serialy(), hd, serial).souhrn;
        // The expected lines must open the summary. The next line must be the genre count, which
        // is 0 because no film has genres.
        QCOMPARE(souhrn.mid(0, radky.size()), radky);
        QCOMPARE(souhrn[radky.size()], QString("Počet žánrů: 0"));
    }

    void cely_souhrn_v_poradi()
    {
        // The directors cell splits at a comma with no space after it. The watched cell "196703"
        // counts as watched, just as "1" does.
        std::vector<Radek_filmu> f{
            Film({.zanry = "Drama, Krimi", .zeme = "USA", .rezie = "Miloš Forman", .rok = "1984", .nejkratsi = "100",
                  .nejdelsi = "120", .csfd = "90", .imdb = "84", .moje = "4", .zhlednuto = "1"}),
            Film({.zanry = "Drama", .zeme = "Československo, Itálie", .rezie = "Miloš Forman", .rok = "1967",
                  .nejkratsi = "71", .csfd = "85", .moje = "5", .zhlednuto = "196703"}),
            Film({.zanry = "Komedie", .zeme = "USA", .rezie = "Tim Burton,Sam Raimi", .rok = "<spa", .csfd = "80",
                  .moje = "5"}),
        };
        // Worked numbers: ČSFD (90 + 85 + 80) / 3 = 85. IMDb 84 comes from its one film. The user
        // rating (4 + 5 + 5) / 3 = 4.67 gives five stars. Watched 2/3 = 66.7% is cut to 66.
        const Statistika s = Spocitat(f);
        QCOMPARE(s.souhrn, (QStringList{
                               "Počet filmů: 3 (HD: 0, zbytek: 3)",
                               "Počet seriálů: 0 (HD: 0, zbytek: 0)",
                               "Počet souborů: 0 (HD: 0, zbytek: 0)",
                               "Počet žánrů: 3",
                               "Počet zemí: 3",
                               "Počet režisérů: 3",
                               "Počet herců: ",
                               // (1984 + 1967) / 3: the broken year counts as a film with a year
                               "Průměrný rok: 1317",
                               "Celková délka: 171 (120) minut",
                               // 171 / 2 = 85.5 rounds to the even 86; 120 / 1
                               "Průměrná délka: 86 (120) minut",
                               "Průměrné hodnocení na ČSFD: 85%",
                               "Průměrné hodnocení na IMDb: 84%",
                               "Moje průměrné hodnocení: *****",
                               "Zhlédnuto: 2/3 (66%)",
                           }));
        // The tables list higher counts first, and equal counts go by name.
        QCOMPARE(s.zanry, T({{"Drama", 2}, {"Komedie", 1}, {"Krimi", 1}}));
        QCOMPARE(s.zeme, T({{"USA", 2}, {"Československo", 1}, {"Itálie", 1}}));
        QCOMPARE(s.reziseri, T({{"Miloš Forman", 2}, {"Sam Raimi", 1}, {"Tim Burton", 1}}));
        // Every year has count 1, so the names decide, and "<spa" comes before the digits.
        QCOMPARE(s.roky, T({{"<spa", 1}, {"1967", 1}, {"1984", 1}}));
    }

    // A film without a country, director, year or actors, or a cell with a stray comma, adds no
    // blank row and no count to any table.
    void prazdne_hodnoty_se_nepocitaji()
    {
        // Empty years, a trailing comma in the country and a leading ", " in the director must
        // leave no empty value behind.
        const Statistika s = Spocitat({Film({.rok = ""}), Film({.zeme = "USA,", .rezie = ", Miloš Forman", .rok = ""})});
        QCOMPARE(s.zeme, T({{"USA", 1}}));
        QCOMPARE(s.reziseri, T({{"Miloš Forman", 1}}));
        QVERIFY(s.roky.empty());
        QCOMPARE(s.souhrn.mid(3, 3), (QStringList{"Počet žánrů: 0", "Počet zemí: 1", "Počet režisérů: 1"}));
        // This covers an empty cell, a trailing ", " and a name that is left empty once " (x)" is
        // dropped.
        QCOMPARE(Spocitat_herce({"", "A (1), ", " (x)"}), T({{"A", 1}}));
    }

    void bez_hodnoceni_a_delek()
    {
        const QStringList souhrn = Spocitat({Film({.rok = ""}), Film({.rok = ""})}).souhrn;
        // With no year, ratings, lengths or watched films, the lines that have no data are left
        // out. The total length stays, as 0 (0).
        QCOMPARE(souhrn.mid(7), (QStringList{"Celková délka: 0 (0) minut"}));
    }

    void prumery_zaokrouhlene_k_sude_data()
    {
        QTest::addColumn<QStringList>("moje");
        QTest::addColumn<QString>("radek");
        // The user ratings round half to even: 4.5 → 4, 2.5 → 2, 3.5 → 4.
        QTest::newRow("4,67 nahoru") << QStringList{"4", "5", "5"} << "Moje průměrné hodnocení: *****";
        QTest::newRow("4,5 k sudé 4") << QStringList{"4", "5"} << "Moje průměrné hodnocení: ****";
        QTest::newRow("2,5 k sudé 2") << QStringList{"2", "3"} << "Moje průměrné hodnocení: **";
        QTest::newRow("3,5 k sudé 4") << QStringList{"3", "4"} << "Moje průměrné hodnocení: ****";
        // The empty rating is skipped: (1 + 2) / 2 = 1.5, which rounds to the even 2.
        QTest::newRow("nehodnocené se nepočítají") << QStringList{"1", "", "2"} << "Moje průměrné hodnocení: **";
    }
    void prumery_zaokrouhlene_k_sude()
    {
        QFETCH(QStringList, moje);
        QFETCH(QString, radek);
        std::vector<Radek_filmu> f;
        for (const QString& m : moje)
            f.push_back(Film({.moje = m}));
        // No film is watched, so there is no watched line, and the rating line comes last.
        QCOMPARE(Spocitat(f).souhrn.last(), radek);
    }

    void zhlednuto_oriznute_procento()
    {
        // 3 of 7 is 42.86%, which is cut to 42 rather than rounded to 43.
        std::vector<Radek_filmu> f(7, Film({}));
        for (int i : {0, 3, 6})
            f[size_t(i)][Sloupec::watched] = "1";
        QCOMPARE(Spocitat(f).souhrn.last(), QString("Zhlédnuto: 3/7 (42%)"));
    }

    void pocet_hercu_na_svem_radku()
    {
        QStringList oba = Spocitat(Filmy_a_serialy()).souhrn;
        // The actor line is left blank by the statistics and filled in later. It is at index 6
        // when both the films and the series lines are present, and at index 5 when the series
        // line is dropped.
        QVERIFY(Doplnit_pocet_hercu(oba, 12));
        QCOMPARE(oba[6], QString("Počet herců: 12"));
        QStringList jen_filmy = Spocitat(Filmy_a_serialy(), Tri_stav::neurceno, Tri_stav::nezaskrtnuto).souhrn;
        QVERIFY(Doplnit_pocet_hercu(jen_filmy, 3));
        QCOMPARE(jen_filmy[5], QString("Počet herců: 3"));
        QVERIFY(!Doplnit_pocet_hercu(jen_filmy, 4));  // already has its number
    }

    void jen_zobrazene_radky()
    {
        const std::vector<Radek_filmu> f{Film({.zanry = "Western"}), Film({.zanry = "Horor"})};
        // Only index 1 is shown, so the Western counts nowhere and the film count is 1. The actor
        // cells are also taken only from the shown rows.
        const Statistika s = Spocitat_statistiku(f, {1}, Tri_stav::neurceno, Tri_stav::neurceno);
        QCOMPARE(s.zanry, T({{"Horor", 1}}));
        QCOMPARE(s.souhrn[0], QString("Počet filmů: 1 (HD: 0, zbytek: 1)"));
        QCOMPARE(Bunky_hercu({Film({.herci = "A"}), Film({.herci = "B"})}, {1}), QStringList{"B"});
    }

    void razeni_tabulek()
    {
        // Czech order: C, Č, D, H, Ch; case does not count.
        const Cetnosti puvodni = T({{"Chorvatsko", 2}, {"dánsko", 2}, {"USA", 5}, {"Česko", 2}, {"Cejlon", 1}});
        Cetnosti c = puvodni;
        Seradit_vychozi(c);
        // The default order puts higher counts first. Among the equal counts of 2 the Czech order
        // gives Česko, dánsko, Chorvatsko.
        QCOMPARE(c, T({{"USA", 5}, {"Česko", 2}, {"dánsko", 2}, {"Chorvatsko", 2}, {"Cejlon", 1}}));
        Seradit_cetnosti(c, true, Qt::AscendingOrder);
        QCOMPARE(c, T({{"Cejlon", 1}, {"Česko", 2}, {"dánsko", 2}, {"Chorvatsko", 2}, {"USA", 5}}));
        Seradit_cetnosti(c, false, Qt::AscendingOrder);
        QCOMPARE(c, T({{"Cejlon", 1}, {"Česko", 2}, {"dánsko", 2}, {"Chorvatsko", 2}, {"USA", 5}}));
        Seradit_cetnosti(c, false, Qt::DescendingOrder);
        QCOMPARE(c, T({{"USA", 5}, {"Chorvatsko", 2}, {"dánsko", 2}, {"Česko", 2}, {"Cejlon", 1}}));
    }

    void model_radi_a_filtruje()
    {
        Model_cetnosti m("Režisér", true);
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QString("Režisér"));
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString());
        m.Nastavit(T({{"Miloš Forman", 3}, {"Tim Burton", 2}, {"Jan Hřebejk", 2}, {"Věra Chytilová", 1}}));
        // The tooltip repeats the name. Before any sort, the rows keep the order they were given
        // in.
        QCOMPARE(m.data(m.index(1, 0), Qt::ToolTipRole).toString(), QString("Tim Burton"));
        QCOMPARE(m.data(m.index(1, 1)).toInt(), 2);
        // Sorting by the count keeps the names ascending among equal counts, in both directions.
        m.sort(1, Qt::AscendingOrder);
        // When sorting by count, Jan Hřebejk stays before Tim Burton in both directions.
        QCOMPARE(m.Zobrazene(), T({{"Věra Chytilová", 1}, {"Jan Hřebejk", 2}, {"Tim Burton", 2}, {"Miloš Forman", 3}}));
        m.sort(1, Qt::DescendingOrder);
        QCOMPARE(m.Zobrazene(), T({{"Miloš Forman", 3}, {"Jan Hřebejk", 2}, {"Tim Burton", 2}, {"Věra Chytilová", 1}}));
        // The filter: case-insensitive, "*" and "?"; it stays through sorting.
        m.Filtrovat("m*N");
        // The pattern may match inside a name: Tim Burton passes through "m Burton", while Jan
        // Hřebejk has no "m".
        QCOMPARE(m.Zobrazene(), T({{"Miloš Forman", 3}, {"Tim Burton", 2}}));
        m.sort(0, Qt::DescendingOrder);
        // Sorting by name descending puts Tim before Miloš, and the filter still holds.
        QCOMPARE(m.Zobrazene(), T({{"Tim Burton", 2}, {"Miloš Forman", 3}}));
        m.Filtrovat("?ěRA");
        QCOMPARE(m.Zobrazene(), T({{"Věra Chytilová", 1}}));
        // An empty pattern shows all four rows again.
        m.Filtrovat("");
        QCOMPARE(m.rowCount(), 4);
        QVERIFY(!Model_cetnosti("Rok", false).data(m.index(0, 0), Qt::ToolTipRole).isValid());
    }

    void sloupce_grafu_roku()
    {
        // Years without films between the first and the last get an empty column.
        QCOMPARE(Pruhy_roku(T({{"1999", 2}, {"<spa", 1}, {"2001", 1}})),
                 (std::vector<Pruh_roku>{{"1999", 2, 1999, 1999}, {"2000", 0, 2000, 2000}, {"2001", 1, 2001, 2001}}));
        // 1940 to 2000 is 61 columns, one for each year.
        QCOMPARE(Pruhy_roku(T({{"1940", 1}, {"2000", 1}})).size(), size_t(61));
        // Over 60 years: decades.
        QCOMPARE(Pruhy_roku(T({{"1939", 1}, {"1985", 3}, {"1980", 1}, {"2000", 2}})),
                 (std::vector<Pruh_roku>{{"1930–1939", 1, 1930, 1939},
                                         {"1940–1949", 0, 1940, 1949},
                                         {"1950–1959", 0, 1950, 1959},
                                         {"1960–1969", 0, 1960, 1969},
                                         {"1970–1979", 0, 1970, 1979},
                                         {"1980–1989", 4, 1980, 1989},
                                         {"1990–1999", 0, 1990, 1999},
                                         {"2000–2009", 2, 2000, 2009}}));
        // A table whose only year is not a number gives no columns.
        QVERIFY(Pruhy_roku(T({{"<spa", 1}})).empty());
    }

    void hodnoty_bunky()
    {
        QCOMPARE(Hodnoty_bunky("USA"), QStringList{"USA"});
        // An empty cell gives one empty value. The counters drop that value.
        QCOMPARE(Hodnoty_bunky(""), QStringList{""});
        // The cell splits at commas with or without a following space.
        QCOMPARE(Hodnoty_bunky("USA, Velká Británie,Francie"), (QStringList{"USA", "Velká Británie", "Francie"}));
    }

    void herci_bez_odkazu_spocitani()
    {
        // Each " (…)" link is removed, and an unclosed one removes the rest of the name.
        const QStringList bunky{"Michael Keaton (2-michael-keaton), Jack Nicholson (3-jack-nicholson)",
                                "Jack Nicholson (3-jack-nicholson), Anjelica Huston", "Kim Basinger (bez konce"};
        // Ties by count go in name order: Anjelica, Kim, Michael.
        QCOMPARE(Spocitat_herce(bunky),
                 T({{"Jack Nicholson", 2}, {"Anjelica Huston", 1}, {"Kim Basinger", 1}, {"Michael Keaton", 1}}));
        // The stop check returns true, so the aborted count gives an empty table.
        QCOMPARE(Spocitat_herce(bunky, [] { return true; }), Cetnosti{});
    }

    // The actors of a cell in one pass are the values of the cell with its " (…)" parts removed
    // first, whatever stands where.
    void herci_jako_bunka_bez_odkazu_data()
    {
        QTest::addColumn<QString>("bunka");
        for (const char* b : {"A (1), B (2)", "A, (x)B", "A (x, y), B", "A,  B", "", "A,", ",", "Kim (bez konce",
                              "A (x) (y), B", "A  (x)", " (x)A", "A ((x)y), B (z", "A,(x) B", "Žena (ž), Muž"})
            QTest::newRow(b) << QString::fromUtf8(b);
    }
    void herci_jako_bunka_bez_odkazu()
    {
        QFETCH(QString, bunka);
        QString bez = bunka;
        // This builds the expected result by removing each " (" up to the next ")", or to the end
        // if none follows. For example, "A ((x)y), B (z" becomes "Ay), B". The search resumes at
        // the removal point, so a " (" formed by a removal is also caught.
        for (qsizetype od = 0; (od = bez.indexOf(" (", od)) >= 0;) {
            const qsizetype konec = bez.indexOf(u')', od + 2);
            bez.remove(od, konec < 0 ? bez.size() - od : konec - od + 1);
        }
        Pocitadlo_cetnosti ocekavane, herci;
        ocekavane.Pridat_bunku(bez);
        herci.Pridat_herce(bunka);
        QCOMPARE(herci.Tabulka(), ocekavane.Tabulka());
    }

    void pocitani_hercu_doda_vysledek()
    {
        QStringList bunky{"A (1), B (2)", "B (2)"};
        // The worker takes its cells from this callback each time it counts.
        Tcetnosti_hercu t([&] { return bunky; });
        QSignalSpy spocitano(&t, &Tcetnosti_hercu::spocitano);
        QSignalSpy skonceno(&t, &Tcetnosti_hercu::skonceno);
        // Opened again right after the result arrived, while the worker is ending: it counts once
        // more afterwards.
        int otevreni = 0;
        connect(
            &t, &Tcetnosti_hercu::spocitano, this,
            [&] {
                // Only the first result triggers a restart, with the cells replaced by "C".
                if (++otevreni == 1) {
                    bunky = {"C"};
                    t.Spustit();
                }
            },
            Qt::QueuedConnection);
        t.Spustit();
        // Two finishes are expected: the first count and the restarted one.
        QTRY_COMPARE_WITH_TIMEOUT(skonceno.size(), 2, 10000);
        QCOMPARE(spocitano.size(), 2);
        // Within the result, B with 2 comes before A with 1.
        QCOMPARE(spocitano[0][0].value<Cetnosti>(), T({{"B", 2}, {"A", 1}}));
        QCOMPARE(spocitano[1][0].value<Cetnosti>(), T({{"C", 1}}));
        QVERIFY(!t.Pocita());
    }

    void otevreni_behem_pocitani_pocita_znovu()
    {
        QStringList bunky{"A"};
        int vzato = 0;
        Tcetnosti_hercu::Pozadavek po_otevreni{};
        Tcetnosti_hercu* t = nullptr;
        // On its first call the callback changes the shown cells and restarts the count while the
        // count is still running. It records the pending request, but it still returns the old
        // cells "A".
        Tcetnosti_hercu pocitani([&] {
            // The dialog opened again once the first count has its cells, with other films shown.
            const QStringList zobrazene = bunky;
            if (++vzato == 1) {
                bunky = {"Z, Z"};
                t->Spustit();
                po_otevreni = t->Pozadavek_pocitani();
            }
            return zobrazene;
        });
        t = &pocitani;
        QSignalSpy spocitano(t, &Tcetnosti_hercu::spocitano);
        QSignalSpy skonceno(t, &Tcetnosti_hercu::skonceno);
        t->Spustit();
        QVERIFY(skonceno.wait(10000));
        QCOMPARE(po_otevreni, Tcetnosti_hercu::Pozadavek::znovu);
        // The cells were taken twice. Only the second count, over "Z, Z", delivers a result, so
        // the first count's "A" never arrives.
        QCOMPARE(vzato, 2);
        QCOMPARE(spocitano.size(), 1);
        QCOMPARE(spocitano[0][0].value<Cetnosti>(), T({{"Z", 2}}));
        // Once the second count is done, no request is left pending.
        QCOMPARE(t->Pozadavek_pocitani(), Tcetnosti_hercu::Pozadavek::zadny);
    }

    void zavreni_prerusi_a_dalsi_otevreni_plati()
    {
        int vzato = 0;
        Tcetnosti_hercu* t = nullptr;
        Tcetnosti_hercu pocitani([&] {
            // The first call aborts its own count. That count finishes without a result, and the
            // next start counts normally.
            if (++vzato == 1)
                t->Prerusit();
            return QStringList{QString::number(vzato)};
        });
        t = &pocitani;
        QSignalSpy spocitano(t, &Tcetnosti_hercu::spocitano);
        QSignalSpy skonceno(t, &Tcetnosti_hercu::skonceno);
        t->Spustit();
        QVERIFY(skonceno.wait(10000));
        QCOMPARE(spocitano.size(), 0);
        QVERIFY(!t->Pocita());
        t->Spustit();
        QTRY_COMPARE_WITH_TIMEOUT(skonceno.size(), 2, 10000);
        QCOMPARE(spocitano.size(), 1);
        // The second start is the second call, so its only cell is "2".
        QCOMPARE(spocitano[0][0].value<Cetnosti>(), T({{"2", 1}}));
    }

    void zaniknuti_behem_pocitani()
    {
        // 200000 cells of three actors each.
        QStringList mnoho(200000, QStringLiteral("Herec A, Herec B, Herec C"));
        auto t = std::make_unique<Tcetnosti_hercu>([&] { return mnoho; });
        t->Spustit();
        QTest::qWait(20);
        t.reset();  // joins its worker without waiting for the whole count
    }
};

QTEST_GUILESS_MAIN(Test_statistika)
#include "test_statistika.moc"
