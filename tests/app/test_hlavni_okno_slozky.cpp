// The main window's watched folders and missing files driven offscreen: the file check right
// after opening (an answer of "Soubor neexistuje" that removes a film), the scan after opening
// that shows "Nalezené soubory" and hands its files to "Přidat", Ctrl+1 with nothing new,
// Ctrl+2 removing the films whose files are gone, down to none, and "Změnit umístění souborů" on
// the marked films.
#include "app/hlavni_okno.h"
#include "browse/mrizka.h"
#include "fetch/pridat_f.h"
#include "fetch/pridavani.h"
#include "fetch/uloha_stahovani.h"
#include "files/nalezene_soubory_f.h"
#include "files/soubory_filmu.h"
#include "list/vedlejsi_soubory.h"
#include "support/falesny_server.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Each private slot is run by QTest in turn, with init before and cleanup after each, so every
// test function builds its own main window over a fresh case folder and default settings.
class Test_hlavni_okno_slozky : public QObject {
    Q_OBJECT

    Falesny_server server;
    // Emplaced in init and reset in cleanup; C dereferences it, so C may be called only inside a
    // test function.
    std::optional<Slozky_pripadu> slozky;
    // Reset by Vychozi_nastaveni in init; Rezim then changes only the behaviour area for the one
    // test that needs it.
    Spravce_nastaveni nastaveni;

    // Every path a test writes or expects goes through here, so all of them lie in the current
    // case folder.
    QString C(const QString& nazev) const { return slozky->slozka.filePath(nazev); }

    // Films as (title, column 19).
    QString Seznam_s(const QList<std::pair<QString, QString>>& filmy, const QStringList& sledovane = {})
    {
        // Each row gets 26 empty cells, and only title, year, files, url and serial are filled;
        // the url is the title appended to a fixed address.
        QVector<QStringList> radky;
        for (const auto& [nazev, soubory] : filmy) {
            QStringList r(26, QString());
            r[+Sloupec::title] = nazev;
            r[+Sloupec::year] = "1999";
            r[+Sloupec::files] = soubory;
            r[+Sloupec::url] = "https://www.csfd.cz/film/" + nazev;
            r[+Sloupec::serial] = "0";
            radky << r;
        }
        // The list is always written as seznam.xls; the path of the watched-folders side file is
        // derived from the list path, so the window finds it next to the list.
        const QString cesta = Zapsat_seznam(C("seznam.xls"), radky);
        const QString s = Cesta_vedlejsiho_souboru(Vedlejsi_soubor::sledovane_slozky, cesta);
        // The side file and its folder are made only when watched folders are given. qFatal ends
        // the whole test run, not just the current function, when the list or side file cannot be
        // written.
        if (cesta.isEmpty() || (!sledovane.isEmpty() && !(QDir().mkpath(QFileInfo(s).path()) && Zapsat_vedlejsi_soubor(s, sledovane))))
            qFatal("nelze zapsat seznam");
        return cesta;
    }

    // Titles in table order, compared against the films expected to remain.
    static QStringList Nazvy(Hlavni_okno& okno)
    {
        QStringList n;
        for (const Radek_filmu& r : okno.seznam.tabulka.Radky())
            n << r[Sloupec::title];
        return n;
    }

    // kontrola_po_otevreni uses 1, where the check after opening asks about a missing file;
    // odebrat_chybejici uses 2, where a film with a missing file stays until Ctrl+2 or its menu
    // item.
    void Rezim(int pokud_neexistuje)
    {
        nastaveni.Zmenit(Oblast::chovani, [pokud_neexistuje](Nastaveni_programu& n) { n.pokud_neexistuje = pokud_neexistuje; });
    }

private slots:
    // The fake server is started once for all test functions; nalezene_predany_k_pridani sends its
    // search to it.
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby();
    }
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    void cleanup() { slozky.reset(); }

    // a.mkv is never written, so only A's file is missing; B's one-byte file exists.
    void kontrola_po_otevreni()
    {
        Rezim(1);
        Zapsat_soubor(C("b.mkv"), 1);
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", Text_zaznamu(C("a.mkv"), 1) + "|"}, {"B", Text_zaznamu(C("b.mkv"), 1) + "|"}}));
        // Interval 0 so the stages after opening run at once.
        okno.casovac_druha_faze.setInterval(0);
        // The question comes in the middle of opening: answered when it shows.
        QString nazev;
        // Polls every 20 ms for a modal dialog and answers only the first one it sees, stopping
        // itself so the answer is given once.
        QTimer hlidka;
        connect(&hlidka, &QTimer::timeout, this, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                hlidka.stop();
                nazev = d->windowTitle();
                d->findChild<QPushButton*>("Odebrat film")->click();
            }
        });
        hlidka.start(20);
        Zobrazit_a_otevrit(okno);
        QCOMPARE(nazev, QStringLiteral("Soubor neexistuje"));
        QCOMPARE(Nazvy(okno), QStringList{"B"});
        QVERIFY(okno.seznam.zmeneno);
    }

    // Filmy holds Nový.mkv and B.mkv; B.mkv is already in the list, so only Nový should be found.
    void prohledani_po_otevreni()
    {
        Skriptovane_otazky o;
        Zapsat_soubor(C("Filmy/Nový.mkv"), 1);
        Zapsat_soubor(C("Filmy/B.mkv"), 1);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"B", Text_zaznamu(C("Filmy/B.mkv"), 1) + "|"}}, {C("Filmy")}));
        okno.casovac_druha_faze.setInterval(0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // Spousteni is called by hand after the window is active; the scan of the watched folders
        // follows it.
        okno.Spousteni();
        Nalezene_soubory_f* d = okno.Dialog_nalezene();
        QTRY_VERIFY(d->isVisible());
        QCOMPARE(d->Mrizka()->rowCount(), 1);
        QCOMPARE(d->Mrizka()->item(0, 0)->text(), QStringLiteral("Nový"));
        // The third column holds the folder with a trailing slash; the first shows the name
        // without its extension.
        QCOMPARE(d->Mrizka()->item(0, 2)->text(), C("Filmy/"));
        // The main window stays disabled while the found-files dialog is shown.
        QVERIFY(!okno.Povoleno());
        d->findChild<QPushButton*>("Zavřít")->click();
        QTRY_VERIFY(okno.Povoleno());
        QVERIFY(okno.seznam.ignorovane.isEmpty());  // closing ignores nothing
        QVERIFY(o.zaznamy.isEmpty());

        // Ctrl+1 finds it again; ignored, it is found no more, and the scan asks about the folders.
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTest::keyClick(&okno, Qt::Key_1, Qt::ControlModifier);
        QTRY_VERIFY(d->isVisible());
        // Delete in the dialog's grid ignores the file: its full path lands in seznam.ignorovane,
        // and later scans skip it.
        QTest::keyClick(d->Mrizka(), Qt::Key_Delete);
        QTRY_VERIFY(okno.Povoleno());
        QCOMPARE(okno.seznam.ignorovane, QStringList{C("Filmy/Nový.mkv")});
        // Queued before Ctrl+1 so the scripted question gets "ne" in place of a real message box;
        // with "ne" the folders window is not opened.
        o.odpovedi << QVariant::fromValue(Odpoved::ne);
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTest::keyClick(&okno, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(o.Texty(), QStringList{"Ve sledovaných složkách nebyly nalezeny nové soubory. Přejete si otevřít okno se "
                                        "sledovanými složkami a ignorovanými?"});
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Prohledání sledovaných složek"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::otazka);
        QVERIFY(!d->isVisible());
    }

    // "Přidat" hands the found files to the add dialog, which looks them up at once.
    void nalezene_predany_k_pridani()
    {
        // The list has no films and one watched folder, so Nový.mkv is the only file found.
        Skriptovane_otazky o;
        Zapsat_soubor(C("Filmy/Nový.mkv"), 1);
        Hlavni_okno okno(nastaveni, false, Seznam_s({}, {C("Filmy")}));
        okno.casovac_druha_faze.setInterval(0);
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        okno.Spousteni();
        Nalezene_soubory_f* d = okno.Dialog_nalezene();
        QTRY_VERIFY(d->isVisible());
        // Counts runs started by the window's download task; exactly one must have started by the
        // time the add dialog is visible.
        QSignalSpy hledani(&okno.Uloha()->Beh(), &Beh_ulohy::spusteno);
        d->findChild<QPushButton*>("Přidat")->click();
        Pridat_f* pridat = okno.Dialog_pridat();
        QTRY_VERIFY(pridat->isVisible());
        QCOMPARE(hledani.size(), 1);
        const QAbstractItemModel* radky = pridat->findChild<QTableView*>("mrizka")->model();
        QCOMPARE(radky->rowCount(), 1);
        QCOMPARE(radky->index(0, Sloupec_pridani::nazev).data().toString(), QStringLiteral("Nový"));
        // The add dialog stays disabled while its search runs, so this waits up to 20 s for that
        // search to end before closing.
        QTRY_VERIFY_WITH_TIMEOUT(pridat->isEnabled(), 20000);  // the search against the fake server ended
        pridat->Zavrit();
    }

    void odebrat_chybejici()
    {
        Skriptovane_otazky o;
        // Mode 2: A, whose file is missing from the start, stays in the list after opening.
        Rezim(2);
        Zapsat_soubor(C("c.mkv"), 1);
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", Text_zaznamu(C("a.mkv"), 1) + "|"}, {"B", ""}, {"C", Text_zaznamu(C("c.mkv"), 1) + "|"}}));
        okno.casovac_druha_faze.setInterval(0);
        Zobrazit_a_otevrit(okno);
        // The check after opening took A's file; the film stays until the command.
        QCOMPARE(Nazvy(okno), (QStringList{"A", "B", "C"}));
        QFile::remove(C("c.mkv"));
        // First "ne" for Ctrl+2, which leaves all three films, then "ano" for the menu item.
        o.odpovedi << QVariant::fromValue(Odpoved::ne) << QVariant::fromValue(Odpoved::ano);
        QTest::keyClick(&okno, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(Nazvy(okno), (QStringList{"A", "B", "C"}));
        okno.Polozka_menu("Ode&brat soubory/filmy chybějící na disku (Control + ě (2))")->trigger();
        QCOMPARE(o.Texty(), QStringList(2, "Opravdu si přejete odebrat soubory/filmy, které chybí na disku?"));
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Odebrat soubory/filmy chybějící na disku"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        // A and C have missing files and B has none; the count of 0 shows that all three are
        // removed.
        QCOMPARE(okno.seznam.Pocet_filmu(), 0);
        // With no films left the grid and the command that removed them are disabled.
        QVERIFY(!okno.Mrizka_filmu()->isEnabled());
        QVERIFY(!okno.Polozka_menu("Ode&brat soubory/filmy chybějící na disku (Control + ě (2))")->isEnabled());
    }

    void zmenit_umisteni()
    {
        Skriptovane_otazky o;
        // A is stored under Stare with size 4, while its only file on disk is Novy/2020/a.mkv with
        // one byte.
        Zapsat_soubor(C("Novy/2020/a.mkv"), 1);
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", Text_zaznamu(C("Stare/a.mkv"), 4) + "|"}, {"B", ""}, {"C", Text_zaznamu(C("Stare/c.mkv"), 1) + "|"}}));
        Zobrazit_a_otevrit(okno);
        QAction* prikaz = okno.Polozka_menu("Změnit &umístění souborů");
        QVERIFY(prikaz->isEnabled());
        // Only the marked films count, and B has no file.
        okno.Mrizka_filmu()->Prepnout_oznaceni(1);
        prikaz->trigger();
        QCOMPARE(o.Texty(), QStringList{"Filmy neobsahují soubory."});
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Změna umístění souborů"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);

        // Row 0 is added to the marks, so A and B are marked; only A contributes a file to the
        // dialog.
        okno.Mrizka_filmu()->Prepnout_oznaceni(0);
        QStringList soubory;
        // Set before the trigger so the handler is in place when the modal dialog opens; it
        // records the grid's second column, enters Novy as the new place and waits for "Změnit a
        // zavřít" to become enabled.
        Na_dialog([&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Změnit umístění souborů"));
            QVERIFY(!okno.Povoleno());
            for (int r = 0; r < d->findChild<QTableWidget*>("mrizka")->rowCount(); ++r)
                soubory << d->findChild<QTableWidget*>("mrizka")->item(r, 1)->text();
            d->findChild<QLineEdit*>("nove")->setText(C("Novy"));
            QTest::keyClick(d->findChild<QLineEdit*>("nove"), Qt::Key_Return);
            QPushButton* zmenit = nullptr;
            for (QPushButton* t : d->findChildren<QPushButton*>())
                if (t->text() == u"Změnit a zavřít")
                    zmenit = t;
            QTRY_VERIFY(zmenit->isEnabled());
            zmenit->click();
        });
        prikaz->trigger();
        QCOMPARE(soubory, QStringList{"a.mkv"});
        QVERIFY(okno.Povoleno());
        // The new path is the file found in the subfolder 2020 of Novy, and the stored size 4 is
        // kept rather than the file's one byte.
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::files), Text_zaznamu(C("Novy/2020/a.mkv"), 4) + "|");
        // A successful change clears the marks.
        QCOMPARE(okno.seznam.tabulka.Pocet_vybranych(), 0);
        QVERIFY(okno.seznam.zmeneno);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs the slots above.
QTEST_MAIN(Test_hlavni_okno_slozky)
#include "test_hlavni_okno_slozky.moc"
