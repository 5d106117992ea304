// The grid's rows over the filter model: the filter model's rows and films through every change.
#include "browse/filtr_mrizky.h"
#include "browse/radky_mrizky.h"
#include "support/filmy.h"

#include <QAbstractItemModelTester>
#include <QTest>

class Test_radky_mrizky : public QObject {
    Q_OBJECT

private slots:
    void stejne_radky_jako_filtr()
    {
        Tabulka_filmu tabulka;
        tabulka.Nahradit_radky(Ocislovane_filmy_s_rokem(300));
        Filtr_mrizky filtr;
        filtr.setSourceModel(&tabulka);
        Radky_mrizky radky;
        // The tester is attached before the source model is set, so the signals sent while the
        // source is being set are checked too; in QtTest mode any breach of the model rules fails
        // the test.
        QAbstractItemModelTester tester(&radky, QAbstractItemModelTester::FailureReportingMode::QtTest);
        radky.setSourceModel(&filtr);
        auto nazvy = [](const QAbstractItemModel& m) {
            QStringList n;
            for (int r = 0; r < m.rowCount(); ++r)
                n << m.index(r, +Sloupec::title).data().toString();
            return n;
        };
        // For every row, the title column and the row mapped back to the filter must match the
        // filter's own rows.
        auto stejne = [&] {
            QCOMPARE(radky.columnCount(), pocet_sloupcu);
            QCOMPARE(nazvy(radky), nazvy(filtr));
            for (int r = 0; r < radky.rowCount(); ++r)
                QCOMPARE(radky.mapToSource(radky.index(r, +Sloupec::year)), filtr.index(r, +Sloupec::year));
        };
        // This persistent index tracks the film at row 150 of the 300 unfiltered rows through each
        // later change.
        const QPersistentModelIndex film = radky.index(150, +Sloupec::title);

        Podminky_filtru p;
        p.nazev = "Film 15";
        filtr.Nastavit_podminky(p);
        stejne();
        // The rows matching "Film 15" are Film 15 and Film 150–159, which makes 11 rows; Film 150
        // comes right after Film 15, so it is at row 1.
        QCOMPARE(radky.rowCount(), 11);
        QCOMPARE(film.row(), 1);
        QCOMPARE(film.data().toString(), QString("Film 150"));

        tabulka.sort(+Sloupec::title, Qt::DescendingOrder);
        stejne();
        QCOMPARE(film.data().toString(), QString("Film 150"));
        // With titles descending, Film 159 down to Film 151 take rows 0–8, so Film 150 is at row
        // 9.
        QCOMPARE(film.row(), 9);

        Radek_filmu novy;
        novy[Sloupec::title] = "Film 1500";
        novy[Sloupec::year] = "2000";
        tabulka.Pridat_radek(novy);
        stejne();
        QCOMPARE(radky.rowCount(), 12);

        // The tracked index is mapped through both proxies to its table row, so the row removed is
        // the tracked film, and its persistent index must then become invalid.
        tabulka.Odebrat_radky({filtr.mapToSource(radky.mapToSource(film)).row()});
        stejne();
        QVERIFY(!film.isValid());

        filtr.Vypnout_filtr();
        stejne();
        QCOMPARE(radky.rowCount(), 300);
    }
};

QTEST_MAIN(Test_radky_mrizky)
#include "test_radky_mrizky.moc"
