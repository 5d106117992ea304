// The owner of the settings: every change is announced with its area, once, after it took effect.
#include "nastaveni/spravce_nastaveni.h"

#include <QSignalSpy>
#include <QTest>

using Zmena = std::function<void(Nastaveni_programu&)>;
Q_DECLARE_METATYPE(Zmena)

namespace {
using O = Spravce_nastaveni::Oblast;
}

class Test_spravce_nastaveni : public QObject {
    Q_OBJECT

private slots:
    void zmena_ohlasi_oblast_data()
    {
        QTest::addColumn<O>("oblast");
        QTest::addColumn<Zmena>("zmena");
        QTest::newRow("sloupce") << O::sloupce << Zmena([](Nastaveni_programu& n) { n.vlastni2_nazev = QStringLiteral("Půjčeno"); });
        QTest::newRow("barva") << O::radek_pod_mysi << Zmena([](Nastaveni_programu& n) { n.barva_radku_pod_mysi = 0x123456; });
        QTest::newRow("hd, dvě hodnoty") << O::hd << Zmena([](Nastaveni_programu& n) {
            n.HD_film_min = 2500;
            n.HD_serial_min = 800;
        });
        QTest::newRow("okno") << O::okno << Zmena([](Nastaveni_programu& n) { n.stav_okna = 1; });
        QTest::newRow("seznamy") << O::seznamy << Zmena([](Nastaveni_programu& n) { n.seznamy = QStringLiteral("/a.xls|"); });
    }

    // One announcement naming the area the writer gave; whoever reads (a listener during the
    // announcement or a holder of the settings afterwards) sees the new values.
    void zmena_ohlasi_oblast()
    {
        QFETCH(O, oblast);
        QFETCH(Zmena, zmena);
        Nastaveni_programu ocekavane;
        zmena(ocekavane);
        Spravce_nastaveni spravce;
        const Nastaveni_programu& cteni = *spravce;
        bool videl_novou = false;
        connect(&spravce, &Spravce_nastaveni::zmeneno, this, [&] { videl_novou = cteni == ocekavane; });
        QSignalSpy ohlaseni(&spravce, &Spravce_nastaveni::zmeneno);

        spravce.Zmenit(oblast, zmena);
        QCOMPARE(ohlaseni.size(), 1);
        QCOMPARE(ohlaseni[0][0].value<O>(), oblast);
        QVERIFY(videl_novou);
        QVERIFY(cteni == ocekavane);
    }

    // Writing what is already there (a box set to its own value, a colour chosen again) tells
    // nobody anything.
    void beze_zmeny_nic()
    {
        Nastaveni_programu vychozi;
        vychozi.zhlednuto = true;
        Spravce_nastaveni spravce(vychozi);
        QSignalSpy ohlaseni(&spravce, &Spravce_nastaveni::zmeneno);
        spravce.Zmenit(O::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = true; });
        spravce.Zmenit(O::chovani, [](Nastaveni_programu&) {});
        QCOMPARE(ohlaseni.size(), 0);
        QVERIFY(*spravce == vychozi);

        // A change and its undoing are two changes.
        spravce.Zmenit(O::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = false; });
        spravce.Zmenit(O::sloupce, [](Nastaveni_programu& n) { n.zhlednuto = true; });
        QCOMPARE(ohlaseni.size(), 2);
        QVERIFY(*spravce == vychozi);
    }
};

QTEST_GUILESS_MAIN(Test_spravce_nastaveni)
#include "test_spravce_nastaveni.moc"
