// The main window's film-file commands driven offscreen: removing films by the keys of the grid,
// the button and the menus (with the question before deleting files), the empty list after the
// last film, detaching files in the file box, attaching a picked file, and what the settings
// dialog's file order and HD thresholds change.
#include "app/hlavni_okno.h"
#include "browse/detail_f.h"
#include "browse/mrizka.h"
#include "files/soubory_filmu.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// One list row: title, the files cell as stored text ("path (size)|" entries), and whether the row
// is a series.
struct Film {
    QString nazev;
    QString soubory;
    bool serial = false;
};

}  // namespace

class Test_hlavni_okno_soubory : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    // Same row layout as in the folder tests, plus hd set to "0" and the serial column from the
    // Film; no side file is written.
    QString Seznam_s(const QList<Film>& filmy)
    {
        QVector<QStringList> radky;
        for (const Film& f : filmy) {
            QStringList r(26, QString());
            r[+Sloupec::title] = f.nazev;
            r[+Sloupec::year] = "1999";
            r[+Sloupec::files] = f.soubory;
            r[+Sloupec::url] = "https://www.csfd.cz/film/" + f.nazev;
            r[+Sloupec::hd] = "0";
            r[+Sloupec::serial] = f.serial ? "1" : "0";
            radky << r;
        }
        const QString cesta = Zapsat_seznam(slozky->slozka.filePath("seznam.xls"), radky);
        if (cesta.isEmpty())
            qFatal("nelze zapsat seznam");
        return cesta;
    }

    // Shows the window with the list and waits until it is opened.
    void Otevrit(Hlavni_okno& okno)
    {
        okno.casovac_druha_faze.setInterval(0);  // its stages, not its pause, matter here
        Zobrazit_a_otevrit(okno);
    }

    // Every row whose title matches becomes current in turn, so with duplicates the last one wins;
    // with no match the current row is left as it was.
    static void Vybrat(Hlavni_okno& okno, const QString& nazev)
    {
        for (int r = 0; r < okno.seznam.Pocet_filmu(); ++r)
            if (okno.seznam.tabulka.Bunka(r, Sloupec::title) == nazev)
                okno.Mrizka_filmu()->Nastavit_aktualni_radek(r);
    }

    // An empty string stands for no current row, reported by the grid as a negative row.
    static QString Vybrany(Hlavni_okno& okno)
    {
        const int r = okno.Mrizka_filmu()->Aktualni_radek();
        return r < 0 ? QString() : okno.seznam.tabulka.Bunka(r, Sloupec::title);
    }

    static QStringList Nazvy(Hlavni_okno& okno)
    {
        QStringList n;
        for (const Radek_filmu& r : okno.seznam.tabulka.Radky())
            n << r[Sloupec::title];
        return n;
    }

private slots:
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    void cleanup() { slozky.reset(); }

    // Without marks, Delete and Shift+Delete do nothing; Ctrl removes the current film and the
    // next row becomes current, or the previous one when the removed row was last; Shift adds
    // deleting the film's files.
    void delete_v_mrizce_data()
    {
        QTest::addColumn<QString>("vybrany");
        QTest::addColumn<QStringList>("oznacene");
        QTest::addColumn<int>("modifikatory");
        QTest::addColumn<int>("odpoved");  // -1: no question expected, 0: Yes, 1: No
        QTest::addColumn<QStringList>("zbyle");
        QTest::addColumn<QString>("potom_vybrany");
        QTest::addColumn<bool>("smazano");  // a.mkv of film A
        const QStringList vse{"A", "B", "C"};
        QTest::newRow("Delete bez označení nic") << "A" << QStringList{} << int(Qt::NoModifier) << -1 << vse << "A" << false;
        QTest::newRow("Shift+Delete bez označení nic") << "A" << QStringList{} << int(Qt::ShiftModifier) << -1 << vse << "A"
                                                       << false;
        QTest::newRow("Ctrl+Delete vybraný") << "B" << QStringList{} << int(Qt::ControlModifier) << -1
                                             << QStringList{"A", "C"} << "C" << false;
        QTest::newRow("Ctrl+Delete poslední řádek") << "C" << QStringList{} << int(Qt::ControlModifier) << -1
                                                    << QStringList{"A", "B"} << "B" << false;
        QTest::newRow("Ctrl+Shift+Delete ano") << "A" << QStringList{} << int(Qt::ControlModifier | Qt::ShiftModifier) << 0
                                               << QStringList{"B", "C"} << "B" << true;
        // Answering No still removes film A: only the deletion of a.mkv is dropped.
        QTest::newRow("Ctrl+Shift+Delete ne") << "A" << QStringList{} << int(Qt::ControlModifier | Qt::ShiftModifier) << 1
                                              << QStringList{"B", "C"} << "B" << false;
        // B has no files, so there is nothing to delete and no question is asked.
        QTest::newRow("Ctrl+Shift+Delete bez souborů se neptá")
            << "B" << QStringList{} << int(Qt::ControlModifier | Qt::ShiftModifier) << -1 << QStringList{"A", "C"} << "C"
            << false;
        // With marks, Delete removes the marked films A and C whatever row is current; B, the only
        // row left, becomes current.
        QTest::newRow("Delete označených") << "C" << QStringList{"A", "C"} << int(Qt::NoModifier) << -1
                                           << QStringList{"B"} << "B" << false;
        // Shift deletes the files of all marked films; only A has one, so a single question covers
        // it.
        QTest::newRow("Shift+Delete označených ano") << "B" << QStringList{"A", "B"} << int(Qt::ShiftModifier) << 0
                                                     << QStringList{"C"} << "C" << true;
    }
    // Only A has a file, a.mkv of 10 bytes; B and C have empty files cells.
    void delete_v_mrizce()
    {
        QFETCH(QString, vybrany);
        QFETCH(QStringList, oznacene);
        QFETCH(int, modifikatory);
        QFETCH(int, odpoved);
        QFETCH(QStringList, zbyle);
        QFETCH(QString, potom_vybrany);
        QFETCH(bool, smazano);
        Skriptovane_otazky o;
        const QString a = slozky->slozka.filePath("a.mkv");
        Zapsat_soubor(a, 10);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(a, 10) + "|"}, {"B", {}}, {"C", {}}}));
        Otevrit(okno);
        Mrizka* mrizka = okno.Mrizka_filmu();
        QPushButton* odebrat = okno.Tlacitko("&Odebrat");
        QVERIFY(!odebrat->isEnabled());
        // Insert marks the current row, so each named film is made current and then marked.
        for (const QString& n : oznacene) {
            Vybrat(okno, n);
            QTest::keyClick(mrizka, Qt::Key_Insert);
        }
        // The remove button is enabled exactly when at least one film is marked.
        QCOMPARE(odebrat->isEnabled(), !oznacene.isEmpty());
        Vybrat(okno, vybrany);
        // An answer is queued only for rows that expect a question, so an unexpected question
        // would show up in o.zaznamy.
        if (odpoved >= 0)
            o.odpovedi << QVariant::fromValue(odpoved == 0 ? Odpoved::ano : Odpoved::ne);

        QTest::keyClick(mrizka, Qt::Key_Delete, Qt::KeyboardModifiers(modifikatory));
        QCOMPARE(Nazvy(okno), zbyle);
        QCOMPARE(Vybrany(okno), potom_vybrany);
        QCOMPARE(QFileInfo::exists(a), !smazano);
        if (odpoved >= 0) {
            QCOMPARE(o.zaznamy.size(), 1);
            QCOMPARE(o.zaznamy[0].nazev_okna, QString("Smazání souborů"));
            QCOMPARE(o.zaznamy[0].text, QString("Opravdu si přejete smazat soubory?"));
            QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::otazka);
            QCOMPARE(o.zaznamy[0].tlacitka, Tlacitka::ano_ne);
        } else {
            QVERIFY(o.zaznamy.isEmpty());
        }
        // The list starts with three films, so it counts as changed exactly when a film was
        // removed.
        QCOMPARE(okno.seznam.zmeneno, zbyle.size() != 3);
        // Removing marked films clears the marks and the commands that need them.
        QCOMPARE(okno.seznam.tabulka.Pocet_vybranych(), 0);
        QVERIFY(!odebrat->isEnabled());
        // The detail panel follows the grid's current row after the removal.
        QCOMPARE(okno.Detail()->Radek(), mrizka->Aktualni_radek());
    }

    // The remove-and-delete menu item is disabled before the list is opened and enabled once it
    // has films, even without marks.
    void povoleni_odebirani()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", {}}, {"B", {}}}));
        QAction* menu_smazat = okno.Polozka_menu("O&debrat a smazat soubory");
        QVERIFY(!menu_smazat->isEnabled());
        Otevrit(okno);
        Mrizka* mrizka = okno.Mrizka_filmu();
        QPushButton* odebrat = okno.Tlacitko("&Odebrat");
        QCOMPARE(odebrat->toolTip(), QString("Odebere označené filmy"));
        QVERIFY(!odebrat->isEnabled());
        QVERIFY(menu_smazat->isEnabled());
        QVERIFY(okno.Tlacitko("Přidat so&ubor")->isEnabled());
        QVERIFY(okno.Polozka_kontextoveho_menu("&Odebrat")->isEnabled());

        QTest::keyClick(mrizka, Qt::Key_Insert);
        QVERIFY(odebrat->isEnabled());
        // F4 is the button's key.
        QTest::keyClick(&okno, Qt::Key_F4);
        QCOMPARE(Nazvy(okno), QStringList{"B"});
        QVERIFY(!odebrat->isEnabled());

        // Unmarking the last mark disables the button and the menu item.
        QTest::keyClick(mrizka, Qt::Key_Insert);
        QVERIFY(odebrat->isEnabled());
        QTest::keyClick(mrizka, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!odebrat->isEnabled());
        QVERIFY(!menu_smazat->isEnabled());
        // The grid's menu shares the item; its "&Odebrat" still removes the selected film.
        QVERIFY(!okno.Polozka_kontextoveho_menu("O&debrat a smazat soubory")->isEnabled());
        QVERIFY(okno.Polozka_kontextoveho_menu("&Odebrat")->isEnabled());
        // F4 follows the button, so with no marks it removes nothing and B stays.
        QTest::keyClick(&okno, Qt::Key_F4);
        QCOMPARE(Nazvy(okno), QStringList{"B"});
    }

    // A is the only film and has a 10-byte file; removing it with its file leaves an empty list.
    void posledni_film()
    {
        Skriptovane_otazky o;
        const QString a = slozky->slozka.filePath("a.mkv");
        Zapsat_soubor(a, 10);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(a, 10) + "|"}}));
        Otevrit(okno);
        o.odpovedi << QVariant::fromValue(Odpoved::ano);
        okno.Polozka_kontextoveho_menu("O&debrat a smazat soubory")->trigger();
        QCOMPARE(o.Texty(), QStringList{"Opravdu si přejete smazat soubory?"});
        QVERIFY(!QFileInfo::exists(a));
        QCOMPARE(okno.seznam.Pocet_filmu(), 0);
        QCOMPARE(okno.Mrizka_filmu()->model()->rowCount(), 0);
        QVERIFY(!okno.Mrizka_filmu()->isEnabled());
        // These buttons and menu items all end up disabled once no film is left.
        for (const char* t : {"&Nový seznam", "&Odebrat", "Přidat so&ubor"})
            QVERIFY2(!okno.Tlacitko(QString::fromUtf8(t))->isEnabled(), t);
        for (const char* p : {"O&debrat a smazat soubory", "&Uložit", "Vybrat náhodný &film (Control + H)"})
            QVERIFY2(!okno.Polozka_menu(QString::fromUtf8(p))->isEnabled(), p);
        QVERIFY(!okno.Polozka_kontextoveho_menu("&Odebrat")->isEnabled());
        QVERIFY(okno.Detail()->findChild<QLabel*>("nazev_filmu")->text().isEmpty());
        QVERIFY(okno.seznam.zmeneno);
        // Nothing left to remove: the keys do nothing.
        QTest::keyClick(okno.Mrizka_filmu(), Qt::Key_Delete, Qt::ControlModifier);
        // Still one record: Ctrl+Delete on the empty grid asks nothing.
        QCOMPARE(o.zaznamy.size(), 1);
    }

    // Velký is stored with size 2500000000 though 20 bytes are written; the stored sizes, not the
    // files on disk, are what the cells hold.
    void soubory_v_boxu()
    {
        Skriptovane_otazky o;
        const QString velky = slozky->slozka.filePath("Velký.mkv"), maly = slozky->slozka.filePath("malý.avi");
        Zapsat_soubor(velky, 20);
        Zapsat_soubor(maly, 10);
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", Text_zaznamu(velky, 2500000000) + "|" + Text_zaznamu(maly, 10) + "|"}}));
        Otevrit(okno);
        // Set after opening so the test can see that detaching the file also takes it off this
        // list.
        okno.seznam.ignorovane_neexistujici = QStringList{velky};
        auto* box = okno.Detail()->findChild<QComboBox*>("soubory");
        QCOMPARE(box->count(), 2);
        // The tooltip lists the file names, one per line, in stored order.
        QCOMPARE(box->toolTip(), QString("Velký.mkv\nmalý.avi"));

        // Delete detaches the shown file; it stays on disk and leaves the ignored-missing list.
        box->setCurrentIndex(0);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::files), Text_zaznamu(maly, 10) + "|");
        // With only the 10-byte file left, hd is "0".
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::hd), QString("0"));
        QVERIFY(QFileInfo::exists(velky));
        QVERIFY(okno.seznam.ignorovane_neexistujici.isEmpty());
        QVERIFY(okno.seznam.zmeneno);
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QString("malý.avi"));

        // Shift+Delete of the only file also deletes it; the box empties and is disabled.
        QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(okno.seznam.tabulka.Bunka(0, Sloupec::files).isEmpty());
        QVERIFY(!QFileInfo::exists(maly));
        QCOMPARE(box->count(), 0);
        QVERIFY(!box->isEnabled());
        QCOMPARE(okno.seznam.Pocet_filmu(), 1);
        QVERIFY(o.zaznamy.isEmpty());
    }

    // A's files are only text in the cell, so they need not exist on disk; B and C have none.
    void sipky_a_home_end_v_mrizce()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", "/f/a1.mkv (3)|/f/a2.mkv (2)|/f/a3.mkv (1)|"}, {"B", {}}, {"C", {}}}));
        Otevrit(okno);
        auto* mrizka = okno.Mrizka_filmu();
        auto* box = okno.Detail()->findChild<QComboBox*>("soubory");
        Vybrat(okno, "A");
        mrizka->setFocus();
        // Left and Right walk the film's files and stop at both ends; the row stays.
        for (const auto& [klavesa, index] : {std::pair{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2},
                                             {Qt::Key_Left, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 0}}) {
            QTest::keyClick(mrizka, klavesa);
            QCOMPARE(box->currentIndex(), index);
            QCOMPARE(Vybrany(okno), QString("A"));
        }
        // Home and End go to the first and last rows and refresh the panel.
        QTest::keyClick(mrizka, Qt::Key_End);
        QCOMPARE(Vybrany(okno), QString("C"));
        // C has no files, so the box is disabled.
        QVERIFY(!box->isEnabled());
        QTest::keyClick(mrizka, Qt::Key_Home);
        QCOMPARE(Vybrany(okno), QString("A"));
        QCOMPARE(box->count(), 3);
    }

    void pridani_souboru_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("film") << false;
        QTest::newRow("seriál") << true;
    }
    void pridani_souboru()
    {
        QFETCH(bool, serial);
        Skriptovane_otazky o;
        // b.mkv (3 bytes) is attached to the film; a.mkv (2 bytes) is the file to add.
        const QString b = slozky->slozka.filePath("Filmy/b.mkv"), a = slozky->slozka.filePath("Filmy/a.mkv");
        Zapsat_soubor(b, 3);
        Zapsat_soubor(a, 2);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(b, 3) + "|", serial}}));
        Otevrit(okno);
        // An attached file first: the user picks another one.
        o.odpovedi << b << QVariant::fromValue(Odpoved::ano) << a;
        okno.Tlacitko("Přidat so&ubor")->click();
        QCOMPARE(o.zaznamy.size(), 3);
        QCOMPARE(o.zaznamy[0].druh, QString("otevrit"));
        // The open dialog starts in the folder of the attached file; its filter is named "video
        // formáty".
        QVERIFY(o.zaznamy[0].text.startsWith(slozky->slozka.filePath("Filmy") + "|video formáty|index.bdmv;*.3g2;"));
        QCOMPARE(o.zaznamy[1].nazev_okna, QString("Přidání souboru"));
        QCOMPARE(o.zaznamy[1].text, QString(serial ? "Zvolený soubor je již k seriálu přiřazen. Přejete si zvolit jiný?"
                                                   : "Zvolený soubor je již k filmu přiřazen. Přejete si zvolit jiný?"));
        QCOMPARE(o.zaznamy[1].typ, Typ_zpravy::informace);
        QCOMPARE(o.zaznamy[1].tlacitka, Tlacitka::ano_ne);
        // A film orders by size, a series by name.
        const QString ulozene = serial ? Text_zaznamu(a, 2) + "|" + Text_zaznamu(b, 3) + "|"
                                       : Text_zaznamu(b, 3) + "|" + Text_zaznamu(a, 2) + "|";
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::files), ulozene);
        // A length without an episode count ("2x45") has no count to rewrite: it stays as it was.
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::length), QString());
        QVERIFY(okno.seznam.zmeneno);
        QCOMPARE(okno.Detail()->findChild<QComboBox*>("soubory")->count(), 2);

        // A path with "|" cannot be stored; an ignored file is not attached; Cancel ends.
        const QString svislitko = slozky->slozka.filePath("Filmy/x|y.mkv");
        Zapsat_soubor(svislitko, 1);
        const QString ignorovany = slozky->slozka.filePath("Filmy/c.mkv");
        Zapsat_soubor(ignorovany, 1);
        okno.seznam.ignorovane << ignorovany;
        o.zaznamy.clear();
        // One answer per click: the path with "|" gets a message, the ignored path is dropped
        // without one, and the empty string ends the dialog.
        o.odpovedi << svislitko << ignorovany << QString();
        okno.Tlacitko("Přidat so&ubor")->click();
        okno.Tlacitko("Přidat so&ubor")->click();
        okno.Tlacitko("Přidat so&ubor")->click();
        // Three open dialogs plus the one message about "|" make four records.
        QCOMPARE(o.zaznamy.size(), 4);
        QCOMPARE(o.zaznamy[1].nazev_okna, QString("Přidání souboru"));
        QCOMPARE(o.zaznamy[1].text, "Soubor nelze přidat, protože jeho cesta obsahuje znak \"|\":\r" + svislitko);
        QCOMPARE(o.zaznamy[1].typ, Typ_zpravy::informace);
        // Neither file was attached, so the cell is as after the first part.
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::files), ulozene);
    }

    // The film is stored with b (3000000000) before a (5000000), the series with 2.mkv before
    // 1.mkv.
    void nastaveni_poradi_a_hd()
    {
        Skriptovane_otazky o;
        // Stored largest first with a count from an older threshold.
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", "/f/b.mkv (3000000000)|/f/a.mkv (5000000)|"},
                                                    {"S", "/s/2.mkv (700000000)|/s/1.mkv (900000000)|", true}}));
        Otevrit(okno);
        // Handles the settings dialog opened by F6: picks the first file order, sets the HD
        // minimums to 2500 for films and 800 for series, and confirms.
        Na_dialog([](QWidget* d) {
            d->findChild<QRadioButton*>("razeni_souboru_0")->click();
            d->findChild<QSpinBox*>("HD_film_min")->setValue(2500);
            d->findChild<QSpinBox*>("HD_serial_min")->setValue(800);
            d->findChild<QPushButton*>("ok")->click();
        });
        QTest::keyClick(&okno, Qt::Key_F6);
        QTRY_VERIFY(okno.Povoleno());
        const Tabulka_filmu& t = okno.seznam.tabulka;
        // Both cells end with a before b and 1 before 2, so the chosen order applies to the film
        // and the series alike.
        QCOMPARE(t.Bunka(0, Sloupec::files), QString("/f/a.mkv (5000000)|/f/b.mkv (3000000000)|"));
        // Both rows are recounted as HD with the new minimums.
        QCOMPARE(t.Bunka(0, Sloupec::hd), QString("1"));
        QCOMPARE(t.Bunka(1, Sloupec::files), QString("/s/1.mkv (900000000)|/s/2.mkv (700000000)|"));
        QCOMPARE(t.Bunka(1, Sloupec::hd), QString("1"));
        QVERIFY(okno.seznam.zmeneno);
        // The file box shows the new order.
        Vybrat(okno, "A");
        QCOMPARE(okno.Detail()->findChild<QComboBox*>("soubory")->itemText(0), QString("a.mkv"));

        // What changed during an earlier opening of the dialog is not done again at the next close.
        okno.seznam.tabulka.Nastavit_bunku(0, Sloupec::files, "/f/b.mkv (3000000000)|/f/a.mkv (5000000)|");
        // Waits for the modal settings dialog to appear and confirms it unchanged.
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QApplication::activeModalWidget()->findChild<QPushButton*>("ok")->click();
        });
        QTest::keyClick(&okno, Qt::Key_F6);
        QTRY_VERIFY(okno.Povoleno());
        // The cell keeps the hand-set order, so closing the dialog without changes does not sort
        // again.
        QCOMPARE(t.Bunka(0, Sloupec::files), QString("/f/b.mkv (3000000000)|/f/a.mkv (5000000)|"));
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs the slots above.
QTEST_MAIN(Test_hlavni_okno_soubory)
#include "test_hlavni_okno_soubory.moc"
