// The program's own update against the fake update server, for a copy of a small executable in
// a temporary folder: the download started by the check with its progress for the window title,
// the hand-over at close, the close that waits for the download, a failed download, and a
// program the user may not replace.
#include "app/aktualizace_programu.h"
#include "nastaveni/spravce_nastaveni.h"
#include "support/aktualizacni_server.h"
#include "support/nastaveni_testu.h"
#include "support/skriptovane_otazky.h"
#include "support/soubory.h"

#include <QSignalSpy>
#include <QTest>

// Each case gets a fresh temporary folder holding a copy of /bin/false as the program, and a fake
// server offering version 9912319 whose download has /bin/echo's bytes, so a replaced program is
// told apart by its content.
class Test_aktualizace_programu : public QObject {
    Q_OBJECT

    Aktualizacni_server server;
    Spravce_nastaveni nastaveni;
    // Re-emplaced in init, so each case starts with an empty folder and the previous case's folder
    // is removed.
    std::optional<QTemporaryDir> slozka;
    QByteArray novy_program;

    // The path handed to Aktualizace_programu as the running program's own file.
    QString Program() const { return slozka->filePath(QStringLiteral("kinotrax")); }
    // Requests the fake server has counted on the download path, used to prove that nothing was
    // fetched.
    int Stazeni() { return server.server.Pocet(QStringLiteral("/aktualizace/kinotrax.exe")); }

private slots:
    void initTestCase()
    {
        // Without a server to listen on, the whole case set is skipped rather than failed.
        if (!server.Spustit())
            QSKIP(qPrintable(server.chyba));
        server.Obsluhovat();
        // The content the server offers as the new program, read once for all cases.
        novy_program = Precist_soubor(QStringLiteral("/bin/echo"));
    }
    void init()
    {
        // Clears the previous case's counts and rules, then offers version 9912319, numerically
        // above the built-in yymmddb versions.
        server.server.Reset();
        server.Nastavit(QStringLiteral("9912319"), novy_program);
        Vychozi_nastaveni(nastaveni);
        // Every case starts from the same update setting, so its outcome depends only on the
        // server and the program path.
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) { n.aktualizace = 0; });
        slozka.emplace();
        // The copy is compared later to prove that the program was not overwritten.
        QVERIFY(QFile::copy(QStringLiteral("/bin/false"), Program()));
    }

    void automaticky_stazeni_a_predani()
    {
        Skriptovane_otazky otazky;
        Aktualizace_programu a(nastaveni, Program());
        QStringList titulky;
        // Records the title suffix at each change, so the progress steps in between can be checked
        // after the download ends.
        connect(&a, &Aktualizace_programu::titulekZmenen, this, [&] { titulky << a.Pripona_titulku(); });
        a.Zjistit_novou_verzi();
        QCOMPARE(a.Stav(), Stav_verze::novejsi);
        QVERIFY(otazky.zaznamy.isEmpty());
        // Waits up to 30 s for the finished suffix; the state check above only proves that a newer
        // version was found.
        QTRY_COMPARE_WITH_TIMEOUT(a.Pripona_titulku(), QStringLiteral(" (nová verze je stažena... stačí program restartovat)"), 30000);
        QCOMPARE(titulky.first(), QStringLiteral(" (stahování nové verze: 0%)"));
        QVERIFY(titulky.contains(QStringLiteral(" (stahování nové verze: 100%)")));
        // The download lands beside the program as Kinotrax.tmp, not over it.
        QCOMPARE(Precist_soubor(slozka->filePath(QStringLiteral("Kinotrax.tmp"))), novy_program);
        // At close the script takes over; it waits for this process, which lives on.
        QVERIFY(a.Pri_zavreni());
        // The script is written, but the program still holds /bin/false; the replacement happens
        // only after this process exits.
        QVERIFY(QFile::exists(slozka->filePath(QStringLiteral("aktualizace.sh"))));
        QCOMPARE(Precist_soubor(Program()), Precist_soubor(QStringLiteral("/bin/false")));
    }

    void zavreni_pocka_na_stazeni()
    {
        // The server delays the download by half a second, so Pri_zavreni is called while it still
        // runs.
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/aktualizace/kinotrax.exe"}, {"zpozdit_s", "0.5"}}});
        Aktualizace_programu a(nastaveni, Program());
        QSignalSpy zavrit(&a, &Aktualizace_programu::zavritPoStazeni);
        a.Aktualizovat_program();
        // Closing during a download is refused; once the download finishes the object emits
        // zavritPoStazeni, and after that closing succeeds.
        QVERIFY(!a.Pri_zavreni());
        QVERIFY(zavrit.wait(30000));
        QVERIFY(a.Pri_zavreni());
        QVERIFY(QFile::exists(slozka->filePath(QStringLiteral("aktualizace.sh"))));
    }

    void nepovedene_stazeni_nic_nezmeni()
    {
        // With "velke" the case asserts that the download ends with no title suffix, one question
        // and no extra files.
        server.Nastavit(QStringLiteral("9912319"), novy_program, QStringLiteral("velke"));
        Skriptovane_otazky otazky;
        // The single question asked is answered No.
        otazky.odpovedi << QVariant::fromValue(Odpoved::ne);
        Aktualizace_programu a(nastaveni, Program());
        // Waits on the downloader's own completion signal, because a failed download never reaches
        // the finished title.
        QSignalSpy konec(&a.Stahovani(), &Taktualizace::dokonceno);
        a.Zjistit_novou_verzi();
        QVERIFY(konec.wait(30000));
        QCOMPARE(a.Pripona_titulku(), QString());
        QCOMPARE(otazky.zaznamy.size(), 1);
        QVERIFY(a.Pri_zavreni());
        // Only the program itself remains: no Kinotrax.tmp and no script.
        QCOMPARE(QDir(slozka->path()).entryList(QDir::Files), QStringList{QStringLiteral("kinotrax")});
    }

    void slozku_spravuje_system()
    {
        // Where the program may not replace itself, the check only tells; nothing is downloaded.
        Skriptovane_otazky otazky;
        // A program path under /proc/1, where an ordinary user cannot create files.
        Aktualizace_programu a(nastaveni, QStringLiteral("/proc/1/kinotrax"));
        a.Zjistit_novou_verzi();
        a.Aktualizovat_program();
        QCOMPARE(a.Stav(), Stav_verze::novejsi);
        // The check and the explicit update request each produce one information message naming
        // the package manager.
        QCOMPARE(otazky.zaznamy.size(), 2);
        for (const Zaznam_otazky& z : otazky.zaznamy) {
            QCOMPARE(z.nazev_okna, QStringLiteral("Aktualizace"));
            QCOMPARE(z.typ, Typ_zpravy::informace);
            QVERIFY(z.text.contains(QStringLiteral("správce balíčků")));
        }
        QVERIFY(!a.Stahovani().Bezi());
        // Gives any stray request time to reach the server before the count is read.
        QTest::qWait(100);
        QCOMPARE(Stazeni(), 0);
        QVERIFY(a.Pri_zavreni());
    }
};

// Runs without a GUI application; the update object needs only the event loop.
QTEST_GUILESS_MAIN(Test_aktualizace_programu)
#include "test_aktualizace_programu.moc"
