// The scan of watched folders on real folder trees: ordinary files, DVD and Blu-ray copies with
// their names, what is skipped (other extensions, ignored items and folders, files a film has in
// any letter case, items found already), links back up the tree, names an entry cannot hold, and
// folders that are missing or on a network disk that does not answer.
#include "files/operace_souboru.h"
#include "files/prohledani.h"
#include "list/seznam.h"
#include "platforma/pripojna_mista.h"
#include "support/nastaveni_testu.h"
#include "support/pripojeni.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Radky(const Vysledek_prohledani& v)
{
    QStringList r;
    for (const Nalezena_polozka& p : v.nalezene)
        r << p.nazev + u'|' + p.pripona + u'|' + p.slozka;
    return r;
}

}  // namespace

class Test_prohledani : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    std::optional<QTemporaryDir> koren;

    QString C(const QString& relativni) const { return koren->filePath(relativni); }

    Vysledek_prohledani Prohledat(const Seznam& s)
    {
        Disky d;
        return Prohledat_sledovane_slozky(s, d);
    }

private slots:
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        koren.emplace();
    }
    void cleanup() { koren.reset(); }

    void soubory_dvd_a_bluray()
    {
        for (const char* s : {"Filmy/A.mkv", "Filmy/poznamka.txt", "Filmy/Dvd/VIDEO_TS/VIDEO_TS.IFO",
                              "Filmy/Dvd/VIDEO_TS/VTS_01_0.IFO", "Filmy/Dvd/VIDEO_TS/VTS_01_1.VOB",
                              "Filmy/Bez/VIDEO_TS.IFO", "Filmy/Bez/VTS_01_0.IFO"})
            Zapsat_soubor(C(s), 1);
        for (int i = 0; i < 20; ++i)
            Zapsat_soubor(C(QStringLiteral("Filmy/Disk/BDMV/STREAM/%1.m2ts").arg(i, 5, 10, QChar(u'0'))), 1);
        Zapsat_soubor(C("Filmy/Disk/BDMV/META/DL/bdmt_eng.xml"), "<di:name>Pelíšky</di:name>\r\n<x/>");
        Zapsat_soubor(C("Filmy/Holy/BDMV/STREAM/00001.m2ts"), 1);
        // Binary, without a line break and without "name>": the folder names the disc.
        Zapsat_soubor(C("Filmy/Holy/BDMV/META/DL/bdmt_eng.xml"), QByteArray(1 << 20, '\0'));

        Seznam s(nastaveni);
        s.sledovane_slozky = {C("Filmy")};
        QStringList r = Radky(Prohledat(s));
        // Subfolders come after the folder's files; their order is the file system's.
        QCOMPARE(r.first(), "A|.mkv|" + C("Filmy/"));
        r.sort();
        QCOMPARE(r, (QStringList{"A|.mkv|" + C("Filmy/"), "Bez||" + C("Filmy/Bez"), "Dvd||" + C("Filmy/Dvd/VIDEO_TS"),
                                 "Holy||" + C("Filmy/Holy/BDMV"), "Pelíšky||" + C("Filmy/Disk/BDMV"),
                                 "VTS_01_1|.VOB|" + C("Filmy/Dvd/VIDEO_TS/")}));
    }

    void co_se_preskakuje()
    {
        for (const char* s : {"F/Ma.mkv", "F/Ignorovany.avi", "F/Ign/x.mkv", "F/Dvd/VIDEO_TS/VIDEO_TS.IFO",
                              "F/Dvd/VIDEO_TS/VTS_01_1.VOB", "F/Novy.mkv", "F/Pod/Novy2.mkv", "Jina/J.mkv",
                              "Ignorovana/I.mkv", "F/Bd/BDMV/STREAM/00001.m2ts"})
            Zapsat_soubor(C(s), 1);
        Seznam s(nastaveni);
        Radek_filmu film;
        film[Sloupec::title] = "Má";
        // The same files under another letter case; the Blu-ray's folder with a separator.
        film[Sloupec::files] = C("F/ma.MKV") + " (1)|" + C("F/Bd/BDMV/") + " (1)|";
        s.tabulka.Nahradit_radky({film});
        // Overlapping watched folders, a missing one, one that is ignored itself.
        s.sledovane_slozky = {C("F"), C("F/Pod"), C("Neni"), C("Ignorovana"), C("Jina/")};
        s.ignorovane = {C("F/Ignorovany.avi"), C("F/Ign"), C("F/Dvd/VIDEO_TS"), C("Ignorovana"),
                        // Exact texts only: the folder without its separator is a different text.
                        C("Jina")};
        QStringList r = Radky(Prohledat(s));
        r.sort();
        QCOMPARE(r, (QStringList{"J|.mkv|" + C("Jina/"), "Novy2|.mkv|" + C("F/Pod/"), "Novy|.mkv|" + C("F/")}));
    }

    void nazvy_ktere_nelze_ulozit_a_smycky()
    {
        Zapsat_soubor(C("F/Svisla|cara.mkv"), 1);
        Zapsat_soubor(C("F/Pod/B.mkv"), 1);
        // A link to a parent folder would lead round for ever.
        QVERIFY(QFile::link(C("F"), C("F/Pod/Zpet")));
        Seznam s(nastaveni);
        s.sledovane_slozky = {C("F")};
        const Vysledek_prohledani v = Prohledat(s);
        QCOMPARE(Radky(v), (QStringList{"B|.mkv|" + C("F/Pod/")}));
        QCOMPARE(v.nelze_pridat, (QStringList{C("F/Svisla|cara.mkv")}));
    }

    void nedostupny_sitovy_disk()
    {
        Zapsat_soubor(C("F/A.mkv"), 1);
        Falesna_pripojna_mista f;
        f.pripojena.push_back({koren->path(), "nfs4"});
        f.neodpovidajici = QStringList{koren->path()};
        Seznam s(nastaveni);
        s.sledovane_slozky = {C("F"), C("F")};
        QVERIFY(Prohledat(s).nalezene.empty());
        QCOMPARE(f.dotazovane, (QStringList{koren->path()}));
    }
};

QTEST_GUILESS_MAIN(Test_prohledani)
#include "test_prohledani.moc"
