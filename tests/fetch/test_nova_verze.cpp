// The new-version check against the fake update server over TLS: the version file, the
// attempts on two alternating hosts with growing time-outs, the question, and what an answer means.
#include "fetch/nova_verze.h"
#include "support/aktualizacni_server.h"
#include "support/promenna.h"
#include "support/skriptovane_otazky.h"

#include <QTest>

// Tests the new-version check in two layers. The pure helpers cover per-attempt time limits, which
// bodies count as a version number, and what a server version means against the running one. The
// network layer fetches the version file from a fake TLS update server. Host lists are given
// through KINOTRAX_UPDATE_URLS; Skriptovane_otazky records each question shown and hands out
// scripted answers. Dotazu counts the requests the server saw, and init resets it before each
// test.
Q_DECLARE_METATYPE(Stav_verze)
Q_DECLARE_METATYPE(Po_kontrole)

class Test_nova_verze : public QObject {
    Q_OBJECT
private:
    Aktualizacni_server server;
    // A root on the port given by Zavreny_port(), used as the first host when that host should
    // fail.
    QString Zavreny() { return QStringLiteral("https://127.0.0.1:%1").arg(server.server.Zavreny_port()); }
    // The same server under its second name: both hosts answer, and the counts add up.
    QString Druhe_jmeno() const { return QString(server.Koren()).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")); }
    // Counts the requests for the version file on the fake server, so the number of attempts can
    // be checked.
    int Dotazu() { return server.server.Pocet(QStringLiteral("/verze/kinotrax.txt")); }

private slots:
    void initTestCase()
    {
        if (!server.Spustit())
            QSKIP(qPrintable(server.chyba));
    }
    // Resets the server before each test, so request counts and rules from an earlier test do not
    // carry over.
    void init() { server.server.Reset(); }

    void limity_pokusu()
    {
        // Attempt p gets a pair of limits. The first attempt has 125 twice; after that the first
        // value doubles each time and the second is twice the first, so p = 3 gives (1000, 2000).
        const QList<std::pair<int, int>> ocekavane{{125, 125}, {250, 500}, {500, 1000}, {1000, 2000}, {2000, 4000}, {4000, 8000}};
        for (int p = 0; p < ocekavane.size(); ++p)
            QCOMPARE(Limity_pokusu_verze(p), ocekavane[p]);
    }

    void cislo_verze_data()
    {
        QTest::addColumn<QByteArray>("telo");
        QTest::addColumn<bool>("cislo");
        // Only bare digits pass, with an optional trailing line end; markup, inner spaces, a sign
        // or an empty body are rejected.
        QTest::newRow("cislo") << QByteArray("2604181") << true;
        QTest::newRow("s koncem radku") << QByteArray("2604181\r\n") << true;
        QTest::newRow("prazdne") << QByteArray() << false;
        QTest::newRow("stranka") << QByteArray("<html>2604181</html>") << false;
        QTest::newRow("mezera uvnitr") << QByteArray("26041 81") << false;
        QTest::newRow("zaporne") << QByteArray("-2604181") << false;
    }
    void cislo_verze()
    {
        QFETCH(QByteArray, telo);
        QFETCH(bool, cislo);
        QCOMPARE(Je_cislo_verze(telo), cislo);
    }

    void vyhodnoceni_data()
    {
        QTest::addColumn<QString>("na_serveru");
        QTest::addColumn<QString>("nestahovat");
        QTest::addColumn<int>("aktualizace");
        QTest::addColumn<Stav_verze>("stav");
        QTest::addColumn<Po_kontrole>("dalsi");
        // The running version is 2604181 throughout. Mode 0 downloads a newer version without
        // asking, while modes 1 and 2 ask. An older server version still counts as current.
        QTest::newRow("stejna") << "2604181" << "" << 1 << Stav_verze::aktualni << Po_kontrole::nic;
        QTest::newRow("starsi") << "2604011" << "" << 0 << Stav_verze::aktualni << Po_kontrole::nic;
        QTest::newRow("novejsi, ptat se") << "2605011" << "" << 1 << Stav_verze::novejsi << Po_kontrole::zeptat_se;
        QTest::newRow("novejsi, jen na vyzadani") << "2605011" << "" << 2 << Stav_verze::novejsi << Po_kontrole::zeptat_se;
        QTest::newRow("novejsi, automaticky") << "2605011" << "" << 0 << Stav_verze::novejsi << Po_kontrole::stahnout;
        // A skipped version matching the server's one suppresses any action even in mode 0; a
        // different skipped version does not.
        QTest::newRow("nepripominat tuto") << "2605011" << "2605011" << 0 << Stav_verze::novejsi << Po_kontrole::nic;
        QTest::newRow("nepripominat jinou") << "2605021" << "2605011" << 1 << Stav_verze::novejsi << Po_kontrole::zeptat_se;
    }
    void vyhodnoceni()
    {
        QFETCH(QString, na_serveru);
        QFETCH(QString, nestahovat);
        QFETCH(int, aktualizace);
        QFETCH(Stav_verze, stav);
        QFETCH(Po_kontrole, dalsi);
        const Vysledek_verze v = Vyhodnotit_verzi(na_serveru, QStringLiteral("2604181"), nestahovat, aktualizace);
        QCOMPARE(v.stav, stav);
        QCOMPARE(v.dalsi, dalsi);
    }

    void verze_ze_serveru()
    {
        server.Nastavit(QStringLiteral("2612319\n"));
        server.Obsluhovat();
        QString verze;
        int host = -1;
        // Passing true allows the retry question; the first host in the list answers here, so host
        // comes back as 0.
        QVERIFY(Zjistit_verzi_na_serveru(verze, host, true));
        QCOMPARE(verze, QStringLiteral("2612319"));
        QCOMPARE(host, 0);
        QCOMPARE(Dotazu(), 1);
    }

    void druhy_host_kdyz_prvni_nebezi()
    {
        server.Nastavit(QStringLiteral("2612319"));
        server.Obsluhovat();
        qputenv("KINOTRAX_UPDATE_URLS", (Zavreny() + ";" + server.Koren()).toUtf8());
        Skriptovane_otazky otazky;
        QString verze;
        int host = -1;
        QVERIFY(Zjistit_verzi_na_serveru(verze, host, true));
        QCOMPARE(verze, QStringLiteral("2612319"));
        QCOMPARE(host, 1);  // the download goes on with the host that answered
        // Failing over to the second host happens within one round, so no question is asked.
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    void pomaly_server_dostane_delsi_limit()
    {
        // Every answer comes after 300 ms: too late for the first attempt's 125 ms, in time for
        // a later one's longer time-outs.
        server.Nastavit(QStringLiteral("2612319"));
        server.Obsluhovat(Druhe_jmeno());
        // Every answer is held back 0.3 s, longer than the first attempt's 125 ms.
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/verze/kinotrax.txt"}, {"zpozdit_s", "0.3"}}});
        QString verze;
        int host = -1;
        QVERIFY(Zjistit_verzi_na_serveru(verze, host, false));
        QCOMPARE(verze, QStringLiteral("2612319"));
        // The first attempt times out, so the version only arrives on a later request.
        QVERIFY(Dotazu() >= 2);
    }

    void kolo_selhani_a_otazka_data()
    {
        QTest::addColumn<QString>("selhani");
        QTest::newRow("chyba serveru") << "500";
        QTest::newRow("prazdne telo") << "prazdne";
        QTest::newRow("useknute telo") << "useknout";
    }
    void kolo_selhani_a_otazka()
    {
        QFETCH(QString, selhani);
        server.Obsluhovat(Druhe_jmeno());
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/verze/kinotrax.txt"}, {"selhat", selhani}}});
        Skriptovane_otazky otazky;
        // The first failed round asks and gets "yes", so a second round runs. That round fails too
        // and the answer is "no", which gives two rounds of requests and two identical questions.
        otazky.odpovedi = {QVariant::fromValue(Odpoved::ano), QVariant::fromValue(Odpoved::ne)};
        QString verze;
        int host = -1;
        QVERIFY(!Zjistit_verzi_na_serveru(verze, host, true));
        QCOMPARE(Dotazu(), 2 * pokusu_v_kole);
        QCOMPARE(otazky.zaznamy.size(), 2);
        for (const Zaznam_otazky& z : otazky.zaznamy) {
            QCOMPARE(z.nazev_okna, QStringLiteral("Aktualizace"));
            QCOMPARE(z.text, QStringLiteral("Nepodařilo se zjistit novou verzi. Přejete si to zkusit znovu?"));
            QCOMPARE(z.typ, Typ_zpravy::chyba);
            QCOMPARE(z.tlacitka, Tlacitka::ano_ne);
        }
        QVERIFY(verze.isEmpty());
    }

    void bez_otazky_konci_prvnim_kolem()
    {
        server.Obsluhovat();
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/verze/kinotrax.txt"}, {"selhat", "503"}}});
        Skriptovane_otazky otazky;
        QString verze;
        int host = -1;
        // With false no question is asked, so the check gives up after one round of pokusu_v_kole
        // requests.
        QVERIFY(!Zjistit_verzi_na_serveru(verze, host, false));
        QCOMPARE(Dotazu(), pokusu_v_kole);
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    void vzdy_https()
    {
        // A root given with http:// still gets the version over TLS.
        QCOMPARE(Adresa_verze(QStringLiteral("a.example:8443")), QStringLiteral("https://a.example:8443/verze/kinotrax.txt"));
        S_promennou("KINOTRAX_UPDATE_URLS", "http://127.0.0.1:1;https://b.example", [] {
            // Each root in the semicolon-separated list loses its scheme, whether http or https,
            // and keeps its port.
            QCOMPARE(Hosty_aktualizaci(), QStringList({QStringLiteral("127.0.0.1:1"), QStringLiteral("b.example")}));
        });
        // The program download also goes over https, to its own path on the host.
        QCOMPARE(Adresa_programu(QStringLiteral("b.example")), QStringLiteral("https://b.example/aktualizace/kinotrax.exe"));
    }
};

QTEST_GUILESS_MAIN(Test_nova_verze)
#include "test_nova_verze.moc"
