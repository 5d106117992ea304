// The add dialog's rows without the window: the match measure and its colours, folder searches
// over small trees (films, DVD and Blu-ray copies, files already in the list, ignored items and
// the repeated passes), why a pass found nothing new, dropped files, removing and
// marking rows, assigning one result to a group and "Další výsledky".
#include "fetch/pridavani.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/okoli_pridavani.h"
#include "support/soubory.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTest>

namespace SP = Sloupec_pridani;

namespace {

// "cesta=obsah": a number is the file's size in bytes, anything else its text.
void Vytvorit(const QString& koren, const QString& polozka)
{
    // Splits at the first '=': "Filmy/a.mkv=10" gives the path koren/Filmy/a.mkv and the content
    // "10". With no '=' at all, indexOf gives -1, and both left(-1) and mid(0) return the whole
    // item, so the item becomes both the path and the text.
    const qsizetype rovnitko = polozka.indexOf(u'=');
    const QString cesta = koren + u'/' + polozka.left(rovnitko);
    const QString obsah = polozka.mid(rovnitko + 1);
    bool cislo = false;
    // Any content that parses as an int is taken as a size, so "10" writes ten 'x' bytes. Text
    // such as the Blu-ray metadata is written as UTF-8. An empty content fails toInt and yields an
    // empty file.
    const int velikost = obsah.toInt(&cislo);
    Zapsat_soubor(cesta, cislo ? QByteArray(velikost, 'x') : obsah.toUtf8());
}

// A results page's rest holding `pocet` results numbered from `od`.
QString Zbytek_vysledku(int od, int pocet)
{
    // Builds one list item per result, numbered od to od + pocet - 1. Each item has the link
    // /film/i-film/, the title "Film i" and the year 2000 + i, followed by 320 spaces. For
    // example, Zbytek_vysledku(1, 6) gives Film 1 (2001) to Film 6 (2006), which dalsi_vysledky
    // pages through.
    QString t;
    for (int i = od; i < od + pocet; ++i)
        t += QStringLiteral("<li><a href=\"/film/%1-film/\">Film %1</a><span class=\"info\">(%2)</span>").arg(i).arg(2000 + i) +
             QString(320, u' ');
    return t;
}

// Fixture on top of Okoli_pridavani. It adds helpers that create files under the fixture's folder,
// read one field of every row as a list, and build a row that looks like a finished search.
struct Okoli : Okoli_pridavani {
    Okoli() : Okoli_pridavani(1) {}  // each file holds one byte

    // Returns the folder without a trailing slash. Some searches append '/' and others do not, so
    // both forms of the root are exercised.
    QString Koren() const { return slozka.path(); }
    void Soubory(const QStringList& polozky) const
    {
        for (const QString& s : polozky)
            Vytvorit(slozka.path(), s);
    }
    // Takes a pointer to a QString member of Radek_pridani and collects it from each row in row
    // order. This lets a whole column, such as nazev or soubor, be compared with one QCOMPARE.
    QStringList Sloupec(QString Radek_pridani::*s) const
    {
        QStringList t;
        for (int r = 0; r < p.Pocet_radku(); ++r)
            t << p.Radek(r).*s;
        return t;
    }
    // A file row whose slot 0 holds a result, as a search leaves it.
    int Radek_s_vysledkem(const QString& soubor, const QString& nazev, const QString& jiny, const QString& info,
                          const QString& hledany)
    {
        // The file is created with size 1 so that Pridani_souboru_automaticky can add it. The new
        // row is the last one, and its index is what gets returned.
        Soubory({soubor + QStringLiteral("=1")});
        p.Pridani_souboru_automaticky(Koren(), soubor);
        const int r = p.Pocet_radku() - 1;
        // Marks the row as no longer waiting and fills slot 0 with name, other name, info and an
        // address built from the name, in that order. It also stores the search name that the
        // match measure compares against. pocet_cekajicich is not touched here.
        p.Upravit_radek(r, [&](Radek_pridani& radek) {
            radek.ceka = false;
            radek.sloty[0] = {nazev, jiny, info, QStringLiteral("https://www.csfd.cz/film/1-") + nazev};
            radek.hledany = hledany;
        });
        return r;
    }
};

}  // namespace

// Each *_data slot fills a table with QTest::addColumn and newRow. The slot of the same name then
// runs once per row and reads the row's values with QFETCH.
class Test_pridavani : public QObject {
    Q_OBJECT

private slots:
    // The expected values trace as follows. "abc" vs "abd" differ in one of three characters,
    // giving 2/3. "matrix" vs "Matrix" gives 5/6, so letter case counts as a difference. An empty
    // search name gives 0, but two empty strings give 1. "ab" vs "abcd" gives 0.5 in either order.
    void shoda_data()
    {
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        QTest::addColumn<double>("vysledek");
        QTest::newRow("stejne") << "Matrix" << "Matrix" << 1.0;
        QTest::newRow("prazdny hledany") << "Matrix" << "" << 0.0;
        QTest::newRow("oba prazdne") << "" << "" << 1.0;
        QTest::newRow("jeden znak jiny") << "abc" << "abd" << 1 - 1 / 3.0;
        QTest::newRow("kratsi prvni") << "ab" << "abcd" << 0.5;
        QTest::newRow("kratsi druhy") << "abcd" << "ab" << 0.5;
        QTest::newRow("velikost pismen") << "matrix" << "Matrix" << 1 - 1 / 6.0;
        QTest::newRow("nic spolecneho") << "xyz" << "abc" << 0.0;
        QTest::newRow("opakovane znaky") << "aab" << "abab" << 0.75;
    }
    void shoda()
    {
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        QFETCH(double, vysledek);
        // Compared within 1e-12 rather than exactly, because values such as 1 - 1/3.0 are not
        // exact in binary. On failure the actual measure is printed.
        QVERIFY2(qAbs(Shoda(s1, s2) - vysledek) < 1e-12, qPrintable(QString::number(Shoda(s1, s2))));
    }

    // One rule for the slots' labels and a row's found film.
    void zobrazeny_nazev_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("jiny");
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<QString>("zobrazeny");
        // With no other name, the name is shown whatever the search name is.
        QTest::newRow("bez jineho nazvu") << "Pelíšky" << "" << "Cosy Dens" << "Pelíšky";
        QTest::newRow("nazev daleko") << "Pelíšky" << "Cosy Dens" << "Cosy Dens 1999" << "Cosy Dens";
        QTest::newRow("nazev blizko") << "Pelíšky" << "Cosy Dens" << "Pelíšky" << "Pelíšky";
        // Judged by the name alone: the other name wins even when it is far too.
        QTest::newRow("oba daleko") << "Pelíšky" << "Cosy Dens" << "Pelisky 1999" << "Cosy Dens";
        QTest::newRow("oba blizko") << "Matrix" << "The Matrix" << "Matrix" << "Matrix";
        // Shoda("ab", "abcd") is exactly 0.5, and the name is still kept. So a measure of exactly
        // one half counts as close enough.
        QTest::newRow("presne polovina") << "ab" << "jiny" << "abcd" << "ab";
        // An empty search name gives the name a measure of 0 (see shoda), so the other name is
        // shown.
        QTest::newRow("prazdny hledany") << "Pelíšky" << "Cosy Dens" << "" << "Cosy Dens";
    }
    void zobrazeny_nazev()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, jiny);
        QFETCH(QString, hledany);
        QFETCH(QString, zobrazeny);
        QCOMPARE(Zobrazeny_nazev(nazev, jiny, hledany), zobrazeny);
    }

    // An item is accepted only when the mask built from the filter and the extension list both let
    // the file name through.
    void masky_a_koncovky_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("koncovky");
        QTest::addColumn<bool>("prijat");
        QTest::newRow("bez filtru") << "Film.avi" << "" << "" << true;
        // The filter "cd1" matches "CD1", so the mask is compared without regard to letter case.
        // Custom extensions are likewise matched regardless of case ("AVI,Mkv" admits "Film.AVI").
        QTest::newRow("filtr bez ohledu na velikost") << "Film.CD1.avi" << "cd1" << "" << true;
        QTest::newRow("filtr nesedi") << "Film.CD2.avi" << "cd1" << "" << false;
        QTest::newRow("vlastni koncovky") << "Film.AVI" << "" << "avi,mkv" << true;
        QTest::newRow("koncovka mimo vlastni") << "Film.mp4" << "" << "AVI,Mkv" << false;
        // A trailing comma leaves only "avi" in the list; the empty item after it does not open
        // the list to other extensions.
        QTest::newRow("rozepsana carka") << "Film.mkv" << "" << "avi," << false;
        // Square brackets in the filter are taken literally, not as a set of characters. "[2010]"
        // matches "Film [2010].mkv" but not "Film 2.mkv".
        QTest::newRow("hranate zavorky doslova") << "Film [2010].mkv" << "[2010]" << "" << true;
        QTest::newRow("zavorky nejsou vycet") << "Film 2.mkv" << "[2010]" << "" << false;
        QTest::newRow("ne video") << "Film.txt" << "" << "" << false;
    }
    void masky_a_koncovky()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, filtr);
        QFETCH(QString, koncovky);
        QFETCH(bool, prijat);
        const Volby_hledani v = Volby_z_poli(filtr, koncovky);
        // The mask is always '*' + filter + "*.*". An empty filter gives "**.*", the mask that the
        // other tests pass directly.
        QCOMPARE(v.maska, u'*' + filtr + QStringLiteral("*.*"));
        QCOMPARE(Odpovida_masce(nazev, v.maska) && Ma_video_koncovku(nazev, v.koncovky), prijat);
    }

    // An empty extension field falls back to video_koncovky. Typed extensions become lower-case,
    // dot-prefixed and ';'-separated: "AVI,Mkv" gives ".avi;.mkv".
    void volby_z_poli()
    {
        QCOMPARE(Volby_z_poli(QString(), QString()).koncovky, video_koncovky);
        QCOMPARE(Volby_z_poli(QString(), QStringLiteral("AVI,Mkv")).koncovky, QStringLiteral(".avi;.mkv"));
        // "*.*" also matches a name without a dot, '?' stands for exactly one character, and a
        // mask without a trailing wildcard must cover the whole name, so "Film.mk" does not match
        // "Film.mkv".
        QVERIFY(Odpovida_masce(QStringLiteral("bez_tecky"), QStringLiteral("*bez*.*")));
        QVERIFY(Odpovida_masce(QStringLiteral("Film.mkv"), QStringLiteral("Film.mk?")));
        QVERIFY(!Odpovida_masce(QStringLiteral("Film.mkv"), QStringLiteral("Film.mk")));
    }

    void zazelenat_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("jiny");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<Barva>("barva");
        QTest::addColumn<Barva>("text");         // selection text set by the colouring
        QTest::addColumn<Barva>("text_vyberu");  // the same recomputed from the row's colour
        // Lime is the background of a full match, and dark green is the selection text that goes
        // with it.
        const Barva limetkova = Barva_rgb(0, 255, 0), zelena = Barva_rgb(0, 128, 0);
        QTest::newRow("shoda") << "Matrix" << "" << "" << "Matrix" << limetkova << zelena << zelena;
        // A year present in the search name, or only in the result's info, does not lower the
        // match below full.
        QTest::newRow("rok v hledanem") << "Matrix" << "" << "1999" << "Matrix 1999" << limetkova << zelena << zelena;
        QTest::newRow("rok jen u vysledku") << "Matrix" << "" << "1999" << "Matrix" << limetkova << zelena << zelena;
        // When the other name matches the search name better, that name decides the colour, and
        // the row is still a full match.
        QTest::newRow("jiny nazev lepsi") << "Matrice" << "Matrix" << "" << "Matrix" << limetkova << zelena << zelena;
        // f = 2/3: 255 - round(4/9 * 128) = 198; text round(4/9 * 127) = 56, from the colour 255 - 198.
        QTest::newRow("castecna") << "abc" << "" << "" << "abd" << Barva_rgb(198, 255, 198) << Barva_rgb(0, 56, 0)
                                  << Barva_rgb(0, 57, 0);
        // With nothing in common (measure 0), the row gets no colour and the selection text none
        // either.
        QTest::newRow("zadna") << "xyz" << "" << "" << "abc" << bez_barvy << bez_barvy << bez_barvy;
    }
    void zazelenat()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, jiny);
        QFETCH(QString, info);
        QFETCH(QString, hledany);
        QFETCH(Barva, barva);
        QFETCH(Barva, text);
        QFETCH(Barva, text_vyberu);
        // The test needs a row with a result in slot 0, so it builds one with the search name from
        // the table.
        Okoli o;
        o.p.soubory = true;
        const int r = o.Radek_s_vysledkem(QStringLiteral("f.mkv"), nazev, jiny, info, hledany);
        o.p.Zazelenat(r);
        QCOMPARE(o.p.Barva_radku(r), barva);
        QCOMPARE(o.p.Barva_textu_vyberu(), text);
        // The colour role of column 1 carries the row's background. An invalid variant stands for
        // no colour, which is why it is mapped to bez_barvy before comparing.
        const QVariant pozadi = o.p.data(o.p.index(r, 1), Pridavani::role_barvy);
        QCOMPARE(pozadi.isValid() ? pozadi.value<Barva>() : bez_barvy, barva);
        // Zabarvit_text_vyberu recomputes the selection text from the row's stored colour. For the
        // partial row this gives 255 - 198 = 57, not the 56 that Zazelenat set, which is why the
        // table has two text columns.
        o.p.Zabarvit_text_vyberu();
        QCOMPARE(o.p.Barva_textu_vyberu(), text_vyberu);

        // A marked row shows the mark colour and red selection text; unmarking restores its match.
        o.p.Nastavit_oznaceni(r, true);
        o.p.Zazelenat(r);
        // The mark colour (0xFF, 0x7F, 0x7F) replaces the match colour while the row is marked.
        // Zazelenat does not undo this.
        QCOMPARE(o.p.Barva_radku(r), Barva_rgb(0xFF, 0x7F, 0x7F));
        QCOMPARE(o.p.Barva_textu_vyberu(), Barva_rgb(255, 0, 0));
        o.p.Nastavit_oznaceni(r, false);
        QCOMPARE(o.p.Barva_radku(r), barva);
        QCOMPARE(o.p.Barva_textu_vyberu(), text_vyberu);

        // The series box hides every colour and the colouring leaves rows alone.
        o.p.Nastavit_serial(true);
        QCOMPARE(o.p.Barva_radku(r), bez_barvy);
        o.p.Zazelenat(r);
        QCOMPARE(o.p.Barva_radku(r), bez_barvy);
        // Switching the series box off brings the earlier colour back, so Nastavit_serial hides
        // the colours rather than clearing them.
        o.p.Nastavit_serial(false);
        QCOMPARE(o.p.Barva_radku(r), barva);
    }

    // Each row of the table gives a folder tree, the naming setting, the filter and extension
    // fields, and then the expected row names and entries in row order.
    void hledani_souboru_data()
    {
        QTest::addColumn<QStringList>("strom");
        QTest::addColumn<bool>("podle_slozky");
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("koncovky");
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QStringList>("zaznamy");  // relative paths with their sizes
        // A loose file is named after its file name without the extension, and its entry is the
        // path with the size in parentheses.
        QTest::newRow("film") << QStringList{"Filmy/Film.2010.1080p.mkv=10"} << false << "" << ""
                              << QStringList{"Film.2010.1080p"} << QStringList{"Filmy/Film.2010.1080p.mkv (10)"};
        // With folder naming switched on, the parent folder's name ("Pelisky") is used instead of
        // "p".
        QTest::newRow("film podle slozky") << QStringList{"Filmy/Pelisky/p.avi=3"} << true << "" << ""
                                           << QStringList{"Pelisky"} << QStringList{"Filmy/Pelisky/p.avi (3)"};
        // A DVD becomes one row named after the folder that holds VIDEO_TS. The entry is
        // VIDEO_TS.IFO, and its size sums the listed files: 5 + 7 + 3 = 15.
        QTest::newRow("dvd") << QStringList{"Filmy/Titanic/VIDEO_TS/VIDEO_TS.IFO=5", "Filmy/Titanic/VIDEO_TS/VTS_01_0.IFO=7",
                                            "Filmy/Titanic/VIDEO_TS/VIDEO_TS.BUP=3"}
                             << false << "" << "" << QStringList{"Titanic"}
                             << QStringList{"Filmy/Titanic/VIDEO_TS/VIDEO_TS.IFO (15)"};
        // VIDEO_TS.IFO directly in a folder, with no VIDEO_TS folder, still counts as a DVD named
        // after that folder.
        QTest::newRow("dvd bez slozky VIDEO_TS") << QStringList{"Kolja/VIDEO_TS.IFO=4"} << false << "" << ""
                                                 << QStringList{"Kolja"} << QStringList{"Kolja/VIDEO_TS.IFO (4)"};
        // 10 + 20 + the 34 characters of the metadata.
        QTest::newRow("blu-ray s nazvem")
            << QStringList{"Avatar/BDMV/STREAM/00001.m2ts=10", "Avatar/BDMV/STREAM/00002.m2ts=20",
                           "Avatar/BDMV/META/DL/bdmt_eng.xml=<di:name>Avatar Extended</di:name>"}
            << false << "" << "" << QStringList{"Avatar Extended"} << QStringList{"Avatar/BDMV (64)"};
        // Without metadata, a Blu-ray is named after the folder holding BDMV. The upper-case
        // ".M2TS" is still recognised.
        QTest::newRow("blu-ray bez nazvu") << QStringList{"Avatar/BDMV/STREAM/00001.M2TS=10"} << false << "" << ""
                                           << QStringList{"Avatar"} << QStringList{"Avatar/BDMV (10)"};
        QTest::newRow("filtr") << QStringList{"Film.CD1.avi=1", "Film.CD2.avi=2"} << false << "cd1" << ""
                               << QStringList{"Film.CD1"} << QStringList{"Film.CD1.avi (1)"};
        QTest::newRow("vlastni koncovky") << QStringList{"a.avi=1", "b.mkv=2"} << false << "" << "avi"
                                          << QStringList{"a"} << QStringList{"a.avi (1)"};
        // The file in the root ("z") is expected before the nested "x", so rows are not in plain
        // path order.
        QTest::newRow("podslozky") << QStringList{"A/B/C/x.mkv=1", "z.mkv=2"} << false << "" << ""
                                   << QStringList{"z", "x"} << QStringList{"z.mkv (2)", "A/B/C/x.mkv (1)"};
        // Neither a non-video extension nor a name without an extension produces a row.
        QTest::newRow("nic k pridani") << QStringList{"readme.txt=1", "bez_koncovky=1"} << false << "" << ""
                                       << QStringList{} << QStringList{};
    }
    void hledani_souboru()
    {
        QFETCH(QStringList, strom);
        QFETCH(bool, podle_slozky);
        QFETCH(QString, filtr);
        QFETCH(QString, koncovky);
        QFETCH(QStringList, nazvy);
        QFETCH(QStringList, zaznamy);
        Okoli o;
        o.Soubory(strom);
        // The naming setting is changed in the pridavani area before the search, so the search
        // reads the value set here.
        o.nastaveni.Zmenit(Oblast::pridavani, [&](Nastaveni_programu& n) { n.filmy_hledat_podle_nazvu_slozky = podle_slozky; });
        const Volby_hledani v = Volby_z_poli(filtr, koncovky);
        o.p.Hledani_souboru(o.Koren() + u'/', v.maska, v.koncovky, true, false);
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), nazvy);
        QStringList ocekavane;
        // Expected entries are relative in the table and are turned into full paths with Cesta,
        // keeping the "(size)" suffix.
        for (const QString& z : zaznamy)
            ocekavane << o.Cesta(z);
        QCOMPARE(o.Sloupec(&Radek_pridani::soubor), ocekavane);
        // Every new row waits for a search, so the waiting counter equals the number of rows, and
        // each row starts on slot 0, unmarked.
        QCOMPARE(o.p.pocet_cekajicich, int(nazvy.size()));
        for (int r = 0; r < o.p.Pocet_radku(); ++r) {
            QCOMPARE(o.p.Radek(r).zvoleny, 0);
            QVERIFY(o.p.Radek(r).ceka);
            QVERIFY(!o.p.Radek(r).oznacen);
        }

        // A second search finds nothing new: the items are in the dialog already.
        o.p.Hledani_souboru(o.Koren(), v.maska, v.koncovky, true, false);
        QCOMPARE(o.p.Pocet_radku(), int(nazvy.size()));
        // Items already in the dialog are not counted as ignored or as already in the list.
        QCOMPARE(o.p.pocet_ignorovanych + o.p.pocet_jiz_v_seznamu, 0);
    }

    void soubor_uz_v_seznamu()
    {
        Okoli o;
        o.Soubory({"Filmy/Pelisky.avi=3", "Filmy/Novy.avi=4"});
        // The list holds the file under another letter case.
        o.Film(QStringLiteral("Pelíšky"), {QStringLiteral("filmy/pelisky.AVI")});
        o.p.Hledani_souboru(o.Cesta("Filmy"), QStringLiteral("**.*"), video_koncovky, true, false);
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"Novy"});
        QCOMPARE(o.p.pocet_jiz_v_seznamu, 1);

        // Attaching a file to a film does not check the list.
        Okoli o2;
        o2.Soubory({"Pelisky.avi=3"});
        o2.Film(QStringLiteral("Pelíšky"), {QStringLiteral("Pelisky.avi")});
        // With the last two flags reversed, the file that a film already holds still becomes a
        // row.
        o2.p.Hledani_souboru(o2.Koren(), QStringLiteral("Pelisky.avi"), video_koncovky, false, true);
        QCOMPARE(o2.Sloupec(&Radek_pridani::soubor), QStringList{o2.Cesta("Pelisky.avi (3)")});
    }

    void ignorovane()
    {
        Okoli o;
        o.Soubory({"a.mkv=1", "b.mkv=2", "Ign/c.mkv=3", "Dvd/VIDEO_TS/VIDEO_TS.IFO=4"});
        // Three ignored entries: a file, a folder, and a DVD's IFO file. The DVD is left out
        // because its IFO path is ignored. The expected counter is 2.
        o.seznam.ignorovane = QStringList{o.Cesta("a.mkv"), o.Cesta("Ign"), o.Cesta("Dvd/VIDEO_TS/VIDEO_TS.IFO")};
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        // An ignored folder is not entered; ignored items are counted, not added.
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"b"});
        QCOMPARE(o.p.pocet_ignorovanych, 2);

        // An ignored entry matches its exact text only.
        Okoli o2;
        o2.Soubory({"Ign/c.mkv=3"});
        // "Ign/" with a trailing slash is not the folder's path "Ign", so the folder is entered
        // and c.mkv is added.
        o2.seznam.ignorovane = QStringList{o2.Cesta("Ign/")};
        o2.p.Hledani_souboru(o2.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        QCOMPARE(o2.Sloupec(&Radek_pridani::nazev), QStringList{"c"});
    }

    void ignorovana_slozka_dalsi_pruchod()
    {
        // Searching an ignored folder itself: the first pass finds its files ignored, the second
        // pass (without the folder check) adds them.
        Okoli o;
        o.Soubory({"Filmy/a.mkv=1"});
        o.seznam.ignorovane = QStringList{o.Cesta("Filmy")};
        // Zacit_pridavani is called before the passes whose outcome is then read through Nepridan.
        o.p.Zacit_pridavani();
        o.p.Pruchod_slozky(o.Cesta("Filmy"), Volby_z_poli({}, {}), true);
        QCOMPARE(o.p.Pocet_radku(), 0);
        // The only file was skipped as ignored, so Nepridan reports jen_ignorovane and no row
        // exists.
        QCOMPARE(o.p.Nepridan(), Pridavani::Nepridano::jen_ignorovane);
        o.p.Pruchod_slozky(o.Cesta("Filmy"), Volby_z_poli({}, {}), false);
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"a"});
        // Once a pass adds a row, Nepridan goes back to nic.
        QCOMPARE(o.p.Nepridan(), Pridavani::Nepridano::nic);
    }

    // v_seznamu items are "file=film" pairs handed to Filmy. ignorovane holds bare file names that
    // are made into full paths. posledni_film is the film that Posledni_film should name.
    void nepridan_data()
    {
        QTest::addColumn<QStringList>("soubory");
        QTest::addColumn<QStringList>("v_seznamu");  // "file=film"
        QTest::addColumn<QStringList>("ignorovane");
        QTest::addColumn<Pridavani::Nepridano>("nepridano");
        QTest::addColumn<QString>("posledni_film");
        using N = Pridavani::Nepridano;
        // An empty folder reports nic and no film, not a reason for skipping.
        QTest::newRow("prazdna slozka") << QStringList{} << QStringList{} << QStringList{} << N::nic << "";
        QTest::newRow("jeden v seznamu") << QStringList{"a.mkv"} << QStringList{"a.mkv=Pelíšky"} << QStringList{}
                                         << N::jeden_v_seznamu << "Pelíšky";
        QTest::newRow("dva u jednoho filmu") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja", "b.mkv=Kolja"}
                                             << QStringList{} << N::u_jednoho_filmu << "Kolja";
        // With two different films, the last film named is the second, "Pelíšky".
        QTest::newRow("dva u dvou filmu") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja", "b.mkv=Pelíšky"}
                                          << QStringList{} << N::u_vice_filmu << "Pelíšky";
        QTest::newRow("jen ignorovane") << QStringList{"a.mkv", "b.mkv"} << QStringList{} << QStringList{"a.mkv", "b.mkv"}
                                        << N::jen_ignorovane << "";
        // One file in the list and one ignored give the mixed reason, and the film of the listed
        // one.
        QTest::newRow("ignorovane i v seznamu") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja"}
                                                << QStringList{"b.mkv"} << N::ignorovane_i_v_seznamu << "Kolja";
    }
    void nepridan()
    {
        QFETCH(QStringList, soubory);
        QFETCH(QStringList, v_seznamu);
        QFETCH(QStringList, ignorovane);
        QFETCH(Pridavani::Nepridano, nepridano);
        QFETCH(QString, posledni_film);
        Okoli o;
        for (const QString& s : soubory)
            o.Soubory({s + QStringLiteral("=1")});
        o.Filmy(v_seznamu);
        for (const QString& i : ignorovane)
            o.seznam.ignorovane << o.Cesta(i);

        o.p.Zacit_pridavani();
        // The same checks run for a pass with the ignored-folder check and one without. Both must
        // leave no rows and the same reason.
        for (const bool ignorovane_slozky : {true, false}) {
            // A pass without the folder check finds the same: nothing new.
            o.p.Pruchod_slozky(o.Koren(), Volby_z_poli({}, {}), ignorovane_slozky);
            QCOMPARE(o.p.Nepridan(), nepridano);
            QCOMPARE(o.p.Pocet_radku(), 0);
            QCOMPARE(o.p.Posledni_film(), posledni_film);
            QVERIFY(!o.p.Odskrtnuto_vynechane());
            // The skipped-files list holds every item with its film or its check box.
            QCOMPARE(o.p.vynechane.size(), size_t(v_seznamu.size() + ignorovane.size()));
            // Each skipped item records its file name. It is flagged as ignored exactly when its
            // name is in the ignored column, and it carries a film when it is not ignored.
            for (const Vynechany_soubor& v : o.p.vynechane) {
                QCOMPARE(v.ignorovany, ignorovane.contains(QFileInfo(v.cesta).fileName()));
                QCOMPARE(v.nazev, QFileInfo(v.cesta).fileName());
                if (!v.ignorovany)
                    QVERIFY(!v.film.isEmpty());
            }
        }
        // The passes do not add to or remove from the ignored list.
        QCOMPARE(o.seznam.ignorovane.size(), ignorovane.size());
    }

    void odskrtnuty_vynechany()
    {
        // Unticked in "Vynechané soubory": the item is no longer ignored and the next pass adds it.
        Okoli o;
        o.Soubory({"a.mkv=1", "b.mkv=1"});
        o.Film(QStringLiteral("Kolja"), {QStringLiteral("a.mkv")});
        o.seznam.ignorovane << o.Cesta("b.mkv");
        o.p.Zacit_pridavani();
        o.p.Pruchod_slozky(o.Koren(), Volby_z_poli({}, {}), true);
        QCOMPARE(o.p.Nepridan(), Pridavani::Nepridano::ignorovane_i_v_seznamu);
        // Only entries flagged as ignored are toggled, by their index in vynechane.
        for (int i = 0; i < int(o.p.vynechane.size()); ++i)
            if (o.p.vynechane[size_t(i)].ignorovany)
                o.p.Prepnout_vynechany(i);
        QVERIFY(o.p.Odskrtnuto_vynechane());
        // Toggling an ignored entry removes it from the list's ignored paths, which is why the
        // next pass sees b.mkv as new.
        QVERIFY(o.seznam.ignorovane.isEmpty());
        o.p.Pruchod_slozky(o.Koren(), Volby_z_poli({}, {}), true);
        // a.mkv stays out because it is still in the list under Kolja.
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"b"});
        QCOMPARE(o.p.Nepridan(), Pridavani::Nepridano::nic);
    }

    void svisla_cara_v_ceste()
    {
        Okoli o;
        // A '|' in a file name or in a folder name keeps the file out of the rows. Both cases are
        // reported by the file's full path.
        o.Soubory({"a|b.mkv=1", "c.mkv=1", "x|y/d.mkv=1"});
        o.p.Pruchod_slozky(o.Koren(), Volby_z_poli({}, {}), true);
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"c"});
        // Vzit_nelze_pridat hands over the collected paths in the order shown and empties its
        // store, so a second call returns nothing.
        QCOMPARE(o.p.Vzit_nelze_pridat(), (QStringList{o.Cesta("a|b.mkv"), o.Cesta("x|y/d.mkv")}));
        // Reported once.
        QVERIFY(o.p.Vzit_nelze_pridat().isEmpty());
    }

    void pretazene_soubory()
    {
        Okoli o;
        o.Soubory({"Film.CD1.avi=1", "Film.CD2.avi=1", "Slozka/Jiny.CD1.mkv=2", "Slozka/Jiny.mkv=2", "Stary.mkv=3"});
        o.Film(QStringLiteral("Starý"), {QStringLiteral("Stary.mkv")});
        // A dropped file is taken even when it is ignored.
        o.seznam.ignorovane << o.Cesta("Film.CD1.avi");
        // The drop mixes two files, a folder and a file that is already in the list, and the
        // filter "cd1" applies to all of them.
        const QStringList cesty{o.Cesta("Film.CD1.avi"), o.Cesta("Film.CD2.avi"), o.Cesta("Slozka"), o.Cesta("Stary.mkv")};
        o.p.Zacit_pridavani();
        o.p.Pruchod_souboru(cesty, Volby_z_poli(QStringLiteral("cd1"), {}), true);
        // Film.CD2 fails the filter, the folder is searched and gives only Jiny.CD1, and Stary.mkv
        // is skipped as already in the list. That leaves two waiting rows.
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), (QStringList{"Film.CD1", "Jiny.CD1"}));
        QCOMPARE(o.p.pocet_cekajicich, 2);

        // Only a file already in the list: nothing to search, told with its film.
        Okoli o2;
        o2.Soubory({"Stary.mkv=3"});
        o2.Film(QStringLiteral("Starý"), {QStringLiteral("Stary.mkv")});
        // Here the pass runs without Zacit_pridavani, and Nepridan still reports the one listed
        // file.
        o2.p.Pruchod_souboru({o2.Cesta("Stary.mkv")}, Volby_z_poli({}, {}), true);
        QCOMPARE(o2.p.pocet_cekajicich, 0);
        QCOMPARE(o2.p.Nepridan(), Pridavani::Nepridano::jeden_v_seznamu);
        QCOMPARE(o2.p.Posledni_film(), QStringLiteral("Starý"));
    }

    // Each row of the table gives the path and the name handed to Pridani_souboru_automaticky, and
    // the one row with its entry that is expected to result.
    void automaticky_data()
    {
        QTest::addColumn<QStringList>("strom");
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<bool>("podle_slozky");
        QTest::addColumn<QString>("radek");
        QTest::addColumn<QString>("zaznam");
        // Given a folder and a file name, the row is the name without its extension and the entry
        // is the file with its size.
        QTest::newRow("soubor") << QStringList{"Filmy/Film.2010.mkv=5"} << "Filmy/" << "Film.2010.mkv" << false << "Film.2010"
                                << "Filmy/Film.2010.mkv (5)";
        QTest::newRow("soubor podle slozky") << QStringList{"Filmy/Film.2010.mkv=5"} << "Filmy/" << "Film.2010.mkv" << true
                                             << "Filmy" << "Filmy/Film.2010.mkv (5)";
        // Given a VIDEO_TS folder, the entry is its VIDEO_TS.IFO, and the VOB counts toward the
        // size: 5 + 20 = 25.
        QTest::newRow("dvd") << QStringList{"Titanic/VIDEO_TS/VIDEO_TS.IFO=5", "Titanic/VIDEO_TS/VTS_01_1.VOB=20"}
                             << "Titanic/VIDEO_TS" << "Titanic" << false << "Titanic"
                             << "Titanic/VIDEO_TS/VIDEO_TS.IFO (25)";
        // Given a BDMV folder, the entry is the folder itself, with all its files summed: 7 + 1 =
        // 8.
        QTest::newRow("blu-ray") << QStringList{"Avatar/BDMV/STREAM/1.m2ts=7", "Avatar/BDMV/index.bdmv=1"} << "Avatar/BDMV"
                                 << "Avatar" << false << "Avatar" << "Avatar/BDMV (8)";
    }
    void automaticky()
    {
        QFETCH(QStringList, strom);
        QFETCH(QString, cesta);
        QFETCH(QString, nazev);
        QFETCH(bool, podle_slozky);
        QFETCH(QString, radek);
        QFETCH(QString, zaznam);
        Okoli o;
        o.Soubory(strom);
        o.nastaveni.Zmenit(Oblast::pridavani, [&](Nastaveni_programu& n) { n.filmy_hledat_podle_nazvu_slozky = podle_slozky; });
        o.p.Pridani_souboru_automaticky(o.Cesta(cesta), nazev);
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{radek});
        QCOMPARE(o.Sloupec(&Radek_pridani::soubor), QStringList{o.Cesta(zaznam)});
        QCOMPARE(o.p.pocet_cekajicich, 1);
    }

    void odebrani()
    {
        Okoli o;
        o.Soubory({"a.mkv=1", "b.mkv=1", "c.mkv=1", "Dvd/VIDEO_TS/VIDEO_TS.IFO=1"});
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        // The DVD row follows the three loose files.
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), (QStringList{"a", "b", "c", "Dvd"}));
        // Row 0 is made not waiting, and the counter is lowered by hand to match, from 4 to 3.
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.ceka = false; });
        --o.p.pocet_cekajicich;

        // Marked rows go, one of them still waiting; a DVD leaves its VIDEO_TS folder.
        o.p.Nastavit_oznaceni(0, true);
        o.p.Nastavit_oznaceni(3, true);
        QCOMPARE(o.p.pocet_oznacenych, 2);
        o.p.Odebrat();
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), (QStringList{"b", "c"}));
        // odebrane receives the DVD's VIDEO_TS folder rather than its IFO file. The expected list
        // puts it ahead of a.mkv, which is not row order.
        QCOMPARE(o.p.odebrane, (QStringList{o.Cesta("Dvd/VIDEO_TS"), o.Cesta("a.mkv")}));
        // Only the removed row that was still waiting (the DVD) lowers the counter: 3 - 1 = 2.
        QCOMPARE(o.p.pocet_cekajicich, 2);
        QCOMPARE(o.p.pocet_oznacenych, 0);

        // Without marks the current row goes.
        o.p.Vybrat_radek(1);
        o.p.Odebrat();
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"b"});
        QCOMPARE(o.p.pocet_cekajicich, 1);
        // The last row clears the dialog; its path is removed as well.
        o.p.Odebrat();
        QCOMPARE(o.p.Pocet_radku(), 0);
        QCOMPARE(o.p.pocet_cekajicich, 0);
        // All four removed rows are held: the DVD folder, a, c and b.
        QCOMPARE(o.p.odebrane.size(), 4);

        // Found again by a search: no longer removed.
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("b*.*"), video_koncovky, true, false);
        QCOMPARE(o.p.odebrane, (QStringList{o.Cesta("Dvd/VIDEO_TS"), o.Cesta("a.mkv"), o.Cesta("c.mkv")}));
        o.p.Vycistit(true);
        // Vycistit(true) empties the rows but keeps odebrane as it is.
        QCOMPARE(o.p.odebrane.size(), 3);  // clearing everything is not removing

        // "Ignorovat odebrané": the paths become ignored and a new search skips them.
        o.p.Ignorovat_odebrane();
        QCOMPARE(o.seznam.ignorovane, (QStringList{o.Cesta("Dvd/VIDEO_TS"), o.Cesta("a.mkv"), o.Cesta("c.mkv")}));
        QVERIFY(o.p.odebrane.isEmpty());
        // The search skips the three now-ignored paths. Only b is added, and the ignored counter
        // reads 2.
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"b"});
        QCOMPARE(o.p.pocet_ignorovanych, 2);

        // Clearing without `vse` counts as removing every row.
        o.p.Vycistit(false);
        // Ignorovat_odebrane left odebrane empty, so the only path here is that of b, the one row
        // that was left.
        QCOMPARE(o.p.odebrane, QStringList{o.Cesta("b.mkv")});
    }

    void razeni_a_model()
    {
        Okoli o;
        // The tester watches the model's signals and indexes through every change below and
        // reports any inconsistency as a test failure.
        QAbstractItemModelTester kontrola(&o.p, QAbstractItemModelTester::FailureReportingMode::QtTest);
        o.Soubory({"c.mkv=3", "A.mkv=1", "b.mkv=2"});
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        // Row 0 gets a slot name and a search name that agree, so Zazelenat gives it full-match
        // lime.
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[0].nazev = QStringLiteral("A"); });
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.hledany = QStringLiteral("A"); });
        o.p.Zazelenat(0);
        o.p.Nastavit_oznaceni(1, true);
        // Before a batch search rows are sorted by name, letter case aside; cells, colours and
        // marks move with their rows.
        o.p.Seradit_podle_nazvu();
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), (QStringList{"A", "b", "c"}));
        QCOMPARE(o.Sloupec(&Radek_pridani::soubor), (QStringList{o.Cesta("A.mkv (1)"), o.Cesta("b.mkv (2)"), o.Cesta("c.mkv (3)")}));
        // The lime colour is found on "A" after sorting, and the mark is found on row 1, "b". This
        // shows that both travel with their rows.
        QCOMPARE(o.p.Barva_radku(0), Barva_rgb(0, 255, 0));
        QVERIFY(o.p.Oznaceny(1));
        QCOMPARE(o.p.pocet_oznacenych, 1);
        // The tooltip of column 0 is the file's path without the size suffix.
        QCOMPARE(o.p.data(o.p.index(0, 0), Qt::ToolTipRole).toString(), o.Cesta("A.mkv"));
        QCOMPARE(o.p.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nalezený film"));
        // Odebrat removes the marked row "b" and clears the mark count.
        o.p.Odebrat();
        QCOMPARE(o.p.pocet_oznacenych, 0);
        // The removed row is found again; the others are in the dialog already.
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        // Only b.mkv is new to the dialog, so it is appended after the rows already there.
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), (QStringList{"A", "c", "b"}));
        o.p.Vycistit(true);
        QCOMPARE(o.p.rowCount(), 0);
    }

    void oznacovani()
    {
        Okoli o;
        o.Soubory({"a.mkv=1", "b.mkv=1", "c.mkv=1", "d.mkv=1", "e.mkv=1"});
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        QCOMPARE(o.p.Pocet_radku(), 5);
        for (int r : {1, 2, 3})
            o.p.Nastavit_oznaceni(r, true);
        // Marks are tracked per row, and pocet_oznacenych stays equal to their number through
        // setting and clearing.
        QCOMPARE(o.Oznacene(), (QList<int>{1, 2, 3}));
        QCOMPARE(o.p.pocet_oznacenych, 3);
        o.p.Nastavit_oznaceni(2, false);
        QCOMPARE(o.Oznacene(), (QList<int>{1, 3}));
        QCOMPARE(o.p.pocet_oznacenych, 2);
        // Oznacit_vse marks all five rows. The selection text turns red and every row takes the
        // mark colour.
        o.p.Oznacit_vse();
        QCOMPARE(o.p.pocet_oznacenych, 5);
        QCOMPARE(o.p.Barva_textu_vyberu(), Barva_rgb(255, 0, 0));
        QCOMPARE(o.p.data(o.p.index(4, 0), Pridavani::role_barvy).value<Barva>(), Barva_rgb(0xFF, 0x7F, 0x7F));
        o.p.Zrusit_oznaceni();
        QCOMPARE(o.p.pocet_oznacenych, 0);
        QVERIFY(o.Oznacene().isEmpty());
        // After Zrusit_oznaceni, the colour role returns an invalid variant, so no colour is shown
        // at all.
        QVERIFY(!o.p.data(o.p.index(4, 0), Pridavani::role_barvy).isValid());
    }

    void priradit_film_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("jiny");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<QString>("nalezeny");
        QTest::addColumn<QString>("slot");  // what the slot's label shows
        // The found film is the shown name, followed by the info in parentheses when there is
        // info.
        QTest::newRow("nazev") << "Matrix" << "" << "1999" << "Matrix" << "Matrix (1999)" << "Matrix";
        QTest::newRow("jiny nazev lepsi") << "Pelíšky" << "Cosy Dens" << "1999" << "Cosy Dens 1999"
                                          << "Cosy Dens (1999)" << "Cosy Dens";
        QTest::newRow("nazev dost blizko") << "Pelíšky" << "Cosy Dens" << "" << "Pelíšky" << "Pelíšky" << "Pelíšky";
        // The slot shows what the row shows, also when both names are close to the search name.
        QTest::newRow("oba nazvy blizko") << "Matrix" << "The Matrix" << "1999" << "Matrix" << "Matrix (1999)" << "Matrix";
        // With an empty slot 0, nothing is found: the slot is disabled and the row cannot be
        // added.
        QTest::newRow("bez vysledku") << "" << "" << "" << "Neco" << "" << "";
    }
    void priradit_film()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, jiny);
        QFETCH(QString, info);
        QFETCH(QString, hledany);
        QFETCH(QString, nalezeny);
        QFETCH(QString, slot);
        Okoli o;
        o.p.soubory = true;
        o.Radek_s_vysledkem(QStringLiteral("a.mkv"), nazev, jiny, info, hledany);
        o.p.Priradit_film(0);
        QCOMPARE(o.p.Radek(0).nalezeny, nalezeny);
        // Zmenit refreshes the slot labels from the current row. Each slot's tooltip repeats its
        // label, and a slot is enabled only when it has a name.
        o.p.Zmenit();
        QCOMPARE(o.p.Sloty()[0].nazev, slot);
        QCOMPARE(o.p.Sloty()[0].napoveda, slot);
        QCOMPARE(o.p.Sloty()[0].info, info);
        QCOMPARE(o.p.Sloty()[0].povoleno, !nazev.isEmpty());
        // Whether the dialog can add follows whether the row has a found film.
        QCOMPARE(o.p.Lze_pridat(), !nalezeny.isEmpty());
    }

    void priradit_skupine()
    {
        Okoli o;
        o.p.soubory = true;
        // Row 0 holds the result. Row 1 (b) and row 2 (c) start with empty slots, and row 2's
        // search name is "Cosy Dens".
        o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("Pelíšky"), QStringLiteral("Cosy Dens"),
                            QStringLiteral("1999"), QStringLiteral("Pelisky 1999"));
        o.Radek_s_vysledkem(QStringLiteral("b.mkv"), QString(), QString(), QString(), QStringLiteral("b"));
        o.Radek_s_vysledkem(QStringLiteral("c.mkv"), QString(), QString(), QString(), QStringLiteral("Cosy Dens"));
        // A second result and a rest of results are added to row 0, so the test can check that
        // they are copied too.
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[2].nazev = QStringLiteral("Pelíšky 2"); });
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.zbytek = QStringLiteral("zbytek"); });
        // Rows 0 and 2 are marked, and row 0 is the current row.
        o.p.Nastavit_oznaceni(0, true);
        o.p.Nastavit_oznaceni(2, true);
        o.p.Vybrat_radek(0);

        // A single search of a marked row gives its results to every marked row.
        o.p.Priradit_film(2);
        QVERIFY(o.p.Radek(2).sloty == o.p.Radek(0).sloty);
        QCOMPARE(o.p.Radek(2).zvoleny, o.p.Radek(0).zvoleny);
        QCOMPARE(o.p.Radek(2).zbytek, QStringLiteral("zbytek"));
        QCOMPARE(o.p.Radek(2).hledany, QStringLiteral("Cosy Dens"));  // its own search name stays
        // Each row shows the film by its own search name.
        QCOMPARE(o.p.Radek(0).nalezeny, QStringLiteral("Cosy Dens (1999)"));
        QCOMPARE(o.p.Radek(2).nalezeny, QStringLiteral("Cosy Dens (1999)"));
        // The unmarked row 1 keeps its empty slots and has no found film.
        QVERIFY(o.p.Radek(1).sloty[0].nazev.isEmpty());
        QVERIFY(o.p.Radek(1).nalezeny.isEmpty());
        // Giving the result to the group clears the marks, and row 2 is coloured as a full match
        // for its own search name.
        QCOMPARE(o.p.pocet_oznacenych, 0);
        QCOMPARE(o.p.Barva_radku(2), Barva_rgb(0, 255, 0));

        // Without a group only the searched row takes the result; a pick (a = 0) keeps the marks.
        o.p.Nastavit_oznaceni(0, true);
        o.p.Priradit_film(0);
        QVERIFY(o.p.Oznaceny(0));
        o.p.Priradit_film(1);
        // Priradit_film(1) clears the mark that Priradit_film(0) left in place.
        QVERIFY(!o.p.Oznaceny(0));
    }

    void volba_slotu()
    {
        Okoli o;
        o.p.soubory = true;
        // Slot 0 is "Alfa" and the search name is "Gama", so only slot 2, set below, matches.
        o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("Alfa"), QString(), QStringLiteral("2001"),
                            QStringLiteral("Gama"));
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[2].nazev = QStringLiteral("Gama"); });
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[2].info = QStringLiteral("2003"); });
        // Slot 1 is empty: the next slot to the right is 2, none further; back to the left is 0.
        QCOMPARE(o.p.Sousedni_slot(1), 2);
        // Choosing slot 2 makes it the row's found film, with its info "2003". It is a full match
        // because its name equals the search name.
        o.p.Zvolit_slot(2);
        QCOMPARE(o.p.Radek(0).zvoleny, 2);
        QCOMPARE(o.p.Radek(0).nalezeny, QStringLiteral("Gama (2003)"));
        QCOMPARE(o.p.Barva_radku(0), Barva_rgb(0, 255, 0));
        // The argument is a direction from the chosen slot. From slot 2 nothing non-empty lies to
        // the right (-1). To the left, empty slot 1 is skipped and slot 0 is returned.
        QCOMPARE(o.p.Sousedni_slot(1), -1);
        QCOMPARE(o.p.Sousedni_slot(-1), 0);
    }

    void dalsi_vysledky()
    {
        Okoli o;
        o.p.soubory = true;
        o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("Film 0"), QString(), QString(), QStringLiteral("Film"));
        // A chosen slot of 3 is set here so that the reset to 0 after loading can be seen.
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.zvoleny = 3; });
        o.p.Upravit_radek(0, [&](Radek_pridani& radek) { radek.zbytek = Zbytek_vysledku(1, 6); });
        QVERIFY(o.p.Ma_dalsi_vysledky());

        // The first load fills all four slots with Film 1 to Film 4 and their years, and chooses
        // slot 0. It returns true because Film 5 and Film 6 remain.
        QVERIFY(o.p.Nacist_dalsi_vysledky());
        QCOMPARE(o.p.Radek(0).zvoleny, 0);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(o.p.Radek(0).sloty[size_t(k)].nazev, QStringLiteral("Film %1").arg(k + 1));
            QCOMPARE(o.p.Radek(0).sloty[size_t(k)].info, QString::number(2001 + k));
            QVERIFY(o.p.Radek(0).sloty[size_t(k)].adresa.endsWith(QStringLiteral("/film/%1-film/").arg(k + 1)));
            QVERIFY(o.p.Sloty()[size_t(k)].povoleno);
        }
        // The found film follows the new slot 0.
        QCOMPARE(o.p.Radek(0).nalezeny, QStringLiteral("Film 1 (2001)"));
        QVERIFY(o.p.Ma_dalsi_vysledky());

        // The last two results: the other slots empty and disabled, no more results.
        QVERIFY(!o.p.Nacist_dalsi_vysledky());
        QCOMPARE(o.p.Radek(0).sloty[1].nazev, QStringLiteral("Film 6"));
        QVERIFY(o.p.Radek(0).sloty[2].nazev.isEmpty());
        QVERIFY(o.p.Radek(0).sloty[3].adresa.isEmpty());
        QVERIFY(!o.p.Sloty()[2].povoleno);
        QVERIFY(!o.p.Sloty()[3].povoleno);
        QVERIFY(o.p.Radek(0).zbytek.isEmpty());
        QVERIFY(!o.p.Ma_dalsi_vysledky());
    }

    void vyhledani_jmena()
    {
        Okoli o;
        // An empty name is refused.
        QVERIFY(!o.p.Pripravit_hledani(QString()));
        // A typed name becomes the single row: it is not waiting, its text is kept in
        // hledany_text, and it is the row for results.
        QVERIFY(o.p.Pripravit_hledani(QStringLiteral("Pelíšky")));
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"Pelíšky"});
        QCOMPARE(o.p.pocet_cekajicich, 0);
        QCOMPARE(o.p.hledany_text, QStringLiteral("Pelíšky"));
        QCOMPARE(o.p.Vysledkovy_radek(), 0);
        // A new typed name renames the row and clears what the last search left in the first slots.
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty.fill({"x", "x", "x", "x"}); });
        QVERIFY(o.p.Pripravit_hledani(QStringLiteral("Kolja")));
        QCOMPARE(o.Sloupec(&Radek_pridani::nazev), QStringList{"Kolja"});
        // The new name resets slots 0 to 2 completely. Slot 3 loses only its name; its other name
        // stays "x". With slot 0 empty, the dialog cannot add.
        for (int k = 0; k < 3; ++k)
            QVERIFY(o.p.Radek(0).sloty[size_t(k)] == Vysledek_hledani_slot());
        QVERIFY(o.p.Radek(0).sloty[3].nazev.isEmpty());
        QCOMPARE(o.p.Radek(0).sloty[3].jiny_nazev, QStringLiteral("x"));
        QVERIFY(!o.p.Lze_pridat());
    }

    void serial()
    {
        Okoli o;
        o.Soubory({"a.mkv=1", "b.mkv=1"});
        o.p.Hledani_souboru(o.Koren(), QStringLiteral("**.*"), video_koncovky, true, false);
        o.p.soubory = true;
        o.p.Vybrat_radek(1);
        // The row for results follows the current row, here 1, until the series box switches to
        // row 0.
        QCOMPARE(o.p.Vysledkovy_radek(), 1);
        o.p.Nastavit_serial(true);
        QCOMPARE(o.p.Vysledkovy_radek(), 0);
        // Vycistit(true) also turns off the series box and soubory and leaves no rows. Nothing was
        // removed before, so odebrane stays empty.
        o.p.Vycistit(true);
        QVERIFY(!o.p.Serial());
        QVERIFY(!o.p.soubory);
        QCOMPARE(o.p.Pocet_radku(), 0);
        QVERIFY(o.p.odebrane.isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application object. The .moc include supplies
// the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(Test_pridavani)
#include "test_pridavani.moc"
