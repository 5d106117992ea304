// Renaming a film's files on disk, in temporary folders: subtitles that follow and that do not,
// DVD and Blu-ray folders, folder renaming, siblings and their common part, ignored and missing
// files left alone, taken names that fail only their own file, technical data read from the
// committed media files, and the dry run that reports the same moves and touches nothing.
#include "files/mediainfo.h"
#include "files/prejmenovani.h"
#include "platforma/jazyk.h"
#include "support/soubory.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Lets QTest carry Volba_casti in a data column.
Q_DECLARE_METATYPE(Volba_casti)

namespace {

// Every file below the folder as "relative path<-what it held", sorted; a created file holds its
// own first relative path, so a move shows where the file came from.
QStringList Obsah(const QString& slozka)
{
    QStringList obsah;
    // Hidden files are listed too, so a leftover hidden file would show up in the comparison.
    QDirIterator i(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString cesta = i.next();
        obsah << QDir(slozka).relativeFilePath(cesta) + QStringLiteral("<-") + QString::fromUtf8(Precist_soubor(cesta));
    }
    // Sorted, because the iteration order depends on the file system.
    obsah.sort();
    return obsah;
}

// Entries as paths relative to `slozka`; one beginning with "!" is on the ignored list.
Film_k_prejmenovani Film(const QString& nazev, const QString& slozka, const QStringList& zaznamy)
{
    Film_k_prejmenovani f;
    // The genre holds a slash, which the "lomítko v příponě" row uses through %zanr.
    f.udaje = {nazev, QStringLiteral("Original"), QStringLiteral("Drama / Komedie"), QStringLiteral("2001"),
               QStringLiteral("90"), QStringLiteral("80"), QStringLiteral("70")};
    for (QString z : zaznamy) {
        const bool ignorovany = z.startsWith(u'!');
        if (ignorovany)
            z.remove(0, 1);
        // Every entry gets 1000 as its number; ignorovano runs in parallel to zaznamy, index for
        // index.
        f.zaznamy.push_back({slozka + u'/' + z, 1000});
        f.ignorovano.push_back(ignorovany);
    }
    return f;
}

QStringList Relativni(const std::vector<Zaznam_souboru>& zaznamy, const QString& slozka)
{
    QStringList cesty;
    for (const Zaznam_souboru& z : zaznamy)
        cesty << QDir(slozka).relativeFilePath(z.cesta);
    return cesty;
}

// Each file holds its own relative path as content, which Obsah shows after "<-".
void Vytvorit(const QString& slozka, const QStringList& soubory)
{
    for (const QString& s : soubory)
        Zapsat_soubor(slozka + u'/' + s, s.toUtf8());
}

}  // namespace

class Test_prejmenovani : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> slozka;
    QString Koren() const { return slozka->path(); }

private slots:
    // Runs once before any test, ahead of file names with non-ASCII letters such as "Nový".
    void initTestCase() { Nastavit_utf8_ctype(); }
    void init() { slozka.emplace(); }
    void cleanup() { slozka.reset(); }

    void prejmenovani_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("sablona");
        QTest::addColumn<bool>("slozky");
        QTest::addColumn<QStringList>("soubory");
        QTest::addColumn<QStringList>("zaznamy");
        QTest::addColumn<QStringList>("ocekavany_obsah");
        QTest::addColumn<QStringList>("ocekavane_zaznamy");

        // Subtitles with the video's name follow it, whatever their type. film.cz.srt, whose name
        // before ".srt" is "film.cz", stays.
        QTest::newRow("titulky jdou s videem, cz.srt ne")
            << "Alien: Director's Cut" << "" << false
            << QStringList{"film.mkv", "film.srt", "film.ass", "film.cz.srt"} << QStringList{"film.mkv"}
            << QStringList{"Alien - Director's Cut.ass<-film.ass", "Alien - Director's Cut.mkv<-film.mkv",
                           "Alien - Director's Cut.srt<-film.srt", "film.cz.srt<-film.cz.srt"}
            << QStringList{"Alien - Director's Cut.mkv"};
        // Subtitles listed as an entry are renamed as entries, with the new name in the result.
        QTest::newRow("titulky vedené jako záznam")
            << "Nový" << "" << false << QStringList{"film.avi", "film.srt"} << QStringList{"film.avi", "film.srt"}
            << QStringList{"Nový.avi<-film.avi", "Nový.srt<-film.srt"} << QStringList{"Nový.avi", "Nový.srt"};
        // The template adds " (2001, 80%)" from the film data.
        QTest::newRow("přípona z údajů filmu")
            << "Nový" << "(%rok, %CSFD)" << false << QStringList{"a.avi"} << QStringList{"a.avi"}
            << QStringList{"Nový (2001, 80%).avi<-a.avi"} << QStringList{"Nový (2001, 80%).avi"};
        // Nový.avi is taken, so a.avi keeps its name; b.mkv has another extension and is still
        // renamed.
        QTest::newRow("obsazený název: soubor zůstane, další se přejmenuje")
            << "Nový" << "" << false << QStringList{"a.avi", "Nový.avi", "b.mkv"} << QStringList{"a.avi", "b.mkv"}
            << QStringList{"Nový.avi<-Nový.avi", "Nový.mkv<-b.mkv", "a.avi<-a.avi"}
            << QStringList{"a.avi", "Nový.mkv"};
        // The subtitles' new name is taken, so they stay, but the video is still renamed.
        QTest::newRow("obsazené titulky zůstanou")
            << "Nový" << "" << false << QStringList{"film.avi", "film.srt", "Nový.srt"} << QStringList{"film.avi"}
            << QStringList{"Nový.avi<-film.avi", "Nový.srt<-Nový.srt", "film.srt<-film.srt"}
            << QStringList{"Nový.avi"};
        // A rename that changes only the case still takes place.
        QTest::newRow("jen velikost písmen")
            << "Alien" << "" << false << QStringList{"alien.avi"} << QStringList{"alien.avi"}
            << QStringList{"Alien.avi<-alien.avi"} << QStringList{"Alien.avi"};
        // An empty title renames nothing, even with folder renaming on and a template that yields
        // text.
        QTest::newRow("prázdný název nechá soubory být")
            << "" << "%rok" << true << QStringList{"d/a.avi"} << QStringList{"d/a.avi"}
            << QStringList{"d/a.avi<-d/a.avi"} << QStringList{"d/a.avi"};
        // %zanr puts "Drama / Komedie" and its slash into the name, so the file keeps its old
        // name.
        QTest::newRow("lomítko v příponě: soubor zůstane")
            << "Nový" << "%zanr" << false << QStringList{"a.avi"} << QStringList{"a.avi"}
            << QStringList{"a.avi<-a.avi"} << QStringList{"a.avi"};
        // The ignored b.avi and the missing c.avi both stay as they were.
        QTest::newRow("vynechaný a chybějící zůstanou")
            << "Nový" << "" << false << QStringList{"b.avi"} << QStringList{"!b.avi", "c.avi"}
            << QStringList{"b.avi<-b.avi"} << QStringList{"b.avi", "c.avi"};
        // Each file's own folder takes the new name, so Old/sub becomes Nový/Nový as well as Old
        // becoming Nový.
        QTest::newRow("složka i se soubory pod ní")
            << "Nový" << "" << true << QStringList{"Old/a.avi", "Old/sub/b.mkv"}
            << QStringList{"Old/a.avi", "Old/sub/b.mkv"}
            << QStringList{"Nový/Nový.avi<-Old/a.avi", "Nový/Nový/Nový.mkv<-Old/sub/b.mkv"}
            << QStringList{"Nový/Nový.avi", "Nový/Nový/Nový.mkv"};
        // The new folder name is taken, so the folder stays Old, but the file inside is still
        // renamed.
        QTest::newRow("obsazená složka: soubor se přejmenuje ve staré")
            << "Nový" << "" << true << QStringList{"Old/a.avi", "Nový/x"} << QStringList{"Old/a.avi"}
            << QStringList{"Nový/x<-Nový/x", "Old/Nový.avi<-Old/a.avi"} << QStringList{"Old/Nový.avi"};
        // The folder above VIDEO_TS is renamed and its whole contents move with it. The template's
        // %rok is not added to a DVD.
        QTest::newRow("DVD ve složce VIDEO_TS, bez přípony")
            << "Nový" << "%rok" << false
            << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO", "X/Old/VIDEO_TS/VTS_01_1.VOB"}
            << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO"}
            << QStringList{"X/Nový/VIDEO_TS/VIDEO_TS.IFO<-X/Old/VIDEO_TS/VIDEO_TS.IFO",
                           "X/Nový/VIDEO_TS/VTS_01_1.VOB<-X/Old/VIDEO_TS/VTS_01_1.VOB"}
            << QStringList{"X/Nový/VIDEO_TS/VIDEO_TS.IFO"};
        QTest::newRow("DVD přímo ve složce filmu")
            << "Nový" << "" << false << QStringList{"X/Old/VIDEO_TS.IFO"} << QStringList{"X/Old/VIDEO_TS.IFO"}
            << QStringList{"X/Nový/VIDEO_TS.IFO<-X/Old/VIDEO_TS.IFO"} << QStringList{"X/Nový/VIDEO_TS.IFO"};
        // The DVD's new folder name is taken, so nothing moves.
        QTest::newRow("DVD s obsazenou složkou")
            << "Nový" << "" << false << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO", "X/Nový/x"}
            << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO"}
            << QStringList{"X/Nový/x<-X/Nový/x", "X/Old/VIDEO_TS/VIDEO_TS.IFO<-X/Old/VIDEO_TS/VIDEO_TS.IFO"}
            << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO"};
        // A DVD entry with no files on disk is kept as it was.
        QTest::newRow("chybějící DVD")
            << "Nový" << "" << false << QStringList{"X/Old/a.txt"} << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO"}
            << QStringList{"X/Old/a.txt<-X/Old/a.txt"} << QStringList{"X/Old/VIDEO_TS/VIDEO_TS.IFO"};
        // The folder above BDMV is renamed, again without the template's suffix.
        QTest::newRow("Blu-ray")
            << "Nový" << "%rok" << false << QStringList{"X/Old/BDMV/index.bdmv"} << QStringList{"X/Old/BDMV"}
            << QStringList{"X/Nový/BDMV/index.bdmv<-X/Old/BDMV/index.bdmv"} << QStringList{"X/Nový/BDMV"};
        // The entry's trailing slash does not survive into the new entry.
        QTest::newRow("Blu-ray s oddělovačem na konci")
            << "Nový" << "" << false << QStringList{"X/Old/BDMV/index.bdmv"} << QStringList{"X/Old/BDMV/"}
            << QStringList{"X/Nový/BDMV/index.bdmv<-X/Old/BDMV/index.bdmv"} << QStringList{"X/Nový/BDMV"};
        // The episodes' common part "S01E0" is replaced by the title, so the numbers stay. The
        // subtitles follow S01E01, and Serial becomes Přátelé.
        QTest::newRow("seriál ve složce: díly se společnou částí")
            << "Přátelé" << "" << true
            << QStringList{"Serial/S01E01.mkv", "Serial/S01E02.mkv", "Serial/S01E01.srt"}
            << QStringList{"Serial/S01E01.mkv", "Serial/S01E02.mkv"}
            << QStringList{"Přátelé/Přátelé1.mkv<-Serial/S01E01.mkv", "Přátelé/Přátelé1.srt<-Serial/S01E01.srt",
                           "Přátelé/Přátelé2.mkv<-Serial/S01E02.mkv"}
            << QStringList{"Přátelé/Přátelé1.mkv", "Přátelé/Přátelé2.mkv"};
        // The missing CD2 still counts for the common part, so CD1 becomes "Nový film1", while CD2
        // keeps its entry.
        QTest::newRow("chybějící sourozenec zůstane")
            << "Nový film" << "" << false << QStringList{"Film.CD1.avi"} << QStringList{"Film.CD1.avi", "Film.CD2.avi"}
            << QStringList{"Nový film1.avi<-Film.CD1.avi"} << QStringList{"Nový film1.avi", "Film.CD2.avi"};
        // An ignored entry is not a sibling, so CD1 stands alone and becomes "Nový film.avi".
        QTest::newRow("vynechaný není sourozenec")
            << "Nový film" << "" << false << QStringList{"Film.CD1.avi", "Film.CD2.avi"}
            << QStringList{"Film.CD1.avi", "!Film.CD2.avi"}
            << QStringList{"Film.CD2.avi<-Film.CD2.avi", "Nový film.avi<-Film.CD1.avi"}
            << QStringList{"Nový film.avi", "Film.CD2.avi"};
    }
    void prejmenovani()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, sablona);
        QFETCH(bool, slozky);
        QFETCH(QStringList, soubory);
        QFETCH(QStringList, zaznamy);
        QFETCH(QStringList, ocekavany_obsah);
        QFETCH(QStringList, ocekavane_zaznamy);
        Vytvorit(Koren(), soubory);
        // The tree before any run, to prove that the dry run changed nothing.
        const QStringList puvodni = Obsah(Koren());
        const Film_k_prejmenovani film = Film(nazev, Koren(), zaznamy);
        Volby_prejmenovani volby;
        volby.udaje = sablona;
        volby.prejmenovat_slozku = slozky;

        // The dry run reports what the real run then does, and touches nothing.
        const Prejmenovani_filmu nanecisto = Prejmenovat_film(film, volby, *Disk_nanecisto(), Prijmout_navrh);
        QCOMPARE(Obsah(Koren()), puvodni);
        const Prejmenovani_filmu v = Prejmenovat_film(film, volby, *Skutecny_disk(), Prijmout_navrh);
        // Both runs plan the same moves, including their results.
        QCOMPARE(nanecisto.presuny, v.presuny);
        QCOMPARE(Relativni(nanecisto.zaznamy, Koren()), ocekavane_zaznamy);

        QCOMPARE(Obsah(Koren()), ocekavany_obsah);
        QCOMPARE(Relativni(v.zaznamy, Koren()), ocekavane_zaznamy);
        // replaceInStrings strips the ignore marks from zaznamy in place. zmeneno has to be true
        // exactly when the entries differ from the originals.
        QCOMPARE(v.zmeneno, ocekavane_zaznamy != zaznamy.replaceInStrings(QStringLiteral("!"), QString()));
        for (const Presun& p : v.presuny)
            QCOMPARE(p.povedl, QFileInfo::exists(p.na) && !QFileInfo::exists(p.z));
    }

    // A new name that is another hard link to the file is taken: the file keeps its name, in the
    // dry run as in the real one.
    void pevny_odkaz_pod_novym_nazvem()
    {
        Vytvorit(Koren(), {"Film.avi"});
        // Makes "Nový film.avi" a second hard link to Film.avi, so both names refer to the same
        // file.
        QVERIFY(::link(QFile::encodeName(Koren() + "/Film.avi").constData(),
                       QFile::encodeName(Koren() + "/Nový film.avi").constData()) == 0);
        const Film_k_prejmenovani film = Film("Nový film", Koren(), {"Film.avi"});
        const Prejmenovani_filmu nanecisto = Prejmenovat_film(film, {}, *Disk_nanecisto(), Prijmout_navrh);
        const Prejmenovani_filmu v = Prejmenovat_film(film, {}, *Skutecny_disk(), Prijmout_navrh);
        QCOMPARE(nanecisto.presuny, v.presuny);
        // One move is planned and fails in both runs.
        QCOMPARE(v.presuny.size(), 1);
        QVERIFY(!v.presuny[0].povedl);
        // Both names remain, each with the original content.
        QCOMPARE(Obsah(Koren()), QStringList({"Film.avi<-Film.avi", "Nový film.avi<-Film.avi"}));
        QCOMPARE(Relativni(v.zaznamy, Koren()), QStringList({"Film.avi"}));
    }

    void sourozenci_data()
    {
        QTest::addColumn<Volba_casti>("volba");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::addColumn<int>("dotazu");
        QTest::addColumn<bool>("prerusit");
        using T = Volba_casti::Tlacitko;
        // Accepting the proposed "Film.CD" replaces it with the title, which leaves the numbers:
        // "Nový film1.avi".
        QTest::newRow("navržená část") << Volba_casti{T::ok, "Film.CD"}
                                       << QStringList{"Nový film1.avi", "Nový film2.avi"} << 1 << false;
        // Only the chosen "CD" is replaced, so "Film." stays in front of the title.
        QTest::newRow("vybraná část") << Volba_casti{T::ok, "CD"}
                                      << QStringList{"Film.Nový film1.avi", "Film.Nový film2.avi"} << 1 << false;
        // An empty choice puts the title, a space and the whole old name together.
        QTest::newRow("nic nevybráno") << Volba_casti{T::ok, ""}
                                       << QStringList{"Nový film Film.CD1.avi", "Nový film Film.CD2.avi"} << 1 << false;
        // When skipped, the first file keeps its name, and the second is renamed on its own.
        QTest::newRow("přeskočit: druhý zvlášť") << Volba_casti{T::preskocit, ""}
                                                 << QStringList{"Film.CD1.avi", "Nový film.avi"} << 1 << false;
        // When aborted, nothing is renamed, and the result carries prerusit.
        QTest::newRow("přerušit") << Volba_casti{T::prerusit, ""} << QStringList{"Film.CD1.avi", "Film.CD2.avi"} << 1
                                  << true;
    }
    void sourozenci()
    {
        QFETCH(Volba_casti, volba);
        QFETCH(QStringList, ocekavane);
        QFETCH(int, dotazu);
        QFETCH(bool, prerusit);
        Vytvorit(Koren(), {"Film.CD1.avi", "Film.CD2.avi", "Film.CD1.srt"});
        QList<QPair<QStringList, QString>> dotazy;
        // Records each question and gives the row's answer.
        const auto vyber = [&](const QStringList& nazvy, const QString& spolecna) {
            dotazy.append({nazvy, spolecna});
            return volba;
        };
        const Prejmenovani_filmu v = Prejmenovat_film(Film("Nový film", Koren(), {"Film.CD1.avi", "Film.CD2.avi"}),
                                                      Volby_prejmenovani(), *Skutecny_disk(), vyber);
        QCOMPARE(dotazy.size(), dotazu);
        // The question lists the names without extension and proposes their common part.
        QCOMPARE(dotazy[0].first, (QStringList{"Film.CD1", "Film.CD2"}));
        QCOMPARE(dotazy[0].second, QStringLiteral("Film.CD"));
        QCOMPARE(Relativni(v.zaznamy, Koren()), ocekavane);
        QCOMPARE(v.prerusit, prerusit);
        for (const QString& s : ocekavane)
            QVERIFY2(QFileInfo::exists(Koren() + u'/' + s), qPrintable(s));
        // The subtitles follow the first part.
        QVERIFY(QFileInfo::exists(Koren() + u'/' + QString(ocekavane[0]).replace(QStringLiteral(".avi"), QStringLiteral(".srt"))));
    }

    // A one-character name makes the common part empty without asking.
    void jednoznakovy_sourozenec()
    {
        Vytvorit(Koren(), {"1.avi", "Film2.avi"});
        const Prejmenovani_filmu v =
            Prejmenovat_film(Film("Nový", Koren(), {"1.avi", "Film2.avi"}), Volby_prejmenovani(), *Skutecny_disk(),
                             [](const QStringList&, const QString&) -> Volba_casti { qFatal("nikdo se nemá ptát"); });
        // With an empty common part, each name becomes the title, a space and its old name.
        QCOMPARE(Relativni(v.zaznamy, Koren()), (QStringList{"Nový 1.avi", "Nový Film2.avi"}));
    }

    // "(%HD %audio_format)" on the committed media files: a 720p file with an AC-3 and a DTS
    // track, and a 1080p file without audio.
    void technicke_udaje()
    {
        // Media reading has to be available, or the placeholders could not be filled.
        QVERIFY(Nacist_mediainfo());
        QVERIFY(QDir().mkpath(Koren() + QStringLiteral("/b")));
        // The folder of committed media files is given at build time.
        QVERIFY(QFile::copy(QStringLiteral(KINOTRAX_FIXTURES "/media/hd720.mkv"), Koren() + QStringLiteral("/film.mkv")));
        QVERIFY(QFile::copy(QStringLiteral(KINOTRAX_FIXTURES "/media/hd1080.mp4"), Koren() + QStringLiteral("/b/film.mp4")));
        Volby_prejmenovani volby;
        volby.udaje = QStringLiteral("(%HD %audio_format) %jazyky_kanaly_formaty");
        const Prejmenovani_filmu v =
            Prejmenovat_film(Film("Nový", Koren(), {"film.mkv", "b/film.mp4"}), volby, *Skutecny_disk(), Prijmout_navrh);
        // The 720p file's DTS track wins over AC-3 for %audio_format. The 1080p file has no audio,
        // so both audio placeholders stay as text in its new name.
        QCOMPARE(Relativni(v.zaznamy, Koren()),
                 (QStringList{"Nový (720p DTS) CZ5.1DD EN2.0DTS.mkv", "b/Nový (1080p %audio_format) %jazyky_kanaly_formaty.mp4"}));
    }
};

QTEST_GUILESS_MAIN(Test_prejmenovani)
#include "test_prejmenovani.moc"
