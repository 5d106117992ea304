// The film step against the fake server serving the captured pages: the cells it returns, the
// poster and actor photos written once and never replaced, silent photo failures, the IMDb page
// and the page that is not obtained.
#include "fetch/csfd_film.h"
#include "fetch/imdb.h"
#include "fetch/imdb_hledani.h"
#include "fetch/krok_filmu.h"
#include "fetch/texty.h"
#include "fetch/tvurce.h"
#include "support/falesny_server.h"
#include "support/cas.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "zaklad/log_chyb.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>
#include <QThread>
#include <QUrl>

namespace {

const QString fixtures = QStringLiteral(KINOTRAX_SHARED_FIXTURES);
const QString cesta_filmu = QStringLiteral("/film/1-na-spatne-strane");
const QString cesta_imdb = QStringLiteral("/title/tt6315800/");

// A film page listing `pocet` actors, "/tvurce/1-herec-1/" and on, and nothing else to fetch.
QString Stranka_s_herci(int pocet)
{
    QString herci;
    for (int i = 1; i <= pocet; ++i)
        herci += QStringLiteral("<a href=\"/tvurce/%1-herec-%1/prehled/\">Herec %1</a>, ").arg(i);
    return QString(2999, u' ') + QStringLiteral("<h1>Film</h1><h4>Hrají:</h4>\n") + herci + QStringLiteral("\n</div>");
}

const QString cesta_filmu_s_herci = QStringLiteral("/film/9-mnoho-hercu");

}  // namespace

class Test_krok_filmu : public QObject {
    Q_OBJECT

    Falesny_server server;
    Pevne_hodiny hodiny{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    Zkraceny_cas cas{0.05};
    std::unique_ptr<Docasna_datova_slozka> data;
    // The captured pages as the parsers read them, for the expectations.
    Vysledek_stranky_filmu stranka;
    QString pripona_fotky;
    QString hodnoceni_imdb;

    QString Url() const { return server.Adresa(cesta_filmu); }

    Vstup_kroku_filmu Pridani() const
    {
        Vstup_kroku_filmu v;
        v.volby.url = Url();
        return v;
    }

    // A picture as the server sends it for an address.
    QByteArray Obrazek(const QString& adresa) const
    {
        Http_klient k(Profil_klienta::obecny);
        return k.Get(adresa).data;
    }

    // The server's rules: the film page, creator pages (with a photo, one without), the IMDb
    // page; `dalsi` come first and win.
    void Pravidla(const QJsonArray& dalsi = {})
    {
        QJsonArray p = dalsi;
        p.append(QJsonObject{{"cesta", cesta_filmu + "*"}, {"soubor", "csfd/film-na-spatne-strane-2026.html"}});
        p.append(QJsonObject{{"cesta", "/tvurce/" + stranka.herci.at(1).cesta_tvurce + "/"},
                             {"soubor", "csfd/tvurce-bez-fotky-2026.html"}});
        p.append(QJsonObject{{"cesta", "/tvurce/*"}, {"soubor", "csfd/tvurce-reziser-2026.html"}});
        p.append(QJsonObject{{"cesta", cesta_imdb}, {"soubor", "imdb/title-2022.html"}});
        server.Pravidla(p);
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(fixtures + QStringLiteral("/csfd/film-na-spatne-strane-2026.html")))
            QSKIP("the captured pages are not beside the project");
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby(true);

        Volby_stranky_filmu volby;
        volby.url = server.Adresa(cesta_filmu);
        stranka = Precist_stranku_filmu(Text_stranky(Precist_soubor(fixtures + "/csfd/film-na-spatne-strane-2026.html")), volby);
        QVERIFY(stranka.ziskana);
        QVERIFY(!stranka.cesta_plakatu.isEmpty());
        QVERIFY(stranka.herci.size() >= 3);
        pripona_fotky = Precist_stranku_tvurce(Text_stranky(Precist_soubor(fixtures + "/csfd/tvurce-reziser-2026.html"))).pripona;
        QVERIFY(!pripona_fotky.isEmpty());
        hodnoceni_imdb = Precist_hodnoceni_imdb(Text_stranky(Precist_soubor(fixtures + "/imdb/title-2022.html"))).hodnoceni;
        QVERIFY(!hodnoceni_imdb.isEmpty());
    }
    void init()
    {
        data = std::make_unique<Docasna_datova_slozka>();
        QVERIFY(data->isValid());
        server.Reset();
        Pravidla();
    }

    void pridani()
    {
        Skriptovane_otazky otazky;
        Vstup_kroku_filmu vstup = Pridani();
        vstup.zdroj_nazvu = QStringLiteral("Můj název ze souboru");
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, vstup);

        QVERIFY(v.ziskana);
        QVERIFY(otazky.zaznamy.isEmpty());
        QVERIFY(Precist_log_chyb().isEmpty());
        // The prepared title wins over the heading; the rest is the page's.
        QCOMPARE(v[Sloupec::title], std::optional<QString>(QStringLiteral("Můj název ze souboru")));
        for (int c : {+Sloupec::originalTitle, +Sloupec::genres, +Sloupec::director, +Sloupec::country, +Sloupec::year,
                      +Sloupec::length, +Sloupec::csfdRating, +Sloupec::actors, +Sloupec::content, +Sloupec::serial})
            QCOMPARE(v.bunky[c], stranka.bunky[c]);
        QCOMPARE(v[Sloupec::vybrano], std::optional<QString>(QStringLiteral("0")));
        QCOMPARE(v[Sloupec::imdbRating], std::nullopt);  // today's pages link no IMDb title
        QCOMPARE(v[Sloupec::url], std::nullopt);
        QCOMPARE(v.serial, false);

        // The poster: its name in column 20, the bytes as served in "obrázky".
        QCOMPARE(v[Sloupec::poster], std::optional<QString>(stranka.soubor_plakatu));
        const QByteArray plakat = Precist_soubor(Slozka_obrazku() + stranka.soubor_plakatu);
        QVERIFY(plakat.startsWith("\x89PNG"));
        QCOMPARE(plakat, Obrazek(stranka.adresa_plakatu));

        // Photos: every actor's number and the photo's extension; none for the actor without one.
        for (int i = 0; i < stranka.herci.size(); ++i) {
            const QString soubor = Slozka_fotek_hercu() + stranka.herci[i].cislo_tvurce + u'.' + pripona_fotky;
            QVERIFY2(QFile::exists(soubor) == (i != 1), qPrintable(soubor));
        }
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/tvurce/")), stranka.herci.size());
    }

    void soubory_se_neprepisuji()
    {
        // A poster already saved is downloaded but kept; an actor with a photo of any extension
        // is not asked for at all.
        Zapsat_soubor(Slozka_obrazku() + stranka.soubor_plakatu, "stary plakat");
        const Herec_filmu& prvni = stranka.herci.first();
        Zapsat_soubor(Slozka_fotek_hercu() + prvni.cislo_tvurce + QStringLiteral(".png"), "stara fotka");
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, Pridani());

        QVERIFY(v.ziskana);
        QVERIFY(otazky.zaznamy.isEmpty());
        QCOMPARE(v[Sloupec::poster], std::optional<QString>(stranka.soubor_plakatu));
        QCOMPARE(Precist_soubor(Slozka_obrazku() + stranka.soubor_plakatu), QByteArray("stary plakat"));
        QCOMPARE(Precist_soubor(Slozka_fotek_hercu() + prvni.cislo_tvurce + QStringLiteral(".png")), QByteArray("stara fotka"));
        QVERIFY(!QFile::exists(Slozka_fotek_hercu() + prvni.cislo_tvurce + u'.' + pripona_fotky));
        QCOMPARE(server.Pocet(QStringLiteral("/tvurce/") + prvni.cesta_tvurce + u'/'), 0);
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/tvurce/")), stranka.herci.size() - 1);

        // A second run asks for no photo any more and still keeps every file.
        server.Reset();
        Pravidla();
        const QString fotka_tretiho = Slozka_fotek_hercu() + stranka.herci[2].cislo_tvurce + u'.' + pripona_fotky;
        const QByteArray fotka = Precist_soubor(fotka_tretiho);
        QVERIFY(!fotka.isEmpty());
        QVERIFY(Stahnout_film(klient, Pridani()).ziskana);
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/tvurce/")), 1);  // only the actor without a photo
        QCOMPARE(Precist_soubor(fotka_tretiho), fotka);
        QCOMPARE(Precist_soubor(Slozka_obrazku() + stranka.soubor_plakatu), QByteArray("stary plakat"));
    }

    void selhani_fotek_jsou_ticha_data()
    {
        QTest::addColumn<QString>("cesta");   // what fails
        QTest::addColumn<QString>("selhat");
        QTest::newRow("profil 500") << "/tvurce/*" << "500";
        QTest::newRow("profil kontrola robota") << "/tvurce/*" << "robot";
        QTest::newRow("profil prázdný") << "/tvurce/*" << "prazdne";
        QTest::newRow("fotka 404") << "/cache/resized/w100h132crop/*" << "404";
        QTest::newRow("fotka zavěšena") << "/cache/resized/w100h132crop/*" << "zavrit";
        QTest::newRow("fotka je stránka") << "/cache/resized/w100h132crop/*" << "robot";
    }
    void selhani_fotek_jsou_ticha()
    {
        QFETCH(QString, cesta);
        QFETCH(QString, selhat);
        Pravidla({QJsonObject{{"cesta", cesta}, {"selhat", selhat}, {"zasek_s", "3"}, {"obrazek", true}}});
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, Pridani());

        QVERIFY(v.ziskana);
        QVERIFY(otazky.zaznamy.isEmpty());
        QVERIFY(Precist_log_chyb().isEmpty());
        QCOMPARE(v[Sloupec::actors], stranka[Sloupec::actors]);
        QVERIFY(QDir(Slozka_fotek_hercu()).entryList(QDir::Files).isEmpty());
        // No retry: one request per actor and page.
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/tvurce/")), stranka.herci.size());
        QVERIFY(QFile::exists(Slozka_obrazku() + stranka.soubor_plakatu));
    }

    void stranka_neziskana_data()
    {
        QTest::addColumn<QString>("selhat");
        QTest::addColumn<int>("kolikrat");
        QTest::addColumn<bool>("ziskana");
        QTest::addColumn<int>("pozadavku");
        QTest::addColumn<int>("otazek");
        QTest::newRow("503, Ignorovat") << "503" << -1 << false << 6 << 1;
        QTest::newRow("kontrola robota, Ignorovat") << "robot" << -1 << false << 6 << 1;
        QTest::newRow("prázdná odpověď") << "prazdne" << -1 << false << 1 << 0;
        QTest::newRow("dvakrát kontrola robota, pak stránka") << "robot" << 2 << true << 3 << 0;
    }
    void stranka_neziskana()
    {
        QFETCH(QString, selhat);
        QFETCH(int, kolikrat);
        QFETCH(bool, ziskana);
        QFETCH(int, pozadavku);
        QFETCH(int, otazek);
        Pravidla({QJsonObject{{"cesta", cesta_filmu},
                              {"soubor", "csfd/film-na-spatne-strane-2026.html"},
                              {"selhat", selhat},
                              {"kolikrat", QString::number(kolikrat)}}});
        Skriptovane_otazky otazky;
        otazky.odpovedi << tlacitko_ignorovat;
        Http_klient klient(Profil_klienta::csfd);
        Priznaky_ulohy uloha;
        const Vysledek_kroku_filmu v = Stahnout_film(klient, Pridani(), &uloha);

        QCOMPARE(v.ziskana, ziskana);
        QCOMPARE(server.Pocet(cesta_filmu), pozadavku);
        QCOMPARE(otazky.zaznamy.size(), otazek);
        QVERIFY(!uloha.prerusit);
        if (!ziskana) {
            for (const auto& bunka : v.bunky)
                QVERIFY(!bunka);
            // Nothing else is fetched for a page that did not come.
            QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/cache/")), 0);
            QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/tvurce/")), 0);
        }
        if (otazek > 0)
            QVERIFY(Precist_log_chyb().startsWith(("2026-01-02 03:04:05\r\nstahování informací z ČSFD\r\nadresa: " + Url() + "\r\n").toUtf8()));
    }

    void prihlaseny_cte_variantu_s_hodnocenim()
    {
        Skriptovane_otazky otazky;
        Vstup_kroku_filmu vstup = Pridani();
        vstup.volby.prihlasen = true;
        Http_klient klient(Profil_klienta::csfd);
        // The captured page is the anonymous one; what matters here is the address asked for.
        Stahnout_film(klient, vstup);
        QCOMPARE(server.Pocet(cesta_filmu + QStringLiteral("/recenze/?name=ratingAndFanclub&do=modalWindow")), 1);
        QCOMPARE(server.Pocet(cesta_filmu), 0);
    }

    void plakat_ano_ne()
    {
        // Yes retries the poster, No leaves column 20 as it was and saves nothing.
        Pravidla({QJsonObject{{"cesta", "/cache/resized/w140/*"}, {"selhat", "500"}}});
        Skriptovane_otazky otazky;
        otazky.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, Pridani());
        QVERIFY(v.ziskana);
        QCOMPARE(v[Sloupec::poster], std::nullopt);
        QVERIFY(!QFile::exists(Slozka_obrazku() + stranka.soubor_plakatu));
        QCOMPARE(otazky.zaznamy.size(), 2);
        QCOMPARE(otazky.zaznamy[0].tlacitka, Tlacitka::ano_ne);
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/cache/resized/w140/")), 12);
        QVERIFY(Precist_log_chyb().contains(("stahování obrázku z ČSFD\r\nadresa: http:" + stranka.cesta_plakatu + "\r\n").toUtf8()));
    }

    void slozka_nejde_vytvorit()
    {
        // "obrázky" is a file: the folder question comes, No skips saving, the name stays.
        Zapsat_soubor(data->path() + QStringLiteral("/obrázky"), "soubor");
        Pravidla({QJsonObject{{"cesta", "/tvurce/*"}, {"selhat", "500"}}});
        Skriptovane_otazky otazky;
        otazky.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, Pridani());
        QVERIFY(v.ziskana);
        QCOMPARE(v[Sloupec::poster], std::optional<QString>(stranka.soubor_plakatu));
        QCOMPARE(otazky.zaznamy.size(), 2);
        for (const Zaznam_otazky& z : otazky.zaznamy) {
            QCOMPARE(z.nazev_okna, QStringLiteral("Vytvoření složky"));
            QCOMPARE(z.text, QStringLiteral("Nepodařilo se vytvořit složku pro obrázky. Přejete si to zkusit znovu?"));
            QCOMPARE(z.typ, Typ_zpravy::chyba);
            QCOMPARE(z.tlacitka, Tlacitka::ano_ne);
        }
        QCOMPARE(Precist_soubor(data->path() + QStringLiteral("/obrázky")), QByteArray("soubor"));
    }

    // A film with hundreds of actors: the job's Abort during a profile request or during the wait
    // after a run of profiles ends the walk there.
    void preruseni_u_fotek_data()
    {
        QTest::addColumn<int>("zastavit_na");  // profiles asked for when the job is aborted
        QTest::addColumn<bool>("zasek");       // that profile never comes (else the wait has begun)
        QTest::newRow("během požadavku") << 20 << true;
        QTest::newRow("během čekání po řadě profilů") << polozek_bez_cekani << false;
    }
    void preruseni_u_fotek()
    {
        QFETCH(int, zastavit_na);
        QFETCH(bool, zasek);
        // The profile's own time-outs and the full wait: only the abort ends either early.
        Zkraceny_cas cas_pripadu{1};
        QJsonArray pravidla{QJsonObject{{"cesta", cesta_filmu_s_herci}, {"telo", Stranka_s_herci(300)}}};
        if (zasek)
            pravidla.append(QJsonObject{{"cesta", QStringLiteral("/tvurce/%1-*").arg(zastavit_na)}, {"selhat", "zasek"}});
        pravidla.append(QJsonObject{{"cesta", "/tvurce/*"}, {"soubor", "csfd/tvurce-reziser-2026.html"}});
        server.Pravidla(pravidla);
        Skriptovane_otazky otazky;
        Vstup_kroku_filmu vstup;
        vstup.volby.url = server.Adresa(cesta_filmu_s_herci);
        Priznaky_ulohy uloha;
        Vysledek_kroku_filmu v;
        std::unique_ptr<QThread> vlakno(QThread::create([&] {
            Http_klient klient(Profil_klienta::csfd);
            v = Stahnout_film(klient, vstup, &uloha);
        }));
        vlakno->start();
        QElapsedTimer cas;
        cas.start();
        while (server.Pocet_zacinajicich(QStringLiteral("/tvurce/")) < zastavit_na && cas.elapsed() < 60000)
            QThread::msleep(10);
        uloha.prerusit = true;
        cas.restart();
        QVERIFY(vlakno->wait(300000));
        QVERIFY2(cas.elapsed() < 5000, qPrintable(QString::number(cas.elapsed())));

        // The page itself was read whole; no profile after the abort, at most the one photo due.
        QVERIFY(v.ziskana);
        QCOMPARE(v[Sloupec::actors]->count(QStringLiteral("-herec-")), 300);
        QCOMPARE(server.Pocet_zacinajicich(QStringLiteral("/tvurce/")), zastavit_na);
        QVERIFY(server.Pocet_zacinajicich(QStringLiteral("/cache/resized/w100h132crop/")) <= zastavit_na);
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    void fotky_v_tempu_uloh()
    {
        // After each run of profiles the walk waits like a job after a run of films: no span of
        // that wait ever holds more profile requests than one run.
        Zkraceny_cas cas_pripadu{0.02};
        const int hercu = polozek_bez_cekani + 10;
        server.Pravidla({QJsonObject{{"cesta", cesta_filmu_s_herci}, {"telo", Stranka_s_herci(hercu)}},
                         QJsonObject{{"cesta", "/tvurce/*"}, {"soubor", "csfd/tvurce-reziser-2026.html"}}});
        Skriptovane_otazky otazky;
        Vstup_kroku_filmu vstup;
        vstup.volby.url = server.Adresa(cesta_filmu_s_herci);
        Http_klient klient(Profil_klienta::csfd);
        QVERIFY(Stahnout_film(klient, vstup).ziskana);

        const QList<double> casy = server.Casy_zacinajicich(QStringLiteral("/tvurce/"));
        QCOMPARE(casy.size(), hercu);
        const double cekani = Skutecny_cas(cekani_na_csfd_ms) / 1000.0;
        for (int i = 0; i + polozek_bez_cekani < casy.size(); ++i)
            QVERIFY2(casy[i + polozek_bez_cekani] - casy[i] >= cekani, qPrintable(QString::number(i)));
    }

    void imdb_data()
    {
        QTest::addColumn<QString>("selhat");     // "" = the page comes
        QTest::addColumn<int>("odpoved");        // the box's answer when it fails
        QTest::addColumn<bool>("hodnoceni");     // column 8 written
        QTest::addColumn<bool>("bez_imdb");      // column 21 cut back to the ČSFD address
        QTest::addColumn<bool>("prerusit");
        QTest::newRow("stránka přijde") << "" << -1 << true << false << false;
        QTest::newRow("kontrola robota, pak stránka") << "robot&kolikrat=1" << -1 << true << false << false;
        QTest::newRow("selže, Ignorovat") << "503" << tlacitko_ignorovat << false << true << false;
        QTest::newRow("selže, Přerušit") << "503" << tlacitko_prerusit << false << true << true;
    }
    void imdb()
    {
        QFETCH(QString, selhat);
        QFETCH(int, odpoved);
        QFETCH(bool, hodnoceni);
        QFETCH(bool, bez_imdb);
        QFETCH(bool, prerusit);
        // A stored IMDb address (with the old "combined" suffix) is used without searching the page.
        const QString ulozena = server.Adresa(cesta_imdb + QStringLiteral("combined")) + (selhat.isEmpty() ? QString() : "?selhat=" + selhat);
        const QString stazena = QString(ulozena).remove(QStringLiteral("combined"));
        Skriptovane_otazky otazky;
        if (odpoved >= 0)
            otazky.odpovedi << odpoved;
        Vstup_kroku_filmu vstup = Pridani();
        vstup.volby.aktualizace = true;
        vstup.volby.url = Url() + u';' + ulozena;
        Http_klient klient(Profil_klienta::csfd);
        Priznaky_ulohy uloha;
        const Vysledek_kroku_filmu v = Stahnout_film(klient, vstup, &uloha);

        QVERIFY(v.ziskana);
        QCOMPARE(v[Sloupec::imdbRating], hodnoceni ? std::optional<QString>(hodnoceni_imdb) : std::nullopt);
        QCOMPARE(v[Sloupec::url], bez_imdb ? std::optional<QString>(Url()) : std::nullopt);
        QCOMPARE(uloha.prerusit.load(), prerusit);
        QCOMPARE(otazky.zaznamy.size(), odpoved >= 0 ? 1 : 0);
        if (odpoved >= 0) {
            QCOMPARE(otazky.zaznamy[0].text, QStringLiteral("Nepodařilo se stáhnout data z IMDb. Přejete si to zkusit znovu?"));
            QCOMPARE(Precist_log_chyb(), ("2026-01-02 03:04:05\r\nstahování informací z IMDb\r\nadresa: " + stazena
                             + "\r\nHTTP/1.1 503 Service Unavailable\r\n\r\n").toUtf8());
        }
        // The stored address is requested without "combined".
        QVERIFY(server.Pocet_zacinajicich(cesta_imdb) >= 1);
        QCOMPARE(server.Pocet_zacinajicich(cesta_imdb + QStringLiteral("combined")), 0);
    }

    // Today's pages link no IMDb title: the title suggestions find it by the original title and
    // the year, among a namesake of another year and a series of the same year.
    void imdb_z_navrhu_data()
    {
        QTest::addColumn<bool>("hledat");  // the setting
        QTest::newRow("hledá") << true;
        QTest::newRow("vypnuto") << false;
    }
    void imdb_z_navrhu()
    {
        QFETCH(bool, hledat);
        const int rok = stranka[Sloupec::year].value_or(QString()).toInt();
        QVERIFY(rok > 1900);
        const QString nazev = stranka[Sloupec::originalTitle].value_or(QString());
        QVERIFY(!nazev.isEmpty());
        const QJsonObject navrhy{{"d", QJsonArray{
            QJsonObject{{"id", "tt0000001"}, {"l", nazev}, {"qid", "movie"}, {"y", rok - 7}},
            QJsonObject{{"id", "tt0000002"}, {"l", nazev}, {"qid", "tvSeries"}, {"y", rok}},
            QJsonObject{{"id", "tt6315800"}, {"l", nazev}, {"qid", "movie"}, {"y", rok + 1}}}}};
        const QString cesta_navrhu = QUrl(Adresa_navrhu_imdb(nazev)).path(QUrl::FullyEncoded);
        Pravidla({QJsonObject{{"cesta", cesta_navrhu}, {"telo", QString::fromUtf8(QJsonDocument(navrhy).toJson())},
                              {"typ", "application/json"}}});

        Skriptovane_otazky otazky;
        Vstup_kroku_filmu vstup = Pridani();
        vstup.volby.hledat_imdb = hledat;
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, vstup);

        QVERIFY(v.ziskana);
        QVERIFY(otazky.zaznamy.isEmpty());
        QCOMPARE(server.Pocet(cesta_navrhu), hledat ? 1 : 0);
        QCOMPARE(v[Sloupec::imdbRating], hledat ? std::optional<QString>(hodnoceni_imdb) : std::nullopt);
        QCOMPARE(v[Sloupec::url], hledat ? std::optional<QString>(Url() + u';' + server.Adresa(cesta_imdb)) : std::nullopt);
    }

    // A look-up that finds nothing, or whose service fails, leaves the rating empty and asks nothing.
    void imdb_z_navrhu_bez_shody_data()
    {
        QTest::addColumn<QString>("telo");
        QTest::addColumn<QString>("selhat");
        QTest::newRow("jiný rok") << R"({"d":[{"id":"tt6315800","qid":"movie","y":1950}]})" << "";
        QTest::newRow("prázdné pole") << R"({"d":[]})" << "";
        QTest::newRow("není JSON") << "<html>nic</html>" << "";
        QTest::newRow("služba selže") << R"({"d":[]})" << "503";
    }
    void imdb_z_navrhu_bez_shody()
    {
        QFETCH(QString, telo);
        QFETCH(QString, selhat);
        QJsonObject pravidlo{{"cesta", "/suggestion/titles/x/*"}, {"telo", telo}};
        if (!selhat.isEmpty())
            pravidlo.insert("selhat", selhat);
        Pravidla({pravidlo});
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        const Vysledek_kroku_filmu v = Stahnout_film(klient, Pridani());

        QVERIFY(v.ziskana);
        QVERIFY(otazky.zaznamy.isEmpty());
        QCOMPARE(server.Pocet_zacinajicich("/suggestion/titles/x/"), 1);
        QCOMPARE(server.Pocet_zacinajicich(cesta_imdb), 0);
        QCOMPARE(v[Sloupec::imdbRating], std::nullopt);
        QCOMPARE(v[Sloupec::url], std::nullopt);
    }
};

QTEST_GUILESS_MAIN(Test_krok_filmu)
#include "test_krok_filmu.moc"
