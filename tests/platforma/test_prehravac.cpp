// The Blu-ray player: a desktop entry's Exec line turned into an argument list for one file (the
// quoting rules, the field codes), reading the entry, and the whole look-up through a stand-in
// xdg-mime that names an entry in a temporary applications folder.
#include "platforma/prehravac.h"
#include "support/soubory.h"

#include <QTemporaryDir>
#include <QTest>

// Registering the type with Qt's meta-type system lets it be a column type in spusteni_data and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Spusteni_programu)

namespace {

// The path holds a space, double quotes and a percent sign, so every expected list below shows it
// reaching the player as one argument, untouched by the quoting rules and field codes.
const QString bluray = QStringLiteral("/media/u/Film \"X\" 100%/BDMV/index.bdmv");

}  // namespace

class Test_prehravac : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> slozka;
    // Values from before init, put back in cleanup so one case's PATH and XDG_DATA_HOME never
    // reach the next.
    QByteArray path, xdg_data_home;

    // A stand-in xdg-mime that prints `vystup` and ends with `kod`, first on PATH.
    void Xdg_mime(const QByteArray& vystup, int kod)
    {
        const QString skript = slozka->filePath("bin/xdg-mime");
        // The script exits 9 unless its arguments are exactly "query default video/x-matroska", so
        // a lookup that asks anything else gets no answer; otherwise it prints `vystup` with a
        // newline.
        Zapsat_soubor(skript, "#!/bin/sh\n[ \"$*\" = \"query default video/x-matroska\" ] || exit 9\nprintf '" + vystup +
                                  "\\n'\nexit " + QByteArray::number(kod) + "\n");
        // The shell runs the script through its #! line only when the owner has execute
        // permission.
        QVERIFY(QFile::setPermissions(skript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void init()
    {
        // init runs before each case, so every row gets an empty folder of its own.
        slozka.emplace();
        path = qgetenv("PATH");
        xdg_data_home = qgetenv("XDG_DATA_HOME");
        // The folder's bin is put ahead of the old PATH, so the script there is the xdg-mime found
        // first.
        qputenv("PATH", QFile::encodeName(slozka->filePath("bin")) + ":" + path);
        // Entries are then looked for under this folder's data/applications, where prehravac_mkv
        // writes them.
        qputenv("XDG_DATA_HOME", QFile::encodeName(slozka->filePath("data")));
    }
    void cleanup()
    {
        qputenv("PATH", path);
        qputenv("XDG_DATA_HOME", xdg_data_home);
        slozka.reset();
    }

    void spusteni_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<Spusteni_programu>("ocekavane");  // for `bluray`; empty program: none
        QTest::newRow("%U") << "vlc --started-from-file %U" << Spusteni_programu{"vlc", {"--started-from-file", bluray}};
        QTest::newRow("%f uprostřed") << "mpv --x %f --y" << Spusteni_programu{"mpv", {"--x", bluray, "--y"}};
        // A field code inside a longer word is expanded in place, so "--soubor=" and the path stay
        // one argument.
        QTest::newRow("kód v argumentu") << "p --soubor=%u" << Spusteni_programu{"p", {"--soubor=" + bluray}};
        // With no file code at all, the path is added as the last argument.
        QTest::newRow("bez kódu: soubor na konec") << "smplayer -fs" << Spusteni_programu{"smplayer", {"-fs", bluray}};
        QTest::newRow("program v uvozovkách") << "\"/opt/Můj přehrávač/hraj\" %F"
                                              << Spusteni_programu{"/opt/Můj přehrávač/hraj", {bluray}};
        QTest::newRow("escape v uvozovkách") << "p \"a \\\"b\\\" \\\\ \\$c\" %f"
                                             << Spusteni_programu{"p", {"a \"b\" \\ $c", bluray}};
        // %i gives two arguments, "--icon" and the Icon value; %c gives the Name, %k the entry's
        // own path, and %% one percent sign.
        QTest::newRow("%i %c %k %%") << "p %i --jmeno=%c %k 100%% %f"
                                     << Spusteni_programu{"p", {"--icon", "ikona", "--jmeno=Přehrávač", "/x/p.desktop",
                                                                "100%", bluray}};
        QTest::newRow("zastaralé kódy zmizí") << "p %d %D %n %N %v %m %f" << Spusteni_programu{"p", {bluray}};
        // A quoted empty string stays an argument, while runs of unquoted blanks never make one
        // (next row).
        QTest::newRow("prázdný argument v uvozovkách zůstane") << "p \"\" %f" << Spusteni_programu{"p", {"", bluray}};
        QTest::newRow("víc mezer") << "  p   -a\t%f  " << Spusteni_programu{"p", {"-a", bluray}};
        // An unclosed quote makes the whole line invalid, so no launch is built.
        QTest::newRow("neuzavřené uvozovky") << "p \"a %f" << Spusteni_programu{};
        QTest::newRow("prázdný") << "   " << Spusteni_programu{};
    }
    void spusteni()
    {
        QFETCH(QString, exec);
        QFETCH(Spusteni_programu, ocekavane);
        // The entry's fields go in the order exec, name, icon, path; these are what %c, %i and %k
        // expand to above.
        const auto s = Spusteni_polozky({exec, "Přehrávač", "ikona", "/x/p.desktop"}, bluray);
        if (ocekavane.program.isEmpty())
            QVERIFY(!s);
        else
            QCOMPARE(s.value_or(Spusteni_programu{}), ocekavane);
    }

    void cteni_polozky()
    {
        const QString cesta = slozka->filePath("p.desktop");
        // The file mixes what must be ignored (a comment before any group, the localized Name[cs],
        // the Exec of a Desktop Action group) with what must be read (spaces around "=", the \s
        // escape).
        Zapsat_soubor(cesta, "# komentář\n[Desktop Entry]\nType=Application\nName[cs]=Přehrávač\nName=Player\n"
                             "Icon=prehravac\nExec = prehravac\\s--plne %U\n\n[Desktop Action nove]\nExec=jiny %f\n"
                             "Name=Nové okno\n");
        const auto p = Cist_polozku_plochy(cesta);
        QVERIFY(p);
        // \s is read as a space, the spaces around "=" are dropped, and the field code stays for
        // Spusteni_polozky.
        QCOMPARE(p->exec, "prehravac --plne %U");
        QCOMPARE(p->nazev, "Player");
        QCOMPARE(p->ikona, "prehravac");
        QCOMPARE(p->cesta, cesta);
        // An Exec line only in an action group, with no [Desktop Entry] group, gives no entry.
        Zapsat_soubor(cesta, "[Desktop Action nove]\nExec=jiny %f\n");
        QVERIFY(!Cist_polozku_plochy(cesta));
        QVERIFY(!Cist_polozku_plochy(slozka->filePath("chybi.desktop")));
    }

    void prehravac_mkv_data()
    {
        QTest::addColumn<QByteArray>("odpoved");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("polozka");  // where the entry lies under the applications folder
        QTest::addColumn<bool>("najde");
        QTest::newRow("přímo") << QByteArray("prehravac.desktop") << 0 << "prehravac.desktop" << true;
        // A dash in the id can stand for a subfolder: "kinotrax-prehravac.desktop" is found at
        // kinotrax/prehravac.desktop.
        QTest::newRow("pomlčka jako podsložka") << QByteArray("kinotrax-prehravac.desktop") << 0
                                                << "kinotrax/prehravac.desktop" << true;
        QTest::newRow("nic registrováno") << QByteArray("") << 0 << "prehravac.desktop" << false;
        // A valid name with exit code 4 still gives nothing, so the exit code counts, not only the
        // output.
        QTest::newRow("chyba xdg-mime") << QByteArray("prehravac.desktop") << 4 << "prehravac.desktop" << false;
        QTest::newRow("položka chybí") << QByteArray("jiny.desktop") << 0 << "prehravac.desktop" << false;
        QTest::newRow("cesta místo id") << QByteArray("../prehravac.desktop") << 0 << "prehravac.desktop" << false;
    }
    void prehravac_mkv()
    {
        QFETCH(QByteArray, odpoved);
        QFETCH(int, kod);
        QFETCH(QString, polozka);
        QFETCH(bool, najde);
        Xdg_mime(odpoved, kod);
        // Every row writes the same entry, so a row differs only in what xdg-mime answers, how it
        // exits and where the entry lies.
        Zapsat_soubor(slozka->filePath("data/applications/" + polozka), "[Desktop Entry]\nExec=prehravac --fs %f\n");
        const auto s = Prehravac_mkv(bluray);
        QCOMPARE(bool(s), najde);
        if (najde)
            QCOMPARE(*s, (Spusteni_programu{"prehravac", {"--fs", bluray}}));
    }

    void bez_xdg_mime()
    {
        // The PATH folder is never created, so no xdg-mime can be found; cleanup restores PATH.
        qputenv("PATH", QFile::encodeName(slozka->filePath("prazdna")));
        QVERIFY(!Prehravac_mkv(bluray));
    }
};

QTEST_GUILESS_MAIN(Test_prehravac)
#include "test_prehravac.moc"
