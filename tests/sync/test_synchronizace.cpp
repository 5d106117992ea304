// A synchronisation against the fake web application: what moves in which direction, the forms on
// the wire, the merge into the table, posters, the login answers, and every failure ending the
// synchronisation with nothing of a refused answer applied.
#include "list/seznam.h"
#include "support/cas.h"
#include "support/nastaveni_testu.h"
#include "support/skriptovane_otazky.h"
#include "support/obrazky.h"
#include "support/slozky.h"
#include "support/webova_aplikace.h"
#include "sync/identita_filmu.h"
#include "sync/synchronizace.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString& login = Web_s_uctem::login;
const QString& heslo = Web_s_uctem::heslo;

// Builds the long film address from a film number. Film uses it when given no address, and the
// upload check compares against Url("5") for the film stored that way.
QString Url(const QString& cislo) { return QStringLiteral("https://www.csfd.cz/film/%1-nazev/").arg(cislo); }

// Builds a local row. The change time is in compact form (for example 20260101100000), the files
// cell is made from the title, and watched and vybrano start at "0". An empty datum gives a row
// with no change time, which the synchronisation stamps from the clock.
Radek_filmu Film(const QString& cislo, const QString& nazev, const QString& datum, const QString& url = {})
{
    Radek_filmu r;
    r[Sloupec::title] = nazev;
    r[Sloupec::url] = url.isEmpty() ? Url(cislo) : url;
    r[Sloupec::date] = datum;
    r[Sloupec::files] = QStringLiteral("/filmy/%1.mkv (100)|").arg(nazev);
    r[Sloupec::watched] = QStringLiteral("0");
    r[Sloupec::vybrano] = QStringLiteral("0");
    return r;
}

// Builds the server's record of a film. Its content holds a newline, so the tests see multi-line
// text arrive in the table unchanged. The poster field is "1" only when plakat is true.
QJsonObject Film_na_serveru(const QString& cislo, const QString& nazev, const QString& datum, bool plakat = false)
{
    return {{"csfdId", cislo}, {"imdbId", ""}, {"title", nazev}, {"genre", "Drama"}, {"content", "děj\nna dva řádky"},
            {"watched", "1"}, {"note", "z webu"}, {"hd", "1"}, {"serial", "0"}, {"date", datum},
            {"poster", plakat ? "1" : "0"}};
}


// Maps a film number to a MIME type and the base64 of Png(). This is the poster store that
// web.Kopie takes as its last argument.
QJsonObject Plakat(const QString& cislo) { return {{cislo, QJsonArray{"image/png", QString::fromLatin1(Png().toBase64())}}}; }

}  // namespace

// Every test runs against one fake web application, started once in initTestCase. init gives each
// test fresh folders, settings, a list and a synchronisation, and cleanup destroys them in reverse
// order.
class Test_synchronizace : public QObject {
    Q_OBJECT

    Web_s_uctem aplikace;
    Falesny_server& server = aplikace.server;
    Webova_aplikace& web = aplikace.web;
    // The frozen clock: the dateless film is expected to go up as "2026-03-04 05:06:07" and come
    // back as 20260304050607.
    Pevne_hodiny hodiny{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))};
    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;
    std::unique_ptr<Seznam> seznam;
    // Holds references to *seznam and nastaveni, so it is built after them in init and reset
    // before them in cleanup.
    std::unique_ptr<Synchronizace> synchronizace;

    // The list path also keys the server's copy in web.Kopie and web.Filmy, so local and server
    // lists are matched by it.
    QString Cesta() const { return seznam->cesta; }

    void Pridat(const Radek_filmu& r) { seznam->tabulka.Pridat_radek(r); }

    // The chain to its end: whether it ended well, or nullopt when it did not end.
    std::optional<bool> Synchronizovat()
    {
        // The spy exists before Spustit so that a dokonceno emitted early is still recorded.
        QSignalSpy konec(synchronizace.get(), &Synchronizace::dokonceno);
        // A refused start and a 60-second time-out both give nullopt, which fails QCOMPARE against
        // both true and false.
        if (!synchronizace->Spustit() || !konec.wait(60000))
            return std::nullopt;
        // The first argument of the first dokonceno emission is the success flag.
        return konec.first().first().toBool();
    }

    // The cells of every row.
    std::vector<std::array<QString, pocet_sloupcu>> Radky() const
    {
        // Copies the cells so that a before/after comparison catches any change to any row.
        std::vector<std::array<QString, pocet_sloupcu>> bunky;
        for (const Radek_filmu& r : seznam->tabulka.Radky())
            bunky.push_back(r.bunky);
        return bunky;
    }

private slots:
    // The server starts once for all tests; on failure its own error text is the message.
    void initTestCase() { QVERIFY2(aplikace.Spustit(), qPrintable(server.chyba)); }
    void init()
    {
        // emplace replaces the previous test's folders with new empty ones.
        slozky.emplace();
        aplikace.Reset();
        Vychozi_nastaveni(nastaveni);
        // The stored password is Otisk_hesla(heslo), and the check test expects that same value in
        // the password field, so the stored form is what gets sent.
        nastaveni.Zmenit(Oblast::ucty, [](Nastaveni_programu& n) {
            n.kinotrax_com_login = login;
            n.kinotrax_com_heslo = Otisk_hesla(heslo);
        });
        seznam = std::make_unique<Seznam>(nastaveni);
        seznam->cesta = slozky->slozka.filePath(QStringLiteral("Filmy.xls"));
        // Creates an empty list file at the path; the upload's date field is later compared with
        // this file's modification day.
        QFile soubor(seznam->cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        synchronizace = std::make_unique<Synchronizace>(*seznam, nastaveni);
    }
    void cleanup()
    {
        synchronizace.reset();
        seznam.reset();
        slozky.reset();
    }

    // Both sides hold the same films in a different order. Only the login and the check go out,
    // the check carries three fields, each with 8bit and UTF-8 headers, and nothing changes
    // locally.
    void shodny_seznam_nic_neprenasi()
    {
        Skriptovane_otazky otazky;
        Pridat(Film("12", "Dvanáct", "20260101100000"));
        Pridat(Film("123", "Sto dvacet tři", "20260102100000"));
        web.Kopie(login, Cesta(), {Film_na_serveru("123", "Sto dvacet tři", "2026-01-02 10:00:00"),
                                   Film_na_serveru("12", "Dvanáct", "2026-01-01 10:00:00")});
        // Snapshot of every cell, compared again after the run.
        const auto pred = Radky();

        QCOMPARE(Synchronizovat(), true);
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/check"}));
        const QJsonArray pole = web.Pole(QStringLiteral("/check"));
        // Three fields: username, password and listPath.
        QCOMPARE(pole.size(), 3);
        QCOMPARE(Webova_aplikace::Hodnota(pole, "username"), login);
        QCOMPARE(Webova_aplikace::Hodnota(pole, "password"), Otisk_hesla(heslo));
        QCOMPARE(Webova_aplikace::Hodnota(pole, "listPath"), Cesta());
        for (const QJsonValue& p : pole) {
            const QJsonObject h = p.toObject().value("hlavicky").toObject();
            QCOMPARE(h.value("Content-Transfer-Encoding").toString(), QStringLiteral("8bit"));
            QCOMPARE(h.value("Content-Type").toString(), QStringLiteral("text/plain; charset=utf-8"));
        }
        QVERIFY(Radky() == pred);
        QVERIFY(!seznam->zmeneno);
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    // Edits on both sides decided by the change times, films on one side only, an empty date,
    // films 12 and 123, an address without IMDb, a poster each way.
    void zmeny_v_obou_smerech()
    {
        Skriptovane_otazky otazky;
        // Film 12 is newer locally (1 Feb against 1 Jan), so it must go up. It has its own short
        // address, a two-line content and a poster file.
        Radek_filmu novejsi_mistne = Film("12", "Dvanáct upravený", "20260201100000", "https://www.csfd.cz/film/12");
        novejsi_mistne[Sloupec::content] = QStringLiteral("první\ndruhý");
        novejsi_mistne[Sloupec::poster] = QStringLiteral("12.png");
        // The poster must exist as a readable file in the data folder, because the upload attaches
        // it as poster_0.
        QDir().mkpath(Datova_slozka() + QStringLiteral("obrázky"));
        QFile plakat(Datova_slozka() + QStringLiteral("obrázky/12.png"));
        QVERIFY(plakat.open(QIODevice::WriteOnly) && plakat.write(Png()) > 0);
        plakat.close();
        Pridat(novejsi_mistne);
        // Film 123 is older locally (1 Jan against 2 Feb), so the server's version must come down.
        Pridat(Film("123", "Sto dvacet tři", "20260101100000"));
        Pridat(Film("77", "Bez IMDb", "20260101100000", "https://www.csfd.cz/film/77"));
        // Film 5 exists only locally and has no date; it is stamped from the frozen clock before
        // going up.
        Pridat(Film("5", "Jen místní", ""));
        // Film 999 exists only on the server, and only 123 has a poster there.
        web.Kopie(login, Cesta(),
                  {Film_na_serveru("12", "Dvanáct", "2026-01-01 10:00:00"),
                   Film_na_serveru("123", "Sto dvacet tři z webu", "2026-02-02 10:00:00", true),
                   Film_na_serveru("77", "Bez IMDb", "20260101"), Film_na_serveru("999", "Jen na webu", "2026-01-05 10:00:00")},
                  Plakat("123"));
        // 77's server date is that day at midnight: the same as the list's 10:00? No: earlier.
        seznam->tabulka.Nastavit_bunku(2, Sloupec::date, QStringLiteral("20260101000000"));

        QCOMPARE(Synchronizovat(), true);
        // Three logins, one before each of check, import and export, then a single poster download
        // for 123.
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/check", "/external-login", "/import",
                                                     "/external-login", "/export", "/download-poster"}));

        // Each login sends the form as built so far: the upload's whole, the export's without its
        // request.
        const QJsonArray pozadavky = web.Pozadavky();
        // Index 2 is the login before /import and index 4 the login before /export; they carry the
        // same six and three fields as those requests.
        QCOMPARE(pozadavky.at(2).toObject().value("pole").toArray().size(), 6);
        QCOMPARE(pozadavky.at(4).toObject().value("pole").toArray().size(), 3);

        // The upload: the posters first, then the account, the list, its date and the document.
        const QJsonArray pole = web.Pole(QStringLiteral("/import"));
        QStringList nazvy;
        for (const QJsonValue& p : pole)
            nazvy << p.toObject().value("nazev").toString();
        QCOMPARE(nazvy, (QStringList{"poster_0", "username", "password", "listPath", "date", "data"}));
        // poster_0's file name is the poster cell of film 12.
        QCOMPARE(pole.at(0).toObject().value("soubor").toString(), QStringLiteral("12.png"));
        // The date field is the list file's modification day in yyyy-MM-dd form.
        QCOMPARE(Webova_aplikace::Hodnota(pole, "date"), QFileInfo(Cesta()).lastModified().toString("yyyy-MM-dd"));
        const QString data = Webova_aplikace::Hodnota(pole, "data");
        // The newline in 12's content travels escaped as backslash-n, so the data field stays on
        // one line.
        QVERIFY(!data.contains(u'\n'));
        QVERIFY(data.contains(QStringLiteral("první\\ndruhý")));
        const QJsonObject dokument = QJsonDocument::fromJson(data.toUtf8()).object();
        QStringList nahrane;
        for (const QJsonValue& f : dokument.value("movies").toArray())
            nahrane << f.toObject().value("url").toString();
        // Only 12 (newer locally) and 5 (local only) go up, each under its own address cell; 123
        // and 77 do not.
        QCOMPARE(nahrane, (QStringList{"https://www.csfd.cz/film/12", Url("5")}));
        // 999 is listed for deletion on the server, yet it is also requested in the export and
        // ends as a new local row.
        QCOMPARE(dokument.value("moviesToDelete").toArray(), (QJsonArray{QJsonObject{{"ID", "999"}}}));
        // The film without a date got the current time before it went.
        QCOMPARE(dokument.value("movies").toArray().at(1).toObject().value("date").toString(), QStringLiteral("2026-03-04 05:06:07"));
        // The export asks for exactly the films the server side supplies: 123 and 999.
        QCOMPARE(Webova_aplikace::Hodnota(web.Pole("/export"), "data"), QStringLiteral("{\"movies\":[{\"ID\":\"123\"},{\"ID\":\"999\"}]}"));

        // The server's copy holds the local edits.
        const auto kopie = web.Filmy(login, Cesta());
        QCOMPARE(kopie.value("12").value("title").toString(), QStringLiteral("Dvanáct upravený"));
        QCOMPARE(kopie.value("12").value("poster").toString(), QStringLiteral("1"));
        QVERIFY(kopie.contains("5"));
        QVERIFY(!kopie.contains("999"));

        // The table: the web edit overwrote 123 but kept its files; 999 came as a new row.
        const Tabulka_filmu& t = seznam->tabulka;
        // Five rows: 12, 123, 77, 5 and the new 999, in that order.
        QCOMPARE(t.Pocet_filmu(), 5);
        QCOMPARE(t.Bunka(1, Sloupec::title), QStringLiteral("Sto dvacet tři z webu"));
        QCOMPARE(t.Bunka(1, Sloupec::genres), QStringLiteral("Drama"));
        QCOMPARE(t.Bunka(1, Sloupec::content), QStringLiteral("děj\nna dva řádky"));
        // The server overwrote the web fields of 123, but its local files cell stayed.
        QCOMPARE(t.Bunka(1, Sloupec::files), QStringLiteral("/filmy/Sto dvacet tři.mkv (100)|"));
        // The downloaded poster got the name 123.png, and the file on disk must load as an image.
        QCOMPARE(t.Bunka(1, Sloupec::poster), QStringLiteral("123.png"));
        QVERIFY(Je_obrazek(Datova_slozka() + QStringLiteral("obrázky/123.png")));
        // 123's address cell was replaced by the short form ending in /film/123.
        QCOMPARE(t.Bunka(1, Sloupec::url), QStringLiteral("https://www.csfd.cz/film/123"));
        QCOMPARE(t.Bunka(1, Sloupec::note), QStringLiteral("z webu"));
        // The server date "2026-02-02 10:00:00" is stored in compact form as 20260202100000.
        QCOMPARE(t.Bunka(1, Sloupec::date), QStringLiteral("20260202100000"));
        QCOMPARE(t.Bunka(0, Sloupec::title), QStringLiteral("Dvanáct upravený"));  // 12 is not 123
        QCOMPARE(t.Bunka(2, Sloupec::title), QStringLiteral("Bez IMDb"));
        QCOMPARE(t.Bunka(3, Sloupec::date), QStringLiteral("20260304050607"));
        QCOMPARE(t.Bunka(4, Sloupec::title), QStringLiteral("Jen na webu"));
        QCOMPARE(t.Bunka(4, Sloupec::url), QStringLiteral("https://www.csfd.cz/film/999"));
        // A row new from the server has no files and an unticked zaskrtnuto.
        QCOMPARE(t.Bunka(4, Sloupec::files), QString());
        QCOMPARE(t.Bunka(4, Sloupec::zaskrtnuto), QStringLiteral("0"));
        QVERIFY(seznam->zmeneno);
        const Stav_synchronizace& s = synchronizace->Stav();
        // Counts match the trace: uploaded 12 and 5, one deletion (999), downloaded 123 and 999,
        // one poster.
        QCOMPARE((std::array{s.nahrano, s.smazano_na_webu, s.stazeno, s.plakatu}), (std::array{2, 1, 2, 1}));
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    // Each row gives a fake-server rule for /check (the path is added in the test) and the
    // expected retry question. The question is empty where a malformed answer must end the run
    // without asking.
    void selhani_kontroly_data()
    {
        QTest::addColumn<QJsonObject>("pravidlo");
        QTest::addColumn<QString>("otazka");
        const QString znovu = QStringLiteral("Nepodařila se synchronizace. Přejete si to zkusit znovu?");
        // Transport failures offer a retry; the scripted dialog gives no Yes here, so the run
        // still fails.
        QTest::newRow("HTTP 500") << QJsonObject{{"selhat", "500"}} << znovu;
        QTest::newRow("zavřené spojení") << QJsonObject{{"selhat", "zavrit"}} << znovu;
        // Malformed answers: not JSON, movies not an array, a non-text value, an id containing a
        // path, and a value shorter than two characters.
        QTest::newRow("ne JSON") << QJsonObject{{"vadne", "json"}} << QString();
        QTest::newRow("movies není pole") << QJsonObject{{"vadne", "movies"}} << QString();
        QTest::newRow("hodnota není text") << QJsonObject{{"vadne", "hodnota"}} << QString();
        QTest::newRow("csfdId s cestou") << QJsonObject{{"vadne", "id"}} << QString();
        QTest::newRow("kratší než 2 znaky") << QJsonObject{{"vadne", "kratke"}} << QString();
    }
    // Nothing of a failed check is applied: not even the stamp of a film without a date.
    void selhani_kontroly()
    {
        QFETCH(QJsonObject, pravidlo);
        QFETCH(QString, otazka);
        Skriptovane_otazky otazky;
        // Without a date, so a stamp would be written if anything of the failed check were
        // applied.
        Pridat(Film("12", "Dvanáct", ""));
        web.Kopie(login, Cesta(), {Film_na_serveru("12", "Dvanáct", "2026-01-01 10:00:00")});
        pravidlo.insert("cesta", "/check");
        // With the rule on /check, the run fails before any upload or download.
        server.Pravidla({pravidlo});
        const auto pred = Radky();

        QCOMPARE(Synchronizovat(), false);
        QVERIFY(Radky() == pred);
        QVERIFY(!seznam->zmeneno);
        // Exactly one question, in the synchronisation's window, or none for a malformed answer.
        QCOMPARE(otazky.Texty(), otazka.isEmpty() ? QStringList() : QStringList{otazka});
        if (!otazka.isEmpty())
            QCOMPARE(otazky.zaznamy.first().nazev_okna, QStringLiteral("Synchronizace"));
        // A refused answer is not asked for again; a failed request is, four times silently.
        // (A connection closed without an answer the network library itself sends again.)
        if (pravidlo.value("selhat").toString() != u"zavrit")
            QCOMPARE(server.Pocet(QStringLiteral("/check")), otazka.isEmpty() ? 1 : 5);
    }

    void odmitnute_spojeni()
    {
        Skriptovane_otazky otazky;
        // The address variable is saved and put back before any check, so a failing QCOMPARE
        // cannot leave later tests pointed at a dead port.
        const QByteArray koren = qgetenv("KINOTRAX_WEB_URL");
        // A port on which nothing listens, so the connection is refused.
        qputenv("KINOTRAX_WEB_URL", QStringLiteral("http://127.0.0.1:%1").arg(server.Zavreny_port()).toUtf8());
        const std::optional<bool> vysledek = Synchronizovat();
        qputenv("KINOTRAX_WEB_URL", koren);
        QCOMPARE(vysledek, false);
        // A refused connection fails at the login, whose question appears under the login window
        // title.
        QCOMPARE(otazky.Texty(), QStringList{"Nepodařilo se odeslat data na Kinotrax. Přejete si to zkusit znovu?"});
        QCOMPARE(otazky.zaznamy.first().nazev_okna, QStringLiteral("Přihlášení na Kinotrax"));
    }

    // A server that stalls past the read time-out four times is repeated silently, with the read
    // time-out doubled; after the question's Yes the next attempt goes through.
    void zaseknuti_a_opakovani()
    {
        Zkraceny_cas cas(0.01);
        Skriptovane_otazky otazky;
        // The one scripted answer is Yes, consumed by the single question.
        otazky.odpovedi << QVariant::fromValue(Odpoved::ano);
        // Five stalls: four silent repeats, then the question, then a sixth request that passes.
        server.Pravidla({QJsonObject{{"cesta", "/check"}, {"selhat", "zasek"}, {"zasek_s", "30"}, {"kolikrat", "5"}}});
        QCOMPARE(Synchronizovat(), true);
        // Five stalled requests plus the one that went through.
        QCOMPARE(server.Pocet(QStringLiteral("/check")), 6);
        QCOMPARE(otazky.Texty(), QStringList{"Nepodařila se synchronizace. Přejete si to zkusit znovu?"});
    }

    // The upload went through, the download did not: the server keeps the upload, the list keeps
    // its films as they were and the synchronisation ends as failed.
    void nahrani_probehlo_stazeni_ne_data()
    {
        QTest::addColumn<QJsonObject>("pravidlo");
        QTest::addColumn<int>("otazek");
        // A 500 error asks one question; malformed answers ask none. The scripted dialog has no
        // Yes, so none of them retries.
        QTest::newRow("HTTP 500") << QJsonObject{{"selhat", "500"}} << 1;
        QTest::newRow("hodnota není text") << QJsonObject{{"vadne", "hodnota"}} << 0;
        QTest::newRow("movies není pole") << QJsonObject{{"vadne", "movies"}} << 0;
    }
    void nahrani_probehlo_stazeni_ne()
    {
        QFETCH(QJsonObject, pravidlo);
        QFETCH(int, otazek);
        Skriptovane_otazky otazky;
        // 12 is newer locally and goes up; 123 is newer on the server and would come down.
        Pridat(Film("12", "Dvanáct upravený", "20260201100000"));
        Pridat(Film("123", "Sto dvacet tři", "20260101100000"));
        web.Kopie(login, Cesta(), {Film_na_serveru("12", "Dvanáct", "2026-01-01 10:00:00"),
                                   Film_na_serveru("123", "Sto dvacet tři z webu", "2026-02-02 10:00:00")});
        pravidlo.insert("cesta", "/export");
        server.Pravidla({pravidlo});
        const auto pred = Radky();

        QCOMPARE(Synchronizovat(), false);
        // The upload stays on the server even though the run failed.
        QCOMPARE(web.Filmy(login, Cesta()).value("12").value("title").toString(), QStringLiteral("Dvanáct upravený"));
        // 123 keeps its local title because no part of the refused download is applied.
        QVERIFY(Radky() == pred);
        QCOMPARE(otazky.zaznamy.size(), otazek);
        if (otazek)
            QCOMPARE(otazky.Texty().first(), QStringLiteral("Nepodařilo se stáhnout data ze Kinotrax. Přejete si to zkusit znovu?"));
    }

    void prihlaseni_odmitnuto_data()
    {
        QTest::addColumn<int>("pokusu");
        QTest::addColumn<QString>("text");
        // The message shows one attempt fewer than the attempts column: 4 gives "3 pokusy", 2
        // gives "1 pokus", and 0 gives the exhausted message.
        QTest::newRow("3") << 4 << QStringLiteral("Neexistující účet či špatné heslo. Zbývají 3 pokusy.");
        QTest::newRow("1") << 2 << QStringLiteral("Neexistující účet či špatné heslo. Zbývá 1 pokus.");
        QTest::newRow("vyčerpáno") << 0
                                   << QStringLiteral("Všechny pokusy o přihlášení byly vyčerpány.\rVynulování proběhne o půlnoci.");
    }
    void prihlaseni_odmitnuto()
    {
        QFETCH(int, pokusu);
        QFETCH(QString, text);
        Skriptovane_otazky otazky;
        // The account exists with another password hash, so the login is refused.
        web.Ucet(login, Otisk_hesla(QStringLiteral("jiné heslo")), pokusu);
        QSignalSpy odmitnuto(synchronizace.get(), &Synchronizace::prihlaseniSelhalo);

        QCOMPARE(Synchronizovat(), false);
        QCOMPARE(otazky.Texty(), QStringList{text});
        QCOMPARE(otazky.zaznamy.first().nazev_okna, QStringLiteral("Synchronizace"));
        QCOMPARE(otazky.zaznamy.first().typ, Typ_zpravy::chyba);
        // Nothing follows a refused login.
        QCOMPARE(web.Cesty_pozadavku(), QStringList{"/external-login"});
        // The stored password is cleared after the refusal.
        QCOMPARE(nastaveni->kinotrax_com_heslo, QString());
        QCOMPARE(odmitnuto.size(), 1);
    }

    void plakaty_ktere_se_nevezmou_data()
    {
        QTest::addColumn<QJsonObject>("pravidlo");
        // Rules on /download-poster: an unknown type, an HTML page, 100 bytes that are not an
        // image, and (20 << 20) + 1 = 20971521 bytes.
        QTest::newRow("neznámý typ") << QJsonObject{{"typ", "image/x-neznamy"}};
        QTest::newRow("stránka") << QJsonObject{{"typ", "text/html"}};
        QTest::newRow("není obrázek") << QJsonObject{{"velikost", "100"}};
        QTest::newRow("větší než 20 MB") << QJsonObject{{"typ", "image/png"}, {"velikost", QString::number((20 << 20) + 1)}};
    }
    void plakaty_ktere_se_nevezmou()
    {
        QFETCH(QJsonObject, pravidlo);
        Skriptovane_otazky otazky;
        Radek_filmu r = Film("123", "Sto dvacet tři", "20260101100000");
        r[Sloupec::poster] = QStringLiteral("stary.jpg");
        Pridat(r);
        web.Kopie(login, Cesta(), {Film_na_serveru("123", "Z webu", "2026-02-02 10:00:00", true)}, Plakat("123"));
        pravidlo.insert("cesta", "/download-poster");
        server.Pravidla({pravidlo});

        // A refused poster does not fail the run: the text fields still come down.
        QCOMPARE(Synchronizovat(), true);
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::title), QStringLiteral("Z webu"));
        // The old poster cell stays, and no image file is written.
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::poster), QStringLiteral("stary.jpg"));
        QVERIFY(QDir(Datova_slozka() + QStringLiteral("obrázky")).entryList(QDir::Files).isEmpty());
    }

    // Two copies of the program, each with its own list of the same path, edit and synchronise in
    // turn until both hold the same films.
    void dve_kopie_se_sbehnou()
    {
        Skriptovane_otazky otazky;
        // The clock follows ted, and each edit moves it 60 seconds on, so every edit gets a later
        // change time than the last.
        QDateTime ted(QDate(2026, 3, 4), QTime(5, 0));
        Nastavit_hodiny([&ted] { return ted; });
        // The second list shares the path and the settings, so both copies synchronise against one
        // server copy.
        Seznam druhy(nastaveni);
        druhy.cesta = seznam->cesta;
        Synchronizace druha(druhy, nastaveni);
        auto synchronizovat = [](Synchronizace& s) {
            QSignalSpy konec(&s, &Synchronizace::dokonceno);
            return s.Spustit() && konec.wait(60000) && konec.first().first().toBool();
        };
        auto upravit = [&ted](Seznam& s, int radek, Sloupec sloupec, const QString& text) {
            ted = ted.addSecs(60);
            s.tabulka.Nastavit_bunku(radek, sloupec, text);
            s.Prepnout_zmeneno(true, radek);
        };

        Pridat(Film("1", "Jedna", "20260301000000"));
        Pridat(Film("2", "Dva", "20260301000000"));
        // The first copy uploads both films; the empty second copy then downloads them.
        QVERIFY(Synchronizovat() == true);
        QVERIFY(synchronizovat(druha));
        QCOMPARE(druhy.Pocet_filmu(), 2);

        upravit(*seznam, 0, Sloupec::note, QStringLiteral("poznámka z prvního"));
        upravit(druhy, 1, Sloupec::userRating, QStringLiteral("4"));
        // A dateless film exists only in the second copy.
        druhy.tabulka.Pridat_radek(Film("3", "Tři", ""));
        // Two rounds: the second copy's changes reach the server after the first copy's run, so
        // the first copy needs a second round to receive them.
        for (int kolo = 0; kolo < 2; ++kolo) {
            QVERIFY(Synchronizovat() == true);
            QVERIFY(synchronizovat(druha));
        }
        // Back to the fixed time that the other tests expect.
        Nastavit_hodiny([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); });

        // Keys each list by the first number in its address. The values are the cells up to
        // content, then note and date.
        auto filmy = [](const Seznam& s) {
            QMap<QString, QStringList> f;
            for (const Radek_filmu& r : s.tabulka.Radky()) {
                QStringList bunky;
                for (int c = 0; c <= +Sloupec::content; ++c)
                    bunky << r.bunky[size_t(c)];
                bunky << r[Sloupec::note] << r[Sloupec::date];
                f.insert(Cisla_filmu(r[Sloupec::url]).value(0), bunky);
            }
            return f;
        };
        QCOMPARE(filmy(druhy), filmy(*seznam));
        QCOMPARE(filmy(druhy).keys(), (QStringList{"1", "2", "3"}));
        // The note sits right after content because filmy appends it there.
        QCOMPARE(filmy(druhy).value("1").at(+Sloupec::content + 1), QStringLiteral("poznámka z prvního"));
        QCOMPARE(filmy(*seznam).value("2").at(+Sloupec::userRating), QStringLiteral("4"));
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    // A synchronisation asked for while the settings go up starts after them; one asked for
    // while it runs is refused.
    void synchronizace_po_nahrani_nastaveni()
    {
        Skriptovane_otazky otazky;
        QSignalSpy konec(synchronizace.get(), &Synchronizace::dokonceno);
        QSignalSpy necinna(synchronizace.get(), &Synchronizace::necinna);
        // A settings upload is started first. A synchronisation asked for during it is accepted
        // and runs afterwards; a second request of either kind is refused.
        QVERIFY(synchronizace->Spustit_nahrani_nastaveni());
        QVERIFY(synchronizace->Spustit());
        QVERIFY(!synchronizace->Spustit());
        QVERIFY(!synchronizace->Spustit_nahrani_nastaveni());
        QVERIFY(konec.wait(60000));
        QCOMPARE(konec.first().first().toBool(), true);
        // The request order shows the check only after the settings went up.
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/import-settings", "/external-login", "/check"}));
        // necinna comes once, after both jobs, not between them.
        QCOMPARE(necinna.size(), 1);
        QVERIFY(!synchronizace->Bezi());
    }

    void nahrani_nastaveni()
    {
        Skriptovane_otazky otazky;
        // The custom column name must reach the server as custom_1_name.
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) { n.vlastni1_nazev = QStringLiteral("Půjčeno"); });
        // The settings upload is watched through the runner's dokonceno, not the
        // synchronisation's.
        QSignalSpy konec(&synchronizace->Beh(), &Beh_ulohy::dokonceno);
        QVERIFY(synchronizace->Spustit_nahrani_nastaveni());
        QVERIFY(konec.wait(60000));
        QCOMPARE(web.Nastaveni(login).toObject().value("custom_1_name").toString(), QStringLiteral("Půjčeno"));
        QCOMPARE(web.Cesty_pozadavku(), (QStringList{"/external-login", "/import-settings"}));
        QCOMPARE(web.Pole("/external-login").size(), 2);  // no list path for the settings
        // Success is reported with a message and no question.
        QCOMPARE(otazky.Texty(), QStringList{"Nastavení nahráno."});
    }

private:
    // QImage is null when the file is missing or cannot be read as an image.
    static bool Je_obrazek(const QString& cesta) { return !QImage(cesta).isNull(); }
};

// A GUI-less main: the tests need an event loop but no windows.
QTEST_GUILESS_MAIN(Test_synchronizace)
#include "test_synchronizace.moc"
