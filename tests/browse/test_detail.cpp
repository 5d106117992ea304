// The detail panel and the actor side bar: the actors line, the page addresses and the red names
// as rules; then the panel and the bar over a small table.
#include "browse/detail_f.h"
#include "browse/detail_pravidla.h"
#include "browse/herci_f.h"
#include "support/nastaveni_testu.h"
#include "support/slozky.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QUrl>

namespace {

// "N01 (1-n01), N02 (2-n02), …": short names so the line never wraps.
QString Herci(int pocet)
{
    QStringList polozky;
    for (int i = 1; i <= pocet; ++i)
        polozky << QStringLiteral("N%1 (%2-n%1)").arg(i, 2, 10, QLatin1Char('0')).arg(i);
    return polozky.join(QStringLiteral(", "));
}

// Writes a 40×60 image filled with one colour in the given format. It returns whatever the save
// returned, so every caller wraps it in QVERIFY and a failed write stops the test early.
bool Ulozit_obrazek(const QString& cesta, const char* format)
{
    QImage obrazek(40, 60, QImage::Format_RGB32);
    obrazek.fill(Qt::darkGreen);
    return obrazek.save(cesta, format);
}

}  // namespace

// Each test gets a fresh three-film list, a detail panel and an actor side bar, built in init and
// deleted in cleanup. The data folder, the photo folder and the environment are set up once in
// initTestCase. Both widgets' address openers are replaced by lambdas that only record the URL, so
// no browser starts and tests compare the recorded list instead.
class Test_detail : public QObject {
    Q_OBJECT

    Docasna_datova_slozka data;
    // Reset to the defaults in every init, so a switch one test flips does not reach the next
    // test.
    Spravce_nastaveni nastaveni;
    // The list, panel and bar are created in init and deleted in cleanup, panel and bar before the
    // list they were built over.
    Seznam* seznam = nullptr;
    Detail_f* detail = nullptr;
    Herci_f* herci = nullptr;
    // Every URL either widget asked to open, in order; cleared in init and compared whole by the
    // page-button tests.
    QList<QUrl> otevrene;

    template <class T>
    T* Prvek(const char* jmeno) const
    {
        // The panel is searched first, then the side bar, so a test can reach any named child of
        // either by name alone. When neither has it the result is null, which only
        // rozdelovac_poznamky checks before use.
        T* w = detail->findChild<T*>(QLatin1String(jmeno));
        if (!w)
            w = herci->findChild<T*>(QLatin1String(jmeno));
        return w;
    }
    // Ends in a slash so callers can append a bare file name such as "101.png".
    QString Slozka_hercu() const { return data.path() + QStringLiteral("/obrázky/herci/"); }

private slots:
    void initTestCase()
    {
        // Everything below is written under this folder, so nothing else can run without it.
        QVERIFY(data.isValid());
        // Actor page addresses are built on this base; tlacitka_postranni_listy expects
        // "/tvurce/<key>/" appended to it.
        qputenv("KINOTRAX_CSFD_URL", "http://127.0.0.1:9");
        // Created once here and recreated empty in cleanup, so photos one test writes never reach
        // another.
        QVERIFY(QDir().mkpath(Slozka_hercu()));
        // Row 0's poster "plakat.jpg" resolves to this file. Row 1's "neni.jpg" is never written,
        // which gives the missing-poster case.
        QVERIFY(Ulozit_obrazek(data.path() + QStringLiteral("/obrázky/plakat.jpg"), "JPEG"));
    }

    void init()
    {
        Vychozi_nastaveni(nastaveni);
        seznam = new Seznam(nastaveni);
        // Three shapes of row: row 0 has every field, row 1 only a title, a poster that is missing
        // on disk and a ČSFD address, and row 2 only a title. plakat_a_tlacitka maps each shape to
        // which of the poster and the two page buttons show.
        std::vector<Radek_filmu> radky(3);
        radky[0][Sloupec::title] = QStringLiteral("Pelíšky");
        radky[0][Sloupec::poster] = QStringLiteral("plakat.jpg");
        radky[0][Sloupec::actors] = QStringLiteral("Jiří Kodet (10-jiri-kodet), Emília Vášáryová (11-emilia-vasaryova)");
        radky[0][Sloupec::content] = QStringLiteral("Vánoce 1967.");
        radky[0][Sloupec::note] = QStringLiteral("stará");
        // Entries have the form "path (size in bytes)" and each ends with "|".
        // soubory_podle_nastaveni expects 1999999 to show as "1MB" and 7000000 as "7MB".
        radky[0][Sloupec::files] = QStringLiteral("/filmy/Pelíšky.mkv (1999999)|/filmy/Pelíšky 2.avi (7000000)|");
        // ČSFD address, then ";", then the IMDb address; adresy_stranek splits the cell the same
        // way.
        radky[0][Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/1-pelisky/;https://www.imdb.com/title/tt0167331/combined");
        radky[1][Sloupec::title] = QStringLiteral("Bez plakátu");
        radky[1][Sloupec::poster] = QStringLiteral("neni.jpg");
        radky[1][Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/2-bez/");
        radky[2][Sloupec::title] = QStringLiteral("Prázdný");
        seznam->tabulka.Nahradit_radky(radky);
        // Cleared after the load, so any later true comes only from an edit made through the panel
        // or editors.
        seznam->zmeneno = false;

        detail = new Detail_f(*seznam, nastaveni);
        herci = new Herci_f;
        // Attached before the first show, so the panel's actor toggle and refreshes drive this
        // bar.
        detail->Pripojit_postranni_listu(herci);
        otevrene.clear();
        detail->otevrit_adresu = [this](const QUrl& u) { otevrene << u; };
        herci->otevrit_adresu = [this](const QUrl& u) { otevrene << u; };
        // A fixed size keeps the actor line's width, and so its cut-off, the same for every run.
        // radek_hercu_podle_sirky resizes on purpose.
        detail->resize(1000, 260);
        detail->show();
        herci->show();
        // Widths, focus and grabbed pixels are only real once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(detail));
    }

    void cleanup()
    {
        delete detail;
        delete herci;
        delete seznam;
        // Removing and recreating the folder drops the photos fotky_hercu and others wrote,
        // including any the bar deleted.
        QDir(Slozka_hercu()).removeRecursively();
        QDir().mkpath(Slozka_hercu());
    }

    // ---- rules ----

    void radek_hercu_data()
    {
        // Columns: the actors cell, the pixel width available, the visible line and its tooltip.
        // At 778 px sixteen names fit. A seventeenth and any after it move into the tooltip behind
        // "...", and the line gets "..." appended. Going 40 px wider fits one more name (818 gives
        // 17) and going 40 px narrower fits one fewer (738 gives 15).
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<int>("sirka");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("napoveda");
        // The bracketed keys never reach the shown line; with everything fitting the tooltip stays
        // empty.
        QTest::newRow("bez klíčů") << "Tom Hanks (1-tom-hanks), Meg Ryan (2-meg-ryan)" << 778
                                   << "Tom Hanks, Meg Ryan" << "";
        QTest::newRow("16 jmen celých") << Herci(16) << 778
                                        << "N01, N02, N03, N04, N05, N06, N07, N08, N09, N10, N11, N12, N13, N14, N15, N16"
                                        << "";
        QTest::newRow("17 jmen: 16 a tři tečky") << Herci(17) << 778
                                                 << "N01, N02, N03, N04, N05, N06, N07, N08, N09, N10, N11, N12, N13, N14, N15, N16..."
                                                 << "...N17";
        QTest::newRow("20 jmen") << Herci(20) << 778
                                 << "N01, N02, N03, N04, N05, N06, N07, N08, N09, N10, N11, N12, N13, N14, N15, N16..."
                                 << "...N17, N18, N19, N20";
        QTest::newRow("o 40 px širší: 17 celých") << Herci(17) << 818
                                                  << "N01, N02, N03, N04, N05, N06, N07, N08, N09, N10, N11, N12, N13, N14, N15, N16, N17"
                                                  << "";
        QTest::newRow("o 40 px užší: 15") << Herci(16) << 738
                                          << "N01, N02, N03, N04, N05, N06, N07, N08, N09, N10, N11, N12, N13, N14, N15..."
                                          << "...N16";
        // An empty cell gives an empty line and an empty tooltip, not a lone "...".
        QTest::newRow("prázdná") << "" << 778 << "" << "";
    }
    void radek_hercu()
    {
        QFETCH(QString, bunka);
        QFETCH(int, sirka);
        QFETCH(QString, text);
        QFETCH(QString, napoveda);
        // The rule is a free function, so it is checked here without any widget.
        const Radek_hercu r = Radek_hercu_pro(bunka, sirka);
        QCOMPARE(r.text, text);
        QCOMPARE(r.napoveda, napoveda);
    }

    void radek_hercu_se_zalamuje_u_carek_data()
    {
        // Each width also sets how many characters one line may hold, as derived in the body.
        QTest::addColumn<int>("sirka");
        QTest::newRow("778 px: 150 znaků") << 778;
        QTest::newRow("1178 px: 230 znaků") << 1178;
    }
    void radek_hercu_se_zalamuje_u_carek()
    {
        QFETCH(int, sirka);
        QStringList polozky;
        // Forty long names, far more than one line holds at either width, so the text must be
        // broken into several lines.
        for (int i = 0; i < 40; ++i)
            polozky << QStringLiteral("Herec s dlouhým jménem číslo %1 (%1-h)").arg(i, 2, 10, QLatin1Char('0'));
        const Radek_hercu r = Radek_hercu_pro(polozky.join(QStringLiteral(", ")), sirka);
        const QStringList radky = r.text.split(QLatin1Char('\n'));
        QVERIFY(radky.size() > 1);
        for (const QString& radek : radky) {
            // The per-line limit is 150 characters at 778 px plus one per 5 px beyond it. At 1178
            // px that is 400 / 5 + 150 = 230.
            QVERIFY2(radek.size() <= (sirka - 778) / 5 + 150, qPrintable(radek));
            // Breaks fall after the comma's following space, so no continued line starts with a
            // blank.
            QVERIFY(!radek.startsWith(QLatin1Char(' ')));
        }
        // Every line but the last ends in a comma, which shows that breaks happen only between
        // names.
        for (qsizetype i = 0; i + 1 < radky.size(); ++i)
            QVERIFY(radky[i].endsWith(QLatin1Char(',')));
        // Joined back, the lines are the first N names.
        const int n = 16 + (sirka - 778) / 40;
        // The name count follows the 40-px rule. At 778 px n is 16, and at 1178 px it is 16 + 400
        // / 40 = 26. n names joined carry n - 1 commas.
        QCOMPARE(radky.join(QLatin1Char(' ')).count(QLatin1Char(',')), n - 1);
        // Numbering starts at 00, so the last kept name is number n - 1, for example "číslo 25..."
        // at 1178 px.
        QVERIFY(r.text.endsWith(QStringLiteral("číslo %1...").arg(n - 1, 2, 10, QLatin1Char('0'))));
    }

    void herci_z_bunky_data()
    {
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<QStringList>("jmena");
        QTest::addColumn<QStringList>("klice");
        // The creator number is the part of the key before its first hyphen: "162-tom-hanks" gives
        // "162", and a key with no hyphen, like "77", is the whole key.
        QTest::addColumn<QStringList>("cisla");
        QTest::newRow("dva") << "Tom Hanks (162-tom-hanks), Meg Ryan (44-meg-ryan)"
                             << QStringList{"Tom Hanks", "Meg Ryan"} << QStringList{"162-tom-hanks", "44-meg-ryan"}
                             << QStringList{"162", "44"};
        // Without brackets the whole text is the name, and both the key and the number are empty.
        QTest::newRow("bez klíče") << "Neznámý" << QStringList{"Neznámý"} << QStringList{""} << QStringList{""};
        QTest::newRow("klíč bez pomlčky") << "X (77)" << QStringList{"X"} << QStringList{"77"} << QStringList{"77"};
        // An empty cell yields no actors at all, not one actor with an empty name.
        QTest::newRow("prázdná") << "" << QStringList{} << QStringList{} << QStringList{};
    }
    void herci_z_bunky()
    {
        QFETCH(QString, bunka);
        QFETCH(QStringList, jmena);
        QFETCH(QStringList, klice);
        QFETCH(QStringList, cisla);
        QStringList j, k, c;
        // Builds three parallel lists so that one QCOMPARE per column reports which part went
        // wrong.
        for (const Herec& h : Herci_z_bunky(bunka)) {
            j << h.jmeno;
            k << h.klic;
            c << Cislo_tvurce(h.klic);
        }
        QCOMPARE(j, jmena);
        QCOMPARE(k, klice);
        QCOMPARE(c, cisla);
    }

    void adresy_stranek_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("imdb");
        // The IMDb address is the url cell's part after ";". The copy form drops the trailing
        // "combined" ("…/tt1/combined" becomes "…/tt1/"). A cell with no second part gives empty
        // strings for both.
        QTest::addColumn<QString>("kopie_imdb");
        QTest::newRow("obě") << "https://www.csfd.cz/film/1/;https://www.imdb.com/title/tt1/combined"
                             << "https://www.imdb.com/title/tt1/combined" << "https://www.imdb.com/title/tt1/";
        QTest::newRow("jen ČSFD") << "https://www.csfd.cz/film/1/" << "" << "";
        QTest::newRow("prázdná") << "" << "" << "";
    }
    void adresy_stranek()
    {
        QFETCH(QString, url);
        QFETCH(QString, imdb);
        QFETCH(QString, kopie_imdb);
        QCOMPARE(Adresa_IMDb(url), imdb);
        QCOMPARE(Adresa_IMDb_ke_kopirovani(url), kopie_imdb);
    }

    void zvyraznena_jmena_data()
    {
        // Per these rows, the filter splits into words at "+" and ",", with the blanks around each
        // word dropped. A word matches regardless of letter case, but accents must agree, so
        // "Jiri" misses "Jiří". An empty filter, or one made only of separators, highlights no
        // one.
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<bool>("cervene");
        QTest::newRow("bez ohledu na velikost") << "hanks" << "Tom Hanks" << true;
        QTest::newRow("plus") << "Ryan+hanks" << "Tom Hanks" << true;
        QTest::newRow("čárka a mezery") << " Bacon ,  ryan " << "Meg Ryan" << true;
        QTest::newRow("žádné ze jmen") << "Bacon, Ryan" << "Tom Hanks" << false;
        QTest::newRow("diakritika platí") << "Jiri" << "Jiří Kodet" << false;
        QTest::newRow("prázdný filtr") << "" << "Tom Hanks" << false;
        QTest::newRow("jen oddělovače") << " , + " << "Tom Hanks" << false;
    }
    void zvyraznena_jmena()
    {
        QFETCH(QString, filtr);
        QFETCH(QString, jmeno);
        QFETCH(bool, cervene);
        // Vzory_zvyrazneni turns the filter text into patterns once; Jmeno_zvyrazneno then tests
        // one name against them.
        QCOMPARE(Jmeno_zvyrazneno(jmeno, Vzory_zvyrazneni(filtr)), cervene);
    }

    // ---- the panel ----

    void obsah_panelu()
    {
        // Row 0 fills every part of the panel. The file box shows bare file names, selects the
        // first and lists every name in its tooltip, one per line.
        detail->Obnovit_detail(0);
        QCOMPARE(Prvek<QLabel>("nazev_filmu")->text(), QStringLiteral("Pelíšky"));
        QCOMPARE(Prvek<QPlainTextEdit>("obsah")->toPlainText(), QStringLiteral("Vánoce 1967."));
        QCOMPARE(Prvek<QLineEdit>("poznamka")->text(), QStringLiteral("stará"));
        QComboBox* soubory = Prvek<QComboBox>("soubory");
        QVERIFY(soubory->isEnabled());
        QCOMPARE(soubory->count(), 2);
        QCOMPARE(soubory->itemText(0), QStringLiteral("Pelíšky.mkv"));
        QCOMPARE(soubory->currentIndex(), 0);
        QCOMPARE(soubory->toolTip(), QStringLiteral("Pelíšky.mkv\nPelíšky 2.avi"));
        QVERIFY(!seznam->zmeneno);  // loading the note is no change

        // Row 1 has no files, so the box is emptied and disabled and its tooltip cleared. The
        // previous film's note is also cleared, and that does not count as an edit either.
        detail->Obnovit_detail(1);
        QVERIFY(!soubory->isEnabled());
        QCOMPARE(soubory->count(), 0);
        QVERIFY(soubory->toolTip().isEmpty());
        QVERIFY(Prvek<QLineEdit>("poznamka")->text().isEmpty());
        QVERIFY(!seznam->zmeneno);

        // While a film is shown, the note stays editable and labelled even when its text is empty.
        QVERIFY(Prvek<QLineEdit>("poznamka")->isEnabled());
        QVERIFY(!Prvek<QLabel>("popisek_poznamky")->isHidden());

        // No film: nothing to note, the labels go.
        detail->Obnovit_detail(-1);
        // Row -1 means no film. The title empties, the page button turns off, the side bar is
        // emptied, and the text boxes and their labels go.
        QVERIFY(Prvek<QLabel>("nazev_filmu")->text().isEmpty());
        QVERIFY(!Prvek<QPushButton>("csfd_filmu")->isEnabled());
        QCOMPARE(herci->Pocet_hercu(), 0);
        QVERIFY(!Prvek<QLineEdit>("poznamka")->isEnabled());
        QVERIFY(!Prvek<QPlainTextEdit>("obsah")->isEnabled());
        QVERIFY(Prvek<QLabel>("popisek_poznamky")->isHidden());
        QVERIFY(Prvek<QLabel>("popisek_hraji")->isHidden());
    }

    void soubory_podle_nastaveni()
    {
        // Two separate changes of the same area, one switch each; the panel is refreshed only
        // after both. Sizes then show in whole MB (1999999 bytes as "1MB", 7000000 as "7MB") and
        // the full path stays.
        nastaveni.Zmenit(Oblast::zobrazeni_souboru, [](Nastaveni_programu& n) { n.zobrazovat_cestu = true; });
        nastaveni.Zmenit(Oblast::zobrazeni_souboru, [](Nastaveni_programu& n) { n.zobrazovat_velikost = true; });
        detail->Obnovit_detail(0);
        QComboBox* soubory = Prvek<QComboBox>("soubory");
        QCOMPARE(soubory->itemText(0), QStringLiteral("/filmy/Pelíšky.mkv (1MB)"));
        QCOMPARE(soubory->itemText(1), QStringLiteral("/filmy/Pelíšky 2.avi (7MB)"));
    }

    void plakat_a_tlacitka_data()
    {
        // Columns: which row to show, then whether the poster label is visible and whether the
        // ČSFD and IMDb buttons are enabled.
        QTest::addColumn<int>("radek");
        QTest::addColumn<bool>("plakat");
        QTest::addColumn<bool>("csfd");
        QTest::addColumn<bool>("imdb");
        QTest::newRow("vše") << 0 << true << true << true;
        // The poster name is set but no such file exists, so the label hides; with no second url
        // part the IMDb button is off.
        QTest::newRow("plakát chybí na disku, jen ČSFD") << 1 << false << true << false;
        QTest::newRow("nic") << 2 << false << false << false;
    }
    void plakat_a_tlacitka()
    {
        QFETCH(int, radek);
        QFETCH(bool, plakat);
        QFETCH(bool, csfd);
        QFETCH(bool, imdb);
        detail->Obnovit_detail(radek);
        QCOMPARE(!Prvek<QLabel>("plakat")->isHidden(), plakat);
        QCOMPARE(Prvek<QPushButton>("csfd_filmu")->isEnabled(), csfd);
        QCOMPARE(Prvek<QPushButton>("imdb_filmu")->isEnabled(), imdb);
    }

    void plakat_zmizi_u_dalsiho_filmu()
    {
        // Row 0's poster must really hold a picture, and row 2, which has none, must hide the
        // label rather than keep the old picture.
        detail->Obnovit_detail(0);
        QVERIFY(!Prvek<QLabel>("plakat")->isHidden());
        QVERIFY(!Prvek<QLabel>("plakat")->pixmap().isNull());
        detail->Obnovit_detail(2);
        QVERIFY(Prvek<QLabel>("plakat")->isHidden());
    }

    void poznamka_meni_seznam_jen_pri_zmene_data()
    {
        // Writing the note's current text "stará" again is no change. Any other text, even one
        // letter different or an empty one, marks the list changed and stamps the row.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zmeneno");
        QTest::newRow("stejný text") << "stará" << false;
        QTest::newRow("o znak jiný") << "staré" << true;
        QTest::newRow("smazaná") << "" << true;
    }
    void poznamka_meni_seznam_jen_pri_zmene()
    {
        QFETCH(QString, text);
        QFETCH(bool, zmeneno);
        detail->Obnovit_detail(0);
        QLineEdit* poznamka = Prvek<QLineEdit>("poznamka");
        // setText drives the same edit path as typing, without key events.
        poznamka->setText(text);
        QCOMPARE(seznam->zmeneno, zmeneno);
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::note), text);
        QCOMPARE(!seznam->tabulka.Bunka(0, Sloupec::date).isEmpty(), zmeneno);  // the row's change stamp
        // The tooltip mirrors the note text.
        QCOMPARE(poznamka->toolTip(), text);
        // Only the shown film is written.
        QVERIFY(seznam->tabulka.Bunka(1, Sloupec::note).isEmpty());
        QVERIFY(seznam->tabulka.Bunka(1, Sloupec::date).isEmpty());
    }

    void psani_do_poznamky()
    {
        // Each keystroke writes the cell at once; Return emits vratitFokus exactly once.
        detail->Obnovit_detail(1);
        QLineEdit* poznamka = Prvek<QLineEdit>("poznamka");
        // Set up before any typing, so the counts below include only signals sent from here on.
        QSignalSpy fokus(detail, &Detail_f::vratitFokus);
        QTest::keyClicks(poznamka, QStringLiteral("ok"));
        QCOMPARE(seznam->tabulka.Bunka(1, Sloupec::note), QStringLiteral("ok"));
        QVERIFY(seznam->zmeneno);
        QTest::keyClick(poznamka, Qt::Key_Return);
        QCOMPARE(fokus.count(), 1);

        // A refresh of the same film (a save, a filter) leaves the caret where the user types.
        poznamka->setFocus();
        // Focus changes arrive through the event loop, so this waits for them instead of checking
        // once.
        QTRY_VERIFY(poznamka->hasFocus());
        poznamka->setCursorPosition(1);
        detail->Obnovit_detail(1);
        QCOMPARE(poznamka->cursorPosition(), 1);
        QCOMPARE(fokus.count(), 1);
        // Another film: the typing goes back to the grid, not into that film's note.
        detail->Obnovit_detail(0);
        QCOMPARE(fokus.count(), 2);
    }

    void vlozeni_do_poznamky_data()
    {
        QTest::addColumn<QString>("schranka");
        QTest::addColumn<QString>("poznamka");
        QTest::addColumn<int>("adres");
        QTest::newRow("https") << "https://www.csfd.cz/film/9/" << "" << 1;
        QTest::newRow("http") << "http://www.csfd.cz/film/9/" << "" << 1;
        QTest::newRow("text") << "dobrý film" << "dobrý film" << 0;
        QTest::newRow("adresa uvnitř textu") << "viz https://x" << "viz https://x" << 0;
    }
    void vlozeni_do_poznamky()
    {
        QFETCH(QString, schranka);
        QFETCH(QString, poznamka);
        QFETCH(int, adres);
        // Row 2's note is empty, so after pasting the note equals exactly what was pasted.
        detail->Obnovit_detail(2);
        QGuiApplication::clipboard()->setText(schranka);
        QSignalSpy vlozeni(detail, &Detail_f::vlozeniAdresy);
        QLineEdit* box = Prvek<QLineEdit>("poznamka");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), poznamka);
        QCOMPARE(vlozeni.count(), adres);
    }

    void tlacitka_stranek_data()
    {
        // Columns: the button's object name, the address a left click opens and the address a
        // right click copies. For IMDb the copy drops "combined".
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<QString>("otevrena");
        QTest::addColumn<QString>("kopie");
        QTest::newRow("ČSFD") << "csfd_filmu" << "https://www.csfd.cz/film/1-pelisky/" << "https://www.csfd.cz/film/1-pelisky/";
        QTest::newRow("IMDb") << "imdb_filmu" << "https://www.imdb.com/title/tt0167331/combined"
                              << "https://www.imdb.com/title/tt0167331/";
    }
    void tlacitka_stranek()
    {
        QFETCH(QString, tlacitko);
        QFETCH(QString, otevrena);
        QFETCH(QString, kopie);
        detail->Obnovit_detail(0);
        QPushButton* t = Prvek<QPushButton>(qPrintable(tlacitko));
        QSignalSpy fokus(detail, &Detail_f::vratitFokus);
        // Filled first, so the comparison below proves the right click replaced the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("předtím"));

        QTest::mouseClick(t, Qt::RightButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), kopie);
        QVERIFY(otevrene.isEmpty());  // a right click never opens the browser

        QTest::mouseClick(t, Qt::LeftButton);
        QCOMPARE(otevrene, QList<QUrl>{QUrl(otevrena)});
        // A left click also hands the focus back once.
        QCOMPARE(fokus.count(), 1);

        // An address that is no web page (a list made elsewhere) is not opened.
        otevrene.clear();
        // Both parts are file: URLs, so neither button can open a web page.
        seznam->tabulka.Nastavit_bunku(0, Sloupec::url, QStringLiteral("file:///etc/passwd;file:///bin/sh"));
        detail->Obnovit_detail(0);
        // The button still counts the cell as an address and stays enabled; only the click opens
        // nothing.
        QVERIFY(t->isEnabled());
        QTest::mouseClick(t, Qt::LeftButton);
        QVERIFY(otevrene.isEmpty());
    }

    void posun_obsahu()
    {
        // 200 lines, so the content box gets a vertical scroll range to move through.
        QStringList radky;
        for (int i = 0; i < 200; ++i)
            radky << QStringLiteral("řádek %1").arg(i);
        seznam->tabulka.Nastavit_bunku(2, Sloupec::content, radky.join(QLatin1Char('\n')));
        detail->Obnovit_detail(2);
        QScrollBar* posuvnik = Prvek<QPlainTextEdit>("obsah")->verticalScrollBar();
        QVERIFY(posuvnik->maximum() > 0);
        // MemoScroll(0) jumps to the bottom of the content and MemoScroll(1) to the top.
        detail->MemoScroll(0);
        QCOMPARE(posuvnik->value(), posuvnik->maximum());
        detail->MemoScroll(1);
        QCOMPARE(posuvnik->value(), posuvnik->minimum());
    }

    void prepnuti_postranni_listy()
    {
        detail->Obnovit_detail(0);
        QPushButton* prepinac = Prvek<QPushButton>("prepnout_herce");
        // With the default settings the bar is open, so the button offers to close it, the bar
        // holds both actors of row 0, and the text line is hidden.
        QCOMPARE(prepinac->text(), QStringLiteral("H&rají <<"));
        QCOMPARE(prepinac->toolTip(), QStringLiteral("Zavře postranní lištu s fotkami herců"));
        QCOMPARE(herci->Pocet_hercu(), 2);
        QVERIFY(Prvek<QLabel>("radek_hercu")->isHidden());

        // Each click flips herci_s_fotkami in the settings and emits the new state, false here and
        // then true.
        QSignalSpy prepnuti(detail, &Detail_f::postranniListaPrepnuta);
        QTest::mouseClick(prepinac, Qt::LeftButton);
        QVERIFY(!nastaveni->herci_s_fotkami);
        QCOMPARE(prepnuti.count(), 1);
        QCOMPARE(prepnuti.at(0).at(0).toBool(), false);
        QCOMPARE(prepinac->text(), QStringLiteral("H&rají >>"));
        QCOMPARE(prepinac->toolTip(), QStringLiteral("Otevře postranní lištu s fotkami herců"));
        QVERIFY(herci->isHidden());
        // A closed bar is hidden and emptied. The actors then appear as the text line, names only;
        // two short names fit, so the tooltip stays empty.
        QCOMPARE(herci->Pocet_hercu(), 0);
        QLabel* radek = Prvek<QLabel>("radek_hercu");
        QVERIFY(!radek->isHidden());
        QCOMPARE(radek->text(), QStringLiteral("Jiří Kodet, Emília Vášáryová"));
        QVERIFY(radek->toolTip().isEmpty());

        QTest::mouseClick(prepinac, Qt::LeftButton);
        // A second click reopens the bar and refills it from the film already shown, in cell
        // order.
        QVERIFY(nastaveni->herci_s_fotkami);
        QCOMPARE(prepnuti.at(1).at(0).toBool(), true);
        QVERIFY(!herci->isHidden());
        QCOMPARE(herci->Jmeno(1), QStringLiteral("Emília Vášáryová"));
    }

    void radek_hercu_podle_sirky()
    {
        // Sixty names never fit, so the line is always cut. The cell is changed before the toggle
        // click, which shows the text line.
        seznam->tabulka.Nastavit_bunku(0, Sloupec::actors, Herci(60));
        QTest::mouseClick(Prvek<QPushButton>("prepnout_herce"), Qt::LeftButton);  // the line instead of the bar
        QVERIFY(!nastaveni->herci_s_fotkami);
        QLabel* radek = Prvek<QLabel>("radek_hercu");
        // The names fit the line as it is laid out with the poster, and again after a resize.
        for (int sirka : {1000, 1400}) {
            detail->resize(sirka, 260);
            detail->Obnovit_detail(0);
            // The label's width settles only after layout with the poster, so QTRY waits until the
            // text equals the rule's result for that actual width.
            QTRY_COMPARE(radek->text(), Radek_hercu_pro(Herci(60), radek->width()).text);
        }
        const QString siroky = radek->text();
        // Shrinking back without a refresh must still recompute the line for the narrower label.
        detail->resize(1000, 260);
        QTRY_VERIFY(radek->text() != siroky);
        QCOMPARE(radek->text(), Radek_hercu_pro(Herci(60), radek->width()).text);
    }

    void rozdelovac_poznamky()
    {
        QSplitter* rozdelovac = Prvek<QSplitter>("rozdelovac_poznamky");
        QVERIFY(rozdelovac);
        // The first pane, the note box, starts at vychozi_sirka_poznamky.
        QCOMPARE(rozdelovac->sizes().value(0), Detail_f::vychozi_sirka_poznamky);
        // The file box keeps its room however wide the note box is asked to be.
        rozdelovac->setSizes({5000, 1});
        // Asking for 5000 px against 1 still leaves the second pane, the file box, at least 257
        // px.
        QVERIFY(rozdelovac->sizes().value(1) >= 257);
        // A nonzero stored width change first, so that resetting it to 0 can be seen.
        nastaveni.Zmenit(Oblast::detail, [](Nastaveni_programu& n) { n.poznamka_zmena_sirky = 60; });
        // Double-clicking the splitter handle clears the stored change and restores the default
        // width.
        QTest::mouseDClick(rozdelovac->handle(1), Qt::LeftButton);
        QCOMPARE(nastaveni->poznamka_zmena_sirky, 0);
        QCOMPARE(rozdelovac->sizes().value(0), Detail_f::vychozi_sirka_poznamky);
    }

    void mys_nad_obsahem()
    {
        QWidget* plocha = Prvek<QPlainTextEdit>("obsah")->viewport();
        // The flag starts false and follows enter and leave events on the content viewport, not on
        // the frame around it.
        QVERIFY(!detail->Mys_nad_obsahem());
        QEnterEvent vstup(QPointF(5, 5), QPointF(5, 5), plocha->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(plocha, &vstup);
        QVERIFY(detail->Mys_nad_obsahem());
        QEvent odchod(QEvent::Leave);
        QApplication::sendEvent(plocha, &odchod);
        QVERIFY(!detail->Mys_nad_obsahem());
    }

    // ---- the side bar ----

    void fotky_hercu()
    {
        // Photos are found by creator number across file types: 101 finds "101.png" and 202 finds
        // "202.jpeg". "1011.png" must not be taken for 10, so the whole number has to match.
        QVERIFY(Ulozit_obrazek(Slozka_hercu() + "101.png", "PNG"));
        QVERIFY(Ulozit_obrazek(Slozka_hercu() + "202.jpeg", "JPEG"));
        QVERIFY(Ulozit_obrazek(Slozka_hercu() + "1011.png", "PNG"));  // another creator, same digits first
        // A .jpg file holding text cannot be decoded; the bar deletes it and gives that actor no
        // photo.
        QFile vadna(Slozka_hercu() + "303.jpg");
        QVERIFY(vadna.open(QIODevice::WriteOnly));
        vadna.write("tohle není obrázek");
        vadna.close();

        herci->Nastavit_herce(QStringLiteral("A (101-a), B (202-b), C (303-c), D (404-d), E (10-e)"));
        QCOMPARE(herci->Pocet_hercu(), 5);
        QCOMPARE(herci->Fotka(0), Slozka_hercu() + "101.png");
        QCOMPARE(herci->Fotka(1), Slozka_hercu() + "202.jpeg");
        QVERIFY(herci->Fotka(2).isEmpty());
        QVERIFY(!QFile::exists(Slozka_hercu() + "303.jpg"));  // undecodable: deleted
        QVERIFY(herci->Fotka(3).isEmpty());
        QVERIFY(herci->Fotka(4).isEmpty());
        // One-line names: a photo adds exactly its room.
        QCOMPARE(herci->Vyska_radku(0) - herci->Vyska_radku(3), 132);
        QCOMPARE(herci->Vyska_radku(1), herci->Vyska_radku(0));
        QCOMPARE(herci->Vyska_radku(2), herci->Vyska_radku(3));
        // The rows really get those heights.
        QListWidget* seznam_hercu = herci->Seznam_hercu();
        // The list view really lays row 0 out at the height the bar computed, and each row's
        // tooltip is the actor's name.
        QCOMPARE(seznam_hercu->visualItemRect(seznam_hercu->item(0)).height(), herci->Vyska_radku(0));
        QCOMPARE(herci->Seznam_hercu()->item(0)->toolTip(), QStringLiteral("A"));
    }

    // A photo of the usual size stays within its row: the next name never covers its bottom.
    void fotka_v_radku()
    {
        // A 100×132 image in pure green, so only photo pixels can match the exact colour searched
        // for below.
        QImage fotka(100, 132, QImage::Format_RGB32);
        fotka.fill(Qt::green);
        QVERIFY(fotka.save(Slozka_hercu() + "101.png"));
        herci->Nastavit_herce(QStringLiteral("Tom Hanks (101-t), Meg Ryan (2-m)"));
        QListWidget* seznam_hercu = herci->Seznam_hercu();
        // A tall bar leaves room below the first row, so a photo spilling past it would show in
        // the grab.
        herci->resize(herci->width(), 600);
        const QRect prvni = seznam_hercu->visualItemRect(seznam_hercu->item(0));
        QVERIFY(seznam_hercu->viewport()->height() > prvni.bottom() + 20);
        const QImage obraz = seznam_hercu->viewport()->grab().toImage();
        int spodek_fotky = -1;
        // Records the lowest pixel row holding the pure green; it stays -1 if the photo was never
        // drawn.
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) == qRgb(0, 255, 0))
                    spodek_fotky = y;
        QVERIFY(spodek_fotky > prvni.top());
        QVERIFY2(spodek_fotky <= prvni.bottom(), qPrintable(QStringLiteral("%1 > %2").arg(spodek_fotky).arg(prvni.bottom())));
    }

    void pismo_podle_nejdelsiho_slova()
    {
        // A 35-letter word cannot fit at the usual size 9. The font shrinks to the largest point
        // size at which the word is at most 98 px wide in Tahoma, one size more exceeds it, and
        // this applies to that actor only: Jan Novák keeps 9.
        const QString dlouhe = QStringLiteral("Wolfeschlegelsteinhausenbergerdorff");
        herci->Nastavit_herce(QStringLiteral("Hubert %1 (1-h), Jan Novák (2-j)").arg(dlouhe));
        const int body = herci->Velikost_pisma(0);
        QVERIFY(body < 9);
        QVERIFY(QFontMetrics(QFont(QStringLiteral("Tahoma"), body)).horizontalAdvance(dlouhe) <= 98);
        QVERIFY(QFontMetrics(QFont(QStringLiteral("Tahoma"), body + 1)).horizontalAdvance(dlouhe) > 98);
        QCOMPARE(herci->Velikost_pisma(1), 9);
        // A two-line name is taller than a one-line one.
        herci->Nastavit_herce(QStringLiteral("Maximilian Alexander von Hohenberg Schwarzenberg (1-m), Jan (2-j)"));
        // A long name that wraps onto two lines makes its row taller than a one-line name.
        QVERIFY(herci->Vyska_radku(0) > herci->Vyska_radku(1));
    }

    void cervena_jmena()
    {
        herci->Nastavit_herce(QStringLiteral("Tom Hanks (1-t), Meg Ryan (2-m), Bill Pullman (3-b)"));
        // Reads every row's highlight state into one list, so each check compares the whole bar at
        // once.
        const auto cervene = [this] {
            QList<bool> c;
            for (int r = 0; r < herci->Pocet_hercu(); ++r)
                c << herci->Zvyrazneny(r);
            return c;
        };
        QCOMPARE(cervene(), (QList<bool>{false, false, false}));
        // The text filter "hanks+RYAN" highlights Tom Hanks and Meg Ryan, letter case aside.
        herci->Nastavit_text_filtru_hercu(QStringLiteral("hanks+RYAN"));
        QCOMPARE(cervene(), (QList<bool>{true, true, false}));
        // A new film keeps the filter's colouring.
        herci->Nastavit_herce(QStringLiteral("Bill Pullman (3-b), Tom Hanks (1-t)"));
        QCOMPARE(cervene(), (QList<bool>{false, true}));
        Podminky_filtru p;
        p.herci = QStringLiteral("pullman");
        // A prepared filter whose herci condition is "pullman" takes over from the text filter. f
        // outlives every use below, since only its address is handed over.
        const Pripraveny_filtr f(p);
        herci->Nastavit_filtr_hercu(&f);
        QCOMPARE(cervene(), (QList<bool>{true, false}));
        // Counts strongly red pixels (red above 180, green and blue below 80) in a grab of the
        // list, so the check covers what is drawn, not only the state.
        const auto cervenych_bodu = [this] {
            const QImage obraz = herci->Seznam_hercu()->viewport()->grab().toImage();
            int n = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x) {
                    const QColor c = obraz.pixelColor(x, y);
                    n += c.red() > 180 && c.green() < 80 && c.blue() < 80;
                }
            return n;
        };
        QVERIFY(cervenych_bodu() > 0);  // the name is really drawn red
        // A null filter clears the highlighting both in the state and on screen.
        herci->Nastavit_filtr_hercu(nullptr);
        QCOMPARE(cervene(), (QList<bool>{false, false}));
        QCOMPARE(cervenych_bodu(), 0);
    }

    void tlacitka_postranni_listy()
    {
        // The double blank before "(162" checks that the name loses its trailing blanks. Actors
        // present enable both buttons.
        herci->Nastavit_herce(QStringLiteral("Tom Hanks  (162-tom-hanks), Meg Ryan (44-meg-ryan)"));
        QPushButton* csfd = Prvek<QPushButton>("csfd_herce");
        QPushButton* kde = Prvek<QPushButton>("kde_hraje");
        QVERIFY(csfd->isEnabled());
        QVERIFY(kde->isEnabled());

        // Row 1 is Meg Ryan, so the page address below uses her key.
        herci->Nastavit_aktualni_radek(1);
        // A page button: the right button copies the address, the left one opens it and hands the
        // focus back.
        QGuiApplication::clipboard()->setText(QStringLiteral("předtím"));
        QTest::mouseClick(csfd, Qt::RightButton);
        // The address is the base from initTestCase plus "/tvurce/", the full key and a final "/".
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://127.0.0.1:9/tvurce/44-meg-ryan/"));
        QVERIFY(otevrene.isEmpty());
        QSignalSpy fokus(herci, &Herci_f::vratitFokus);
        QTest::mouseClick(csfd, Qt::LeftButton);
        QCOMPARE(otevrene, QList<QUrl>{QUrl("http://127.0.0.1:9/tvurce/44-meg-ryan/")});
        QCOMPARE(fokus.count(), 1);
        // Return in the list opens the current actor's page too, adding a second entry.
        QTest::keyClick(herci->Seznam_hercu(), Qt::Key_Return);
        QCOMPARE(otevrene.size(), 2);
        QCOMPARE(otevrene.last(), QUrl("http://127.0.0.1:9/tvurce/44-meg-ryan/"));

        // kdeHraje carries the current row's name, here Tom Hanks after the row change below.
        QSignalSpy kde_hraje(herci, &Herci_f::kdeHraje);
        herci->Nastavit_aktualni_radek(0);
        QTest::mouseClick(kde, Qt::LeftButton);
        QCOMPARE(kde_hraje.count(), 1);
        QCOMPARE(kde_hraje.at(0).at(0).toString(), QStringLiteral("Tom Hanks"));  // trailing blanks gone

        // Empty actors disable both buttons and the list itself.
        herci->Nastavit_herce({});
        QVERIFY(!csfd->isEnabled());
        QVERIFY(!kde->isEnabled());
        QVERIFY(!herci->Seznam_hercu()->isEnabled());
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because Q_OBJECT sits in this .cpp.
QTEST_MAIN(Test_detail)
#include "test_detail.moc"
