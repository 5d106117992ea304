// The check of the films' files on real files in a temporary folder: every policy for missing
// files, the answers of "Soubor neexistuje" that change the outcome, the ignored-missing list,
// the rule of the connected disk (made-up mount points), refreshed sizes and the removal of the
// films left without files.
#include "files/kontrola_souboru.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "platforma/pripojna_mista.h"
#include "support/nastaveni_testu.h"
#include "support/pripojeni.h"
#include "support/skriptovane_otazky.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a film row. The files cell joins the entries with '|' and adds a trailing '|', so {"x
// (1)", "y (1)"} becomes "x (1)|y (1)|" and an empty list becomes an empty cell. The fixed old
// date lets rezimy tell which rows got a new time stamp.
Radek_filmu Film(const QString& nazev, const QStringList& zaznamy, bool serial = false)
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    r[Sloupec::serial] = serial ? QStringLiteral("1") : QStringLiteral("0");
    r[Sloupec::files] = zaznamy.isEmpty() ? QString() : zaznamy.join(u'|') + u'|';
    r[Sloupec::date] = QStringLiteral("20000101000000");
    return r;
}

using O = Odpoved_neexistujiciho;

// Answers "Soubor neexistuje" from a queue and records what it was asked.
class Skriptovany_dotaz : public Dotaz_neexistujiciho {
public:
    QList<O> odpovedi;
    QStringList dotazy;  // "Film: title: path"
    O Zeptat_se(bool serial, const QString& nazev, const QString& cesta) override
    {
        // Records each question as "Film: title: path" or "Seriál: title: path", so a case can
        // check which files were asked about and in what order.
        dotazy << QStringLiteral("%1: %2: %3").arg(serial ? "Seriál" : "Film", nazev, cesta);
        // An empty queue answers nechat_vsechny. zavreni_dialogu_nechava_vse relies on this to
        // stand for the dialog closed without a button.
        return odpovedi.isEmpty() ? O::nechat_vsechny : odpovedi.takeFirst();
    }
};

}  // namespace

class Test_kontrola_souboru : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    // Optional, so init can make a fresh temporary folder for each case and cleanup can delete it.
    std::optional<QTemporaryDir> slozka;

    QString C(const QString& nazev) const { return slozka->filePath(nazev); }
    // An entry of a file in the temporary folder.
    QString Z(const QString& nazev, qint64 velikost = 1) const { return Text_zaznamu(C(nazev), velikost); }

    // One "title=files cell" string per row, in list order, which is the form the cases compare.
    QStringList Soubory(const Seznam& s) const
    {
        QStringList v;
        for (int r = 0; r < s.Pocet_filmu(); ++r)
            v << s.tabulka.Bunka(r, Sloupec::title) + u'=' + s.tabulka.Bunka(r, Sloupec::files);
        return v;
    }

    Vysledek_kontroly Zkontrolovat(Seznam& s, Pokud_neexistuje rezim, Dotaz_neexistujiciho* dotaz = nullptr,
                                   bool podminka_disk = false)
    {
        // A fresh Disky for each check. podminka_disk turns on the connected-disk rule that
        // disk_neni_pripojen tests.
        Disky d;
        return Kontrola_souboru(s, *nastaveni, {rezim, podminka_disk}, dotaz, d);
    }

private slots:
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        slozka.emplace();
        // Only B.mkv (5 bytes) and D.mkv (1 byte) exist; every other file named in the cases is
        // missing.
        Zapsat_soubor(C("B.mkv"), 5);
        Zapsat_soubor(C("D.mkv"), 1);
    }
    void cleanup() { slozka.reset(); }

    void rezimy_data()
    {
        // The int is cast to Pokud_neexistuje; the rows use values 0, 2 and 3.
        QTest::addColumn<int>("rezim");
        QTest::addColumn<QStringList>("soubory");
        QTest::addColumn<QStringList>("odebrane_filmy");
        QTest::addColumn<int>("ponechanych");
        // "Dva" has two missing files, "AB" a missing A2 and B whose stored size is out of date,
        // "Ign" a missing file the user chose to keep, "Bez" none.
        // "%" stands for the temporary folder.
        QTest::newRow("neodebírat") << 0
                                    << QStringList{"Dva=%A.mkv (1)|%C.mkv (1)|", "AB=%B.mkv (5)|%A2.mkv (1)|",
                                                   "Ign=%I.mkv (1)|", "Bez="}
                                    << QStringList{} << 4;
        // In mode 2, A2.mkv leaves AB's cell and Dva's cell becomes empty. In mode 3, Dva is
        // removed as a film. B.mkv stays in every mode, and its stored size 3 is refreshed to 5,
        // which is the single obnovene_velikosti.
        QTest::newRow("odebrat") << 2 << QStringList{"Dva=", "AB=%B.mkv (5)|", "Ign=%I.mkv (1)|", "Bez="}
                                 << QStringList{} << 1;
        QTest::newRow("odebrat i film") << 3 << QStringList{"AB=%B.mkv (5)|", "Ign=%I.mkv (1)|", "Bez="}
                                        << QStringList{"Dva"} << 1;
    }

    void rezimy()
    {
        QFETCH(int, rezim);
        QFETCH(QStringList, soubory);
        QFETCH(QStringList, odebrane_filmy);
        QFETCH(int, ponechanych);
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("Dva", {Z("A.mkv"), Z("C.mkv")}), Film("AB", {Z("A2.mkv"), Z("B.mkv", 3)}),
                                  Film("Ign", {Z("I.mkv")}), Film("Bez", {})});
        s.ignorovane_neexistujici = {C("I.mkv")};
        const Vysledek_kontroly v = Zkontrolovat(s, Pokud_neexistuje(rezim));
        // Expands "%" to the folder path with its slash so the rows match real entries.
        soubory.replaceInStrings("%", slozka->path() + u'/');
        QCOMPARE(Soubory(s), soubory);
        QCOMPARE(v.odebrane_filmy, odebrane_filmy);
        QCOMPARE(v.ponechane.size(), ponechanych);
        QCOMPARE(v.obnovene_velikosti, 1);
        QVERIFY(s.zmeneno);
        // Only the films that changed get a new time stamp.
        QCOMPARE(s.tabulka.Bunka(s.Pocet_filmu() - 2, Sloupec::date), QStringLiteral("20000101000000"));
        QVERIFY(s.tabulka.Bunka(s.Pocet_filmu() - 3, Sloupec::date) != QStringLiteral("20000101000000"));
    }

    void disk_neni_pripojen()
    {
        Falesna_pripojna_mista f;
        // A path under a made-up mount point that is not connected.
        const QString usb = QStringLiteral("/media/kinotrax/Odpojeny/film.mkv");
        // With the disk rule, the unreachable USB file is kept and its film stays. Without it, the
        // file counts as missing and "USB" is removed as a film.
        for (bool podminka : {true, false}) {
            Seznam s(nastaveni);
            s.tabulka.Nahradit_radky({Film("USB", {Text_zaznamu(usb, 1)}), Film("Jinde", {Z("A.mkv"), Z("D.mkv")})});
            const Vysledek_kontroly v = Zkontrolovat(s, Pokud_neexistuje::odebrat_i_film, nullptr, podminka);
            // A missing file elsewhere goes either way.
            QCOMPARE(v.odebrane_soubory.contains(C("A.mkv")), true);
            QCOMPARE(v.odebrane_filmy, podminka ? QStringList{} : QStringList{"USB"});
            QCOMPARE(v.ponechane, podminka ? QStringList{usb} : QStringList{});
        }
    }

    void zeptat_se()
    {
        Skriptovane_otazky otazky;
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("Tři", {Z("T1.mkv"), Z("T2.mkv"), Z("T3.mkv")}),
                                  Film("Pryč", {Z("P1.mkv"), Z("P2.mkv")}, true), Film("Další", {Z("X.mkv"), Z("Y.mkv")}),
                                  Film("Náhrada", {Z("N.mkv"), Z("M.mkv")}), Film("Zbytek", {Z("R1.mkv"), Z("R2.mkv")})});
        Skriptovany_dotaz d;
        // Trace: Tři keeps the film after its first question, so T1 to T3 join the ignored list.
        // Pryč, a series, is removed. Další loses X and keeps Y on the ignored list. Náhrada's N
        // is replaced by D.mkv, and M's replacement is cancelled, so M stays but is not ignored.
        // Zbytek removes everything after R1 without asking about R2, leaving an empty cell but
        // the film still listed.
        d.odpovedi = {O::nechat_film, O::odebrat_film, O::odebrat_soubor, O::nechat_soubor, O::nahradit, O::nahradit,
                      O::odebrat_vsechny};
        // The first "Nahradit" picks D.mkv, the second is cancelled.
        otazky.odpovedi = {C("D.mkv"), QString()};
        const Vysledek_kontroly v = Zkontrolovat(s, Pokud_neexistuje::zeptat_se, &d);
        QCOMPARE(d.dotazy, (QStringList{"Film: Tři: " + C("T1.mkv"), "Seriál: Pryč: " + C("P1.mkv"),
                                        "Film: Další: " + C("X.mkv"), "Film: Další: " + C("Y.mkv"),
                                        "Film: Náhrada: " + C("N.mkv"), "Film: Náhrada: " + C("M.mkv"),
                                        "Film: Zbytek: " + C("R1.mkv")}));
        QCOMPARE(Soubory(s), (QStringList{"Tři=" + Z("T1.mkv") + "|" + Z("T2.mkv") + "|" + Z("T3.mkv") + "|",
                                          "Další=" + Z("Y.mkv") + "|", "Náhrada=" + Z("D.mkv") + "|" + Z("M.mkv") + "|",
                                          "Zbytek="}));
        QCOMPARE(v.odebrane_filmy, QStringList{"Pryč"});
        QCOMPARE(s.ignorovane_neexistujici, (QStringList{C("T1.mkv"), C("T2.mkv"), C("T3.mkv"), C("Y.mkv")}));
        QCOMPARE(otazky.zaznamy.size(), 2);
        // The first file chooser opens in the temporary folder with the video filter; the recorded
        // text joins the two with '|'.
        QCOMPARE(otazky.zaznamy[0].text, slozka->path() + u'|' + Filtr_video_souboru());
    }

    void zavreni_dialogu_nechava_vse()
    {
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("A", {Z("A.mkv")}), Film("B", {Z("B2.mkv"), Z("C.mkv")})});
        // With an empty queue, the first answer keeps everything. Only one question is asked, and
        // all three missing files (A, B2 and C) go on the ignored list with their cells unchanged.
        Skriptovany_dotaz d;  // closed without a button
        Zkontrolovat(s, Pokud_neexistuje::zeptat_se, &d);
        QCOMPARE(d.dotazy.size(), 1);
        QCOMPARE(s.ignorovane_neexistujici, (QStringList{C("A.mkv"), C("B2.mkv"), C("C.mkv")}));
        QCOMPARE(Soubory(s), (QStringList{"A=" + Z("A.mkv") + "|", "B=" + Z("B2.mkv") + "|" + Z("C.mkv") + "|"}));
    }

    void odebrat_filmy_bez_souboru()
    {
        Seznam s(nastaveni);
        s.tabulka.Nahradit_radky({Film("S", {Z("D.mkv")}), Film("Prázdný", {}), Film("Poslední", {})});
        // Prázdný and Poslední have no files and are removed, giving 2.
        QCOMPARE(Odebrat_filmy_bez_souboru(s), 2);
        QCOMPARE(Soubory(s), (QStringList{"S=" + Z("D.mkv") + "|"}));
        Odebrat_filmy(s, {0}, false);
        s.tabulka.Nahradit_radky({Film("Jediný", {})});
        // After S is removed, a one-row list whose only film has no files gives 1 and an empty
        // list, so a sole last row is removed too.
        QCOMPARE(Odebrat_filmy_bez_souboru(s), 1);
        QCOMPARE(s.Pocet_filmu(), 0);
    }
};

QTEST_GUILESS_MAIN(Test_kontrola_souboru)
#include "test_kontrola_souboru.moc"
