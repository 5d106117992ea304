// MediaInfo on the committed media files: ensuring the library (with the retry question while
// it cannot load), the values renaming and printing read, the reports of a film's files (a
// Blu-ray folder reporting on its stream file, missing files left out), and bad input that must
// neither block nor crash: a FIFO and a device named like videos, empty, truncated and text files.
#include "files/media.h"
#include "files/mediainfo.h"
#include "platforma/jazyk.h"
#include "support/skriptovane_otazky.h"
#include "support/soubory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <sys/stat.h>

namespace {

// Full path of a committed media fixture.
QString Media(const QString& nazev) { return QStringLiteral(KINOTRAX_FIXTURES "/media/") + nazev; }

// Expected for hd720.mkv: 1280×720 with an AC-3 track of 6 channels in cs and a DTS track of 2
// channels in en, both with an empty profile.
const Udaje_media udaje_720{1280, 720, {{"AC-3", "", "6", "cs"}, {"DTS", "", "2", "en"}}};

// Runs `akce` on another thread and stops the whole test when it has not returned in time: a
// read of a FIFO or a device never would.
void Bez_zablokovani(const std::function<void()>& akce)
{
    // The thread is started and waited on for 20 s. qFatal ends the whole run before the
    // unique_ptr would destroy a still-running QThread, since a stuck read would otherwise outlive
    // the case.
    std::unique_ptr<QThread> vlakno(QThread::create(akce));
    vlakno->start();
    if (!vlakno->wait(20000))
        qFatal("čtení souboru se zablokovalo");
}

}  // namespace

Q_DECLARE_METATYPE(Udaje_media)

char* toString(const Udaje_media& u)
{
    // Lets QCOMPARE print an Udaje_media on failure, for example "1280×720 [AC-3||6|cs]
    // [DTS||2|en]".
    QString t = QStringLiteral("%1×%2").arg(u.sirka).arg(u.vyska);
    for (const Zvukova_stopa& s : u.zvuk)
        t += QStringLiteral(" [%1|%2|%3|%4]").arg(s.format, s.profil, s.kanaly, s.jazyk);
    // QTest frees the returned string with delete[], hence the copy made by qstrdup.
    return qstrdup(t.toUtf8().constData());
}

class Test_media : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> slozka;

private slots:
    void initTestCase() { Nastavit_utf8_ctype(); }
    void init() { slozka.emplace(); }
    void cleanup() { slozka.reset(); }

    // First: later cases have the library loaded for the rest of the run.
    void zajisteni_knihovny_s_opakovanim()
    {
        Skriptovane_otazky o;
        o.odpovedi = {QVariant::fromValue(Odpoved::ano), QVariant::fromValue(Odpoved::ne)};
        // Points the library at a file that does not exist. Answering Yes and then No makes
        // exactly two questions before Zajistit_mediainfo gives up.
        qputenv("KINOTRAX_MEDIAINFO", QFile::encodeName(slozka->filePath("chybi.so")));
        QVERIFY(!Zajistit_mediainfo());
        QCOMPARE(o.zaznamy.size(), 2);
        for (const Zaznam_otazky& z : o.zaznamy) {
            QCOMPARE(z.nazev_okna, "Vytvoření knihovny");
            QCOMPARE(z.text, "Nepodařilo se vytvořit knihovnu. Přejete si to zkusit znovu?");
            QCOMPARE(z.typ, Typ_zpravy::chyba);
            QCOMPARE(z.tlacitka, Tlacitka::ano_ne);
        }
        // Nothing is read without it.
        QCOMPARE(Udaje_media_souboru(Media("hd720.mkv")), Udaje_media());

        // With the variable removed, loading succeeds, and the count still being 2 shows no
        // further question was asked.
        qunsetenv("KINOTRAX_MEDIAINFO");
        QVERIFY(Zajistit_mediainfo());
        QCOMPARE(o.zaznamy.size(), 2);
    }

    void udaje_data()
    {
        QTest::addColumn<QString>("zdroj");
        QTest::addColumn<QString>("nazev");  // a copy under this name; empty: the file itself
        QTest::addColumn<Udaje_media>("ocekavane");
        QTest::newRow("720p se dvěma stopami") << "hd720.mkv" << "" << udaje_720;
        QTest::newRow("1080p bez zvuku") << "hd1080.mp4" << "" << Udaje_media{1920, 1080, {}};
        QTest::newRow("proud Blu-ray") << "Bluray/BDMV/STREAM/00000.m2ts" << ""
                                       << Udaje_media{1920, 1080, {{"AC-3", "", "2", ""}}};
        QTest::newRow("titul DVD") << "DVD/VIDEO_TS/VTS_01_0.IFO" << "" << Udaje_media{720, 576, {{"AC-3", "", "2", ""}}};
        QTest::newRow("česká písmena") << "hd720.mkv" << "Žluťoučký kůň – díl č. 1.mkv" << udaje_720;
        QTest::newRow("svislá čára a nový řádek") << "hd720.mkv" << "a|b\nc.mkv" << udaje_720;
        QTest::newRow("vypadá jako adresa") << "hd720.mkv" << "http://x.mkv" << udaje_720;
    }
    void udaje()
    {
        QFETCH(QString, zdroj);
        QFETCH(QString, nazev);
        QFETCH(Udaje_media, ocekavane);
        QString cesta = Media(zdroj);
        if (!nazev.isEmpty()) {
            cesta = slozka->filePath(nazev);
            QVERIFY(QDir().mkpath(QFileInfo(cesta).absolutePath()));
            QVERIFY(QFile::copy(Media(zdroj), cesta));
        }
        QCOMPARE(Udaje_media_souboru(cesta), ocekavane);
    }

    // Every worker thread reads with its own handle.
    void udaje_na_vlaknech()
    {
        // Each thread writes only its own slot and reads 5 times. Odd threads read hd720.mkv and
        // even ones hd1080.mp4, so two handles read the same file at once.
        QList<Udaje_media> vysledky(4);
        std::vector<std::unique_ptr<QThread>> vlakna;
        for (int i = 0; i < 4; ++i) {
            vlakna.emplace_back(QThread::create([&vysledky, i] {
                for (int k = 0; k < 5; ++k)
                    vysledky[i] = Udaje_media_souboru(Media(i % 2 ? "hd720.mkv" : "hd1080.mp4"));
            }));
            vlakna.back()->start();
        }
        for (auto& v : vlakna)
            QVERIFY(v->wait(60000));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(vysledky[i], i % 2 ? udaje_720 : Udaje_media({1920, 1080, {}}));
    }

    void spatny_vstup_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<bool>("otevre_se");  // handed to the library at all
        QTest::addColumn<bool>("kratka");     // a short report (a truncated file still has its header)
        QTest::newRow("FIFO") << "fifo" << false << true;
        QTest::newRow("zařízení") << "zarizeni" << false << true;
        QTest::newRow("složka") << "slozka" << false << true;
        QTest::newRow("neexistuje") << "neexistuje" << false << true;
        QTest::newRow("prázdný") << "prazdny" << true << true;
        QTest::newRow("textový") << "text" << true << true;
        QTest::newRow("useknutý") << "useknuty" << true << false;
    }
    void spatny_vstup()
    {
        QFETCH(QString, druh);
        QFETCH(bool, otevre_se);
        QFETCH(bool, kratka);
        const QString cesta = slozka->filePath("film.mkv");
        const QByteArray cely = Precist_soubor(Media("hd720.mkv"));
        // Each kind is placed at the same video-like path: mkfifo makes a FIFO, the device is a
        // symlink to /dev/zero, and the folder contains a real video inside it.
        if (druh == u"fifo")
            QCOMPARE(mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
        else if (druh == u"zarizeni")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), cesta));
        else if (druh == u"slozka")
            Zapsat_soubor(cesta + "/uvnitr.mkv", cely);  // the library would report on what it holds
        else if (druh == u"prazdny")
            Zapsat_soubor(cesta, QByteArray());
        else if (druh == u"text")
            Zapsat_soubor(cesta, QByteArray("Toto není video.\n").repeated(50));
        else if (druh == u"useknuty")
            Zapsat_soubor(cesta, cely.left(cely.size() / 3));

        bool otevreno = false;
        QString zprava;
        // Starts non-empty so that the check below proves Udaje_media_souboru returned an empty
        // value, rather than u simply being left at its start.
        Udaje_media u{1, 1, {}};
        Bez_zablokovani([&] {
            // A handle made inside the thread, so that both opening and reading happen under the
            // timeout.
            Mediainfo mi;
            otevreno = mi.Otevrit(cesta);
            zprava = mi.Zprava();
            u = Udaje_media_souboru(cesta);
        });
        QCOMPARE(otevreno, otevre_se);
        // The report of the whole hd720.mkv is the measure: "short" means less than half its
        // length, and the truncated third still reaches that length.
        Mediainfo mi;
        QVERIFY(mi.Otevrit(Media("hd720.mkv")));
        QCOMPARE(zprava.size() < mi.Zprava().size() / 2, kratka);
        if (!otevre_se)
            QCOMPARE(u, Udaje_media());
    }

    void zpravy_souboru_filmu()
    {
        const QString film = Media("hd720.mkv"), dvd = Media("DVD/VIDEO_TS/VIDEO_TS.IFO");
        const QString bdmv = Media("Bluray/BDMV"), m2ts = Media("Bluray/BDMV/STREAM/00000.m2ts");
        // Four entries: a video, a missing file, a Blu-ray BDMV folder and a DVD IFO. The reports
        // come in cell order, with the missing file dropped and the BDMV folder reported as its
        // stream file.
        const QString bunka = film + " (43405)|" + slozka->filePath("chybí.mkv") + " (10)|" + bdmv + " (12296)|" +
                              dvd + " (61440)|";
        const QList<Zprava_media> z = Zpravy_media(bunka);
        QStringList cesty;
        for (const Zprava_media& m : z)
            cesty << m.cesta;
        QCOMPARE(cesty, QStringList({film, m2ts, dvd}));
        // The width is printed with a space as the thousands separator, so it appears as "1 280".
        QVERIFY2(z[0].zprava.contains(QRegularExpression("Width +: 1 280 pixels")), qPrintable(z[0].zprava));
        QVERIFY2(z[1].zprava.contains(QRegularExpression("Width +: 1 920 pixels")), qPrintable(z[1].zprava));
        QVERIFY2(z[2].zprava.contains(QRegularExpression("Width +: 720 pixels")), qPrintable(z[2].zprava));
        // A cell whose only file is missing gives no reports at all.
        QVERIFY(Zpravy_media(slozka->filePath("chybí.mkv") + " (10)|").isEmpty());
    }

    void soubor_pro_media_data()
    {
        QTest::addColumn<QStringList>("soubory");  // made in the case's folder
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("ocekavana");
        // Among the m2ts streams the first by name wins (00001 before 00002), and the .clpi file
        // is ignored.
        QTest::newRow("první proud podle názvu") << QStringList{"F/BDMV/STREAM/00002.m2ts", "F/BDMV/STREAM/00001.m2ts",
                                                                "F/BDMV/STREAM/00000.clpi"}
                                                 << "F/BDMV" << "F/BDMV/STREAM/00001.m2ts";
        QTest::newRow("BDMV bez proudů") << QStringList{"F/BDMV/index.bdmv"} << "F/BDMV" << "";
        // A file named BDMVx, and a folder not named BDMV, come back unchanged; a BDMV folder
        // without streams gives a null string.
        QTest::newRow("soubor BDMV není složka") << QStringList{"F/BDMVx"} << "F/BDMVx" << "F/BDMVx";
        QTest::newRow("jiná složka") << QStringList{"F/X/STREAM/00001.m2ts"} << "F/X" << "F/X";
    }
    void soubor_pro_media()
    {
        QFETCH(QStringList, soubory);
        QFETCH(QString, cesta);
        QFETCH(QString, ocekavana);
        for (const QString& s : soubory)
            Zapsat_soubor(slozka->filePath(s), 1);
        QCOMPARE(Soubor_pro_media(slozka->filePath(cesta)), ocekavana.isEmpty() ? QString() : slozka->filePath(ocekavana));
    }
};

QTEST_GUILESS_MAIN(Test_media)
#include "test_media.moc"
