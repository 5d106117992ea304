// The jobs that log in to ČSFD, against the fake login server: the download job reading the own
// ratings (a good login, a refused one retried with new login data or given up, the login dialog
// without a stored password) and the rating upload with its add and remove forms.
#include "fetch/odeslani_hodnoceni.h"
#include "fetch/uloha_stahovani.h"
#include "list/seznam.h"
#include "support/cas.h"
#include "support/falesny_server.h"
#include "support/nastaveni_testu.h"
#include "support/okoli_ulohy.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/ucet_csfd.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

class Test_ucet_csfd : public QObject, Okoli_ulohy {
    Q_OBJECT

    Falesny_server server;
    Zkraceny_cas cas{0.01};
    std::unique_ptr<Docasna_datova_slozka> data;

    void Film(int cislo, const QString& moje_hodnoceni = {})
    {
        Radek_filmu r;
        r[Sloupec::title] = QStringLiteral("Film %1").arg(cislo);
        r[Sloupec::url] = server.Adresa(QStringLiteral("/film/%1").arg(cislo));
        r[Sloupec::userRating] = moje_hodnoceni;
        seznam->tabulka.Pridat_radek(r);
    }
    void Ucet(bool stahovat, const QString& heslo)
    {
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [&](Nastaveni_programu& n) {
            n.stahovat_moje_hodnoceni = stahovat;
            n.login = QStringLiteral("divak");
            n.heslo = heslo;
        });
    }
    bool Dokoncit()
    {
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        return konec.wait(60000);
    }
    QList<std::pair<QString, QJsonObject>> Formulare() { return Formulare_csfd(server); }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby(true);
    }
    void init()
    {
        data = std::make_unique<Docasna_datova_slozka>();
        server.Reset();
        server.Pravidla({QJsonObject{{"cesta", "/film/3/recenze/"}, {"telo", QString(3000, u' ') + "<h1>Bez formulářů</h1>"}},
                         QJsonObject{{"cesta", "/film/*"}, {"telo", Stranka_hodnoceni()}}});
        Vychozi_nastaveni(nastaveni);
        Vytvorit_ulohu();
    }
    void cleanup()
    {
        Zrusit_ulohu();
    }

    void formular_hodnoceni_data()
    {
        QTest::addColumn<QString>("stranka");
        QTest::addColumn<QString>("hodnoceni");
        QTest::addColumn<QByteArray>("formular");  // "" = nothing to post
        QTest::newRow("3 hvězdičky") << Stranka_hodnoceni() << "3" << QByteArray("_token_=pridat&_do=starRating-addRating-form-submit&_value_=h60");
        QTest::newRow("0 hvězdiček") << Stranka_hodnoceni() << "0" << QByteArray("_token_=pridat&_do=starRating-addRating-form-submit&_value_=h0");
        QTest::newRow("5 hvězdiček") << Stranka_hodnoceni() << "5" << QByteArray("_token_=pridat&_do=starRating-addRating-form-submit&_value_=h100");
        QTest::newRow("smazat") << Stranka_hodnoceni() << "" << QByteArray("_token_=smazat&_do=starRating-removeRating-form-submit");
        QTest::newRow("nesmysl") << Stranka_hodnoceni() << "x" << QByteArray();
        QTest::newRow("bez formuláře") << "<h1>Film</h1>" << "3" << QByteArray();
        QTest::newRow("bez formuláře ke smazání") << "<h1>Film</h1>" << "" << QByteArray();
    }
    void formular_hodnoceni()
    {
        QFETCH(QString, stranka);
        QFETCH(QString, hodnoceni);
        QFETCH(QByteArray, formular);
        QCOMPARE(Formular_hodnoceni(stranka, hodnoceni).value_or(QByteArray()), formular);
    }

    // Logged in, the job reads the page variant with the own rating.
    void stahovani_s_prihlasenim()
    {
        Skriptovane_otazky otazky;
        Ucet(true, heslo_uctu_csfd);
        Film(1);
        QVERIFY(uloha->Spustit_aktualizaci());
        QVERIFY(Dokoncit());
        QVERIFY(otazky.zaznamy.isEmpty());
        QCOMPARE(Formulare().size(), 1);
        QCOMPARE(server.Pocet("/film/1/recenze/?name=ratingAndFanclub&do=modalWindow"), 1);
        QCOMPARE(server.Pocet("/film/1"), 0);
    }

    // Refused: with Yes the password goes and the job starts again, asking for the login data;
    // with No the films come without the own rating. Either way the login data are not kept.
    void odmitnute_prihlaseni_data()
    {
        QTest::addColumn<bool>("znovu");
        QTest::newRow("znovu") << true;
        QTest::newRow("bez přihlášení") << false;
    }
    void odmitnute_prihlaseni()
    {
        QFETCH(bool, znovu);
        Skriptovane_otazky otazky;
        otazky.odpovedi << QVariant::fromValue(znovu ? Odpoved::ano : Odpoved::ne);
        Ucet(true, QStringLiteral("špatné"));
        Film(1);
        int dotazu = 0;
        uloha->pred_prihlasenim = [&] {
            ++dotazu;
            Ucet(true, heslo_uctu_csfd);
        };
        // What the main window does with the answer.
        QSignalSpy odmitnuto(uloha.get(), &Uloha_stahovani::prihlaseniOdmitnuto);
        connect(uloha.get(), &Uloha_stahovani::prihlaseniOdmitnuto, this, [&](bool z) {
            if (z)
                Ucet(true, QString());
        });
        QVERIFY(uloha->Spustit_aktualizaci());
        QVERIFY(Dokoncit());
        QCOMPARE(otazky.Texty(), QStringList{QStringLiteral("Nepodařilo se přihlásit na ČSFD. Přejete si to zkusit znovu?")});
        QCOMPARE(odmitnuto.size(), 1);
        QCOMPARE(odmitnuto[0][0].toBool(), znovu);
        if (znovu) {
            // The new run asked for the login data, logged in and read the film; the refused run
            // read none (the new run starts 1 ms after it, so only the sum can be counted).
            QVERIFY(Dokoncit());
            QCOMPARE(dotazu, 1);
            QCOMPARE(Formulare().size(), 2);
            QCOMPARE(server.Pocet("/film/1"), 1);
            QCOMPARE(server.Pocet("/film/1/recenze/?name=ratingAndFanclub&do=modalWindow"), 1);
        } else {
            QCOMPARE(dotazu, 0);
            QCOMPARE(server.Pocet("/film/1"), 1);
            QCOMPARE(nastaveni->heslo, QStringLiteral("špatné"));
        }
    }

    // No password: the login data are asked for before the job; without any, no login is tried.
    void bez_hesla()
    {
        Skriptovane_otazky otazky;
        Ucet(true, QString());
        Film(1);
        int dotazu = 0;
        uloha->pred_prihlasenim = [&] { ++dotazu; };
        QVERIFY(uloha->Spustit_aktualizaci());
        QVERIFY(Dokoncit());
        QCOMPARE(dotazu, 1);
        QVERIFY(Formulare().isEmpty());
        QCOMPARE(server.Pocet("/film/1"), 1);
    }

    void odeslani_hodnoceni()
    {
        Skriptovane_otazky otazky;
        Ucet(false, heslo_uctu_csfd);
        Film(1, QStringLiteral("3"));
        Film(2);
        Film(3, QStringLiteral("4"));
        QSignalSpy nazvy_okna(&uloha->Beh(), &Beh_ulohy::nazevOknaZmenen);
        QVERIFY(uloha->Spustit_odeslani_hodnoceni(-1));
        QVERIFY(Dokoncit());
        QCOMPARE(nazvy_okna.value(0).value(0).toString(), QStringLiteral("Odesílání dat"));
        QVERIFY(otazky.zaznamy.isEmpty());
        const auto formulare = Formulare();
        QCOMPARE(formulare.size(), 3);
        QVERIFY(formulare[0].first.startsWith("/login?service="));
        QCOMPARE(formulare[1], std::make_pair(QStringLiteral("/film/1/recenze/"),
                                              QJsonObject{{"_token_", "pridat"}, {"_do", "starRating-addRating-form-submit"}, {"_value_", "h60"}}));
        QCOMPARE(formulare[2], std::make_pair(QStringLiteral("/film/2/recenze/"),
                                              QJsonObject{{"_token_", "smazat"}, {"_do", "starRating-removeRating-form-submit"}}));
        // The third film's page has no form: it was read, nothing was posted.
        QCOMPARE(server.Pocet("/film/3/recenze/"), 1);

        // The same runner downloads under its own title again.
        nazvy_okna.clear();
        QVERIFY(uloha->Spustit_aktualizaci());
        QVERIFY(Dokoncit());
        QCOMPARE(nazvy_okna.value(0).value(0).toString(), QStringLiteral("Načítání dat"));
    }

    void odeslani_bez_prihlaseni_data()
    {
        QTest::addColumn<QString>("heslo");
        QTest::addColumn<bool>("spusteno");
        QTest::newRow("bez hesla") << "" << false;
        QTest::newRow("odmítnuto") << "špatné" << true;
    }
    void odeslani_bez_prihlaseni()
    {
        QFETCH(QString, heslo);
        QFETCH(bool, spusteno);
        Skriptovane_otazky otazky;
        otazky.odpovedi << QVariant::fromValue(Odpoved::ne);
        Ucet(false, heslo);
        Film(1, QStringLiteral("3"));
        int dotazu = 0;
        uloha->pred_prihlasenim = [&] { ++dotazu; };
        QCOMPARE(uloha->Spustit_odeslani_hodnoceni(0), spusteno);
        QCOMPARE(dotazu, heslo.isEmpty() ? 1 : 0);
        if (spusteno)
            QVERIFY(Dokoncit());
        QCOMPARE(server.Pocet_zacinajicich("/film/"), 0);
    }
};

QTEST_GUILESS_MAIN(Test_ucet_csfd)
#include "test_ucet_csfd.moc"
