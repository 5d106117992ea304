// The rules of playing without a window: the watched timer's interval from the shortest length,
// the order of a film's files after playing one of them first, and marking the played film.
#include "files/prehravani.h"
#include "list/seznam.h"
#include "nastaveni/spravce_nastaveni.h"
#include "support/cas.h"

#include <QTest>

class Test_prehravani : public QObject {
    Q_OBJECT
private slots:
    void interval_data()
    {
        QTest::addColumn<QString>("min_delka");
        QTest::addColumn<int>("minut");
        // The interval is 90 % of the shortest length in minutes, rounded up: 95 gives 85.5, which
        // becomes 86.
        QTest::newRow("100 → 90") << "100" << 90;
        QTest::newRow("95 → ⌈85,5⌉") << "95" << 86;
        QTest::newRow("10 → 9") << "10" << 9;
        QTest::newRow("1 → ⌈0,9⌉") << "1" << 1;
        // Empty, non-numeric, zero and negative lengths all give the floor of one minute.
        QTest::newRow("prázdná") << "" << 1;
        QTest::newRow("nečíselná") << "90 min" << 1;
        QTest::newRow("nula") << "0" << 1;
        QTest::newRow("záporná") << "-5" << 1;
    }
    void interval()
    {
        QFETCH(QString, min_delka);
        QFETCH(int, minut);
        // Minutes become milliseconds: 90 minutes is 5,400,000 ms.
        QCOMPARE(Interval_zhlednuti_ms(min_delka), minut * 60000);
    }

    // A timer cannot wait longer than an int of milliseconds.
    void interval_nepretece() { QCOMPARE(Interval_zhlednuti_ms("99999999999"), INT_MAX); }

    void na_zacatek_data()
    {
        QTest::addColumn<QString>("soubory");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ocekavane");
        // The three entries; each one, including the last, ends with '|'.
        const QString tri = "/f/1.mkv (1)|/f/2.mkv (2)|/f/3.mkv (3)|";
        // The chosen entry moves to the front, and the others keep their order.
        QTest::newRow("třetí ze tří") << tri << 2 << "/f/3.mkv (3)|/f/1.mkv (1)|/f/2.mkv (2)|";
        QTest::newRow("druhý ze tří") << tri << 1 << "/f/2.mkv (2)|/f/1.mkv (1)|/f/3.mkv (3)|";
        QTest::newRow("první zůstává") << tri << 0 << tri;
        // Index 0 or an index past the end leaves the text as it was.
        QTest::newRow("mimo rozsah") << tri << 3 << tri;
        // A last entry without '|' gets one when it moves, and so does the new last entry.
        QTest::newRow("poslední bez |") << "/f/1.mkv (1)|/f/2.mkv (2)" << 1 << "/f/2.mkv (2)|/f/1.mkv (1)|";
    }
    void na_zacatek()
    {
        QFETCH(QString, soubory);
        QFETCH(int, index);
        QFETCH(QString, ocekavane);
        QCOMPARE(Presunout_na_zacatek(soubory, index), ocekavane);
    }

    void oznacit_zhlednuty()
    {
        Spravce_nastaveni nastaveni;
        Seznam seznam(nastaveni);
        seznam.Novy();
        seznam.tabulka.Pridat_radek(Radek_filmu());
        seznam.tabulka.Nastavit_bunku(0, Sloupec::watched, "0");
        // Fixes the clock the date stamp reads while it is in scope; the expected date cell is
        // exactly this moment.
        const Pevne_hodiny hodiny(QDateTime(QDate(2026, 3, 9), QTime(21, 5, 7)));
        // The watched cell gets the year and month of the given date, so 9 March 2026 gives
        // "202603".
        Oznacit_zhlednuty(seznam, 0, QDate(2026, 3, 9));
        QCOMPARE(seznam.tabulka.Bunka(0, Sloupec::watched), "202603");
        QCOMPARE(seznam.tabulka.Bunka(0, Sloupec::date), "20260309210507");
        QVERIFY(seznam.zmeneno);
        Oznacit_zhlednuty(seznam, 1, QDate(2026, 3, 9));  // no such row: nothing, no crash
    }
};

QTEST_GUILESS_MAIN(Test_prehravani)
#include "test_prehravani.moc"
