// Opening and saving lists with every question they ask, side files, recent lists and backups.
#include "list/seznam.h"
#include "list/vedlejsi_soubory.h"
#include "list/xls.h"
#include "list/zalohy.h"
#include "support/nastaveni_testu.h"
#include "platforma/cesty.h"
#include "support/limit_velikosti.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"
#include "zaklad/hodiny.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a film row with a title, an optional note, a ČSFD address that within one run depends
// only on the title (qHash of it modulo 100000), and the text "0" in the vybrano column.
Radek_filmu Film(const QString& nazev, const QString& poznamka = {})
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    r[Sloupec::note] = poznamka;
    r[Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/") + QString::number(qHash(nazev) % 100000);
    r[Sloupec::vybrano] = QStringLiteral("0");
    return r;
}

}  // namespace

// Each test runs with new folders from Slozky_pripadu, default settings and a clock that reads 18
// April 2026 14:05:00 and gains one second per reading.
class Test_seznam : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    // Shared by every Seznam a test creates. Tests change it through Zmenit, and init restores the
    // defaults.
    Spravce_nastaveni nastaveni;
    // Counts the clock readings. It is reset in init, so the first reading in each test is
    // 14:05:00.
    int sekundy = 0;

    // Paths inside the folder of the current case.
    QString Cesta(const QString& nazev) const { return slozky->slozka.filePath(nazev); }

    // A saved list with the given films at `cesta`.
    void Pripravit_seznam(const QString& cesta, const std::vector<Radek_filmu>& filmy)
    {
        // Writes the workbook with Zapsat_sesit on a throwaway Seznam instead of going through
        // Ulozit. A failed QVERIFY here only leaves this helper, but the failure is still recorded
        // for the test.
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky(filmy);
        s.cesta = cesta;
        QVERIFY(s.Zapsat_sesit(cesta));
    }

private slots:
    void init()
    {
        // A fresh Slozky_pripadu for every test; cleanup resets it.
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
        // Reset here, or the times would carry on from the previous test and the "20260418140500"
        // check below would fail.
        sekundy = 0;
        // Every call of the clock is one second later, so backups get distinct names.
        Nastavit_hodiny([this] { return QDateTime(QDate(2026, 4, 18), QTime(14, 5, 0)).addSecs(sekundy++); });
    }
    void cleanup()
    {
        // The clock is cleared before the folders go, so the lambda holding this is not used past
        // the test.
        Nastavit_hodiny({});
        slozky.reset();
    }

    // Saving through the dialog and reopening must give back every saved cell unchanged.
    void ulozeni_a_otevreni_zachova_bunky()
    {
        Skriptovane_otazky o;
        Seznam s(nastaveni);
        // A list never saved before asks for a name even with a path set, so the first scripted
        // answer is the name.
        s.nikdy_neulozeny = true;
        // The note holds a newline, a tab, "|" and straight quotes, and the title holds Czech
        // typographic quotes. Each must survive the workbook.
        Radek_filmu zvlastni = Film("Pelíšky „1999“", "řádek 1\nřádek 2\ttab | svislítko \"uvozovky\"");
        // The files cell keeps its "path (size)|" form. The path itself contains parentheses, and
        // the size is larger than 32 bits.
        zvlastni[Sloupec::files] = "/filmy/Pelíšky (2).mkv (1234567890123)|";
        s.tabulka.Nahradit_radky({zvlastni, Film("Žiletky"), Film("")});
        // Marking row 0 as changed stamps its date with the clock: the first reading, 14:05:00,
        // gives "20260418140500".
        s.Prepnout_zmeneno(true, 0);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::date), QString("20260418140500"));

        // The answer ends in ".XLS", which is not accepted as the extension, so ".xls" is appended
        // and the file becomes "můj seznam.XLS.xls".
        o.odpovedi << Cesta("můj seznam.XLS");
        QVERIFY(s.Ulozit(Rezim_ulozeni::s_dialogem));
        const QString cesta = Cesta("můj seznam.XLS.xls");
        QVERIFY(QFileInfo::exists(cesta));
        QCOMPARE(s.cesta, cesta);
        QVERIFY(!s.zmeneno && !s.nikdy_neulozeny);
        // The window title shows the file name without its ".xls".
        QCOMPARE(s.Nazev_okna(), QString("můj seznam.XLS - Kinotrax"));
        QCOMPARE(nastaveni->seznamy, cesta + "|");
        // The film with an empty title is gone after the save, so the three rows become two.
        QCOMPARE(s.Pocet_filmu(), 2);  // the row without a title was dropped before writing

        Seznam otevreny(nastaveni);
        otevreny.k_otevreni = cesta;
        // A freshly opened list compares all pocet_ulozenych_sloupcu columns with the one that was
        // saved.
        QCOMPARE(otevreny.Otevrit_soubor(), Seznam::Vysledek_otevreni::otevreno);
        QCOMPARE(otevreny.Pocet_filmu(), 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < pocet_ulozenych_sloupcu; ++c)
                QCOMPARE(otevreny.tabulka.Bunka(r, Sloupec_c(c)), s.tabulka.Bunka(r, Sloupec_c(c)));
        QVERIFY(!otevreny.zmeneno);
        // The save dialog is the only question. Opening asked nothing.
        QVERIFY(o.zaznamy.size() == 1 && o.zaznamy[0].druh == "ulozit");
    }

    // Choosing an existing name asks before overwriting. No leads back to the dialog, and Yes
    // keeps the old content as a backup.
    void pripona_a_prepis()
    {
        Skriptovane_otazky o;
        Pripravit_seznam(Cesta("a.xls"), {Film("Stará")});
        const QByteArray stary = Precist_soubor(Cesta("a.xls"));
        Seznam s(nastaveni);
        s.nikdy_neulozeny = true;
        s.tabulka.Nahradit_radky({Film("Nová")});
        // "a.xls" exists: No shows the dialog again, the second name is new.
        o.odpovedi << Cesta("a.xls") << QVariant::fromValue(Odpoved::ne) << Cesta("b");
        QVERIFY(s.Ulozit(Rezim_ulozeni::s_dialogem));
        // zaznamy[0] is the first dialog, so [1] is the overwrite question.
        QCOMPARE(o.zaznamy[1].nazev_okna, QString("Přepis seznamu"));
        QCOMPARE(o.zaznamy[1].text, QString("Chcete seznam přepsat?"));
        QCOMPARE(o.zaznamy[1].typ, Typ_zpravy::varovani);
        QCOMPARE(Precist_soubor(Cesta("a.xls")), stary);
        QVERIFY(QFileInfo::exists(Cesta("b.xls")));
        // Cancelling the dialog.
        o.odpovedi << QString();
        QVERIFY(!s.Ulozit(Rezim_ulozeni::s_dialogem));

        // Saved over the other list after all: that list's last state goes to its backups.
        QVERIFY(Zalohy_seznamu(Cesta("a.xls")).isEmpty());
        o.odpovedi << Cesta("a.xls") << QVariant::fromValue(Odpoved::ano);
        QVERIFY(s.Ulozit(Rezim_ulozeni::s_dialogem));
        const QVector<Zaloha> zalohy = Zalohy_seznamu(Cesta("a.xls"));
        QCOMPARE(zalohy.size(), 1);
        // The single backup holds exactly the bytes a.xls had before it was overwritten.
        QCOMPARE(Precist_soubor(Cesta_zalohy(zalohy[0])), stary);
    }

    // The odpoved column holds -1 when no question is expected and nothing is scripted.
    void otazka_pri_zavreni_data()
    {
        QTest::addColumn<bool>("automaticky");
        QTest::addColumn<bool>("nikdy_neulozeny");
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<bool>("ulozeno");
        // The automatic setting on an already saved list saves without asking.
        QTest::newRow("automaticky") << true << false << -1 << true << true;
        QTest::newRow("ručně, storno") << false << false << int(Odpoved::zrusit) << false << false;
        QTest::newRow("ručně, ne") << false << false << int(Odpoved::ne) << true << false;
        QTest::newRow("ručně, ano") << false << false << int(Odpoved::ano) << true << true;
        // A never-saved list asks even when automatic saving on close is on. No leaves the file as
        // it was.
        QTest::newRow("nový seznam se vždy ptá") << true << true << int(Odpoved::ne) << true << false;
    }
    // Covers the question asked on closing: which answer saves, which cancels the close, and what
    // reaches the file.
    void otazka_pri_zavreni()
    {
        QFETCH(bool, automaticky);
        QFETCH(bool, nikdy_neulozeny);
        QFETCH(int, odpoved);
        QFETCH(bool, vysledek);
        QFETCH(bool, ulozeno);
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::chovani, [&](Nastaveni_programu& n) { n.automaticky_ulozit_pri_zavreni = automaticky; });
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.zalohovat = false; });
        Pripravit_seznam(Cesta("s.xls"), {Film("A")});
        Seznam s(nastaveni);
        s.cesta = Cesta("s.xls");
        s.nikdy_neulozeny = nikdy_neulozeny;
        s.tabulka.Nahradit_radky({Film("B")});
        s.Prepnout_zmeneno(true, -1);
        if (odpoved >= 0)
            o.odpovedi << QVariant::fromValue(Odpoved(odpoved));
        // After Yes, the save dialog and the overwrite question for the existing s.xls follow, so
        // their answers are queued too.
        if (Odpoved(odpoved) == Odpoved::ano)
            o.odpovedi << Cesta("s.xls") << QVariant::fromValue(Odpoved::ano);
        QCOMPARE(s.Ulozit(Rezim_ulozeni::pri_zavreni), vysledek);
        if (odpoved >= 0) {
            QCOMPARE(o.zaznamy[0].nazev_okna, QString("Uložení seznamu"));
            QCOMPARE(o.zaznamy[0].text, QString("Chcete uložit seznam filmů?"));
            QCOMPARE(o.zaznamy[0].tlacitka, Tlacitka::ano_ne_zrusit);
            QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::varovani);
        } else {
            QVERIFY(o.zaznamy.isEmpty());
        }
        Seznam kontrola(nastaveni);
        kontrola.k_otevreni = Cesta("s.xls");
        kontrola.Otevrit_soubor();
        // The file is checked by opening it in a second Seznam: "B" only if the save went through.
        QCOMPARE(kontrola.tabulka.Bunka(0, Sloupec::title), QString(ulozeno ? "B" : "A"));
        QCOMPARE(s.zmeneno, !ulozeno);
    }

    // A save into a folder that does not exist fails: Yes retries, No gives up, and the other list
    // file keeps its bytes.
    void neuspesne_ulozeni_necha_soubor()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.zalohovat = false; });
        Pripravit_seznam(Cesta("s.xls"), {Film("A")});
        const QByteArray stary = Precist_soubor(Cesta("s.xls"));
        Seznam s(nastaveni);
        // The folder "chybí" is never created, so every write fails.
        s.cesta = Cesta("chybí/s.xls");
        s.tabulka.Nahradit_radky({Film("B")});
        s.Prepnout_zmeneno(true, -1);
        o.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        QVERIFY(!s.Ulozit(Rezim_ulozeni::automaticky));
        // Yes led to a second attempt, so the same question appears twice.
        QCOMPARE(o.Texty(), QStringList(2, "Nepodařilo se uložit seznam. Přejete si to zkusit znovu?"));
        QCOMPARE(o.zaznamy[0].nazev_okna, QString("Uložení seznamu"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        QVERIFY(s.zmeneno);
        QCOMPARE(Precist_soubor(Cesta("s.xls")), stary);
    }

    // The watched folders and the ignored entries are written to side files, read back, and
    // removed when emptied. The reader accepts other encodings and line ends.
    void vedlejsi_soubory()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.zalohovat = false; });
        const QString cesta = Cesta("s.xls");
        Seznam s(nastaveni);
        s.cesta = cesta;
        s.tabulka.Nahradit_radky({Film("A")});
        // The "|" in an entry is kept as written, because entries are stored one per line.
        s.sledovane_slozky = {"/filmy/česká", "/mnt/disk|2"};
        s.ignorovane_neexistujici = {"/x.avi"};
        QVERIFY(s.Ulozit(Rezim_ulozeni::automaticky));
        const QString sledovane = Cesta_vedlejsiho_souboru(Vedlejsi_soubor::sledovane_slozky, cesta);
        // Side files live in the data folder under "sledované složky", named after the list, with
        // ".dat" added.
        QCOMPARE(sledovane, slozky->data.path() + "/sledované složky/" + Nazev_vedlejsiho_souboru(cesta) + ".dat");
        // Written as UTF-8 with a byte-order mark, CRLF after every entry.
        QCOMPARE(Precist_soubor(sledovane), QByteArray("\xEF\xBB\xBF/filmy/\xC4\x8D" "esk\xC3\xA1\r\n/mnt/disk|2\r\n"));
        // The ignored list is empty, so no file is written for it.
        QVERIFY(!QFileInfo::exists(Cesta_vedlejsiho_souboru(Vedlejsi_soubor::ignorovane, cesta)));

        Seznam otevreny(nastaveni);
        otevreny.k_otevreni = cesta;
        otevreny.Otevrit_soubor();
        // Otevrit_soubor already loaded the ignored-missing entries. The watched folders arrive
        // only with the call below.
        QCOMPARE(otevreny.ignorovane_neexistujici, QStringList({"/x.avi"}));
        otevreny.Nacist_sledovane_slozky_a_ignorovane();
        QCOMPARE(otevreny.sledovane_slozky, s.sledovane_slozky);

        // Emptied lists delete their files at the next save.
        otevreny.sledovane_slozky.clear();
        QVERIFY(otevreny.Ulozit(Rezim_ulozeni::automaticky));
        QVERIFY(!QFileInfo::exists(sledovane));
        // The ignored-missing list is not empty, so its file stays after the save.
        QVERIFY(QFileInfo::exists(Cesta_vedlejsiho_souboru(Vedlejsi_soubor::ignorovane_neexistujici, cesta)));
        QVERIFY(o.zaznamy.isEmpty());

        // A side file in another encoding announced by its byte-order mark.
        QFile f(sledovane);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A UTF-16 mark and then the literal's 8 char16_t units (16 bytes), leaving out its
        // terminating zero.
        f.write(QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"/a\r\n/č\r\n"), 16));
        f.close();
        QCOMPARE(Nacist_vedlejsi_soubor(sledovane), QStringList({"/a", "/č"}));
        // One edited by hand on Linux, with bare LF and no line end after the last entry.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("/a\n/b c\n/d");
        f.close();
        QCOMPARE(Nacist_vedlejsi_soubor(sledovane), QStringList({"/a", "/b c", "/d"}));
    }

    // A side file that exists but cannot be read asks to retry. The other side files are still
    // read.
    void vedlejsi_soubor_nejde_nacist()
    {
        Skriptovane_otazky o;
        Seznam s(nastaveni);
        s.cesta = Cesta("s.xls");
        // A folder where the file should be: there, but not readable as a file.
        for (Vedlejsi_soubor druh : {Vedlejsi_soubor::ignorovane, Vedlejsi_soubor::ignorovane_neexistujici})
            QVERIFY(QDir().mkpath(Cesta_vedlejsiho_souboru(druh, s.cesta)));
        Zapsat_soubor(Cesta_vedlejsiho_souboru(Vedlejsi_soubor::sledovane_slozky, s.cesta), "/f\r\n");
        // Yes then No for the ignored file, which is why its question comes twice, and a single No
        // for the ignored-missing one.
        o.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne)
                   << QVariant::fromValue(Odpoved::ne);
        s.Nacist_sledovane_slozky_a_ignorovane();
        s.Nacist_ignorovane_neexistujici();
        QCOMPARE(o.Texty(), (QStringList{"Nepodařilo se načíst soubor s ignorovanými. Přejete si to zkusit znovu?",
                                         "Nepodařilo se načíst soubor s ignorovanými. Přejete si to zkusit znovu?",
                                         "Nepodařilo se načíst soubor s ignorovanými neexistujícími. Přejete si to "
                                         "zkusit znovu?"}));
        QCOMPARE(o.zaznamy[0].nazev_okna, QString("Načtení souboru"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        // The readable watched-folders file loads even though its siblings failed.
        QCOMPARE(s.sledovane_slozky, QStringList{"/f"});
        QVERIFY(s.ignorovane.isEmpty());
    }

    // A folder for the side files that cannot be created asks once. The save still counts as done,
    // because the workbook itself was written.
    void slozka_vedlejsich_souboru_nejde_vytvorit()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.zalohovat = false; });
        // A file where the folder should be.
        QFile prekazka(slozky->data.path() + "/sledované složky");
        QVERIFY(prekazka.open(QIODevice::WriteOnly));
        prekazka.close();
        Seznam s(nastaveni);
        s.cesta = Cesta("s.xls");
        s.tabulka.Nahradit_radky({Film("A")});
        s.sledovane_slozky = {"/filmy"};
        s.ignorovane = {"/x"};
        s.Prepnout_zmeneno(true, -1);
        o.odpovedi << QVariant::fromValue(Odpoved::ne);
        QVERIFY(s.Ulozit(Rezim_ulozeni::automaticky));
        QCOMPARE(o.Texty(), QStringList({"Nepodařilo se vytvořit složku pro sledované složky. Přejete si to zkusit znovu?"}));
        QCOMPARE(o.zaznamy[0].nazev_okna, QString("Vytvoření složky"));
        QVERIFY(!s.zmeneno);  // the workbook itself was written
        QVERIFY(!QFileInfo::exists(Cesta_vedlejsiho_souboru(Vedlejsi_soubor::ignorovane, s.cesta)));
    }

    // Data that is not a workbook: plain text, nothing at all, and an eight-byte start with
    // nothing after it.
    void nejde_otevrit_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::newRow("text") << QByteArray("tohle není sešit");
        QTest::newRow("prázdný") << QByteArray();
        QTest::newRow("useknutý") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    }
    // A list that fails to open, after one retry, leaves the Seznam empty and not tied to any
    // file.
    void nejde_otevrit()
    {
        QFETCH(QByteArray, obsah);
        Skriptovane_otazky o;
        QFile f(Cesta("poškozený.xls"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        f.close();
        Seznam s(nastaveni);
        s.cesta = Cesta("předchozí.xls");
        s.tabulka.Nahradit_radky({Film("A")});
        s.k_otevreni = f.fileName();
        // Yes retries once and No gives up, hence two records.
        o.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::neotevreno);
        QCOMPARE(o.zaznamy.size(), 2);
        QCOMPARE(o.zaznamy[0].nazev_okna, QString("Otevření seznamu"));
        QCOMPARE(o.zaznamy[0].text, QString("Nepodařilo se otevřít seznam. Přejete si to zkusit znovu?"));
        QCOMPARE(o.zaznamy[0].typ, Typ_zpravy::chyba);
        QCOMPARE(s.Pocet_filmu(), 0);
        // The path of the previous list is kept, though its films are gone.
        QCOMPARE(s.cesta, Cesta("předchozí.xls"));
        QVERIFY(!s.posledni_chyba.isEmpty());
        // Films added now make a new list: autosave must not write them over the previous one.
        QCOMPARE(s.Nazev_okna(), QString("Kinotrax"));
        s.tabulka.Pridat_radek(Film("B"));
        s.Prepnout_zmeneno(true, 0);
        // Without a list to belong to, autosave must not fire, even though the list is now dirty.
        QVERIFY(!s.Smi_automaticky_ulozit(false, false));
    }

    // Reading an 18-column sheet: cells move to their current columns. Only a value the reader has
    // to repair marks the list as changed.
    void stary_format_a_opravy_oznaci_zmenu()
    {
        Skriptovane_otazky o;
        // The first row is the header and is made of 18 empty cells.
        QVector<QStringList> radky{QStringList(18, QString())};
        QStringList film(18, QString());
        film[0] = "Starý film";
        film[4] = "1999";  // column 4 of an 18-column sheet is the year
        // Column 9 of the old sheet ends up in Sloupec::minLength, as checked below.
        film[9] = "Herec (1-herec)";
        radky << film << QStringList(18, QString());  // a trailing row without a title
        QVERIFY(xls::Zapsat(Cesta("stary.xls"), radky, 18));
        Seznam s(nastaveni);
        s.k_otevreni = Cesta("stary.xls");
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::otevreno);
        // The trailing row without a title is not counted.
        QCOMPARE(s.Pocet_filmu(), 1);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::year), QString("1999"));
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::minLength), QString("Herec (1-herec)"));
        QVERIFY(!s.zmeneno);

        // A year in parentheses is repaired to "2001" when read, and that repair makes the list
        // dirty, so the next save writes it.
        film[4] = "(2001)";
        radky[1] = film;
        QVERIFY(xls::Zapsat(Cesta("stary.xls"), radky, 18));
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::otevreno);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::year), QString("2001"));
        QVERIFY(s.zmeneno);
    }

    // A workbook with only its header row opens as an empty list and becomes the current path.
    void jen_zahlavi()
    {
        Skriptovane_otazky o;
        Pripravit_seznam(Cesta("prázdný.xls"), {});
        Seznam s(nastaveni);
        s.k_otevreni = Cesta("prázdný.xls");
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::otevreno);
        QCOMPARE(s.Pocet_filmu(), 0);
        QCOMPARE(s.cesta, Cesta("prázdný.xls"));
    }

    // The captions follow the settings of the columns whoever changes them.
    void zahlavi_podle_nastaveni()
    {
        // Captions are set once here. The change below must reach them without another call.
        Seznam s(nastaveni);
        s.tabulka.Nazvy_sloupcu(*nastaveni);
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) {
            n.vlastni1_nazev = QStringLiteral("Půjčeno");
            n.zhlednuto_s_datem = true;
        });
        QCOMPARE(s.tabulka.Zahlavi(Sloupec::custom1), QStringLiteral("Půjčeno"));
        // With zhlednuto_s_datem set, the watched column is captioned "Zhlédnuto".
        QCOMPARE(s.tabulka.Zahlavi(Sloupec::watched), QStringLiteral("Zhlédnuto"));
    }

    // Opening the list already first in the recent lists leaves their order alone. Opening another
    // one moves it to the front.
    void posledni_seznamy()
    {
        Skriptovane_otazky o;
        Pripravit_seznam(Cesta("a.xls"), {Film("A")});
        Pripravit_seznam(Cesta("b.xls"), {Film("B")});
        nastaveni.Zmenit(Oblast::seznamy, [&](Nastaveni_programu& n) { n.seznamy = Cesta("a.xls") + "|" + Cesta("b.xls") + "|"; });
        const QString puvodni = nastaveni->seznamy;
        Seznam s(nastaveni);
        s.k_otevreni = Cesta("a.xls");
        s.Otevrit_soubor();
        QCOMPARE(nastaveni->seznamy, puvodni);
        s.k_otevreni = Cesta("b.xls");
        s.Otevrit_soubor();
        QCOMPARE(nastaveni->seznamy, Cesta("b.xls") + "|" + Cesta("a.xls") + "|");
        // Names are shown without folder and ".xls" unless two lists share a name: both "a.xls"
        // keep their full paths, and "/y/b.xls" shows as "b".
        QCOMPARE(Zobrazene_nazvy({"/x/a.xls", "/y/a.xls", "/y/b.xls"}), QStringList({"/x/a.xls", "/y/a.xls", "b"}));
    }

    // The four saves back up verze 0 to 3 before overwriting each one. Only the newest three are
    // kept, newest first.
    void zalohy_nejvyse_tri()
    {
        Skriptovane_otazky o;
        const QString cesta = Cesta("s.xls");
        Pripravit_seznam(cesta, {Film("verze 0")});
        Seznam s(nastaveni);
        s.k_otevreni = cesta;
        s.Otevrit_soubor();
        for (int i = 1; i <= 4; ++i) {
            s.tabulka.Nastavit_bunku(0, Sloupec::title, QStringLiteral("verze %1").arg(i));
            QVERIFY(s.Ulozit(Rezim_ulozeni::automaticky));
        }
        const QVector<Zaloha> zalohy = Zalohy_seznamu(cesta);
        QCOMPARE(zalohy.size(), 3);
        // The fake clock gains a second on each reading, so the backup times differ and sort
        // strictly.
        QVERIFY(zalohy[0].cas > zalohy[1].cas && zalohy[1].cas > zalohy[2].cas);
        QCOMPARE(zalohy[0].cesta_seznamu, cesta);
        // A backup name is the side-file name of the list, "%", then a date starting
        // "2026-04-18-14-".
        QVERIFY(zalohy[0].nazev.startsWith(Nazev_vedlejsiho_souboru(cesta) + "%2026-04-18-14-"));
        // The newest backup holds the state before the last save.
        Seznam z(nastaveni);
        z.k_otevreni = Cesta_zalohy(zalohy[0]);
        z.Otevrit_soubor();
        // The newest backup was taken just before verze 4 was written, so it holds verze 3.
        QCOMPARE(z.tabulka.Bunka(0, Sloupec::title), QString("verze 3"));
        QVERIFY(o.zaznamy.isEmpty());
    }

    // A list is never saved over without its backup: a backup that cannot be made stops the save
    // after the retry question, and a full disk leaves no empty backup behind.
    void bez_zalohy_se_neulozi_data()
    {
        QTest::addColumn<QString>("pricina");
        QTest::newRow("složka záloh nejde vytvořit") << "složka";
        QTest::newRow("plný disk") << "disk";
    }
    // The save must stop when the backup cannot be made. Only one No is scripted, so there is a
    // single question and no retry.
    void bez_zalohy_se_neulozi()
    {
        QFETCH(QString, pricina);
        Skriptovane_otazky o;
        const QString cesta = Cesta("s.xls");
        // The 3000-letter note makes the list much larger than the 1024 passed to Limit_velikosti
        // below.
        Pripravit_seznam(cesta, {Film("uložený", QString(3000, u'ř'))});
        const QByteArray ulozeny = Precist_soubor(cesta);
        Seznam s(nastaveni);
        s.k_otevreni = cesta;
        s.Otevrit_soubor();
        s.tabulka.Nastavit_bunku(0, Sloupec::title, QStringLiteral("změněný"));
        o.odpovedi << QVariant::fromValue(Odpoved::ne);  // no retry
        if (pricina == "složka") {
            // chopped(1) drops the trailing separator, so a file takes the backups folder's name.
            Zapsat_soubor(Slozka_zaloh().chopped(1), QByteArray("soubor místo složky"));
            QVERIFY(!s.Ulozit(Rezim_ulozeni::automaticky));
            QCOMPARE(o.zaznamy.value(0).text, QString("Nepodařilo se vytvořit složku pro zálohy. Přejete si to zkusit znovu?"));
        } else {
            const Limit_velikosti plny(1024);
            QVERIFY(!s.Ulozit(Rezim_ulozeni::automaticky));
            QCOMPARE(o.zaznamy.value(0).text, QString("Nepodařilo se vytvořit zálohu. Přejete si to zkusit znovu?"));
            // The backup that could not be completed leaves nothing behind.
            QVERIFY(Nacist_zalohy().isEmpty());
        }
        QCOMPARE(o.zaznamy.size(), 1);
        // The list on disk is byte for byte what it was before the save.
        QCOMPARE(Precist_soubor(cesta), ulozeny);
    }

    // Backups of a list whose path is too long for a file name, and of lists whose names differ
    // only after a "%": each list finds its own and keeps at most three.
    void zalohy_zvlastnich_cest()
    {
        // Each piece is the phrase repeated four times, and the path nests two such folders,
        // making it longer than a single file name.
        Skriptovane_otazky o;
        const QString kus = QString("Žluťoučký kůň úpěl ďábelské ódy ").repeated(4).trimmed();
        const QString dlouha_slozka = Cesta(kus + "/" + kus);
        QVERIFY(QDir().mkpath(dlouha_slozka));
        const QStringList cesty{dlouha_slozka + "/seznam.xls", Cesta("sleva 50%.xls"), Cesta("sleva 50.xls")};
        for (const QString& cesta : cesty) {
            Pripravit_seznam(cesta, {Film("film")});
            Seznam s(nastaveni);
            s.k_otevreni = cesta;
            s.Otevrit_soubor();
            // Only "sleva 50.xls" ends with "50.xls" ("sleva 50%.xls" ends "50%.xls"), so it is
            // saved once and the other two are saved five times each.
            const int ulozeni = cesta.endsWith("50.xls") ? 1 : 5;
            for (int i = 0; i < ulozeni; ++i) {
                s.tabulka.Nastavit_bunku(0, Sloupec::title, QStringLiteral("verze %1").arg(i));
                QVERIFY(s.Ulozit(Rezim_ulozeni::automaticky));
            }
        }
        QCOMPARE(Zalohy_seznamu(cesty[0]).size(), 3);
        QCOMPARE(Zalohy_seznamu(cesty[1]).size(), 3);
        QCOMPARE(Zalohy_seznamu(cesty[2]).size(), 1);
        // 3 + 3 + 1: no list's backups are counted for another.
        QCOMPARE(Nacist_zalohy().size(), 7);
        QVERIFY(o.zaznamy.isEmpty());
    }

    // A missing list without a backup offers to open another: Yes drops it from the recent lists
    // and makes the next one in them the list to open.
    void chybejici_seznam_bez_zalohy()
    {
        Skriptovane_otazky o;
        const QString cesta = Cesta("pryč.xls");
        nastaveni.Zmenit(Oblast::seznamy, [&](Nastaveni_programu& n) { n.seznamy = cesta + "|" + Cesta("jiný.xls") + "|"; });
        Seznam s(nastaveni);
        s.k_otevreni = cesta;
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::chybi);
        o.odpovedi << QVariant::fromValue(Odpoved::ano);
        QCOMPARE(s.Resit_chybejici_seznam(), Seznam::Volba_chybejiciho::otevrit_jiny);
        QCOMPARE(o.zaznamy[0].text, "Seznam v daném umístění není (" + cesta + "). Přejete si otevřít jiný?");
        QCOMPARE(o.zaznamy[0].nazev_okna, QString("Otevření seznamu"));
        QCOMPARE(nastaveni->seznamy, Cesta("jiný.xls") + "|");
        QCOMPARE(s.k_otevreni, Cesta("jiný.xls"));
    }

    // A missing list with a backup: choosing Obnovit puts the backup back at the list's path and
    // keeps that path to open.
    void chybejici_seznam_se_zalohou()
    {
        Skriptovane_otazky o;
        const QString cesta = Cesta("složka/s.xls");
        QDir().mkpath(Cesta("složka"));
        Pripravit_seznam(cesta, {Film("zálohovaný")});
        QVERIFY(Vytvorit_zalohu(cesta));
        QVERIFY(QDir(Cesta("složka")).removeRecursively());
        nastaveni.Zmenit(Oblast::seznamy, [&](Nastaveni_programu& n) { n.seznamy = cesta + "|"; });
        Seznam s(nastaveni);
        s.k_otevreni = cesta;
        // The answer is the button's index, here "&Obnovit".
        o.odpovedi << 1;  // "&Obnovit"
        QCOMPARE(s.Resit_chybejici_seznam(), Seznam::Volba_chybejiciho::obnoveno);
        const Zaznam_otazky& z = o.zaznamy.at(0);
        QCOMPARE(z.druh, QString("zprava"));
        // The two sentences of the message are joined by "\r".
        QCOMPARE(z.text, "Seznam v daném umístění není (" + cesta + ").\rByla však nalezena jeho záloha, přejete si jej obnovit či otevřít jiný?");
        QCOMPARE(z.nazvy_tlacitek, QStringList({"&Storno", "&Obnovit", "Otevřít &jiný"}));
        // Cancelling the message counts as button 0, "&Storno".
        QCOMPARE(z.vychozi_zruseni, 0);
        QCOMPARE(z.typ, Typ_zpravy::chyba);
        QCOMPARE(s.k_otevreni, cesta);
        // The folder was deleted, so this open succeeding at the original path shows the restore
        // recreated the file there.
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::otevreno);
        QCOMPARE(s.tabulka.Bunka(0, Sloupec::title), QString("zálohovaný"));
    }

    // The autosave writes a snapshot on a worker thread: what changed after it stays dirty, a save
    // asked for meanwhile waits for it, a failed write asks to retry and leaves the file alone.
    void ulozeni_na_pozadi()
    {
        Skriptovane_otazky o;
        const QString cesta = Cesta("s.xls");
        Pripravit_seznam(cesta, {Film("A"), Film("B")});
        Seznam s(nastaveni);
        s.k_otevreni = cesta;
        QCOMPARE(s.Otevrit_soubor(), Seznam::Vysledek_otevreni::otevreno);
        QSignalSpy konec(&s, &Seznam::ulozenoNaPozadi);

        s.tabulka.Nastavit_bunku(0, Sloupec::note, QStringLiteral("před"));
        s.Prepnout_zmeneno(true, 0);
        QVERIFY(s.Ulozit_na_pozadi());
        // While the first background save runs, a second one is refused.
        QVERIFY(!s.Ulozit_na_pozadi());  // one at a time
        // Changed after the snapshot was taken: the file must not get it, and the list must stay
        // dirty.
        s.tabulka.Nastavit_bunku(1, Sloupec::note, QStringLiteral("během"));
        QVERIFY(konec.wait());
        // The signal's first argument is true for a successful write.
        QCOMPARE(konec.at(0).at(0).toBool(), true);
        QVERIFY(s.zmeneno);
        xls::List list;
        QVERIFY(xls::Precist(cesta, list));
        // Row 0 of the read sheet is the header, so film 0 is at radky[1]. The unary + turns the
        // column into an index.
        QCOMPARE(list.radky[1][+Sloupec::note], QString("před"));
        QVERIFY(list.radky[2][+Sloupec::note].isEmpty());
        // The first save over the existing file made its one backup.
        QCOMPARE(Zalohy_seznamu(cesta).size(), 1);

        // Saving while the autosave runs: it waits, then saves what came after.
        QVERIFY(s.Ulozit_na_pozadi());
        // Ulozit waits for the background save, then writes "během", which that save did not
        // include.
        QVERIFY(s.Ulozit(Rezim_ulozeni::automaticky));
        QVERIFY(!s.Uklada_na_pozadi());
        QVERIFY(!s.zmeneno);
        QVERIFY(xls::Precist(cesta, list));
        QCOMPARE(list.radky[2][+Sloupec::note], QString("během"));

        // Nothing changed during the last autosave: the list is clean after it.
        s.tabulka.Nastavit_bunku(0, Sloupec::note, QStringLiteral("potom"));
        s.Prepnout_zmeneno(true, 0);
        QVERIFY(s.Ulozit_na_pozadi());
        QVERIFY(konec.wait());
        QVERIFY(!s.zmeneno);
        QVERIFY(o.zaznamy.isEmpty());

        // A write that fails: the retry question, then the file as it was.
        nastaveni.Zmenit(Oblast::chovani, [](Nastaveni_programu& n) { n.zalohovat = false; });
        const QByteArray ulozeny = Precist_soubor(cesta);
        // Held in an optional so the limit can be lifted as soon as the signal arrives, before the
        // file is read back.
        std::optional<Limit_velikosti> plny(std::in_place, 1024);
        s.tabulka.Nastavit_bunku(0, Sloupec::note, QStringLiteral("neuloží se"));
        s.Prepnout_zmeneno(true, 0);
        // The failed write asks twice: Yes retries, then No gives up.
        o.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        konec.clear();
        QVERIFY(s.Ulozit_na_pozadi());
        QVERIFY(konec.wait());
        plny.reset();
        QCOMPARE(konec.size(), 1);
        QCOMPARE(konec.at(0).at(0).toBool(), false);
        QCOMPARE(o.Texty(), QStringList(2, "Nepodařilo se uložit seznam. Přejete si to zkusit znovu?"));
        QVERIFY(s.zmeneno);
        // Backups are off and the write failed, so the file keeps its earlier bytes.
        QCOMPARE(Precist_soubor(cesta), ulozeny);
    }

    // Smi_automaticky_ulozit allows autosave only for a dirty list that has been saved before, and
    // only when both flags are false.
    void automaticke_ukladani()
    {
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("A")});
        s.cesta = Cesta("s.xls");
        QVERIFY(!s.Smi_automaticky_ulozit(false, false));  // not dirty
        s.Prepnout_zmeneno(true, -1);
        QVERIFY(s.Smi_automaticky_ulozit(false, false));
        QVERIFY(!s.Smi_automaticky_ulozit(true, false));
        QVERIFY(!s.Smi_automaticky_ulozit(false, true));
        s.nikdy_neulozeny = true;
        QVERIFY(!s.Smi_automaticky_ulozit(false, false));
    }
};

QTEST_GUILESS_MAIN(Test_seznam)
#include "test_seznam.moc"
