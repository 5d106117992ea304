// kinotrax-cli prejmenovat on a list with real files: the dry run prints the moves and changes
// nothing, the real run prints the same moves, renames and saves the new entries; a taken name
// fails only its own file; the options of the title column, folders and kept texts; and the
// arguments refused before anything is renamed.
#include "list/xls.h"
#include "platforma/datova_slozka.h"
#include "support/sesit.h"
#include "support/soubory.h"
#include "support/spusteni_cli.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

// Each test gets fresh temporary folders, builds a list whose files really exist under slozka, and
// runs kinotrax-cli prejmenovat as a child process, then compares the disk and the saved list.
class Test_cli_prejmenovat : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> xdg, slozka;

    // Absolute path of a file in the case's folder.
    QString C(const QString& nazev) const { return slozka->filePath(nazev); }

    // Films as (title, original title, files relative to the folder); each file is made on disk.
    QString Seznam(const QList<std::tuple<QString, QString, QStringList>>& filmy)
    {
        QVector<QStringList> radky;
        for (const auto& [nazev, originalni, soubory] : filmy) {
            // 26 columns: title in 0, original title in 1, year 1979 in 5, and files in 19.
            QStringList r(26);
            r[0] = nazev;
            r[1] = originalni;
            r[5] = QStringLiteral("1979");
            for (const QString& s : soubory) {
                // .mkv files are copies of the 720p fixture, so %HD has a value for them only;
                // every other file is a minimal one written by Zapsat_soubor.
                if (s.endsWith(u".mkv"))
                    QFile::copy(QStringLiteral(KINOTRAX_FIXTURES "/media/hd720.mkv"), C(s));
                else
                    Zapsat_soubor(C(s), 1);
                // Each file is recorded with size 1 and the trailing "|" that column 19 uses.
                r[19] += C(s) + QStringLiteral(" (1)|");
            }
            radky << r;
        }
        return Zapsat_seznam(C("seznam.xls"), radky, "záhlaví");
    }

    // Column 19 of each film by its title.
    QMap<QString, QString> Soubory_seznamu(const QString& seznam)
    {
        // An unreadable list gives an empty map, so each later value() comparison fails instead of
        // crashing.
        xls::List l;
        if (!xls::Precist(seznam, l))
            return {};
        QMap<QString, QString> soubory;
        // mid(1) skips the header row that Zapsat_seznam writes.
        for (const QStringList& r : l.radky.mid(1))
            soubory.insert(r.value(0), r.value(19));
        return soubory;
    }

    QStringList Soubory_na_disku()
    {
        QStringList s;
        // Only video and subtitle files are collected, so seznam.xls never appears. Relative paths
        // are sorted for stable comparisons.
        QDirIterator i(slozka->path(), {"*.avi", "*.mkv", "*.srt"}, QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext())
            s << QDir(slozka->path()).relativeFilePath(i.next());
        s.sort();
        return s;
    }

private slots:
    void init()
    {
        xdg.emplace();
        slozka.emplace();
        QVERIFY(QDir().mkpath(C("F")) && QDir().mkpath(C("S")));
        // Set in this process as well, so helpers here resolve the same data folder the child
        // uses.
        Nastavit_datovou_slozku(xdg->path() + QStringLiteral("/Kinotrax/"));
    }

    void nasucho_a_naostro()
    {
        // The cases are a colon in a title, two CD parts, and a film whose target name already
        // exists.
        const QString seznam = Seznam({{"Alien: Director's Cut", "", {"F/a.mkv"}},
                                       {"Seriál", "", {"S/Film.CD1.avi", "S/Film.CD2.avi"}},
                                       {"Nový", "", {"F/b.avi"}}});
        // Occupies the name "Nový" would get, so only b.avi fails.
        Zapsat_soubor(C("F/Nový (1979).avi"), 1);
        // A subtitle beside a.mkv, expected to follow it to the new name.
        Zapsat_soubor(C("F/a.srt"), 1);
        // The expected names show the title placed first, the template after a space, and an empty
        // %HD dropped together with its brackets: the .avi files get "(1979)" only.
        const QStringList argumenty{"prejmenovat", seznam, "--sablona", "(%HD)(%rok)"};
        const QString ocekavany_vystup =
            C("F/a.mkv") + " → " + C("F/Alien - Director's Cut (720p)(1979).mkv") + "\n" +
            C("F/a.srt") + " → " + C("F/Alien - Director's Cut (720p)(1979).srt") + "\n" +
            C("S/Film.CD1.avi") + " → " + C("S/Seriál (1979)1.avi") + "\n" +
            C("S/Film.CD2.avi") + " → " + C("S/Seriál (1979)2.avi") + "\n";
        // The conflict is reported on stderr and is absent from the stdout lines.
        const QString nelze = C("F/b.avi") + " → " + C("F/Nový (1979).avi");
        const QStringList puvodni_soubory = Soubory_na_disku();
        const QByteArray puvodni_seznam = Precist_soubor(seznam);

        // The dry run prints the same moves and exits 1 for the conflict, but the files and the
        // list bytes are unchanged.
        const Vysledek_cli nasucho = Spustit_cli(argumenty + QStringList{"--nasucho"}, xdg->path());
        QCOMPARE(nasucho.kod, 1);
        QCOMPARE(QString::fromUtf8(nasucho.out), ocekavany_vystup);
        QVERIFY2(QString::fromUtf8(nasucho.err).contains(nelze), nasucho.err.constData());
        QCOMPARE(Soubory_na_disku(), puvodni_soubory);
        QCOMPARE(Precist_soubor(seznam), puvodni_seznam);

        // The real run has the same output and exit code, and it does rename.
        const Vysledek_cli v = Spustit_cli(argumenty, xdg->path());
        QCOMPARE(v.kod, 1);
        QCOMPARE(QString::fromUtf8(v.out), ocekavany_vystup);
        QVERIFY2(QString::fromUtf8(v.err).contains(nelze), v.err.constData());
        // b.avi keeps its name beside the file that blocked it.
        QCOMPARE(Soubory_na_disku(),
                 (QStringList{"F/Alien - Director's Cut (720p)(1979).mkv", "F/Alien - Director's Cut (720p)(1979).srt",
                              "F/Nový (1979).avi", "F/b.avi", "S/Seriál (1979)1.avi", "S/Seriál (1979)2.avi"}));
        const QMap<QString, QString> soubory = Soubory_seznamu(seznam);
        // The subtitle is renamed on disk but not added to column 19, and the recorded size (1) is
        // kept.
        QCOMPARE(soubory.value("Alien: Director's Cut"), C("F/Alien - Director's Cut (720p)(1979).mkv") + " (1)|");
        QCOMPARE(soubory.value("Seriál"), C("S/Seriál (1979)1.avi") + " (1)|" + C("S/Seriál (1979)2.avi") + " (1)|");
        QCOMPARE(soubory.value("Nový"), C("F/b.avi") + " (1)|");
    }

    void volby_data()
    {
        QTest::addColumn<QStringList>("volby");
        QTest::addColumn<QString>("ocekavany");
        // --podle originalniho names the file after column 1, "Alien"; an empty template adds
        // nothing after the title.
        QTest::newRow("podle originálního názvu") << QStringList{"--sablona", "", "--podle", "originalniho"}
                                                  << "F/Alien.avi";
        // With --slozky the file moves into a folder named after the title.
        QTest::newRow("i složka") << QStringList{"--sablona", "", "--slozky"} << "Vetřelec/Vetřelec.avi";
        // Each ".." matches two characters, so "CZtit" and "ENdub" are kept from the old name and
        // joined with spaces in place of %ponechane.
        QTest::newRow("ponechané texty") << QStringList{"--sablona", "%ponechane", "--ponechat", "..tit|..dub"}
                                         << "F/Vetřelec CZtit ENdub.avi";
    }
    void volby()
    {
        QFETCH(QStringList, volby);
        QFETCH(QString, ocekavany);
        const QString seznam = Seznam({{"Vetřelec", "Alien", {"F/a.CZtit.ENdub.avi"}}});
        const Vysledek_cli v = Spustit_cli(QStringList{"prejmenovat", seznam} + volby, xdg->path());
        QCOMPARE(v.kod, 0);
        QCOMPARE(Soubory_na_disku(), QStringList{ocekavany});
        // The list must record the new path with the old size.
        QCOMPARE(Soubory_seznamu(seznam).value("Vetřelec"), C(ocekavany) + " (1)|");
    }

    void spatne_argumenty_data()
    {
        QTest::addColumn<QStringList>("volby");
        QTest::addColumn<QString>("chyba");
        // The unbalanced bracket makes the --ponechat pattern fail to compile.
        QTest::newRow("výraz, který nejde přeložit") << QStringList{"--sablona", "%ponechane", "--ponechat", "(..tit"}
                                                     << "Regulární výraz \"(..tit\" nelze použít";
        // The colon comes from the template itself, so the template is refused before any title is
        // filled in.
        QTest::newRow("dvojtečka v šabloně") << QStringList{"--sablona", "%rok: %zanr"}
                                             << "Název souboru nemůže obsahovat tyto znaky: \"*/:<>?\\|";
        QTest::newRow("bez šablony") << QStringList{} << "chybí --sablona";
        QTest::newRow("neznámé podle") << QStringList{"--sablona", "", "--podle", "roku"} << "špatná hodnota volby --podle";
    }
    void spatne_argumenty()
    {
        QFETCH(QStringList, volby);
        QFETCH(QString, chyba);
        // One real file, so the checks below can prove nothing was renamed or saved.
        const QString seznam = Seznam({{"Vetřelec", "Alien", {"F/a.avi"}}});
        const QByteArray pred = Precist_soubor(seznam);
        const Vysledek_cli v = Spustit_cli(QStringList{"prejmenovat", seznam} + volby, xdg->path());
        // Exit 2, no stdout, the file untouched and the list unchanged byte for byte.
        QCOMPARE(v.kod, 2);
        QVERIFY2(QString::fromUtf8(v.err).contains(chyba), v.err.constData());
        QCOMPARE(v.out, QByteArray());
        QCOMPARE(Soubory_na_disku(), QStringList{"F/a.avi"});
        QCOMPARE(Precist_soubor(seznam), pred);
    }
};

QTEST_GUILESS_MAIN(Test_cli_prejmenovat)
#include "test_cli_prejmenovat.moc"
