// kinotrax-cli synchronizovat against the fake web application: the summary, the list saved when
// it changed, --jen-kontrola, the account from the environment and the failures that end it.
#include "support/sesit.h"
#include "support/spusteni_cli.h"
#include "support/webova_aplikace.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// The account that init creates on the fake web application, stored there only as Otisk_hesla of
// the password below; the program gets both through the environment.
const QString login = QStringLiteral("divak");
const QString heslo = QStringLiteral("heslo z prostředí");
}  // namespace

// The server starts once for the class, and init rebuilds the account, the workbook and the
// server's copy before each test, so every test starts from the same list and checks only its own
// requests.
class Test_cli_synchronizace : public QObject {
    Q_OBJECT

    Falesny_server server;
    Webova_aplikace web{server};
    QTemporaryDir xdg, slozka;
    QString seznam;

    // Each run gets the server root, the login and a password only through the environment, with
    // xdg as its configuration folder; heslo_uctu defaults to the stored password, and tests pass
    // another one to provoke refused logins.
    Vysledek_cli Spustit(const QStringList& argumenty, const QString& heslo_uctu = heslo)
    {
        return Spustit_cli(argumenty, xdg.path(),
                           {{"KINOTRAX_WEB_URL", server.Koren()}, {"KINOTRAX_WEB_LOGIN", login},
                            {"KINOTRAX_WEB_HESLO", heslo_uctu}});
    }
    // The titles of the list as saved, sorted.
    QStringList Nazvy()
    {
        QStringList nazvy;
        // Reads the saved workbook back through the program's own vypis command; the first cell of
        // each row is the title.
        for (const QJsonValue& r : QJsonDocument::fromJson(Spustit({"vypis", seznam}).out).array())
            nazvy << r.toArray().at(0).toString();
        nazvy.sort();
        return nazvy;
    }

private slots:
    // No test can run without the server, so a failed start stops the whole class with the
    // server's own error.
    void initTestCase() { QVERIFY2(server.Spustit(), qPrintable(server.chyba)); }
    void init()
    {
        server.Reset();
        web.Ucet(login, Otisk_hesla(heslo));
        // Each row has 26 cells: 0 is the title, 21 the film address and 25 a timestamp. Film 123
        // is also on the server under a newer title; film 5 exists only here.
        QStringList stary(26), mistni(26);
        stary[0] = QStringLiteral("Starý název");
        stary[21] = QStringLiteral("https://www.csfd.cz/film/123-nazev/");
        stary[25] = QStringLiteral("20260101100000");
        mistni[0] = QStringLiteral("Jen místní");
        mistni[21] = QStringLiteral("https://www.csfd.cz/film/5");
        mistni[25] = QStringLiteral("20260101100000");
        seznam = Zapsat_seznam(slozka.filePath(QStringLiteral("seznam.xls")), {stary, mistni}, QStringLiteral("záhlaví"));
        QVERIFY(!seznam.isEmpty());
        // The server's copy is kept under the path the program opens the list by.
        web.Kopie(login, QFileInfo(seznam).absoluteFilePath(),
                  {QJsonObject{{"csfdId", "123"}, {"title", "Nový název"}, {"date", "2026-02-02 10:00:00"}},
                   QJsonObject{{"csfdId", "9"}, {"title", "Jen na webu"}, {"date", "2026-02-02 10:00:00"}}});
    }

    void synchronizovat()
    {
        const Vysledek_cli v = Spustit({"synchronizovat", seznam});
        QCOMPARE(v.kod, 0);
        QCOMPARE(QJsonDocument::fromJson(v.out).object(),
                 (QJsonObject{{"nahrano", 1}, {"smazano_na_webu", 1}, {"stazeno", 2}, {"plakatu", 0}}));
        // The password passed in the environment must appear in neither output stream.
        QVERIFY(!v.out.contains(heslo.toUtf8()) && !v.err.contains(heslo.toUtf8()));
        // Starý název is replaced by the server's title for film 123, and the web-only film 9 is
        // added beside the local one.
        QCOMPARE(Nazvy(), (QStringList{"Jen místní", "Jen na webu", "Nový název"}));
        QVERIFY(web.Filmy(login, QFileInfo(seznam).absoluteFilePath()).contains("5"));
    }

    void jen_kontrola()
    {
        const Vysledek_cli v = Spustit({"synchronizovat", seznam, "--jen-kontrola"});
        QCOMPARE(v.kod, 0);
        QCOMPARE(QJsonDocument::fromJson(v.out).object(),
                 (QJsonObject{{"nahrano", 1}, {"smazano_na_webu", 1}, {"stazeno", 2}, {"plakatu", 0}}));
        // With --jen-kontrola only the login and the check are requested, so nothing reaches the
        // server and the list keeps its old titles below.
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/check"}));
        QCOMPARE(Nazvy(), (QStringList{"Jen místní", "Starý název"}));
    }

    void spatne_heslo()
    {
        const Vysledek_cli v = Spustit({"synchronizovat", seznam}, QStringLiteral("jiné heslo"));
        QCOMPARE(v.kod, 1);
        QVERIFY2(v.err.contains("Neexistující účet či špatné heslo. Zbývají 4 pokusy."), v.err.constData());
        // A refused login ends the run before any further request.
        QCOMPARE(web.Cesty_pozadavku(), QStringList{"/external-login"});
    }

    void bez_uctu()
    {
        // With this password the program reports that no account is configured and sends no
        // request at all.
        const Vysledek_cli v = Spustit({"synchronizovat", seznam}, QStringLiteral("krátk"));
        QCOMPARE(v.kod, 1);
        QVERIFY(v.err.contains("účet webové aplikace není nastaven"));
        QVERIFY(web.Cesty_pozadavku().isEmpty());
    }

    void spatne_argumenty()
    {
        // An unknown option is a usage error with exit code 2, unlike the failures above, which
        // end with 1.
        QCOMPARE(Spustit({"synchronizovat", seznam, "--jinak"}).kod, 2);
    }
};

QTEST_GUILESS_MAIN(Test_cli_synchronizace)
#include "test_cli_synchronizace.moc"
