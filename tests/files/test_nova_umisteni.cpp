// Changing file locations on real folder trees: how an entry is cut into the item and its
// location, the search of a new tree (deep finds, the last find winning, folders below a find
// passed over, discs found by their film folder, links not followed, a stop), and "Změnit"
// rewriting, keeping or deleting entries.
#include "files/nova_umisteni.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/soubory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The entries are joined with '|' and end with '|'; an empty list gives an empty cell rather than
// a lone '|'. The fixed date lets zmenit see whether a change touched the row.
Radek_filmu Film(const QString& nazev, const QStringList& zaznamy, bool oznaceny = false)
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    // Joining first and appending '|' after means the last entry is also followed by '|'.
    r[Sloupec::files] = zaznamy.isEmpty() ? QString() : zaznamy.join(u'|') + u'|';
    r[Sloupec::date] = QStringLiteral("20000101000000");
    // vybrano "1" marks the row; Filmy_k_umisteni uses it to choose which films take part.
    r[Sloupec::vybrano] = oznaceny ? QStringLiteral("1") : QStringLiteral("0");
    return r;
}

// A's and B's entries relative to the temporary root, as the files cell reads when nothing
// changes. zmenit compares against this text after putting the root in front of each "Stare/".
const QString puvodni = QStringLiteral("Stare/A.mkv (1500)|Stare/B.mkv (7)|");

}  // namespace

class Test_nova_umisteni : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    // An optional, so each test gets a fresh temporary folder in init and loses it in cleanup.
    std::optional<QTemporaryDir> koren;

    // The absolute path of a relative path under the temporary root.
    QString C(const QString& relativni) const { return koren->filePath(relativni); }
    void Vytvorit(const QStringList& soubory)
    {
        // Each relative path becomes a file under the root, together with the folders it needs.
        for (const QString& s : soubory)
            Zapsat_soubor(C(s), 1);
    }
    // The subfolder of `slozka` that the folder walk lists last of `jmena`.
    QString Posledni_v_poradi(const QString& slozka, const QStringList& jmena)
    {
        QString posledni;
        // Unsorted, so the names come in the order the file system lists them. That order is not
        // fixed, which is why the tests ask for it instead of assuming it.
        for (const QString& j : QDir(C(slozka)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
            if (jmena.contains(j))
                posledni = j;
        return posledni;
    }

private slots:
    void init()
    {
        // Settings go back to their defaults before every test, so one test's changes cannot reach
        // the next.
        Vychozi_nastaveni(nastaveni);
        koren.emplace();
    }
    void cleanup() { koren.reset(); }

    void polozka_a_umisteni_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("umisteni");
        // A plain file: the item is the file name, and the location is its folder.
        QTest::newRow("soubor") << "/Filmy/Drama/A.mkv" << "A.mkv" << "/Filmy/Drama";
        // Blu-ray: the item also takes the film folder, so the location is the folder above it.
        QTest::newRow("blu-ray") << "/Filmy/Film/BDMV" << "Film/BDMV" << "/Filmy";
        // DVD in VIDEO_TS: the item takes the film folder and VIDEO_TS, so the location is two
        // levels above the file.
        QTest::newRow("dvd ve VIDEO_TS") << "/Filmy/Film/VIDEO_TS/VIDEO_TS.IFO" << "Film/VIDEO_TS/VIDEO_TS.IFO" << "/Filmy";
        QTest::newRow("dvd přímo ve složce filmu") << "/Filmy/Film/VIDEO_TS.IFO" << "Film/VIDEO_TS.IFO" << "/Filmy";
        // A file in the root gets the location "/", not an empty text.
        QTest::newRow("soubor v kořeni") << "/A.mkv" << "A.mkv" << "/";
        QTest::newRow("disk v kořeni") << "/Film/BDMV" << "Film/BDMV" << "/";
    }
    void polozka_a_umisteni()
    {
        QFETCH(QString, cesta);
        QFETCH(QString, polozka);
        QFETCH(QString, umisteni);
        // Rozdelit_cestu works on the path text alone; none of these paths exists on disk.
        const Polozka_umisteni p = Rozdelit_cestu(cesta);
        QCOMPARE(p.polozka, polozka);
        QCOMPARE(p.umisteni, umisteni);
        // The row's path puts them together again, so "Změnit" finds the entry.
        Radek_umisteni r;
        r.polozka = p.polozka;
        r.umisteni = p.umisteni;
        QCOMPARE(r.Cesta(), cesta);
    }

    // One table: the files of the new tree, the item looked for, where it must be found
    // ("" nowhere). Paths are relative to the root of the search, "Novy".
    void hledani_data()
    {
        QTest::addColumn<QStringList>("strom");
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("nalezeno");
        // The find lies five levels down; Novy/B.mkv is another name and plays no part.
        QTest::newRow("hluboko") << QStringList{"Novy/2020/leto/x/y/A.mkv", "Novy/B.mkv"} << "A.mkv"
                                 << "Novy/2020/leto/x/y";
        // The find in Novy itself ends the search there, so the two deeper copies are never
        // reached.
        QTest::newRow("v kořeni, pod ním se nehledá")
            << QStringList{"Novy/A.mkv", "Novy/pod/A.mkv", "Novy/pod/hloub/A.mkv"} << "A.mkv" << "Novy";
        // No name equals "A.mkv.part": a different case, a longer name and a folder called A.mkv
        // all fail, so the answer is "".
        QTest::newRow("nikde") << QStringList{"Novy/a.mkv", "Novy/A.mkv.bak", "Novy/x/A.mkv/B.mkv"} << "A.mkv.part" << "";
        // Names are compared case-sensitively, so "a.MKV" does not match.
        QTest::newRow("velikost písmen rozhoduje") << QStringList{"Novy/x/a.MKV"} << "A.mkv" << "";
        // Hidden folders are searched like any other.
        QTest::newRow("skrytá složka") << QStringList{"Novy/.skryta/A.mkv"} << "A.mkv" << "Novy/.skryta";
        // A DVD is found by its film folder holding the whole item path. Novy/jiny/Film lacks
        // VIDEO_TS, so only Novy/dvd counts.
        QTest::newRow("dvd podle složky filmu")
            << QStringList{"Novy/jiny/Film/poznamka.txt", "Novy/dvd/Film/VIDEO_TS/VIDEO_TS.IFO"}
            << "Film/VIDEO_TS/VIDEO_TS.IFO" << "Novy/dvd";
        // The item "Film/VIDEO_TS.IFO" matches only a file directly in Film, not the one inside a
        // VIDEO_TS folder, so the deeper Novy/a/b wins.
        QTest::newRow("dvd bez VIDEO_TS") << QStringList{"Novy/a/b/Film/VIDEO_TS.IFO", "Novy/Film/VIDEO_TS/VIDEO_TS.IFO"}
                                          << "Film/VIDEO_TS.IFO" << "Novy/a/b";
        // The found BDMV is a folder holding index.bdmv; Novy/Film holds only BDMV.txt.
        QTest::newRow("blu-ray je složka") << QStringList{"Novy/bd/Film/BDMV/index.bdmv", "Novy/Film/BDMV.txt"}
                                           << "Film/BDMV" << "Novy/bd";
    }
    void hledani()
    {
        QFETCH(QStringList, strom);
        QFETCH(QString, polozka);
        QFETCH(QString, nalezeno);
        Vytvorit(strom);
        // One location for each item, in the order asked; an empty text means the item was not
        // found.
        const auto v = Najit_umisteni(C("Novy"), {polozka});
        QVERIFY(v);
        QCOMPARE(*v, QStringList{nalezeno.isEmpty() ? QString() : C(nalezeno)});
    }

    void posledni_nalez_vyhrava()
    {
        // Two finds in sibling folders, one with a deeper copy the search never reaches.
        Vytvorit({"Novy/x/A.mkv", "Novy/x/hloub/A.mkv", "Novy/y/z/A.mkv", "Novy/y/B.mkv", "Novy/x/B.mkv"});
        // The result depends on whether the walk lists x or y last, so the expectation is built
        // from that order.
        const QString posledni = Posledni_v_poradi("Novy", {"x", "y"});
        // Asking for the same item twice gives the same location in both places.
        const auto v = Najit_umisteni(C("Novy"), {"A.mkv", "B.mkv", "A.mkv"});
        QVERIFY(v);
        // If x comes last, A is found in x, and its copy in x/hloub is never reached. Otherwise A
        // is found in y/z. B is found in whichever of x and y comes last.
        const QString a = posledni == u"x" ? C("Novy/x") : C("Novy/y/z");
        QCOMPARE(*v, (QStringList{a, C("Novy/" + posledni), a}));
    }

    void odkazy_se_neprochazeji()
    {
        Vytvorit({"Jinde/A.mkv", "Novy/pod/B.mkv"});
        // A folder link out of the tree; if it were followed, A.mkv would be found through it.
        QVERIFY(QFile::link(C("Jinde"), C("Novy/odkaz")));
        // A link back to Novy, which would make a loop if it were followed.
        QVERIFY(QFile::link(C("Novy"), C("Novy/pod/zpet")));
        // A link to a file is a file there; a broken link is nothing.
        QVERIFY(QFile::link(C("Jinde/A.mkv"), C("Novy/pod/C.mkv")));
        QVERIFY(QFile::link(C("Jinde/nic.mkv"), C("Novy/pod/D.mkv")));
        // A is not found, because only the folder link leads to it. B and C are in pod, and the
        // broken link D gives nothing.
        const auto v = Najit_umisteni(C("Novy"), {"A.mkv", "B.mkv", "C.mkv", "D.mkv"});
        QVERIFY(v);
        QCOMPARE(*v, (QStringList{QString(), C("Novy/pod"), C("Novy/pod"), QString()}));
    }

    void zastaveni_a_prubeh()
    {
        Vytvorit({"Novy/a/A.mkv", "Novy/b/B.mkv"});
        QList<int> prubeh;
        // The trailing slash on the root still yields locations without a doubled slash. The stop
        // function is left empty, and progress is reported through the callback.
        const auto v = Najit_umisteni(C("Novy/"), {"A.mkv", "B.mkv", "C.mkv", "D.mkv"}, {},
                                      [&prubeh](int p) { prubeh << p; });
        QVERIFY(v);
        QCOMPARE(*v, (QStringList{C("Novy/a"), C("Novy/b"), QString(), QString()}));
        // Progress is reported once per item as a percentage of the four items: 25, 50, 75, 100.
        QCOMPARE(prubeh, (QList<int>{25, 50, 75, 100}));

        // A stop asked for in the walk, or between the items, gives no result at all.
        for (int po_dotazech : {1, 3, 4}) {
            // The stop function returns true from its po_dotazech-th call onward. Whether that is
            // the 1st, 3rd or 4th call, the whole result is an empty optional.
            int dotazu = 0;
            const auto zastaveno = Najit_umisteni(C("Novy"), {"A.mkv", "B.mkv"},
                                                  [&] { return ++dotazu >= po_dotazech; });
            QVERIFY2(!zastaveno, qPrintable(QString::number(po_dotazech)));
        }
    }

    void radky_filmu_v_rozsahu()
    {
        Vytvorit({"Stare/A.mkv"});
        Seznam s(nastaveni);
        // A has an existing file and a Blu-ray folder that was never created; B's file was never
        // created either; C has no entries.
        s.tabulka.Nahradit_radky({Film("A", {Text_zaznamu(C("Stare/A.mkv"), 5), Text_zaznamu(C("Stare/Film/BDMV"), 9)}),
                                  Film("B", {Text_zaznamu(C("Stare/B.mkv"), 1)}), Film("C", {})});
        // Each row as film index, title, item, location and the existence flag.
        const auto popis = [](const std::vector<Radek_umisteni>& radky) {
            QStringList v;
            for (const Radek_umisteni& r : radky)
                v << QStringLiteral("%1 %2 %3 %4 %5").arg(r.film).arg(r.nazev, r.polozka, r.umisteni).arg(r.existuje);
            return v;
        };
        // With no film marked, every film takes part.
        QCOMPARE(Filmy_k_umisteni(s), (std::vector<int>{0, 1, 2}));
        // C gives no row because it has no entries. Only Stare/A.mkv exists, so only its row shows
        // 1.
        QCOMPARE(popis(Radky_umisteni(s, Filmy_k_umisteni(s))),
                 (QStringList{"0 A A.mkv " + C("Stare") + " 1", "0 A Film/BDMV " + C("Stare") + " 0",
                              "1 B B.mkv " + C("Stare") + " 0"}));
        // Once some films are marked, only the marked ones take part.
        s.tabulka.Nastavit_bunku(1, Sloupec::vybrano, "1");
        s.tabulka.Nastavit_bunku(2, Sloupec::vybrano, "1");
        QCOMPARE(Filmy_k_umisteni(s), (std::vector<int>{1, 2}));
        // Of the marked films, only B has entries, so B's row is the only one.
        QCOMPARE(popis(Radky_umisteni(s, Filmy_k_umisteni(s))), (QStringList{"1 B B.mkv " + C("Stare") + " 0"}));
    }

    // "Změnit" on one film with one entry, by the options, the filter and what the search found.
    void zmenit_data()
    {
        QTest::addColumn<bool>("stary_existuje");
        QTest::addColumn<QString>("nalezeno");  // relative; "" not found
        QTest::addColumn<bool>("jen_neexistujici");
        QTest::addColumn<bool>("smazat");
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("soubory");   // relative entries afterwards
        QTest::addColumn<bool>("radek_zustal");
        // A moved file: the entry gets the new folder and keeps its bracketed number, and its row
        // is taken out of the list.
        QTest::newRow("přesunutý soubor") << false << "Archiv/2020" << false << false << "" << "Archiv/2020/A.mkv (1500)|Stare/B.mkv (7)|" << false;
        // The entry is rewritten even though a file still exists at the old place.
        QTest::newRow("kopie existujícího") << true << "Archiv/2020" << false << false << "" << "Archiv/2020/A.mkv (1500)|Stare/B.mkv (7)|" << false;
        // With only missing files to be changed, an entry whose file is present stays as it is,
        // but its row is still taken out.
        QTest::newRow("jen neexistující, soubor je na místě") << true << "Archiv/2020" << true << false << "" << puvodni << false;
        QTest::newRow("jen neexistující, soubor chybí") << false << "Archiv/2020" << true << false << "" << "Archiv/2020/A.mkv (1500)|Stare/B.mkv (7)|" << false;
        // Found where it already is: the cell stays as it was.
        QTest::newRow("nalezen na svém místě") << true << "Stare" << false << false << "" << puvodni << false;
        // Not found and not deleted: the cell is unchanged, and the row stays for another search.
        QTest::newRow("nenalezen") << false << "" << false << false << "" << puvodni << true;
        // Not found and deleted: A's entry is removed from the cell.
        QTest::newRow("nenalezen, smazat") << false << "" << false << true << "" << "Stare/B.mkv (7)|" << false;
        // A file that still exists is not deleted even when deleting is on, and its row stays.
        QTest::newRow("nenalezen, existuje, smazat") << true << "" << false << true << "" << puvodni << true;
        // A filter that does not match leaves the entry, and the row, in place.
        QTest::newRow("filtr ho skryl") << false << "Archiv/2020" << false << true << "JINDE" << puvodni << true;
        // The filter "STARE" matches "Stare" regardless of case.
        QTest::newRow("filtr bez ohledu na velikost") << false << "Archiv/2020" << false << false << "STARE" << "Archiv/2020/A.mkv (1500)|Stare/B.mkv (7)|" << false;
    }
    void zmenit()
    {
        QFETCH(bool, stary_existuje);
        QFETCH(QString, nalezeno);
        QFETCH(bool, jen_neexistujici);
        QFETCH(bool, smazat);
        QFETCH(QString, filtr);
        QFETCH(QString, soubory);
        QFETCH(bool, radek_zustal);
        // The new location always holds A.mkv; only the old one varies from row to row.
        Vytvorit({"Archiv/2020/A.mkv"});
        if (stary_existuje)
            Vytvorit({"Stare/A.mkv"});
        const QString k = koren->path() + u'/';
        Seznam s(nastaveni);
        // Absolute entries, so only the temporary root has to be replaced in the expectation.
        s.tabulka.Nahradit_radky({Film("A", {k + "Stare/A.mkv (1500)", k + "Stare/B.mkv (7)"})});
        // Cleared so that the check at the end sees only what Zmenit_umisteni did.
        s.zmeneno = false;
        std::vector<Radek_umisteni> radky = Radky_umisteni(s, {0});
        radky.pop_back();  // the row of B stays out of it
        radky[0].nove_umisteni = nalezeno.isEmpty() ? QString() : C(nalezeno);
        // The options are: only missing files, delete the unfound, and filter.
        Zmenit_umisteni(s, radky, {jen_neexistujici, smazat, filtr});
        // The expected text has the root put in front of each relative entry.
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString(soubory).replace("Stare/", k + "Stare/").replace("Archiv/", k + "Archiv/"));
        // Rows acted on are taken out of the vector, so one row is left exactly when it stayed.
        QCOMPARE(radky.size(), size_t(radek_zustal));
        const bool zmenen = soubory != puvodni;
        QCOMPARE(s.zmeneno, zmenen);
        // Any change also stamps the row's date, so the fixed date from Film differs after it.
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::date) != u"20000101000000", zmenen);
    }

    void zmenit_vice_radku()
    {
        Vytvorit({"Novy/A.mkv", "Novy/B.mkv", "Novy/Film/VIDEO_TS/VIDEO_TS.IFO"});
        const QString k = koren->path() + u'/';
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("A", {k + "Stare/A.mkv (1)", k + "Stare/Film/VIDEO_TS/VIDEO_TS.IFO (9)"}),
                                  Film("B", {k + "Stare/B.mkv (2)", k + "Stare/C.mkv (3)"}),
                                  Film("D", {k + "Stare/D.mkv (4)"})});
        // Five rows in cell order: A.mkv, A's DVD, B.mkv, C.mkv, D.mkv.
        std::vector<Radek_umisteni> radky = Radky_umisteni(s, {0, 1, 2});
        const auto v = Najit_umisteni(C("Novy"), {radky[0].polozka, radky[1].polozka, radky[2].polozka,
                                                   radky[3].polozka, radky[4].polozka});
        QVERIFY(v);
        for (size_t i = 0; i < radky.size(); ++i)
            radky[i].nove_umisteni = (*v)[qsizetype(i)];
        QVERIFY(Lze_zmenit(radky, QString(), false));
        // Meanwhile B's file went away again and film D's cell lost its entry.
        QVERIFY(QFile::remove(C("Novy/B.mkv")));
        // D's row is given a location by hand, and D.mkv now exists there.
        radky[4].nove_umisteni = C("Novy");
        Zapsat_soubor(C("Novy/D.mkv"), 1);
        // Film D's cell now lists E instead of D, so D's row matches no entry and changes nothing.
        s.tabulka.Nastavit_bunku(2, Sloupec::files, k + "Stare/E.mkv (4)|");

        // Deleting is on, so C, which was not found, leaves its cell.
        const std::vector<Zmena_umisteni> zmeny = Zmenit_umisteni(s, radky, {false, true, QString()});
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), k + "Novy/A.mkv (1)|" + k + "Novy/Film/VIDEO_TS/VIDEO_TS.IFO (9)|");
        // C was not found and is deleted; B waits for another search.
        QCOMPARE(s.tabulka.Bunka(1, Sloupec::files), k + "Stare/B.mkv (2)|");
        // D's cell stays as set, because its row no longer matched an entry.
        QCOMPARE(s.tabulka.Bunka(2, Sloupec::files), k + "Stare/E.mkv (4)|");
        // Only B's row remains, since its file was gone from Novy when the change ran.
        QCOMPARE(radky.size(), size_t(1));
        QCOMPARE(radky[0].polozka, "B.mkv");
        // Three changes were made: A, A's DVD and the deletion of C, which has an empty new path.
        QCOMPARE(zmeny.size(), size_t(3));
        QCOMPARE(zmeny[2].stara_cesta, k + "Stare/C.mkv");
        QCOMPARE(zmeny[2].nova_cesta, QString());
        // The row keeps what was found; without it only deleting is left to do.
        QVERIFY(Lze_zmenit(radky, QString(), false));
        // A filter that hides the remaining row leaves nothing to change, even with deleting on.
        QVERIFY(!Lze_zmenit(radky, "jinde", true));
        radky[0].nove_umisteni.clear();
        QVERIFY(!Lze_zmenit(radky, QString(), false));
        // Without a found location, only deleting is left to do, so this holds only when deleting
        // is on.
        QVERIFY(Lze_zmenit(radky, QString(), true));
    }
};

QTEST_GUILESS_MAIN(Test_nova_umisteni)
#include "test_nova_umisteni.moc"
