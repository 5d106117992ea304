// The main window around the download job, against the fake ČSFD server: pasting addresses adds
// films and leaves the window usable with the new film selected; F5 updates the marked films and
// clears the marks; the window is disabled while a job runs; a rating sent from the rating dialog
// after playing leaves the film selected and watched and the marks cleared.
#include "app/hlavni_okno.h"
#include "browse/mrizka.h"
#include "browse/ohodnoceni_f.h"
#include "files/soubory_filmu.h"
#include "fetch/http_klient.h"
#include "fetch/nacitani_dat_f.h"
#include "fetch/pridat_f.h"
#include "fetch/zmenit_nazev_f.h"
#include "fetch/uloha_stahovani.h"
#include "support/nastaveni_testu.h"
#include "support/cas.h"
#include "support/falesny_server.h"
#include "support/pusteni.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"
#include "support/ucet_csfd.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// A small film page with a year, so the new films pass the default year filter.
QJsonObject Stranky_filmu()
{
    return QJsonObject{{"cesta", "/film/*"},
                       {"telo", QString(3000, u' ') + QStringLiteral("<h1>Ze stránky</h1><div class=\"origin\">USA"
                                                                     "<span class=\"bullet\"></span>1999</div>")}};
}

}  // namespace

class Test_hlavni_okno_stahovani : public QObject {
    Q_OBJECT

    Falesny_server server;
    Zkraceny_cas cas{0.01};
    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    QString Film(int cislo) const { return server.Adresa(QStringLiteral("/film/%1").arg(cislo)); }

    // A list of films titled "Film N" with their addresses on the fake server.
    QString Seznam(int pocet)
    {
        QVector<QStringList> radky;
        for (int i = 1; i <= pocet; ++i) {
            QStringList r(26, QString());
            r[0] = QStringLiteral("Film %1").arg(i);
            r[5] = QStringLiteral("1999");
            r[21] = Film(i);
            radky << r;
        }
        return Zapsat_seznam(slozky->slozka.filePath(QStringLiteral("seznam.xls")), radky);
    }

    void Otevrit(Hlavni_okno& okno, const QString& cesta)
    {
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.seznam.k_otevreni = cesta;
        okno.Otevrit(true);
        QTRY_VERIFY_WITH_TIMEOUT(!okno.casovac_druha_faze.isActive() && !okno.casovac_treti_faze.isActive(), 5000);
        QTRY_VERIFY(okno.Povoleno());
    }

    bool Pockat_na_konec(Hlavni_okno& okno)
    {
        QSignalSpy konec(okno.Uloha(), &Uloha_stahovani::dokonceno);
        return konec.wait(30000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby(true);
        server.Pravidla({Stranky_filmu()});
    }
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }

    void vlozeni_adres_prida_filmy()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(!okno.Tlacitko("Aktuali&zovat")->isEnabled());
        QVERIFY(okno.Tlacitko("&Přidat")->isEnabled());

        QApplication::clipboard()->setText(QStringLiteral("%1\n%2\n%1").arg(Film(11), Film(12)));
        QSignalSpy spusteno(&okno.Uloha()->Beh(), &Beh_ulohy::spusteno);
        QTest::keyClick(&okno, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(spusteno.size(), 1);
        QVERIFY(!okno.Povoleno());
        QVERIFY(okno.Okno_nacitani()->isVisible());
        QVERIFY(Pockat_na_konec(okno));

        QCOMPARE(okno.seznam.Pocet_filmu(), 2);
        QVERIFY(okno.Povoleno());
        QVERIFY(!okno.Okno_nacitani()->isVisible());
        QVERIFY(okno.Tlacitko("Aktuali&zovat")->isEnabled());
        QVERIFY(okno.Tlacitko("&Nový seznam")->isEnabled());
        QVERIFY(okno.Polozka_kontextoveho_menu("&Aktualizovat")->isEnabled());
        QVERIFY(okno.seznam.zmeneno);
        QVERIFY(okno.Mrizka_filmu()->isColumnHidden(+Sloupec::zaskrtnuto));
        // The list had no films: its first film is the selected one.
        QCOMPARE(okno.Mrizka_filmu()->Aktualni_radek(), 0);
        QVERIFY(otazky.zaznamy.isEmpty());

        // Text without a film address does nothing.
        QApplication::clipboard()->setText(QStringLiteral("nic"));
        QTest::keyClick(&okno, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(spusteno.size(), 1);
    }

    void pustene_soubory_projdou_dialogem_pridat()
    {
        if (!QFile::exists(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/csfd/hledat-matrix-2026.html")))
            QSKIP("the captured pages are not beside the project");
        server.Pravidla({QJsonObject{{"cesta", "/hledat/*"}, {"soubor", "csfd/hledat-matrix-2026.html"}}, Stranky_filmu()});
        QStringList soubory;
        for (const char* nazev : {"Matrix.1999.mkv", "Matrix.Reloaded.2003.mkv"}) {
            QFile f(slozky->slozka.filePath(QString::fromUtf8(nazev)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("data");
            soubory << f.fileName();
        }
        Skriptovane_otazky otazky;
        otazky.odpovedi << 2;  // "&Filmy"
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QSignalSpy konec(okno.Uloha(), &Uloha_stahovani::dokonceno);
        Pustit(&okno, soubory);
        QCOMPARE(otazky.Texty(), QStringList({"Jsou vložené soubory filmy nebo seriál?"}));
        Pridat_f* pridat = okno.Dialog_pridat();
        QVERIFY(pridat->isVisible());
        QVERIFY(!okno.Povoleno());
        QVERIFY(konec.wait(30000));  // the search
        QTRY_VERIFY(pridat->isEnabled());
        auto* tlacitko = pridat->findChild<QPushButton*>(QStringLiteral("Zavřít a přidat"));
        QVERIFY(tlacitko && tlacitko->isEnabled());
        tlacitko->click();
        QVERIFY(!pridat->isVisible());
        QVERIFY(konec.wait(30000));  // the adding
        QCOMPARE(okno.seznam.Pocet_filmu(), 2);
        QStringList soubory_filmu;
        for (int r = 0; r < 2; ++r)
            soubory_filmu << okno.seznam.tabulka.Bunka(r, Sloupec::files);
        soubory_filmu.sort();
        QCOMPARE(soubory_filmu, QStringList({soubory[0] + " (4)|", soubory[1] + " (4)|"}));
        QTRY_VERIFY(okno.Povoleno());
    }

    void zavreni_behem_stahovani()
    {
        Skriptovane_otazky otazky;
        const QString cil = slozky->slozka.filePath(QStringLiteral("novy.xls"));
        otazky.odpovedi << cil;  // the list without a file is saved under a chosen name
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QApplication::clipboard()->setText(QStringLiteral("%1 %2 %3").arg(Film(21), Film(22), Film(23)));
        QTest::keyClick(&okno, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(okno.Uloha()->Bezi());
        // A list dropped meanwhile is not opened under the job.
        const QString jiny = Seznam(1);
        Pustit(&okno, {jiny});
        QVERIFY(okno.seznam.cesta != jiny);
        // The window stays until the film under way is done, then closes by itself.
        QVERIFY(!okno.close());
        QVERIFY(okno.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!okno.isVisible(), 30000);
        QVERIFY(!okno.Uloha()->Bezi());
        QCOMPARE(okno.seznam.Pocet_filmu(), 1);  // the film under way was finished
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(otazky.zaznamy[0].druh, QStringLiteral("ulozit"));
        QVERIFY(QFileInfo::exists(cil));
    }

    void dialog_pridat_behem_hledani()
    {
        Skriptovane_otazky otazky;
        server.Pravidla({QJsonObject{{"cesta", "/hledat/*"}, {"selhat", "zasek"}, {"zasek_s", "1"}, {"kolikrat", "1"}},
                         QJsonObject{{"cesta", "/hledat/*"}, {"telo", QString(3000, u' ') + "<html></html>"}}});
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.Tlacitko("&Přidat")->click();
        Pridat_f* pridat = okno.Dialog_pridat();
        QVERIFY(pridat->isVisible());
        pridat->findChild<QLineEdit*>("hledani")->setText("Nic takového");
        QSignalSpy konec(okno.Uloha(), &Uloha_stahovani::dokonceno);
        pridat->findChild<QPushButton*>("Vyhledat")->click();
        QVERIFY(okno.Uloha()->Bezi());
        // Minimised while the job runs, the dialog leaves the main window disabled...
        pridat->setWindowState(Qt::WindowMinimized);
        QVERIFY(!okno.Povoleno());
        // ...and closed, the window is usable again once the search is done.
        pridat->close();
        QVERIFY(konec.wait(30000));
        QTRY_VERIFY(okno.Povoleno());
        QVERIFY(okno.Tlacitko("&Přidat")->isEnabled());
        server.Pravidla({Stranky_filmu()});
    }

    void f5_aktualizuje_oznacene()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, false, {});
        Otevrit(okno, Seznam(4));
        server.Reset();
        server.Pravidla({Stranky_filmu()});
        Mrizka* mrizka = okno.Mrizka_filmu();
        for (int r : {1, 3})
            mrizka->Prepnout_oznaceni(r);
        QCOMPARE(okno.seznam.tabulka.Pocet_vybranych(), 2);
        mrizka->Nastavit_aktualni_radek(2);
        const QString vybrany = okno.seznam.tabulka.Bunka(2, Sloupec::url);
        QTest::keyClick(&okno, Qt::Key_F5);
        QVERIFY(Pockat_na_konec(okno));
        // The film selected before stays selected, wherever the new titles sorted it.
        QCOMPARE(okno.seznam.tabulka.Bunka(mrizka->Aktualni_radek(), Sloupec::url), vybrany);
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/film/")), 2);
        QCOMPARE(okno.seznam.tabulka.Pocet_vybranych(), 0);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(okno.seznam.tabulka.Bunka(r, Sloupec::vybrano), QStringLiteral("0"));
        QVERIFY(okno.Povoleno());
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    // The hidden "Odeslat" of the rating dialog: the rating is kept and sent; at the end the
    // played film is still selected, counts as watched, and the marks are gone.
    void hodnoceni_odeslane_po_prehrani()
    {
        Skriptovane_otazky otazky;
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) {
            n.login = QStringLiteral("divak");
            n.heslo = heslo_uctu_csfd;
        });
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) { n.vyzvat_k_ohodnoceni = true; });
        Hlavni_okno okno(nastaveni, false, {});
        Otevrit(okno, Seznam(3));
        server.Reset();
        server.Pravidla({QJsonObject{{"cesta", "/film/*"}, {"telo", Stranka_hodnoceni()}}});
        QStringList prehrano;
        okno.prehravac.otevrit = [&](const QString& s) { prehrano << s; };
        const QString soubor = slozky->slozka.filePath(QStringLiteral("Film 2.mkv"));
        Zapsat_soubor(soubor, 3);
        Mrizka* mrizka = okno.Mrizka_filmu();
        const int radek = 1;
        okno.seznam.tabulka.Nastavit_bunku(radek, Sloupec::files, Text_zaznamu(soubor, 3) + u'|');
        for (int r : {0, 2})
            mrizka->Prepnout_oznaceni(r);
        mrizka->Nastavit_aktualni_radek(radek);
        okno.Tlacitko("Přehrát")->click();
        QCOMPARE(prehrano, QStringList{soubor});
        okno.casovac_zhlednuti.start(0);
        Ohodnoceni_f* dialog = okno.Dialog_ohodnoceni();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!dialog->Odeslat()->isVisible());
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(55, 10));  // three stars
        QCOMPARE(dialog->Zvolena_hodnota(), QStringLiteral("3"));

        dialog->Odeslat()->click();
        QVERIFY(okno.Uloha()->Bezi());
        QCOMPARE(okno.Okno_nacitani()->windowTitle(), QStringLiteral("Odesílání dat"));
        QVERIFY(Pockat_na_konec(okno));

        const auto formulare = Formulare_csfd(server);
        QCOMPARE(formulare.size(), 2);
        QVERIFY(formulare[0].first.startsWith("/login?service="));
        QCOMPARE(formulare[1].first, QStringLiteral("/film/2/recenze/"));
        QCOMPARE(formulare[1].second["_value_"].toString(), QStringLiteral("h60"));
        const int vybrany = mrizka->Aktualni_radek();
        QCOMPARE(okno.seznam.tabulka.Bunka(vybrany, Sloupec::url), Film(2));
        QCOMPARE(okno.seznam.tabulka.Bunka(vybrany, Sloupec::userRating), QStringLiteral("3"));
        QCOMPARE(okno.seznam.tabulka.Bunka(vybrany, Sloupec::watched), QDate::currentDate().toString(QStringLiteral("yyyyMM")));
        QCOMPARE(okno.seznam.tabulka.Pocet_vybranych(), 0);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(okno.seznam.tabulka.Bunka(r, Sloupec::vybrano), QStringLiteral("0"));
        QTRY_VERIFY(okno.Povoleno());
        QTRY_COMPARE(okno.focusWidget(), static_cast<QWidget*>(mrizka));
        QVERIFY(otazky.zaznamy.isEmpty());
        server.Pravidla({Stranky_filmu()});
    }

    // "Změnit &název" with an own name: the film moves to its new place in the sorted list, stays
    // selected, and the list is changed; the window is disabled while the dialog is up.
    void zmena_nazvu()
    {
        Skriptovane_otazky otazky;
        Hlavni_okno okno(nastaveni, false, {});
        Otevrit(okno, Seznam(3));
        Mrizka* mrizka = okno.Mrizka_filmu();
        mrizka->Nastavit_aktualni_radek(0);
        QCOMPARE(okno.seznam.tabulka.Bunka(mrizka->Aktualni_radek(), Sloupec::title), QStringLiteral("Film 1"));
        QAction* zmenit = okno.findChild<QAction*>(QStringLiteral("zmenit_nazev"));
        QVERIFY(zmenit && zmenit->isEnabled());

        zmenit->trigger();
        Zmenit_nazev_f* dialog = okno.Dialog_zmenit_nazev();
        QVERIFY(dialog->isVisible());
        QVERIFY(!okno.Povoleno());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isEnabled(), 20000);
        // The small page lists no names: only an own name can be given.
        QCOMPARE(dialog->Nazvy()->rowCount(), 0);
        dialog->Vlastni()->setText(QStringLiteral("Zzz"));
        dialog->Ok()->click();

        QVERIFY(!dialog->isVisible());
        QVERIFY(okno.Povoleno());
        QVERIFY(okno.seznam.zmeneno);
        const int radek = mrizka->Aktualni_radek();
        QCOMPARE(okno.seznam.tabulka.Bunka(radek, Sloupec::title), QStringLiteral("Zzz"));
        QCOMPARE(radek, 2);
        QCOMPARE(okno.seznam.tabulka.Bunka(radek, Sloupec::url), Film(1));
        QVERIFY(otazky.zaznamy.isEmpty());
    }
};

QTEST_MAIN(Test_hlavni_okno_stahovani)
#include "test_hlavni_okno_stahovani.moc"
