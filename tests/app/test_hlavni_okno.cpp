// The main window driven offscreen: its buttons and menu, the start-up choice of the list,
// opening in stages, keys, dropping a list, autosave and closing.
#include "app/hlavni_okno.h"
#include "app/otevrit_seznam_f.h"
#include "app/zalohy_f.h"
#include "browse/detail_f.h"
#include "browse/filtry_f.h"
#include "browse/mrizka.h"
#include "list/xls.h"
#include "list/zalohy.h"
#include "support/nastaveni_testu.h"
#include "platforma/datova_slozka.h"
#include "support/okna.h"
#include "support/pusteni.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "zaklad/hodiny.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// Builds rows of 26 empty cells per title, filling the title, the year and a ČSFD address that
// ends in the title itself.
QVector<QStringList> Filmy(const QStringList& nazvy)
{
    QVector<QStringList> radky;
    for (const QString& n : nazvy) {
        QStringList r(26, QString());
        r[0] = n;
        r[5] = "1999";  // a film without a year never passes the year filter
        // The F10 case expects exactly this address for the film "Kolja".
        r[21] = "https://www.csfd.cz/film/" + n;
        radky << r;
    }
    return radky;
}

}  // namespace

// Each case runs with fresh folders and default settings; Skriptovane_otazky supplies the user's
// replies and records each question asked.
class Test_hlavni_okno : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    // Writes a list into the case folder and returns its path; a write failure aborts the run,
    // since no case can go on without the list.
    QString Seznam_s(const QString& jmeno, const QStringList& filmy)
    {
        const QString cesta = Zapsat_seznam(slozky->slozka.filePath(jmeno), Filmy(filmy));
        if (cesta.isEmpty())
            qFatal("nelze zapsat");
        return cesta;
    }

private slots:
    void init()
    {
        // Emplacing replaces the last case's folders, so lists and data from one case never reach
        // the next.
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    // Drops the folders right after each case, before the next init.
    void cleanup() { slozky.reset(); }

    void tlacitka_a_menu()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, {});
        const QStringList horni{"&Nový seznam", "O&tevřít", "&Přidat", "&Odebrat", "Aktuali&zovat", "&Nastavení",
                                "S&ynchronizovat", "S&tatistika", "Dal&ší...", "Přehrát", "Přidat so&ubor"};
        for (const QString& t : horni)
            QVERIFY2(okno.Tlacitko(t), qPrintable(t));
        QCOMPARE(okno.Tlacitko("&Nový seznam")->toolTip(), QString("Vytvoří nový seznam filmů"));
        QCOMPARE(okno.Tlacitko("S&tatistika")->toolTip(), QString("Otevře statistiku aktuálně zobrazených filmů"));
        QVERIFY(!okno.Tlacitko("&Nový seznam")->isEnabled());
        QVERIFY(okno.Tlacitko("O&tevřít")->isEnabled());
        QVERIFY(okno.Tlacitko("Dal&ší...")->isEnabled());
        QVERIFY(!okno.Tlacitko("Přehrát")->isEnabled());

        // The menu is looked up as a child of the "Dal&ší..." button, so it must stay parented to
        // it.
        const QList<QAction*> polozky = okno.Tlacitko("Dal&ší...")->findChild<QMenu*>()->actions();
        QStringList texty;
        for (QAction* a : polozky)
            texty << a->text();
        // Pinning the count makes an added or removed item fail here, before it shifts the indices
        // checked below.
        QCOMPARE(texty.size(), 17);
        QCOMPARE(texty.first(), QString("&Uložit"));
        QCOMPARE(texty[3], QString("Odeslat moje &hodnocení na ČSFD - bohužel kvůli změně ČSFD nejde"));
        QCOMPARE(texty[15], QString("&Zálohy"));
        QCOMPARE(texty.last(), QString("&O programu"));
        QVERIFY(!okno.Polozka_menu("&Uložit")->isEnabled());
        QVERIFY(okno.Polozka_menu("&Zálohy")->isEnabled());
        QVERIFY(!okno.Polozka_menu("&Export / Tisk...")->isEnabled());
    }

    // Each row gives the command-line argument, the start-up choice setting, the number of offered
    // lists and which opening path the window takes.
    void spousteni_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("vybrat_seznam");
        QTest::addColumn<int>("pocet_seznamu");
        QTest::addColumn<QString>("ocekavany");  // "a", "dialog" or "nic"
        QTest::newRow("argument .xls") << "a" << true << 2 << "a";
        // "A.XLS" names no written file, and with no offered lists nothing starts opening.
        QTest::newRow("argument .XLS") << "A.XLS" << true << 0 << "nic";
        // With the choice off, the last list in the settings is opened even though two are
        // offered.
        QTest::newRow("poslední seznam") << "" << false << 2 << "a";
        QTest::newRow("jediný nabízený") << "" << true << 1 << "a";
        // Only with two or more offered lists and the choice on does the dialog timer start.
        QTest::newRow("více nabízených") << "" << true << 2 << "dialog";
    }
    void spousteni()
    {
        QFETCH(QString, argument);
        QFETCH(bool, vybrat_seznam);
        QFETCH(int, pocet_seznamu);
        QFETCH(QString, ocekavany);
        Skriptovane_otazky o;
        const QString a = Seznam_s("a.xls", {"Film"});
        const QString b = Seznam_s("b.xls", {"Jiný"});
        nastaveni.Zmenit(Oblast::start, [&](Nastaveni_programu& n) { n.vybrat_seznam = vybrat_seznam; });
        nastaveni.Zmenit(Oblast::seznamy, [&](Nastaveni_programu& n) { n.seznam = a; });
        // Offered lists are '|'-terminated paths: 0 gives an empty string, 1 gives "a|", 2 gives
        // "a|b|".
        nastaveni.Zmenit(Oblast::seznamy, [&](Nastaveni_programu& n) { n.seznamy = pocet_seznamu == 0 ? QString() : pocet_seznamu == 1 ? a + "|" : a + "|" + b + "|"; });
        // The argument "a" is replaced by the written list's path; any other argument is passed as
        // it stands.
        Hlavni_okno okno(nastaveni, false, argument == "a" ? a : argument);
        okno.Spousteni();
        // Spousteni only arms a timer, and the list or the dialog opens when that timer fires, so
        // the case checks the timers rather than the outcome.
        QCOMPARE(okno.casovac_otevrit.isActive(), ocekavany == "a");
        QCOMPARE(okno.casovac_otevrit_dialog.isActive(), ocekavany == "dialog");
        if (ocekavany == "a")
            QCOMPARE(okno.seznam.k_otevreni, a);
    }

    void otevirani_ve_fazich()
    {
        Skriptovane_otazky o;
        const QString a = Seznam_s("Filmy.xls", {"Kolja", "Amélie"});
        Hlavni_okno okno(nastaveni, false, a);
        okno.show();
        okno.Spousteni();
        // While the second stage is pending, the window is disabled and its child dialog is a
        // top-level window.
        QTRY_VERIFY(okno.casovac_druha_faze.isActive());
        QVERIFY(!okno.Povoleno());
        QVERIFY(QApplication::topLevelWidgets().contains(okno.findChild<QDialog*>()));
        // The title is the list's file name without .xls, already before the films load.
        QCOMPARE(okno.windowTitle(), QString("Filmy - Kinotrax"));
        Pockat_na_otevreni(okno);
        // Once loading ends, "&Nový seznam" becomes enabled.
        QVERIFY(okno.Tlacitko("&Nový seznam")->isEnabled());
        QCOMPARE(okno.Mrizka_filmu()->model()->rowCount(), 2);
        // Amélie comes first though it was written second: the grid shows the titles in
        // alphabetical order here.
        QCOMPARE(okno.Mrizka_filmu()->model()->index(0, 0).data().toString(), QString("Amélie"));
        QCOMPARE(okno.Mrizka_filmu()->currentIndex().row(), 0);
        // With default settings the address, original title and IMDb rating columns are hidden,
        // and the ČSFD rating is shown.
        QVERIFY(okno.Mrizka_filmu()->isColumnHidden(+Sloupec::url));
        QVERIFY(okno.Mrizka_filmu()->isColumnHidden(+Sloupec::originalTitle));
        QVERIFY(!okno.Mrizka_filmu()->isColumnHidden(+Sloupec::csfdRating));
        QVERIFY(okno.Mrizka_filmu()->isColumnHidden(+Sloupec::imdbRating));
        // Opening a valid list asks the user nothing.
        QVERIFY(o.zaznamy.isEmpty());
    }

    void klavesy_a_novy_seznam()
    {
        Skriptovane_otazky o;
        // Automatic save at close is off, so the changed list has to be asked about.
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.automaticky_ulozit_pri_zavreni = false; });
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", {"Film"}));
        Zobrazit_a_otevrit(okno);
        // Marks the list as changed without editing a cell, which enables "&Uložit".
        okno.seznam.Prepnout_zmeneno(true, 0);
        QVERIFY(okno.Polozka_menu("&Uložit")->isEnabled());

        // Ctrl+N asks about the dirty list; Cancel keeps it.
        o.odpovedi << QVariant::fromValue(Odpoved::zrusit);
        QTest::keyClick(&okno, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(o.Texty(), QStringList({"Chcete uložit seznam filmů?"}));
        QCOMPARE(okno.seznam.Pocet_filmu(), 1);
        // F1 with No: a new empty list.
        o.odpovedi << QVariant::fromValue(Odpoved::ne);
        QTest::keyClick(&okno, Qt::Key_F1);
        // No discards the changes; the new list is empty and never saved, so the title loses the
        // list name.
        QCOMPARE(okno.seznam.Pocet_filmu(), 0);
        QVERIFY(okno.seznam.nikdy_neulozeny);
        QCOMPARE(okno.windowTitle(), QString("Kinotrax"));
        QVERIFY(!okno.Tlacitko("&Nový seznam")->isEnabled());
        // F1 again does nothing while "&Nový seznam" is disabled.
        QTest::keyClick(&okno, Qt::Key_F1);
        QCOMPARE(o.zaznamy.size(), 2);
        // Ctrl+S only while "&Uložit" is enabled.
        QTest::keyClick(&okno, Qt::Key_S, Qt::ControlModifier);
        // A fresh empty list is unchanged, so "&Uložit" stays disabled and Ctrl+S asks nothing.
        QCOMPARE(o.zaznamy.size(), 2);
    }

    void f10_otevre_stranku_filmu()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", {"Kolja"}));
        Zobrazit_a_otevrit(okno);
        QList<QUrl> otevrene;
        // Replaces the detail's address opener, so nothing is launched and each requested address
        // is collected.
        okno.findChild<Detail_f*>()->otevrit_adresu = [&otevrene](const QUrl& u) { otevrene << u; };
        QTest::keyClick(&okno, Qt::Key_F10);
        // F10 opens the current film's ČSFD address as Filmy wrote it.
        QCOMPARE(otevrene, QList<QUrl>{QUrl("https://www.csfd.cz/film/Kolja")});
        // The film has no IMDb address: F11 does nothing.
        QTest::keyClick(&okno, Qt::Key_F11);
        QCOMPARE(otevrene.size(), 1);
        // Ctrl+C in the grid leaves the clipboard alone.
        QApplication::clipboard()->setText("schránka");
        okno.Mrizka_filmu()->setFocus();
        QTest::keyClick(okno.Mrizka_filmu(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard was preset, so any write by the grid would show here.
        QCOMPARE(QApplication::clipboard()->text(), QString("schránka"));
    }

    void f12_prepne_hodnoceni()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // Keys are sent only after casovac_viditelnost has stopped, as in the settings case below.
        QTRY_VERIFY(!okno.casovac_viditelnost.isActive());
        QTest::keyClick(&okno, Qt::Key_F12);
        // F12 sets hodnoceni to 8, and the checks below show the window then behaving as with
        // "&IMDb" chosen.
        QCOMPARE(nastaveni->hodnoceni, 8);
        // As if "&IMDb" were chosen: the button, the filtered rating and the shown column.
        QVERIFY(okno.Filtry()->findChild<QRadioButton*>("imdb")->isChecked());
        QCOMPARE(okno.Filtry()->Podminky().zdroj_hodnoceni, Sloupec::imdbRating);
        QVERIFY(okno.Mrizka_filmu()->isColumnHidden(+Sloupec::csfdRating));
        QVERIFY(!okno.Mrizka_filmu()->isColumnHidden(+Sloupec::imdbRating));
        // With both ratings shown F12 does nothing.
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.obe_hodnoceni = true; });
        QTest::keyClick(&okno, Qt::Key_F12);
        QCOMPARE(nastaveni->hodnoceni, 8);
        // Alt gives the play button its accelerator.
        QTest::keyClick(&okno, Qt::Key_Alt);
        // After Alt the play button's caption gains an ampersand before 'e', and the note label
        // underlines 'm' through HTML.
        QCOMPARE(okno.Tlacitko("Přehrát")->text(), QString("Př&ehrát"));
        QCOMPARE(okno.findChild<QLabel*>("popisek_poznamky")->text(), QString("Pozná<u>m</u>ka:"));
    }

    void nastaveni_pusobi_hned()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTRY_VERIFY(!okno.casovac_viditelnost.isActive());
        const int sirka = okno.width();
        // The callback gets the settings dialog that F6 opens below, so the effects are checked
        // while that dialog is still open.
        Na_dialog([&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QString("Nastavení"));
            QVERIFY(!okno.Povoleno());
            d->findChild<QCheckBox*>("originalni_nazev")->click();
            QVERIFY(!okno.Mrizka_filmu()->isColumnHidden(+Sloupec::originalTitle));
            // The original title column widens the window by 220 pixels and custom column 1 by 100
            // more, 320 in all.
            QCOMPARE(okno.width(), sirka + 220);
            d->findChild<QCheckBox*>("vlastni1")->click();
            QVERIFY(!okno.Mrizka_filmu()->isColumnHidden(+Sloupec::custom1));
            QCOMPARE(okno.width(), sirka + 320);
            // Unticking narrows the window again, though it is at its minimum width.
            d->findChild<QCheckBox*>("originalni_nazev")->click();
            QVERIFY(okno.Mrizka_filmu()->isColumnHidden(+Sloupec::originalTitle));
            // Unticking takes the 220 away again, leaving only custom column 1's 100.
            QCOMPARE(okno.width(), sirka + 100);
            d->findChild<QPushButton*>("ok")->click();
        });
        QTest::keyClick(&okno, Qt::Key_F6);
        QTRY_VERIFY(okno.Povoleno());
        // OK keeps the last state of the boxes: original title off, custom 1 on.
        QVERIFY(!nastaveni->originalni_nazev && nastaveni->vlastni1);
    }

    void editor_data_zhlednuti_z_mrizky()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = true; });
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", {"Film"}));
        Zobrazit_a_otevrit(okno);
        // The checks below wait (QTRY) because the dialog appears only after the event loop has
        // run.
        emit okno.Mrizka_filmu()->datumZhlednuti(0);
        // The grid's right button on the watched column opens the dialog over a disabled window.
        QTRY_VERIFY(!okno.Povoleno());
        // The dialog is found among the window's direct children by its visibility and its title.
        QTRY_VERIFY(std::any_of(okno.children().begin(), okno.children().end(), [](QObject* c) {
            auto* w = qobject_cast<QDialog*>(c);
            return w && w->isVisible() && w->windowTitle() == "Datum zhlédnutí";
        }));
    }

    void klavesy_filtru()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = true; });  // the watched box and its label "Zhl." are shown
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", {"Kolja", "Amélie"}));
        Zobrazit_a_otevrit(okno);
        auto* mrizka = okno.Mrizka_filmu();
        mrizka->setFocus();
        // A typed character starts the title filter.
        QTest::keyClicks(mrizka, "k");
        auto* nazev = okno.Filtry()->findChild<QLineEdit*>("nazev");
        QCOMPARE(nazev->text(), QString("k"));
        // Kolja is the only title containing a k.
        QTRY_COMPARE(mrizka->model()->rowCount(), 1);
        QTest::keyClicks(nazev, "ol");
        QCOMPARE(mrizka->model()->rowCount(), 1);
        nazev->clear();
        QTRY_COMPARE(mrizka->model()->rowCount(), 2);
        // Alt+H cycles the HD box: checked shows only films with HD files.
        QTest::keyClick(&okno, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(okno.Filtry()->findChild<QCheckBox*>("hd")->checkState(), Qt::Checked);
        // No film written by Filmy has HD files, so a checked box leaves none.
        QCOMPARE(mrizka->model()->rowCount(), 0);
        // Alt+L cycles the watched box, also once Alt has underlined the labels' keys.
        auto* zhlednuto = okno.Filtry()->findChild<QCheckBox*>("zhlednuto");
        const Qt::CheckState pred = zhlednuto->checkState();
        QTest::keyClick(&okno, Qt::Key_Alt);
        QTest::keyClick(&okno, Qt::Key_L, Qt::AltModifier);
        // Only a change of state is asserted, since the box's starting state is whatever the
        // settings give.
        QVERIFY(zhlednuto->checkState() != pred);
    }

    void filtr_nechava_film_uprostred()
    {
        Skriptovane_otazky o;
        QStringList filmy;
        // Titles Film 000 to Film 199, zero-padded so that sorted order equals numeric order.
        for (int i = 0; i < 200; ++i)
            filmy << QString("Film %1").arg(i, 3, 10, QChar(u'0'));
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", filmy));
        Zobrazit_a_otevrit(okno);
        auto* mrizka = okno.Mrizka_filmu();
        mrizka->Nastavit_aktualni_radek(150);
        // Scrolled to the top, so row 150 is off screen before filtering.
        mrizka->verticalScrollBar()->setValue(0);
        // The filter takes away the hundred films above it: the film stays current, in the middle.
        okno.Filtry()->findChild<QLineEdit*>("nazev")->setText("Film 1");
        QTRY_COMPARE(mrizka->model()->rowCount(), 100);
        QCOMPARE(mrizka->model()->index(mrizka->currentIndex().row(), 0).data().toString(), QString("Film 150"));
        const QRect radek = mrizka->visualRect(mrizka->currentIndex());
        // The current row's centre must lie within one row height of the viewport's centre.
        QVERIFY2(qAbs(radek.center().y() - mrizka->viewport()->height() / 2) <= radek.height(),
                 qPrintable(QString::number(radek.center().y())));
    }

    void filtr_hercu_nad_postranni_listou()
    {
        Skriptovane_otazky o;
        // With this setting on, the actor box is visible after opening, as the first check
        // asserts.
        nastaveni.Zmenit(Oblast::detail, [](Nastaveni_programu& n) { n.herci_s_fotkami = true; });
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", {"Kolja"}));
        Zobrazit_a_otevrit(okno);
        QLineEdit* box = okno.Filtry()->Box_hercu();
        QVERIFY(box->isVisible());
        // Alt+A moves the focus to the actor box; QTRY, because focus changes arrive through
        // events.
        QTest::keyClick(&okno, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(box->hasFocus());
        // Closing the side bar takes the box with it.
        okno.findChild<QPushButton*>("prepnout_herce")->click();
        QVERIFY(!box->isVisible());
    }

    void esc_zavre_s_otazkou()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.automaticky_ulozit_pri_zavreni = false; });
        Hlavni_okno okno(nastaveni, false, Seznam_s("s.xls", {"Film"}));
        Zobrazit_a_otevrit(okno);
        okno.seznam.Prepnout_zmeneno(true, 0);
        o.odpovedi << QVariant::fromValue(Odpoved::zrusit);
        // Esc closes the window, but Cancel to the save question keeps it open and writes no
        // settings file.
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(okno.isVisible());
        QVERIFY(!QFileInfo::exists(slozky->data.filePath("Kinotrax.ini")));

        o.odpovedi << QVariant::fromValue(Odpoved::ne);
        // Ctrl+W answered No closes it, and closing writes Kinotrax.ini with the open list as the
        // last list and as the only offered one.
        QTest::keyClick(&okno, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!okno.isVisible());
        Nastaveni_programu precteno;
        QVERIFY(Nacist_nastaveni(slozky->data.filePath("Kinotrax.ini"), precteno));
        QCOMPARE(precteno.seznam, slozky->slozka.filePath("s.xls"));
        QCOMPARE(precteno.seznamy, slozky->slozka.filePath("s.xls") + "|");
    }

    void nastaveni_nejdou_ulozit()
    {
        Skriptovane_otazky o;
        // A data folder that does not exist makes writing the settings fail at close.
        Nastavit_datovou_slozku(slozky->data.filePath("neexistuje"));
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        // Yes retries once and fails again; No then gives up and lets the window close.
        o.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        okno.close();
        // Two identical error questions prove that exactly one retry took place.
        QCOMPARE(o.Texty(), QStringList(2, "Nepodařilo se uložit nastavení. Přejete si to zkusit znovu?"));
        QCOMPARE(o.zaznamy[0].nazev_okna, QString("Uložení nastavení"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        QVERIFY(!okno.isVisible());
    }

    void pretazeny_seznam()
    {
        Skriptovane_otazky o;
        const QString a = Seznam_s("a.xls", {"Film"});
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        // Dropping a list sets its path at once and starts opening in stages.
        Pustit(&okno, {a});
        QCOMPARE(okno.seznam.cesta, a);
        // While it opens, another list dropped is refused and the window does not close.
        QVERIFY(okno.casovac_druha_faze.isActive());
        Pustit(&okno, {Seznam_s("c.xls", {"C"})});
        // close() returns false: the window refuses to close while a list is opening.
        QVERIFY(!okno.close());
        QVERIFY(okno.isVisible());
        Pockat_na_otevreni(okno);
        QCOMPARE(okno.seznam.cesta, a);
        // The first list, not the refused c.xls, ends up loaded.
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::title), QString("Film"));

        // Two files, even with a list among them, are not opened.
        Pustit(&okno, {Seznam_s("b.xls", {"B"}), "/filmy/x.avi"});
        QCOMPARE(okno.seznam.cesta, a);
    }

    void dialog_otevrit_seznam()
    {
        Skriptovane_otazky o;
        const QString a = Seznam_s("a.xls", {"A"});
        const QString b = Seznam_s("b.xls", {"B"});
        nastaveni.Zmenit(Oblast::seznamy, [&](Nastaveni_programu& n) { n.seznamy = a + "|" + b + "|"; });
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        // Handles the dialog that the Open button shows: the second row is b, its tooltip is the
        // path in column 1, and Return on it opens b.
        Na_dialog([](QWidget* d) {
            auto* tabulka = d->findChild<QTableWidget*>("seznamy");
            QCOMPARE(tabulka->rowCount(), 2);
            QCOMPARE(tabulka->item(1, 0)->text(), QString("b"));
            QCOMPARE(tabulka->item(1, 0)->toolTip(), tabulka->item(1, 1)->text());
            tabulka->setCurrentCell(1, 0);
            QTest::keyClick(tabulka, Qt::Key_Return);
        });
        okno.Tlacitko("O&tevřít")->click();
        // The path is set as soon as the dialog closes; the films load afterwards.
        QCOMPARE(okno.seznam.cesta, b);
        Pockat_na_otevreni(okno);
    }

    void chybejici_seznam_obnoven_ze_zalohy()
    {
        Skriptovane_otazky o;
        const QString a = Seznam_s("a.xls", {"Zachráněný"});
        // A backup is made and the list deleted, so start-up finds the list missing.
        QVERIFY(Vytvorit_zalohu(a));
        QFile::remove(a);
        Hlavni_okno okno(nastaveni, false, a);
        okno.show();
        // Answered with a button index rather than an Odpoved value; this is the only question
        // asked.
        o.odpovedi << 1;  // "&Obnovit"
        okno.Spousteni();
        QTRY_COMPARE(okno.seznam.cesta, a);
        Pockat_na_otevreni(okno);
        // The restored list holds the title from the backup.
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::title), QString("Zachráněný"));
        QCOMPARE(o.zaznamy.size(), 1);
    }

    void automaticke_ulozeni()
    {
        Skriptovane_otazky o;
        const QString a = Seznam_s("a.xls", {"Film"});
        Hlavni_okno okno(nastaveni, false, a);
        okno.show();
        okno.Spousteni();
        Pockat_na_otevreni(okno);
        QVERIFY(okno.casovac_ukladani.isActive());
        // The default autosave interval is five minutes, given in milliseconds.
        QCOMPARE(okno.casovac_ukladani.interval(), 5 * 60000);
        okno.seznam.tabulka.Nastavit_bunku(0, Sloupec::note, "poznámka");
        okno.seznam.Prepnout_zmeneno(true, 0);
        // Fires the timer at once instead of waiting; {} fills timeout's private-signal argument.
        emit okno.casovac_ukladani.timeout({});
        // Written on a worker thread: the window learns of the end.
        QTRY_VERIFY(!okno.seznam.zmeneno);
        // A saved list drops the '*' from the title.
        QVERIFY(!okno.windowTitle().contains('*'));
        xls::List list;
        QVERIFY(xls::Precist(a, list));
        // The note reaches the file: the film is row index 1 in what xls::Precist reads back.
        QCOMPARE(list.radky[1][+Sloupec::note], QString("poznámka"));
        // After this save the list has exactly one backup.
        QCOMPARE(Zalohy_seznamu(a).size(), 1);

        // The timer follows the settings as they change, whoever changes them.
        nastaveni.Zmenit(Oblast::ukladani, [](Nastaveni_programu& n) { n.automaticky_ukladat_po = 7; });
        QVERIFY(okno.casovac_ukladani.isActive());
        QCOMPARE(okno.casovac_ukladani.interval(), 7 * 60000);
        // Turning continuous autosave off stops the timer.
        nastaveni.Zmenit(Oblast::ukladani, [](Nastaveni_programu& n) { n.automaticky_ukladat_prubezne = false; });
        QVERIFY(!okno.casovac_ukladani.isActive());
    }
};

// QTEST_MAIN provides the QApplication that the window and the clipboard need.
QTEST_MAIN(Test_hlavni_okno)
#include "test_hlavni_okno.moc"
