// The dialogs of watched folders, found files and missing files driven offscreen: the answers of
// "Soubor neexistuje", marking rows (Insert, the right button and its drag, Ctrl+A, Ctrl+Q),
// ignoring and handing over found items, renaming them on disk with the retry question, editing
// the watched and ignored lists, and emptying the ignored-missing list.
#include "files/ignorovane_neexistujici_f.h"
#include "files/nalezene_soubory_f.h"
#include "files/sledovane_slozky_f.h"
#include "files/soubor_neexistuje_f.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/skriptovane_otazky.h"
#include "support/soubory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Lets a vector of found items travel inside a QVariant, so the QSignalSpy on the pridat signal
// can turn its argument back with value<>(). The type must also be registered at run time before
// that spy is created.
Q_DECLARE_METATYPE(std::vector<Nalezena_polozka>)

namespace {

// Returns the centre of the row's first-column cell in viewport coordinates, the coordinate space
// where mouse events for an item view are delivered.
QPoint Stred_radku(QAbstractItemView* v, int radek) { return v->visualRect(v->model()->index(radek, 0)).center(); }

// Sends a synthetic right-button mouse event to the view's viewport at the centre of the given
// row. The tlacitka argument says which buttons are held after the event: RightButton during a
// press and a move, so a move acts as a right drag, and NoButton on release.
void Pravym(QAbstractItemView* v, QEvent::Type typ, int radek, Qt::MouseButtons tlacitka)
{
    const QPoint misto = Stred_radku(v, radek);
    // Qt expects a move to report NoButton as the button that caused it, while the held buttons
    // carry the drag state. The global position is mapped from the viewport so both positions name
    // the same point.
    QMouseEvent e(typ, misto, v->viewport()->mapToGlobal(misto), typ == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton,
                  tlacitka, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the marking it causes can be checked on the
    // very next line without running the event loop.
    QApplication::sendEvent(v->viewport(), &e);
}

}  // namespace

// Each test starts from default settings and a fresh temporary folder, so files and settings
// changed by one test never reach the next.
class Test_slozky_f : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    // Kept in an optional so init can create a new folder for each test and cleanup can delete it
    // with reset.
    std::optional<QTemporaryDir> koren;
    // Builds an absolute path inside the current temporary folder; it is valid only between init
    // and cleanup.
    QString C(const QString& relativni) const { return koren->filePath(relativni); }

private slots:
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        koren.emplace();
    }
    void cleanup() { koren.reset(); }

    // Each row gives the object name of the button to click and the answer Zeptat_se should then
    // return, held as an int.
    void soubor_neexistuje_data()
    {
        QTest::addColumn<QString>("tlacitko");  // empty: closed by the window
        QTest::addColumn<int>("odpoved");
        QTest::newRow("Odebrat film") << "Odebrat film" << int(Odpoved_neexistujiciho::odebrat_film);
        QTest::newRow("Nahradit") << "Nahradit" << int(Odpoved_neexistujiciho::nahradit);
        QTest::newRow("Nechat film") << "Nechat film" << int(Odpoved_neexistujiciho::nechat_film);
        // An empty button name means the window is closed instead; the expected answer is then
        // nechat_vsechny.
        QTest::newRow("zavřeno") << "" << int(Odpoved_neexistujiciho::nechat_vsechny);
    }

    void soubor_neexistuje()
    {
        QFETCH(QString, tlacitko);
        QFETCH(int, odpoved);
        Soubor_neexistuje_f d;
        QString text, fokus;
        QStringList tlacitka;
        // The callback receives the dialog once it is shown. It records the label text, the
        // focused widget and all button texts before it clicks or closes, because afterwards the
        // dialog is gone.
        Na_dialog([&](QWidget* w) {
            text = w->findChild<QLabel*>("text")->text();
            // focusWidget can be null, and the recorded name is then empty.
            fokus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
            for (QPushButton* t : w->findChildren<QPushButton*>())
                tlacitka << t->text();
            if (tlacitko.isEmpty())
                w->close();
            else
                w->findChild<QPushButton*>(tlacitko)->click();
        });
        // The first argument true makes the label start with "Seriál:", as the next comparison
        // shows.
        QCOMPARE(int(d.Zeptat_se(true, "Návrat", "/f/a.mkv")), odpoved);
        QCOMPARE(text, QStringLiteral("Seriál: Návrat\nSoubor: /f/a.mkv"));
        QCOMPARE(tlacitka, (QStringList{"Odebrat soubor", "Odebrat film", "Odebrat všechny", "Nahradit", "Nechat soubor",
                                        "Nechat film", "Nechat všechny"}));
        // With no click yet, focus is expected on the first of the seven buttons.
        QCOMPARE(fokus, QStringLiteral("Odebrat soubor"));
    }

    void nalezene_oznaceni_a_odebrani()
    {
        Seznam s(nastaveni);
        Nalezene_soubory_f d(s);
        std::vector<Nalezena_polozka> p;
        for (const char* n : {"A", "B", "C", "D", "E"})
            p.push_back({n, ".mkv", "/f/"});
        // A Blu-ray item has no extension, and its folder is the BDMV folder itself.
        p.push_back({"Disk", "", "/f/Disk/BDMV"});
        d.Zobrazit(p);
        QTableWidget* m = d.Mrizka();
        // The window must be exposed so visualRect and the mouse events work on real geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Insert on B (a held key does not repeat), a right drag from D over E, a click that
        // unmarks E again.
        m->setCurrentCell(1, 0);
        QTest::keyClick(m, Qt::Key_Insert);
        // The last constructor argument marks the event as an auto-repeat. B stays marked
        // afterwards, so a repeat must not toggle the mark again.
        QKeyEvent opakovani(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(m, &opakovani);
        // A right press on D and a move onto E while the button is held marks both rows. A
        // separate press and release on E then toggles E off, which leaves D and B marked.
        Pravym(m, QEvent::MouseButtonPress, 3, Qt::RightButton);
        Pravym(m, QEvent::MouseMove, 4, Qt::RightButton);
        Pravym(m, QEvent::MouseButtonRelease, 4, Qt::NoButton);
        Pravym(m, QEvent::MouseButtonPress, 4, Qt::RightButton);
        Pravym(m, QEvent::MouseButtonRelease, 4, Qt::NoButton);
        QTest::keyClick(m, Qt::Key_Delete);
        // Each ignored path is folder plus name plus extension, in the order D then B.
        QCOMPARE(s.ignorovane, (QStringList{"/f/D.mkv", "/f/B.mkv"}));
        // Two of the six rows leave, so four remain and C moves up to row 1.
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(m->item(1, 0)->text(), QStringLiteral("C"));
        QVERIFY(s.zmeneno);

        // Ctrl+A marks all, Ctrl+Q clears: then only the selected row goes.
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        // After Ctrl+A and Ctrl+Q no row is marked, so Delete acts only on the current row. Row 3
        // of the remaining A, C, E and Disk is the Blu-ray, which is ignored by its folder path
        // alone.
        QTest::keyClick(m, Qt::Key_Q, Qt::ControlModifier);
        m->setCurrentCell(3, 0);
        QTest::keyClick(m, Qt::Key_Delete);
        QCOMPARE(s.ignorovane.last(), QStringLiteral("/f/Disk/BDMV"));
        // All the rest: ignored, and the dialog closes.
        QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
        // The spy must exist before Odebrat is called, or the close signal would not be counted.
        QSignalSpy zavreno(&d, &Nalezene_soubory_f::zavreno);
        d.Odebrat();
        QCOMPARE(zavreno.size(), 1);
        QVERIFY(!d.isVisible());
        // Two rows ignored by marks, one by the current row, and the last three (A, C and E) now,
        // which makes six.
        QCOMPARE(s.ignorovane.size(), 6);
    }

    void nalezene_prejmenovani_a_predani()
    {
        Skriptovane_otazky o;
        // A.mkv is the file renamed on disk, and Jiny.mkv exists so that a later rename meets a
        // name that is already taken.
        Zapsat_soubor(C("A.mkv"), 1);
        Zapsat_soubor(C("Jiny.mkv"), 1);
        Seznam s(nastaveni);
        Nalezene_soubory_f d(s);
        // The folder carries its trailing separator, as found items do.
        const QString slozka = koren->path() + u'/';
        // B.avi never exists on disk; it is only handed over at the end.
        d.Zobrazit({{"A", ".mkv", slozka}, {"B", ".avi", slozka}});
        QTableWidget* m = d.Mrizka();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        // Typed forbidden characters never reach the name; the file is renamed on disk.
        m->setCurrentCell(0, 0);
        m->editItem(m->item(0, 0));
        // editItem opened a line editor inside the grid, and findChild finds it there.
        auto* editor = m->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // The keys are typed one by one; ':' and '?' are dropped while the space stays, which
        // leaves "Novy film".
        QTest::keyClicks(editor, "Novy: film?");
        QCOMPARE(editor->text(), QStringLiteral("Novy film"));
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY_COMPARE waits, because the rename may finish only after further event processing.
        QTRY_COMPARE(m->item(0, 0)->text(), QStringLiteral("Novy film"));
        QVERIFY(QFileInfo::exists(C("Novy film.mkv")));
        QCOMPARE(d.Polozky()[0].Cesta(), C("Novy film.mkv"));

        // Onto a name that is taken: asked twice (Yes, then No), the row keeps its name.
        o.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        // The rename fails because Jiny.mkv exists. The first answer, Yes, makes it try again and
        // the second, No, gives up, so the same question text is recorded twice.
        QVERIFY(!d.Prejmenovat(0, "Jiny"));
        QCOMPARE(o.Texty(), QStringList(2, "Nepodařilo se přejmenovat " + C("Novy film.mkv") +
                                               ". Přejete si to zkusit znovu?"));
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Přejmenování"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::otazka);
        QCOMPARE(m->item(0, 0)->text(), QStringLiteral("Novy film"));

        // Enter hands everything over in order and closes the dialog.
        qRegisterMetaType<std::vector<Nalezena_polozka>>();
        QSignalSpy pridat(&d, &Nalezene_soubory_f::pridat);
        // Return goes to the grid itself, not to an editor, which hands the items over.
        QTest::keyClick(m, Qt::Key_Return);
        QCOMPARE(pridat.size(), 1);
        const auto predane = pridat[0][0].value<std::vector<Nalezena_polozka>>();
        // Both items are handed over, B.avi included, with A's new name in first place.
        QCOMPARE(int(predane.size()), 2);
        QCOMPARE(predane[0].nazev + predane[0].pripona, QStringLiteral("Novy film.mkv"));
        QVERIFY(!d.isVisible());
        // Handing items over adds nothing to the ignored list.
        QVERIFY(s.ignorovane.isEmpty());
    }

    void sledovane_a_ignorovane()
    {
        Skriptovane_otazky o;
        Seznam s(nastaveni);
        // The folders are given out of order, so the dialog's sorting on showing can be checked.
        s.sledovane_slozky = {"/z", "/a"};
        Sledovane_slozky_f d(s);
        // The two scripted answers serve the folder choice and then the file choice, in the order
        // of the two clicks below.
        o.odpovedi << QString("/filmy") << QString("/filmy/soubor.mkv");
        Na_dialog([&](QWidget*) {
            QCOMPARE(d.Sledovane()->item(0)->text(), QStringLiteral("/a"));  // sorted on showing
            // The ignored list stays disabled while it is empty.
            QVERIFY(!d.Ignorovane()->isEnabled());
            d.findChild<QPushButton*>("Sledovat složku")->click();
            d.findChild<QPushButton*>("Ignorovat soubor")->click();
            QCOMPARE(d.Ignorovane()->count(), 1);
            // Delete in the watched list takes its marked rows.
            d.Sledovane()->setFocus();
            QTest::keyClick(d.Sledovane(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(d.Sledovane(), Qt::Key_Delete);
            // The emptied watched list becomes disabled, and focus moves on to the ignored list.
            QVERIFY(!d.Sledovane()->isEnabled());
            QCOMPARE(d.focusWidget(), d.Ignorovane());
            QTest::keyClick(d.Ignorovane(), Qt::Key_Delete);
            QVERIFY(!d.Ignorovane()->isEnabled());
            QVERIFY(!d.findChild<QPushButton*>("Odebrat")->isEnabled());
            // With both lists empty, Odebrat is disabled and focus falls back to the "Ignorovat
            // soubor" button.
            QCOMPARE(d.focusWidget(), d.findChild<QPushButton*>("Ignorovat soubor"));
            // Rejecting the dialog does not undo the edits; they are already in s, as the checks
            // after Zobrazit show.
            d.reject();
        });
        d.Zobrazit();
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Vybrat složku"));
        QCOMPARE(o.zaznamy[0].vyzva, QStringLiteral("Vyberte složku s filmy:"));
        QVERIFY(s.sledovane_slozky.isEmpty());
        QVERIFY(s.ignorovane.isEmpty());
        QVERIFY(s.zmeneno);
    }

    // Dropped folders go to the list under the mouse: the ignored list, else the watched folders;
    // files and paths that do not exist are left out.
    void pretazene_slozky()
    {
        // Both folders must exist on disk: dropped paths that do not exist are left out.
        QVERIFY(QDir(koren->path()).mkpath("sledovat") && QDir(koren->path()).mkpath("ignorovat"));
        Zapsat_soubor(C("film.mkv"), "x");
        Seznam s(nastaveni);
        Sledovane_slozky_f d(s);
        // Simulates a drag enter followed by a drop at the centre of the target list. Both events
        // are sent to the dialog itself, so the dialog must choose the list from the drop
        // position.
        const auto pustit = [&d](QWidget* nad, const QStringList& cesty) {
            QMimeData data;
            QList<QUrl> adresy;
            for (const QString& c : cesty)
                adresy << QUrl::fromLocalFile(c);
            data.setUrls(adresy);
            // The position is mapped into dialog coordinates because the dialog, not the list,
            // receives the events.
            const QPoint misto = nad->mapTo(&d, nad->rect().center());
            QDragEnterEvent vstup(misto, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&d, &vstup);
            QDropEvent pusteni(misto, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&d, &pusteni);
        };
        Na_dialog([&](QWidget*) {
            // film.mkv is a file and is left out, although it exists.
            pustit(d.Ignorovane(), {C("ignorovat"), C("film.mkv")});
            // "neni" does not exist and is left out.
            pustit(d.Sledovane(), {C("sledovat"), C("neni")});
            d.reject();
        });
        d.Zobrazit();
        QCOMPARE(s.sledovane_slozky, QStringList{C("sledovat")});
        QCOMPARE(s.ignorovane, QStringList{C("ignorovat")});
    }

    void ignorovane_neexistujici()
    {
        Seznam s(nastaveni);
        s.ignorovane_neexistujici = {"/a.mkv", "/b.mkv", "/c.mkv"};
        Ignorovane_neexistujici_f d(s);
        Na_dialog([&](QWidget*) {
            QListWidget* l = d.Seznam_cest();
            // Row 1 is "/b.mkv", the entry the next Delete takes.
            l->setCurrentRow(1);
            QTest::keyClick(l, Qt::Key_Delete);
            QCOMPARE(s.ignorovane_neexistujici, (QStringList{"/a.mkv", "/c.mkv"}));
            QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier);
            // With every row marked, Odebrat empties the list and closes the dialog.
            d.findChild<QPushButton*>("Odebrat")->click();
        });
        d.Zobrazit();
        QVERIFY(s.ignorovane_neexistujici.isEmpty());
        QVERIFY(!d.isVisible());
    }
};

// QTEST_MAIN creates a full QApplication, which the widget tests need, unlike the GUILESS main of
// the other tests.
QTEST_MAIN(Test_slozky_f)
#include "test_slozky_f.moc"
