// The portable copy: the executable, the lists and the data folder copied without replacing
// anything, the copy's recent lists made relative, and the copy starting portable.
#include "list/prenosna_verze.h"
#include "nastaveni/nastaveni_programu.h"
#include "platforma/datova_slozka.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

class Test_prenosna_verze : public QObject {
    Q_OBJECT
private:
    QTemporaryDir koren;
    QString Cesta(const QString& relativni) const { return koren.filePath(relativni); }

    Nastaveni_programu Nastaveni_v(const QString& slozka) const
    {
        Nastaveni_programu n;
        [&] { QVERIFY(Nacist_nastaveni(Cesta(slozka + "/Kinotrax.ini"), n)); }();
        return n;
    }

private slots:
    void init()
    {
        QVERIFY(koren.isValid());
        QDir(koren.path()).removeRecursively();
        QDir().mkpath(koren.path());
        // The program installed with a list beside it, its data folder elsewhere, a list in a
        // third place and one that has been deleted.
        Zapsat_soubor(Cesta("program/kinotrax"), "program");
        Zapsat_soubor(Cesta("program/vedle.xls"), "vedle");
        Zapsat_soubor(Cesta("program/jiny.txt"), "jiny");
        Zapsat_soubor(Cesta("data/v datech.xls"), "v datech");
        Zapsat_soubor(Cesta("data/obrázky/herci/1.jpg"), "foto");
        Zapsat_soubor(Cesta("data/sledované složky/~x~seznam.dat"), "/filmy\n");
        Zapsat_soubor(Cesta("jinde/daleko.xls"), "daleko");
        Nastaveni_programu n;
        n.seznam = Cesta("data/v datech.xls");
        n.seznamy = Cesta("program/vedle.xls") + "|" + Cesta("data/v datech.xls") + "|" + Cesta("jinde/daleko.xls") + "|"
                    + Cesta("smazany.xls") + "|";
        n.sablona = QStringLiteral("moje");
        QVERIFY(Zapsat_nastaveni(Cesta("data/Kinotrax.ini"), n));
        // Already in the target: the executable and one list, which stay as they are.
        Zapsat_soubor(Cesta("cil/kinotrax"), "starsi program");
        Zapsat_soubor(Cesta("cil/daleko.xls"), "jiny daleko");
    }

    void kopie_s_relativnimi_seznamy()
    {
        QString chyba;
        QVERIFY2(Vytvorit_prenosnou_verzi(Cesta("cil"), Cesta("program/kinotrax"), Cesta("data/"), chyba), qPrintable(chyba));
        QCOMPARE(Precist_soubor(Cesta("cil/kinotrax")), QByteArray("starsi program"));
        QCOMPARE(Precist_soubor(Cesta("cil/daleko.xls")), QByteArray("jiny daleko"));
        QCOMPARE(Precist_soubor(Cesta("cil/vedle.xls")), QByteArray("vedle"));
        QVERIFY(!QFile::exists(Cesta("cil/jiny.txt")));  // only lists come from beside the program
        QCOMPARE(Precist_soubor(Cesta("cil/v datech.xls")), QByteArray("v datech"));
        QCOMPARE(Precist_soubor(Cesta("cil/obrázky/herci/1.jpg")), QByteArray("foto"));
        QCOMPARE(Precist_soubor(Cesta("cil/sledované složky/~x~seznam.dat")), QByteArray("/filmy\n"));
        const Nastaveni_programu n = Nastaveni_v("cil");
        QCOMPARE(n.seznam, QStringLiteral("v datech.xls"));
        QCOMPARE(n.seznamy, QStringLiteral("vedle.xls|v datech.xls|daleko.xls|"));
        QCOMPARE(n.sablona, QStringLiteral("moje"));
        // Settings beside the executable: the copy runs portable.
        QCOMPARE(Urcit_datovou_slozku(Cesta("cil")), Cesta("cil") + "/");
    }

    void kopie_z_prenosne_kopie()
    {
        QString chyba;
        QVERIFY2(Vytvorit_prenosnou_verzi(Cesta("cil"), Cesta("program/kinotrax"), Cesta("data/"), chyba), qPrintable(chyba));
        // The portable copy's own lists are beside it; a list left beside the executable of a
        // portable copy comes along as part of its data.
        QVERIFY(QFile::remove(Cesta("cil/vedle.xls")));
        QVERIFY2(Vytvorit_prenosnou_verzi(Cesta("druha"), Cesta("cil/kinotrax"), Cesta("cil/"), chyba), qPrintable(chyba));
        QCOMPARE(Precist_soubor(Cesta("druha/kinotrax")), QByteArray("starsi program"));
        QCOMPARE(Precist_soubor(Cesta("druha/daleko.xls")), QByteArray("jiny daleko"));
        QCOMPARE(Precist_soubor(Cesta("druha/obrázky/herci/1.jpg")), QByteArray("foto"));
        const Nastaveni_programu n = Nastaveni_v("druha");
        QCOMPARE(n.seznam, QStringLiteral("v datech.xls"));
        QCOMPARE(n.seznamy, QStringLiteral("v datech.xls|daleko.xls|"));
    }

    void zadny_seznam_nezbyl()
    {
        Nastaveni_programu n;
        n.seznamy = Cesta("smazany.xls") + "|";
        QVERIFY(Zapsat_nastaveni(Cesta("data/Kinotrax.ini"), n));
        QString chyba;
        QVERIFY(Vytvorit_prenosnou_verzi(Cesta("cil"), Cesta("program/kinotrax"), Cesta("data/"), chyba));
        QCOMPARE(Nastaveni_v("cil").seznamy, QString());
    }

    void cil_v_datove_slozce_selze()
    {
        QString chyba;
        QVERIFY(!Vytvorit_prenosnou_verzi(Cesta("data/kopie"), Cesta("program/kinotrax"), Cesta("data/"), chyba));
        QVERIFY(!chyba.isEmpty());
        QVERIFY(!QFile::exists(Cesta("data/kopie/kinotrax")));
    }
};

QTEST_GUILESS_MAIN(Test_prenosna_verze)
#include "test_prenosna_verze.moc"
