// Adding films through the add dialog's rows and the download job, end to end against the fake
// ČSFD server (its search always answers with the captured Matrix results): dropped files, two CD
// parts of one film, a series of episodes, DVD and Blu-ray folders, a typed name, and a file whose
// film is already in the list.
#include "fetch/http_klient.h"
#include "fetch/pridavani.h"
#include "fetch/uloha_stahovani.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/cas.h"
#include "support/falesny_server.h"
#include "support/okoli_ulohy.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


// Each test runs between init and cleanup. There, Vytvorit_ulohu(true) builds the job, and
// Zrusit_ulohu tears it down. The members uloha, pridavani, seznam and nastaveni are used below
// but are not declared in this class.
class Test_pridani_filmu : public QObject, Okoli_ulohy {
    Q_OBJECT

    Falesny_server server;
    Zkraceny_cas cas{0.01};
    // Replaced in init before every test, so each test starts with an empty data folder. The
    // previous folder object is released at that point.
    std::unique_ptr<Docasna_datova_slozka> data;
    // Also replaced in init, so every test writes its film files into a fresh, empty temporary
    // folder.
    std::unique_ptr<QTemporaryDir> filmy;

    // The short film address the list stores, for example "<root>/film/9499". The search result's
    // own address, such as "/film/9497-matrix-reloaded/prehled/", is not what the url column
    // holds.
    QString Film(const QString& cislo) const { return server.Koren() + QStringLiteral("/film/") + cislo; }

    // Writes a file of the given size under the temporary film folder. It returns the absolute
    // path, which the expectations pass to Text_zaznamu together with the same size.
    QString Soubor(const QString& relativni, int velikost)
    {
        const QString cesta = filmy->filePath(relativni);
        Zapsat_soubor(cesta, velikost);
        return cesta;
    }

    // The spy is made fresh on each call, so it only sees a dokonceno emitted after this point.
    // Callers start the job and call this at once. It returns false if nothing finishes within 30
    // seconds.
    bool Dokoncit()
    {
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        return konec.wait(30000);
    }

    // Rows from dropped paths, searched in a batch, then added.
    void Pridat_soubory(const QStringList& cesty, bool serial = false)
    {
        // The series flag is set before the add starts, so that it is in effect when the dropped
        // paths are turned into rows.
        pridavani->Nastavit_serial(serial);
        pridavani->Zacit_pridavani();
        pridavani->Pruchod_souboru(cesty, Volby_z_poli({}, {}), true);
        // Guards that the pass made at least one row still waiting for a search. Otherwise the
        // batch search would have nothing to do.
        QVERIFY(pridavani->pocet_cekajicich > 0);
        // Marks the dialog's rows as coming from files before the batch search starts.
        pridavani->soubory = true;
        QVERIFY(uloha->Spustit_hledani(true));
        QVERIFY(Dokoncit());
        // The add runs only after the search job has finished. The true argument matches the "add
        // and close" path, after which the dialog must be empty.
        QVERIFY(uloha->Spustit_pridani_z_dialogu(true));
        QVERIFY(Dokoncit());
        QCOMPARE(pridavani->Pocet_radku(), 0);
    }

    // A linear scan of the list comparing the url cell with the short film address. It returns -1
    // when no row matches, which is why the callers check for >= 0.
    int Radek_s_filmem(const QString& cislo) const
    {
        for (int r = 0; r < seznam->Pocet_filmu(); ++r)
            if (seznam->tabulka.Bunka(r, Sloupec::url) == Film(cislo))
                return r;
        return -1;
    }

private slots:
    void initTestCase()
    {
        // Skips the whole test case rather than failing when the captured search page is missing.
        if (!QFile::exists(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/csfd/hledat-matrix-2026.html")))
            QSKIP("the captured pages are not beside the project");
        // The fake server is started once for all tests; on failure its error text becomes the
        // failure message.
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby();
    }
    void init()
    {
        data = std::make_unique<Docasna_datova_slozka>();
        filmy = std::make_unique<QTemporaryDir>();
        // Every test clears the server's counters and rules. The counts compared later therefore
        // include only that test's requests.
        server.Reset();
        // Every search answers with the same captured page, whatever the query. Every film page is
        // 3000 spaces followed by one heading.
        server.Pravidla({QJsonObject{{"cesta", "/hledat/*"}, {"soubor", "csfd/hledat-matrix-2026.html"}},
                         QJsonObject{{"cesta", "/film/*"}, {"telo", QString(3000, u' ') + QStringLiteral("<h1>Ze stránky</h1>")}}});
        Vychozi_nastaveni(nastaveni);
        // The job is rebuilt for each test, on top of default settings.
        Vytvorit_ulohu(true);
    }
    void cleanup()
    {
        Zrusit_ulohu();
    }

    void soubory_vybranych_filmu()
    {
        Skriptovane_otazky otazky;
        // "1999" chooses Matrix, "2003" the last 2003 result (Reloaded), "2019" the 2019 Matrix for
        // both CD parts.
        const QString matrix = Soubor(QStringLiteral("Matrix.1999.1080p.mkv"), 30);
        const QString reloaded = Soubor(QStringLiteral("Matrix.Reloaded.2003.mkv"), 20);
        const QString cd1 = Soubor(QStringLiteral("Film.2019.CD1.avi"), 5);
        const QString cd2 = Soubor(QStringLiteral("Film.2019.CD2.avi"), 7);
        // Four files give four rows. The two CD parts have sizes 5 and 7, and that difference
        // drives the order checked below.
        Pridat_soubory({matrix, reloaded, cd1, cd2});

        // One search per file, four in all, even though the two CD parts end up as one film.
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/hledat/")), 4);
        // Four files make three films, because the CD1 and CD2 parts share one row.
        QCOMPARE(seznam->Pocet_filmu(), 3);
        const int r_matrix = Radek_s_filmem(QStringLiteral("9499")), r_reloaded = Radek_s_filmem(QStringLiteral("9497")),
                  r_2019 = Radek_s_filmem(QStringLiteral("799868"));
        QVERIFY(r_matrix >= 0 && r_reloaded >= 0 && r_2019 >= 0);
        const Tabulka_filmu& t = seznam->tabulka;
        // The title comes from the chosen result, the files from the rows.
        QCOMPARE(t.Bunka(r_reloaded, Sloupec::title), QStringLiteral("Matrix Reloaded"));
        // The files cell is a run of entries, each a Text_zaznamu text followed by '|'.
        QCOMPARE(t.Bunka(r_matrix, Sloupec::files), Text_zaznamu(matrix, 30) + u'|');
        QCOMPARE(t.Bunka(r_reloaded, Sloupec::files), Text_zaznamu(reloaded, 20) + u'|');
        // Two parts of one film: one row, the larger part first, one page read.
        QCOMPARE(t.Bunka(r_2019, Sloupec::files), Text_zaznamu(cd2, 7) + u'|' + Text_zaznamu(cd1, 5) + u'|');
        // Only one film page is read for the two CD parts.
        QCOMPARE(server.Pocet(QStringLiteral("/film/799868")), 1);
        QCOMPARE(t.Bunka(r_2019, Sloupec::hd), QStringLiteral("0"));
        // The whole add completes without a single question to the user.
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    void film_uz_v_seznamu_dostane_soubor()
    {
        Radek_filmu r;
        r[Sloupec::title] = QStringLiteral("Můj Matrix");
        r[Sloupec::url] = Film(QStringLiteral("9499"));
        // The list already holds Matrix under the user's own title, with no files.
        seznam->tabulka.Pridat_radek(r);
        const QString matrix = Soubor(QStringLiteral("Matrix.1999.mkv"), 3);
        Pridat_soubory({matrix});
        QCOMPARE(seznam->Pocet_filmu(), 1);
        // The film is already listed, so no film page is fetched at all.
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/film/")), 0);
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::files), Text_zaznamu(matrix, 3) + u'|');
        // The existing title is kept rather than being overwritten from the search result.
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::title), QStringLiteral("Můj Matrix"));
    }

    void serial_z_epizod()
    {
        // The rules are replaced so that every film page now carries the "(TV seriál)" marker.
        server.Pravidla({QJsonObject{{"cesta", "/hledat/*"}, {"soubor", "csfd/hledat-matrix-2026.html"}},
                         QJsonObject{{"cesta", "/film/*"},
                                     {"telo", QString(3000, u' ') + QStringLiteral("<h1>Seriál</h1> (TV seriál)")}}});
        QStringList epizody;
        // Episodes are created in reverse, E03 first. Their sizes are 13, 12 and 11, so neither
        // creation order nor size order would give E01, E02, E03 as expected.
        for (int i = 3; i >= 1; --i)
            epizody << Soubor(QStringLiteral("Serial.S01E0%1.mkv").arg(i), 10 + i);
        // The batch is run with the series flag on.
        Pridat_soubory(epizody, true);
        // One search, one page, one series row with every episode in name order.
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/hledat/")), 1);
        // The three episodes share one search and one page read.
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/film/")), 1);
        QCOMPARE(seznam->Pocet_filmu(), 1);
        QString ocekavane;
        // Builds the expected cell in name order: E01 (11), E02 (12), E03 (13), each entry
        // followed by '|'.
        for (int i = 1; i <= 3; ++i)
            ocekavane += Text_zaznamu(filmy->filePath(QStringLiteral("Serial.S01E0%1.mkv").arg(i)), 10 + i) + u'|';
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::files), ocekavane);
        // The page gives no length, and the file count is no length.
        QVERIFY(seznam->tabulka.Bunka(0, Sloupec::length).isEmpty());
    }

    void disky_data()
    {
        QTest::addColumn<QString>("slozka");
        QTest::addColumn<QString>("zaznam");  // relative path of the entry
        // The DVD case lists the VIDEO_TS.IFO file as its entry.
        QTest::newRow("DVD") << "Titanic" << "Titanic/VIDEO_TS/VIDEO_TS.IFO";
        // The Blu-ray case lists the BDMV folder itself as its entry.
        QTest::newRow("Blu-ray") << "Avatar" << "Avatar/BDMV";
    }
    void disky()
    {
        QFETCH(QString, slozka);
        QFETCH(QString, zaznam);
        // The data row is chosen by the entry's ending. "IFO" builds a VIDEO_TS tree; any other
        // ending builds a BDMV/STREAM tree.
        if (zaznam.endsWith(QLatin1String("IFO"))) {
            Soubor(slozka + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"), 4);
            Soubor(slozka + QStringLiteral("/VIDEO_TS/VTS_01_1.IFO"), 4);
            Soubor(slozka + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"), 100);
        } else {
            Soubor(slozka + QStringLiteral("/BDMV/STREAM/00001.m2ts"), 60);
            Soubor(slozka + QStringLiteral("/BDMV/STREAM/00002.m2ts"), 50);
        }
        // Only the film folder is dropped, not the files inside it.
        Pridat_soubory({filmy->filePath(slozka)});
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/hledat/")), 1);
        QCOMPARE(seznam->Pocet_filmu(), 1);
        // The expected size is the sum of the files written. For the DVD that is 4 + 4 + 100 =
        // 108; for the Blu-ray it is 60 + 50 = 110.
        const qint64 velikost = zaznam.endsWith(QLatin1String("IFO")) ? 108 : 110;
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::files), Text_zaznamu(filmy->filePath(zaznam), velikost) + u'|');
    }

    void napsany_nazev()
    {
        // A typed name goes through the single search (false) rather than the batch search.
        QVERIFY(pridavani->Pripravit_hledani(QStringLiteral("Matrix 2003")));
        QVERIFY(uloha->Spustit_hledani(false));
        QVERIFY(Dokoncit());
        // For "Matrix 2003", the first slot's chosen address is the Reloaded page on the captured
        // results page.
        QCOMPARE(pridavani->Zvolena_adresa(0), server.Koren() + QStringLiteral("/film/9497-matrix-reloaded/prehled/"));
        QVERIFY(uloha->Spustit_pridani_z_dialogu(true));
        QVERIFY(Dokoncit());
        QCOMPARE(seznam->Pocet_filmu(), 1);
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::title), QStringLiteral("Matrix Reloaded"));
        // The list stores the short form Film("9497"), not the longer chosen address.
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::url), Film(QStringLiteral("9497")));
        // A typed name brings no files with it.
        QVERIFY(seznam->tabulka.Bunka(0, Sloupec::files).isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_pridani_filmu)
#include "test_pridani_filmu.moc"
