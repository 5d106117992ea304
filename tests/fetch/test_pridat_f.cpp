// The add dialog's window: the labels and the grid with "Seriál", the question for files dropped
// from another window, what the user is told when a search adds nothing new, pasting files, the
// keys of the grid, the location box and the slots.
// The job is not started: the dialog's starting points are recorded instead.
#include "fetch/pridat_f.h"
#include "fetch/uloha_stahovani.h"
#include "fetch/vynechane_soubory_f.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/okoli_pridavani.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace SP = Sloupec_pridani;

namespace {

// Replaces the dialog's two starting points so that no job runs. Each call only records a word and
// returns true, so the dialog carries on as if the job had started.
class Zkusebni_pridat_f : public Pridat_f {
public:
    using Pridat_f::Pridat_f;
    // Holds the recorded starting points in call order, compared as whole lists by the tests.
    QStringList spusteno;

protected:
    bool Spustit_hledani(bool davka) override
    {
        spusteno << (davka ? QStringLiteral("hledani vsech") : QStringLiteral("hledani jednoho"));
        return true;
    }
    bool Spustit_pridani(bool zavrit) override
    {
        spusteno << (zavrit ? QStringLiteral("pridani a zavreni") : QStringLiteral("pridani"));
        return true;
    }
};

struct Okoli : Okoli_pridavani {
    // The 4 given to the base matches the four bytes "data" that Soubor writes into each file.
    Okoli() : Okoli_pridavani(4) {}  // each file holds "data"
    // Declared before dialog, because the dialog takes uloha by reference. Members are built in
    // declaration order, so swapping them would hand the dialog an unbuilt job.
    Uloha_stahovani uloha{seznam, *nastaveni, &p};
    Zkusebni_pridat_f dialog{p, uloha, nastaveni};

    template <class T>
    T* Prvek(const QString& nazev)
    {
        // Looks the widget up by object name; some names are label texts, such as "Filtr pro název
        // souboru/složky:".
        T* w = dialog.findChild<T*>(nazev);
        // A missing name is logged and null is returned, so a renamed widget shows up in the log
        // with its name.
        if (!w)
            qWarning("%s chybí", qPrintable(nazev));
        return w;
    }
    QString Soubor(const QString& nazev)
    {
        const QString cesta = Cesta(nazev);
        // Parent folders are created first. This is needed for paths like "Slozka/Jiny.CD1.mkv"
        // and "x|y/d.mkv".
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        QFile f(cesta);
        if (f.open(QIODevice::WriteOnly))
            f.write("data");
        return cesta;
    }
    // "Prohledat" of `cesta` typed into the location box.
    void Prohledat(const QString& cesta)
    {
        Prvek<QLineEdit>(QStringLiteral("umisteni"))->setText(cesta);
        // Runs the dialog's own search of the location just typed, the same path a click on
        // "Prohledat" takes.
        dialog.Prohledat();
    }
    // A file row whose search found a film, as a batch search leaves it.
    void Radek_s_vysledkem(const QString& nazev, const QString& film)
    {
        Soubor(nazev);
        // Adds the row the way a folder pass would. The new row is the last one, which the next
        // line relies on.
        p.Pridani_souboru_automaticky(slozka.path(), nazev);
        const int r = p.Pocet_radku() - 1;
        p.soubory = true;
        // The row stops waiting, and the counter of waiting rows is lowered by hand, so the row
        // looks like one whose search has finished.
        p.Upravit_radek(r, [](Radek_pridani& radek) { radek.ceka = false; });
        --p.pocet_cekajicich;
        // With no film name, the row stays without any result.
        if (film.isEmpty())
            return;
        // Fills slot 0 and the searched name with the film name, under a fixed address.
        p.Upravit_radek(r, [&](Radek_pridani& radek) {
            radek.sloty[0].nazev = film;
            radek.sloty[0].adresa = QStringLiteral("https://www.csfd.cz/film/1-film/");
            radek.hledany = film;
        });
        // Selects the row and then calls Priradit_film(1) on the dialog's data.
        p.Vybrat_radek(r);
        p.Priradit_film(1);
    }
};

QString Typ(Typ_zpravy t)
{
    // Maps the message type to the word used in Zpravy strings. Zadna and any unlisted value end
    // at the final return.
    switch (t) {
    case Typ_zpravy::informace: return QStringLiteral("informace");
    case Typ_zpravy::otazka: return QStringLiteral("otazka");
    case Typ_zpravy::chyba: return QStringLiteral("chyba");
    case Typ_zpravy::varovani: return QStringLiteral("varovani");
    case Typ_zpravy::zadna: break;
    }
    return QStringLiteral("zadna");
}

QString Tlacitka_zpravy(Tlacitka t)
{
    switch (t) {
    case Tlacitka::ok: return QStringLiteral("ok");
    case Tlacitka::ano_ne: return QStringLiteral("ano_ne");
    // Yes/no/cancel falls out of the switch to the final return.
    case Tlacitka::ano_ne_zrusit: break;
    }
    return QStringLiteral("ano_ne_zrusit");
}

// "caption|icon|buttons|text" of every standard box shown.
QStringList Zpravy(const Skriptovane_otazky& o)
{
    // One string per recorded box, in the order the boxes were shown. Example: "Přidání
    // souborů|informace|ok|Soubor se již v seznamu vyskytuje u filmu: Pelíšky".
    QStringList z;
    for (const Zaznam_otazky& q : o.zaznamy)
        z << q.nazev_okna + u'|' + Typ(q.typ) + u'|' + Tlacitka_zpravy(q.tlacitka) + u'|' + q.text;
    return z;
}

}  // namespace

class Test_pridat_f : public QObject {
    Q_OBJECT

private slots:
    void serial_data()
    {
        QTest::addColumn<int>("kliknuti");
        QTest::addColumn<QString>("popis_umisteni");
        QTest::addColumn<QString>("popis_kontroly");
        QTest::addColumn<QString>("nalezene");
        // One click turns series mode on, and all three labels speak of a series.
        QTest::newRow("zaskrtnuto") << 1 << "Seriál můžete přidat z umístění nebo vyhledáním níže:"
                                    << "Zde můžete zkontrolovat, zda seriál odpovídá souborům:" << "Nalezené seriály:";
        // A second click turns it off again, and the labels return to films.
        QTest::newRow("znovu odskrtnuto") << 2 << "Filmy můžete přidat z umístění nebo vyhledáním níže:"
                                          << "Zde můžete zkontrolovat, zda filmy odpovídají souborům:" << "Nalezené filmy:";
    }
    void serial()
    {
        QFETCH(int, kliknuti);
        QFETCH(QString, popis_umisteni);
        QFETCH(QString, popis_kontroly);
        QFETCH(QString, nalezene);
        Okoli o;
        // Two rows with a result, so the grid has a second row to sample the colour from.
        o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("Film"));
        o.Radek_s_vysledkem(QStringLiteral("b.mkv"), QStringLiteral("Film"));
        o.dialog.Zobrazit();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog));
        auto* serial = o.Prvek<QCheckBox>(QStringLiteral("Seriál"));
        auto* mrizka = o.Prvek<QTableView>(QStringLiteral("mrizka"));
        QVERIFY(serial && mrizka);
        for (int i = 0; i < kliknuti; ++i)
            serial->click();
        // An odd number of clicks leaves the box checked: 1 means on, 2 means off.
        const bool zapnuto = kliknuti % 2 == 1;
        QCOMPARE(o.p.Serial(), zapnuto);
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("popis_umisteni"))->text(), popis_umisteni);
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("popis_kontroly"))->text(), popis_kontroly);
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("nalezene"))->text(), nalezene);
        // The found-name column is hidden only in series mode.
        QCOMPARE(mrizka->isColumnHidden(SP::nalezeny), zapnuto);
        // The width of the grid's visible area, which the shown columns are expected to fill.
        const int sirka = mrizka->viewport()->width();
        // The painted background of the second row (not the selected one), beside its text.
        const auto pozadi = [&] {
            // Samples a pixel 3 px inside the right edge of row 1's first cell, halfway down. This
            // stays clear of the cell's text at the left.
            const QRect bunka = mrizka->visualRect(o.p.index(1, 0));
            return mrizka->viewport()->grab().toImage().pixelColor(bunka.right() - 3, bunka.center().y());
        };
        const QColor limetkova(0, 255, 0);
        if (zapnuto) {
            // QTRY retries until the column layout catches up. In series mode the name column
            // alone fills the area.
            QTRY_COMPARE(mrizka->columnWidth(SP::nazev), sirka);
            QVERIFY(pozadi() != limetkova);
        } else {
            // In film mode the two columns split the width between them, differing by at most one
            // pixel when the width is odd.
            QTRY_COMPARE(mrizka->columnWidth(SP::nazev) + mrizka->columnWidth(SP::nalezeny), sirka);
            QVERIFY(qAbs(mrizka->columnWidth(SP::nazev) - mrizka->columnWidth(SP::nalezeny)) <= 1);
            // Back to films: the first row is selected and the colours return.
            QCOMPARE(mrizka->currentIndex().row(), 0);
            // The lime background of row 1 comes back only in film mode; QTRY retries until the
            // painted colour matches.
            QTRY_COMPARE(pozadi(), limetkova);
        }
    }

    void otazka_pri_vlozeni_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<int>("radky");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QStringList>("spusteno");
        QTest::addColumn<QList<bool>>("hlavni_okno");
        // Answer 0 is "Storno". No rows are made, and the main window is disabled and then enabled
        // again, so the spy sees false and then true.
        QTest::newRow("Storno") << 0 << 0 << false << QStringList{} << QList<bool>{false, true};
        // Answers 1 and 2 index the buttons "&Seriál" and "&Filmy". Both make two rows and start
        // the batch search, and the main window stays disabled.
        QTest::newRow("Seriál") << 1 << 2 << true << QStringList{"hledani vsech"} << QList<bool>{false};
        QTest::newRow("Filmy") << 2 << 2 << false << QStringList{"hledani vsech"} << QList<bool>{false};
    }
    void otazka_pri_vlozeni()
    {
        QFETCH(int, odpoved);
        QFETCH(int, radky);
        QFETCH(bool, serial);
        QFETCH(QStringList, spusteno);
        QFETCH(QList<bool>, hlavni_okno);
        Okoli o;
        // Records each enable or disable of the main window, in order.
        QSignalSpy hlavni(&o.dialog, &Pridat_f::povolitHlavniOkno);
        QSignalSpy zobrazeno(&o.dialog, &Pridat_f::zobrazeno);
        // The scripted answers are used up in order, one per box shown.
        o.otazky.odpovedi = {odpoved};
        // The true argument stands for files dropped from another window, which is what brings up
        // the films-or-series question.
        o.dialog.Pridani_souboru({o.Soubor(QStringLiteral("Dil.1.mkv")), o.Soubor(QStringLiteral("Dil.2.mkv"))}, true);

        QCOMPARE(o.otazky.zaznamy.size(), 1);
        const Zaznam_otazky& z = o.otazky.zaznamy.first();
        QCOMPARE(z.druh, QStringLiteral("zprava"));
        QCOMPARE(z.nazev_okna, QStringLiteral("Přidání souborů"));
        QCOMPARE(z.text, QStringLiteral("Jsou vložené soubory filmy nebo seriál?"));
        QCOMPARE(z.typ, Typ_zpravy::otazka);
        QCOMPARE(z.nazvy_tlacitek, (QStringList{"Sto&rno", "&Seriál", "&Filmy"}));
        // Escape or closing the box counts as button 0, which is "Sto&rno".
        QCOMPARE(z.vychozi_zruseni, 0);

        QCOMPARE(o.p.Pocet_radku(), radky);
        QCOMPARE(o.Prvek<QCheckBox>(QStringLiteral("Seriál"))->isChecked(), serial);
        QCOMPARE(o.dialog.spusteno, spusteno);
        QList<bool> povoleni;
        for (const QList<QVariant>& s : hlavni)
            povoleni << s.first().toBool();
        QCOMPARE(povoleni, hlavni_okno);
        // Rows to search show the dialog, which stays disabled for the search.
        QCOMPARE(o.dialog.isVisible(), radky > 0);
        // The dialog is shown only when there are rows to search, and zobrazeno is emitted exactly
        // once in that case.
        QCOMPARE(zobrazeno.size(), radky > 0 ? 1 : 0);
        QCOMPARE(o.dialog.isEnabled(), radky == 0);
        // The dropped-files state is cleared again once the drop has been handled.
        QVERIFY(!o.p.pridavani_souboru);
    }

    void vlozeni_ze_schranky_data()
    {
        QTest::addColumn<QStringList>("soubory");
        QTest::addColumn<int>("radky");
        QTest::addColumn<QStringList>("spusteno");
        // The "seznam.xls" file on its own makes no row, so nothing starts.
        QTest::newRow("seznam") << QStringList{"seznam.xls"} << 0 << QStringList{};
        QTest::newRow("film") << QStringList{"film.mkv"} << 1 << QStringList{"hledani vsech"};
        // With a film file beside the xls file, only the film makes a row.
        QTest::newRow("seznam a film") << QStringList{"seznam.xls", "film.mkv"} << 1 << QStringList{"hledani vsech"};
    }
    void vlozeni_ze_schranky()
    {
        QFETCH(QStringList, soubory);
        QFETCH(int, radky);
        QFETCH(QStringList, spusteno);
        Okoli o;
        QList<QUrl> adresy;
        for (const QString& s : soubory)
            adresy << QUrl::fromLocalFile(o.Soubor(s));
        // The clipboard takes ownership of this object, so it is not deleted here.
        auto* data = new QMimeData;
        data->setUrls(adresy);
        // File managers offer the paths as text as well; that text must not land in a box.
        data->setText(soubory.join(u'\n'));
        QApplication::clipboard()->setMimeData(data);
        o.dialog.Zobrazit();
        auto* hledani = o.Prvek<QLineEdit>(QStringLiteral("hledani"));
        // The paste goes to the search box, yet the dialog takes the URLs as files.
        QTest::keyClick(hledani, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(o.p.Pocet_radku(), radky);
        QCOMPARE(o.dialog.spusteno, spusteno);
        QVERIFY(o.otazky.zaznamy.isEmpty());  // pasted into the dialog itself: no question
        QCOMPARE(hledani->text(), o.p.Text_hledani());  // the files are not pasted as text
    }

    void klavesy_data()
    {
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<int>("modifikatory");
        QTest::addColumn<bool>("s_vysledkem");
        QTest::addColumn<bool>("zobrazen");
        QTest::addColumn<QStringList>("spusteno");
        QTest::addColumn<int>("radky");
        // Return with a result adds and closes, so the dialog hides and zavreno fires.
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false
                               << QStringList{"pridani a zavreni"} << 1;
        QTest::newRow("Enter na klavesnici") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << false
                                             << QStringList{"pridani a zavreni"} << 1;
        // Shift+Return adds but keeps the dialog open.
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << true
                                     << QStringList{"pridani"} << 1;
        // Without a result, Return starts nothing and the row stays.
        QTest::newRow("Enter bez vysledku") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << true << QStringList{}
                                            << 1;
        // Escape closes without adding and clears the rows.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << false << QStringList{} << 0;
    }
    void klavesy()
    {
        QFETCH(int, klavesa);
        QFETCH(int, modifikatory);
        QFETCH(bool, s_vysledkem);
        QFETCH(bool, zobrazen);
        QFETCH(QStringList, spusteno);
        QFETCH(int, radky);
        Okoli o;
        // An empty film name leaves the row without a result, which is the case where "Přidat" is
        // disabled.
        o.Radek_s_vysledkem(QStringLiteral("Film.mkv"), s_vysledkem ? QStringLiteral("Film") : QString());
        o.dialog.Zobrazit();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog));
        QSignalSpy zavreno(&o.dialog, &Pridat_f::zavreno);
        auto* mrizka = o.Prvek<QTableView>(QStringLiteral("mrizka"));
        QCOMPARE(o.Prvek<QPushButton>(QStringLiteral("Přidat"))->isEnabled(), s_vysledkem);
        mrizka->setFocus();
        // The key goes to the grid, so the grid's own key handling decides what happens.
        QTest::keyClick(mrizka, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
        QCOMPARE(o.dialog.isVisible(), zobrazen);
        QCOMPARE(zavreno.size(), zobrazen ? 0 : 1);
        QCOMPARE(o.dialog.spusteno, spusteno);
        QCOMPARE(o.p.Pocet_radku(), radky);
    }

    void odebrat_a_zavrit_data()
    {
        QTest::addColumn<bool>("ignorovat");
        QTest::newRow("ignorovat odebrané") << true;
        QTest::newRow("neignorovat") << false;
    }
    void odebrat_a_zavrit()
    {
        QFETCH(bool, ignorovat);
        Okoli o;
        o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("A"));
        o.Radek_s_vysledkem(QStringLiteral("b.mkv"), QStringLiteral("B"));
        auto* box = o.Prvek<QCheckBox>(QStringLiteral("Ignorovat odebrané"));
        // The box starts out from the setting.
        QCOMPARE(box->isChecked(), o.nastaveni->ignorovat_odebrane);
        // Ticked before the dialog is shown; the test checks only its effect on removal.
        box->setChecked(ignorovat);
        o.dialog.Zobrazit();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog));
        auto* mrizka = o.Prvek<QTableView>(QStringLiteral("mrizka"));
        mrizka->setFocus();
        mrizka->setCurrentIndex(o.p.index(0, 0));
        // Delete removes the current row, "a", and leaves "b".
        QTest::keyClick(mrizka, Qt::Key_Delete);
        QCOMPARE(o.p.Pocet_radku(), 1);
        QCOMPARE(o.p.Radek(0).nazev, QStringLiteral("b"));
        // Escape closes the dialog and clears what is left; that row is not what ends up ignored.
        QTest::keyClick(mrizka, Qt::Key_Escape);
        QVERIFY(!o.dialog.isVisible());
        QCOMPARE(o.p.Pocet_radku(), 0);
        // Only the row the user removed becomes ignored, not the one the closing cleared.
        QCOMPARE(o.seznam.ignorovane, ignorovat ? QStringList{o.slozka.path() + QStringLiteral("/a.mkv")} : QStringList{});
    }

    void sloty_a_sipky()
    {
        Okoli o;
        o.Radek_s_vysledkem(QStringLiteral("Alfa.mkv"), QStringLiteral("Alfa"));
        // Slot 0 gets the info "2001". Slot 2 gets the name "Gama" and the other name "Alfa". Slot
        // 1 stays empty, so its choice is disabled.
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[0].info = QStringLiteral("2001"); });
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[2].nazev = QStringLiteral("Gama"); });
        o.p.Upravit_radek(0, [](Radek_pridani& radek) { radek.sloty[2].jiny_nazev = QStringLiteral("Alfa"); });
        // Refreshes the dialog after the row edits above, before the dialog is shown.
        o.p.Zmenit();
        o.dialog.Zobrazit();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog));
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("nazev0"))->text(), QStringLiteral("Alfa"));
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("info0"))->text(), QStringLiteral("2001"));
        // The other name is shown when it matches the search name.
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("nazev2"))->text(), QStringLiteral("Alfa"));
        QCOMPARE(o.Prvek<QLabel>(QStringLiteral("nazev2"))->toolTip(), QStringLiteral("Alfa"));
        QVERIFY(!o.Prvek<QRadioButton>(QStringLiteral("volba1"))->isEnabled());
        QVERIFY(o.Prvek<QRadioButton>(QStringLiteral("volba0"))->isChecked());

        // Right skips the empty slot; the row stays.
        auto* mrizka = o.Prvek<QTableView>(QStringLiteral("mrizka"));
        mrizka->setFocus();
        // Moving right from slot 0 lands on slot 2, because the empty slot 1 is skipped.
        QTest::keyClick(mrizka, Qt::Key_Right);
        QVERIFY(o.Prvek<QRadioButton>(QStringLiteral("volba2"))->isChecked());
        QCOMPARE(o.p.Radek(0).zvoleny, 2);
        // "Gama" is far from the search name "Alfa": the row shows the slot's other name.
        QCOMPARE(o.p.Radek(0).nalezeny, QStringLiteral("Alfa"));
        QCOMPARE(mrizka->currentIndex().row(), 0);
        // Space goes to the search box; a click on a slot's info chooses it.
        QTest::keyClick(mrizka, Qt::Key_Space);
        QCOMPARE(o.dialog.focusWidget(), o.Prvek<QLineEdit>(QStringLiteral("hledani")));
        // A click on the info label of slot 0 chooses that slot.
        QTest::mouseClick(o.Prvek<QLabel>(QStringLiteral("info0")), Qt::LeftButton);
        QVERIFY(o.Prvek<QRadioButton>(QStringLiteral("volba0"))->isChecked());
        // A chosen slot with info gives the found name as "name (info)", so "Alfa" with "2001"
        // becomes "Alfa (2001)".
        QCOMPARE(o.p.Radek(0).nalezeny, QStringLiteral("Alfa (2001)"));
    }

    void vynechane_soubory()
    {
        Okoli o;
        o.Soubor(QStringLiteral("b.mkv"));
        o.Soubor(QStringLiteral("a.mkv"));
        Radek_filmu film;
        film[Sloupec::title] = QStringLiteral("Kolja");
        // The files cell entry form is "path (size)|"; here it is b.mkv with size 4, under the
        // film Kolja.
        film[Sloupec::files] = o.slozka.path() + QStringLiteral("/b.mkv (4)|");
        o.seznam.tabulka.Pridat_radek(film);
        // a.mkv is ignored by its full path.
        o.seznam.ignorovane << o.slozka.path() + QStringLiteral("/a.mkv");
        // This answers "yes" to the question about files that add nothing new, which opens
        // "Vynechané soubory".
        o.otazky.odpovedi = {QVariant::fromValue(Odpoved::ano)};

        QStringList radky;
        // Prohledat blocks while the modal "Vynechané soubory" window runs its own loop. This
        // zero-delay timer therefore runs inside that loop, once the window is up.
        QTimer::singleShot(0, [&] {
            Vynechane_soubory_f& okno = o.dialog.Vynechane();
            auto* t = okno.findChild<QTableWidget*>(QStringLiteral("mrizka"));
            // If the window never showed, nothing is recorded, and the comparison of radky below
            // fails.
            if (okno.isVisible() && t) {
                QCOMPARE(okno.windowTitle(), QStringLiteral("Vynechané soubory"));
                QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Přiřazen u filmu či ignorován"));
                // The three columns are sized 300, 220 and 64.
                QCOMPARE(t->columnWidth(0) + t->columnWidth(1) + t->columnWidth(2), 300 + 220 + 64);
                // Sorted by name: the ignored file with its ticked box, then the film's file.
                for (int r = 0; r < t->rowCount(); ++r)
                    radky << t->item(r, 0)->text() + u'|' + t->item(r, 1)->text() + u'|' +
                                 QString::number(t->item(r, 1)->data(Qt::CheckStateRole).toInt());
                // Space on the ignored row unticks it: the file is no longer ignored.
                t->setCurrentCell(0, 0);
                // Space toggles the current row's box. The ignored entry is removed from the
                // list's ignored paths at once.
                QTest::keyClick(t, Qt::Key_Space);
                QVERIFY(o.seznam.ignorovane.isEmpty());
                QCOMPARE(t->item(0, 1)->checkState(), Qt::Unchecked);
                // Return accepts the window, which lets the search continue with the unticked
                // file.
                QTest::keyClick(t, Qt::Key_Return);
            }
            // A failed QCOMPARE returns early from this lambda, so the window is closed here. That
            // keeps Prohledat from blocking forever.
            if (okno.isVisible())
                okno.reject();
        });
        o.Prohledat(o.slozka.path());
        // Each entry reads "name|film|check state". a.mkv has no film and state 2 (checked); b.mkv
        // is under Kolja with state 0.
        QCOMPARE(radky, (QStringList{"a.mkv||2", "b.mkv|Kolja|0"}));
        QCOMPARE(o.dialog.spusteno, QStringList{"hledani vsech"});
        // Unticked there, the file is searched for again and added.
        QCOMPARE(o.p.Pocet_radku(), 1);
        // Only the unticked a.mkv becomes a row; b.mkv stays with its film.
        QCOMPARE(o.p.Radek(0).nazev, QStringLiteral("a"));
    }

    void nepridan_data()
    {
        QTest::addColumn<QStringList>("soubory");
        QTest::addColumn<QStringList>("v_seznamu");  // "file=film"
        QTest::addColumn<QStringList>("ignorovane");
        QTest::addColumn<QVariantList>("odpovedi");
        QTest::addColumn<bool>("odskrtnout");  // untick every ignored item in "Vynechané soubory"
        QTest::addColumn<QStringList>("zpravy");
        QTest::addColumn<int>("zobrazeni_vynechanych");
        QTest::addColumn<QStringList>("radky");
        const QString nadpis = QStringLiteral("Přidání souborů|");
        const QString vice_filmu =
            nadpis + QStringLiteral("otazka|ano_ne|Soubory se již v seznamu vyskytují. Přejete si zjistit více?");
        const QString oboji = nadpis + QStringLiteral(
                                           "otazka|ano_ne|Některé soubory se již v seznamu vyskytují, některé jsou ignorovány. "
                                           "Přejete si zjistit více?");
        const QVariant ano = QVariant::fromValue(Odpoved::ano);
        const QVariant ne = QVariant::fromValue(Odpoved::ne);

        // A single listed file gives an information box naming its film, with no question and no
        // window.
        QTest::newRow("jeden v seznamu") << QStringList{"a.mkv"} << QStringList{"a.mkv=Pelíšky"} << QStringList{}
                                         << QVariantList{} << false
                                         << QStringList{nadpis + "informace|ok|Soubor se již v seznamu vyskytuje u filmu: Pelíšky"}
                                         << 0 << QStringList{};
        // Two files under one film give the plural information box naming that one film.
        QTest::newRow("dva u jednoho filmu") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja", "b.mkv=Kolja"}
                                             << QStringList{} << QVariantList{} << false
                                             << QStringList{nadpis + "informace|ok|Soubory se již v seznamu vyskytují u filmu: Kolja"}
                                             << 0 << QStringList{};
        // Files under two films give a yes/no question instead. "Yes" opens the skipped-files
        // window once.
        QTest::newRow("dva u dvou filmu, ano") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja", "b.mkv=Pelíšky"}
                                               << QStringList{} << QVariantList{ano} << false << QStringList{vice_filmu} << 1
                                               << QStringList{};
        // Answering "no" keeps the skipped-files window closed.
        QTest::newRow("dva u dvou filmu, ne") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja", "b.mkv=Pelíšky"}
                                              << QStringList{} << QVariantList{ne} << false << QStringList{vice_filmu} << 0
                                              << QStringList{};
        // Only ignored items: a second pass without the folder check finds the same and ends.
        QTest::newRow("jen ignorovane") << QStringList{"a.mkv", "b.mkv"} << QStringList{} << QStringList{"a.mkv", "b.mkv"}
                                        << QVariantList{} << false << QStringList{} << 0 << QStringList{};
        // Listed and ignored files together give the combined question. "No" ends with no rows.
        QTest::newRow("ignorovane i v seznamu, ne") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja"}
                                                    << QStringList{"b.mkv"} << QVariantList{ne} << false
                                                    << QStringList{oboji} << 0 << QStringList{};
        // "Yes" shows the window, but nothing is unticked, so no row is made.
        QTest::newRow("ignorovane i v seznamu, beze zmeny") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja"}
                                                            << QStringList{"b.mkv"} << QVariantList{ano} << false
                                                            << QStringList{oboji} << 1 << QStringList{};
        // Unticked in "Vynechané soubory": the search runs again and adds it.
        QTest::newRow("ignorovane i v seznamu, odskrtnuto") << QStringList{"a.mkv", "b.mkv"} << QStringList{"a.mkv=Kolja"}
                                                            << QStringList{"b.mkv"} << QVariantList{ano} << true
                                                            << QStringList{oboji} << 1 << QStringList{"b"};
    }
    void nepridan()
    {
        QFETCH(QStringList, soubory);
        QFETCH(QStringList, v_seznamu);
        QFETCH(QStringList, ignorovane);
        QFETCH(QVariantList, odpovedi);
        QFETCH(bool, odskrtnout);
        QFETCH(QStringList, zpravy);
        QFETCH(int, zobrazeni_vynechanych);
        QFETCH(QStringList, radky);
        Okoli o;
        for (const QString& s : soubory)
            o.Soubor(s);
        o.Filmy(v_seznamu);
        for (const QString& i : ignorovane)
            o.seznam.ignorovane << o.Cesta(i);
        o.otazky.odpovedi = odpovedi;

        // "Vynechané soubory" is modal: closed as soon as it shows, with what it listed.
        int zobrazeno = 0;
        // A copy of the skipped items as the window listed them, taken before anything is
        // unticked.
        std::vector<Vynechany_soubor> videne;
        // A repeating zero-interval timer, started before Prohledat enters the modal loop. It
        // checks on every pass of that loop whether the window has appeared.
        QTimer zavirani;
        // Each tick that finds the window open counts one showing, copies the list, unticks if
        // asked and closes it. A later showing is counted again.
        connect(&zavirani, &QTimer::timeout, [&] {
            Vynechane_soubory_f& okno = o.dialog.Vynechane();
            if (!okno.isVisible())
                return;
            ++zobrazeno;
            videne = o.p.vynechane;
            for (int i = 0; i < int(o.p.vynechane.size()); ++i)
                if (odskrtnout && o.p.vynechane[size_t(i)].ignorovany)
                    o.p.Prepnout_vynechany(i);
            okno.reject();
        });
        // Stopped right after Prohledat returns, so no tick runs into the checks below.
        zavirani.start(0);
        o.Prohledat(o.slozka.path());
        zavirani.stop();

        QCOMPARE(Zpravy(o.otazky), zpravy);
        QCOMPARE(zobrazeno, zobrazeni_vynechanych);
        QStringList nazvy;
        for (int r = 0; r < o.p.Pocet_radku(); ++r)
            nazvy << o.p.Radek(r).nazev;
        QCOMPARE(nazvy, radky);
        // The batch search starts only when at least one row remains.
        QCOMPARE(o.dialog.spusteno, radky.isEmpty() ? QStringList{} : QStringList{"hledani vsech"});
        if (zobrazeno > 0) {
            // The skipped-files list holds every item with its film or its check box.
            QCOMPARE(videne.size(), size_t(v_seznamu.size() + ignorovane.size()));
            for (const Vynechany_soubor& v : videne) {
                // An item counts as ignored exactly when its file name is among the ignored names.
                // Every item that is not ignored carries a film.
                QCOMPARE(v.ignorovany, ignorovane.contains(QFileInfo(v.cesta).fileName()));
                QCOMPARE(v.nazev, QFileInfo(v.cesta).fileName());
                if (!v.ignorovany)
                    QVERIFY(!v.film.isEmpty());
            }
        }
        // Unticking every ignored item leaves no ignored paths at all; otherwise their number is
        // unchanged.
        if (odskrtnout)
            QVERIFY(o.seznam.ignorovane.isEmpty());
        else
            QCOMPARE(o.seznam.ignorovane.size(), ignorovane.size());
    }

    void ignorovana_slozka_dalsi_pruchod()
    {
        // Searching an ignored folder itself: the second pass adds its files without a message.
        Okoli o;
        o.Soubor(QStringLiteral("Filmy/a.mkv"));
        // The folder itself is ignored, not the file inside it.
        o.seznam.ignorovane = QStringList{o.slozka.path() + QStringLiteral("/Filmy")};
        // Searching the ignored folder directly still yields its file, with no message.
        o.Prohledat(o.slozka.path() + QStringLiteral("/Filmy"));
        QCOMPARE(o.p.Pocet_radku(), 1);
        QCOMPARE(o.p.Radek(0).nazev, QStringLiteral("a"));
        QCOMPARE(o.dialog.spusteno, QStringList{"hledani vsech"});
        QVERIFY(o.otazky.zaznamy.isEmpty());
    }

    void svisla_cara_v_ceste()
    {
        Okoli o;
        // The files cell separates entries with '|', so a path holding that character cannot
        // become a row. This holds for the file name here and for the folder "x|y" below.
        const QString ab = o.Soubor(QStringLiteral("a|b.mkv"));
        o.Soubor(QStringLiteral("c.mkv"));
        const QString xyd = o.Soubor(QStringLiteral("x|y/d.mkv"));
        // Of the three files, only c.mkv has a path free of '|'.
        o.Prohledat(o.slozka.path());
        QCOMPARE(o.p.Pocet_radku(), 1);
        QCOMPARE(o.p.Radek(0).nazev, QStringLiteral("c"));
        QCOMPARE(o.dialog.spusteno, QStringList{"hledani vsech"});
        // Reported once, before the search starts.
        QCOMPARE(Zpravy(o.otazky), QStringList{"Přidání souborů|informace|ok|Některé soubory nelze přidat, protože jejich "
                                               "cesta obsahuje znak \"|\":\r" +
                                               ab + u'\r' + xyd});
    }

    void pretazene_soubory()
    {
        Okoli o;
        // The dropped paths are two CD files, the folder of Jiny.CD1.mkv, and Stary.mkv.
        const QStringList cesty{o.Soubor(QStringLiteral("Film.CD1.avi")), o.Soubor(QStringLiteral("Film.CD2.avi")),
                                QFileInfo(o.Soubor(QStringLiteral("Slozka/Jiny.CD1.mkv"))).absolutePath(),
                                o.Soubor(QStringLiteral("Stary.mkv"))};
        // Jiny.mkv sits in the dropped folder but does not match the filter.
        o.Soubor(QStringLiteral("Slozka/Jiny.mkv"));
        // Stary.mkv is already listed under "Starý".
        o.Film(QStringLiteral("Starý"), {QStringLiteral("Stary.mkv")});
        // A dropped file is taken even when it is ignored.
        o.seznam.ignorovane << cesty[0];
        // The file name filter "cd1" is applied to what the drop brings in.
        o.Prvek<QLineEdit>(QStringLiteral("Filtr pro název souboru/složky:"))->setText(QStringLiteral("cd1"));
        // False means the drop comes from this window, so no films-or-series question is asked.
        o.dialog.Pridani_souboru(cesty, false);
        // Only the two CD1 names become rows; the listed Stary.mkv adds none.
        QCOMPARE(o.p.Pocet_radku(), 2);
        QCOMPARE(o.p.Radek(0).nazev, QStringLiteral("Film.CD1"));
        QCOMPARE(o.p.Radek(1).nazev, QStringLiteral("Jiny.CD1"));
        // Files being added show the hidden dialog for their search.
        QVERIFY(o.dialog.isVisible());
        QCOMPARE(o.dialog.spusteno, QStringList{"hledani vsech"});
        QVERIFY(o.otazky.zaznamy.isEmpty());  // not from another window: no question

        // Only a file already in the list: reported with its film, nothing to search.
        Okoli o2;
        QSignalSpy hlavni(&o2.dialog, &Pridat_f::povolitHlavniOkno);
        o2.Film(QStringLiteral("Starý"), {QStringLiteral("Stary.mkv")});
        o2.dialog.Pridani_souboru({o2.Soubor(QStringLiteral("Stary.mkv"))}, true);
        QCOMPARE(Zpravy(o2.otazky), QStringList{"Přidání souborů|informace|ok|Soubor se již v seznamu vyskytuje u filmu: Starý"});
        QCOMPARE(o2.p.Pocet_radku(), 0);
        QVERIFY(o2.dialog.spusteno.isEmpty());
        QVERIFY(!o2.dialog.isVisible());
        // The main window is disabled for the drop and enabled again, because nothing was left to
        // search.
        QCOMPARE(hlavni.size(), 2);
        QCOMPARE(hlavni.last().first().toBool(), true);
    }

    void oznacovani_tazenim()
    {
        Okoli o;
        for (const QString& s : QStringList{"a.mkv", "b.mkv", "c.mkv", "d.mkv", "e.mkv"}) {
            o.Soubor(s);
            o.p.Pridani_souboru_automaticky(o.slozka.path(), s);
        }
        o.dialog.Zobrazit();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog));
        auto* mrizka = o.Prvek<QTableView>(QStringLiteral("mrizka"));
        // Sends a mouse event at x = 10, halfway down row r. A press uses the right button; a move
        // reports no button changing while the right button is held.
        auto mys = [mrizka](QEvent::Type typ, int r) {
            const QPointF bod(10, mrizka->rowViewportPosition(r) + mrizka->rowHeight(r) / 2);
            QMouseEvent e(typ, bod, mrizka->viewport()->mapToGlobal(bod), typ == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(mrizka->viewport(), &e);
        };
        // A right-button drag from row 1 down to 3 gives every row passed the new mark.
        mys(QEvent::MouseButtonPress, 1);
        // Moving from row 1 to row 3 marks every row passed: 1, 2 and 3.
        mys(QEvent::MouseMove, 3);
        QCOMPARE(o.Oznacene(), (QList<int>{1, 2, 3}));
        QCOMPARE(o.p.pocet_oznacenych, 3);
        // Starting on a marked row unmarks along the way, upwards too.
        mys(QEvent::MouseButtonPress, 3);
        // The press starts on row 3, which is already marked, so the drag up to row 2 unmarks both
        // and leaves only 1.
        mys(QEvent::MouseMove, 2);
        QCOMPARE(o.Oznacene(), QList<int>{1});
        // Insert toggles the current row.
        mrizka->setFocus();
        // Row 4 becomes the current row, so Insert toggles it while leaving row 1 marked.
        o.p.Vybrat_radek(4);
        QTest::keyClick(mrizka, Qt::Key_Insert);
        QCOMPARE(o.Oznacene(), (QList<int>{1, 4}));
    }

    void po_uloze()
    {
        // A batch search: the dialog comes back with the first row selected and the grid focused.
        {
            Okoli o;
            o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("A"));
            o.Radek_s_vysledkem(QStringLiteral("b.mkv"), QStringLiteral("B"));
            o.dialog.Zobrazit();
            QVERIFY(QTest::qWaitForWindowExposed(&o.dialog));
            // The dialog disables itself while the batch search runs.
            o.dialog.Vyhledat_filmy();
            QVERIFY(!o.dialog.isEnabled());
            auto* mrizka = o.Prvek<QTableView>(QStringLiteral("mrizka"));
            // The last row added by Radek_s_vysledkem is current before the search.
            QCOMPARE(mrizka->currentIndex().row(), 1);
            // Emits the job's end signal directly, as the job would when a batch search finishes.
            emit o.uloha.dokonceno(Druh_ulohy::hledani_davka, QString());
            QVERIFY(o.dialog.isEnabled());
            QCOMPARE(mrizka->currentIndex().row(), 0);
            QCOMPARE(o.dialog.focusWidget(), mrizka);
            QVERIFY(o.Prvek<QPushButton>(QStringLiteral("Zavřít a přidat"))->isEnabled());
            QVERIFY(o.Prvek<QPushButton>(QStringLiteral("Odebrat"))->isEnabled());
        }
        // A typed name that found nothing leaves an empty dialog with the name still typed, and
        // says so until the name changes.
        {
            Okoli o;
            o.dialog.Zobrazit();
            auto* nic = o.Prvek<QLabel>(QStringLiteral("nic_nenalezeno"));
            QVERIFY(!nic->isVisible());
            auto* hledani = o.Prvek<QLineEdit>(QStringLiteral("hledani"));
            hledani->setText(QStringLiteral("Xyz"));
            // Return in the search box starts the single search.
            QTest::keyClick(hledani, Qt::Key_Return);
            QCOMPARE(o.dialog.spusteno, QStringList{"hledani jednoho"});
            // The typed name is held as one row while it is being searched.
            QCOMPARE(o.p.Pocet_radku(), 1);
            // Ending a single search with no result removes that row, but the typed text stays.
            emit o.uloha.dokonceno(Druh_ulohy::hledani_jedno, QString());
            QCOMPARE(o.p.Pocet_radku(), 0);
            QCOMPARE(hledani->text(), QStringLiteral("Xyz"));
            QVERIFY(o.Prvek<QPushButton>(QStringLiteral("Vyhledat"))->isEnabled());
            QVERIFY(!o.Prvek<QPushButton>(QStringLiteral("Přidat"))->isEnabled());
            QVERIFY(nic->isVisible());
            QCOMPARE(nic->text(), QStringLiteral("Nic nebylo nalezeno."));
            // Typing one more character changes the name, which hides the "nothing found" label.
            QTest::keyClicks(hledani, QStringLiteral("z"));
            QVERIFY(!nic->isVisible());
        }
        // Adding while the dialog is hidden: it starts over, the location box too.
        {
            Okoli o;
            o.Radek_s_vysledkem(QStringLiteral("a.mkv"), QStringLiteral("A"));
            // The location box holds a folder before the add finishes.
            o.Prvek<QLineEdit>(QStringLiteral("umisteni"))->setText(o.slozka.path());
            // An add that ends while the dialog is hidden empties the rows, the location box and
            // the stored last folder.
            emit o.uloha.dokonceno(Druh_ulohy::pridani_z_dialogu, QString());
            QCOMPARE(o.p.Pocet_radku(), 0);
            QVERIFY(o.Prvek<QLineEdit>(QStringLiteral("umisteni"))->text().isEmpty());
            QVERIFY(o.nastaveni->umisteni_posledni_slozky_s_filmy.isEmpty());
        }
    }

    void koncovky_data()
    {
        QTest::addColumn<QString>("psano");
        QTest::addColumn<QString>("vysledek");
        // Plain comma-separated endings stay as typed.
        QTest::newRow("carkami") << "avi,mkv" << "avi,mkv";
        // An empty entry between two commas is dropped.
        QTest::newRow("dve carky") << "avi,,mkv" << "avi,mkv";
        // A leading comma is dropped.
        QTest::newRow("carka na zacatku") << ",avi" << "avi";
        // A leading dot and the space after a comma are removed.
        QTest::newRow("tecky a mezery") << ".avi, mp4" << "avi,mp4";
    }
    void koncovky()
    {
        QFETCH(QString, psano);
        QFETCH(QString, vysledek);
        Okoli o;
        auto* pole = o.Prvek<QLineEdit>(QStringLiteral("Koncovky (oddělené čárkami):"));
        // Typed key by key, the field ends up holding the value from the data column.
        QTest::keyClicks(pole, psano);
        QCOMPARE(pole->text(), vysledek);
        // Enter moves on to the location box.
        o.dialog.Zobrazit();
        // Return in the endings field moves the focus to the location box rather than starting
        // anything.
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(o.dialog.focusWidget(), o.Prvek<QLineEdit>(QStringLiteral("umisteni")));
    }

    void umisteni()
    {
        Okoli o;
        o.dialog.Zobrazit();
        auto* umisteni = o.Prvek<QLineEdit>(QStringLiteral("umisteni"));
        // A folder that does not exist disables "Prohledat".
        umisteni->setText(o.slozka.path() + QStringLiteral("/neni"));
        QVERIFY(!o.Prvek<QPushButton>(QStringLiteral("Prohledat"))->isEnabled());
        // Return in the box still runs the check, which reports the missing folder as an error
        // box.
        QTest::keyClick(umisteni, Qt::Key_Return);
        QCOMPARE(o.otazky.zaznamy.size(), 1);
        QCOMPARE(o.otazky.zaznamy[0].nazev_okna, QStringLiteral("Prohledávání složky"));
        QCOMPARE(o.otazky.zaznamy[0].text, QStringLiteral("Daná složka neexistuje."));
        QCOMPARE(o.otazky.zaznamy[0].typ, Typ_zpravy::chyba);
        QCOMPARE(o.otazky.zaznamy[0].tlacitka, Tlacitka::ok);
        QVERIFY(o.dialog.spusteno.isEmpty());
        QVERIFY(o.p.Pocet_radku() == 0);
        QCOMPARE(o.dialog.focusWidget(), umisteni);  // to correct it

        // "Vybrat" puts the chosen folder into the box, which is stored as the setting.
        o.otazky.odpovedi = {o.slozka.path()};
        // The scripted answer supplies the folder chosen in the folder dialog. The dialog opens at
        // the current working directory, as its recorded text shows.
        QTest::mouseClick(o.Prvek<QPushButton>(QStringLiteral("Vybrat")), Qt::LeftButton);
        QCOMPARE(o.otazky.zaznamy.last().druh, QStringLiteral("slozka"));
        QCOMPARE(o.otazky.zaznamy.last().nazev_okna, QStringLiteral("Vybrat umístění"));
        QCOMPARE(o.otazky.zaznamy.last().vyzva, QStringLiteral("Vyberte umístění filmů:"));
        QCOMPARE(o.otazky.zaznamy.last().text, QDir::currentPath());
        QCOMPARE(umisteni->text(), o.slozka.path());
        QCOMPARE(o.nastaveni->umisteni_posledni_slozky_s_filmy, o.slozka.path());
        QVERIFY(o.Prvek<QPushButton>(QStringLiteral("Prohledat"))->isEnabled());

        // A folder with a film: the search of its rows starts.
        o.Soubor(QStringLiteral("Film.mkv"));
        // The file is written only after the folder was chosen, and the search of the folder picks
        // it up.
        QTest::mouseClick(o.Prvek<QPushButton>(QStringLiteral("Prohledat")), Qt::LeftButton);
        QCOMPARE(o.p.Pocet_radku(), 1);
        QCOMPARE(o.dialog.spusteno, QStringList{"hledani vsech"});
        QVERIFY(o.p.soubory);
    }
};

QTEST_MAIN(Test_pridat_f)
#include "test_pridat_f.moc"
