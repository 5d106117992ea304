// The window "Zálohy": listing, the same-name rule, deleting with its questions and restoring.
#include "app/hlavni_okno.h"
#include "app/zalohy_f.h"
#include "list/xls.h"
#include "list/zalohy.h"
#include "nastaveni/nastaveni_programu.h"
#include "support/cas.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Writes a list whose only row holds the title film through Zapsat_seznam and returns its result,
// which every test here uses as the list's path.
QString Seznam_s(const QString& cesta, const QString& film) { return Zapsat_seznam(cesta, {{film}}); }

// Acts on the backups window once it is shown, then closes it unless the action did.
void V_okne(std::function<void(QWidget*)> akce)
{
    // The callback runs once the backups window appears. Waiting for it to become active first
    // lets the focus changes and key clicks below reach it, and a window still open afterwards is
    // closed so the test can go on.
    Na_dialog([akce](QWidget* okno) {
        QVERIFY(QTest::qWaitForWindowActive(okno));
        akce(okno);
        if (okno->isVisible())
            okno->close();
    });
}

// Gives the item texts in row order, or an empty list for an empty widget.
QStringList Texty(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

}  // namespace

// Each test gets a new Slozky_pripadu, made in init and destroyed in cleanup.
class Test_zalohy_f : public QObject {
    Q_OBJECT
    std::optional<Slozky_pripadu> slozky;

private slots:
    void init() { slozky.emplace(); }
    void cleanup() { slozky.reset(); }

    void seznamy_a_mazani()
    {
        Skriptovane_otazky o;
        // Two lists share the file name seznam.xls in folders x and y, while jiný.xls is unique;
        // the same-name rule is checked against this.
        const QString a = Seznam_s(slozky->slozka.filePath("x/seznam.xls"), "A");
        const QString b = Seznam_s(slozky->slozka.filePath("y/seznam.xls"), "B");
        const QString c = Seznam_s(slozky->slozka.filePath("jiný.xls"), "C");
        for (const QString& s : {a, b, c})
            QVERIFY(Vytvorit_zalohu(s));
        // Each of a and b gets a second backup, a copy of its first under the name Nazev_zalohy
        // gives for this earlier time. Both then have two backups, and the copy's name
        // 2020-01-02-03-04-05 can be checked.
        const QDateTime drive(QDate(2020, 1, 2), QTime(3, 4, 5));
        for (const QString& s : {a, b})
            QVERIFY(QFile::copy(Cesta_zalohy(Zalohy_seznamu(s).first()), Slozka_zaloh() + Nazev_zalohy(s, drive) + ".xls"));

        Zalohy_f okno(nullptr);
        V_okne([&](QWidget* w) {
            auto* seznamy = w->findChild<QListWidget*>("seznamy");
            auto* zalohy = w->findChild<QListWidget*>("zalohy");
            // The unique name shows without folder or extension and keeps the full path as its
            // tool tip. The two seznam.xls lists show their full paths, so the rows run jiný, a,
            // b.
            QCOMPARE(Texty(seznamy), QStringList({"jiný", a, b}));
            QCOMPARE(seznamy->item(0)->toolTip(), c);
            QCOMPARE(seznamy->currentItem()->text(), a);  // the open list is selected
            QCOMPARE(zalohy->count(), 2);
            QCOMPARE(zalohy->item(1)->text(), QString("2020-01-02-03-04-05"));  // newest first

            // One backup: the question, then it is gone.
            zalohy->setFocus();
            // Row 1 is the older 2020 copy.
            zalohy->setCurrentRow(1);
            // The answer is queued before the key press because the question is asked while Delete
            // is handled. o.zaznamy then records what was asked.
            o.odpovedi << QVariant::fromValue(Odpoved::ano);
            QTest::keyClick(zalohy, Qt::Key_Delete);
            QCOMPARE(o.zaznamy.last().nazev_okna, QString("Smazání zálohy"));
            QCOMPARE(o.zaznamy.last().text, QString("Opravdu si přejete smazat zálohu?"));
            QCOMPARE(o.zaznamy.last().typ, Typ_zpravy::otazka);
            // Both the files on disk and the view drop from two backups to one.
            QCOMPARE(Zalohy_seznamu(a).size(), 1);
            QCOMPARE(zalohy->count(), 1);

            // In another list's backups the selection stays with that list after a delete.
            seznamy->setCurrentRow(2);
            // Row 2 is b, whose two backups now fill the right list.
            QCOMPARE(seznamy->currentItem()->text(), b);
            QCOMPARE(zalohy->count(), 2);
            zalohy->setFocus();
            // Row 0 is b's newest backup, so after the delete only the 2020 copy is left.
            zalohy->setCurrentRow(0);
            o.odpovedi << QVariant::fromValue(Odpoved::ano);
            QTest::keyClick(zalohy, Qt::Key_Delete);
            QCOMPARE(seznamy->currentItem()->text(), b);
            QCOMPARE(Texty(zalohy), QStringList({"2020-01-02-03-04-05"}));
            // Goes back to a, which keeps its single 2020 backup.
            seznamy->setCurrentRow(1);

            // All backups of a list: No keeps them, Yes deletes them and the list's row.
            seznamy->setFocus();
            // Answering No to the delete-all question must leave a's remaining backup in place.
            o.odpovedi << QVariant::fromValue(Odpoved::ne);
            w->findChild<QPushButton*>()->click();  // "Smazat" is the first button
            QCOMPARE(o.zaznamy.last().text, QString("Opravdu si přejete smazat zálohy?"));
            QCOMPARE(o.zaznamy.last().nazev_okna, QString("Smazání záloh"));
            QCOMPARE(Zalohy_seznamu(a).size(), 1);
            o.odpovedi << QVariant::fromValue(Odpoved::ano);
            seznamy->setFocus();
            // Delete in the list view asks the same question as the button; with Yes, all of a's
            // backups go.
            QTest::keyClick(seznamy, Qt::Key_Delete);
            QVERIFY(Zalohy_seznamu(a).isEmpty());
            // Without a, b's file name is unique again, so its row shows the bare name seznam, and
            // the selection moves to row 0.
            QCOMPARE(Texty(seznamy), QStringList({"jiný", "seznam"}));
            QCOMPARE(seznamy->currentRow(), 0);
        });
        // The window is only closed, with no backup restored, and Zobrazit is expected to return
        // false.
        QVERIFY(!okno.Zobrazit(a));
    }

    // In a fresh folder with no backups, both lists are disabled and only the Zavřít button stays
    // enabled. An empty path is passed and false is expected.
    void bez_zaloh_je_vse_zakazane()
    {
        Skriptovane_otazky o;
        Zalohy_f okno(nullptr);
        V_okne([](QWidget* w) {
            QVERIFY(!w->findChild<QListWidget*>("seznamy")->isEnabled());
            QVERIFY(!w->findChild<QListWidget*>("zalohy")->isEnabled());
            for (QPushButton* t : w->findChildren<QPushButton*>())
                QCOMPARE(t->isEnabled(), t->text() == "Zavřít");
        });
        QVERIFY(!okno.Zobrazit(QString()));
    }

    // The list's folder is deleted after its backup is made, so the restore has to bring the file
    // back at its old path. Ctrl+L in the main window opens the backups window, and Enter on the
    // selected backup restores it.
    void obnoveni_z_hlavniho_okna()
    {
        Skriptovane_otazky o;
        Nastaveni_programu n;
        const QString cesta = Seznam_s(slozky->slozka.filePath("ztracený/s.xls"), "Původní");
        QVERIFY(Vytvorit_zalohu(cesta));
        QVERIFY(QDir(slozky->slozka.filePath("ztracený")).removeRecursively());
        Hlavni_okno okno(n, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        V_okne([](QWidget* w) {
            auto* zalohy = w->findChild<QListWidget*>("zalohy");
            zalohy->setFocus();
            QTest::keyClick(zalohy, Qt::Key_Return);
        });
        QTest::keyClick(&okno, Qt::Key_L, Qt::ControlModifier);
        // QTRY_ polls while the event loop runs, because the restored list is opened after the key
        // click has returned.
        QTRY_COMPARE(okno.seznam.cesta, cesta);
        QTRY_VERIFY(okno.Povoleno());
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::title), QString("Původní"));
        // No question or message may appear along the way.
        QVERIFY(o.zaznamy.isEmpty());
    }

    void obnoveni_otevreneho_zmeneneho_seznamu()
    {
        Skriptovane_otazky o;
        Nastaveni_programu n;
        const QString cesta = Seznam_s(slozky->slozka.filePath("s.xls"), "Původní");
        {
            // The fixed clock lives only in this block, so only this first backup gets the name
            // 2020-01-02-03-04-05.
            Pevne_hodiny hodiny(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
            QVERIFY(Vytvorit_zalohu(cesta));
        }
        Hlavni_okno okno(n, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        okno.seznam.k_otevreni = cesta;
        okno.Otevrit(true);
        // Opening runs while the event loop turns, and Povoleno is polled for up to 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(okno.Povoleno(), 5000);
        okno.seznam.tabulka.Nastavit_bunku(0, Sloupec::title, "Změněný");
        // Marks the edited list as changed, so the restore has unsaved changes to deal with.
        okno.seznam.Prepnout_zmeneno(true, 0);

        // The changes are saved first (and so backed up); then the restored file is what opens.
        V_okne([](QWidget* w) {
            auto* zalohy = w->findChild<QListWidget*>("zalohy");
            // The selected backup is the fixed-clock one, which holds Původní, not the one made
            // from the saved changes.
            QCOMPARE(zalohy->currentItem()->text(), QString("2020-01-02-03-04-05"));
            zalohy->setFocus();
            QTest::keyClick(zalohy, Qt::Key_Return);
        });
        QTest::keyClick(&okno, Qt::Key_L, Qt::ControlModifier);
        // Waiting for the window to disable and then enable again makes sure the reopened list is
        // checked, not the state from before the restore.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.Povoleno(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(okno.Povoleno(), 5000);
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::title), QString("Původní"));
        QVERIFY(!okno.seznam.zmeneno);
        xls::List na_disku;
        QVERIFY(xls::Precist(cesta, na_disku));
        // Row 1, column 0 holds the first film's title. value() gives an empty string instead of
        // failing when a row or cell is missing.
        QCOMPARE(na_disku.radky.value(1).value(0), QString("Původní"));
        bool zmeneny_zalohovan = false;
        // Some backup must hold Změněný, which shows the changes were saved, and so backed up,
        // before the restore replaced the file.
        for (const Zaloha& z : Zalohy_seznamu(cesta)) {
            xls::List zaloha;
            zmeneny_zalohovan |= xls::Precist(Cesta_zalohy(z), zaloha) && zaloha.radky.value(1).value(0) == "Změněný";
        }
        QVERIFY(zmeneny_zalohovan);
    }
};

QTEST_MAIN(Test_zalohy_f)
#include "test_zalohy_f.moc"
