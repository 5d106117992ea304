// Renaming files from the main window: the command on films without files, the checks of the
// dialog "Přejmenovat soubory" and the settings it writes, the worker behind "Přejmenovávání"
// with its status texts and "Přerušit" disabled on the last film, only the marked films renamed
// and their marks cleared, the dialog "Výběr části názvu" for siblings, and interrupting a run
// with "Přerušit" or by closing the program, after which every entry still matches the disk.
#include "app/hlavni_okno.h"
#include "browse/mrizka.h"
#include "files/prejmenovat_soubory_f.h"
#include "files/prejmenovavani_f.h"
#include "files/soubory_filmu.h"
#include "files/tprejmenovavani.h"
#include "files/vyber_casti_nazvu_f.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"
#include "zaklad/beh_ulohy.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Runs `akce` once the dialog shows; the dialog may show later, from a worker's step.
void Az_se_zobrazi(QWidget* dialog, std::function<void()> akce)
{
    // Checks every 10 ms. The timer is a child of the dialog, so it is destroyed with the dialog
    // if akce never runs.
    auto* casovac = new QTimer(dialog);
    casovac->setInterval(10);
    QObject::connect(casovac, &QTimer::timeout, dialog, [casovac, dialog, akce] {
        // Not shown yet, so it keeps polling.
        if (!dialog->isVisible())
            return;
        // Stops the timer and schedules its deletion before running akce. If akce starts a nested
        // event loop, the timer cannot fire again and run akce twice.
        casovac->stop();
        casovac->deleteLater();
        akce();
    });
    casovac->start();
}

}  // namespace

// Same setup per test as the playback tests: a new case folder and default settings from init, a
// list whose files are really on disk, and Pockat_na_konec waiting for the rename worker to stop.
class Test_hlavni_okno_prejmenovani : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    QString C(const QString& nazev) const { return slozky->slozka.filePath(nazev); }

    // Films as (title, files relative to the case's folder, made on disk).
    QString Seznam_s(const QList<std::pair<QString, QStringList>>& filmy)
    {
        QVector<QStringList> radky;
        for (const auto& [nazev, soubory] : filmy) {
            QStringList r(26, QString());
            r[+Sloupec::title] = nazev;
            r[+Sloupec::year] = "1999";
            r[+Sloupec::watched] = "0";
            r[+Sloupec::url] = "https://www.csfd.cz/film/" + nazev;
            r[+Sloupec::hd] = "0";
            r[+Sloupec::serial] = "0";
            // Each file is written with one byte and its entry records size 1, in the given order,
            // so the files column matches the disk from the start.
            for (const QString& s : soubory) {
                Zapsat_soubor(C(s), 1);
                r[+Sloupec::files] += Text_zaznamu(C(s), 1) + "|";
            }
            radky << r;
        }
        return Zapsat_seznam(C("seznam.xls"), radky);
    }

    // Finds a film by its title instead of a fixed row. A title that is not there stops the run
    // with qFatal.
    static int Radek(Hlavni_okno& okno, const QString& nazev)
    {
        for (int r = 0; r < okno.seznam.Pocet_filmu(); ++r)
            if (okno.seznam.tabulka.Bunka(r, Sloupec::title) == nazev)
                return r;
        qFatal("film chybí");
    }
    // A film's entries as paths relative to the case folder, in column order, for example
    // "Cesta/Cesta (1999).avi" after a rename with a folder.
    QStringList Soubory(Hlavni_okno& okno, const QString& nazev)
    {
        QStringList s;
        for (const Zaznam_souboru& z : Zaznamy_souboru(okno.seznam.tabulka.Bunka(Radek(okno, nazev), Sloupec::files)))
            s << QDir(slozky->slozka.path()).relativeFilePath(z.cesta);
        return s;
    }
    // Every entry of the list lies on disk.
    static bool Zaznamy_sedi(Hlavni_okno& okno)
    {
        // Returns false at the first entry whose path no longer exists.
        for (int r = 0; r < okno.seznam.Pocet_filmu(); ++r)
            for (const Zaznam_souboru& z : Zaznamy_souboru(okno.seznam.tabulka.Bunka(r, Sloupec::files)))
                if (!QFileInfo::exists(z.cesta))
                    return false;
        return true;
    }

    static void Otevrit(Hlavni_okno& okno)
    {
        okno.casovac_druha_faze.setInterval(0);
        Zobrazit_a_otevrit(okno);
    }
    static void Pockat_na_konec(Hlavni_okno& okno)
    {
        // Waits up to 10 seconds for Bezi() to turn false, running the event loop meanwhile so the
        // worker's steps can run.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.Prejmenovavani()->Beh().Bezi(), 10000);
    }

private slots:
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    void cleanup() { slozky.reset(); }

    void filmy_bez_souboru()
    {
        // With no file in any film, the command shows one error and the dialog never opens, so the
        // window stays enabled.
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"A", {}}, {"B", {}}}));
        Otevrit(okno);
        okno.Polozka_menu("Pře&jmenovat soubory")->trigger();
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(o.zaznamy[0].nazev_okna, "Přejmenování souborů");
        QCOMPARE(o.zaznamy[0].text, "Filmy neobsahují soubory.");
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        QVERIFY(!okno.Dialog_prejmenovat()->isVisible());
        QVERIFY(okno.Povoleno());
    }

    // pole names the field to fill, and zprava is how the expected error begins. The first four
    // rows put a forbidden character into a field; the last gives a regular expression that cannot
    // be compiled.
    void kontroly_dialogu_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zprava");
        const QString znaky = "Název souboru nemůže obsahovat tyto znaky: \"*/:<>?\\|";
        QTest::newRow("dvojtečka za dvojtečku") << "dvojtecka" << ":" << znaky;
        QTest::newRow("lomítko za lomítko") << "lomitko" << "/" << znaky;
        QTest::newRow("otazník v šabloně") << "udaje" << "%rok?" << znaky;
        QTest::newRow("svislá čára v oddělovači") << "oddelovac" << "|" << znaky;
        QTest::newRow("výraz, který nejde přeložit") << "ponechat" << "(..tit"
                                                     << "Regulární výraz \"(..tit\" nelze použít";
    }
    void kontroly_dialogu()
    {
        QFETCH(QString, pole);
        QFETCH(QString, text);
        QFETCH(QString, zprava);
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"Nový", {"a.avi"}}}));
        Otevrit(okno);
        okno.Polozka_menu("Pře&jmenovat soubory")->trigger();
        Prejmenovat_soubory_f* d = okno.Dialog_prejmenovat();
        QVERIFY(d->isVisible());
        QVERIFY(!okno.Povoleno());
        QTRY_VERIFY(d->Podle_nazvu()->hasFocus());
        // Maps a data row's key to the dialog's line edit.
        const QMap<QString, QLineEdit*> pole_dialogu{{"dvojtecka", d->Dvojtecka()}, {"lomitko", d->Lomitko()},
                                                     {"udaje", d->Udaje()},         {"oddelovac", d->Oddelovac()},
                                                     {"ponechat", d->Ponechat()}};
        pole_dialogu[pole]->setText(text);
        // Return submits, and the check fails. The dialog stays open, no run starts, the file
        // keeps its name and prejmenovani_udaje is not written.
        QTest::keyClick(d, Qt::Key_Return);
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(o.zaznamy[0].nazev_okna, "Přejmenování souborů");
        QVERIFY2(o.zaznamy[0].text.startsWith(zprava), qPrintable(o.zaznamy[0].text));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        QVERIFY(d->isVisible());
        QVERIFY(!okno.Prejmenovavani()->Beh().Bezi());
        QVERIFY(QFileInfo::exists(C("a.avi")));
        QCOMPARE(nastaveni->prejmenovani_udaje, QString());

        // Escape closes the dialog, enables the window and gives focus back to the grid.
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QVERIFY(okno.Povoleno());
        QCOMPARE(okno.focusWidget(), static_cast<QWidget*>(okno.Mrizka_filmu()));
    }

    // The dialog shows the settings' values, the chosen title column's button focused.
    void dialog_z_nastaveni()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) {
            // The value 1 selects the original-title button, which also takes focus when the
            // dialog opens.
            n.prejmenovat_podle_nazvu = 1;
            n.nahradit_dvojtecku = "_";
            n.nahradit_lomitko = "+";
            n.prejmenovat_slozku = true;
            n.prejmenovani_udaje = "(%HD)";
            n.prejmenovani_ponechat = "..tit";
        });
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"Nový", {"a.avi"}}}));
        Otevrit(okno);
        okno.Polozka_kontextoveho_menu("Pře&jmenovat soubory")->trigger();
        Prejmenovat_soubory_f* d = okno.Dialog_prejmenovat();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), "Přejmenovat soubory");
        QVERIFY(d->Podle_originalniho()->isChecked());
        QTRY_VERIFY(d->Podle_originalniho()->hasFocus());
        QCOMPARE(d->Dvojtecka()->text(), "_");
        QCOMPARE(d->Lomitko()->text(), "+");
        QVERIFY(d->Slozka()->isChecked());
        QCOMPARE(d->Udaje()->text(), "(%HD)");
        QCOMPARE(d->Ponechat()->text(), "..tit");
        // The separator was not set here. It shows a single space and accepts at most two
        // characters.
        QCOMPARE(d->Oddelovac()->text(), " ");
        QCOMPARE(d->Oddelovac()->maxLength(), 2);
    }

    // Two marked films of three: only they are renamed, by the options of the dialog, which the
    // settings keep; the progress texts count the films, "Přerušit" is off for the last one.
    void oznacene_filmy()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"Alien: Director's Cut", {"F/a.avi"}}, {"Bez", {"F/b.avi"}}, {"Cesta", {"G/c.avi"}}}));
        // A subtitle next to a.avi that is not in the files column; it is renamed and moved
        // together with the film's file.
        Zapsat_soubor(C("F/a.srt"), 1);
        Otevrit(okno);
        // Marks A and C; B stays unmarked.
        okno.Mrizka_filmu()->Prepnout_oznaceni(Radek(okno, "Alien: Director's Cut"));
        okno.Mrizka_filmu()->Prepnout_oznaceni(Radek(okno, "Cesta"));
        okno.Polozka_menu("Pře&jmenovat soubory")->trigger();
        Prejmenovat_soubory_f* d = okno.Dialog_prejmenovat();
        d->Udaje()->setText("(%rok)");
        d->Slozka()->setChecked(true);

        Beh_ulohy& beh = okno.Prejmenovavani()->Beh();
        // stavZmenen carries the status text, and the checks below expect one text per marked
        // film.
        QSignalSpy texty(&beh, &Beh_ulohy::stavZmenen);
        QList<bool> prerusit_povoleno;
        // Records whether Přerušit is enabled as each film starts: on for the first, off for the
        // last.
        connect(okno.Prejmenovavani(), &Tprejmenovavani::filmZpracovavan, this,
                [&] { prerusit_povoleno << okno.Okno_prejmenovavani()->Prerusit()->isEnabled(); });
        QTest::keyClick(d, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QVERIFY(okno.Okno_prejmenovavani()->isVisible());
        QCOMPARE(okno.Okno_prejmenovavani()->windowTitle(), "Přejmenovávání");
        Pockat_na_konec(okno);
        QTRY_VERIFY(!okno.Okno_prejmenovavani()->isVisible());

        QCOMPARE(texty.size(), 2);
        QCOMPARE(texty[0][0].toString(), "Probíhá přejmenovávání souborů u filmu (1/2)");
        QCOMPARE(texty[1][0].toString(), "Probíhá přejmenovávání souborů u filmu (2/2)");
        QCOMPARE(prerusit_povoleno, (QList<bool>{true, false}));
        QCOMPARE(Soubory(okno, "Alien: Director's Cut"), QStringList{"Alien - Director's Cut/Alien - Director's Cut (1999).avi"});
        QVERIFY(QFileInfo::exists(C("Alien - Director's Cut/Alien - Director's Cut (1999).srt")));
        QCOMPARE(Soubory(okno, "Cesta"), QStringList{"Cesta/Cesta (1999).avi"});
        // B is not renamed, but its entry follows the folder F, which the run renamed for A.
        QCOMPARE(Soubory(okno, "Bez"), QStringList{"Alien - Director's Cut/b.avi"});
        QVERIFY(Zaznamy_sedi(okno));
        // The run clears the marks.
        QCOMPARE(okno.seznam.tabulka.Pocet_vybranych(), 0);
        QVERIFY(okno.seznam.zmeneno);
        QVERIFY(okno.Povoleno());
        QVERIFY(o.zaznamy.isEmpty());
        // On submit, the dialog's choices are saved to the settings.
        QCOMPARE(nastaveni->prejmenovani_udaje, "(%rok)");
        QVERIFY(nastaveni->prejmenovat_slozku);
    }

    void vyber_casti_data()
    {
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<int>("od");  // of the selection in the text box; -1: left as it is
        QTest::addColumn<int>("delka");
        QTest::addColumn<QStringList>("ocekavane");
        // Rows differ in how much of the proposal "Film.CD" is selected and in the answer. The
        // dialog left as it is gives "Nový film1.avi". Selecting "CD" (from 5, length 2) gives
        // "Film.Nový film1.avi". With no selection the title and a space go before the whole name.
        // Escape works like OK. With Přeskočit the first file keeps its name and the second takes
        // the plain title.
        QTest::newRow("navržená část") << "OK" << -1 << 0 << QStringList{"Nový film1.avi", "Nový film2.avi"};
        QTest::newRow("vybraná část") << "OK" << 5 << 2 << QStringList{"Film.Nový film1.avi", "Film.Nový film2.avi"};
        QTest::newRow("nic nevybráno") << "OK" << 0 << 0
                                      << QStringList{"Nový film Film.CD1.avi", "Nový film Film.CD2.avi"};
        QTest::newRow("Escape přijme") << "Escape" << -1 << 0 << QStringList{"Nový film1.avi", "Nový film2.avi"};
        QTest::newRow("přeskočit") << "Přeskočit" << -1 << 0 << QStringList{"Film.CD1.avi", "Nový film.avi"};
    }
    void vyber_casti()
    {
        QFETCH(QString, tlacitko);
        QFETCH(int, od);
        QFETCH(int, delka);
        QFETCH(QStringList, ocekavane);
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"Nový film", {"Film.CD1.avi", "Film.CD2.avi"}}}));
        Otevrit(okno);
        okno.Polozka_menu("Pře&jmenovat soubory")->trigger();
        Vyber_casti_nazvu_f* v = okno.Dialog_vyber_casti();
        QStringList nazvy;
        QString navrh;
        // Reads the siblings' names and the proposal, sets the selection and then answers.
        Az_se_zobrazi(v, [&] {
            for (int i = 0; i < v->Nazvy()->count(); ++i)
                nazvy << v->Nazvy()->item(i)->text();
            navrh = v->Cast()->text();
            // od -1 keeps the dialog's own selection, and od 0 with length 0 clears it.
            if (od >= 0 && delka > 0)
                v->Cast()->setSelection(od, delka);
            else if (od >= 0)
                v->Cast()->deselect();
            if (tlacitko == u"Escape")
                QTest::keyClick(v, Qt::Key_Escape);
            else
                (tlacitko == u"OK" ? v->Ok() : v->Preskocit())->click();
        });
        QTest::keyClick(okno.Dialog_prejmenovat(), Qt::Key_Return);
        Pockat_na_konec(okno);
        QCOMPARE(nazvy, (QStringList{"Film.CD1", "Film.CD2"}));
        QCOMPARE(navrh, "Film.CD");
        QCOMPARE(v->windowTitle(), "Výběr části názvu");
        QCOMPARE(Soubory(okno, "Nový film"), ocekavane);
        QVERIFY(Zaznamy_sedi(okno));
    }

    // "Přerušit" in the progress window, or closing the program, while the first film's siblings
    // are asked about: that film is finished, no other one is touched, the entries match the disk.
    void preruseni_data()
    {
        // Both ways stop the run while the first film's siblings are being asked about. The OK
        // that follows still finishes that film.
        QTest::addColumn<bool>("zavrit_program");
        QTest::newRow("Přerušit") << false;
        QTest::newRow("zavření programu") << true;
    }
    void preruseni()
    {
        QFETCH(bool, zavrit_program);
        Skriptovane_otazky o;
        o.odpovedi = {QVariant::fromValue(Odpoved::ne)};  // the list is not saved at close
        Hlavni_okno okno(nastaveni, false,
                         Seznam_s({{"A", {"a/Film.CD1.avi", "a/Film.CD2.avi"}}, {"B", {"b.avi"}}, {"C", {"c.avi"}}}));
        Otevrit(okno);
        okno.Polozka_menu("Pře&jmenovat soubory")->trigger();
        Vyber_casti_nazvu_f* v = okno.Dialog_vyber_casti();
        // dokoncovani must come exactly once, whichever way the run was stopped.
        QSignalSpy dokoncovani(&okno.Prejmenovavani()->Beh(), &Beh_ulohy::dokoncovani);
        // The stop comes first and OK after it, so the answer still applies to A while B and C
        // stay as they were.
        Az_se_zobrazi(v, [&] {
            if (zavrit_program)
                okno.close();
            else
                okno.Okno_prejmenovavani()->Prerusit()->click();
            v->Ok()->click();
        });
        QTest::keyClick(okno.Dialog_prejmenovat(), Qt::Key_Return);
        Pockat_na_konec(okno);
        QCOMPARE(dokoncovani.size(), 1);
        // A's siblings take the title with their numbers and stay in their folder.
        QCOMPARE(Soubory(okno, "A"), (QStringList{"a/A1.avi", "a/A2.avi"}));
        QCOMPARE(Soubory(okno, "B"), QStringList{"b.avi"});
        QCOMPARE(Soubory(okno, "C"), QStringList{"c.avi"});
        QVERIFY(Zaznamy_sedi(okno));
        // After the close the window ends up hidden; after Přerušit it stays shown.
        QTRY_COMPARE(okno.isVisible(), !zavrit_program);
    }

    // A taken name keeps the file and its entry, and the user is told which.
    void obsazeny_nazev()
    {
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, Seznam_s({{"Nový", {"a.avi"}}}));
        // Nový.avi already exists with two bytes, the name a.avi would get.
        Zapsat_soubor(C("Nový.avi"), 2);
        Otevrit(okno);
        okno.Polozka_menu("Pře&jmenovat soubory")->trigger();
        QSignalSpy texty(&okno.Prejmenovavani()->Beh(), &Beh_ulohy::stavZmenen);
        QTest::keyClick(okno.Dialog_prejmenovat(), Qt::Key_Return);
        Pockat_na_konec(okno);
        // With a single film and no marks, the status text has no counter.
        QCOMPARE(texty.size(), 1);
        QCOMPARE(texty[0][0].toString(), "Probíhá přejmenovávání souborů");
        QCOMPARE(Soubory(okno, "Nový"), QStringList{"a.avi"});
        // The existing file still has two bytes, so it was not overwritten.
        QCOMPARE(Precist_soubor(C("Nový.avi")).size(), 2);
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(o.zaznamy[0].nazev_okna, "Přejmenování souborů");
        // The message ends with the source path and the taken target, joined by an arrow.
        QVERIFY2(o.zaznamy[0].text.endsWith(C("a.avi") + " → " + C("Nový.avi")), qPrintable(o.zaznamy[0].text));
        // Nothing was renamed, so the list stays unchanged.
        QVERIFY(!okno.seznam.zmeneno);
    }
};

QTEST_MAIN(Test_hlavni_okno_prejmenovani)
#include "test_hlavni_okno_prejmenovani.moc"
