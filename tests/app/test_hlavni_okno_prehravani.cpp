// Playing a film from the main window, with a stand-in player: a file, a DVD and a Blu-ray from
// the button, Enter and a double click in the file box; the watched timer's interval, what it
// does when it fires (the watched mark with the filter's bounds, or the rating dialog) and the
// mouse movement that stops it; the played file moved to the front; a film without files; a
// missing file with each button; the dialog "Média" and Ctrl+I.
#include "app/hlavni_okno.h"
#include "browse/detail_f.h"
#include "browse/filtry_f.h"
#include "browse/mrizka.h"
#include "browse/ohodnoceni_f.h"
#include "files/media_f.h"
#include "files/soubory_filmu.h"
#include "support/cas.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One row of the test list: the title, the files column text (Text_zaznamu entries, each followed
// by "|"), the minimum length text (empty leaves the column blank) and whether the row is a
// series.
struct Film {
    QString nazev;
    QString soubory;
    QString min_delka{};
    bool serial = false;
};

// Builds a path under the fixtures' media folder. These files are real media, so the dialog
// "Média" can report their widths.
QString Media(const QString& nazev) { return QStringLiteral(KINOTRAX_FIXTURES "/media/") + nazev; }

// What the stand-in player was asked to do, one line per start.
struct Zaznam_prehravace {
    // Each start adds one entry that begins with "soubor " or "bluray ". Comparing the whole list
    // shows which hook ran and that it ran exactly once.
    QStringList spusteni;
    // Replaces both player hooks with lambdas that capture this. The record must stay alive for as
    // long as the window may still play.
    void Pripojit(Hlavni_okno& okno)
    {
        okno.prehravac.otevrit = [this](const QString& s) { spusteni << "soubor " + s; };
        okno.prehravac.prehrat_bluray = [this](const QString& s) { spusteni << "bluray " + s; };
    }
};

}  // namespace

// Each test function and each data row get a new case folder and default settings from init; the
// test writes a list workbook into that folder, opens a main window on it and swaps in the player
// hooks. The Skriptovane_otazky made at each test's start records every message in zaznamy and
// answers from odpovedi in order.
class Test_hlavni_okno_prehravani : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    // Reset to defaults by init before each test, so one test's Nastavit does not carry into the
    // next.
    Spravce_nastaveni nastaveni;

    // A path inside the current case folder. It is valid only between init and cleanup, while
    // slozky holds a value.
    QString C(const QString& nazev) const { return slozky->slozka.filePath(nazev); }

    // Writes the films as a 26-column workbook in the case folder and returns its path. Every row
    // gets the year 1999, unwatched, not HD and a url built from the title, so rows differ only in
    // what a Film sets. An empty path stops the whole test run with qFatal instead of failing one
    // case.
    QString Seznam_s(const QList<Film>& filmy)
    {
        QVector<QStringList> radky;
        for (const Film& f : filmy) {
            // Every column starts empty, and only the ones set below are filled.
            QStringList r(26, QString());
            r[+Sloupec::title] = f.nazev;
            r[+Sloupec::year] = "1999";
            r[+Sloupec::watched] = "0";
            r[+Sloupec::minLength] = f.min_delka;
            r[+Sloupec::files] = f.soubory;
            r[+Sloupec::url] = "https://www.csfd.cz/film/" + f.nazev;
            r[+Sloupec::hd] = "0";
            r[+Sloupec::serial] = f.serial ? "1" : "0";
            radky << r;
        }
        const QString cesta = Zapsat_seznam(C("seznam.xls"), radky);
        if (cesta.isEmpty())
            qFatal("nelze zapsat seznam");
        return cesta;
    }

    // Sets the second-phase timer's interval to zero before the window is shown. That phase then
    // runs on the next pass of the event loop instead of waiting out its delay.
    static void Otevrit(Hlavni_okno& okno)
    {
        okno.casovac_druha_faze.setInterval(0);
        Zobrazit_a_otevrit(okno);
    }

    // The detail pane's combo box named "soubory", which lists the current film's entries. Its
    // current index chooses the file that plays.
    static QComboBox* Box(Hlavni_okno& okno) { return okno.Detail()->findChild<QComboBox*>("soubory"); }

    // Changes only the three behaviour flags; every other setting keeps the default from init.
    // With both marking and the rating prompt off, playing starts no watched timer, as the casovac
    // rows show.
    void Nastavit(bool automaticky, bool vyzvat, bool uprednostnit = false)
    {
        nastaveni.Zmenit(Oblast::chovani, [=](Nastaveni_programu& n) {
            n.automaticky_oznacit_zhlednuty = automaticky;
            n.vyzvat_k_ohodnoceni = vyzvat;
            n.uprednostnit_prehrane = uprednostnit;
        });
    }

private slots:
    // A new case folder and default settings for every test function and every data row.
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    void cleanup() { slozky.reset(); }

    // Each row puts one entry of one kind into the only film and starts play in one way. Every row
    // expects exactly one start.
    void prehrani_data()
    {
        QTest::addColumn<QString>("druh");   // of the film's only entry
        QTest::addColumn<QString>("spustit");  // "tlacitko", "enter", "dvojklik"
        QTest::newRow("soubor tlačítkem") << "soubor" << "tlacitko";
        QTest::newRow("soubor dvojklikem") << "soubor" << "dvojklik";
        QTest::newRow("DVD klávesou Enter") << "dvd" << "enter";
        QTest::newRow("Blu-ray dvojklikem") << "bluray" << "dvojklik";
    }
    void prehrani()
    {
        QFETCH(QString, druh);
        QFETCH(QString, spustit);
        Skriptovane_otazky o;
        QString cesta, ocekavane;
        if (druh == u"soubor") {
            cesta = C("Filmy/Pelíšky (1999).mkv");
            Zapsat_soubor(cesta, 5);
            ocekavane = "soubor " + cesta;
        } else if (druh == u"dvd") {
            cesta = C("Filmy/Dvd/VIDEO_TS/VIDEO_TS.IFO");
            Zapsat_soubor(cesta, 5);
            ocekavane = "soubor " + cesta;
        } else {
            cesta = C("Filmy/Blu ray/BDMV");
            Zapsat_soubor(cesta + "/index.bdmv", 8);
            ocekavane = "bluray " + cesta + "/index.bdmv";
        }
        // One film, A, with the single entry and a minimum length of 100.
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(cesta, 5) + "|", "100"}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        QPushButton* tlacitko = okno.Tlacitko("Přehrát");
        QCOMPARE(tlacitko->toolTip(), "Přehraje film");
        QVERIFY(tlacitko->isEnabled());
        if (spustit == u"tlacitko")
            tlacitko->click();
        else if (spustit == u"enter")
            QTest::keyClick(Box(okno), Qt::Key_Return);
        else
            QTest::mouseDClick(Box(okno), Qt::LeftButton);
        // Exactly one start, with the expected prefix and path, and no message: a file that exists
        // plays without a question.
        QCOMPARE(prehravac.spusteni, QStringList{ocekavane});
        QVERIFY(o.zaznamy.isEmpty());
        // With the default settings, playing arms the watched timer. Focus returns to the film
        // grid whichever control started the play.
        QVERIFY(okno.casovac_zhlednuti.isActive());
        QVERIFY(okno.Mrizka_filmu()->hasFocus());
    }

    // minut is the expected timer length in minutes: 90 for 100 and 86 for 95 (90 % of 95 is
    // 85.5). An empty length gives 1, and 0 means no timer, when both marking and rating are off.
    void casovac_data()
    {
        QTest::addColumn<QString>("min_delka");
        QTest::addColumn<bool>("automaticky");
        QTest::addColumn<bool>("vyzvat");
        QTest::addColumn<int>("minut");  // 0: no timer
        QTest::newRow("100 minut") << "100" << true << false << 90;
        QTest::newRow("95 minut") << "95" << true << false << 86;
        QTest::newRow("bez délky") << "" << true << false << 1;
        QTest::newRow("jen hodnocení") << "100" << false << true << 90;
        QTest::newRow("obojí vypnuto") << "100" << false << false << 0;
    }
    void casovac()
    {
        QFETCH(QString, min_delka);
        QFETCH(bool, automaticky);
        QFETCH(bool, vyzvat);
        QFETCH(int, minut);
        Skriptovane_otazky o;
        Nastavit(automaticky, vyzvat);
        const QString f = C("a.mkv");
        Zapsat_soubor(f, 1);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(f, 1) + "|", min_delka}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        // Opening the window does not arm the timer; only playing does.
        QVERIFY(!okno.casovac_zhlednuti.isActive());
        okno.Tlacitko("Přehrát")->click();
        QCOMPARE(prehravac.spusteni.size(), 1);
        QCOMPARE(okno.casovac_zhlednuti.isActive(), minut > 0);
        // The timer is single shot in every row, even when it did not start.
        QVERIFY(okno.casovac_zhlednuti.isSingleShot());
        if (minut > 0)
            QCOMPARE(okno.casovac_zhlednuti.interval(), minut * 60000);
    }

    // The timer fires: the played film (not the one selected since) is watched this month, and
    // the watched filter's upper bounds move to today, the year's maximum with them.
    void oznaceni_zhlednuteho()
    {
        Skriptovane_otazky o;
        const QString f = C("a.mkv");
        Zapsat_soubor(f, 1);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(f, 1) + "|", "100"}, {"B", {}, "90"}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        okno.Tlacitko("Přehrát")->click();
        // Making row 1 current after the play checks that the mark goes to the played film, not to
        // the current row.
        okno.Mrizka_filmu()->Nastavit_aktualni_radek(1);
        // Clears the changed flag, so the later check proves that the firing set it.
        okno.seznam.Prepnout_zmeneno(false, -1);
        // A fixed clock. The watched column gets year and month, the date column the full
        // timestamp. The time lies past the year box's current maximum, so the test can see that
        // maximum raised.
        const Pevne_hodiny hodiny(QDateTime(QDate(2097, 4, 30), QTime(23, 59, 58)));
        auto* mesic = okno.Filtry()->Do(Filtry_f::Par::zhlednuto_mesic);
        auto* rok = okno.Filtry()->Do(Filtry_f::Par::zhlednuto_rok);
        QVERIFY(rok->maximum() < 2097);
        // A zero interval fires on the next pass of the event loop. QTRY_VERIFY keeps the loop
        // running until the timer has fired.
        okno.casovac_zhlednuti.start(0);
        QTRY_VERIFY(!okno.casovac_zhlednuti.isActive());
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::watched), "209704");
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::date), "20970430235958");
        QCOMPARE(okno.seznam.tabulka.Bunka(1, Sloupec::watched), "0");
        QVERIFY(okno.seznam.zmeneno);
        QCOMPARE(mesic->value(), 4);
        QCOMPARE(rok->maximum(), 2097);
        QCOMPARE(rok->value(), 2097);
        // With marking on and the prompt off, firing marks the film and opens no rating dialog.
        QVERIFY(!okno.Dialog_ohodnoceni()->isVisible());
    }

    // Nothing played in this run: nothing is marked.
    void oznaceni_bez_prehrani()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", {}, "100"}}));
        Otevrit(okno);
        okno.seznam.Prepnout_zmeneno(false, -1);
        // Called directly with no play in this run: no film is tracked, so the row stays unwatched
        // and the list unchanged.
        okno.Oznacit_sledovany_za_zhlednuty();
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::watched), "0");
        QVERIFY(!okno.seznam.zmeneno);
    }

    void nabidka_hodnoceni()
    {
        Skriptovane_otazky o;
        Nastavit(true, true);
        const QString f = C("b.mkv");
        Zapsat_soubor(f, 1);
        // A has no files and no length. B, the second row, is the film that plays.
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", {}}, {"B", Text_zaznamu(f, 1) + "|", "100"}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        okno.Mrizka_filmu()->Nastavit_aktualni_radek(1);
        okno.Tlacitko("Přehrát")->click();
        // Row 0 becomes current before the timer fires, and the dialog must bring row 1, the
        // played film, back.
        okno.Mrizka_filmu()->Nastavit_aktualni_radek(0);
        okno.casovac_zhlednuti.start(0);
        QTRY_VERIFY(okno.Dialog_ohodnoceni()->isVisible());
        QCOMPARE(okno.Mrizka_filmu()->Aktualni_radek(), 1);
        // While the rating dialog is open the main window is disabled, and Ulozit enables it
        // again.
        QVERIFY(!okno.Povoleno());
        // The rating replaces the watched mark.
        QCOMPARE(okno.seznam.tabulka.Bunka(1, Sloupec::watched), "0");
        okno.Dialog_ohodnoceni()->Ulozit()->click();
        QVERIFY(okno.Povoleno());
        // Saving without choosing a rating leaves the rating column empty.
        QCOMPARE(okno.seznam.tabulka.Bunka(1, Sloupec::userRating), "");
        // Offered again and left open as the window goes: it closes with it.
        okno.casovac_zhlednuti.start(0);
        QTRY_VERIFY(okno.Dialog_ohodnoceni()->isVisible());
    }

    // A move over the window's own surface stops the timer; one over a control does not.
    void pohyb_mysi()
    {
        Skriptovane_otazky o;
        const QString f = C("a.mkv");
        Zapsat_soubor(f, 1);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(f, 1) + "|", "100"}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        okno.Tlacitko("Přehrát")->click();
        // Every event goes straight to the central widget, as if the mouse moved over it.
        QWidget* plocha = okno.centralWidget();
        auto posunout = [plocha](QPoint kde) {
            // A move with no buttons held, given both its local and its global position.
            QMouseEvent e(QEvent::MouseMove, kde, plocha->mapToGlobal(kde), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(plocha, &e);
        };
        const QRect tlacitko = okno.Tlacitko("Přidat so&ubor")->geometry();
        // The point lies on the button, yet the event goes to the central widget. The timer must
        // survive a move whose position is over a control.
        posunout(tlacitko.center());
        QVERIFY(okno.casovac_zhlednuti.isActive());
        // A point 30 pixels left of the button at the same height. The next check makes sure no
        // child covers it, so this case stays valid if the layout moves.
        const QPoint volne(tlacitko.left() - 30, tlacitko.center().y());
        QVERIFY(!plocha->childAt(volne));
        posunout(volne);
        QVERIFY(!okno.casovac_zhlednuti.isActive());
    }

    // index is the combo row that plays, and poradi the expected order of entries 1 to 3
    // afterwards. The played entry moves to the front and the others keep their order: index 2
    // plays 3.mkv and gives 3, 1, 2. Index 0, or the setting off, leaves the order as it was.
    void uprednostnit_prehrane_data()
    {
        QTest::addColumn<bool>("uprednostnit");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("poradi");
        QTest::newRow("třetí ze tří") << true << 2 << QList<int>{3, 1, 2};
        QTest::newRow("druhý ze tří") << true << 1 << QList<int>{2, 1, 3};
        QTest::newRow("první") << true << 0 << QList<int>{1, 2, 3};
        QTest::newRow("vypnuto") << false << 2 << QList<int>{1, 2, 3};
    }
    void uprednostnit_prehrane()
    {
        QFETCH(bool, uprednostnit);
        QFETCH(int, index);
        QFETCH(QList<int>, poradi);
        Skriptovane_otazky o;
        Nastavit(true, false, uprednostnit);
        // Entry i points to i.mkv with size 10 - i (1.mkv 9, 2.mkv 8, 3.mkv 7), so every entry's
        // text differs.
        auto zaznam = [this](int i) { return Text_zaznamu(C(QString("%1.mkv").arg(i)), 10 - i) + "|"; };
        for (int i = 1; i <= 3; ++i)
            Zapsat_soubor(C(QString("%1.mkv").arg(i)), 10 - i);
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", zaznam(1) + zaznam(2) + zaznam(3), "100"}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        okno.seznam.Prepnout_zmeneno(false, -1);
        Box(okno)->setCurrentIndex(index);
        okno.Tlacitko("Přehrát")->click();
        // Combo index i plays (i+1).mkv, because the box lists entries in column order.
        QCOMPARE(prehravac.spusteni, QStringList{"soubor " + C(QString("%1.mkv").arg(index + 1))});
        QString ocekavane;
        for (int i : poradi)
            ocekavane += zaznam(i);
        QCOMPARE(okno.seznam.tabulka.Bunka(0, Sloupec::files), ocekavane);
        // Only a real move marks the list changed. After a move the combo shows the played file at
        // index 0.
        const bool presunuto = poradi != QList<int>{1, 2, 3};
        QCOMPARE(okno.seznam.zmeneno, presunuto);
        if (presunuto) {
            QCOMPARE(Box(okno)->currentIndex(), 0);
            QCOMPARE(Box(okno)->itemText(0), QString("%1.mkv").arg(index + 1));
        }
    }

    // ano is the answer to the question that offers to add a file. The series row also checks the
    // series wording of that question.
    void bez_souboru_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("ano");
        QTest::newRow("film, ne") << false << false;
        QTest::newRow("seriál, ano") << true << true;
    }
    void bez_souboru()
    {
        QFETCH(bool, serial);
        QFETCH(bool, ano);
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", {}, "100", serial}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        // Answers in order: first the yes/no question, then an empty string for the file dialog
        // that follows yes. With no, the second answer stays unused.
        o.odpovedi << QVariant::fromValue(ano ? Odpoved::ano : Odpoved::ne) << QString();
        okno.Tlacitko("Přehrát")->click();
        QVERIFY(prehravac.spusteni.isEmpty());
        QVERIFY(!okno.casovac_zhlednuti.isActive());
        // One record for the question, plus a record of kind "otevrit" for the file dialog after
        // yes. In both rows nothing plays and no timer starts.
        QCOMPARE(o.zaznamy.size(), ano ? 2 : 1);
        QCOMPARE(o.zaznamy[0].nazev_okna, "Přidání souboru");
        QCOMPARE(o.zaznamy[0].text, serial ? "K seriálu není přiřazen žádný soubor. Přejete si nějaký přiřadit?"
                                           : "K filmu není přiřazen žádný soubor. Přejete si nějaký přiřadit?");
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        QCOMPARE(o.zaznamy[0].tlacitka, Tlacitka::ano_ne);
        if (ano)
            QCOMPARE(o.zaznamy[1].druh, "otevrit");
    }

    // tlacitko is the index of the button chosen in the three-button message: 0 Storno, 1
    // Nahradit, 2 Vymazat.
    void chybejici_soubor_data()
    {
        QTest::addColumn<int>("tlacitko");
        QTest::addColumn<QString>("vybrany");  // the open dialog's answer after "&Nahradit"
        QTest::addColumn<QStringList>("zbyle");  // file names left in column 19
        QTest::newRow("Storno") << 0 << "" << QStringList{"chybí.mkv", "je.mkv"};
        QTest::newRow("Nahradit, výběr zrušen") << 1 << "" << QStringList{"chybí.mkv", "je.mkv"};
        // Replacing drops chybí.mkv and adds nový.mkv, which sorts after je.mkv.
        QTest::newRow("Nahradit jiným") << 1 << "nový.mkv" << QStringList{"je.mkv", "nový.mkv"};
        QTest::newRow("Vymazat") << 2 << "" << QStringList{"je.mkv"};
    }
    void chybejici_soubor()
    {
        QFETCH(int, tlacitko);
        QFETCH(QString, vybrany);
        QFETCH(QStringList, zbyle);
        Skriptovane_otazky o;
        // chybí.mkv is never written, so the first entry, the one that plays, is missing; je.mkv
        // and nový.mkv exist on disk.
        const QString chybi = C("chybí.mkv"), je = C("je.mkv"), novy = C("nový.mkv");
        Zapsat_soubor(je, 2);
        Zapsat_soubor(novy, 1);
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", Text_zaznamu(chybi, 3) + "|" + Text_zaznamu(je, 2) + "|", "100"}}));
        Zaznam_prehravace prehravac;
        prehravac.Pripojit(okno);
        Otevrit(okno);
        okno.seznam.Prepnout_zmeneno(false, -1);
        o.odpovedi << tlacitko;
        if (tlacitko == 1)
            o.odpovedi << (vybrany.isEmpty() ? QString() : C(vybrany));
        okno.Tlacitko("Přehrát")->click();

        QVERIFY(prehravac.spusteni.isEmpty());
        QVERIFY(!okno.casovac_zhlednuti.isActive());
        QCOMPARE(o.zaznamy[0].druh, "zprava");
        QCOMPARE(o.zaznamy[0].nazev_okna, "Vymazání či nahrazení souboru");
        QCOMPARE(o.zaznamy[0].text, "Daný soubor neexistuje (" + chybi +
                                        ").\rChcete jej vymazat ze seznamu souborů či nahradit jiným?");
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::otazka);
        QCOMPARE(o.zaznamy[0].nazvy_tlacitek, QStringList({"&Storno", "&Nahradit", "&Vymazat"}));
        // Closing the message counts as button 0, Storno.
        QCOMPARE(o.zaznamy[0].vychozi_zruseni, 0);
        QCOMPARE(o.zaznamy.size(), tlacitko == 1 ? 2 : 1);
        QStringList nazvy;
        for (const Zaznam_souboru& z : Zaznamy_souboru(okno.seznam.tabulka.Bunka(0, Sloupec::files)))
            nazvy << QFileInfo(z.cesta).fileName();
        // Sorted, so the check does not depend on where a replacement lands in the column.
        nazvy.sort();
        QCOMPARE(nazvy, zbyle);
        // The list is marked changed only when an entry was removed or replaced. Storno and a
        // cancelled choice keep both entries and leave zmeneno false.
        QCOMPARE(okno.seznam.zmeneno, zbyle.size() != 2 || zbyle.contains("nový.mkv"));
        // The combo box is refilled to match the new number of entries.
        QCOMPARE(Box(okno)->count(), zbyle.size());
    }

    void media_data()
    {
        QTest::addColumn<bool>("klavesou");
        QTest::newRow("Ctrl+I") << true;
        QTest::newRow("položka nabídky") << false;
    }
    void media()
    {
        QFETCH(bool, klavesou);
        Skriptovane_otazky o;
        // hd720.mkv and the Blu-ray fixture are real media, and chybí.mkv does not exist. The
        // dialog lists only the two present ones, the Blu-ray by its stream file instead of its
        // BDMV folder.
        const QString film = Media("hd720.mkv"), bdmv = Media("Bluray/BDMV");
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", Text_zaznamu(film, 43405) + "|" + Text_zaznamu(C("chybí.mkv"), 5) + "|" +
                                             Text_zaznamu(bdmv, 12296) + "|"}}));
        Otevrit(okno);
        QAction* polozka = okno.Polozka_menu("&Média tohoto filmu (Control + I)");
        QVERIFY(polozka->isEnabled());
        QStringList cesty, zpravy;
        bool pevna_sirka = false, zakazano = false;
        // Registered before the dialog opens. The handler reads the dialog while it is shown and
        // closes it with zavrit, so the checks after the trigger use the values it collected.
        Na_dialog([&](QWidget* d) {
            auto* seznam = Prvek<QListWidget>(d, "cesty");
            auto* zprava = Prvek<QPlainTextEdit>(d, "zprava");
            zakazano = !okno.Povoleno();
            pevna_sirka = QFontInfo(zprava->font()).fixedPitch();
            for (int i = 0; i < seznam->count(); ++i)
                cesty << seznam->item(i)->text();
            zpravy << zprava->toPlainText();
            // End selects the last path, the Blu-ray stream, and the text switches to its details.
            // Home goes back, and the text must equal the first one again.
            QTest::keyClick(seznam, Qt::Key_End);
            zpravy << zprava->toPlainText();
            QTest::keyClick(seznam, Qt::Key_Home);
            zpravy << zprava->toPlainText();
            QCOMPARE(d->windowTitle(), "Média");
            Prvek<QPushButton>(d, "zavrit")->click();
        });
        if (klavesou)
            QTest::keyClick(&okno, Qt::Key_I, Qt::ControlModifier);
        else
            polozka->trigger();
        QCOMPARE(cesty, QStringList({film, Media("Bluray/BDMV/STREAM/00000.m2ts")}));
        QCOMPARE(zpravy.size(), 3);
        // The width is written with spaces between groups of digits, so the patterns look for 1
        // 280 and 1 920.
        QVERIFY(zpravy[0].contains(QRegularExpression("Width +: 1 280 pixels")));
        QVERIFY(zpravy[1].contains(QRegularExpression("Width +: 1 920 pixels")));
        QCOMPARE(zpravy[2], zpravy[0]);
        QVERIFY(pevna_sirka);
        // The main window is disabled while the dialog shows and enabled again once it closes.
        QVERIFY(zakazano);
        QVERIFY(okno.Povoleno());
        QVERIFY(!okno.Dialog_media()->isVisible());
        QVERIFY(o.zaznamy.isEmpty());
    }

    // Only a missing file: a message instead of the dialog. No file at all: the item is off.
    void media_bez_souboru()
    {
        Skriptovane_otazky o;
        // A has only a missing file; B has no files at all.
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", Text_zaznamu(C("chybí.mkv"), 5) + "|"}, {"B", {}}}));
        Otevrit(okno);
        QTest::keyClick(&okno, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(o.zaznamy[0].nazev_okna, "Média");
        QCOMPARE(o.zaznamy[0].text, "Není k dispozici žádné médium.");
        QCOMPARE(o.zaznamy[0].tlacitka, Tlacitka::ok);
        QAction* polozka = okno.Polozka_menu("&Média tohoto filmu (Control + I)");
        QVERIFY(polozka->isEnabled());
        okno.Mrizka_filmu()->Nastavit_aktualni_radek(1);
        QVERIFY(!polozka->isEnabled());
        QTest::keyClick(&okno, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(o.zaznamy.size(), 1);
    }
};

// Qt Test runs each private slot as a test, once per data row, with init before it and cleanup
// after it.
QTEST_MAIN(Test_hlavni_okno_prehravani)
#include "test_hlavni_okno_prehravani.moc"
