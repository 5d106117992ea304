// The statistics opened from the main window over a generated list: F8 shows the films the
// filters pass, in the same figures as kinotrax-cli statistika; the tables sort by their headers;
// a column of the year chart sets the year filter; closing empties the dialog, also while the
// actors are being counted.
#include "app/hlavni_okno.h"
#include "browse/filtr_mrizky.h"
#include "browse/filtry_f.h"
#include "browse/grafy_f.h"
#include "browse/mrizka.h"
#include "browse/model_cetnosti.h"
#include "browse/rozsahy.h"
#include "browse/statistika_f.h"
#include "browse/tcetnosti_hercu.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/spusteni_cli.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Films of seventy years, a third of them series, with genres, countries, directors and actors
// repeating at different rates.
QVector<QStringList> Vygenerovane_filmy()
{
    // Five countries; films with i % 4 == 0 name a second one, so 15 of the 60 films have two.
    const QStringList zeme{"USA", "Česko", "Francie", "Itálie", "Velká Británie"};
    // Seven names, though the index (i*i) % 7 below only takes 0, 1, 2 and 4. So only Miloš
    // Forman, Věra Chytilová, Tim Burton and Karel Zeman appear in the list.
    const QStringList reziseri{"Miloš Forman", "Věra Chytilová", "Tim Burton", "Jan Hřebejk", "Sofia Coppola",
                               "Karel Zeman", "Agnès Varda"};
    QVector<QStringList> filmy;
    // Sixty films. i % 3 == 0 makes 20 of them series, and i % 5 == 0 makes films 0, 15, 30 and 45
    // the 4 series in HD: the figures the first test's summary expects.
    for (int i = 0; i < 60; ++i) {
        // Twenty-six empty fields, indexed below through the unary plus on Sloupec; fields not set
        // here stay empty.
        QStringList r(26);
        r[+Sloupec::title] = QStringLiteral("Film %1").arg(i, 2, 10, QChar(u'0'));
        // Two genres from indices i % 7 and (i*5) % 13, so Vsechny_zanry() must hold at least 13;
        // film 3, for example, takes indices 3 and 2.
        r[+Sloupec::genres] = Vsechny_zanry()[i % 7] + ", " + Vsechny_zanry()[(i * 5) % 13];
        // The second country is two places on: film 4 gets "Velká Británie, Česko".
        r[+Sloupec::country] = i % 4 ? zeme[i % 5] : zeme[i % 5] + ", " + zeme[(i + 2) % 5];
        r[+Sloupec::director] = reziseri[(i * i) % 7];
        // 37 and 71 share no factor and i stays below 71, so the 60 films get 60 different years
        // within 1950–2020; film 1 is 1987, film 2 is 1953.
        r[+Sloupec::year] = QString::number(1950 + (i * 37) % 71);
        r[+Sloupec::minLength] = QString::number(80 + i % 30);
        r[+Sloupec::maxLength] = QString::number(90 + i % 40);
        // Ratings stay empty on every sixth, fifth and third film respectively, so the figures
        // also cover films without them.
        r[+Sloupec::csfdRating] = i % 6 ? QString::number(40 + i) : QString();
        r[+Sloupec::imdbRating] = i % 5 ? QString::number(35 + i) : QString();
        r[+Sloupec::userRating] = i % 3 ? QString::number(i % 6) : QString();
        r[+Sloupec::watched] = i % 4 ? QStringLiteral("0") : QStringLiteral("1");
        // Herec takes 9 values, Herečka 13 and Host one per film, which is where the 82 distinct
        // actors counted later come from.
        r[+Sloupec::actors] = QStringLiteral("Herec %1 (h%1), Herečka %2 (k%2), Host %3")
                                  .arg(i % 9).arg(i % 13).arg(i);
        // Only odd films have a file.
        r[+Sloupec::files] = i % 2 ? QStringLiteral("/filmy/%1.mkv (100)|").arg(i) : QString();
        r[+Sloupec::hd] = i % 5 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        r[+Sloupec::serial] = i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        r[+Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/%1").arg(i);
        filmy << r;
    }
    return filmy;
}

// Reads a JSON array of [name, count] pairs, the form the CLI prints its tables in, into Cetnosti
// in the same order; anything but an array gives an empty list.
Cetnosti Z_json(const QJsonValue& v)
{
    Cetnosti c;
    for (const QJsonValue& r : v.toArray())
        c.push_back({r.toArray()[0].toString(), r.toArray()[1].toInt()});
    return c;
}

}  // namespace

// Drives the main window's statistics dialog with keys and clicks, and checks it against the
// command line program run on the same list with the same filters.
class Test_statistika_okna : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    // Passed as the second argument of each Spustit_cli run and kept for the whole test object.
    QTemporaryDir xdg;
    // Reset to the defaults before each test function.
    Spravce_nastaveni nastaveni;
    Skriptovane_otazky otazky;

    // The dialog's summary as lines, the form in which the CLI's "souhrn" array is compared.
    static QStringList Souhrn(Statistika_f* d) { return d->Souhrn()->toPlainText().split(u'\n'); }

    // F8 as the user presses it: in the main window once it is the active one again.
    static void F8(Hlavni_okno& okno)
    {
        okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QTest::keyClick(&okno, Qt::Key_F8);
        QVERIFY(okno.Dialog_statistika()->isVisible());
    }

    static void Pockat_na_herce(Statistika_f* d)
    {
        // QStringList::contains compares whole lines, so this waits up to 10 s for the line "Počet
        // herců: " with no number yet to disappear, then for the counting to report that it has
        // stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!Souhrn(d).contains("Počet herců: "), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!d->Pocitani_hercu().Pocita(), 10000);
    }

private slots:
    // Fresh folders and default settings for every test function, so each writes its own s.xls.
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    // Drops the folders after each test function.
    void cleanup() { slozky.reset(); }

    // The summary, the five tables and the charts must equal the CLI's statistika JSON under the
    // same filters.
    void stejne_jako_prikazova_radka()
    {
        const QString seznam = Zapsat_seznam(slozky->slozka.filePath("s.xls"), Vygenerovane_filmy());
        Hlavni_okno okno(nastaveni, false, seznam);
        Zobrazit_a_otevrit(okno);
        Statistika_f* d = okno.Dialog_statistika();

        // Series only, then F8.
        QTest::mouseClick(okno.findChild<QCheckBox*>("serial"), Qt::LeftButton);
        QCOMPARE(okno.Filtry()->Podminky().serial, Tri_stav::zaskrtnuto);
        F8(okno);
        QCOMPARE(d->windowTitle(), QString("Statistika"));
        // While the dialog is open, the main window's central part takes no input.
        QVERIFY(!okno.centralWidget()->isEnabled());
        Pockat_na_herce(d);

        // --serial ano is the CLI's form of the ticked series box.
        const Vysledek_cli v = Spustit_cli({"statistika", seznam, "--serial", "ano"}, xdg.path());
        QCOMPARE(v.kod, 0);
        const QJsonObject cli = QJsonDocument::fromJson(v.out).object();
        QCOMPARE(Souhrn(d), cli["souhrn"].toVariant().toStringList());
        // Worked figures: 20 series, of which films 0, 15, 30 and 45 are HD.
        QCOMPARE(Souhrn(d)[0], QString("Počet seriálů: 20 (HD: 4, zbytek: 16)"));
        const std::pair<Statistika_f::Tabulka, const char*> tabulky[] = {{Statistika_f::zanry, "zanry"},
                                                                         {Statistika_f::zeme, "zeme"},
                                                                         {Statistika_f::reziseri, "reziseri"},
                                                                         {Statistika_f::herci, "herci"},
                                                                         {Statistika_f::roky, "roky"}};
        // Each table's rows, in their displayed order, equal the array under the same key.
        for (const auto& [t, klic] : tabulky)
            QCOMPARE(d->Model(t)->Zobrazene(), Z_json(cli[klic]));

        // The chart shows the year table: over 60 years, so decades.
        const std::vector<Pruh_roku> pruhy = Pruhy_roku(Z_json(cli["roky"]));
        QCOMPARE(d->Grafy()->Pruhy(), pruhy);
        QCOMPARE(pruhy.front().popisek, QString("1950–1959"));
        auto* sloupce = qobject_cast<QBarSeries*>(d->Grafy()->Graf_roku()->series().value(0));
        QVERIFY(sloupce);
        QBarSet* sada = sloupce->barSets().value(0);
        // One bar per decade, each as high as that decade's count.
        QCOMPARE(sada->count(), int(pruhy.size()));
        for (int i = 0; i < sada->count(); ++i)
            QCOMPARE(int(sada->at(i)), pruhy[size_t(i)].pocet);
        const Cetnosti zanry = Z_json(cli["zanry"]);
        auto* vodorovne = qobject_cast<QAbstractBarSeries*>(d->Grafy()->Graf_zanru()->series().value(0));
        QBarSet* sada_zanru = vodorovne->barSets().value(0);
        QCOMPARE(sada_zanru->count(), int(zanry.size()));
        QCOMPARE(int(sada_zanru->at(sada_zanru->count() - 1)), zanry.front().pocet);  // the most on top
        // In the colours of the style.
        QCOMPARE(sada->color(), d->Grafy()->palette().color(QPalette::Highlight));
        QCOMPARE(d->Grafy()->Graf_roku()->backgroundBrush().color(), d->Grafy()->palette().color(QPalette::Base));

        // A click on the 1970s: the year filter takes them and the dialog closes.
        d->Stranky()->setCurrentIndex(1);
        // The bars run from 1950–1959, so index 2 is 1970–1979; the click is emitted straight from
        // the bar set.
        emit sada->clicked(2);
        QVERIFY(!d->isVisible());
        QVERIFY(okno.centralWidget()->isEnabled());
        QCOMPARE(okno.Filtry()->Podminky().rok_od, 1970);
        QCOMPARE(okno.Filtry()->Podminky().rok_do, 1979);
        F8(okno);
        Pockat_na_herce(d);
        // The bars counted series only, so under the 1970s filter the series count equals that
        // bar's height.
        QVERIFY(Souhrn(d)[0].startsWith(QString("Počet seriálů: %1 (HD: ").arg(pruhy[2].pocet)));
        QCOMPARE(Souhrn(d),
                 QJsonDocument::fromJson(Spustit_cli({"statistika", seznam, "--serial", "ano", "--rok", "1970-1979"},
                                                     xdg.path())
                                             .out)
                     .object()["souhrn"]
                     .toVariant()
                     .toStringList());
        QTest::keyClick(d, Qt::Key_Escape);
    }

    void razeni_filtry_a_zavreni()
    {
        const QString seznam = Zapsat_seznam(slozky->slozka.filePath("s.xls"), Vygenerovane_filmy());
        Hlavni_okno okno(nastaveni, false, seznam);
        Zobrazit_a_otevrit(okno);
        Statistika_f* d = okno.Dialog_statistika();

        // Closed at once and opened again while the actors are counted: one table, whole.
        F8(okno);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        F8(okno);
        Pockat_na_herce(d);
        QVERIFY(Souhrn(d).contains("Počet herců: 82"));  // 9 + 13 + 60
        QCOMPARE(d->Model(Statistika_f::herci)->rowCount(), 82);

        // A click on the count's header sorts by the count ascending, another one descending;
        // names ascending among equal counts either way.
        QTableView* zeme = d->Pohled(Statistika_f::zeme);
        QHeaderView* hlava = zeme->horizontalHeader();
        // Clicks 5 pixels inside the given header section, at half the header's height.
        const auto klik = [&](int sekce) {
            QTest::mouseClick(hlava->viewport(), Qt::LeftButton, {},
                              QPoint(hlava->sectionViewportPosition(sekce) + 5, hlava->height() / 2));
        };
        const Cetnosti vychozi = d->Model(Statistika_f::zeme)->Zobrazene();
        // Column 0 sorts by name. Česko comes before Francie, so the order is not by code point,
        // where Č would follow every Latin letter.
        klik(0);
        Cetnosti podle_nazvu = d->Model(Statistika_f::zeme)->Zobrazene();
        QCOMPARE(podle_nazvu.front().hodnota, QString("Česko"));
        QCOMPARE(podle_nazvu.back().hodnota, QString("Velká Británie"));
        // The first click on the count ascends and the second descends, which gives back the order
        // the table opened with.
        klik(1);
        klik(1);
        QCOMPARE(d->Model(Statistika_f::zeme)->Zobrazene(), vychozi);
        // A third click ascends again; the expected rows come from Seradit_cetnosti applied to the
        // opening order.
        klik(1);
        Cetnosti vzestupne = vychozi;
        Seradit_cetnosti(vzestupne, true, Qt::AscendingOrder);
        QCOMPARE(d->Model(Statistika_f::zeme)->Zobrazene(), vzestupne);

        // The director box: the matching rows, its hint its text; the rows' hints their names.
        d->Filtr_reziseru()->setText("*i?O");
        QCOMPARE(d->Filtr_reziseru()->toolTip(), QString("*i?O"));
        QStringList jmena;
        for (const Cetnost& c : d->Model(Statistika_f::reziseri)->Zobrazene())
            jmena << c.hodnota;
        jmena.sort();
        QCOMPARE(jmena, (QStringList{"Miloš Forman", "Věra Chytilová"}));
        const QModelIndex prvni = d->Model(Statistika_f::reziseri)->index(0, 0);
        QCOMPARE(prvni.data(Qt::ToolTipRole).toString(), prvni.data().toString());

        // Closing: the main window again, everything emptied.
        QTest::mouseClick(d->findChild<QPushButton*>("Zavřít"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QVERIFY(okno.centralWidget()->isEnabled());
        // Focus goes back to the film grid.
        QCOMPARE(okno.focusWidget(), static_cast<QWidget*>(okno.Mrizka_filmu()));
        QVERIFY(d->Souhrn()->toPlainText().isEmpty());
        QVERIFY(d->Filtr_reziseru()->text().isEmpty());
        // Every table loses its rows, not just the one on show.
        for (int t = 0; t < Statistika_f::pocet_tabulek; ++t)
            QCOMPARE(d->Model(Statistika_f::Tabulka(t))->rowCount(), 0);
    }
};

QTEST_MAIN(Test_statistika_okna)
#include "test_statistika_okna.moc"
