// How grid cells present themselves: display texts, rating zones, colours, hints, layout widths.
#include "browse/mrizka_pravidla.h"
#include "nastaveni/nastaveni_programu.h"

#include <QTest>

// Tests free functions that need no widget, which is why the file ends with the GUI-less test
// main.
class Test_mrizka_pravidla : public QObject {
    Q_OBJECT
private slots:
    // Watched is stored as year and month, where month 00 means the year alone and "1" means
    // watched with no date; without dates the cell shows only a space. The added date is stored as
    // year, month and day and shown as day/month/year.
    void zobrazeny_text_data()
    {
        QTest::addColumn<int>("sloupec");
        QTest::addColumn<QString>("ulozeny");
        QTest::addColumn<bool>("s_datem");
        QTest::addColumn<QString>("zobrazeny");
        QTest::newRow("jen rok") << +Sloupec::watched << "201900" << true << "2019";
        QTest::newRow("měsíc a rok") << +Sloupec::watched << "201903" << true << "03/2019";
        QTest::newRow("zhlédnuto bez data") << +Sloupec::watched << "1" << true << " ";
        QTest::newRow("bez dat jen políčko") << +Sloupec::watched << "201903" << false << " ";
        QTest::newRow("přidáno") << +Sloupec::addedDate << "20240315" << false << "15/03/2024";
        QTest::newRow("přidáno prázdné") << +Sloupec::addedDate << "" << false << " ";
        QTest::newRow("hvězdy se kreslí") << +Sloupec::userRating << "4" << false << "";
        QTest::newRow("název") << +Sloupec::title << "Kolja" << false << "Kolja";
    }
    void zobrazeny_text()
    {
        QFETCH(int, sloupec);
        QFETCH(QString, ulozeny);
        QFETCH(bool, s_datem);
        QFETCH(QString, zobrazeny);
        QCOMPARE(Zobrazeny_text(Sloupec_c(sloupec), ulozeny, s_datem), zobrazeny);
    }

    void zony_hodnoceni_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("zona");
        // Zone 0 covers 0–7, then 18 px bands follow: 8–25, 26–43, 44–61 and 62–79. The last band,
        // 80–105, is 26 px wide, and any x past it gives -1.
        for (auto [x, z] : std::initializer_list<std::pair<int, int>>{
                 {0, 0}, {7, 0}, {8, 1}, {25, 1}, {26, 2}, {43, 2}, {44, 3}, {61, 3}, {62, 4}, {79, 4}, {80, 5}, {105, 5}, {106, -1}, {300, -1}})
            QTest::addRow("x=%d", x) << x << z;
    }
    void zony_hodnoceni()
    {
        QFETCH(int, x);
        QFETCH(int, zona);
        QCOMPARE(Zona_hodnoceni(x), zona);
    }

    void barvy()
    {
        // The value is read blue-green-red: 0xFC is blue, 0xE4 green and 0xD0 red.
        const Barva h = Barva_bgr(0xFCE4D0);
        QCOMPARE(h, Barva_rgb(0xD0, 0xE4, 0xFC));
        QCOMPARE(Barva_bgr(0x7F7FFF), barva_oznaceni);
        // Each channel is averaged with the marking colour (red 255, green 127, blue 127) using
        // integer division, so the halves round down.
        QCOMPARE(Prumerna_barva(h), Barva_rgb((0xD0 + 255) / 2, (0xE4 + 127) / 2, (0xFC + 127) / 2));
        QCOMPARE(Kontrastni_barva(h), cerna);
        QCOMPARE(Kontrastni_barva(Barva_rgb(0, 0, 128)), bila);
        // 0.299·R + 0.587·G + 0.114·B just below and at 127.
        QCOMPARE(Kontrastni_barva(Barva_rgb(0, 217, 0)), cerna);
        QCOMPARE(Kontrastni_barva(Barva_rgb(0, 216, 0)), bila);
    }

    void napovedy()
    {
        Nastaveni_programu n;
        // A rating hint shows the second value in parentheses, or "(-)" when that value is empty.
        QCOMPARE(Napoveda_bunky(Sloupec::csfdRating, "78", "", n, false), QString("78% (-)"));
        QCOMPARE(Napoveda_bunky(Sloupec::imdbRating, "81", "75", n, false), QString("81% (75%)"));
        QCOMPARE(Napoveda_bunky(Sloupec::watched, "", "", n, true), QString("Zhlédnuto"));
        QCOMPARE(Napoveda_bunky(Sloupec::watched, "201900", "", n, false), QString("2019"));
        QCOMPARE(Napoveda_bunky(Sloupec::watched, "0", "", n, false), QString("-"));
        QCOMPARE(Napoveda_bunky(Sloupec::year, "1999", "", n, false), QString());
        QCOMPARE(Napoveda_bunky(Sloupec::custom2, "půjčeno", "", n, false), QString("půjčeno"));
        n.obe_hodnoceni = true;
        // With both ratings shown the parenthesis is dropped, and an empty first value gives no
        // hint at all.
        QCOMPARE(Napoveda_bunky(Sloupec::csfdRating, "78", "81", n, false), QString("78%"));
        QCOMPARE(Napoveda_bunky(Sloupec::csfdRating, "", "81", n, false), QString());
    }

    void na_stred()
    {
        // The arguments are read as row, rows shown and total rows. It returns -1 when everything
        // fits (10 ≤ 20); otherwise the row minus half a screen, held within 0 and total − shown.
        // For example, 50 − 10 = 40, 3 − 10 is held at 0, and 99 − 10 = 89 is held at 80.
        QCOMPARE(Horni_radek_na_stred(5, 20, 10), -1);
        QCOMPARE(Horni_radek_na_stred(50, 20, 100), 40);
        QCOMPARE(Horni_radek_na_stred(3, 20, 100), 0);
        QCOMPARE(Horni_radek_na_stred(99, 20, 100), 80);
    }

    void rozlozeni()
    {
        Nastaveni_programu n;
        Rozlozeni r = Spocitat_rozlozeni(n, 1068, true);
        QCOMPARE(r.sirky_tlacitek, QVector<int>({75, 50, 50, 50, 75, 75, 87, 75, 56}));
        // 1068 + 10: buttons 1 each, first one more.
        r = Spocitat_rozlozeni(n, 1078, true);
        // The 10 extra px give each of the nine buttons 1 px, and the 1 px left over goes to the
        // first button.
        QCOMPARE(r.sirky_tlacitek[0], 77);
        QCOMPARE(r.sirky_tlacitek[1], 51);
        // The optional columns take their widths before the buttons share the rest.
        n.originalni_nazev = true;
        n.moje_hodnoceni = true;
        // The columns take 220 + 107 px, and the 9 px left over give each button 1 px, so the last
        // grows from 56 to 57.
        QCOMPARE(Spocitat_rozlozeni(n, 1068 + 220 + 107 + 9, true).sirky_tlacitek[8], 57);
    }

    void sirky_textovych_sloupcu()
    {
        // Nothing to share: the bases; the original title's column only when shown.
        QCOMPARE(Sirky_textovych_sloupcu(0, false), (std::array<int, 5>{220, 0, 160, 160, 167}));
        // 10 pixels: each text column gets 2, the first two one more.
        QCOMPARE(Sirky_textovych_sloupcu(10, false), (std::array<int, 5>{223, 0, 163, 162, 169}));
        // The original title shares the surplus with the other text columns.
        QCOMPARE(Sirky_textovych_sloupcu(7, true), (std::array<int, 5>{222, 222, 161, 161, 168}));
        // A screen too small for the bases narrows them in proportion, each to half its base at
        // least.
        QCOMPARE(Sirky_textovych_sloupcu(-10, false), (std::array<int, 5>{216, 0, 158, 158, 165}));
        // The bases total 707, so 380 px remain, a scale of about 0.54: 220 becomes 118 and 167
        // becomes 90.
        QCOMPARE(Sirky_textovych_sloupcu(-327, false), (std::array<int, 5>{118, 0, 86, 86, 90}));
        // Here each column sits at half its base, with 167 rounding down to 83, and it narrows no
        // further however small the screen.
        QCOMPARE(Sirky_textovych_sloupcu(-1000, false), (std::array<int, 5>{110, 0, 80, 80, 83}));
    }
};

QTEST_GUILESS_MAIN(Test_mrizka_pravidla)
#include "test_mrizka_pravidla.moc"
