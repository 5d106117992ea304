// The ČSFD login against the fake login server: a good login whose cookie the client keeps, a
// refused one with both answers, failures of the login page and of the form post.
#include "fetch/http_klient.h"
#include "fetch/prihlaseni_csfd.h"
#include "fetch/stahovani.h"
#include "support/cas.h"
#include "support/falesny_server.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/ucet_csfd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Registering both enums with Q_DECLARE_METATYPE lets them serve as QTest data columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Vysledek_prihlaseni)
Q_DECLARE_METATYPE(Prihlasuje)

namespace {

// This is the question asked after a refused login, whatever the value of kdo; the two refused
// rows expect it.
const QString text_odmitnuti = QStringLiteral("Nepodařilo se přihlásit na ČSFD. Přejete si to zkusit znovu?");

}  // namespace

class Test_prihlaseni_csfd : public QObject {
    Q_OBJECT

    Falesny_server server;
    Zkraceny_cas cas{0.01};
    // A new temporary data folder is made in init() before each test row, so nothing written by
    // one row is seen by the next.
    std::unique_ptr<Docasna_datova_slozka> data;

    // The server's control path returns the form posts it accepted as a JSON array, each entry
    // being [path, fields object]; text that is not a JSON array gives an empty array.
    QJsonArray Formulare() { return QJsonDocument::fromJson(server.Ovladani("/_ovladani/csfd/formulare")).array(); }

private slots:
    void initTestCase()
    {
        // If the server cannot start, its error text becomes the failure message.
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby(true);
    }
    void init()
    {
        // The reset clears the rules and accepted forms left by the previous row, so the form
        // count compared in prihlaseni belongs to this row only.
        server.Reset();
        data = std::make_unique<Docasna_datova_slozka>();
    }

    void formular()
    {
        // Each value is UTF-8 percent-encoded, so "á" becomes %C3%A1, "&" becomes %26, "=" becomes
        // %3D and a space becomes %20; the fixed fields send and _do follow nick and password in
        // that order.
        QCOMPARE(Formular_prihlaseni(QStringLiteral("já&ty"), QStringLiteral("a=b c")),
                 QByteArray("nick=j%C3%A1%26ty&password=a%3Db%20c&send=P%C5%99ihl%C3%A1sit%20se&_do=loginForm-submit"));
        const QString koren = server.Koren();
        // An action on the server's own root is taken as written, and the encoded %2F in the query
        // stays encoded.
        QCOMPARE(Adresa_formulare_prihlaseni("<form action=\"" + koren + "/login?service=x%2F\" method=\"post\">"),
                 koren + "/login?service=x%2F");
        // An action pointing to another host gives an empty address.
        QCOMPARE(Adresa_formulare_prihlaseni("<form action=\"https://jinde.example/login?service=x\">"), QString());
        // "Odhlásit se" in the answer counts as accepted, while the "Přihlásit se" button does
        // not.
        QVERIFY(Prihlaseni_prijato(QStringLiteral("<a>Odhlásit se</a>")));
        QVERIFY(!Prihlaseni_prijato(QStringLiteral("<button>Přihlásit se</button>")));
        // Only the start of the answer counts.
        QVERIFY(Prihlaseni_prijato(QString(10000, u' ') + QStringLiteral("Přihlásit")));
    }

    void prihlaseni_data()
    {
        QTest::addColumn<QString>("heslo");
        QTest::addColumn<QJsonArray>("pravidla");
        QTest::addColumn<Prihlasuje>("kdo");
        QTest::addColumn<QVariantList>("odpovedi");
        QTest::addColumn<QStringList>("otazky");
        QTest::addColumn<Vysledek_prihlaseni>("vysledek");
        QTest::addColumn<int>("odeslano");  // form posts the login server took (not the failed ones)

        const QString text_odeslani = QStringLiteral("Nepodařilo se odeslat data na ČSFD. Přejete si to zkusit znovu?");
        // The /login post fails with 503 only once ("kolikrat" 1), so a retry after "ano" reaches
        // the server and becomes its only accepted form.
        const QJsonArray post_selze{QJsonObject{{"cesta", "/login"}, {"selhat", "503"}, {"kolikrat", 1}}};
        // The right password gives no questions and exactly one accepted form.
        QTest::newRow("přijato") << heslo_uctu_csfd << QJsonArray{} << Prihlasuje::stahovani << QVariantList{}
                                 << QStringList{} << Vysledek_prihlaseni::prihlasen << 1;
        // After a refusal, "ano" gives zopakovat rather than a new post, so only the first form is
        // counted.
        QTest::newRow("odmítnuto, znovu") << "špatné" << QJsonArray{} << Prihlasuje::stahovani
                                          << QVariantList{QVariant::fromValue(Odpoved::ano)} << QStringList{text_odmitnuti}
                                          << Vysledek_prihlaseni::zopakovat << 1;
        // A refusal answered "ne" gives odmitnuto.
        QTest::newRow("odmítnuto, bez přihlášení") << "špatné" << QJsonArray{} << Prihlasuje::odesilani
                                                   << QVariantList{QVariant::fromValue(Odpoved::ne)} << QStringList{text_odmitnuti}
                                                   << Vysledek_prihlaseni::odmitnuto << 1;
        // The failed post asks the generic send question; after "ano" the second post logs in, and
        // only that post is counted.
        QTest::newRow("odeslání selže, znovu") << heslo_uctu_csfd << post_selze << Prihlasuje::stahovani
                                               << QVariantList{QVariant::fromValue(Odpoved::ano)} << QStringList{text_odeslani}
                                               << Vysledek_prihlaseni::prihlasen << 1;
        // With odesilani the failed post asks a different question, and "ne" leaves the client
        // logged out with no accepted form.
        QTest::newRow("odeslání selže při odesílání hodnocení, vzdát")
            << heslo_uctu_csfd << post_selze << Prihlasuje::odesilani << QVariantList{QVariant::fromValue(Odpoved::ne)}
            << QStringList{QStringLiteral("Nepodařilo se odeslat přihlašovací data na ČSFD. Přejete si to zkusit znovu?")}
            << Vysledek_prihlaseni::neprihlasen << 0;
        // This rule has no "kolikrat", so the login page keeps failing; ignoring it means no form
        // is ever posted.
        QTest::newRow("přihlašovací stránka selže, ignorovat")
            << heslo_uctu_csfd << QJsonArray{QJsonObject{{"cesta", "/prihlaseni/"}, {"selhat", "503"}}} << Prihlasuje::stahovani
            << QVariantList{tlacitko_ignorovat}
            << QStringList{QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?")}
            << Vysledek_prihlaseni::neprihlasen << 0;
    }
    void prihlaseni()
    {
        QFETCH(QString, heslo);
        QFETCH(QJsonArray, pravidla);
        QFETCH(Prihlasuje, kdo);
        QFETCH(QVariantList, odpovedi);
        QFETCH(QStringList, otazky);
        QFETCH(Vysledek_prihlaseni, vysledek);
        QFETCH(int, odeslano);
        // The rules must be in place before the login starts, because they apply to the requests
        // it makes.
        server.Pravidla(pravidla);
        // The scripted answers are given in order to the questions asked, and o.Texty() returns
        // the texts that were asked.
        Skriptovane_otazky o;
        o.odpovedi = odpovedi;
        // Downloading logs in with the csfd client profile; any other caller uses the browser
        // profile.
        Http_klient klient(kdo == Prihlasuje::stahovani ? Profil_klienta::csfd : Profil_klienta::prohlizec);
        Priznaky_ulohy uloha;

        // The user name is fixed, so every accepted form must carry "divak" together with the
        // row's password.
        QCOMPARE(Prihlasit_na_csfd(klient, QStringLiteral("divak"), heslo, kdo, &uloha), vysledek);
        QCOMPARE(o.Texty(), otazky);
        // Every question asked during login, whether about a refusal or a failure, must be an
        // error message.
        for (const Zaznam_otazky& z : o.zaznamy)
            QCOMPARE(z.typ, Typ_zpravy::chyba);
        // Even the failing rows must leave the error log empty.
        QVERIFY(Precist_log_chyb().isEmpty());
        const QJsonArray formulare = Formulare();
        QCOMPARE(formulare.size(), odeslano);
        for (const QJsonValue& f : formulare) {
            // Each accepted form went to /login with a service query, and its fields decode to
            // exactly the four sent by Formular_prihlaseni.
            QVERIFY(f[0].toString().startsWith("/login?service="));
            QCOMPARE(f[1].toObject(), (QJsonObject{{"nick", "divak"}, {"password", heslo}, {"send", "Přihlásit se"},
                                                   {"_do", "loginForm-submit"}}));
        }
        // The login lives in the client's cookies, also after the client is re-created.
        Reset_pripojeni(klient, 10);
        // The server answers successfully only if the request carries the cookie
        // csfd_prihlaseni=ano, so success here means the login cookie survived.
        const bool prihlasen = klient.Get(server.Adresa("/_cookie/vyzadovat?jmeno=csfd_prihlaseni&hodnota=ano")).uspech;
        QCOMPARE(prihlasen, vysledek == Vysledek_prihlaseni::prihlasen);
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(Test_prihlaseni_csfd)
#include "test_prihlaseni_csfd.moc"
