// The download of the new executable from the fake update server over TLS: the size check
// against HEAD, the written and executable file, the progress, the rounds on alternating hosts
// and the question, which a waiting close suppresses.
#include "fetch/taktualizace.h"
#include "support/aktualizacni_server.h"
#include "support/skriptovane_otazky.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

class Test_taktualizace : public QObject {
    Q_OBJECT
private:
    Aktualizacni_server server;
    QByteArray program;

    QString Zavreny() { return QStringLiteral("https://127.0.0.1:%1").arg(server.server.Zavreny_port()); }
    int Stazeni() { return server.server.Pocet(QStringLiteral("/aktualizace/kinotrax.exe")); }

    // Runs a download into `cil` and returns its outcome.
    bool Stahnout(Taktualizace& t, const QString& cil, int host = 0)
    {
        QSignalSpy konec(&t, &Taktualizace::dokonceno);
        if (!t.Spustit(host, cil))
            return false;
        if (!konec.wait(60000))
            return false;
        return konec.first().first().toBool();
    }

private slots:
    void initTestCase()
    {
        if (!server.Spustit())
            QSKIP(qPrintable(server.chyba));
        program.resize(3 << 20);
        QRandomGenerator generator(21);
        for (char& c : program)
            c = char(generator.bounded(256));
    }
    void init()
    {
        server.server.Reset();
        server.Nastavit(QStringLiteral("2612319"), program);
        server.Obsluhovat();
    }

    void stazeny_soubor_je_spustitelny()
    {
        QTemporaryDir slozka;
        const QString cil = slozka.filePath(QStringLiteral("Kinotrax.tmp"));
        Taktualizace t;
        QList<int> prubeh;
        connect(&t, &Taktualizace::prubeh, this, [&](int p) { prubeh << p; });
        Skriptovane_otazky otazky;
        QVERIFY(Stahnout(t, cil));
        QVERIFY(t.Stazeno());
        QFile f(cil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == program);
        QVERIFY(f.permissions() & QFile::ExeOwner);
        QVERIFY(otazky.zaznamy.isEmpty());
        // From 0 % to 100 %, never back.
        QVERIFY(prubeh.size() >= 2);
        QCOMPARE(prubeh.first(), 0);
        QCOMPARE(prubeh.last(), 100);
        QVERIFY(std::is_sorted(prubeh.begin(), prubeh.end()));
    }

    void velikost_nesouhlasi_data()
    {
        QTest::addColumn<QString>("telo");
        QTest::newRow("kratke") << "kratke";
        QTest::newRow("velke") << "velke";
    }
    void velikost_nesouhlasi()
    {
        // A body other than the size HEAD announces fails every attempt: nothing is written, and
        // after six attempts the question comes; No gives up.
        QFETCH(QString, telo);
        server.Nastavit(QStringLiteral("2612319"), program, telo);
        QTemporaryDir slozka;
        const QString cil = slozka.filePath(QStringLiteral("Kinotrax.tmp"));
        Taktualizace t;
        QSignalSpy selhani(&t, &Taktualizace::pokusSelhal);
        Skriptovane_otazky otazky;
        otazky.odpovedi = {QVariant::fromValue(Odpoved::ne)};
        QVERIFY(!Stahnout(t, cil));
        QVERIFY(!t.Stazeno());
        QVERIFY(!QFile::exists(cil));
        QCOMPARE(selhani.size(), 6);
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(otazky.zaznamy[0].nazev_okna, QStringLiteral("Aktualizace"));
        QCOMPARE(otazky.zaznamy[0].text, QStringLiteral("Nepodařilo se stáhnout novou verzi. Přejete si to zkusit znovu?"));
        QCOMPARE(otazky.zaznamy[0].typ, Typ_zpravy::chyba);
        QCOMPARE(otazky.zaznamy[0].tlacitka, Tlacitka::ano_ne);
    }

    void dalsi_kolo_po_ano()
    {
        // The first round fails on the server's errors; Yes starts a round that succeeds.
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/aktualizace/kinotrax.exe"}, {"selhat", "500"}, {"kolikrat", "6"}}});
        QTemporaryDir slozka;
        Taktualizace t;
        Skriptovane_otazky otazky;
        otazky.odpovedi = {QVariant::fromValue(Odpoved::ano)};
        QVERIFY(Stahnout(t, slozka.filePath(QStringLiteral("Kinotrax.tmp"))));
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(Stazeni(), 6 + 2);  // six failed GETs, then a GET and a HEAD
    }

    void pokracuje_s_hostem_kontroly()
    {
        // The check ended on the second host: the download starts there, without touching the
        // first one, which does not answer.
        qputenv("KINOTRAX_UPDATE_URLS", (Zavreny() + ";" + server.Koren()).toUtf8());
        QTemporaryDir slozka;
        Taktualizace t;
        QSignalSpy selhani(&t, &Taktualizace::pokusSelhal);
        QVERIFY(Stahnout(t, slozka.filePath(QStringLiteral("Kinotrax.tmp")), 1));
        QCOMPARE(selhani.size(), 0);
        // From the first host it takes one failed attempt to get to the second.
        QVERIFY(Stahnout(t, slozka.filePath(QStringLiteral("Kinotrax.tmp")), 0));
        QCOMPARE(selhani.size(), 1);
    }

    void pri_zavirani_bez_otazky()
    {
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/aktualizace/kinotrax.exe"}, {"selhat", "503"}}});
        QTemporaryDir slozka;
        Taktualizace t;
        t.Ceka_zavreni(true);
        Skriptovane_otazky otazky;
        QVERIFY(!Stahnout(t, slozka.filePath(QStringLiteral("Kinotrax.tmp"))));
        QVERIFY(otazky.zaznamy.isEmpty());
        QCOMPARE(Stazeni(), 6);
    }

    void velikost_z_hlavicky_data()
    {
        QTest::addColumn<QByteArray>("hlavicka");
        QTest::addColumn<bool>("souhlasi");
        QTest::newRow("stejna") << QByteArray("5") << true;
        QTest::newRow("mensi") << QByteArray("4") << false;
        QTest::newRow("chybi") << QByteArray() << false;
        QTest::newRow("nesmysl") << QByteArray("pet") << false;
    }
    void velikost_z_hlavicky()
    {
        QFETCH(QByteArray, hlavicka);
        QFETCH(bool, souhlasi);
        QCOMPARE(Velikost_souhlasi("12345", hlavicka), souhlasi);
    }
};

QTEST_GUILESS_MAIN(Test_taktualizace)
#include "test_taktualizace.moc"
