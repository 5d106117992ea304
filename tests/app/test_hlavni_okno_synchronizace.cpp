// The main window around the synchronisation, against the fake web application: the message
// without an account and its answers, the dialog "Synchronizace" and its end, a refused login
// emptying the password box, and a close that waits for the chain.
#include "app/hlavni_okno.h"
#include "app/nastaveni_f.h"
#include "support/cas.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/webova_aplikace.h"
#include "sync/synchronizace.h"
#include "sync/synchronizace_f.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Every test types these into the settings dialog; the fake application accepts them unless a test
// replaces the account through web.Ucet.
const QString& login = Web_s_uctem::login;
const QString& heslo = Web_s_uctem::heslo;
}  // namespace

class Test_hlavni_okno_synchronizace : public QObject {
    Q_OBJECT

    Web_s_uctem aplikace;
    // These references bind to parts of aplikace, so they are declared after it and are
    // initialised once it has been constructed.
    Falesny_server& server = aplikace.server;
    Webova_aplikace& web = aplikace.web;
    // Kept in an optional so init can emplace a fresh set of folders for each test function;
    // emplace destroys the previous set first.
    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    // QVERIFY in a helper returns only from the helper, so a window that is never exposed is
    // recorded as a failure while the calling test goes on.
    void Zobrazit(Hlavni_okno& okno)
    {
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }
    // The account as typed into the settings dialog.
    static void Zadat_ucet(Hlavni_okno& okno)
    {
        // The settings dialog need not be shown: its boxes are found by object name and filled
        // directly, and nothing in it is clicked.
        okno.Dialog_nastaveni()->findChild<QLineEdit*>("kinotrax_com_login")->setText(login);
        okno.Dialog_nastaveni()->findChild<QLineEdit*>("kinotrax_com_heslo")->setText(heslo);
    }

private slots:
    // Started once for all tests; on failure the server's error text becomes the message.
    void initTestCase() { QVERIFY2(aplikace.Spustit(), qPrintable(server.chyba)); }
    void init()
    {
        slozky.emplace();
        // Reset before each test, so request paths and the account from an earlier test cannot
        // leak into the next.
        aplikace.Reset();
        Vychozi_nastaveni(nastaveni);
    }

    void bez_uctu_nabidne_nastaveni_data()
    {
        // The button index is the scripted answer to the question. Going by the expected button
        // list below, 1 is "&Otevřít nastavení" and 2 is "&Zavřít".
        QTest::addColumn<int>("tlacitko");
        QTest::addColumn<bool>("nastaveni");
        QTest::newRow("Otevřít nastavení") << 1 << true;
        QTest::newRow("Zavřít") << 2 << false;
    }
    void bez_uctu_nabidne_nastaveni()
    {
        QFETCH(int, tlacitko);
        // This local bool hides the member of the same name, which is why the window is built from
        // this->nastaveni.
        QFETCH(bool, nastaveni);
        Skriptovane_otazky otazky;
        otazky.odpovedi << tlacitko;
        Hlavni_okno okno(this->nastaveni, false, {});
        Zobrazit(okno);
        bool zvyrazneno = false, zobrazeno = false;
        // The callback is registered only for the settings row. It notes whether the dialog that
        // appears is the settings dialog and whether its highlight timer is running, then rejects
        // it so the test can go on.
        if (nastaveni)
            Na_dialog([&](QWidget* d) {
                zobrazeno = d == okno.Dialog_nastaveni();
                zvyrazneno = okno.Dialog_nastaveni()->casovac_zvyrazneni.isActive();
                okno.Dialog_nastaveni()->reject();
            });
        QTest::keyClick(&okno, Qt::Key_F7);

        // No account was typed, so F7 asks exactly one question instead of synchronising; the
        // empty request list below confirms it.
        QCOMPARE(otazky.zaznamy.size(), 1);
        const Zaznam_otazky& z = otazky.zaznamy.first();
        QCOMPARE(z.nazev_okna, QStringLiteral("Synchronizace"));
        QCOMPARE(z.typ, Typ_zpravy::otazka);
        QCOMPARE(z.text, QStringLiteral("Kinotrax je možné synchronizovat s webovou aplikací Kinotrax, díky níž si můžete seznam "
                                        "prohlížet na televizi či na tabletu.\rPro synchronizaci je třeba, aby aplikace byla "
                                        "propojena s webem Kinotrax, kde je třeba mít účet.\rPokud přihlašovací údaje již máte, "
                                        "zadejte je v nastavení."));
        QCOMPARE(z.nazvy_tlacitek, (QStringList{"&Jít na Kinotrax", "&Otevřít nastavení", "&Zavřít"}));
        QCOMPARE(z.vychozi_zruseni, 1);
        QCOMPARE(zobrazeno, nastaveni);
        QCOMPARE(zvyrazneno, nastaveni);
        QVERIFY(!okno.Dialog_synchronizace()->isVisible());
        QVERIFY(web.Cesty_pozadavku().isEmpty());
    }

    void synchronizace_s_dialogem()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        Zadat_ucet(okno);
        // The spy is created before the click so that the end signal cannot be missed.
        QSignalSpy konec(okno.Synchronizace_webu(), &Synchronizace::dokonceno);
        okno.Tlacitko("S&ynchronizovat")->click();
        QVERIFY(okno.Dialog_synchronizace()->isVisible());
        QVERIFY(!okno.Povoleno());
        QVERIFY(konec.wait(30000));

        // A successful run makes exactly two requests, the login and then /check, in that order.
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/check"}));
        QCOMPARE(otazky.Texty(), QStringList{"Synchronizace dokončena."});
        QTRY_VERIFY(!okno.Dialog_synchronizace()->isVisible());
        QVERIFY(okno.Povoleno());
    }

    void odmitnute_prihlaseni_vyprazdni_heslo()
    {
        Skriptovane_otazky otazky;
        // The stored account holds the hash of another password, so the typed heslo is refused.
        web.Ucet(login, Otisk_hesla(QStringLiteral("jiné heslo")), 2);
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        Zadat_ucet(okno);
        QSignalSpy konec(okno.Synchronizace_webu(), &Synchronizace::dokonceno);
        QTest::keyClick(&okno, Qt::Key_F7);
        QVERIFY(konec.wait(30000));

        QCOMPARE(otazky.Texty(), QStringList{"Neexistující účet či špatné heslo. Zbývá 1 pokus."});
        QTRY_VERIFY(!okno.Dialog_synchronizace()->isVisible());
        // After a refused login the password is emptied both in the box and in the settings, and
        // without it the upload button is disabled.
        QCOMPARE(okno.Dialog_nastaveni()->findChild<QLineEdit*>("kinotrax_com_heslo")->text(), QString());
        QVERIFY(!okno.Dialog_nastaveni()->findChild<QPushButton*>("nahrat")->isEnabled());
        QCOMPARE(nastaveni->kinotrax_com_heslo, QString());
    }

    // Closing the window while the chain runs hides it; the end of the chain closes it (the
    // settings are written as at every close).
    void zavreni_pocka_na_synchronizaci()
    {
        Zkraceny_cas cas(0.01);
        Skriptovane_otazky otazky;
        // /check stalls once, which keeps the chain running while the window is closed.
        server.Pravidla({QJsonObject{{"cesta", "/check"}, {"selhat", "zasek"}, {"zasek_s", "5"}, {"kolikrat", "1"}}});
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        Zadat_ucet(okno);
        QTest::keyClick(&okno, Qt::Key_F7);
        QTRY_VERIFY(okno.Synchronizace_webu()->Bezi());
        // Rejecting the dialog only hides it; Bezi stays true on the next lines.
        okno.Dialog_synchronizace()->reject();  // Escape: the jobs go on
        // close is refused while the chain runs, yet the window is hidden.
        QVERIFY(!okno.close());
        QVERIFY(okno.isHidden());
        QVERIFY(okno.Synchronizace_webu()->Bezi());
        const QString ini = Datova_slozka() + QStringLiteral("Kinotrax.ini");
        // No ini file yet shows that the settings are written only by the real close at the
        // chain's end.
        QVERIFY(!QFileInfo::exists(ini));

        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ini), 30000);
        QVERIFY(!okno.Synchronizace_webu()->Bezi());
        QCOMPARE(otazky.Texty(), QStringList{"Synchronizace dokončena."});
    }

    // The same for the settings upload.
    void zavreni_pocka_na_nahrani_nastaveni()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        Zadat_ucet(okno);
        // The upload starts and the window is closed at once, without waiting.
        okno.Dialog_nastaveni()->findChild<QPushButton*>("nahrat")->click();
        QVERIFY(!okno.close());
        QVERIFY(okno.isHidden());
        const QString ini = Datova_slozka() + QStringLiteral("Kinotrax.ini");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ini), 30000);
        QCOMPARE(otazky.Texty(), QStringList{"Nastavení nahráno."});
    }

    void nahrani_nastaveni_z_dialogu()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        Zadat_ucet(okno);
        // The end is watched on Beh_ulohy::dokonceno of Synchronizace_webu()'s run object.
        QSignalSpy konec(&okno.Synchronizace_webu()->Beh(), &Beh_ulohy::dokonceno);
        okno.Dialog_nastaveni()->findChild<QPushButton*>("nahrat")->click();
        QVERIFY(konec.wait(30000));
        // An upload makes the login and then /import-settings, with no /check.
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/import-settings"}));
        QCOMPARE(otazky.Texty(), QStringList{"Nastavení nahráno."});
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, calling init before each
// test function.
QTEST_MAIN(Test_hlavni_okno_synchronizace)
#include "test_hlavni_okno_synchronizace.moc"
