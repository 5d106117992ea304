// kinotrax-cli media: the full report and the JSON values of a committed media file, and the
// failures: no library, a file that cannot be read, a FIFO never opened, wrong arguments.
#include "support/spusteni_cli.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Path of a committed media fixture under KINOTRAX_FIXTURES/media.
QString Media(const QString& nazev) { return QStringLiteral(KINOTRAX_FIXTURES "/media/") + nazev; }

}  // namespace

// Each test runs kinotrax-cli media as a child process; chyby also sets KINOTRAX_MEDIAINFO per row
// and prepares a FIFO in the case's folder.
class Test_cli_media : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> xdg;

private slots:
    // A new temporary folder for each test and each data row. mkfifo in chyby fails if the FIFO
    // already exists, so it must never find an old one.
    void init() { xdg.emplace(); }

    void zprava()
    {
        const Vysledek_cli v = Spustit_cli({"media", Media("hd720.mkv")}, xdg->path());
        QCOMPARE(v.kod, 0);
        const QString text = QString::fromUtf8(v.out);
        // The strings are regular expressions: " +" allows any padding before the colon, and the
        // width is written with a space between thousands.
        for (const char* s : {"Format +: Matroska", "Width +: 1 280 pixels", "Format +: AC-3", "Format +: DTS",
                              "Language +: Czech", "Language +: English"})
            QVERIFY2(text.contains(QRegularExpression(QString::fromLatin1(s))), s);
    }

    void json()
    {
        const Vysledek_cli v = Spustit_cli({"media", Media("hd720.mkv"), "--json"}, xdg->path());
        QCOMPARE(v.kod, 0);
        // Compared as parsed JSON documents, so spacing and key order do not matter, but the
        // channel counts must be strings.
        const QByteArray ocekavany = R"({"sirka": 1280, "vyska": 720, "zvuk": [
            {"format": "AC-3", "profil": "", "kanaly": "6", "jazyk": "cs"},
            {"format": "DTS", "profil": "", "kanaly": "2", "jazyk": "en"}]})";
        QCOMPARE(QJsonDocument::fromJson(v.out), QJsonDocument::fromJson(ocekavany));
    }

    void chyby_data()
    {
        QTest::addColumn<QStringList>("argumenty");  // "@" stands for the case's folder
        QTest::addColumn<QString>("knihovna");        // KINOTRAX_MEDIAINFO
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("chyba");
        const QString film = Media("hd720.mkv");
        // Points the library variable at a file that is never created, so loading MediaInfo must
        // fail with exit 1.
        QTest::newRow("bez knihovny") << QStringList{"media", film} << "@/chybi.so" << 1
                                      << "knihovnu MediaInfo (libmediainfo) nelze načíst";
        QTest::newRow("neexistuje") << QStringList{"media", "@/x.mkv"} << "" << 1 << "soubor @/x.mkv nelze přečíst";
        // The FIFO has no writer, so opening it for reading would block; the expected message is
        // the not-a-regular-file refusal.
        QTest::newRow("FIFO") << QStringList{"media", "@/fifo.mkv", "--json"} << "" << 1
                              << "soubor @/fifo.mkv není obyčejný soubor";
        // The case's folder itself is refused the same way as the FIFO.
        QTest::newRow("složka") << QStringList{"media", "@"} << "" << 1 << "není obyčejný soubor";
        // The next three rows share one usage message and exit 2: no file, an unknown option, and
        // two files.
        QTest::newRow("bez souboru") << QStringList{"media"} << "" << 2 << "media: očekává SOUBOR [--json]";
        QTest::newRow("neznámá volba") << QStringList{"media", film, "--xml"} << "" << 2 << "media: očekává SOUBOR [--json]";
        QTest::newRow("dva soubory") << QStringList{"media", film, film} << "" << 2 << "media: očekává SOUBOR [--json]";
    }
    void chyby()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, knihovna);
        QFETCH(int, kod);
        QFETCH(QString, chyba);
        const QString slozka = xdg->path();
        // Made for every row, used only by the FIFO row; 0600 gives read and write to the owner
        // only.
        QCOMPARE(mkfifo(QFile::encodeName(slozka + "/fifo.mkv").constData(), 0600), 0);
        argumenty.replaceInStrings("@", slozka);
        QList<std::pair<QString, QString>> prostredi;
        // An empty column leaves the variable unset, so the run loads MediaInfo in its usual way.
        if (!knihovna.isEmpty())
            prostredi.append({"KINOTRAX_MEDIAINFO", knihovna.replace("@", slozka)});
        const Vysledek_cli v = Spustit_cli(argumenty, slozka, prostredi);
        QCOMPARE(v.kod, kod);
        // The same "@" replacement is applied to the expected message, because errors name the
        // full path.
        QVERIFY2(QString::fromUtf8(v.err).contains(chyba.replace("@", slozka)), v.err.constData());
        QVERIFY(v.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_cli_media)
#include "test_cli_media.moc"
