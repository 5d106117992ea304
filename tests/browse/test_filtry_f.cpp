// The filter strip driven offscreen: text boxes, the bound boxes' corrections and typing delay,
// right-click reset, the three-state boxes, the genre and country dialogs and the reset on opening.
#include "browse/filtry_f.h"
#include "browse/vyber_zanru_f.h"
#include "browse/vyber_zemi_f.h"
#include "support/nastaveni_testu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using Par = Filtry_f::Par;
// Registering these types with the meta-type system lets them be used as QTest data columns, so
// addColumn and QFETCH accept Par, Druh_meze, Tri_box and Rezim_vyberu directly.
Q_DECLARE_METATYPE(Par)
Q_DECLARE_METATYPE(Druh_meze)
Q_DECLARE_METATYPE(Tri_box)
Q_DECLARE_METATYPE(Rezim_vyberu)

class Test_filtry_f : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    // Created in init before each test function and data row, and deleted in cleanup, so every
    // case starts from a new strip built from the same default settings.
    Filtry_f* f = nullptr;

    // Looks a control up by object name and stops the whole run through qFatal when none is found,
    // so a renamed control fails loudly instead of being dereferenced as null.
    template <class T>
    T* Prvek(const char* jmeno) const
    {
        T* w = f->findChild<T*>(QString::fromLatin1(jmeno));
        if (!w)
            qFatal("missing control %s", jmeno);
        return w;
    }
    // Focus and select-all come first so the typed keys replace the box's current text rather than
    // being added to it; for example a year box showing the current year and given "1950" ends up
    // holding 1950.
    static void Napsat(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Emits the timer's timeout signal directly, so the delayed handler runs at once without
    // waiting the real interval; emitting the signal does not itself stop the timer.
    static void Vyprset(QTimer* casovac) { QMetaObject::invokeMethod(casovac, "timeout"); }
    // Collects the item texts in row order, so comparisons against a QStringList also check the
    // order of the list.
    static QStringList Texty(const QListWidget* s)
    {
        QStringList t;
        for (int i = 0; i < s->count(); ++i)
            t << s->item(i)->text();
        return t;
    }
    // Requires exactly one exact match and clicks the centre of its visual rectangle on the
    // viewport, so the click goes through the same mouse handling as a real user click.
    static void Kliknout(QListWidget* s, const QString& text)
    {
        const auto nalezene = s->findItems(text, Qt::MatchExactly);
        QCOMPARE(nalezene.size(), 1);
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualItemRect(nalezene.front()).center());
    }

private slots:
    // The sloupce settings are changed before the strip is constructed, so the optional controls
    // these tests use exist and are shown; waiting for exposure is needed before isVisible and
    // focus checks mean anything.
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) {
            n.obe_hodnoceni = true;  // the second pair and "Spoj&it" visible
            n.moje_hodnoceni = n.zhlednuto = n.zhlednuto_s_datem = true;
        });
        f = new Filtry_f(nastaveni);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    // The clen column indexes the member-pointer array in the test function below, so the order of
    // these rows must match the order of that array.
    void Textove_boxy_plati_hned_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("clen");  // index into the members below
        QTest::newRow("title") << "nazev" << 0;
        QTest::newRow("director") << "rezie" << 1;
        QTest::newRow("actors") << "herci" << 2;
        QTest::newRow("custom 1") << "vlastni1" << 3;
        QTest::newRow("custom 3") << "vlastni3" << 4;
        QTest::newRow("note") << "poznamka" << 5;
    }
    void Textove_boxy_plati_hned()
    {
        QFETCH(QString, box);
        QFETCH(int, clen);
        // Pointers to members let one test body read whichever field belongs to the box; for
        // example the row "custom 3" carries clen 4, which selects vlastni3.
        QString Podminky_filtru::*const cleny[] = {&Podminky_filtru::nazev, &Podminky_filtru::rezie, &Podminky_filtru::herci,
                                                   &Podminky_filtru::vlastni1, &Podminky_filtru::vlastni3, &Podminky_filtru::poznamka};
        auto* e = f->findChild<QLineEdit*>(box);
        QVERIFY(e);
        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        // Three keystrokes give three emissions, so text boxes apply on every key, unlike the Do
        // boxes below; the tooltip is expected to mirror the text.
        QTest::keyClicks(e, QStringLiteral("b?t"));
        QCOMPARE(zmeny.size(), 3);  // one re-application per keystroke
        QCOMPARE(f->Podminky().*cleny[clen], QStringLiteral("b?t"));
        QCOMPARE(e->toolTip(), QStringLiteral("b?t"));
        // The middle button clears the box and pastes nothing, also where the system has a
        // selection to paste (X11).
        QApplication::clipboard()->setText(QStringLiteral("výběr"), QClipboard::Selection);
        // Because the selection clipboard holds "výběr", an empty box and an empty field after the
        // middle click show that the click cleared the box and pasted nothing.
        QTest::mouseClick(e, Qt::MiddleButton);
        QCOMPARE(f->Podminky().*cleny[clen], QString());
        QCOMPARE(e->text(), QString());
    }

    // A URL on the clipboard is not pasted; Ctrl+V emits vlozeniAdresy once and leaves the box
    // empty. Ordinary text then pastes normally, and the signal count stays at 1.
    void Adresa_ze_schranky_se_nevlozi()
    {
        auto* nazev = Prvek<QLineEdit>("nazev");
        QSignalSpy adresa(f, &Filtry_f::vlozeniAdresy);
        QApplication::clipboard()->setText(QStringLiteral("https://www.csfd.cz/film/1"));
        QTest::keyClick(nazev, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(nazev->text(), QString());
        QCOMPARE(adresa.size(), 1);
        QApplication::clipboard()->setText(QStringLiteral("Pelíšky"));
        QTest::keyClick(nazev, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(nazev->text(), QStringLiteral("Pelíšky"));
        QCOMPARE(adresa.size(), 1);
    }

    // horni false means the Od box changed and the row goes through Oprava_od; true means Do
    // changed and it goes through Oprava_do. For example, the first row has Od 2001 above Do 1990,
    // so Do is raised to 2001. The Do 199 row is below Od 2001 yet left alone, while the
    // watched-year row lowers Od from 2019 to 19. The rules therefore differ per Druh_meze.
    void Opravy_mezi_data()
    {
        QTest::addColumn<Druh_meze>("druh");
        QTest::addColumn<bool>("horni");  // which box changed
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("az");
        QTest::addColumn<int>("nove_od");
        QTest::addColumn<int>("nove_az");
        QTest::newRow("year Od above Do raises Do") << Druh_meze::rok << false << 2001 << 1990 << 2001 << 2001;
        QTest::newRow("year Od still typed") << Druh_meze::rok << false << 200 << 1990 << 200 << 1990;
        QTest::newRow("year Do below Od lowers Od") << Druh_meze::rok << true << 2001 << 1990 << 1990 << 1990;
        QTest::newRow("year Do still typed") << Druh_meze::rok << true << 2001 << 199 << 2001 << 199;
        QTest::newRow("length Do 0 leaves Od") << Druh_meze::delka << true << 90 << 0 << 90 << 0;
        QTest::newRow("length Do lowers Od") << Druh_meze::delka << true << 90 << 60 << 60 << 60;
        QTest::newRow("rating Od raises Do") << Druh_meze::hodnoceni << false << 80 << 70 << 80 << 80;
        QTest::newRow("ordered pair unchanged") << Druh_meze::hodnoceni << true << 10 << 70 << 10 << 70;
        QTest::newRow("month Od 0 still typed") << Druh_meze::zhlednuto_mesic << false << 0 << -1 << 0 << -1;
        QTest::newRow("month Do always lowers") << Druh_meze::zhlednuto_mesic << true << 5 << 0 << 0 << 0;
        QTest::newRow("watched year Do always lowers") << Druh_meze::zhlednuto_rok << true << 2019 << 19 << 19 << 19;
    }
    void Opravy_mezi()
    {
        QFETCH(Druh_meze, druh);
        QFETCH(bool, horni);
        QFETCH(int, od);
        QFETCH(int, az);
        QFETCH(int, nove_od);
        QFETCH(int, nove_az);
        // The changed side picks the correction; the result is compared as a whole pair, so both
        // bounds are checked even when only one is expected to move.
        const Meze m = horni ? Oprava_do(druh, {od, az}) : Oprava_od(druh, {od, az});
        QCOMPARE(m, (Meze{nove_od, nove_az}));
    }

    // A value is typed into Do and the timer is then fired. With Od at 1888, "1950" stays as
    // typed; with Od at 1960, Od is lowered to 1950 so the pair remains ordered.
    void Do_plati_po_prodleve_data()
    {
        QTest::addColumn<Par>("par");
        QTest::addColumn<int>("od");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("nove_od");
        QTest::addColumn<int>("nove_az");
        QTest::newRow("year") << Par::rok << 1888 << "1950" << 1888 << 1950;
        QTest::newRow("year below Od") << Par::rok << 1960 << "1950" << 1950 << 1950;
        QTest::newRow("length below Od") << Par::delka << 100 << "90" << 90 << 90;
        QTest::newRow("rating") << Par::hodnoceni << 70 << "60" << 60 << 60;
        QTest::newRow("watched month") << Par::zhlednuto_mesic << 5 << "3" << 3 << 3;
    }
    void Do_plati_po_prodleve()
    {
        QFETCH(Par, par);
        QFETCH(int, od);
        QFETCH(QString, napsano);
        QFETCH(int, nove_od);
        QFETCH(int, nove_az);
        // Od changes apply at once, so the baseline is taken only after Od is set; otherwise pred
        // would already be stale.
        f->Od(par)->setValue(od);
        const Podminky_filtru pred = f->Podminky();
        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        QTimer* casovac = f->Casovac(par);
        // The delay is a single 2000 ms shot, and each keystroke in Do restarts it, as the next
        // test shows.
        QCOMPARE(casovac->interval(), 2000);
        QVERIFY(casovac->isSingleShot());
        Napsat(f->Do(par), napsano);
        // Before the timeout nothing has been applied and Od is untouched, even where the typed Do
        // is below it, so the correction waits for the delay too.
        QVERIFY(casovac->isActive());
        QCOMPARE(zmeny.size(), 0);
        QCOMPARE(f->Podminky(), pred);
        QCOMPARE(f->Od(par)->value(), od);
        // Firing the delay applies once, corrects the pair and emits exactly one change.
        Vyprset(casovac);
        QCOMPARE(zmeny.size(), 1);
        QCOMPARE(f->Od(par)->value(), nove_od);
        QCOMPARE(f->Do(par)->value(), nove_az);
        // The conditions hold what the boxes show.
        Filtry_f kontrola(nastaveni);
        kontrola.Od(par)->setValue(nove_od);
        kontrola.Do(par)->setValue(nove_az);
        QCOMPARE(f->Podminky(), kontrola.Podminky());
    }

    void Kazdy_uhoz_odlozi_do()
    {
        QTimer* casovac = f->Casovac(Par::rok);
        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        Napsat(f->Do(Par::rok), QStringLiteral("2"));
        QVERIFY(casovac->isActive());
        // Stopping the timer stands for part of the delay passing; the second keystroke is then
        // expected to start it again, so every key pushes the application back by the full delay.
        casovac->stop();  // stands for time passing short of the delay
        QTest::keyClicks(f->Do(Par::rok), QStringLiteral("0"));
        QVERIFY(casovac->isActive());  // the second keystroke armed it again
        QCOMPARE(zmeny.size(), 0);
    }

    void Sipky_a_od_plati_hned()
    {
        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        // The Down arrow in Do applies at once with one emission and leaves the timer idle; the
        // default year Do is Aktualni_rok(), so one step down gives the year before.
        QTest::keyClick(f->Do(Par::rok), Qt::Key_Down);
        QCOMPARE(zmeny.size(), 1);
        QCOMPARE(f->Podminky().rok_do, Aktualni_rok() - 1);
        QVERIFY(!f->Casovac(Par::rok)->isActive());
        // Typing into an Od box applies at once, unlike typing into Do.
        Napsat(f->Od(Par::rok), QStringLiteral("2000"));
        QCOMPARE(f->Podminky().rok_od, 2000);
        // This sequence traces the length pair: Od 200, then Do 150 lowers Od to 150, then typing
        // 180 into Od raises Do to 180 without any delay.
        Napsat(f->Od(Par::delka), QStringLiteral("200"));
        f->Do(Par::delka)->setValue(150);  // lowers Od
        Napsat(f->Od(Par::delka), QStringLiteral("180"));  // raises Do at once
        QCOMPARE(f->Podminky().delka_od, 180);
        QCOMPARE(f->Podminky().delka_do, 180);
    }

    void Enter_v_do_plati_a_jde_do_mrizky()
    {
        QSignalSpy mrizka(f, &Filtry_f::doMrizky);
        Napsat(f->Do(Par::hodnoceni), QStringLiteral("55"));
        // Return in Do applies the pending value at once, stops the timer and emits doMrizky, so
        // the user need not wait the 2000 ms.
        QTest::keyClick(f->Do(Par::hodnoceni), Qt::Key_Return);
        QCOMPARE(mrizka.size(), 1);
        QCOMPARE(f->Podminky().hodnoceni_do, 55);
        QVERIFY(!f->Casovac(Par::hodnoceni)->isActive());
        // In an Od box, Return and Ctrl+Space both move the focus to the matching Do box.
        QTest::keyClick(f->Od(Par::rok), Qt::Key_Return);
        QVERIFY(f->Do(Par::rok)->hasFocus());
        QTest::keyClick(f->Od(Par::delka), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(f->Do(Par::delka)->hasFocus());
    }

    // Default bounds per pair: years 1888 to the current year, length 1 to 5520, the second rating
    // 0 to 100, the own rating 0 to 5, months 1 to 12.
    void Pravy_klik_obnovi_vychozi_data()
    {
        QTest::addColumn<Par>("par");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("az");
        QTest::addColumn<int>("vychozi_od");
        QTest::addColumn<int>("vychozi_az");
        QTest::newRow("year") << Par::rok << 1950 << 1960 << 1888 << Aktualni_rok();
        QTest::newRow("length") << Par::delka << 50 << 60 << 1 << 5520;
        QTest::newRow("second rating") << Par::hodnoceni2 << 30 << 40 << 0 << 100;
        QTest::newRow("own rating") << Par::moje << 2 << 3 << 0 << 5;
        QTest::newRow("watched month") << Par::zhlednuto_mesic << 3 << 4 << 1 << 12;
    }
    void Pravy_klik_obnovi_vychozi()
    {
        QFETCH(Par, par);
        QFETCH(int, od);
        QFETCH(int, az);
        QFETCH(int, vychozi_od);
        QFETCH(int, vychozi_az);
        f->Od(par)->setValue(od);
        f->Do(par)->setValue(az);
        for (QSpinBox* box : {static_cast<QSpinBox*>(f->Od(par)), static_cast<QSpinBox*>(f->Do(par))}) {
            // The event goes to the spin box's inner QLineEdit, which is the child a real
            // right-click on the text would reach; each box is reset on its own, Od first.
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(box->findChild<QLineEdit*>(), &e);
        }
        QCOMPARE(f->Od(par)->value(), vychozi_od);
        QCOMPARE(f->Do(par)->value(), vychozi_az);
        // After both resets the conditions equal those of a freshly built strip, so a right-click
        // fully undoes the earlier values.
        QCOMPARE(f->Podminky(), Filtry_f(nastaveni).Podminky());
    }

    // Extra typed digits are dropped at the box's limit; for example "0100" in hodnoceni_od keeps
    // "010", three characters, and "01234" in delka_od keeps "0123".
    void Pocet_cislic_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<QString>("text");
        QTest::newRow("rating 3") << "hodnoceni_od" << "0100" << "010";
        QTest::newRow("month 2") << "zhlednuto_mesic_od" << "011" << "01";
        QTest::newRow("own rating 1") << "moje_od" << "03" << "0";
        QTest::newRow("length 4") << "delka_od" << "01234" << "0123";
    }
    void Pocet_cislic()
    {
        QFETCH(QString, box);
        QFETCH(QString, napsano);
        QFETCH(QString, text);
        auto* b = f->findChild<QSpinBox*>(box);
        QVERIFY(b);
        Napsat(b, napsano);
        QCOMPARE(b->findChild<QLineEdit*>()->text(), text);
        // With part of the text selected the digit replaces it.
        b->selectAll();
        QTest::keyClicks(b, QStringLiteral("1"));
        QCOMPARE(b->value(), 1);
    }

    void Tri_stavy_a_napovedy_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("popis");
        QTest::addColumn<Tri_box>("druh");
        QTest::newRow("HD") << "hd" << "HD" << Tri_box::hd;
        QTest::newRow("series") << "serial" << "S" << Tri_box::serial;
        QTest::newRow("watched") << "zhlednuto" << "Zhl." << Tri_box::zhlednuto;
    }
    void Tri_stavy_a_napovedy()
    {
        QFETCH(QString, box);
        QFETCH(QString, popis);
        QFETCH(Tri_box, druh);
        // Both arrays are indexed with int(druh), so their rows must follow the order of Tri_box's
        // values; the tooltip is chosen by the state index modulo 3.
        const QStringList napovedy[] = {
            {"Zobrazí pouze HD", "Nezobrazí HD", "Zobrazí HD i ostatní"},
            {"Zobrazí pouze seriály", "Zobrazí pouze filmy", "Zobrazí filmy i seriály"},
            {"Zobrazí pouze zhlédnuté", "Zobrazí pouze nezhlédnuté", "Zobrazí zhlédnuté i nezhlédnuté"},
        };
        Tri_stav Podminky_filtru::*const cleny[] = {&Podminky_filtru::hd, &Podminky_filtru::serial, &Podminky_filtru::zhlednuto};
        auto* b = f->findChild<QCheckBox*>(box);
        QVERIFY(b);
        // The label is matched by its visible text; if several labels match, the last one found is
        // used.
        QLabel* stitek = nullptr;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text() == popis)
                stitek = l;
        QVERIFY(stitek);
        // A full cycle starts at neurceno, and three clicks go through zaskrtnuto and nezaskrtnuto
        // back to neurceno; i % 3 makes the fourth step expect the same tooltips as the first.
        const Tri_stav cyklus[] = {Tri_stav::neurceno, Tri_stav::zaskrtnuto, Tri_stav::nezaskrtnuto, Tri_stav::neurceno};
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(f->Podminky().*cleny[int(druh)], cyklus[i]);
            QCOMPARE(b->toolTip(), napovedy[int(druh)][i % 3]);
            QCOMPARE(stitek->toolTip(), napovedy[int(druh)][i % 3]);
        }
    }

    void Spojit_kopiruje_hodnoceni()
    {
        // With spojit checked, the two rating pairs stay linked both ways: Od of the first pair
        // copies into the second pair's Od, and Do of the second pair copies back into the first
        // pair's Do.
        Prvek<QCheckBox>("spojit")->setChecked(true);
        f->Od(Par::hodnoceni)->setValue(70);
        QCOMPARE(f->Podminky().hodnoceni2_od, 70);
        f->Do(Par::hodnoceni2)->setValue(90);
        QCOMPARE(f->Podminky().hodnoceni_od, 70);
        QCOMPARE(f->Podminky().hodnoceni_do, 90);
        QCOMPARE(f->Do(Par::hodnoceni)->value(), 90);
    }

    // Zajistit_rok_zhlednuti raises the maximum of both the watched-year Do and the year Do. A Do
    // that sat at the old maximum moves up with it; a bound the user chose, here 2010, is kept.
    void Rok_zhlednuti_po_zmene_roku()
    {
        const int rok = Aktualni_rok();
        QCOMPARE(f->Do(Par::zhlednuto_rok)->maximum(), rok);
        f->Zajistit_rok_zhlednuti(rok + 1);
        QCOMPARE(f->Do(Par::zhlednuto_rok)->maximum(), rok + 1);
        QCOMPARE(f->Do(Par::rok)->maximum(), rok + 1);
        QCOMPARE(f->Podminky().zhlednuto_rok_do, rok + 1);  // was at the maximum: follows
        f->Do(Par::zhlednuto_rok)->setValue(2010);
        f->Zajistit_rok_zhlednuti(rok + 2);  // a bound chosen by the user stays
        QCOMPARE(f->Do(Par::zhlednuto_rok)->maximum(), rok + 2);
        QCOMPARE(f->Podminky().zhlednuto_rok_do, 2010);
    }

    void Zdroj_hodnoceni()
    {
        // A single radio click must produce exactly one zmeneno with Oblast::zdroj_hodnoceni,
        // store the asserted value in the settings and switch the rating column the conditions
        // use.
        QSignalSpy zdroj(&nastaveni, &Spravce_nastaveni::zmeneno);
        Prvek<QRadioButton>("imdb")->click();
        QCOMPARE(zdroj.size(), 1);
        QCOMPARE(zdroj[0][0].value<Oblast>(), Oblast::zdroj_hodnoceni);
        QCOMPARE(nastaveni->hodnoceni, 8);
        QCOMPARE(f->Podminky().zdroj_hodnoceni, Sloupec::imdbRating);
        Prvek<QRadioButton>("csfd")->click();
        QCOMPARE(nastaveni->hodnoceni, 7);
        QCOMPARE(f->Podminky().zdroj_hodnoceni, Sloupec::csfdRating);
    }

    void Volitelne_podle_nastaveni()
    {
        // Both ratings are on from init, so the source radio is hidden; the later settings change
        // takes effect only after Zobrazit_volitelne is called.
        QVERIFY(!Prvek<QRadioButton>("imdb")->isVisible());  // hidden with both ratings
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) {
            n.obe_hodnoceni = false;
            n.zhlednuto_s_datem = false;
            n.poznamka = true;
            n.sloupec_pridano = true;
        });
        f->Zobrazit_volitelne();
        QVERIFY(Prvek<QRadioButton>("imdb")->isVisible());
        QVERIFY(!f->Od(Par::hodnoceni2)->isVisible());
        QVERIFY(!Prvek<QCheckBox>("spojit")->isVisible());
        QVERIFY(!f->Od(Par::zhlednuto_rok)->isVisible());
        QVERIFY(Prvek<QCheckBox>("zhlednuto")->isVisible());
        QVERIFY(Prvek<QLineEdit>("poznamka")->isVisible());
        QVERIFY(!Prvek<QLineEdit>("vlastni1")->isVisible());
        QVERIFY(Prvek<QCheckBox>("stari")->isVisible());
        // The conditions pick up the display flags as well, so hidden filters stop counting.
        QVERIFY(!f->Podminky().obe_hodnoceni);
        QVERIFY(!f->Podminky().zhlednuto_s_datem);
    }

    void Stari_do()
    {
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.sloupec_pridano = true; });
        f->Zobrazit_volitelne();
        auto* dni = Prvek<QSpinBox>("stari_dni");
        // The day count starts at 7. While stari is unchecked, a change is saved to the settings
        // but emits nothing; once stari is checked, later changes reach the conditions.
        QCOMPARE(dni->value(), 7);
        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        dni->setValue(10);
        QCOMPARE(zmeny.size(), 0);  // days alone change nothing while unchecked
        QCOMPARE(nastaveni->stari_do, 10);
        Prvek<QCheckBox>("stari")->click();
        QVERIFY(f->Podminky().stari);
        QCOMPARE(f->Podminky().stari_dni, 10);
        dni->setValue(3);
        QCOMPARE(f->Podminky().stari_dni, 3);
    }

    // There are 39 genres split 13 per column in order; indexes 12/13 and 25/26 check the
    // boundaries between the columns.
    void Dialog_zanru_sloupce()
    {
        Vyber_zanru_f* d = f->Dialog_zanru();
        QCOMPARE(d->windowTitle(), QStringLiteral("Výběr žánrů"));
        QStringList vse;
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(d->Sloupec(s)->count(), 13);
            vse += Texty(d->Sloupec(s));
        }
        QCOMPARE(vse.size(), 39);
        QCOMPARE(vse.first(), QStringLiteral("Akční"));
        QCOMPARE(vse[12], QStringLiteral("IMAX"));
        QCOMPARE(vse[13], QStringLiteral("Katastrofický"));
        QCOMPARE(vse[25], QStringLiteral("Publicistický"));
        QCOMPARE(vse[26], QStringLiteral("Reality-TV"));
        QCOMPARE(vse.last(), QStringLiteral("Životopisný"));
    }

    // Down on a column's last row wraps to the top of the next column, and Up on a first row goes
    // to the previous column's last row. At the outer edges the current item stays. Right and Tab
    // keep the row and move to the next column; Left and Shift+Tab move to the previous one.
    void Dialog_zanru_sipky_data()
    {
        QTest::addColumn<int>("sloupec");
        QTest::addColumn<int>("radek");
        QTest::addColumn<int>("klavesa");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("novy_sloupec");
        QTest::addColumn<int>("novy_radek");
        QTest::newRow("Down on last row") << 0 << 12 << int(Qt::Key_Down) << 0 << 1 << 0;
        QTest::newRow("Down inside column") << 1 << 4 << int(Qt::Key_Down) << 0 << 1 << 5;
        QTest::newRow("Down at the very end") << 2 << 12 << int(Qt::Key_Down) << 0 << 2 << 12;
        QTest::newRow("Up on first row") << 2 << 0 << int(Qt::Key_Up) << 0 << 1 << 12;
        QTest::newRow("Right") << 0 << 7 << int(Qt::Key_Right) << 0 << 1 << 7;
        QTest::newRow("Tab") << 1 << 3 << int(Qt::Key_Tab) << 0 << 2 << 3;
        QTest::newRow("Left") << 2 << 9 << int(Qt::Key_Left) << 0 << 1 << 9;
        QTest::newRow("Shift+Tab") << 1 << 2 << int(Qt::Key_Backtab) << 1 << 0 << 2;
        QTest::newRow("Left in first column") << 0 << 5 << int(Qt::Key_Left) << 0 << 0 << 5;
    }
    void Dialog_zanru_sipky()
    {
        QFETCH(int, sloupec);
        QFETCH(int, radek);
        QFETCH(int, klavesa);
        QFETCH(int, shift);
        QFETCH(int, novy_sloupec);
        QFETCH(int, novy_radek);
        Vyber_zanru_f* d = f->Dialog_zanru();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // The dialog is made the active window before setting focus, so the key click reaches the
        // list that holds the focus.
        d->activateWindow();
        d->Sloupec(sloupec)->setFocus();
        d->Sloupec(sloupec)->setCurrentRow(radek);
        QTest::keyClick(d->Sloupec(sloupec), Qt::Key(klavesa), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(d->Sloupec(novy_sloupec)->currentRow(), novy_radek);
        // After any move, only the target column holds a selected item, so moving between columns
        // clears the old selection.
        for (int s = 0; s < 3; ++s)
            QCOMPARE(d->Sloupec(s)->selectedItems().size(), s == novy_sloupec ? 1 : 0);
        d->reject();
    }

    void Vyber_zanru_a_rezimy_data()
    {
        QTest::addColumn<QString>("rezim_box");
        QTest::addColumn<Rezim_vyberu>("rezim");
        // An empty box name means no mode box is clicked, which leaves the default mode jeden.
        QTest::newRow("default") << QString() << Rezim_vyberu::jeden;
        QTest::newRow("all selected") << "vsechny_vybrane" << Rezim_vyberu::vsechny;
        QTest::newRow("only selected") << "pouze_vybrane" << Rezim_vyberu::pouze;
    }
    void Vyber_zanru_a_rezimy()
    {
        QFETCH(QString, rezim_box);
        QFETCH(Rezim_vyberu, rezim);
        auto* box = Prvek<QLineEdit>("zanry");
        Vyber_zanru_f* d = f->Dialog_zanru();
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(d->isVisible());
        QVERIFY(d->isModal());
        // Genres are checked across columns in the order Krimi, Drama; the text is expected in the
        // dialog's order, as "Drama, Krimi".
        Kliknout(d->Sloupec(1), QStringLiteral("Krimi"));
        Kliknout(d->Sloupec(0), QStringLiteral("Drama"));
        Kliknout(d->Sloupec(2), QStringLiteral("Western"));
        Kliknout(d->Sloupec(2), QStringLiteral("Western"));  // a second click unchecks
        if (!rezim_box.isEmpty())
            d->findChild<QCheckBox*>(rezim_box)->click();
        // Checking pouze_vybrane disables vsechny_vybrane, so the two modes cannot both be on.
        QCOMPARE(d->findChild<QCheckBox*>("vsechny_vybrane")->isEnabled(), rezim != Rezim_vyberu::pouze);
        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        d->findChild<QPushButton*>("ok")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(zmeny.size(), 1);
        QCOMPARE(box->text(), QStringLiteral("Drama, Krimi"));  // the dialog's order
        QCOMPARE(box->toolTip(), box->text());
        QCOMPARE(f->Podminky().zanry, (QStringList{"Drama", "Krimi"}));
        QCOMPARE(f->Podminky().zanry_rezim, rezim);
        QCOMPARE(nastaveni->pouze_vybrane_zanry, rezim == Rezim_vyberu::pouze);
        QCOMPARE(nastaveni->vsechny_vybrane_zanry, rezim == Rezim_vyberu::vsechny);
        // The middle button clears the genres without opening the dialog.
        QTest::mouseClick(box, Qt::MiddleButton);
        QCOMPARE(box->text(), QString());
        QVERIFY(f->Podminky().zanry.isEmpty());
        QVERIFY(!d->isVisible());
    }

    void Oznacit_a_odznacit_vse()
    {
        Vyber_zanru_f* d = f->Dialog_zanru();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->Sloupec(0)->setFocus();
        // Ctrl+A checks all 39 genres and Ctrl+Q unchecks them all; Space on row 4 toggles only
        // Drama.
        QTest::keyClick(d->Sloupec(0), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(d->Vybrane().size(), 39);
        QTest::keyClick(d->Sloupec(0), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(d->Vybrane().size(), 0);
        d->Sloupec(0)->setCurrentRow(4);
        QTest::keyClick(d->Sloupec(0), Qt::Key_Space);
        QCOMPARE(d->Vybrane(), QStringList{"Drama"});
        // Closing with Esc still applies the checked genres, like OK.
        QTest::keyClick(d->Sloupec(0), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QCOMPARE(f->Podminky().zanry, QStringList{"Drama"});  // Esc also applies
    }

    void Dialog_zemi()
    {
        // The source gives comma-separated names, including an empty entry and repeats; the list
        // is expected split, without duplicates or empty names, and sorted with Česko first, which
        // plain code-point order would not give.
        f->Nastavit_zdroj_zemi([] { return QStringList{"USA, Francie", "", "Česko", "USA", "Itálie, Česko"}; });
        auto* box = Prvek<QLineEdit>("zeme");
        Vyber_zemi_f* d = f->Dialog_zemi();
        QCOMPARE(d->windowTitle(), QStringLiteral("Výběr zemí"));
        QTest::keyClick(box, Qt::Key_X);  // any typed key opens it
        QVERIFY(d->isVisible());
        QCOMPARE(Texty(d->Seznam()), (QStringList{"Česko", "Francie", "Itálie", "USA"}));
        QCOMPARE(d->Seznam()->item(1)->toolTip(), QStringLiteral("Francie"));
        // USA is clicked before Česko, but the box shows the list's order, "Česko, USA".
        Kliknout(d->Seznam(), QStringLiteral("USA"));
        Kliknout(d->Seznam(), QStringLiteral("Česko"));
        d->accept();
        QCOMPARE(box->text(), QStringLiteral("Česko, USA"));
        QCOMPARE(f->Podminky().zeme, (QStringList{"Česko", "USA"}));
        // Rebuilt from the data at every opening; checked names stay checked.
        f->Nastavit_zdroj_zemi([] { return QStringList{"Brazílie, USA"}; });
        // Each opening rebuilds the list from the current source: Česko disappears, and USA, still
        // present, stays checked.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(Texty(d->Seznam()), (QStringList{"Brazílie", "USA"}));
        QCOMPARE(d->Vybrane(), QStringList{"USA"});
        d->accept();
    }

    void Vycistit_data()
    {
        QTest::addColumn<bool>("pamatovat");
        QTest::newRow("kept") << true;
        QTest::newRow("reset") << false;
    }
    void Vycistit()
    {
        QFETCH(bool, pamatovat);
        // The defaults are captured before anything is changed, and the check on the changed
        // conditions proves that the edits below really altered them.
        const Podminky_filtru vychozi = f->Podminky();
        QTest::keyClicks(Prvek<QLineEdit>("nazev"), QStringLiteral("bat"));
        QTest::keyClicks(Prvek<QLineEdit>("rezie"), QStringLiteral("Nolan"));
        QTest::keyClicks(Prvek<QLineEdit>("poznamka"), QStringLiteral("x"));
        f->Od(Par::rok)->setValue(1990);
        f->Do(Par::moje)->setValue(3);
        f->Od(Par::zhlednuto_mesic)->setValue(4);
        QTest::mouseClick(Prvek<QCheckBox>("hd"), Qt::LeftButton);
        f->Dialog_zanru()->Oznacit_vse(true);
        f->Dialog_zanru()->accept();
        // The country list is given directly through Nastavit_zeme, then every country is checked
        // and accepted.
        f->Nastavit_zeme({"USA"});
        f->Dialog_zemi()->Oznacit_vse(true);
        f->Dialog_zemi()->accept();
        const Podminky_filtru nastavene = f->Podminky();
        QVERIFY(!(nastavene == vychozi));

        QSignalSpy zmeny(f, &Filtry_f::podminkyZmeneny);
        // With pamatovat true, everything is kept and nothing is emitted; with false, the defaults
        // return and the genre and country texts and the dialog's checks are cleared, all with a
        // single emission.
        f->Vycistit(pamatovat);
        QCOMPARE(f->Podminky(), pamatovat ? nastavene : vychozi);
        QCOMPARE(Prvek<QLineEdit>("zanry")->text().isEmpty(), !pamatovat);
        QCOMPARE(Prvek<QLineEdit>("zeme")->text().isEmpty(), !pamatovat);
        QCOMPARE(f->Dialog_zanru()->Vybrane().isEmpty(), !pamatovat);
        QCOMPARE(zmeny.size(), pamatovat ? 0 : 1);  // one re-application for the whole reset
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(Test_filtry_f)
#include "test_filtry_f.moc"
