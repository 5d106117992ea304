// The desktop shortcut file: its lines, and what the desktop's own reader gets back from it.
#include "platforma/zastupce.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class Test_zastupce : public QObject {
    Q_OBJECT
private slots:
    void obsah_zastupce_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("prostá cesta") << "/opt/kinotrax/kinotrax" << "Exec=\"/opt/kinotrax/kinotrax\"";
        QTest::newRow("mezera a čeština") << "/home/jan/Moje filmy/kinotráx" << "Exec=\"/home/jan/Moje filmy/kinotráx\"";
        // Inside the quotes, $, " and ` each get a backslash, and the file's string escaping
        // doubles that backslash, so each shows up after two backslashes.
        QTest::newRow("dolar a uvozovky") << "/a/$b\"c`d" << "Exec=\"/a/\\\\$b\\\\\"c\\\\`d\"";
        // One backslash becomes four: doubled once by the quoting rules and again by the string
        // escaping.
        QTest::newRow("zpětné lomítko") << "/a\\b" << "Exec=\"/a\\\\\\\\b\"";
        // A percent sign is written %% so it is not read as a field code.
        QTest::newRow("procento") << "/a/100%/k" << "Exec=\"/a/100%%/k\"";
    }

    void obsah_zastupce()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        const QString obsah = Obsah_zastupce(program, QStringLiteral("/home/jan/.local/share/Kinotrax/"), QStringLiteral("ikona"));
        // Only [Desktop Entry] must come first; the other lines are looked for in any order, and
        // blank lines are skipped.
        const QStringList radky = obsah.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(radky.value(0), QStringLiteral("[Desktop Entry]"));
        for (const QString& r : {QStringLiteral("Type=Application"), QStringLiteral("Name=Kinotrax"), exec,
                                 QStringLiteral("Path=/home/jan/.local/share/Kinotrax/"), QStringLiteral("Icon=ikona"),
                                 QStringLiteral("Terminal=false")})
            QVERIFY2(radky.contains(r), qPrintable(r + QStringLiteral(" v ") + obsah));
    }

    // The desktop's own checker accepts the written entry, paths with reserved characters included.
    void zastupce_projde_kontrolou()
    {
        const QString kontrola = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (kontrola.isEmpty())
            QSKIP("desktop-file-utils is not installed");
        QTemporaryDir slozka;
        // The arguments are the folder for the file, the program and the working folder; the file
        // is written as kinotrax.desktop in that folder.
        QVERIFY(Vytvorit_zastupce(slozka.path(), QStringLiteral("/home/jan/Filmy $ \"čeština\" 100% a\\b/kinotrax"),
                                  slozka.filePath("data s mezerou/")));
        QProcess p;
        p.start(kontrola, {slozka.filePath("kinotrax.desktop")});
        QVERIFY(p.waitForFinished());
        const QString hlaseni = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        // Both exit code 0 and no output at all are needed, so a warning fails the test as well.
        QVERIFY2(p.exitCode() == 0 && hlaseni.isEmpty(), qPrintable(hlaseni));
    }

    // The program's own icon only where it was installed beside the program.
    void ikona_zastupce()
    {
        QTemporaryDir koren;
        QVERIFY(QDir(koren.path()).mkpath("bin"));
        // With no icon file under share/icons beside bin, the generic video icon name is used.
        QCOMPARE(Ikona_zastupce(koren.filePath("bin")), QStringLiteral("video-x-generic"));
        QVERIFY(QDir(koren.path()).mkpath("share/icons/hicolor/scalable/apps"));
        QFile svg(koren.filePath("share/icons/hicolor/scalable/apps/kinotrax.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.close();
        // Once share/icons/hicolor/scalable/apps/kinotrax.svg exists beside bin, even empty, the
        // program's own icon name is returned.
        QCOMPARE(Ikona_zastupce(koren.filePath("bin")), QStringLiteral("kinotrax"));
    }

    // GLib, the desktop's own reader, gets back the program and the folder from the written file.
    void zastupce_cte_glib()
    {
        // The script reads the file with GLib's key-file parser, turns %% back into % as a
        // launcher does, splits Exec with GLib's shell parser and prints the values as JSON;
        // without the gi module it prints {} and still exits 0.
        const QString skript = QStringLiteral(
            "import sys, json\n"
            "try:\n"
            "    import gi\n"
            "    gi.require_version('GLib', '2.0')\n"
            "    from gi.repository import GLib\n"
            "except Exception:\n"
            "    print('{}'); sys.exit(0)\n"
            "k = GLib.KeyFile()\n"
            "k.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)\n"
            "g = 'Desktop Entry'\n"
            "argv = GLib.shell_parse_argv(k.get_string(g, 'Exec').replace('%%', '%'))[1]\n"
            "print(json.dumps({'argv': argv, 'path': k.get_string(g, 'Path'), 'name': k.get_string(g, 'Name'),\n"
            "                  'type': k.get_string(g, 'Type'), 'terminal': k.get_boolean(g, 'Terminal')}))\n");
        QTemporaryDir slozka;
        // Every character here that the Exec quoting must escape has to come back unchanged in one
        // argument.
        const QString program = QStringLiteral("/home/jan/Filmy $ \"čeština\" `x` 100% a\\b/kinotrax");
        const QString pracovni = slozka.filePath("data s mezerou/");
        QVERIFY(Vytvorit_zastupce(slozka.path(), program, pracovni));
        QProcess python;
        python.start(QStringLiteral(KINOTRAX_PYTHON), {QStringLiteral("-c"), skript, slozka.filePath("kinotrax.desktop")});
        QVERIFY(python.waitForFinished());
        // The script exits 0 even without gi, so a nonzero code means loading or parsing the
        // written file raised an error.
        QCOMPARE(python.exitCode(), 0);
        const QJsonObject v = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        // "{}" parses to an empty object, which is how a missing gi module is told apart from a
        // result.
        if (v.isEmpty())
            QSKIP("python3-gi is not installed");
        // The whole Exec line must parse back to exactly one argument: the program path as it was
        // given.
        QCOMPARE(v["argv"].toVariant().toStringList(), QStringList{program});
        QCOMPARE(v["path"].toString(), pracovni);
        QCOMPARE(v["name"].toString(), QStringLiteral("Kinotrax"));
        QCOMPARE(v["type"].toString(), QStringLiteral("Application"));
        QCOMPARE(v["terminal"].toBool(), false);
    }
};

QTEST_GUILESS_MAIN(Test_zastupce)
#include "test_zastupce.moc"
