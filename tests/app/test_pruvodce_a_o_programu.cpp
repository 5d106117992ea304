// The wizard "Průvodce", the about box "O programu" with the version check it starts, the window
// "Nová verze" at start and the first-run sequence wizard → settings → shortcut offer → add dialog.
#include "app/hlavni_okno.h"
#include "app/nastaveni_f.h"
#include "app/nova_verze_f.h"
#include "app/o_programu_f.h"
#include "app/pruvodce_f.h"
#include "fetch/pridat_f.h"
#include "nastaveni/nastaveni_programu.h"
#include "support/aktualizacni_server.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "zaklad/verze.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QString otazka_stazeni = QStringLiteral(
    "Je k dispozici nová verze programu. Přejete si ji stáhnout?\rBěhem stahování můžete program používat.\r"
    "Průběh stahování lze vidět v záhlaví okna.\rPo ukončení programu se automaticky provede aktualizace.");

// Scans every QPushButton below the window and returns the first whose text() equals the given
// text exactly, so any '&' mnemonic in the caption must be part of the argument. When none
// matches, qFatal ends the whole test run instead of returning null, so a renamed button stops
// every case at once.
QPushButton* Tlacitko(QWidget* okno, const QString& text)
{
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    qFatal("chybí tlačítko %s", qPrintable(text));
}

}  // namespace

class Test_pruvodce_a_o_programu : public QObject {
    Q_OBJECT

    Aktualizacni_server server;
    // Wrapped in std::optional so that init can emplace a new set of case folders for each test;
    // emplace destroys the previous set first.
    std::optional<Slozky_pripadu> slozky;
    // One settings manager is shared by all test functions, and init puts it back to the defaults
    // before each one.
    Spravce_nastaveni nastaveni;

    void Zobrazit(Hlavni_okno& okno)
    {
        // Points the desktop shortcut targets into the case folder before the window is shown, so
        // that accepting the shortcut offer in the first-run test writes only there.
        okno.Dialog_nastaveni()->slozky_zastupce = {slozky->slozka.filePath("muj"), slozky->slozka.filePath("vsichni")};
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }
    QLabel* Stav_verze(Hlavni_okno& okno) { return Prvek<QLabel>(okno.Dialog_o_programu(), "stav_verze"); }
    // Counts the requests the test server has received for the version file since the Reset call
    // in init, so each test sees only its own checks.
    int Dotazu_na_verzi() { return server.server.Pocet(QStringLiteral("/verze/kinotrax.txt")); }

private slots:
    void initTestCase()
    {
        // The server is started once for the whole class; if it cannot start, every test is
        // skipped and the server's error text is reported.
        if (!server.Spustit())
            QSKIP(qPrintable(server.chyba));
        server.Obsluhovat();
    }
    void init()
    {
        // Gives each test fresh folders, clears the server's request counts and rules, and
        // restores the default settings, so no test sees the answers or requests of another.
        slozky.emplace();
        server.server.Reset();
        Vychozi_nastaveni(nastaveni);
    }

    void prvni_spusteni_az_k_pridani()
    {
        Skriptovane_otazky otazky;
        otazky.odpovedi << 1;  // the shortcut for the own account
        Hlavni_okno okno(nastaveni, true, {});
        Zobrazit(okno);
        okno.Spousteni();
        Pruvodce_f* p = okno.Dialog_pruvodce();
        QTRY_VERIFY(p->isVisible());
        QVERIFY(!okno.Povoleno());
        QCOMPARE(Prvek<QLabel>(p, "nadpis")->text(), QStringLiteral("Vítejte v programu Kinotrax"));
        // Four clicks take the wizard from page 0 to page 4, the last one. On the first run "Dále"
        // stays enabled there and the closing label is shown.
        for (int i = 0; i < 4; ++i)
            Tlacitko(p, "Dále")->click();
        QCOMPARE(p->Stranka(), 4);
        QVERIFY(Prvek<QLabel>(p, "zaver")->isVisible());
        QVERIFY(Tlacitko(p, "Dále")->isEnabled());
        bool nastaveni_zobrazeno = false;
        // Set up before the click that opens the settings dialog. The handler records whether the
        // dialog that appears is the settings dialog and accepts it, so the sequence can go on to
        // the shortcut question.
        Na_dialog([&](QWidget* d) {
            nastaveni_zobrazeno = d == okno.Dialog_nastaveni();
            okno.Dialog_nastaveni()->accept();
        });
        Tlacitko(p, "Dále")->click();
        QVERIFY(!p->isVisible());
        QVERIFY(nastaveni_zobrazeno);
        // Exactly one scripted question is asked between the settings and the add dialog: the
        // desktop shortcut offer.
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(otazky.zaznamy[0].nazev_okna, QStringLiteral("Vytvoření zástupce na ploše"));
        QTRY_VERIFY(okno.Dialog_pridat()->isVisible());
        // The wizard is back on page 0 after the sequence, ready to be opened again.
        QCOMPARE(p->Stranka(), 0);
    }

    void prvni_spusteni_ukoncene_drive()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, true, {});
        Zobrazit(okno);
        okno.Spousteni();
        Pruvodce_f* p = okno.Dialog_pruvodce();
        QTRY_VERIFY(p->isVisible());
        Tlacitko(p, "Dále")->click();
        Tlacitko(p, "Dále")->click();
        // Ends the wizard from page 2. The 50 ms wait then gives any queued next step time to
        // appear, so the checks that the settings, the add dialog and the questions never show
        // have meaning.
        Tlacitko(p, "Ukončit průvodce")->click();
        QVERIFY(!p->isVisible());
        QTest::qWait(50);
        QVERIFY(!okno.Dialog_nastaveni()->isVisible());
        QVERIFY(!okno.Dialog_pridat()->isVisible());
        QVERIFY(otazky.zaznamy.isEmpty());
        QVERIFY(okno.Povoleno());
    }

    void pruvodce_z_o_programu()
    {
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        okno.Polozka_menu(QStringLiteral("&O programu"))->trigger();
        O_programu_f* o = okno.Dialog_o_programu();
        QVERIFY(o->isVisible());
        QVERIFY(!okno.Povoleno());
        QCOMPARE(Prvek<QLabel>(o, "verze")->text(), "Verze: " + Verze_s_datem());
        // When the about box opens, the keyboard focus is on "Zavřít".
        QCOMPARE(o->focusWidget(), Tlacitko(o, "Zavřít"));
        Tlacitko(o, "Průvodce")->click();
        QVERIFY(!o->isVisible());
        Pruvodce_f* p = okno.Dialog_pruvodce();
        QTRY_VERIFY(p->isVisible());
        QVERIFY(!okno.Povoleno());
        QCOMPARE(Prvek<QLabel>(p, "nadpis")->text(), QStringLiteral("Kinotrax"));
        QVERIFY(!Tlacitko(p, "Zpět")->isEnabled());
        for (int i = 0; i < 4; ++i)
            Tlacitko(p, "Dále")->click();
        // Not on the first run: the last page stops "Dále" and has no closing line.
        QVERIFY(!Tlacitko(p, "Dále")->isEnabled());
        QVERIFY(!Prvek<QLabel>(p, "zaver")->isVisible());
        for (int i = 0; i < 4; ++i)
            Tlacitko(p, "Zpět")->click();
        QCOMPARE(p->Stranka(), 0);
        QVERIFY(!Tlacitko(p, "Zpět")->isEnabled());
        QVERIFY(Tlacitko(p, "Dále")->isEnabled());
        QTest::keyClick(p, Qt::Key_Escape);
        QVERIFY(!p->isVisible());
        QVERIFY(okno.Povoleno());
    }

    void zkratky_na_strance_2()
    {
        // Built without a parent or a main window, because only the two shortcut labels are read.
        // The counts of 20 and 18 line breaks fix how many lines each column holds.
        Pruvodce_f p(nullptr);
        const QString vlevo = Prvek<QLabel>(&p, "zkratky_vlevo")->text();
        const QString vpravo = Prvek<QLabel>(&p, "zkratky_vpravo")->text();
        QCOMPARE(vlevo.count(QLatin1Char('\n')), 20);
        QCOMPARE(vpravo.count(QLatin1Char('\n')), 18);
        QVERIFY(vlevo.startsWith(QStringLiteral("Hlavní okno:\nF1 - nový seznam\n")));
        QVERIFY(vlevo.contains(QStringLiteral("\n\nOstatní:\nEscape - zavření vedlejšího okna či konec\n")));
        QVERIFY(vlevo.endsWith(QStringLiteral("\n\nKromě těchto zkratek, můžete použít i zkratky Alt + podtržené písmeno.")));
        QVERIFY(vpravo.contains(QStringLiteral("\nControl + Shift + mezerník - skočit na filtr druhého hodnocení\n\nPřidat:\n")));
        QVERIFY(vpravo.endsWith(QStringLiteral("\nmezerník (nalezené filmy) - skočit na seznam")));
    }

    void zjistit_verzi_v_o_programu_data()
    {
        QTest::addColumn<QString>("na_serveru");
        QTest::addColumn<bool>("selhat");
        QTest::addColumn<QString>("stav");
        QTest::addColumn<QString>("tlacitko");  // "" = hidden
        // A server version newer than the built-in one reports "not current" and turns the button
        // into "Aktualizovat". The built-in version hides the button, and a failed request keeps
        // "Zjistit verzi" so the check can be tried again.
        QTest::newRow("novejsi") << "9912319" << false << "Verze není aktuální." << "Aktualizovat";
        QTest::newRow("aktualni") << Vestavena_verze() << false << "Verze je aktuální." << "";
        QTest::newRow("selhani") << "" << true << "Nepodařilo se zjistit aktuální verzi." << "Zjistit verzi";
    }
    void zjistit_verzi_v_o_programu()
    {
        QFETCH(QString, na_serveru);
        QFETCH(bool, selhat);
        QFETCH(QString, stav);
        QFETCH(QString, tlacitko);
        server.Nastavit(na_serveru);
        if (selhat)
            server.server.Pravidla(QJsonArray{QJsonObject{{"cesta", "/verze/kinotrax.txt"}, {"selhat", "500"}}});
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) { n.aktualizace = 1; });
        Skriptovane_otazky otazky;
        otazky.odpovedi << (selhat ? QVariant::fromValue(Odpoved::ne) : QVariant(1));  // "&Připomenout příště"
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        okno.Polozka_menu(QStringLiteral("&O programu"))->trigger();
        // Opening the about box alone does not query the server; the label fills only after the
        // button is clicked.
        QVERIFY(Stav_verze(okno)->text().isEmpty());  // not checked yet
        Tlacitko(okno.Dialog_o_programu(), "Zjistit verzi")->click();
        QCOMPARE(Stav_verze(okno)->text(), stav);
        QPushButton* b = Prvek<QPushButton>(okno.Dialog_o_programu(), "zjistit_verzi");
        QCOMPARE(b->isVisible(), !tlacitko.isEmpty());
        if (!tlacitko.isEmpty())
            QCOMPARE(b->text(), tlacitko);
        // Only the newer-version row asks the download question. Its title, text, type and three
        // button names are checked, and cancelling counts as button index 1.
        if (na_serveru == "9912319") {
            QCOMPARE(otazky.zaznamy.size(), 1);
            const Zaznam_otazky& z = otazky.zaznamy[0];
            QCOMPARE(z.nazev_okna, QStringLiteral("Aktualizace"));
            QCOMPARE(z.text, otazka_stazeni);
            QCOMPARE(z.typ, Typ_zpravy::otazka);
            QCOMPARE(z.nazvy_tlacitek, QStringList({"&Nepřipomínat", "&Připomenout příště", "&Stáhnout"}));
            QCOMPARE(z.vychozi_zruseni, 1);
        }
        // Neither "remind next time" nor a failed check stores a version to skip.
        QVERIFY(nastaveni->nestahovat_verzi.isEmpty());
    }

    void nepripominat_a_stav_pri_startu()
    {
        server.Nastavit(QStringLiteral("9912319"));
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) {
            n.aktualizace = 1;
            n.posledni_verze = Vestavena_verze();
        });
        Skriptovane_otazky otazky;
        // Index 0 makes the window store the offered version in nestahovat_verzi. The inner block
        // destroys this window before the second one is built.
        otazky.odpovedi << 0;  // "&Nepřipomínat"
        {
            Hlavni_okno okno(nastaveni, false, {});
            Zobrazit(okno);
            okno.Zkontrolovat_verzi();
            QCOMPARE(otazky.zaznamy.size(), 1);
            QCOMPARE(nastaveni->nestahovat_verzi, QStringLiteral("9912319"));
        }
        // The next start knows a newer version exists and asks no more about it.
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        // The second window shows "not current" as soon as it starts, before any new check.
        QCOMPARE(Stav_verze(okno)->text(), QStringLiteral("Verze není aktuální."));
        okno.Zkontrolovat_verzi();
        QCOMPARE(otazky.zaznamy.size(), 1);
        // The second check still queries the server, which makes two requests in all, but it asks
        // nothing because the version is marked to skip.
        QCOMPARE(Dotazu_na_verzi(), 2);
    }

    void nova_verze_misto_kontroly()
    {
        // The first start of a new version shows what is new and leaves the server alone; its
        // close records the version.
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) { n.posledni_verze = QStringLiteral("2001011"); });
        Skriptovane_otazky otazky;
        // posledni_verze holds an older value than the built-in one, so Zkontrolovat_verzi shows
        // the "Nová verze" window and makes no request.
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        QString verze, novinky;
        Na_dialog([&](QWidget* d) {
            QCOMPARE(d, okno.Okno_nova_verze());
            QCOMPARE(d->windowTitle(), QStringLiteral("Nová verze"));
            verze = Prvek<QLabel>(d, "verze")->text();
            novinky = Prvek<QLabel>(d, "novinky")->text();
            QTest::keyClick(d, Qt::Key_Return);
        });
        okno.Zkontrolovat_verzi();
        QVERIFY(!okno.Okno_nova_verze()->isVisible());
        QCOMPARE(verze, "Program Kinotrax byl aktualizován na verzi: " + Verze_s_datem());
        QVERIFY(novinky.startsWith(QStringLiteral("Novinky v této verzi: - ")));
        QCOMPARE(Dotazu_na_verzi(), 0);
        // Closing the main window writes Kinotrax.ini in the data folder with posledni_verze set
        // to the built-in version.
        QVERIFY(okno.close());
        Nastaveni_programu zapsano;
        QVERIFY(Nacist_nastaveni(Datova_slozka() + "Kinotrax.ini", zapsano));
        QCOMPARE(zapsano.posledni_verze, Vestavena_verze());
    }

    void jen_na_vyzadani_bez_kontroly()
    {
        // With this aktualizace value and posledni_verze already equal to the built-in version, a
        // check at start sends no request to the server.
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) {
            n.aktualizace = 2;
            n.posledni_verze = Vestavena_verze();
        });
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        okno.Zkontrolovat_verzi();
        QCOMPARE(Dotazu_na_verzi(), 0);
    }

    void prenosna_kopie_otevre_relativni_seznam()
    {
        // The settings of a portable copy name the list relative to the copy's folder.
        QVERIFY(!Zapsat_seznam(Datova_slozka() + "můj seznam.xls", {{"Film"}}, "Název").isEmpty());
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) {
            n.seznam = QStringLiteral("můj seznam.xls");
            n.vybrat_seznam = false;
        });
        // The current directory is moved to the case folder before the window starts. The expected
        // path is still the data folder joined with the stored name, and the list holds the one
        // film written above.
        QDir::setCurrent(slozky->slozka.path());
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        okno.Spousteni();
        Pockat_na_otevreni(okno);
        QCOMPARE(okno.seznam.cesta, Datova_slozka() + "můj seznam.xls");
        QCOMPARE(okno.seznam.Pocet_filmu(), 1);
    }

    void prenosna_verze_v_datove_slozce()
    {
        // A target inside the data folder fails; the retry question repeats with the same folder.
        Skriptovane_otazky otazky;
        // The first answer picks a folder inside the data folder, "ano" asks for a retry and "ne"
        // gives up. So the retry question appears twice after the folder picker.
        otazky.odpovedi << QVariant(Datova_slozka() + "kopie") << QVariant::fromValue(Odpoved::ano)
                        << QVariant::fromValue(Odpoved::ne);
        Hlavni_okno okno(nastaveni, false, {});
        Zobrazit(okno);
        okno.Polozka_menu(QStringLiteral("Vytvořit přenosnou ve&rzi"))->trigger();
        QCOMPARE(otazky.zaznamy.size(), 3);
        QCOMPARE(otazky.zaznamy[0].druh, QStringLiteral("slozka"));
        for (int i : {1, 2}) {
            QCOMPARE(otazky.zaznamy[i].nazev_okna, QStringLiteral("Vytvoření přenosné verze"));
            QCOMPARE(otazky.zaznamy[i].text, QStringLiteral("Nepodařilo se vytvořit přenosnou verzi. Přejete si to zkusit znovu?"));
        }
    }
};

// QTEST_MAIN supplies main() and runs every private slot in order. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Test_pruvodce_a_o_programu)
#include "test_pruvodce_a_o_programu.moc"
