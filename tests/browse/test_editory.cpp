// The editors of the user's own data driven offscreen: the rating dialog's zones, preview and
// "Uložit"; the watched-date dialog's values, keys and marked-row writes; the custom-column
// editor's caption, starting text, row walking and keys; the column switches.
#include "browse/datum_zhlednuti_f.h"
#include "browse/mrizka.h"
#include "browse/ohodnoceni_f.h"
#include "browse/vlastni_data.h"
#include "browse/vlastni_sloupec_f.h"
#include "support/nastaveni_testu.h"
#include "support/cas.h"
#include "support/filmy.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

using Radky = QList<int>;

// Each init builds a ten-film list whose custom2 cells read "t0" to "t9", a proxy that filters on
// the title, and a grid in a plain window. It also creates the three dialogs with the window as
// their parent. The tests expect today to be March 2024, the date given to hodiny.
class Test_editory : public QObject {
    Q_OBJECT

    Pevne_hodiny hodiny{QDateTime(QDate(2024, 3, 15), QTime(12, 0))};
    // Defaults, plus the rating, watched and custom2 columns switched on. custom2 is captioned
    // "Půjčeno", which the custom-column editor uses as its window title.
    Spravce_nastaveni nastaveni;
    Seznam* seznam = nullptr;
    QSortFilterProxyModel* filtr = nullptr;
    QWidget* okno = nullptr;  // stands for the main window
    Mrizka* mrizka = nullptr;
    Ohodnoceni_f* ohodnoceni = nullptr;
    Datum_zhlednuti_f* datum = nullptr;
    Vlastni_sloupec_f* vlastni = nullptr;

    // Rows 0 to 9; loops over every row compare each cell against what was expected.
    static constexpr int pocet = 10;

    QString Bunka(int r, Sloupec s) const { return seznam->tabulka.Bunka(r, s); }
    QStringList Sloupec_textu(Sloupec s) const
    {
        QStringList t;
        for (int r = 0; r < seznam->Pocet_filmu(); ++r)
            t << Bunka(r, s);
        return t;
    }
    // Marking is a toggle, so naming a row twice would unmark it. The count check then fails,
    // which catches duplicate rows in the test data.
    void Oznacit(const Radky& radky)
    {
        for (int r : radky)
            mrizka->Prepnout_oznaceni(r);
        QCOMPARE(seznam->tabulka.Pocet_vybranych(), radky.size());
    }
    // Sends only a right-button press, with no release, at a point 2 px in by default.
    static void Pravy_klik(QWidget* w, QPoint kde = QPoint(2, 2)) { QTest::mousePress(w, Qt::RightButton, {}, kde); }
    // A move with no button held, which is how the rating dialog sees hovering.
    static void Pohyb(QWidget* w, QPoint kde)
    {
        QMouseEvent e(QEvent::MouseMove, kde, w->mapToGlobal(kde), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // The colour in the middle of the i-th star place (0-based) of the rating dialog.
    QColor Hvezda(int i) const { return ohodnoceni->grab().toImage().pixelColor(13 + 18 * i + 8, 10); }

private slots:
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        // One change turns all three columns on together.
        nastaveni.Zmenit(Oblast::sloupce, [&](Nastaveni_programu& n) { n.moje_hodnoceni = n.zhlednuto = n.vlastni2 = true; });
        nastaveni.Zmenit(Oblast::sloupce, [&](Nastaveni_programu& n) { n.vlastni2_nazev = QStringLiteral("Půjčeno"); });
        seznam = new Seznam(nastaveni);
        std::vector<Radek_filmu> radky = Ocislovane_filmy(pocet);
        for (int i = 0; i < pocet; ++i)
            radky[size_t(i)][Sloupec::custom2] = QStringLiteral("t%1").arg(i);
        seznam->tabulka.Nahradit_radky(radky);
        filtr = new QSortFilterProxyModel;
        filtr->setSourceModel(&seznam->tabulka);
        // Filters on the title column, so the regular expression in
        // vlastni_dalsi_radek_az_na_konec_mrizky can hide rows.
        filtr->setFilterKeyColumn(+Sloupec::title);
        okno = new QWidget;
        // The grid works through the proxy, so filtered-out rows are not in it.
        mrizka = new Mrizka(*seznam, nastaveni, filtr, okno);
        (new QVBoxLayout(okno))->addWidget(mrizka);
        // A fixed place and size keep the screen positions checked in poloha_u_bunky predictable.
        okno->setGeometry(100, 80, 1000, 400);
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        // Created after the window is exposed, with the window as their parent.
        ohodnoceni = new Ohodnoceni_f(*seznam, *mrizka, okno);
        datum = new Datum_zhlednuti_f(*seznam, *mrizka, okno);
        vlastni = new Vlastni_sloupec_f(*seznam, *mrizka, *nastaveni, okno);
    }
    void cleanup()
    {
        // Deleting the window deletes the grid and the dialogs, its children, before the proxy and
        // the list they use.
        delete okno;
        delete filtr;
        delete seznam;
    }

    // ---- rating dialog ----

    void hodnoceni_zony_data()
    {
        QTest::addColumn<QPoint>("klik");
        // The stars are 18 px wide and start at x 13: 13 to 30 is one, 31 to 48 two, and so on,
        // with 85 to 110 giving five. x 5 to 12 is the "0" zone. Inside y 1 to 19 a click chooses;
        // at x 4, x 111, y 0 or y 20 it chooses nothing, and saving then writes an empty cell.
        QTest::addColumn<QString>("hodnota");  // empty: "Uložit" clears the rating
        QTest::newRow("x 5: odpad") << QPoint(5, 10) << "0";
        QTest::newRow("x 12: odpad") << QPoint(12, 10) << "0";
        QTest::newRow("x 13: jedna") << QPoint(13, 10) << "1";
        QTest::newRow("x 30: jedna") << QPoint(30, 10) << "1";
        QTest::newRow("x 31: dvě") << QPoint(31, 10) << "2";
        QTest::newRow("x 66: tři") << QPoint(66, 10) << "3";
        QTest::newRow("x 67: čtyři") << QPoint(67, 10) << "4";
        QTest::newRow("x 84: čtyři") << QPoint(84, 10) << "4";
        QTest::newRow("x 85: pět") << QPoint(85, 10) << "5";
        QTest::newRow("x 110: pět") << QPoint(110, 10) << "5";
        QTest::newRow("y 1") << QPoint(50, 1) << "3";
        QTest::newRow("y 19") << QPoint(50, 19) << "3";
        QTest::newRow("x 111: nic") << QPoint(111, 10) << "";
        QTest::newRow("x 4: nic") << QPoint(4, 10) << "";
        QTest::newRow("y 20: nic") << QPoint(50, 20) << "";
        QTest::newRow("y 0: nic") << QPoint(50, 0) << "";
    }
    void hodnoceni_zony()
    {
        QFETCH(QPoint, klik);
        QFETCH(QString, hodnota);
        // Rows 4 and 6 carry ratings and are both marked, so the check below shows that marking
        // does not spread the rating.
        seznam->tabulka.Nastavit_bunku(4, Sloupec::userRating, "2");
        seznam->tabulka.Nastavit_bunku(6, Sloupec::userRating, "1");
        Oznacit({4, 6});
        QSignalSpy zavreno(ohodnoceni, &Ohodnoceni_f::zavreno);
        // Showing the dialog makes its row the grid's current row and puts the focus on "Uložit".
        ohodnoceni->Zobrazit(4);
        QCOMPARE(mrizka->Aktualni_radek(), 4);
        QCOMPARE(ohodnoceni->focusWidget(), ohodnoceni->Ulozit());
        QTest::mouseClick(ohodnoceni, Qt::LeftButton, {}, klik);
        QCOMPARE(ohodnoceni->Zvolena_hodnota(), hodnota);
        QTest::mouseClick(ohodnoceni->Ulozit(), Qt::LeftButton);
        QCOMPARE(Bunka(4, Sloupec::userRating), hodnota);
        // Only the played row: the marked rows around it keep theirs.
        QCOMPARE(Bunka(6, Sloupec::userRating), QString("1"));
        QVERIFY(seznam->zmeneno);
        // Saving stamps the row's date cell, sets the list's changed flag, hides the dialog and
        // emits zavreno once.
        QVERIFY(!Bunka(4, Sloupec::date).isEmpty());
        QVERIFY(!ohodnoceni->isVisible());
        QCOMPARE(zavreno.count(), 1);
    }

    void hodnoceni_zobrazeni_vyprazdni_volbu_a_esc_nic_nezapise()
    {
        // Escape and close() both close and emit zavreno without writing. Showing the dialog again
        // starts with no choice even though the cell holds "4".
        seznam->tabulka.Nastavit_bunku(2, Sloupec::userRating, "4");
        ohodnoceni->Zobrazit(2);
        QTest::mouseClick(ohodnoceni, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(ohodnoceni->Zvolena_hodnota(), QString("1"));
        QSignalSpy zavreno(ohodnoceni, &Ohodnoceni_f::zavreno);
        QTest::keyClick(ohodnoceni, Qt::Key_Escape);
        QVERIFY(!ohodnoceni->isVisible());
        QCOMPARE(zavreno.count(), 1);
        QCOMPARE(Bunka(2, Sloupec::userRating), QString("4"));
        QVERIFY(!seznam->zmeneno);
        ohodnoceni->Zobrazit(2);
        QVERIFY(ohodnoceni->Zvolena_hodnota().isEmpty());
        ohodnoceni->close();
        QCOMPARE(Bunka(2, Sloupec::userRating), QString("4"));
        QCOMPARE(zavreno.count(), 2);
    }

    void hodnoceni_nahled_data()
    {
        // The preview rule gets the chosen value and the pointer position, and returns the value
        // to draw and whether it differs from the choice. Outside the zones it is the chosen
        // value, or -1 when nothing is chosen. Over a zone it is the hovered value, marked as
        // differing unless it equals the choice.
        QTest::addColumn<QString>("zvolena");
        QTest::addColumn<QPoint>("mys");
        QTest::addColumn<int>("hodnota");
        QTest::addColumn<bool>("lisi_se");
        QTest::newRow("nic, mimo: výzva") << "" << QPoint(0, 0) << -1 << false;
        QTest::newRow("zvoleno 3, mimo") << "3" << QPoint(120, 10) << 3 << false;
        QTest::newRow("zvoleno 0, mimo") << "0" << QPoint(50, 25) << 0 << false;
        QTest::newRow("nic, nad 3") << "" << QPoint(50, 10) << 3 << true;
        QTest::newRow("zvoleno 3, nad 3") << "3" << QPoint(50, 10) << 3 << false;
        QTest::newRow("zvoleno 2, nad 3") << "2" << QPoint(50, 10) << 3 << true;
        QTest::newRow("zvoleno 5, nad odpad") << "5" << QPoint(6, 10) << 0 << true;
        QTest::newRow("zvoleno 0, nad odpad") << "0" << QPoint(6, 10) << 0 << false;
    }
    void hodnoceni_nahled()
    {
        QFETCH(QString, zvolena);
        QFETCH(QPoint, mys);
        QFETCH(int, hodnota);
        QFETCH(bool, lisi_se);
        QCOMPARE(Nahled_okna_hodnoceni(zvolena, mys), (Nahled_hodnoceni{hodnota, lisi_se}));
    }

    // What the star area paints: chosen stars in full colour, a differing preview lighter.
    void hodnoceni_kresleni()
    {
        // Hvezda(4) reads x = 13 + 18 × 4 + 8 = 93, the middle of the fifth star. Hovering at x
        // 100 previews five in grey; clicking there paints five in full colour.
        const QColor plna(255, 196, 0), nahled(215, 215, 215);
        ohodnoceni->Zobrazit(0);
        Pohyb(ohodnoceni, QPoint(100, 10));
        QCOMPARE(Hvezda(4), nahled);
        QTest::mouseClick(ohodnoceni, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(Hvezda(4), plna);
        Pohyb(ohodnoceni, QPoint(70, 10));  // four: a preview that differs from the chosen five
        QCOMPARE(Hvezda(3), nahled);
        // With five chosen and four previewed, the fourth star turns grey and the fifth blank.
        QCOMPARE(Hvezda(4), QColor(Qt::white));
        // Entering "Uložit" forgets the pointer, so the chosen five show again.
        QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(ohodnoceni->Ulozit(), &vstup);
        QCOMPARE(Hvezda(4), plna);
        QCOMPARE(Hvezda(0), plna);
    }

    // ---- watched-date dialog ----

    void datum_pocatecni_hodnoty_data()
    {
        // Stored form is "YYYYMM", where month "00" means a year only. "1" (watched, no date) and
        // "0" both start at today's month and year, March 2024.
        QTest::addColumn<QString>("ulozeny");
        QTest::addColumn<int>("mesic");
        QTest::addColumn<int>("rok");
        QTest::newRow("červenec 2019") << "201907" << 7 << 2019;
        QTest::newRow("jen rok 2001") << "200100" << 0 << 2001;
        QTest::newRow("prosinec 1888") << "188812" << 12 << 1888;
        QTest::newRow("zhlédnuto bez data: dnes") << "1" << 3 << 2024;
        QTest::newRow("nezhlédnuto: dnes") << "0" << 3 << 2024;
    }
    void datum_pocatecni_hodnoty()
    {
        QFETCH(QString, ulozeny);
        QFETCH(int, mesic);
        QFETCH(int, rok);
        QCOMPARE(datum->Rok()->minimum(), 1888);
        // Years run from 1888 to the current year; month 0 stands for "no month".
        QCOMPARE(datum->Rok()->maximum(), 2024);
        QCOMPARE(datum->Mesic()->minimum(), 0);
        QCOMPARE(datum->Mesic()->maximum(), 12);
        seznam->tabulka.Nastavit_bunku(3, Sloupec::watched, ulozeny);
        mrizka->Nastavit_aktualni_radek(3);
        datum->Aktivovat(3);
        QVERIFY(datum->isVisible());
        QVERIFY(datum->isModal());
        QCOMPARE(datum->Mesic()->value(), mesic);
        QCOMPARE(datum->Rok()->value(), rok);
        // Nothing is written until "OK".
        QTest::keyClick(datum, Qt::Key_Escape);
        // Escape hides the dialog and leaves the cell and the changed flag untouched.
        QVERIFY(!datum->isVisible());
        QCOMPARE(Bunka(3, Sloupec::watched), ulozeny);
        QVERIFY(!seznam->zmeneno);
    }

    void datum_zapis_data()
    {
        // Month and year are written as "YYYYMM", so 5 and 2023 give "202305" and month 0 gives
        // "200100". All marked rows are written when the current row is among them, otherwise only
        // the current row. Any confirmation closes the dialog: OK, a right press on the window, a
        // box or OK, or Return in the year box.
        QTest::addColumn<int>("mesic");
        QTest::addColumn<int>("rok");
        QTest::addColumn<Radky>("oznacene");
        QTest::addColumn<int>("aktualni");
        QTest::addColumn<QString>("potvrzeni");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<Radky>("zmenene");
        const Radky tri{1, 3, 5};
        QTest::newRow("květen, OK") << 5 << 2023 << Radky{} << 2 << "OK" << "202305" << Radky{2};
        QTest::newRow("měsíc 0") << 0 << 2001 << Radky{} << 2 << "OK" << "200100" << Radky{2};
        QTest::newRow("prosinec") << 12 << 1999 << Radky{} << 0 << "OK" << "199912" << Radky{0};
        QTest::newRow("označené, aktuální mezi nimi") << 7 << 2019 << tri << 3 << "OK" << "201907" << tri;
        QTest::newRow("označené, aktuální mimo") << 7 << 2019 << tri << 4 << "OK" << "201907" << Radky{4};
        QTest::newRow("pravé tlačítko na okně") << 1 << 2020 << tri << 5 << "pravé okno" << "202001" << tri;
        QTest::newRow("pravé tlačítko na měsíci") << 2 << 2020 << Radky{} << 6 << "pravé měsíc" << "202002" << Radky{6};
        QTest::newRow("pravé tlačítko na roku") << 3 << 2020 << Radky{} << 6 << "pravé rok" << "202003" << Radky{6};
        QTest::newRow("pravé tlačítko na OK") << 4 << 2020 << Radky{} << 6 << "pravé OK" << "202004" << Radky{6};
        QTest::newRow("Enter v roku") << 9 << 2010 << Radky{} << 9 << "Enter" << "201009" << Radky{9};
    }
    void datum_zapis()
    {
        QFETCH(int, mesic);
        QFETCH(int, rok);
        QFETCH(Radky, oznacene);
        QFETCH(int, aktualni);
        QFETCH(QString, potvrzeni);
        QFETCH(QString, hodnota);
        QFETCH(Radky, zmenene);
        Oznacit(oznacene);
        mrizka->Nastavit_aktualni_radek(aktualni);
        QSignalSpy zavreno(datum, &Datum_zhlednuti_f::zavreno);
        datum->Aktivovat(aktualni);
        datum->Mesic()->setValue(mesic);
        datum->Rok()->setValue(rok);
        if (potvrzeni == "OK")
            QTest::mouseClick(datum->Ok(), Qt::LeftButton);
        else if (potvrzeni == "pravé okno")
            Pravy_klik(datum, QPoint(1, 1));
        else if (potvrzeni == "pravé měsíc")
            Pravy_klik(datum->Mesic()->findChild<QLineEdit*>());
        else if (potvrzeni == "pravé rok")
            Pravy_klik(datum->Rok());
        else if (potvrzeni == "pravé OK")
            Pravy_klik(datum->Ok());
        else
            QTest::keyClick(datum->Rok(), Qt::Key_Return);
        QVERIFY(!datum->isVisible());
        QCOMPARE(zavreno.count(), 1);
        // Every row left alone must still read "0".
        for (int r = 0; r < pocet; ++r)
            QCOMPARE(Bunka(r, Sloupec::watched), zmenene.contains(r) ? hodnota : QString("0"));
        QVERIFY(seznam->zmeneno);
    }

    void datum_klavesy()
    {
        seznam->tabulka.Nastavit_bunku(1, Sloupec::watched, "201912");
        mrizka->Nastavit_aktualni_radek(1);
        datum->Aktivovat(1);
        QSpinBox* m = datum->Mesic();
        QSpinBox* r = datum->Rok();
        // The dialog opens with the month box focused.
        QCOMPARE(datum->focusWidget(), m);
        // Two characters shown and nothing selected: a further digit is ignored.
        m->findChild<QLineEdit*>()->deselect();
        // The box already shows two characters, "12", with nothing selected, so the extra digit is
        // refused.
        QTest::keyClick(m, Qt::Key_1);
        QCOMPARE(m->text(), QString("12"));
        // With the text selected the digit replaces it.
        m->selectAll();
        QTest::keyClick(m, Qt::Key_4);
        QCOMPARE(m->value(), 4);
        // Return in the month box moves the focus to the year instead of closing.
        QTest::keyClick(m, Qt::Key_Return);
        QCOMPARE(datum->focusWidget(), r);
        QVERIFY(datum->isVisible());
        r->findChild<QLineEdit*>()->deselect();
        // Four digits with nothing selected: the extra 7 is refused and 2019 stays.
        QTest::keyClick(r, Qt::Key_7);
        QCOMPARE(r->value(), 2019);
        r->selectAll();
        QTest::keyClicks(r, "2005");
        QCOMPARE(r->value(), 2005);
        // The pointer over a box gives it the focus, so the wheel turns that box.
        QEnterEvent vstup(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        // Entering a box with the pointer gives it the focus, so the wheel turns the box under the
        // pointer.
        QApplication::sendEvent(m, &vstup);
        QCOMPARE(datum->focusWidget(), m);
        // Keypad Enter in the year box confirms and writes month 4 of 2005 as "200504".
        QTest::keyClick(r, Qt::Key_Enter);
        QVERIFY(!datum->isVisible());
        QCOMPARE(Bunka(1, Sloupec::watched), QString("200504"));
    }

    void poloha_u_bunky()
    {
        // Both editors open just below the clicked cell: the rows above stay in view.
        const QRect obrazovka = mrizka->screen()->availableGeometry();
        // The dialog's frame starts one pixel below the cell's bottom-left corner in global
        // coordinates.
        mrizka->Nastavit_aktualni_radek(4);
        datum->Aktivovat(4);
        // Bunka_na_obrazovce must match the grid's own geometry, the viewport-mapped rectangle of
        // the model index.
        const QRect bunka = mrizka->Bunka_na_obrazovce(4, Sloupec::watched);
        QCOMPARE(bunka.topLeft(), mrizka->viewport()->mapToGlobal(mrizka->visualRect(mrizka->model()->index(4, +Sloupec::watched)).topLeft()));
        QCOMPARE(datum->frameGeometry().topLeft(), bunka.bottomLeft() + QPoint(0, 1));
        // reject closes without writing, ready for the next placement.
        datum->reject();
        mrizka->Nastavit_aktualni_radek(5);
        vlastni->Aktivovat(5, Sloupec::custom2);
        QCOMPARE(vlastni->frameGeometry().topLeft(), mrizka->Bunka_na_obrazovce(5, Sloupec::custom2).bottomLeft() + QPoint(0, 1));
        vlastni->reject();
        // A row at the bottom of the screen: the editor opens above it, on the screen.
        okno->move(okno->x(), obrazovka.bottom() - mrizka->viewport()->mapTo(okno, QPoint()).y() - mrizka->rowViewportPosition(4) - 25);
        // The window moves so that row 4 sits too near the screen bottom for the dialog to fit
        // below it. QTRY waits for the move to settle before checking.
        QTRY_VERIFY(mrizka->Bunka_na_obrazovce(4, Sloupec::watched).bottom() > obrazovka.bottom() - datum->height());
        datum->Aktivovat(4);
        // The dialog then ends one pixel above the cell and stays inside the screen's available
        // area.
        QCOMPARE(datum->frameGeometry().bottom(), mrizka->Bunka_na_obrazovce(4, Sloupec::watched).top() - 1);
        QVERIFY(obrazovka.contains(datum->frameGeometry()));
        datum->reject();
    }

    // ---- custom-column editor ----

    void vlastni_titulek_a_text_data()
    {
        // The title adds "(vybráno: N)" only when the current row is marked. The text is then the
        // value shared by all marked rows, or empty if any differ, an empty cell counting as
        // different. An unmarked current row shows its own value, for example "t5". The tooltip
        // mirrors the text.
        QTest::addColumn<QStringList>("texty");  // custom2 of the marked rows 2, 4, 7
        QTest::addColumn<Radky>("oznacene");
        QTest::addColumn<int>("aktualni");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QString>("text");
        const Radky tri{2, 4, 7};
        QTest::newRow("označené se liší") << QStringList{"a", "a", "b"} << tri << 4 << "Půjčeno (vybráno: 3)" << "";
        QTest::newRow("označené stejné") << QStringList{"a", "a", "a"} << tri << 2 << "Půjčeno (vybráno: 3)" << "a";
        QTest::newRow("prázdné a text") << QStringList{"", "a", "a"} << tri << 7 << "Půjčeno (vybráno: 3)" << "";
        QTest::newRow("aktuální neoznačený") << QStringList{"a", "a", "b"} << tri << 5 << "Půjčeno" << "t5";
        QTest::newRow("jediný označený") << QStringList{"x", "a", "b"} << Radky{2} << 2 << "Půjčeno (vybráno: 1)" << "x";
        QTest::newRow("nic označeno") << QStringList{"a", "a", "b"} << Radky{} << 4 << "Půjčeno" << "a";
    }
    void vlastni_titulek_a_text()
    {
        QFETCH(QStringList, texty);
        QFETCH(Radky, oznacene);
        QFETCH(int, aktualni);
        QFETCH(QString, titulek);
        QFETCH(QString, text);
        const Radky radky{2, 4, 7};
        // Writes the three texts into rows 2, 4 and 7 before any marking.
        for (int i = 0; i < 3; ++i)
            seznam->tabulka.Nastavit_bunku(radky[i], Sloupec::custom2, texty[i]);
        Oznacit(oznacene);
        mrizka->Nastavit_aktualni_radek(aktualni);
        vlastni->Aktivovat(aktualni, Sloupec::custom2);
        QVERIFY(vlastni->isVisible());
        QVERIFY(vlastni->isModal());
        QCOMPARE(vlastni->windowTitle(), titulek);
        QCOMPARE(vlastni->Text()->text(), text);
        QCOMPARE(vlastni->Text()->toolTip(), text);
        // "Další" is enabled whenever the current row is not the grid's last.
        QVERIFY(vlastni->Dalsi_radek()->isEnabled());
    }

    void vlastni_zapis_data()
    {
        // "Zavřít", Ctrl+Return, Shift with keypad Enter, and a right press on the window, "Další"
        // or "Zavřít" all save and close. Plain Return saves and moves on with the dialog still
        // open, except on row 9, the last, where it closes. Esc writes nothing. Writes go to every
        // marked row when the current row is marked, otherwise only to the current one.
        QTest::addColumn<Radky>("oznacene");
        QTest::addColumn<int>("aktualni");
        QTest::addColumn<QString>("akce");
        QTest::addColumn<Radky>("zmenene");  // rows given "nové"
        QTest::addColumn<bool>("otevreno");
        const Radky tri{1, 3, 8};
        QTest::newRow("Zavřít") << Radky{} << 4 << "Zavřít" << Radky{4} << false;
        QTest::newRow("Zavřít, označené") << tri << 3 << "Zavřít" << tri << false;
        QTest::newRow("Zavřít, aktuální neoznačený") << tri << 2 << "Zavřít" << Radky{2} << false;
        QTest::newRow("Ctrl+Enter") << Radky{} << 4 << "Ctrl+Enter" << Radky{4} << false;
        QTest::newRow("Shift+Enter, označené") << tri << 8 << "Shift+Enter" << tri << false;
        QTest::newRow("Enter: další řádek") << Radky{} << 4 << "Enter" << Radky{4} << true;
        QTest::newRow("Enter na posledním řádku zavře") << Radky{} << 9 << "Enter" << Radky{9} << false;
        QTest::newRow("Esc nic nezapíše") << tri << 3 << "Esc" << Radky{} << false;
        QTest::newRow("pravé tlačítko na okně") << Radky{} << 4 << "pravé okno" << Radky{4} << false;
        QTest::newRow("pravé tlačítko na Další") << tri << 1 << "pravé Další" << tri << false;
        QTest::newRow("pravé tlačítko na Zavřít") << Radky{} << 0 << "pravé Zavřít" << Radky{0} << false;
    }
    void vlastni_zapis()
    {
        QFETCH(Radky, oznacene);
        QFETCH(int, aktualni);
        QFETCH(QString, akce);
        QFETCH(Radky, zmenene);
        QFETCH(bool, otevreno);
        Oznacit(oznacene);
        mrizka->Nastavit_aktualni_radek(aktualni);
        QSignalSpy zavreno(vlastni, &Vlastni_sloupec_f::zavreno);
        vlastni->Aktivovat(aktualni, Sloupec::custom2);
        // Set directly, so only the confirming action differs between rows.
        vlastni->Text()->setText("nové");
        QLineEdit* t = vlastni->Text();
        if (akce == "Zavřít")
            QTest::mouseClick(vlastni->Zavrit(), Qt::LeftButton);
        else if (akce == "Ctrl+Enter")
            QTest::keyClick(t, Qt::Key_Return, Qt::ControlModifier);
        else if (akce == "Shift+Enter")
            QTest::keyClick(t, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        else if (akce == "Enter")
            QTest::keyClick(t, Qt::Key_Return);
        else if (akce == "Esc")
            QTest::keyClick(t, Qt::Key_Escape);
        else if (akce == "pravé okno")
            Pravy_klik(vlastni, QPoint(1, 1));
        else if (akce == "pravé Další")
            Pravy_klik(vlastni->Dalsi_radek());
        else
            Pravy_klik(vlastni->Zavrit());
        QCOMPARE(vlastni->isVisible(), otevreno);
        // zavreno fires only when the dialog actually closed.
        QCOMPARE(zavreno.count(), otevreno ? 0 : 1);
        for (int r = 0; r < pocet; ++r)
            QCOMPARE(Bunka(r, Sloupec::custom2), zmenene.contains(r) ? QString("nové") : QStringLiteral("t%1").arg(r));
        // The changed flag is set exactly when some row was written.
        QCOMPARE(seznam->zmeneno, !zmenene.isEmpty());
    }

    void vlastni_dalsi_radek_az_na_konec_mrizky()
    {
        // Row 9 is filtered out: row 8 is the grid's last.
        filtr->setFilterRegularExpression(QStringLiteral("^Film [0-8]$"));
        // Rows 5 and 6 are marked and differ ("t5" and "t6"), so the editor starts empty.
        Oznacit({5, 6});
        mrizka->Nastavit_aktualni_radek(5);
        vlastni->Aktivovat(5, Sloupec::custom2);
        QCOMPARE(vlastni->windowTitle(), QString("Půjčeno (vybráno: 2)"));
        QCOMPARE(vlastni->Text()->text(), QString());  // t5 and t6 differ
        vlastni->Text()->setText("A");
        QTest::keyClick(vlastni->Text(), Qt::Key_Return);
        QCOMPARE(Bunka(5, Sloupec::custom2), QString("A"));
        QCOMPARE(Bunka(6, Sloupec::custom2), QString("A"));
        // Return writes both marked rows and moves to row 6, which is marked too, so the text
        // typed stays in the box.
        QCOMPARE(mrizka->Aktualni_radek(), 6);
        QCOMPARE(vlastni->Text()->text(), QString("A"));
        QCOMPARE(vlastni->windowTitle(), QString("Půjčeno (vybráno: 2)"));  // not recomputed
        vlastni->Text()->setText("B");
        QTest::mouseClick(vlastni->Dalsi_radek(), Qt::LeftButton);
        QCOMPARE(Bunka(5, Sloupec::custom2), QString("B"));  // row 6 is marked: both change
        QCOMPARE(Bunka(6, Sloupec::custom2), QString("B"));
        // "Další" from marked row 6 writes both again. Row 7 is unmarked, so its own "t7" loads.
        QCOMPARE(mrizka->Aktualni_radek(), 7);
        QCOMPARE(vlastni->Text()->text(), QString("t7"));
        QVERIFY(vlastni->Dalsi_radek()->isEnabled());
        vlastni->Text()->setText("C");
        QTest::keyClick(vlastni->Text(), Qt::Key_Return);
        QCOMPARE(Bunka(7, Sloupec::custom2), QString("C"));
        // Row 7 alone is written. Row 8 is now the last visible row, so "Další" turns off.
        QCOMPARE(mrizka->Aktualni_radek(), 8);
        QVERIFY(!vlastni->Dalsi_radek()->isEnabled());
        vlastni->Text()->setText("");
        QTest::keyClick(vlastni->Text(), Qt::Key_Return);  // last row: saves and closes
        QVERIFY(!vlastni->isVisible());
        QCOMPARE(Bunka(8, Sloupec::custom2), QString());
        QCOMPARE(Bunka(9, Sloupec::custom2), QString("t9"));
        // On the last row Return saves, here an empty cell, and closes. The current row stays 8
        // and the hidden row 9 keeps "t9".
        QCOMPARE(mrizka->Aktualni_radek(), 8);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because Q_OBJECT sits in this .cpp.
QTEST_MAIN(Test_editory)
#include "test_editory.moc"
