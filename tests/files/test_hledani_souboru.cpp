// The add dialog's file search as a plain function on a small folder tree: what it finds and in
// which order, what it skips silently (the dialog's own rows, ignored folders, other extensions)
// and what it reports as skipped (files the list has, ignored files), files chosen by the user,
// and paths an entry cannot hold.
#include "files/hledani_souboru.h"
#include "files/soubory_filmu.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

class Test_hledani_souboru : public QObject {
    Q_OBJECT

    QTemporaryDir koren;

    QString Cesta(const QString& relativni) const { return koren.filePath(relativni); }

    Zadani_hledani_souboru Zadani(const QStringList& cesty) const
    {
        Zadani_hledani_souboru z;
        z.cesty = cesty;
        z.maska = QStringLiteral("**.*");
        z.koncovky = video_koncovky;
        return z;
    }

private slots:
    void initTestCase()
    {
        for (const char* soubor : {"a.mkv", "b.mkv", "c.txt", "Podslozka/d.avi", "Podslozka/e.mkv", "Ignorovana/f.mkv",
                                   "Vybrane/x.mkv", "Vybrane/y.txt", "Svisla|cara/g.mkv"})
            Zapsat_soubor(Cesta(QString::fromUtf8(soubor)), 3);
    }

    void slozka_se_podslozkami()
    {
        Zadani_hledani_souboru z = Zadani({koren.path()});
        z.v_dialogu = {Cesta("a.mkv").toLower()};
        z.soubory_seznamu = {{Cesta("b.mkv").toLower(), 4}};
        z.ignorovane = {Cesta("Ignorovana"), Cesta("Podslozka/e.mkv"), Cesta("Vybrane/x.mkv")};
        const Vysledek_hledani_souboru v = Hledat_soubory(z);

        QStringList nazvy, zaznamy;
        for (const Nalezeny_soubor& n : v.nalezene) {
            nazvy << n.nazev;
            zaznamy << n.zaznam;
        }
        QCOMPARE(nazvy, (QStringList{"d"}));
        QCOMPARE(zaznamy, (QStringList{Text_zaznamu(Cesta("Podslozka/d.avi"), 3)}));
        QCOMPARE(v.nalezene[0].polozka, Cesta("Podslozka/d.avi"));

        // The list's file first, then the ignored ones after the row found before them.
        QCOMPARE(int(v.vynechane.size()), 3);
        QCOMPARE(v.vynechane[0].polozka, Cesta("b.mkv"));
        QCOMPARE(v.vynechane[0].nazev, QStringLiteral("b.mkv"));
        QCOMPARE(v.vynechane[0].film, 4);
        QCOMPARE(v.vynechane[0].nalezenych_pred, 0);
        QCOMPARE(v.vynechane[1].polozka, Cesta("Podslozka/e.mkv"));
        QCOMPARE(v.vynechane[1].film, -1);
        QCOMPARE(v.vynechane[1].nalezenych_pred, 1);
        QCOMPARE(v.vynechane[2].polozka, Cesta("Vybrane/x.mkv"));
        QCOMPARE(v.vynechane[2].nalezenych_pred, 1);

        QCOMPARE(v.nelze_pridat, QStringList{Cesta("Svisla|cara/g.mkv")});
    }

    void nazev_podle_slozky_a_maska()
    {
        Zadani_hledani_souboru z = Zadani({Cesta("Podslozka")});
        z.podle_nazvu_slozky = true;
        z.maska = QStringLiteral("*E*.*");
        const Vysledek_hledani_souboru v = Hledat_soubory(z);
        QCOMPARE(int(v.nalezene.size()), 1);
        QCOMPARE(v.nalezene[0].nazev, QStringLiteral("Podslozka"));
        QCOMPARE(v.nalezene[0].polozka, Cesta("Podslozka/e.mkv"));
    }

    void vybrane_soubory_data()
    {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QStringList>("nazvy");
        QTest::newRow("bez filtru") << "" << QStringList{"x"};
        QTest::newRow("filtr v nazvu") << "X" << QStringList{"x"};
        QTest::newRow("filtr jinde") << "z" << QStringList{};
    }
    void vybrane_soubory()
    {
        QFETCH(QString, filtr);
        QFETCH(QStringList, nazvy);
        // A file the user chose is taken although it is on the ignored list; the list's files
        // still count; the filter applies to every chosen file.
        Zadani_hledani_souboru z = Zadani({Cesta("Vybrane/x.mkv"), Cesta("Vybrane/y.txt"), Cesta("b.mkv")});
        z.filtr = filtr;
        z.ignorovane = {Cesta("Vybrane/x.mkv"), Cesta("Vybrane")};
        z.soubory_seznamu = {{Cesta("b.mkv").toLower(), 0}};
        const Vysledek_hledani_souboru v = Hledat_soubory(z);
        QStringList nalezene;
        for (const Nalezeny_soubor& n : v.nalezene)
            nalezene << n.nazev;
        QCOMPARE(nalezene, nazvy);
        QCOMPARE(int(v.vynechane.size()), filtr.isEmpty() ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(Test_hledani_souboru)
#include "test_hledani_souboru.moc"
