// The grid as a screen reader sees it: the cells it has read weigh nothing on a filter change or a
// sort, and the grid reads right after either.
#include "browse/filtr_mrizky.h"
#include "support/filmy.h"
#include "support/mrizka_testu.h"
#include "support/nastaveni_testu.h"

#include <QAccessible>
#include <QSet>
#include <QTest>

namespace {

// The grid's filter model, telling how many persistent indexes it has to carry through a change.
class Filtr_s_pocitadlem : public Filtr_mrizky {
public:
    int Trvalych_indexu() const { return persistentIndexList().size(); }
};

}  // namespace

class Test_mrizka_pristupnost : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;

private slots:
    void prectene_bunky_nezdrzuji_zmenu_data()
    {
        QTest::addColumn<bool>("razeni");
        QTest::addColumn<int>("radku");
        QTest::addColumn<QString>("prvni");
        QTest::newRow("změna filtru") << false << 11 << "Film 1";
        QTest::newRow("řazení") << true << 100 << "Film 0";
    }
    // A cell a screen reader has read holds a persistent index into the grid's model. Qt hashes a
    // model index as (row << 4) + column + internal id, so with the table's columns and one id for
    // all rows these collide, and a model carrying thousands of them through a change took seconds
    // for every keystroke in the title filter.
    void prectene_bunky_nezdrzuji_zmenu()
    {
        QFETCH(bool, razeni);
        QFETCH(int, radku);
        QFETCH(QString, prvni);
        Vychozi_nastaveni(nastaveni);
        Mrizka_testu<Filtr_s_pocitadlem> m(nastaveni, Ocislovane_filmy_s_rokem(100));
        Seznam& seznam = m.seznam;
        Filtr_s_pocitadlem& filtr = m.filtr;
        Mrizka& mrizka = *m.mrizka;
        QVERIFY(QTest::qWaitForWindowExposed(&mrizka));
        mrizka.Nastavit_aktualni_radek(0);
        auto zmenit = [&](int kolikata) {
            if (razeni) {
                seznam.tabulka.sort(+Sloupec::title, kolikata == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
            } else {
                Podminky_filtru p;
                p.nazev = kolikata == 1 ? "Film" : "Film 1";
                filtr.Nastavit_podminky(p);
            }
        };
        // What the filter model carries through a change once the grid has had its say.
        int pri_zmene = -1;
        connect(&filtr, &QAbstractItemModel::layoutAboutToBeChanged, this, [&] { pri_zmene = filtr.Trvalych_indexu(); });

        zmenit(1);
        const int bez_cteni = pri_zmene;
        QVERIFY(bez_cteni >= 0);
        QAccessibleTableInterface* tabulka = QAccessible::queryAccessibleInterface(&mrizka)->tableInterface();
        QVERIFY(tabulka);
        QSet<size_t> hashe;
        for (int r = 0; r < tabulka->rowCount(); ++r) {
            for (int s = 0; s < tabulka->columnCount(); ++s) {
                QVERIFY(tabulka->cellAt(r, s));
                hashe.insert(qHash(mrizka.model()->index(r, s)));
            }
        }
        QCOMPARE(hashe.size(), 100 * pocet_sloupcu);
        zmenit(2);
        // The cells read are dropped before the change: what is carried through it stays within
        // what the grid shows (a few references more than before reading), never one per cell read.
        QVERIFY2(pri_zmene <= bez_cteni + pocet_sloupcu, qPrintable(QStringLiteral("%1 / %2").arg(pri_zmene).arg(bez_cteni)));

        // Read anew, the grid tells its new rows.
        QCOMPARE(tabulka->rowCount(), radku);
        QAccessibleInterface* bunka = tabulka->cellAt(0, +Sloupec::title);
        QVERIFY(bunka);
        QCOMPARE(bunka->text(QAccessible::Name), prvni);
    }
};

QTEST_MAIN(Test_mrizka_pristupnost)
#include "test_mrizka_pristupnost.moc"
