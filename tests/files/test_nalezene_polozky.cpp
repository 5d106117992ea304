// Renaming and moving found items on real files: a file keeps its extension, a disc is renamed
// and moved as its film folder and its row names its VIDEO_TS or BDMV folder again; nothing is
// overwritten; the forbidden characters of a typed name; a folder moved by copying is checked
// before the original goes.
#include "files/nalezene_polozky.h"
#include "platforma/presun_slozky.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class Test_nalezene_polozky : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> koren;
    QString C(const QString& relativni) const { return koren->filePath(relativni); }

private slots:
    void init() { koren.emplace(); }
    void cleanup() { koren.reset(); }

    void zakazane_znaky()
    {
        QCOMPARE(Odstranit_zakazane_znaky(QStringLiteral("a#b%c&d*e/f:g<h>i?j\\k{l|m}n") + QChar(0) + "o (1999)"),
                 QStringLiteral("abcdefghijklmno (1999)"));
        for (QChar z : QStringLiteral("#%&*/:<>?\\{|}"))
            QVERIFY(Je_zakazany_znak(z));
        QVERIFY(!Je_zakazany_znak(u'č'));
    }

    void prejmenovani()
    {
        Zapsat_soubor(C("F/A.mkv"), 1);
        Zapsat_soubor(C("F/B.mkv"), 1);
        Zapsat_soubor(C("F/Dvd/VIDEO_TS/VIDEO_TS.IFO"), 1);
        Zapsat_soubor(C("F/Bd/BDMV/STREAM/1.m2ts"), 1);
        Zapsat_soubor(C("F/Primo/VIDEO_TS.IFO"), 1);

        Nalezena_polozka a{"A", ".mkv", C("F/")};
        QVERIFY(!Prejmenovat_polozku(a, "B"));  // would overwrite
        QVERIFY(!Prejmenovat_polozku(a, "x/y"));
        QVERIFY(Prejmenovat_polozku(a, "Pelíšky"));
        QCOMPARE(a.Cesta(), C("F/Pelíšky.mkv"));
        QVERIFY(QFileInfo::exists(C("F/Pelíšky.mkv")) && !QFileInfo::exists(C("F/A.mkv")));

        Nalezena_polozka dvd{"Dvd", "", C("F/Dvd/VIDEO_TS")};
        QVERIFY(Prejmenovat_polozku(dvd, "Obecná škola"));
        QCOMPARE(dvd.slozka, C("F/Obecná škola/VIDEO_TS"));
        QVERIFY(QFileInfo::exists(C("F/Obecná škola/VIDEO_TS/VIDEO_TS.IFO")));

        Nalezena_polozka bd{"Název z disku", "", C("F/Bd/BDMV")};
        QVERIFY(Prejmenovat_polozku(bd, "Kolja"));
        QCOMPARE(bd.slozka, C("F/Kolja/BDMV"));
        QCOMPARE(bd.nazev, QStringLiteral("Kolja"));
        QVERIFY(QFileInfo::exists(C("F/Kolja/BDMV/STREAM/1.m2ts")));

        Nalezena_polozka primo{"Primo", "", C("F/Primo")};
        QVERIFY(Prejmenovat_polozku(primo, "Jinak"));
        QCOMPARE(primo.slozka, C("F/Jinak"));
    }

    void presun()
    {
        Zapsat_soubor(C("F/A.mkv"), 1);
        Zapsat_soubor(C("F/Dvd/VIDEO_TS/VIDEO_TS.IFO"), 2);
        Zapsat_soubor(C("F/Dvd/obal.jpg"), 3);
        Zapsat_soubor(C("Cil/A.mkv"), 9);
        Zapsat_soubor(C("Cil/.keep"), 0);

        Nalezena_polozka a{"A", ".mkv", C("F/")};
        QVERIFY(!Presunout_polozku(a, C("Cil")));  // not over another file
        QCOMPARE(a.slozka, C("F/"));
        QVERIFY(Presunout_polozku(a, C("Cil/Pod")) == false);  // no such folder
        QVERIFY(QDir().mkpath(C("Cil/Pod")));
        QVERIFY(Presunout_polozku(a, C("Cil/Pod/")));
        QCOMPARE(a.Cesta(), C("Cil/Pod/A.mkv"));

        // The disc's film folder goes under the name in the list, with what lies beside VIDEO_TS.
        Nalezena_polozka dvd{"Obecná škola", "", C("F/Dvd/VIDEO_TS")};
        QVERIFY(Presunout_polozku(dvd, C("Cil")));
        QCOMPARE(dvd.slozka, C("Cil/Obecná škola/VIDEO_TS"));
        QCOMPARE(Precist_soubor(C("Cil/Obecná škola/obal.jpg")).size(), 3);
        QVERIFY(!QFileInfo::exists(C("F/Dvd")));
    }

    void presun_kopii()
    {
        Zapsat_soubor(C("Z/a/b.mkv"), 5);
        Zapsat_soubor(C("Z/.skryty"), 1);
        QVERIFY(QFile::link("b.mkv", C("Z/a/odkaz")));
        QVERIFY(Kopirovat_a_smazat_slozku(C("Z"), C("K")));
        QCOMPARE(Precist_soubor(C("K/a/b.mkv")).size(), 5);
        QVERIFY(QFileInfo::exists(C("K/.skryty")));
        QVERIFY(QFileInfo(C("K/a/odkaz")).isSymLink());
        QVERIFY(!QFileInfo::exists(C("Z")));

        // A copy that cannot be made in full leaves the original and no half copy.
        Zapsat_soubor(C("Y/a.mkv"), 1);
        Zapsat_soubor(C("Cil"), 1);  // a file where the target's parent should be
        QVERIFY(!Kopirovat_a_smazat_slozku(C("Y"), C("Cil/Y")));
        QVERIFY(QFileInfo::exists(C("Y/a.mkv")));
        QVERIFY(!Presunout_slozku(C("Y"), C("K")));  // not over a folder that exists
        QVERIFY(QFileInfo::exists(C("Y/a.mkv")));

        // The folder itself under another spelling (as letter case is on a file system that
        // ignores it) is only renamed, never copied onto itself; a link to it is another item.
        QVERIFY(Presunout_slozku(C("Y"), C("./Y")));
        QVERIFY(QFileInfo::exists(C("Y/a.mkv")));
        QCOMPARE(QDir(C(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Cil", "K", "Y"}));  // no temporary name left
        QVERIFY(QFile::link(C("Y"), C("odkaz")));
        QVERIFY(!Presunout_slozku(C("Y"), C("odkaz")));
        QVERIFY(QFileInfo::exists(C("Y/a.mkv")));
        // Another hard link to the same file is no other spelling of its name.
        QVERIFY(::link(QFile::encodeName(C("Y/a.mkv")).constData(), QFile::encodeName(C("Y/b.mkv")).constData()) == 0);
        QVERIFY(!Zmenit_zapis_nazvu(C("Y/a.mkv"), C("Y/b.mkv")));
        QCOMPARE(QDir(C("Y")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"a.mkv", "b.mkv"}));
    }
};

QTEST_GUILESS_MAIN(Test_nalezene_polozky)
#include "test_nalezene_polozky.moc"
