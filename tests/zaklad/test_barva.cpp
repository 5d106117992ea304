// The contrast of two colours and the nearest readable colour.
#include "zaklad/barva.h"

#include <QTest>

class Test_barva : public QObject {
    Q_OBJECT
private slots:
    void kontrast_data()
    {
        QTest::addColumn<Barva>("a");
        QTest::addColumn<Barva>("b");
        QTest::addColumn<double>("pomer");
        QTest::newRow("černá na bílé") << cerna << bila << 21.0;
        QTest::newRow("bílá na černé") << bila << cerna << 21.0;
        QTest::newRow("stejné") << Barva_rgb(0x30, 0x8C, 0xC6) << Barva_rgb(0x30, 0x8C, 0xC6) << 1.0;
        // The grey that just passes and the one that just fails the text minimum on white.
        QTest::newRow("#767676") << Barva_rgb(0x76, 0x76, 0x76) << bila << 4.54;
        QTest::newRow("#777777") << Barva_rgb(0x77, 0x77, 0x77) << bila << 4.48;
        QTest::newRow("červená na bílé") << Barva_rgb(255, 0, 0) << bila << 4.0;
        QTest::newRow("bílá na modrém výběru") << bila << Barva_rgb(0x30, 0x8C, 0xC6) << 3.69;
    }
    void kontrast()
    {
        QFETCH(Barva, a);
        QFETCH(Barva, b);
        QFETCH(double, pomer);
        QCOMPARE(std::round(Kontrast(a, b) * 100) / 100, pomer);
    }

    void citelna_barva()
    {
        // A readable colour stays.
        const Barva tmava = Barva_rgb(0x20, 0x20, 0x20);
        QCOMPARE(Citelna_barva(tmava, bila), tmava);
        // White on a middle blue cannot reach 4.5 by getting lighter: it turns dark.
        const Barva modra = Barva_rgb(0x30, 0x8C, 0xC6);
        const Barva na_modre = Citelna_barva(bila, modra);
        QVERIFY(Kontrast(na_modre, modra) >= kontrast_textu);
        QVERIFY(Kontrast(na_modre, cerna) < 2);
        // Red on white darkens only as far as it must, and stays red.
        const Barva cervena = Citelna_barva(Barva_rgb(255, 0, 0), bila);
        QVERIFY(Kontrast(cervena, bila) >= kontrast_textu);
        QVERIFY(Kontrast(cervena, bila) < kontrast_textu + 0.3);
        QVERIFY(Cervena(cervena) > 200 && Zelena(cervena) == 0 && Modra(cervena) == 0);
        // On a dark background it lightens instead.
        const Barva hneda = Barva_rgb(0x2A, 0x21, 0x18);
        const Barva na_hnede = Citelna_barva(Barva_rgb(255, 0, 0), hneda);
        QVERIFY(Kontrast(na_hnede, hneda) >= kontrast_textu);
        QCOMPARE(Cervena(na_hnede), 255);
        QVERIFY(Zelena(na_hnede) > 0);
        // The edges of controls need less.
        const Barva seda = Barva_rgb(0xBB, 0xBB, 0xBB);
        const Barva okraj = Citelna_barva(seda, bila, kontrast_okraje);
        QVERIFY(Kontrast(okraj, bila) >= kontrast_okraje && Kontrast(okraj, bila) < kontrast_textu);
        // Nothing reads on a middle grey at 7:1: the better of black and white.
        QCOMPARE(Citelna_barva(Barva_rgb(0x70, 0x70, 0x70), Barva_rgb(0x77, 0x77, 0x77), 7.0), cerna);
    }
};

QTEST_GUILESS_MAIN(Test_barva)
#include "test_barva.moc"
