// The download job against the fake ČSFD server: adding from addresses (duplicates, films already
// in the list, pages that fail), updating marked films, pause and resume, abort during an item and
// the runs of 60 films with their wait.
#include "fetch/http_klient.h"
#include "fetch/uloha_stahovani.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/falesny_server.h"
#include "support/cas.h"
#include "support/okoli_ulohy.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// A film page as small as the reader accepts: the page's fixed head, then the heading.
QString Stranka_filmu(const QString& nazev) { return QString(3000, u' ') + QStringLiteral("<h1>") + nazev + QStringLiteral("</h1>"); }

using Vysledek = Vysledek_adresy;

}  // namespace

// Okoli_ulohy supplies seznam, nastaveni and uloha. init gives each test a new data folder, reset
// server rules, default settings and a new job, and cleanup drops the job.
class Test_uloha_stahovani : public QObject, Okoli_ulohy {
    Q_OBJECT

    Falesny_server server;
    // Fixed clock: the addedDate and date cells expected below are this moment written as yyyyMMdd
    // and yyyyMMddhhmmss.
    Pevne_hodiny hodiny{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))};
    Zkraceny_cas cas{0.01};
    // Replaced in each init, which destroys the previous test's folder.
    std::unique_ptr<Docasna_datova_slozka> data;

    QString Film(int cislo) const { return server.Adresa(QStringLiteral("/film/%1").arg(cislo)); }

    // Puts a row straight into the table with no download, so the job sees the film as already
    // listed.
    void Pridat_film(int cislo, const QString& nazev)
    {
        Radek_filmu r;
        r[Sloupec::title] = nazev;
        r[Sloupec::url] = Film(cislo);
        seznam->tabulka.Pridat_radek(r);
    }

    // The spy only records a dokonceno emitted after it is made, so this must be called while the
    // job still runs. It returns false after 60 s without the signal.
    bool Dokoncit()
    {
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        return konec.wait(60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby();
    }
    void init()
    {
        data = std::make_unique<Docasna_datova_slozka>();
        server.Reset();
        // Default rule: every film address answers with the minimal page titled "Film ze stránky".
        // Tests replace it by calling Pravidla again.
        server.Pravidla({QJsonObject{{"cesta", "/film/*"}, {"telo", Stranka_filmu(QStringLiteral("Film ze stránky"))}}});
        Vychozi_nastaveni(nastaveni);
        Vytvorit_ulohu();
    }
    void cleanup()
    {
        Zrusit_ulohu();
    }

    void pridani_z_adres()
    {
        Skriptovane_otazky otazky;
        Pridat_film(7, QStringLiteral("Už v seznamu"));
        // The text yields four film addresses: films 1, 2 (with a title suffix), 1 again and 7.
        // The creator address and the film on another host are not taken, so Celkem is 4.
        const QString text = QStringLiteral("viz %1 a %2-nazev/, znovu %1/ a %3;%4 nic: %5")
                                 .arg(Film(1), Film(2), Film(7), server.Adresa(QStringLiteral("/tvurce/3")),
                                      QStringLiteral("https://jinde.cz/film/9"));
        QSignalSpy stavy(&uloha->Beh(), &Beh_ulohy::stavZmenen);
        QVERIFY(uloha->Spustit_pridani_z_adres(text));
        QVERIFY(!uloha->Spustit_aktualizaci());  // one job at a time
        QVERIFY(Dokoncit());

        QCOMPARE(uloha->Beh().Zpracovano(), 4);
        QCOMPARE(uloha->Beh().Celkem(), 4);
        std::vector<Vysledek> vysledky;
        for (const auto& a : uloha->Vysledky_adres())
            vysledky.push_back(a.vysledek);
        // In text order, both new films are added, while the repeated film 1 and the listed film 7
        // are reported as already in the list.
        QCOMPARE(vysledky, (std::vector<Vysledek>{Vysledek::pridan, Vysledek::pridan, Vysledek::jiz_v_seznamu,
                                                  Vysledek::jiz_v_seznamu}));
        // The duplicate and the film already in the list cost no request.
        QCOMPARE(server.Pocet(QStringLiteral("/film/1")), 1);
        QCOMPARE(server.Pocet(QStringLiteral("/film/7")), 0);
        // Film 7 plus the two added films.
        QCOMPARE(seznam->Pocet_filmu(), 3);
        const Tabulka_filmu& t = seznam->tabulka;
        QStringList adresy;
        // Row order is not assumed: the addresses are checked as a set, and film 7's row is
        // skipped below.
        for (int r = 0; r < 3; ++r)
            adresy << t.Bunka(r, Sloupec::url);
        QVERIFY(adresy.contains(Film(1)) && adresy.contains(Film(2)));
        for (int r = 0; r < 3; ++r) {
            if (t.Bunka(r, Sloupec::url) == Film(7))
                continue;
            QCOMPARE(t.Bunka(r, Sloupec::title), QStringLiteral("Film ze stránky"));
            QCOMPARE(t.Bunka(r, Sloupec::addedDate), QStringLiteral("20260304"));
            QCOMPARE(t.Bunka(r, Sloupec::date), QStringLiteral("20260304050607"));
            QCOMPARE(t.Bunka(r, Sloupec::watched), QStringLiteral("0"));
            QCOMPARE(t.Bunka(r, Sloupec::hd), QStringLiteral("0"));  // counted for a new film
        }
        QVERIFY(seznam->zmeneno);
        QVERIFY(stavy.size() >= 2);
        // The first status counts from 1 out of the 4 addresses.
        QCOMPARE(stavy.first().first().toString(), QStringLiteral("Probíhá načítání dat o filmu (1/4)"));
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    void stranka_neziskana_odebere_novy_radek()
    {
        Skriptovane_otazky otazky;
        otazky.odpovedi << 2;  // Ignore
        server.Pravidla({QJsonObject{{"cesta", "/film/5"}, {"selhat", "404"}},
                         QJsonObject{{"cesta", "/film/*"}, {"telo", Stranka_filmu(QStringLiteral("Film"))}}});
        // Film 5 appears twice but only one answer is scripted. The single question and the failed
        // result of the repeat show that the duplicate is not asked about again.
        QVERIFY(uloha->Spustit_pridani_z_adres(Film(5) + u' ' + Film(6) + u' ' + Film(5)));
        QVERIFY(Dokoncit());
        // The row made for the failed film 5 is removed, leaving only film 6.
        QCOMPARE(seznam->Pocet_filmu(), 1);
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::url), Film(6));
        QCOMPARE(uloha->Vysledky_adres()[0].vysledek, Vysledek::nepodarilo_se);
        QCOMPARE(uloha->Vysledky_adres()[1].vysledek, Vysledek::pridan);
        QCOMPARE(uloha->Vysledky_adres()[2].vysledek, Vysledek::nepodarilo_se);
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(otazky.zaznamy[0].text, QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?"));
    }

    void aktualizace_oznacenych()
    {
        Skriptovane_otazky otazky;
        otazky.odpovedi << 2;  // Ignore the failing film; it stays marked until the end
        for (int i = 1; i <= 4; ++i)
            Pridat_film(i, QStringLiteral("Starý %1").arg(i));
        server.Pravidla({QJsonObject{{"cesta", "/film/3"}, {"selhat", "500"}},
                         QJsonObject{{"cesta", "/film/*"}, {"telo", Stranka_filmu(QStringLiteral("Nový"))}}});
        Tabulka_filmu& t = seznam->tabulka;
        // Rows were added in order, so rows 0, 2 and 3 are films 1, 3 and 4, and film 2 stays
        // unmarked.
        for (int r : {0, 2, 3})
            t.Nastavit_bunku(r, Sloupec::vybrano, QStringLiteral("1"));
        QVERIFY(uloha->Spustit_aktualizaci());
        // Marked rows make the update take only them, hence three items.
        QCOMPARE(uloha->Druh(), Druh_ulohy::aktualizace_oznacene);
        QCOMPARE(uloha->Beh().Celkem(), 3);
        QVERIFY(Dokoncit());
        // Film 3 failed once (after its silent retries) and is not taken again.
        QCOMPARE(server.Pocet(QStringLiteral("/film/2")), 0);
        QCOMPARE(server.Pocet(QStringLiteral("/film/1")), 1);
        QCOMPARE(server.Pocet(QStringLiteral("/film/4")), 1);
        QCOMPARE(otazky.zaznamy.size(), 1);
        // Films 1 and 4 were updated and film 3 failed; all three count as processed.
        QCOMPARE(uloha->Aktualizovano(), 2);
        QCOMPARE(uloha->Selhalo(), 1);
        QCOMPARE(uloha->Beh().Zpracovano(), 3);
        QStringList nazvy;
        for (int r = 0; r < 4; ++r) {
            nazvy << t.Bunka(r, Sloupec::title);
            QCOMPARE(t.Bunka(r, Sloupec::vybrano), QStringLiteral("0"));
        }
        // An update keeps the user's titles; the rows are sorted by title at the end.
        QCOMPARE(nazvy, QStringList({"Starý 1", "Starý 2", "Starý 3", "Starý 4"}));
        // After sorting, row 0 is film 1, updated and stamped. Row 1 is the unmarked film 2, whose
        // date stays empty.
        QCOMPARE(t.Bunka(0, Sloupec::date), QStringLiteral("20260304050607"));
        QVERIFY(t.Bunka(1, Sloupec::date).isEmpty());
        // An update leaves the HD count alone: it belongs to the files, not to the page.
        QVERIFY(t.Bunka(0, Sloupec::hd).isEmpty());
    }

    void pozastaveni_a_pokracovani()
    {
        QString text;
        for (int i = 1; i <= 5; ++i)
            text += Film(i) + u' ';
        QSignalSpy nazvy(&uloha->Beh(), &Beh_ulohy::nazevOknaZmenen);
        QVERIFY(uloha->Spustit_pridani_z_adres(text));
        // Paused right after the start, so only the first item is allowed to finish.
        uloha->Beh().Pozastavit();
        QTRY_VERIFY_WITH_TIMEOUT(uloha->Beh().Zastaveno(), 20000);
        // The item under way is finished, then the job waits.
        QCOMPARE(uloha->Beh().Zpracovano(), 1);
        QCOMPARE(seznam->Pocet_filmu(), 1);
        QCOMPARE(nazvy.last().first().toString(), QStringLiteral("Načítání dat (pozastaveno)"));
        // After a short wait the completion timer must still be idle and the job still running: a
        // paused job does not end.
        QTest::qWait(50);
        QVERIFY(!uloha->Beh().casovac_dokonceni.isActive());
        QVERIFY(uloha->Bezi());

        uloha->Beh().Pokracovat();
        QVERIFY(Dokoncit());
        QCOMPARE(uloha->Beh().Zpracovano(), 5);
        QCOMPARE(seznam->Pocet_filmu(), 5);
    }

    void preruseni_behem_polozky_a_pri_pozastaveni()
    {
        QSignalSpy dokoncovani(&uloha->Beh(), &Beh_ulohy::dokoncovani);
        QVERIFY(uloha->Spustit_pridani_z_adres(Film(1) + u' ' + Film(2) + u' ' + Film(3)));
        // Aborting while the first item is under way emits dokoncovani at once. That item may
        // still land in the list, but none is counted as processed.
        uloha->Beh().Prerusit();
        QCOMPARE(dokoncovani.size(), 1);  // "Dokončování" while the item ends
        QVERIFY(Dokoncit());
        QVERIFY(seznam->Pocet_filmu() <= 1);
        QCOMPARE(uloha->Beh().Zpracovano(), 0);

        // Aborting a paused job ends it at once, without the finishing window.
        QVERIFY(uloha->Spustit_pridani_z_adres(Film(4) + u' ' + Film(5)));
        uloha->Beh().Pozastavit();
        QTRY_VERIFY_WITH_TIMEOUT(uloha->Beh().Zastaveno(), 20000);
        uloha->Beh().Prerusit();
        QVERIFY(Dokoncit());
        // Still one: aborting the paused job emitted no second dokoncovani.
        QCOMPARE(dokoncovani.size(), 1);
        QVERIFY(!uloha->Bezi());
    }

    void behy_po_60_filmech_data()
    {
        QTest::addColumn<int>("filmu");
        QTest::addColumn<bool>("prerusit_cekani");
        // 62 films wait after 60 and then continue on Necekat. Exactly 60 finish without a wait,
        // and 61 with an aborted wait end after 60.
        QTest::newRow("62 filmů, Nečekat") << 62 << false;
        QTest::newRow("přesně 60 bez čekání") << 60 << false;
        QTest::newRow("Přerušit načítání") << 61 << true;
    }
    void behy_po_60_filmech()
    {
        QFETCH(int, filmu);
        QFETCH(bool, prerusit_cekani);
        QString text;
        for (int i = 1; i <= filmu; ++i)
            text += Film(i) + u'\n';
        QSignalSpy cekani(&uloha->Beh(), &Beh_ulohy::cekaniZacalo);
        QSignalSpy stavy(&uloha->Beh(), &Beh_ulohy::stavZmenen);
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        QVERIFY(uloha->Spustit_pridani_z_adres(text));
        // Exactly 60 films fit into one run, so the wait never starts.
        if (filmu == 60) {
            QVERIFY(konec.wait(60000));
            QCOMPARE(cekani.size(), 0);
            QCOMPARE(seznam->Pocet_filmu(), 60);
            return;
        }
        QVERIFY(cekani.wait(60000));
        QCOMPARE(uloha->Beh().Zpracovano(), 60);
        QVERIFY(uloha->Beh().Ceka());
        // The wait between runs is 180000 ms, three minutes.
        QCOMPARE(uloha->Beh().casovac_cekani.interval(), 180000);
        QTest::qWait(20);
        // Twenty milliseconds later film 61 has still not been requested: the waiting job holds
        // the next item back.
        QCOMPARE(server.Pocet(QStringLiteral("/film/61")), 0);
        if (prerusit_cekani) {
            // Aborting the wait ends the job with only the first run's 60 films.
            uloha->Beh().Prerusit_cekani();
            QVERIFY(konec.wait(10000));
            QCOMPARE(seznam->Pocet_filmu(), 60);
            return;
        }
        // Necekat skips the wait, and the remaining two films are downloaded in a second run.
        uloha->Beh().Necekat();
        QVERIFY(konec.wait(60000));
        QCOMPARE(seznam->Pocet_filmu(), 62);
        // The counter goes on across runs.
        QVERIFY(stavy.contains(QVariantList{QStringLiteral("Probíhá načítání dat o filmu (61/62)")}));
    }
};

QTEST_GUILESS_MAIN(Test_uloha_stahovani)
#include "test_uloha_stahovani.moc"
