// Film files: the entries of column 19 as text rules (parsing, ordering, the HD count, DVD and
// Blu-ray paths, the file box), the sizes and entries read from disk, and the operations on an
// open list (attaching, re-ordering, detaching, removing films, the ignored list).
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"

#include "support/soubory.h"
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a table row with a title, a files cell, the serial flag stored as "1" or "0", a length,
// and a url formed from the title. All other columns keep their defaults.
Radek_filmu Film(const QString& nazev, const QString& soubory = {}, bool serial = false, const QString& delka = {})
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    r[Sloupec::files] = soubory;
    r[Sloupec::serial] = serial ? QStringLiteral("1") : QStringLiteral("0");
    r[Sloupec::length] = delka;
    r[Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/") + nazev;
    return r;
}

// Returns the titles in table order, to check which rows remain after a removal.
QStringList Nazvy(const Seznam& s)
{
    QStringList n;
    for (const Radek_filmu& r : s.tabulka.Radky())
        n << r[Sloupec::title];
    return n;
}

}  // namespace

class Test_soubory_filmu : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;

private slots:
    // Default settings are restored before every test, so a threshold or sort order changed in one
    // test does not affect the next.
    void init() { Vychozi_nastaveni(nastaveni); }

    // ---- entries as text ----

    void zaznamy_data()
    {
        // A cell holds entries of the form "path (size)", each followed by "|".
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<QStringList>("cesty");
        QTest::addColumn<QList<qint64>>("velikosti");
        QTest::newRow("prázdná") << "" << QStringList{} << QList<qint64>{};
        QTest::newRow("dva") << "D:\\Filmy\\A.mkv (1500)|D:\\Filmy\\A2.mkv (700)|"
                             << QStringList{"D:\\Filmy\\A.mkv", "D:\\Filmy\\A2.mkv"} << QList<qint64>{1500, 700};
        // The size comes from the last parenthesised group, so "(1999)" stays part of the path.
        QTest::newRow("závorka v názvu") << "/f/Pelíšky (1999).mkv (12)|" << QStringList{"/f/Pelíšky (1999).mkv"}
                                         << QList<qint64>{12};
        // Sizes above 32 bits, such as 53687091200, must survive as qint64.
        QTest::newRow("přes 4 GiB") << "/f/BD/BDMV (53687091200)|/f/x.mkv (4294967297)|"
                                    << QStringList{"/f/BD/BDMV", "/f/x.mkv"} << QList<qint64>{53687091200LL, 4294967297LL};
        // An entry without a size is read with size 0.
        QTest::newRow("bez velikosti") << "/f/x.mkv|" << QStringList{"/f/x.mkv"} << QList<qint64>{0};
    }
    void zaznamy()
    {
        QFETCH(QString, bunka);
        QFETCH(QStringList, cesty);
        QFETCH(QList<qint64>, velikosti);
        const std::vector<Zaznam_souboru> z = Zaznamy_souboru(bunka);
        // Both sides are cast to int, so the size_t and qsizetype counts can be compared.
        QCOMPARE(int(z.size()), int(cesty.size()));
        for (size_t i = 0; i < z.size(); ++i) {
            QCOMPARE(z[i].cesta, cesty[qsizetype(i)]);
            QCOMPARE(z[i].velikost, velikosti[qsizetype(i)]);
        }
        // Text_zaznamu writes back what was read.
        if (!z.empty() && velikosti.first() > 0)
            QVERIFY(bunka.startsWith(Text_zaznamu(z[0].cesta, z[0].velikost) + u'|'));
    }

    // The expected answers are: the extension is matched in any letter case, VIDEO_TS.IFO is a
    // video that is not skipped, any other IFO is a video that is skipped, and only the last path
    // component can give an extension.
    void koncovky_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("vynechany_ifo");
        QTest::newRow("mkv") << "Film.mkv" << true << false;
        QTest::newRow("velká písmena") << "/f/FILM.AVI" << true << false;
        QTest::newRow("VIDEO_TS.IFO") << "VIDEO_TS.IFO" << true << false;
        QTest::newRow("jiný IFO") << "VTS_01_0.IFO" << true << true;
        QTest::newRow("malé ifo") << "vts_01_0.ifo" << true << true;
        QTest::newRow("titulky") << "Film.srt" << false << false;
        QTest::newRow("bez koncovky") << "/f/Film" << false << false;
        // The ".mkv" here belongs to a folder name, so the path has no extension.
        QTest::newRow("tečka ve složce") << "/f/a.mkv/Film" << false << false;
    }
    void koncovky()
    {
        QFETCH(QString, nazev);
        QFETCH(bool, video);
        QFETCH(bool, vynechany_ifo);
        QCOMPARE(Ma_video_koncovku(nazev), video);
        QCOMPARE(Je_vynechany_ifo(nazev), vynechany_ifo);
    }

    void filtr_dialogu()
    {
        const QString f = Filtr_video_souboru();
        QVERIFY(f.startsWith(QStringLiteral("video formáty|index.bdmv;*.3g2;*.3gp;*.amv;")));
        QVERIFY(f.endsWith(QStringLiteral(";*.webm;*.wmv;*.xvid")));
        // 40 separators mean 41 patterns after "video formáty|", with index.bdmv first and *.xvid
        // last.
        QCOMPARE(f.count(u';'), 40);
    }

    // Each row gives the path, its separator style, whether it counts as a DVD folder, and the
    // expected results of stripping the VIDEO_TS folder and of stripping the VIDEO_TS.IFO file.
    void dvd_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<bool>("je_dvd");
        QTest::addColumn<QString>("bez_dvd_slozky");
        QTest::addColumn<QString>("bez_dvd_souboru");
        // Only "VIDEO_TS" followed by the style's separator counts as a DVD folder. Stripping it
        // leaves the parent folder without a trailing separator, so "X:\\Film\\VIDEO_TS\\" becomes
        // "X:\\Film".
        QTest::newRow("win DVD složka") << "X:\\Film\\VIDEO_TS\\" << true << true << "X:\\Film" << "X:\\Film\\VIDEO_TS\\";
        QTest::newRow("win bez lomítka") << "X:\\Film\\VIDEO_TS" << true << false << "X:\\Film\\VIDEO_TS"
                                         << "X:\\Film\\VIDEO_TS";
        // Stripping the file removes "\\VIDEO_TS.IFO" and keeps the VIDEO_TS folder without a
        // trailing separator. Odstranit_DVD_soubor takes no style, yet the POSIX rows expect the
        // same result with "/".
        QTest::newRow("win IFO") << "X:\\F\\VIDEO_TS\\VIDEO_TS.IFO" << true << false << "X:\\F\\VIDEO_TS\\VIDEO_TS.IFO"
                                 << "X:\\F\\VIDEO_TS";
        // The match is case-sensitive: "video_ts" is not a DVD folder.
        QTest::newRow("win malými") << "X:\\F\\video_ts\\" << true << false << "X:\\F\\video_ts\\" << "X:\\F\\video_ts\\";
        QTest::newRow("posix DVD složka") << "/m/Film/VIDEO_TS/" << false << true << "/m/Film" << "/m/Film/VIDEO_TS/";
        QTest::newRow("posix IFO") << "/m/F/VIDEO_TS/VIDEO_TS.IFO" << false << false << "/m/F/VIDEO_TS/VIDEO_TS.IFO"
                                   << "/m/F/VIDEO_TS";
        // Under POSIX a backslash is no separator, so nothing is stripped.
        QTest::newRow("posix s cizím oddělovačem") << "/m/Film/VIDEO_TS\\" << false << false << "/m/Film/VIDEO_TS\\"
                                                   << "/m/Film/VIDEO_TS\\";
    }
    void dvd()
    {
        QFETCH(QString, cesta);
        QFETCH(bool, windows);
        QFETCH(bool, je_dvd);
        QFETCH(QString, bez_dvd_slozky);
        QFETCH(QString, bez_dvd_souboru);
        const Styl_cesty styl = windows ? Styl_cesty::windows : Styl_cesty::posix;
        QCOMPARE(Je_DVD(cesta, styl), je_dvd);
        QCOMPARE(Odstranit_DVD_slozku(cesta, styl), bez_dvd_slozky);
        QCOMPARE(Odstranit_DVD_soubor(cesta), bez_dvd_souboru);
    }

    // Each row gives a cell, whether items show the full path, whether they show the size, the
    // separator style, and the expected items.
    void polozky_souboru_data()
    {
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<bool>("s_cestou");
        QTest::addColumn<bool>("s_velikosti");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QStringList>("polozky");
        const QString dva = QStringLiteral("D:\\Filmy\\A.mkv (1999999)|D:\\Filmy\\B (1).avi (700)|");
        QTest::newRow("jména") << dva << false << false << true << QStringList{"A.mkv", "B (1).avi"};
        // Sizes shown in MB are whole bytes divided by 1 000 000 with the rest dropped, so 1999999
        // gives 1MB and 700 gives 0MB.
        QTest::newRow("jména a MB") << dva << false << true << true << QStringList{"A.mkv (1MB)", "B (1).avi (0MB)"};
        QTest::newRow("cesty") << dva << true << false << true << QStringList{"D:\\Filmy\\A.mkv", "D:\\Filmy\\B (1).avi"};
        QTest::newRow("cesty a MB") << dva << true << true << true
                                    << QStringList{"D:\\Filmy\\A.mkv (1MB)", "D:\\Filmy\\B (1).avi (0MB)"};
        const QString dvd = QStringLiteral("X:\\F\\VIDEO_TS\\VIDEO_TS.IFO (8000000000)|");
        // A DVD entry is shown as its VIDEO_TS folder; with sizes, 8000000000 bytes gives 8000MB.
        QTest::newRow("DVD") << dvd << false << false << true << QStringList{"VIDEO_TS"};
        QTest::newRow("DVD s cestou a MB") << dvd << true << true << true << QStringList{"X:\\F\\VIDEO_TS (8000MB)"};
        QTest::newRow("Blu-ray") << "X:\\F\\BDMV (5000000)|" << false << false << true << QStringList{"BDMV"};
        // The trailing backslash of a Blu-ray folder is not shown.
        QTest::newRow("Blu-ray se zpětným lomítkem") << "X:\\F\\BDMV\\ (5000000)|" << true << false << true
                                                     << QStringList{"X:\\F\\BDMV"};
        // 12345678901234 / 1 000 000 gives 12345678, with the remaining .901234 dropped; this
        // needs 64-bit sizes.
        QTest::newRow("64 bitů") << "/data/Velký.mkv (12345678901234)|" << false << true << false
                                 << QStringList{"Velký.mkv (12345678MB)"};
        QTest::newRow("POSIX DVD") << "/m/F/VIDEO_TS/VIDEO_TS.IFO (1)|" << true << false << false
                                   << QStringList{"/m/F/VIDEO_TS"};
        QTest::newRow("žádné") << "" << false << true << false << QStringList{};
    }
    void polozky_souboru()
    {
        QFETCH(QString, bunka);
        QFETCH(bool, s_cestou);
        QFETCH(bool, s_velikosti);
        QFETCH(bool, windows);
        QFETCH(QStringList, polozky);
        QCOMPARE(Polozky_souboru(bunka, s_cestou, s_velikosti, windows ? Styl_cesty::windows : Styl_cesty::posix), polozky);
    }

    // Each row gives a cell, an index, the expected item with path and size, the item without
    // them, and the raw entry text that Aktualni_soubor returns for that index.
    void polozky_a_aktualni_soubor_data()
    {
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("polozka");  // with paths and sizes
        QTest::addColumn<QString>("nazev");    // without them
        QTest::addColumn<QString>("aktualni");
        // With sizes dropped past the whole MB, 1999999 bytes shows as 1MB and 999999 bytes as
        // 0MB.
        const QString bunka = "/f/a.mkv (1999999)|/f/VIDEO_TS/VIDEO_TS.IFO (8000000000)|/f/BD/BDMV (999999)|";
        QTest::newRow("1 999 999 B je 1 MB") << bunka << 0 << "/f/a.mkv (1MB)" << "a.mkv" << "/f/a.mkv (1999999)|";
        QTest::newRow("DVD jako složka") << bunka << 1 << "/f/VIDEO_TS (8000MB)" << "VIDEO_TS"
                                         << "/f/VIDEO_TS/VIDEO_TS.IFO (8000000000)|";
        QTest::newRow("poslední") << bunka << 2 << "/f/BD/BDMV (0MB)" << "BDMV" << "/f/BD/BDMV (999999)|";
        // An index past the last entry or below zero gives empty text from all three functions.
        QTest::newRow("za koncem") << bunka << 3 << "" << "" << "";
        QTest::newRow("záporný") << bunka << -1 << "" << "" << "";
        QTest::newRow("prázdná") << "" << 0 << "" << "" << "";
        // A cell edited by hand: empty pieces are no items, so the item and its entry agree.
        QTest::newRow("prázdný kus na začátku") << "|/f/a.mkv (1)|/f/b.mkv (2)|" << 1 << "/f/b.mkv (0MB)" << "b.mkv"
                                                << "/f/b.mkv (2)|";
        QTest::newRow("prázdný kus uprostřed") << "/f/a.mkv (1)||/f/b.mkv (2)|" << 1 << "/f/b.mkv (0MB)" << "b.mkv"
                                               << "/f/b.mkv (2)|";
        // The last entry lacks its "|", and Aktualni_soubor returns it without one.
        QTest::newRow("poslední bez svislice") << "/f/a.mkv (1)|/f/b.mkv (2)" << 1 << "/f/b.mkv (0MB)" << "b.mkv"
                                               << "/f/b.mkv (2)";
    }
    void polozky_a_aktualni_soubor()
    {
        QFETCH(QString, bunka);
        QFETCH(int, index);
        QFETCH(QString, polozka);
        QFETCH(QString, aktualni);
        QFETCH(QString, nazev);
        const QStringList polozky = Polozky_souboru(bunka, true, true, Styl_cesty::posix);
        // QStringList::value gives an empty string for an index out of range, which matches the
        // empty expectations.
        QCOMPARE(polozky.value(index), polozka);
        QCOMPARE(Polozky_souboru(bunka, false, false, Styl_cesty::posix).value(index), nazev);
        QCOMPARE(Aktualni_soubor(bunka, index), aktualni);
    }

    // ---- ordering ----

    void vlozeni_data()
    {
        // Each row gives a cell, the new entry, the serial flag, the sort mode, and the cell
        // expected after Vlozit_zaznam.
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<QString>("novy");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("razeni");
        QTest::addColumn<QString>("vysledek");
        // The result always ends with "|", even when the cell was empty.
        QTest::newRow("prázdná") << "" << "/a (5)" << false << 1 << "/a (5)|";
        QTest::newRow("od největších doprostřed") << "/a (9)|/b (3)|" << "/c (5)" << false << 1 << "/a (9)|/c (5)|/b (3)|";
        QTest::newRow("od největších na začátek") << "/a (9)|/b (3)|" << "/c (10)" << false << 1
                                                 << "/c (10)|/a (9)|/b (3)|";
        // With mode 1 (largest first), the new entry goes after all entries of equal size: d(5)
        // lands after a(5) and b(5), before c(1).
        QTest::newRow("od největších stejná za") << "/a (5)|/b (5)|/c (1)|" << "/d (5)" << false << 1
                                                << "/a (5)|/b (5)|/d (5)|/c (1)|";
        QTest::newRow("od nejmenších doprostřed") << "/a (3)|/b (9)|" << "/c (5)" << false << 0 << "/a (3)|/c (5)|/b (9)|";
        // With mode 0 (smallest first), an entry of equal size also goes after the ones already
        // there.
        QTest::newRow("od nejmenších stejná za") << "/a (5)|/b (9)|" << "/c (5)" << false << 0 << "/a (5)|/c (5)|/b (9)|";
        QTest::newRow("od nejmenších na konec") << "/a (3)|/b (9)|" << "/c (10)" << false << 0 << "/a (3)|/b (9)|/c (10)|";
        // 4294967297 must compare above 4294967296, which needs 64-bit sizes.
        QTest::newRow("nad 4 GiB") << "/a (4294967296)|/b (3)|" << "/c (4294967297)" << false << 1
                                   << "/c (4294967297)|/a (4294967296)|/b (3)|";
        // A mode other than 0 or 1, or a serial, simply appends the entry.
        QTest::newRow("jiné řazení připojí") << "/a (3)|/b (9)|" << "/c (5)" << false << 2 << "/a (3)|/b (9)|/c (5)|";
        QTest::newRow("seriál připojí") << "/a (9)|/b (3)|" << "/c (5)" << true << 1 << "/a (9)|/b (3)|/c (5)|";
    }
    void vlozeni()
    {
        QFETCH(QString, bunka);
        QFETCH(QString, novy);
        QFETCH(bool, serial);
        QFETCH(int, razeni);
        QFETCH(QString, vysledek);
        QCOMPARE(Vlozit_zaznam(bunka, novy, serial, razeni), vysledek);
    }

    void usporadani_data()
    {
        // Each row gives the files and length cells, the serial flag, the sort mode, and the two
        // cells expected from Usporadat.
        QTest::addColumn<QString>("soubory");
        QTest::addColumn<QString>("delka");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("razeni");
        QTest::addColumn<QString>("nove_soubory");
        QTest::addColumn<QString>("nova_delka");
        QTest::newRow("film na nejmenší") << "/a (5)|/b (3)|" << "100" << false << 0 << "/b (3)|/a (5)|" << "100";
        // Sorting by size keeps equal entries in their order: b(3) stays before c(3).
        QTest::newRow("film na největší") << "/b (3)|/a (5)|/c (3)|" << "100" << false << 1 << "/a (5)|/b (3)|/c (3)|"
                                          << "100";
        QTest::newRow("film s jedním") << "/a (5)|" << "100" << false << 0 << "/a (5)|" << "100";
        // A serial is sorted by path text, ignoring letter case, in every mode.
        QTest::newRow("seriál jako text bez velikosti písmen")
            << "/s/b (1)|/s/C (2)|/s/A (3)|" << "3x45" << true << 1 << "/s/A (3)|/s/b (1)|/s/C (2)|" << "3x45";
        // Czech collation puts C before Č before D.
        QTest::newRow("seriál v českém pořadí") << "/s/Č (1)|/s/D (2)|/s/C (3)|" << "" << true << 1
                                               << "/s/C (3)|/s/Č (1)|/s/D (2)|" << "";
        // For a serial, the count before "x" becomes the number of entries: "10x45 min" with two
        // files becomes "2x45 min".
        QTest::newRow("seriál počet před x") << "/s/a (1)|/s/b (2)|" << "10x45 min" << true << 1 << "/s/a (1)|/s/b (2)|"
                                              << "2x45 min";
        QTest::newRow("seriál s jedním") << "/s/a (1)|" << "5x45" << true << 1 << "/s/a (1)|" << "1x45";
        // With no files the count becomes 0.
        QTest::newRow("seriál bez souborů") << "" << "5x45" << true << 1 << "" << "0x45";
        // A length without "x" holds no count to rewrite.
        QTest::newRow("seriál s délkou bez x") << "/s/a (1)|/s/b (2)|/s/c (3)|" << "60" << true << 1
                                               << "/s/a (1)|/s/b (2)|/s/c (3)|" << "60";
        QTest::newRow("seriál bez x a bez souborů") << "" << "45" << true << 1 << "" << "45";
    }
    void usporadani()
    {
        QFETCH(QString, soubory);
        QFETCH(QString, delka);
        QFETCH(bool, serial);
        QFETCH(int, razeni);
        QFETCH(QString, nove_soubory);
        QFETCH(QString, nova_delka);
        const Usporadane_soubory u = Usporadat(soubory, delka, serial, razeni);
        QCOMPARE(u.soubory, nove_soubory);
        QCOMPARE(u.delka, nova_delka);
    }

    void pocet_hd_data()
    {
        // Each row gives a files cell, the serial flag, and the expected number of entries counted
        // as HD.
        QTest::addColumn<QString>("soubory");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("pocet");
        QTest::newRow("žádné") << "" << false << 0;
        // Sizes are rounded to the nearest MB before the 2000 MB film threshold: 1999499999 bytes
        // gives 1999 and is not counted, while 1999500000 gives 2000 and is counted.
        QTest::newRow("1999 MB po zaokrouhlení") << "/a.mkv (1999499999)|" << false << 0;
        QTest::newRow("2000 MB po zaokrouhlení") << "/a.mkv (1999500000)|" << false << 1;
        QTest::newRow("přesně 2 GB") << "/a.mkv (2000000000)|" << false << 1;
        // A DVD entry is not counted for a film but is counted for a serial.
        QTest::newRow("film s DVD") << "/F/VIDEO_TS/VIDEO_TS.IFO (8000000000)|" << false << 0;
        QTest::newRow("seriál s DVD") << "/F/VIDEO_TS/VIDEO_TS.IFO (8000000000)|" << true << 1;
        QTest::newRow("film s Blu-ray") << "/F/BDMV (30000000000)|" << false << 1;
        // With the 1000 MB serial threshold, 999499999 bytes rounds to 999 and is not counted,
        // while 999500000 rounds to 1000 and is.
        QTest::newRow("seriál pod 1000 MB") << "/s/1.mkv (999499999)|/s/2.mkv (999500000)|" << true << 1;
        QString deset;
        for (int i = 0; i < 10; ++i)
            deset += QStringLiteral("/s/%1.mkv (1200000000)|").arg(i);
        QTest::newRow("seriál s deseti díly") << deset << true << 10;
        // 5000 MB and 2500 MB reach the threshold and 700 MB does not, which gives 2.
        QTest::newRow("film se dvěma") << "/a.mkv (5000000000)|/b.mkv (700000000)|/c.avi (2500000000)|" << false << 2;
    }
    void pocet_hd()
    {
        QFETCH(QString, soubory);
        QFETCH(bool, serial);
        QFETCH(int, pocet);
        // The film and serial thresholds in MB are passed explicitly, not taken from the settings.
        QCOMPARE(Pocet_HD(soubory, serial, 2000, 1000), pocet);
    }

    // ---- on disk ----

    void velikost_slozky_a_bluray()
    {
        // The folder size counts only the visible files, 10 + 5 = 15; the hidden file (100) and
        // the hidden folder (1000) are left out.
        QTemporaryDir d;
        const QString bd = d.filePath("Film/BDMV");
        Zapsat_soubor(bd + "/STREAM/00000.m2ts", 10);
        Zapsat_soubor(bd + "/index.bdmv", 5);
        Zapsat_soubor(bd + "/.skryty", 100);
        Zapsat_soubor(bd + "/.git/objekt", 1000);
        QCOMPARE(Velikost_slozky(bd), qint64(15));
        // A missing folder has size 0, and a missing file gives the text "0".
        QCOMPARE(Velikost_slozky(d.filePath("neni")), qint64(0));
        QCOMPARE(Velikost_souboru(bd + "/index.bdmv"), QString("5"));
        QCOMPARE(Velikost_souboru(bd + "/neni"), QString("0"));
        // With a trailing separator, the name is still the last folder's name.
        QCOMPARE(Vzit_nazev_ze_slozky(d.filePath("Film/")), QString("Film"));

        // Without its metadata the disc takes its folder's name.
        QCOMPARE(Nazev_bluray(bd), QString("Film"));
        // With the metadata file present, the name comes from the first <di:name>, so "Pelíšky"
        // wins over "Jiný". A trailing "/" on the disc path is accepted.
        QDir().mkpath(bd + "/META/DL");
        QFile xml(bd + "/META/DL/bdmt_eng.xml");
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write("<disclib><di:name>Pelíšky</di:name></disclib>\n<di:name>Jiný</di:name>\n");
        xml.close();
        QCOMPARE(Nazev_bluray(bd + "/"), QString("Pelíšky"));
    }

    void zaznam_vybraneho_souboru_data()
    {
        // Each row gives the chosen file, an ignored path or "", the path of the expected entry or
        // "" for no entry, and that entry's size.
        QTest::addColumn<QString>("soubor");      // under the fixture folder
        QTest::addColumn<QString>("ignorovany");  // ditto, "" for none
        QTest::addColumn<QString>("cesta");       // of the entry, "" for no entry
        QTest::addColumn<qint64>("velikost");
        QTest::newRow("soubor") << "Filmy/A.mkv" << "" << "Filmy/A.mkv" << qint64(7);
        // The VIDEO_TS.IFO entry carries the size of the whole VIDEO_TS folder: 3 + 10 + 20 = 33.
        QTest::newRow("DVD s velikostí složky") << "Filmy/B/VIDEO_TS/VIDEO_TS.IFO" << "" << "Filmy/B/VIDEO_TS/VIDEO_TS.IFO"
                                                << qint64(33);
        // Any other IFO gives no entry.
        QTest::newRow("jiný IFO") << "Filmy/B/VIDEO_TS/VTS_01_0.IFO" << "" << "" << qint64(0);
        // A stream inside BDMV gives an entry for the BDMV folder, sized 40 + 10 = 50.
        QTest::newRow("stream Blu-ray") << "Filmy/C/BDMV/STREAM/00001.m2ts" << "" << "Filmy/C/BDMV" << qint64(50);
        QTest::newRow("složka BDMV") << "Filmy/C/BDMV" << "" << "Filmy/C/BDMV" << qint64(50);
        QTest::newRow("není video") << "Filmy/A.srt" << "" << "" << qint64(0);
        QTest::newRow("ignorovaný") << "Filmy/A.mkv" << "Filmy/A.mkv" << "" << qint64(0);
        // Ignoring a parent folder does not ignore the file inside it.
        QTest::newRow("ignorovaná jen složka") << "Filmy/A.mkv" << "Filmy" << "Filmy/A.mkv" << qint64(7);
        // An ignored BDMV folder blocks its streams as well.
        QTest::newRow("ignorovaný disk") << "Filmy/C/BDMV/STREAM/00001.m2ts" << "Filmy/C/BDMV" << "" << qint64(0);
    }
    void zaznam_vybraneho_souboru()
    {
        QFETCH(QString, soubor);
        QFETCH(QString, ignorovany);
        QFETCH(QString, cesta);
        QFETCH(qint64, velikost);
        QTemporaryDir d;
        Zapsat_soubor(d.filePath("Filmy/A.mkv"), 7);
        Zapsat_soubor(d.filePath("Filmy/A.srt"), 1);
        Zapsat_soubor(d.filePath("Filmy/B/VIDEO_TS/VIDEO_TS.IFO"), 3);
        Zapsat_soubor(d.filePath("Filmy/B/VIDEO_TS/VTS_01_0.IFO"), 10);
        Zapsat_soubor(d.filePath("Filmy/B/VIDEO_TS/VTS_01_1.VOB"), 20);
        Zapsat_soubor(d.filePath("Filmy/C/BDMV/STREAM/00001.m2ts"), 40);
        Zapsat_soubor(d.filePath("Filmy/C/BDMV/index.bdmv"), 10);
        // The ignored path is made absolute under the same fixture folder.
        const QStringList ignorovane = ignorovany.isEmpty() ? QStringList() : QStringList{d.filePath(ignorovany)};
        // An empty expected text means no entry at all.
        const QString ocekavany = cesta.isEmpty() ? QString() : Text_zaznamu(d.filePath(cesta), velikost);
        QCOMPARE(Zaznam_vybraneho_souboru(d.filePath(soubor), ignorovane), ocekavany);
    }

    // ---- operations on an open list ----

    void pridani_a_hd()
    {
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("A")});
        // With default settings the larger entry goes first, and only b's 2500 MB counts as HD.
        // Each addition also marks the list changed and fills the date column.
        QVERIFY(Pridat_soubor(s, *nastaveni, "/f/a.mkv (700000000)", 0));
        QVERIFY(Pridat_soubor(s, *nastaveni, "/f/b.mkv (2500000000)", 0));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString("/f/b.mkv (2500000000)|/f/a.mkv (700000000)|"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("1"));
        QVERIFY(s.zmeneno);
        QVERIFY(!s.tabulka.Bunka(0, Sloupec::date).isEmpty());

        // A path with "|" would split the entry: refused, nothing changes.
        s.Prepnout_zmeneno(false, -1);
        // An entry whose path holds "|" is refused, and Pridat_soubor returns false.
        QVERIFY(!Pridat_soubor(s, *nastaveni, "/f/a|b.mkv (9000000000)", 0));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString("/f/b.mkv (2500000000)|/f/a.mkv (700000000)|"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("1"));
        QVERIFY(!s.zmeneno);

        // A lower threshold counts again.
        nastaveni.Zmenit(Oblast::hd, [](Nastaveni_programu& n) { n.HD_film_min = 700; });
        // After the film threshold drops to 700 MB, recounting also takes a's 700000000 bytes,
        // which gives 2.
        Zkontrolovat_HD(s, *nastaveni, 0);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("2"));
    }

    void preusporadani_po_zmene_razeni()
    {
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("A", "/f/a (5)|/f/b (3)|"), Film("B", "/f/c (1)|")});
        // Sort mode 0 orders each film's files smallest first.
        nastaveni.Zmenit(Oblast::poradi_souboru, [](Nastaveni_programu& n) { n.razeni_souboru = 0; });
        for (int r = 0; r < s.Pocet_filmu(); ++r)
            Usporadat_soubory(s, *nastaveni, r);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString("/f/b (3)|/f/a (5)|"));
        // A single entry stays as it was.
        QCOMPARE(s.tabulka.Bunka(1, Sloupec::files), QString("/f/c (1)|"));
        QVERIFY(s.zmeneno);
    }

    void serial_pocet_dilu()
    {
        QTemporaryDir d;
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("Seriál", {}, true, "0x45")});
        for (const char* dil : {"S01E03.mkv", "S01E01.mkv", "S01E02.mkv"}) {
            Zapsat_soubor(d.filePath(dil), 4);
            // The files on disk hold 4 bytes, but each entry states 1200000000 bytes, and this
            // test expects all three to count as HD.
            QVERIFY(Pridat_soubor(s, *nastaveni, Text_zaznamu(d.filePath(dil), 1200000000), 0));
            // Sorting after each addition puts the episodes in name order and rewrites "0x45" to
            // the number of entries.
            Usporadat_soubory(s, *nastaveni, 0);
        }
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::length), QString("3x45"));
        // Called without a style argument, so the function's default style is used.
        QCOMPARE(Polozky_souboru(s.tabulka.Bunka(0, Sloupec::files), false, false),
                 QStringList({"S01E01.mkv", "S01E02.mkv", "S01E03.mkv"}));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("3"));

        // Shift+Delete in the file box: detached and deleted from disk.
        s.ignorovane_neexistujici = QStringList{d.filePath("S01E02.mkv"), "/jiny"};
        // The last argument true also deletes from disk the file of the entry at box index 1,
        // S01E02.
        Vymazat_soubor(s, *nastaveni, 0, 1, true);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::length), QString("2x45"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("2"));
        QVERIFY(!QFileInfo::exists(d.filePath("S01E02.mkv")));
        QCOMPARE(s.ignorovane_neexistujici, QStringList{"/jiny"});

        // Delete only detaches.
        Vymazat_soubor(s, *nastaveni, 0, 0, false);
        QVERIFY(QFileInfo::exists(d.filePath("S01E01.mkv")));
        Vymazat_soubor(s, *nastaveni, 0, 0, false);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString());
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::length), QString("0x45"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("0"));
    }

    void vymazani_zaznamu()
    {
        QTemporaryDir d;
        QDir().mkpath(d.filePath("BD/BDMV"));
        Seznam s(nastaveni);
        // The Blu-ray entry, its "|" included, for an existing BDMV folder of stated size
        // 3000000000.
        const QString bd = Text_zaznamu(d.filePath("BD/BDMV"), 3000000000) + u'|';
        s.tabulka.Nahradit_radky({Film("A", "/f/a (1)|/f/a (1)|" + bd)});
        // The entry at the box's index goes, even with an equal one before it; a folder stays.
        Vymazat_soubor(s, *nastaveni, 0, 2, true);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString("/f/a (1)|/f/a (1)|"));
        QVERIFY(QFileInfo(d.filePath("BD/BDMV")).isDir());
        // By its text: the first occurrence.
        Vymazat_soubor(s, *nastaveni, 0, QString("/f/a (1)|"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString("/f/a (1)|"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::hd), QString("0"));
        // An index beyond the entries changes nothing.
        s.tabulka.Nastavit_bunku(0, Sloupec::files, "/f/a (1)|/f/b (2)|");
        // Index 5 is past the two entries, so the cell stays unchanged.
        Vymazat_soubor(s, *nastaveni, 0, 5, false);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), QString("/f/a (1)|/f/b (2)|"));
        // A hand-edited cell with an empty piece: Shift+Delete on the second item deletes that
        // file, never the first.
        Zapsat_soubor(d.filePath("a.mkv"), 1);
        Zapsat_soubor(d.filePath("b.mkv"), 2);
        // The cell starts with an empty piece. Since empty pieces are no items, index 1 refers to
        // b.mkv.
        s.tabulka.Nastavit_bunku(0, Sloupec::files, "|" + Text_zaznamu(d.filePath("a.mkv"), 1) + "|" +
                                                        Text_zaznamu(d.filePath("b.mkv"), 2) + "|");
        Vymazat_soubor(s, *nastaveni, 0, 1, true);
        QVERIFY(QFileInfo::exists(d.filePath("a.mkv")));
        QVERIFY(!QFileInfo::exists(d.filePath("b.mkv")));
        // Only b's entry and its "|" go, while the leading empty piece is kept.
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::files), "|" + Text_zaznamu(d.filePath("a.mkv"), 1) + "|");
    }

    void odebrani_filmu_data()
    {
        QTest::addColumn<bool>("smazat");
        QTest::newRow("se smazáním") << true;
        QTest::newRow("bez smazání") << false;
    }
    void odebrani_filmu()
    {
        QFETCH(bool, smazat);
        QTemporaryDir d;
        Zapsat_soubor(d.filePath("a.mkv"), 3);
        // The DVD folder also holds a VOB that is not named in any entry, so the checks can show
        // it survives deletion.
        Zapsat_soubor(d.filePath("D/VIDEO_TS/VIDEO_TS.IFO"), 3);
        Zapsat_soubor(d.filePath("D/VIDEO_TS/VTS_01_1.VOB"), 3);
        Zapsat_soubor(d.filePath("B/BDMV/index.bdmv"), 3);
        Zapsat_soubor(d.filePath("c.mkv"), 3);
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky(
            {Film("A", Text_zaznamu(d.filePath("a.mkv"), 3) + "|" + Text_zaznamu(d.filePath("B/BDMV"), 3) + "|"),
             Film("C", Text_zaznamu(d.filePath("c.mkv"), 3) + "|"),
             Film("D", Text_zaznamu(d.filePath("D/VIDEO_TS/VIDEO_TS.IFO"), 6) + "|/neni/x.mkv (1)|")});
        // "/neni/x.mkv" belongs to film D, which is removed, and c.mkv belongs to film C, which is
        // kept.
        s.ignorovane_neexistujici = QStringList{"/neni/x.mkv", d.filePath("c.mkv")};
        // True here because both rows hold file entries.
        QVERIFY(Obsahuji_soubory(s, {0, 2}));
        // The rows are given out of order. After removal only C remains, and D's missing path
        // leaves the ignored-missing list.
        Odebrat_filmy(s, {2, 0}, smazat);
        QCOMPARE(Nazvy(s), QStringList{"C"});
        QVERIFY(s.zmeneno);
        QCOMPARE(s.ignorovane_neexistujici, QStringList{d.filePath("c.mkv")});
        // With deletion only the plain files named by the entries go (a.mkv and VIDEO_TS.IFO),
        // never the other contents of a disc folder.
        QCOMPARE(QFileInfo::exists(d.filePath("a.mkv")), !smazat);
        QCOMPARE(QFileInfo::exists(d.filePath("D/VIDEO_TS/VIDEO_TS.IFO")), !smazat);
        // Only the plain files of the entries: the rest of a DVD and a Blu-ray's folder stay.
        QVERIFY(QFileInfo::exists(d.filePath("D/VIDEO_TS/VTS_01_1.VOB")));
        QVERIFY(QFileInfo::exists(d.filePath("B/BDMV/index.bdmv")));
        QVERIFY(QFileInfo::exists(d.filePath("c.mkv")));

        // The last film leaves an empty table.
        Odebrat_filmy(s, {0}, smazat);
        // Removing the last remaining row leaves a table with no films.
        QCOMPARE(s.Pocet_filmu(), 0);
        QCOMPARE(QFileInfo::exists(d.filePath("c.mkv")), !smazat);
    }

    void radky_k_odebrani()
    {
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("A"), Film("B"), Film("C")});
        // With no row marked, the given current row is returned; -1 gives an empty result.
        QCOMPARE(Radky_k_odebrani(s, 1), std::vector<int>{1});
        QCOMPARE(Radky_k_odebrani(s, -1), std::vector<int>{});
        // None of the three films holds file entries, so the answer is false.
        QVERIFY(!Obsahuji_soubory(s, {0, 1, 2}));
        s.tabulka.Nastavit_bunku(0, Sloupec::vybrano, "1");
        s.tabulka.Nastavit_bunku(2, Sloupec::vybrano, "1");
        s.tabulka.Nastavit_bunku(1, Sloupec::vybrano, "0");
        // Once rows are marked, the marked rows are returned in order and the current row is no
        // longer used.
        QCOMPARE(Radky_k_odebrani(s, 1), (std::vector<int>{0, 2}));
    }

    void odebrani_radku_data()
    {
        // Each row gives the table size, the rows to remove, and whether they leave as one
        // rowsRemoved signal rather than a model reset.
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QList<int>>("odebrat");
        QTest::addColumn<bool>("blok");  // removed as one block, not by a reset
        QTest::newRow("jeden") << 5 << QList<int>{2} << true;
        // Duplicates are dropped, so 1, 2 and 3 form one block and one signal.
        QTest::newRow("souvislý blok") << 5 << QList<int>{3, 1, 2, 2} << true;
        // Rows that are not contiguous are removed by a model reset.
        QTest::newRow("rozházené") << 6 << QList<int>{5, 0, 3} << false;
        // Indexes out of range are skipped, so only row 1 goes, as one block.
        QTest::newRow("mimo rozsah") << 3 << QList<int>{-1, 7, 1} << true;
        QTest::newRow("všechny") << 4 << QList<int>{0, 1, 2, 3} << true;
        // An empty list is filled with every even row of 20000, which gives 10000 scattered rows
        // and a reset.
        QTest::newRow("každý druhý z mnoha") << 20000 << QList<int>{} << false;
    }
    void odebrani_radku()
    {
        QFETCH(int, pocet);
        QFETCH(QList<int>, odebrat);
        QFETCH(bool, blok);
        if (odebrat.isEmpty())
            for (int r = 0; r < pocet; r += 2)
                odebrat << r;
        Tabulka_filmu t;
        std::vector<Radek_filmu> radky;
        for (int r = 0; r < pocet; ++r)
            radky.push_back(Film(QString::number(r)));
        t.Nahradit_radky(std::move(radky));
        // The tester checks that the model's signals and its row count agree throughout the
        // removal.
        QAbstractItemModelTester kontrola(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy odebrano(&t, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&t, &QAbstractItemModel::modelReset);

        t.Odebrat_radky(std::vector<int>(odebrat.begin(), odebrat.end()));
        QStringList zbyle;
        for (int r = 0; r < pocet; ++r)
            if (!odebrat.contains(r))
                zbyle << QString::number(r);
        // The rows that remain keep their original order.
        QCOMPARE(t.Pocet_filmu(), int(zbyle.size()));
        for (int r = 0; r < t.Pocet_filmu(); ++r)
            QCOMPARE(t.Bunka(r, Sloupec::title), zbyle[r]);
        QCOMPARE(odebrano.size(), blok ? 1 : 0);
        QCOMPARE(reset.size(), blok ? 0 : 1);
    }

    void ignorovane()
    {
        Seznam s(nastaveni);
        // Ignoring a path marks the list changed.
        Ignorovat(s, "/f/a.mkv");
        QVERIFY(s.zmeneno);
        Ignorovat(s, "/f/a.mkv");
        Ignorovat(s, "/f/A.mkv");
        // A repeated path is not added twice, but a path differing in letter case is.
        QCOMPARE(s.ignorovane, QStringList({"/f/a.mkv", "/f/A.mkv"}));
        QVERIFY(Ignorovano(s, "/f/A.mkv"));
        QVERIFY(!Ignorovano(s, "/f/a.MKV"));
        // Ignorovano matches whole paths exactly, in the same letter case; a parent folder does
        // not match.
        QVERIFY(!Ignorovano(s, "/f"));

        s.Prepnout_zmeneno(false, -1);
        Neignorovat(s, "/f/a.mkv");
        // Removing a path from the ignored list also marks the list changed.
        QVERIFY(s.zmeneno);
        QCOMPARE(s.ignorovane, QStringList{"/f/A.mkv"});

        s.ignorovane_neexistujici = QStringList{"/x", "/y"};
        Neignorovat_neexistujici(s, "/X");
        Neignorovat_neexistujici(s, "/x");
        // Removal from the ignored-missing list is case-sensitive too: "/X" leaves "/x" in place.
        QCOMPARE(s.ignorovane_neexistujici, QStringList{"/y"});
    }
};

// No widgets are used here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(Test_soubory_filmu)
#include "test_soubory_filmu.moc"
