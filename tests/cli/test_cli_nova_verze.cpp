// kinotrax-cli nova-verze: the verb in this process (which trusts the fake update server's
// certificate) and as the real program, which does not.
#include "cli/prikazy.h"
#include "support/aktualizacni_server.h"
#include "support/spusteni_cli.h"
#include "zaklad/verze.h"

#include <QTest>

class Test_cli_nova_verze : public QObject {
    Q_OBJECT
private:
    Aktualizacni_server server;
    QTemporaryDir xdg;

    std::pair<int, QString> Spustit(QString& chyby)
    {
        QString vystup;
        QTextStream out(&vystup), err(&chyby);
        const int kod = Spustit_prikaz({QStringLiteral("nova-verze")}, out, err);
        out.flush();
        err.flush();
        return {kod, vystup};
    }

private slots:
    void initTestCase()
    {
        if (!server.Spustit())
            QSKIP(qPrintable(server.chyba));
        server.Obsluhovat();
    }
    void init() { server.server.Reset(); }

    void vysledek_data()
    {
        QTest::addColumn<QString>("na_serveru");
        QTest::addColumn<bool>("novejsi");
        QTest::newRow("novejsi") << "9912319" << true;
        QTest::newRow("stejna") << Vestavena_verze() << false;
        QTest::newRow("starsi") << "1001011" << false;
    }
    void vysledek()
    {
        QFETCH(QString, na_serveru);
        QFETCH(bool, novejsi);
        server.Nastavit(na_serveru);
        QString chyby;
        const auto [kod, vystup] = Spustit(chyby);
        QCOMPARE(kod, 0);
        QVERIFY(chyby.isEmpty());
        QCOMPARE(vystup, QStringLiteral("{\"na_serveru\":\"%1\",\"novejsi\":%2,\"verze\":\"%3\"}\n")
                             .arg(na_serveru, novejsi ? "true" : "false", Vestavena_verze()));
    }

    void selhani_bez_otazky()
    {
        // A failed round ends the verb: six requests, exit 1, no JSON.
        server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/verze/kinotrax.txt"}, {"selhat", "500"}}});
        QString chyby;
        const auto [kod, vystup] = Spustit(chyby);
        QCOMPARE(kod, 1);
        QVERIFY(vystup.isEmpty());
        QVERIFY2(chyby.startsWith(QStringLiteral("kinotrax-cli nova-verze: ")), qPrintable(chyby));
        QCOMPARE(server.server.Pocet(QStringLiteral("/verze/kinotrax.txt")), 6);
    }

    void program_overuje_certifikat()
    {
        // The real program has not been told to trust the self-signed certificate: no answer
        // counts, although the server would answer.
        server.Nastavit(QStringLiteral("9912319"));
        const Vysledek_cli v = Spustit_cli({QStringLiteral("nova-verze")}, xdg.path(),
                                           {{QStringLiteral("KINOTRAX_UPDATE_URLS"), server.Koren()}});
        QCOMPARE(v.kod, 1);
        QVERIFY(v.out.isEmpty());
        QVERIFY(v.err.contains("nova-verze"));
    }
};

QTEST_GUILESS_MAIN(Test_cli_nova_verze)
#include "test_cli_nova_verze.moc"
