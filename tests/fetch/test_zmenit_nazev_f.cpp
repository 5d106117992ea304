// The dialog "Změnit název" over a real titles job against the fake ČSFD server: the names of
// today's film page with their flags, the choice and the own name given back by "OK", and a page
// that cannot be read.
#include "fetch/nacitani_dat_f.h"
#include "fetch/uloha_stahovani.h"
#include "fetch/zmenit_nazev_f.h"
#include "list/seznam.h"
#include "support/cas.h"
#include "support/falesny_server.h"
#include "support/nastaveni_testu.h"
#include "support/okoli_ulohy.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using Zmena = std::optional<QString>;
// Lets Zmena travel inside QVariant, which the test data columns, the QSignalSpy records of the
// zmenit signal and value<Zmena>() all need. An empty optional means the cell is left unchanged,
// and a set one carries the new name.
Q_DECLARE_METATYPE(Zmena)

class Test_zmenit_nazev_f : public QObject, Okoli_ulohy {
    Q_OBJECT

    Falesny_server server;
    Docasna_datova_slozka data;
    Zkraceny_cas cas{0.01};
    std::unique_ptr<QWidget> hlavni;
    // Both widgets are parented to hlavni and are deleted with it in cleanup. They are valid only
    // between init and cleanup, because init builds new ones for each case.
    Zmenit_nazev_f* dialog = nullptr;
    Nacitani_dat_f* nacitani = nullptr;

    // Opens the dialog for the only film and waits until its names are in.
    void Otevrit(Sloupec cil)
    {
        // Row 0 is the only row each case adds. The dialog shows at once but stays disabled while
        // the names load, so the case first checks that it is disabled and then waits up to 20 s
        // for it to become enabled.
        dialog->Aktivovat(0, cil);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isEnabled(), 20000);
        // Checked after the enable so that the wait is known to end only when the fetch job has
        // finished.
        QVERIFY(!uloha->Bezi());
    }

    // Reads column 1 of the names table, top to bottom; column 0 holds only the country flag,
    // which nazvy_s_vlajkami checks on its own.
    QStringList Nazvy() const
    {
        QStringList n;
        for (int r = 0; r < dialog->Nazvy()->rowCount(); ++r)
            n << dialog->Nazvy()->item(r, 1)->text();
        return n;
    }

private slots:
    void initTestCase()
    {
        // Registered before any case, because QFETCH and the signal spies convert Zmena through
        // QVariant.
        qRegisterMetaType<Zmena>();
        // Skips every case of the class when the captured film page is absent, before the server
        // is started.
        if (!QFile::exists(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/csfd/film-na-spatne-strane-2026.html")))
            QSKIP("the captured pages are not beside the project");
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby();
    }
    void init()
    {
        // Each case starts from a clean server. Any path beginning /film/1 gets the captured page,
        // and any path beginning /film/2 fails with HTTP 503.
        server.Reset();
        server.Pravidla({QJsonObject{{"cesta", "/film/1*"}, {"soubor", "csfd/film-na-spatne-strane-2026.html"}},
                         QJsonObject{{"cesta", "/film/2*"}, {"selhat", "503"}}});
        Vytvorit_ulohu();
        hlavni = std::make_unique<QWidget>();
        nacitani = new Nacitani_dat_f(uloha->Beh(), hlavni.get());
        dialog = new Zmenit_nazev_f(*uloha, hlavni.get());
    }
    void cleanup()
    {
        // The widgets go first, because the dialog was built on *uloha; cancelling the job while
        // they still exist would leave them holding a job that is gone.
        hlavni.reset();
        Zrusit_ulohu();
    }

    void nazvy_s_vlajkami_data()
    {
        QTest::addColumn<int>("cil");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QString>("vlastni");  // typed before "OK"; "" = the second name is chosen
        QTest::addColumn<Zmena>("zmena");
        // The title case gets one name. With vlastni empty, row 0 is selected, so "OK" sends that
        // name.
        QTest::newRow("název, vybraný ze seznamu")
            << +Sloupec::title << "Změnit název" << QStringList{"Na zlej strane"} << "" << Zmena("Na zlej strane");
        // The original-title case lists two names. A typed own name is what "OK" sends, and no row
        // is selected first.
        QTest::newRow("originální název, vlastní")
            << +Sloupec::originalTitle << "Změnit originální název" << QStringList{"Na špatné straně", "Na zlej strane"}
            << "Beton" << Zmena("Beton");
    }
    void nazvy_s_vlajkami()
    {
        QFETCH(int, cil);
        QFETCH(QString, titulek);
        QFETCH(QStringList, nazvy);
        QFETCH(QString, vlastni);
        QFETCH(Zmena, zmena);
        Radek_filmu r;
        r[Sloupec::title] = QStringLiteral("Na špatné straně");
        r[Sloupec::originalTitle] = QStringLiteral("Dragged Across Concrete");
        r[Sloupec::url] = server.Adresa(QStringLiteral("/film/1-na-spatne-strane;https://imdb.example/title/tt1/"));
        seznam->tabulka.Pridat_radek(r);
        Skriptovane_otazky otazky;

        Otevrit(Sloupec_c(cil));
        QCOMPARE(dialog->windowTitle(), titulek);
        // The status text still reads "Probíhá načítání názvů" after the names are in.
        QCOMPARE(nacitani->Stav()->text(), QStringLiteral("Probíhá načítání názvů"));
        QCOMPARE(Nazvy(), nazvy);
        // A page that loads gives no question to the user.
        QVERIFY(otazky.zaznamy.isEmpty());
        // Only the ČSFD part of column 21 is read.
        QCOMPARE(server.Pocet(QStringLiteral("/film/1-na-spatne-strane")), 1);
        // Every country here has a flag picture: the picture, and the country only as the hint.
        for (int i = 0; i < dialog->Nazvy()->rowCount(); ++i) {
            const QTableWidgetItem* zeme = dialog->Nazvy()->item(i, 0);
            QVERIFY(!zeme->icon().isNull());
            QVERIFY(zeme->text().isEmpty());
        }
        // The last row is the Slovak name; in the title case that is row 0, since nazvy has one
        // entry.
        QCOMPARE(dialog->Nazvy()->item(nazvy.size() - 1, 0)->toolTip(), QStringLiteral("Slovensko"));
        QVERIFY(dialog->Nazvy()->isEnabled());
        // With names present, focus goes to the table. stranka_selze shows that it goes to the
        // own-name field when there are none.
        QCOMPARE(dialog->focusWidget(), dialog->Nazvy());

        QSignalSpy zmeny(dialog, &Zmenit_nazev_f::zmenit);
        QSignalSpy zavreno(dialog, &Zmenit_nazev_f::zavreno);
        // Only the chosen-name case selects a row, which is the last one (nazvy.size() - 1).
        if (vlastni.isEmpty())
            dialog->Nazvy()->setCurrentCell(nazvy.size() - 1, 1);
        dialog->Vlastni()->setText(vlastni);
        dialog->Ok()->click();
        QCOMPARE(zmeny.size(), 1);
        QCOMPARE(zmeny[0][0].value<Sloupec>(), Sloupec_c(cil));
        QCOMPARE(zmeny[0][1].value<Zmena>(), zmena);
        // "OK" hides the dialog, emits zavreno once and empties both the table and the field, so
        // the next opening starts bare.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(zavreno.size(), 1);
        QCOMPARE(dialog->Nazvy()->rowCount(), 0);
        QVERIFY(dialog->Vlastni()->text().isEmpty());
    }

    // A page that keeps failing: five silent retries, then Yes/No; No leaves only the own name.
    void stranka_selze()
    {
        Radek_filmu r;
        r[Sloupec::title] = QStringLiteral("Film");
        r[Sloupec::url] = server.Adresa(QStringLiteral("/film/2-film"));
        seznam->tabulka.Pridat_radek(r);
        Skriptovane_otazky otazky;
        // The first question is answered Yes, which brings a second round of attempts, and the
        // second is answered No.
        otazky.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);

        Otevrit(Sloupec::title);
        QCOMPARE(otazky.Texty(), QStringList(2, QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?")));
        QCOMPARE(otazky.zaznamy[0].nazev_okna, QStringLiteral("Stahování dat"));
        QCOMPARE(otazky.zaznamy[0].tlacitka, Tlacitka::ano_ne);
        // 12 is two rounds of six requests: the first attempt plus five silent retries before each
        // of the two questions.
        QCOMPARE(server.Pocet(QStringLiteral("/film/2-film")), 12);
        // A failed download is only asked about and leaves the error log empty.
        QVERIFY(Precist_log_chyb().isEmpty());
        QCOMPARE(dialog->Nazvy()->rowCount(), 0);
        // With no names, the table is disabled and focus goes to the own-name field.
        QVERIFY(!dialog->Nazvy()->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->Vlastni());

        // "OK" with nothing typed and no names changes no cell, but still answers.
        QSignalSpy zmeny(dialog, &Zmenit_nazev_f::zmenit);
        dialog->Ok()->click();
        QCOMPARE(zmeny.size(), 1);
        QCOMPARE(zmeny[0][1].value<Zmena>(), Zmena());
    }
};

QTEST_MAIN(Test_zmenit_nazev_f)
#include "test_zmenit_nazev_f.moc"
