// kinotrax-cli prohledat, kontrola and umisteni on a list with real files: what the scan prints,
// what the check removes, keeps and refreshes under each mode, where the search finds moved files
// and what it rewrites, that only a changed list is saved (with its backup) and a dry run saves
// nothing, and the arguments they refuse.
#include "list/vedlejsi_soubory.h"
#include "platforma/datova_slozka.h"
#include "support/sesit.h"
#include "support/soubory.h"
#include "support/spusteni_cli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Each test gets fresh folders and the same data folder in this process and in the child, so side
// files written here are the ones that prohledat reads.
class Test_cli_soubory : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> xdg, slozka;

    QString C(const QString& nazev) const { return slozka->filePath(nazev); }
    Vysledek_cli Spustit(const QStringList& argumenty) { return Spustit_cli(argumenty, xdg->path()); }

    // Films as (title, column 19).
    QString Seznam(const QList<std::pair<QString, QString>>& filmy)
    {
        QVector<QStringList> radky;
        for (const auto& [nazev, soubory] : filmy) {
            QStringList r(26);
            r[0] = nazev;
            r[19] = soubory;
            radky << r;
        }
        return Zapsat_seznam(C("seznam.xls"), radky, "záhlaví");
    }

    // Writes a watched-folders or ignored list at the path the program uses for this list,
    // creating its folder first.
    void Vedlejsi(Vedlejsi_soubor druh, const QString& seznam, const QStringList& polozky)
    {
        const QString s = Cesta_vedlejsiho_souboru(druh, seznam);
        QVERIFY(QDir().mkpath(QFileInfo(s).absolutePath()) && Zapsat_vedlejsi_soubor(s, polozky));
    }

private slots:
    void init()
    {
        xdg.emplace();
        slozka.emplace();
        Nastavit_datovou_slozku(xdg->path() + QStringLiteral("/Kinotrax/"));
    }

    void prohledat()
    {
        // One file is already in the list and one is new. The DVD lies under an ignored folder,
        // "|" clashes with column 19's separator, and x.txt is not a video; the new film is the
        // only result.
        for (const char* s : {"F/Má.mkv", "F/Nový film.avi", "F/Dvd/VIDEO_TS/VIDEO_TS.IFO", "F/a|b.mkv", "F/x.txt"})
            Zapsat_soubor(C(QString::fromUtf8(s)), 1);
        const QString seznam = Seznam({{"Má", C("F/Má.mkv") + " (1)|"}});
        Vedlejsi(Vedlejsi_soubor::sledovane_slozky, seznam, {C("F")});
        Vedlejsi(Vedlejsi_soubor::ignorovane, seznam, {C("F/Dvd/VIDEO_TS")});
        const QByteArray pred = Precist_soubor(seznam);
        const Vysledek_cli v = Spustit({"prohledat", seznam});
        QCOMPARE(v.kod, 0);
        const QJsonArray pole = QJsonDocument::fromJson(v.out).array();
        QCOMPARE(pole.size(), 1);
        QCOMPARE(pole[0].toObject(), (QJsonObject{{"nazev", "Nový film"}, {"pripona", ".avi"}, {"slozka", C("F/")},
                                                  {"cesta", C("F/Nový film.avi")}}));
        // The file with "|" in its name is reported on stderr instead of being returned.
        QVERIFY2(v.err.contains(C("F/a|b.mkv").toUtf8()), v.err.constData());
        // Scanning does not save the list.
        QCOMPARE(Precist_soubor(seznam), pred);
    }

    void kontrola_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QStringList>("filmy");
        QTest::addColumn<QStringList>("odebrane_soubory");
        QTest::addColumn<QStringList>("ponechane");
        // "%" stands for the folder of the files; /mnt/kinotrax-odpojeny is never mounted.
        const QString usb = "/mnt/kinotrax-odpojeny/u.mkv";
        // Mode 0 removes nothing, so both missing files stay: A's file and the file on the
        // unmounted disk.
        QTest::newRow("neodebírat") << QStringList{"--rezim", "0"} << QStringList{"A", "B", "U"} << QStringList{}
                                    << QStringList{"%A.mkv", usb};
        // Mode 2 with --disk ne removes both missing files but keeps all three films.
        QTest::newRow("odebrat") << QStringList{"--rezim", "2", "--disk", "ne"} << QStringList{"A", "B", "U"}
                                 << QStringList{"%A.mkv", usb} << QStringList{};
        // Mode 3 removes film A whole, and its file is not also listed as removed; --disk ano
        // keeps the file on the missing disk.
        QTest::newRow("odebrat i film, disk") << QStringList{"--rezim", "3", "--disk", "ano"} << QStringList{"B", "U"}
                                              << QStringList{} << QStringList{usb};
    }

    void kontrola()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QStringList, filmy);
        QFETCH(QStringList, odebrane_soubory);
        QFETCH(QStringList, ponechane);
        // B exists with 7 where the list says 3, so every mode refreshes exactly one size.
        Zapsat_soubor(C("B.mkv"), 7);
        const QString seznam = Seznam({{"A", C("A.mkv") + " (1)|"}, {"B", C("B.mkv") + " (3)|"},
                                       {"U", "/mnt/kinotrax-odpojeny/u.mkv (1)|"}});
        const Vysledek_cli v = Spustit(QStringList{"kontrola", seznam} + argumenty);
        QCOMPARE(v.kod, 0);
        const QJsonObject o = QJsonDocument::fromJson(v.out).object();
        odebrane_soubory.replaceInStrings("%", slozka->path() + u'/');
        ponechane.replaceInStrings("%", slozka->path() + u'/');
        QCOMPARE(o["odebrane_soubory"].toArray().toVariantList(), QVariant(odebrane_soubory).toList());
        QCOMPARE(o["ponechane"].toArray().toVariantList(), QVariant(ponechane).toList());
        QCOMPARE(o["obnovene_velikosti"].toInt(), 1);
        // Film A is reported removed only in the row that leaves two films.
        const QStringList odebrane_filmy = filmy.size() < 3 ? QStringList{"A"} : QStringList{};
        QCOMPARE(o["odebrane_filmy"].toArray().toVariantList(), QVariant(odebrane_filmy).toList());

        // The saved list is read back through vypis; each film is an array indexed by column.
        const QJsonArray ulozene = QJsonDocument::fromJson(Spustit({"vypis", seznam}).out).array();
        QStringList nazvy;
        for (const QJsonValue& f : ulozene) {
            nazvy << f.toArray()[0].toString();
            if (nazvy.last() == u"B")
                QCOMPARE(f.toArray()[19].toString(), C("B.mkv") + " (7)|");
        }
        QCOMPARE(nazvy, filmy);
        // Saved as the program saves: the list that was there went to the backups.
        QCOMPARE(QDir(xdg->path() + "/Kinotrax/zálohy").entryList({"*.xls"}, QDir::Files).size(), 1);

        // Nothing left to change: the list is not saved again.
        const QByteArray pred = Precist_soubor(seznam);
        // A second run finds nothing to change, so neither the list bytes nor the backup count
        // change.
        QCOMPARE(Spustit(QStringList{"kontrola", seznam} + argumenty).kod, 0);
        QCOMPARE(Precist_soubor(seznam), pred);
        QCOMPARE(QDir(xdg->path() + "/Kinotrax/zálohy").entryList({"*.xls"}, QDir::Files).size(), 1);
    }

    void spatne_argumenty_kontroly()
    {
        const QString seznam = Seznam({{"A", ""}});
        // Modes 1 and 4, a bad --disk value, --rezim without a value and an unknown option each
        // give exit 2.
        for (const QStringList& a : {QStringList{"--rezim", "1"}, QStringList{"--rezim", "4"},
                                     QStringList{"--disk", "možná"}, QStringList{"--rezim"}, QStringList{"--jine"}}) {
            const Vysledek_cli v = Spustit(QStringList{"kontrola", seznam} + a);
            QCOMPARE(v.kod, 2);
            QVERIFY(!v.err.isEmpty());
        }
        // Mode 1 is refused with a message containing "zeptat se".
        QVERIFY(Spustit({"kontrola", seznam, "--rezim", "1"}).err.contains("zeptat se"));
    }

    void umisteni_data()
    {
        QTest::addColumn<bool>("nasucho");
        QTest::newRow("změnit") << false;
        QTest::newRow("nanečisto") << true;
    }
    void umisteni()
    {
        QFETCH(bool, nasucho);
        // A and the DVD of D were moved; B is still in its place though a copy is in the new tree;
        // C is nowhere.
        for (const char* s : {"Novy/2020/leto/A.mkv", "Novy/x/Film/VIDEO_TS/VIDEO_TS.IFO", "B.mkv", "Novy/B.mkv"})
            Zapsat_soubor(C(s), 1);
        // D's DVD is found by its Film/VIDEO_TS tail under another parent (x). A has a second file
        // C.mkv that exists nowhere.
        const QString seznam = Seznam({{"D", C("Stare/Film/VIDEO_TS/VIDEO_TS.IFO") + " (9)|"},
                                       {"A", C("Stare/A.mkv") + " (1500)|" + C("Stare/C.mkv") + " (2)|"},
                                       {"B", C("B.mkv") + " (3)|"}});
        const QByteArray pred = Precist_soubor(seznam);
        // The trailing slash on Novy/ must give the same result as Novy in the second run below.
        const Vysledek_cli v = Spustit(QStringList{"umisteni", seznam, C("Novy/")} + (nasucho ? QStringList{"--nasucho"} : QStringList{}));
        QCOMPARE(v.kod, 0);
        // One line per moved file. B is absent because its recorded path still exists.
        QCOMPARE(QString::fromUtf8(v.out),
                 C("Stare/A.mkv") + " → " + C("Novy/2020/leto/A.mkv") + "\n" + C("Stare/Film/VIDEO_TS/VIDEO_TS.IFO") +
                     " → " + C("Novy/x/Film/VIDEO_TS/VIDEO_TS.IFO") + "\n");
        const QString zalohy = xdg->path() + "/Kinotrax/zálohy";
        if (nasucho) {
            // A dry run leaves the list unchanged and does not even create the backup folder.
            QCOMPARE(Precist_soubor(seznam), pred);
            QVERIFY(!QDir(zalohy).exists());
            return;
        }
        QStringList soubory;
        for (const QJsonValue& f : QJsonDocument::fromJson(Spustit({"vypis", seznam}).out).array())
            soubory << f.toArray()[0].toString() + u'=' + f.toArray()[19].toString();
        // Only the found paths change and the recorded sizes stay (A keeps 1500). C.mkv is kept
        // though missing, and vypis lists A, B, D while the list was written D, A, B.
        QCOMPARE(soubory, (QStringList{"A=" + C("Novy/2020/leto/A.mkv") + " (1500)|" + C("Stare/C.mkv") + " (2)|",
                                       "B=" + C("B.mkv") + " (3)|",
                                       "D=" + C("Novy/x/Film/VIDEO_TS/VIDEO_TS.IFO") + " (9)|"}));
        QCOMPARE(QDir(zalohy).entryList({"*.xls"}, QDir::Files).size(), 1);
        // Nothing left to find: nothing printed, the list not saved again.
        const QByteArray po = Precist_soubor(seznam);
        const Vysledek_cli znovu = Spustit({"umisteni", seznam, C("Novy")});
        QCOMPARE(znovu.kod, 0);
        // Nothing is printed when nothing was moved.
        QCOMPARE(znovu.out, QByteArray());
        QCOMPARE(Precist_soubor(seznam), po);
    }

    void spatne_argumenty_umisteni()
    {
        const QString seznam = Seznam({{"A", ""}});
        QDir().mkpath(C("Novy"));
        // Every usage error, including --nasucho before the list or with an extra value, gives
        // exit 2 and a message naming NOVA_SLOZKA.
        for (const QStringList& a : {QStringList{}, QStringList{seznam}, QStringList{seznam, C("Novy"), "--jine"},
                                     QStringList{seznam, C("Novy"), "--nasucho", "x"}, QStringList{"--nasucho", seznam}}) {
            const Vysledek_cli v = Spustit(QStringList{"umisteni"} + a);
            QCOMPARE(v.kod, 2);
            QVERIFY(v.err.contains("NOVA_SLOZKA"));
        }
        // A new folder that does not exist is a run failure (exit 1), not a usage error.
        const Vysledek_cli v = Spustit({"umisteni", seznam, C("Neni")});
        QCOMPARE(v.kod, 1);
        QVERIFY(v.err.contains("neexistuje"));
    }
};

QTEST_GUILESS_MAIN(Test_cli_soubory)
#include "test_cli_soubory.moc"
