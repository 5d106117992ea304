// The HTTP client and the two retry rules against the fake server on 127.0.0.1: profiles and
// their headers, time-outs, redirects, cookies across a reset, gzip/deflate, HTTP errors, the
// silent retries, the questions, the abort flag and the error-log entries.
#include "fetch/http_klient.h"
#include "fetch/stahovani.h"
#include "support/falesny_server.h"
#include "support/cas.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "zaklad/log_chyb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Long enough to be found wherever a test looks for it, with Czech letters and repetition so
// that compression has something to do.
const QString text_stranky = QStringLiteral("<html><h1>Příliš žluťoučký kůň úpěl ďábelské ódy</h1>").repeated(200);

QString Hlavicka(const QJsonObject& ozvena, const QString& nazev)
{
    for (const QJsonValue& h : ozvena.value(QStringLiteral("hlavicky")).toArray())
        if (h.toArray().at(0).toString().compare(nazev, Qt::CaseInsensitive) == 0)
            return h.toArray().at(1).toString();
    return QStringLiteral("<none>");
}

QJsonObject Ozvena(Http_klient& klient, const QString& adresa)
{
    const Odpoved_http o = klient.Get(adresa);
    return QJsonDocument::fromJson(o.data).object();
}

// Stands in for the page parsers' check: the page the tests ask for, not the bot check.
bool Je_pozadovana_stranka(const QByteArray& data)
{
    // The check runs on raw bytes, so the marker is converted to UTF-8 first. The marker is the
    // start of the heading in text_stranky. A page without that heading, such as the bot check,
    // does not count as the page that was asked for.
    return data.contains(QStringLiteral("<h1>Příliš").toUtf8());
}

// A query value that keeps each test case's address apart on the server.
QString Znacka()
{
    // The counter is static, so successive calls give "1", "2", "3" and so on for the whole run.
    // The server counts requests and bytes by the full path (Pocet, Odeslano), so a fresh value
    // keeps one data row's counts apart from another's.
    static int n = 0;
    return QString::number(++n);
}

}  // namespace

// All cases share one fake server, started once. The fixed clock pins the timestamp that appears
// in every expected log entry. The time scale is a member, so it shortens every wait in every
// case, unless a case sets its own Zkraceny_cas.
class Test_http : public QObject {
    Q_OBJECT

    Falesny_server server;
    // The temporary data folder; initTestCase fails if it could not be created.
    Docasna_datova_slozka data;
    // The error-log timestamp "2026-01-02 03:04:05" checked in the later cases comes from this
    // clock.
    Pevne_hodiny hodiny{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    // 5000 ms become 250 ms, 10000 ms become 500 ms.
    Zkraceny_cas cas{0.05};
    // The server's root address, filled in by initTestCase. The tests build the expected Referer,
    // Origin and Host values from it.
    QString koren;

    // Turns a path such as "/text?kodovani=gzip" into a full address on the running fake server.
    QString Adresa(const QString& cesta) const { return server.Adresa(cesta); }

private slots:
    // The server must start before Koren() is read, because the root includes the port it got. The
    // "/text" rule is registered once here and serves the same page to every case below.
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        koren = server.Koren();
        server.Obsluhovat_sluzby(true);
        QVERIFY(data.isValid());
        server.Pravidla({QJsonObject{{"cesta", "/text"}, {"telo", text_stranky}}});
    }
    void init()
    {
        // The error log is cleared before each case, so a check of Precist_log_chyb sees only the
        // entries written by that case.
        Smazat_log_chyb();
    }

    // --- profiles -------------------------------------------------------------------------------

    void profily_data()
    {
        // Each row gives a profile's expected connect and read limits in milliseconds, then the
        // User-Agent, Referer and Accept-Encoding it sends.
        QTest::addColumn<int>("profil");
        QTest::addColumn<int>("spojeni");
        QTest::addColumn<int>("cteni");
        QTest::addColumn<QString>("user_agent");   // as sent; Qt's default when the profile sets none
        QTest::addColumn<QString>("referer");      // "" = none; "*" = the ČSFD root (known at run time)
        QTest::addColumn<QString>("kodovani");
        // The getters report the profile's own 5000 and 10000 ms, not the values shortened by the
        // Zkraceny_cas member.
        QTest::newRow("ČSFD") << int(Profil_klienta::csfd) << 5000 << 10000 << "curl/7.53.1" << "*" << "gzip, deflate";
        QTest::newRow("IMDb") << int(Profil_klienta::imdb) << 5000 << 10000 << "Mozilla/5.0" << "" << "identity";
        QTest::newRow("prohlížeč") << int(Profil_klienta::prohlizec) << 10000 << 10000 << "curl/7.53.1"
                                   << "*/prihlaseni/" << "gzip, deflate, br, zstd";
    }
    void profily()
    {
        QFETCH(int, profil);
        QFETCH(int, spojeni);
        QFETCH(int, cteni);
        QFETCH(QString, user_agent);
        QFETCH(QString, referer);
        QFETCH(QString, kodovani);
        referer.replace(u'*', koren);

        Http_klient klient(static_cast<Profil_klienta>(profil));
        QCOMPARE(klient.Limit_spojeni(), spojeni);
        QCOMPARE(klient.Limit_cteni(), cteni);
        // The Referer is checked twice: as the client reports it, and as the server received it.
        QCOMPARE(klient.Referer(), referer);
        const QJsonObject ozvena = Ozvena(klient, Adresa(QStringLiteral("/_ozvena")));
        QCOMPARE(ozvena.value("metoda").toString(), QStringLiteral("GET"));
        QCOMPARE(Hlavicka(ozvena, "User-Agent"), user_agent);
        QCOMPARE(Hlavicka(ozvena, "Referer"), referer.isEmpty() ? QStringLiteral("<none>") : referer);
        QCOMPARE(Hlavicka(ozvena, "Accept-Encoding"), kodovani);
    }

    // The browser profile must send each listed header with exactly this value. Each mismatch is
    // reported with the header's name and the value that actually arrived.
    void hlavicky_prohlizece()
    {
        Http_klient klient(Profil_klienta::prohlizec);
        const QJsonObject o = Ozvena(klient, Adresa(QStringLiteral("/_ozvena")));
        const QList<QPair<QString, QString>> ocekavane = {
            {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
            {"Accept-Language", "cs,sk;q=0.9,en-US;q=0.8,en;q=0.7"},
            {"Connection", "keep-alive"},
            {"Content-Type", "application/x-www-form-urlencoded"},
            {"Host", QUrl(koren).host() + u':' + QString::number(QUrl(koren).port())},
            {"Origin", koren},
            {"Priority", "u=0, i"},
            {"Sec-Fetch-Dest", "document"},
            {"Sec-Fetch-Mode", "navigate"},
            {"Sec-Fetch-Site", "same-site"},
            {"Sec-Fetch-User", "?1"},
            {"TE", "trailers"},
            {"Upgrade-Insecure-Requests", "1"},
        };
        for (const auto& [nazev, hodnota] : ocekavane)
            QVERIFY2(Hlavicka(o, nazev) == hodnota, qPrintable(nazev + ": " + Hlavicka(o, nazev)));
        // A GET carries no body, so no invented length either.
        QCOMPARE(Hlavicka(o, "Content-Length"), QStringLiteral("<none>"));
    }

    void post_a_head()
    {
        Http_klient klient(Profil_klienta::prohlizec);
        // The body is echoed back unchanged, with "%20" still encoded. Its 25 bytes are 9 for
        // "username=", 5 for "a%20b", 1 for "&", 9 for "password=" and 1 for "x", which is the
        // Content-Length the server must report.
        Odpoved_http o = klient.Post(Adresa(QStringLiteral("/_ozvena")), "username=a%20b&password=x");
        QVERIFY(o.uspech);
        QJsonObject ozvena = QJsonDocument::fromJson(o.data).object();
        QCOMPARE(ozvena.value("metoda").toString(), QStringLiteral("POST"));
        QCOMPARE(ozvena.value("telo").toString(), QStringLiteral("username=a%20b&password=x"));
        QCOMPARE(Hlavicka(ozvena, "Content-Length"), QStringLiteral("25"));

        // A multipart form with one part named "json". The server must see a multipart
        // Content-Type with a boundary, and the part's JSON somewhere in the body.
        auto* casti = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart cast;
        cast.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"json\""));
        cast.setBody(R"({"a":1})");
        casti->append(cast);
        o = klient.Post(Adresa(QStringLiteral("/_ozvena")), casti);
        QVERIFY(o.uspech);
        ozvena = QJsonDocument::fromJson(o.data).object();
        QVERIFY(Hlavicka(ozvena, "Content-Type").startsWith(QStringLiteral("multipart/form-data; boundary=")));
        QVERIFY(ozvena.value("telo").toString().contains(R"({"a":1})"));

        // A HEAD request gets the page's headers but no body. The reported length is the page's
        // size in UTF-8 bytes; the Czech letters take two bytes each, so this is larger than the
        // character count.
        o = klient.Head(Adresa(QStringLiteral("/text")));
        QVERIFY(o.uspech);
        QCOMPARE(o.stav, 200);
        QVERIFY(o.data.isEmpty());
        QCOMPARE(o.Hlavicka("content-length").toInt(), text_stranky.toUtf8().size());
    }

    // --- answers --------------------------------------------------------------------------------

    void kodovani_data()
    {
        // An empty query means the server sends the page uncompressed. The other rows ask for
        // gzip, zlib-wrapped deflate and raw deflate.
        QTest::addColumn<QString>("dotaz");
        QTest::newRow("bez komprese") << "";
        QTest::newRow("gzip") << "?kodovani=gzip";
        QTest::newRow("deflate (zlib)") << "?kodovani=deflate";
        QTest::newRow("deflate (holý)") << "?kodovani=deflate-raw";
    }
    void kodovani()
    {
        QFETCH(QString, dotaz);
        // Only the ČSFD and browser profiles are run here, because both of them ask for compressed
        // answers. For every row the client must hand back exactly the original text.
        for (Profil_klienta profil : {Profil_klienta::csfd, Profil_klienta::prohlizec}) {
            Http_klient klient(profil);
            const Odpoved_http o = klient.Get(Adresa(QStringLiteral("/text") + dotaz));
            QVERIFY2(o.uspech, qPrintable(o.chyba));
            QCOMPARE(QString::fromUtf8(o.data), text_stranky);
        }
    }

    void imdb_bez_dekomprese()
    {
        // The IMDb client asks for plain answers and passes on whatever comes.
        Http_klient imdb(Profil_klienta::imdb);
        // The IMDb profile sends "identity", yet the server compresses anyway. The body arrives
        // still gzipped, beginning with the gzip signature, and the Content-Encoding header is
        // passed through unchanged.
        const Odpoved_http zabalena = imdb.Get(Adresa(QStringLiteral("/text?kodovani=gzip")));
        QVERIFY(zabalena.uspech);
        QVERIFY(zabalena.data.startsWith("\x1f\x8b"));
        QCOMPARE(zabalena.Hlavicka("Content-Encoding"), QByteArray("gzip"));

        // The same bytes through the decoder, whole and damaged.
        QByteArray data = zabalena.data;
        QString chyba;
        QVERIFY(Dekodovat_obsah("gzip", data, chyba));
        QCOMPARE(QString::fromUtf8(data), text_stranky);
        // Half of a valid gzip stream must fail, and the failure must leave a non-empty message in
        // chyba.
        QByteArray useknuta = zabalena.data.left(zabalena.data.size() / 2);
        QVERIFY(!Dekodovat_obsah("gzip", useknuta, chyba));
        QVERIFY(!chyba.isEmpty());
        QByteArray nesmysl = "not compressed at all";
        QVERIFY(!Dekodovat_obsah("deflate", nesmysl, chyba));
        // "br" is not decoded here. The call fails, and the message names the encoding that was
        // refused.
        QByteArray br = "x";
        QVERIFY(!Dekodovat_obsah("br", br, chyba));
        QVERIFY(chyba.contains(QStringLiteral("br")));
        // "identity" succeeds and leaves the bytes exactly as they were.
        QByteArray prosta = "plain";
        QVERIFY(Dekodovat_obsah("identity", prosta, chyba));
        QCOMPARE(prosta, QByteArray("plain"));
    }

    void presmerovani()
    {
        Http_klient klient(Profil_klienta::csfd);
        // The server redirects "/stara" to "/text". The client follows it, and o.adresa reports
        // the final address, not the one that was requested.
        const Odpoved_http o = klient.Get(Adresa(QStringLiteral("/stara?presmerovat=/text")));
        QVERIFY2(o.uspech, qPrintable(o.chyba));
        QCOMPARE(QString::fromUtf8(o.data), text_stranky);
        QCOMPARE(o.adresa.path(), QStringLiteral("/text"));
    }

    void selhani_data()
    {
        // Each row gives the path, the status the client must report, and its exact message.
        // Status 0 means no answer line arrived at all. Status 200 with a failure means the
        // headers came and the body then broke.
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<int>("stav");
        QTest::addColumn<QString>("chyba");  // "" = any message
        // The shortened limits, or the profile's own where a slow machine may take longer than
        // 250 ms to start a large answer and the case is not about time.
        QTest::addColumn<double>("meritko");
        QTest::newRow("404") << "/x?selhat=404" << 404 << "HTTP/1.1 404 Not Found" << 0.05;
        QTest::newRow("500") << "/x?selhat=500" << 500 << "HTTP/1.1 500 Internal Server Error" << 0.05;
        QTest::newRow("503") << "/x?selhat=503" << 503 << "HTTP/1.1 503 Service Unavailable" << 0.05;
        QTest::newRow("neznámá cesta") << "/nic" << 404 << "HTTP/1.1 404 Not Found" << 0.05;
        // With the member scale of 0.05, the profile's 10000 ms read limit becomes 500 ms. The 5 s
        // stalls in the two rows below are therefore cut short by "Read timed out."
        QTest::newRow("zavěšeno bez odpovědi") << "/x?selhat=zavrit" << 0 << "" << 0.05;
        QTest::newRow("zavěšeno uprostřed těla") << "/x?selhat=useknout" << 200 << "" << 0.05;
        QTest::newRow("zásek před odpovědí") << "/x?selhat=zasek&zasek_s=5" << 0 << "Read timed out." << 0.05;
        QTest::newRow("zásek uprostřed těla") << "/x?selhat=zasek_telo&zasek_s=5" << 200 << "Read timed out." << 0.05;
        // A byte every 100 ms never trips the read time-out (1 s here); the whole request ends
        // after three of them, long before the 100 bytes are through.
        QTest::newRow("kapání po bajtu") << "/x?selhat=kapat&delka=100&kapat_s=0.1" << 200 << "Request timed out." << 0.1;
        // One byte over the limit, whose value 67108864 (64 × 1024 × 1024) is spelled out in the
        // expected message. The scale is 1.0 here because the case is about size, not about speed.
        QTest::newRow("tělo nad 64 MB") << QString("/x?velikost=%1").arg(Http_klient::nejvetsi_telo + 1) << 200
                                        << "The answer is larger than 67108864 bytes." << 1.0;
    }
    void selhani()
    {
        QFETCH(QString, cesta);
        QFETCH(int, stav);
        QFETCH(QString, chyba);
        QFETCH(double, meritko);
        // A case-local time scale, taken from the row's meritko column.
        Zkraceny_cas cas_pripadu{meritko};
        Http_klient klient(Profil_klienta::csfd);
        const Odpoved_http o = klient.Get(Adresa(cesta));
        // Every row fails with empty data and a non-empty message. The status is still reported,
        // which is why the broken-body rows expect 200.
        QVERIFY(!o.uspech);
        QCOMPARE(o.stav, stav);
        QVERIFY(o.data.isEmpty());
        QVERIFY(!o.chyba.isEmpty());
        if (!chyba.isEmpty())
            QCOMPARE(o.chyba, chyba);
    }

    // A server that sends without end: the client stops reading at the size limit, and since it
    // takes the body in bounded pieces, the server cannot push much more than that into it.
    void telo_bez_konce_data()
    {
        // The first row sends a body without a length. The second announces 1099511627776 bytes
        // (2^40), far above the 64 MiB limit, and must still be stopped by the limit rather than
        // trusted.
        QTest::addColumn<QString>("dotaz");
        QTest::newRow("bez délky (chunked)") << "";
        QTest::newRow("s ohlášenou délkou nad limit") << "&delka=1099511627776";
    }
    void telo_bez_konce()
    {
        QFETCH(QString, dotaz);
        // The profile's own time-outs: the case is about size, not time.
        Zkraceny_cas cas_pripadu{1};
        Http_klient klient(Profil_klienta::csfd);
        // The unique n makes Odeslano count only the bytes the server sent for this very request.
        const QString cesta = QStringLiteral("/x?selhat=bez_konce&n=%1").arg(Znacka()) + dotaz;
        const Odpoved_http o = klient.Get(Adresa(cesta));
        QVERIFY(!o.uspech);
        QCOMPARE(o.chyba, QStringLiteral("The answer is larger than 67108864 bytes."));
        QVERIFY(o.data.isEmpty());
        // What the connection's buffers hold comes on top of the limit; never as much again.
        const qint64 odeslano = server.Odeslano(cesta);
        // The bound is 2 × 67108864 = 134217728 bytes: the limit itself plus at most as much again
        // held in the connection's buffers.
        QVERIFY2(odeslano <= 2 * Http_klient::nejvetsi_telo, qPrintable(QString::number(odeslano)));
    }

    void spojeni()
    {
        Http_klient klient(Profil_klienta::csfd);
        // Nothing listens on the closed port, so the error must mention that the connection was
        // refused, in any letter case.
        const Odpoved_http odmitnuto = klient.Get(QStringLiteral("http://127.0.0.1:%1/").arg(server.Zavreny_port()));
        QVERIFY(!odmitnuto.uspech);
        QVERIFY2(odmitnuto.chyba.contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(odmitnuto.chyba));

        // No connection completes on this port. The client therefore ends with the connect
        // time-out, which is 5000 ms shortened to 250 ms.
        const Odpoved_http visi = klient.Get(QStringLiteral("http://127.0.0.1:%1/").arg(server.Plny_port()));
        QVERIFY(!visi.uspech);
        QCOMPARE(visi.chyba, QStringLiteral("Connect timed out."));

        // An empty body is not an error for the client itself. Only the retry rules below decide
        // whether empty counts as a failure.
        const Odpoved_http prazdna = klient.Get(Adresa(QStringLiteral("/x?selhat=prazdne")));
        QVERIFY(prazdna.uspech);
        QVERIFY(prazdna.data.isEmpty());
    }

    void neduveryhodny_certifikat()
    {
        // Certificates are checked: a self-signed one fails every profile, also after a reset.
        const int port = server.Tls_port();
        // Tls_port returns 0 when no certificate could be made, and the case is then skipped
        // instead of failing.
        if (port == 0)
            QSKIP("openssl is missing, no certificate for the TLS server");
        const QString adresa = QStringLiteral("https://127.0.0.1:%1/text").arg(port);
        // The handshake is slower than a plain answer: the profiles' own time-outs here.
        Zkraceny_cas vlastni_limity{1};
        for (Profil_klienta profil : {Profil_klienta::csfd, Profil_klienta::imdb, Profil_klienta::prohlizec}) {
            Http_klient klient(profil);
            Odpoved_http o = klient.Get(adresa);
            QVERIFY(!o.uspech);
            QVERIFY(o.data.isEmpty());
            QVERIFY2(o.chyba.contains(QStringLiteral("SSL"), Qt::CaseInsensitive)
                         || o.chyba.contains(QStringLiteral("certificate"), Qt::CaseInsensitive),
                     qPrintable(o.chyba));
            // The client re-created by the reset must keep checking certificates, so the second
            // request must fail just like the first.
            Reset_pripojeni(klient, 10);
            o = klient.Get(adresa);
            QVERIFY(!o.uspech);
        }
    }

    // --- Reset_pripojeni ------------------------------------------------------------------------

    void reset_data()
    {
        // sekundy is the reset's read limit in seconds, and cteni is the limit the client must
        // report afterwards in milliseconds. For example, 500 s gives 500000 ms, and 0 stays 0,
        // meaning no read limit.
        QTest::addColumn<int>("profil");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("cteni");
        QTest::newRow("ČSFD, 10 s") << int(Profil_klienta::csfd) << 10 << 10000;
        QTest::newRow("IMDb, 10 s") << int(Profil_klienta::imdb) << 10 << 10000;
        QTest::newRow("prohlížeč, 500 s") << int(Profil_klienta::prohlizec) << 500 << 500000;
        QTest::newRow("bez limitu") << int(Profil_klienta::csfd) << 0 << 0;
    }
    void reset()
    {
        QFETCH(int, profil);
        QFETCH(int, sekundy);
        QFETCH(int, cteni);
        Http_klient klient(static_cast<Profil_klienta>(profil));
        // Both limits are first set to 1 ms. The values checked after the reset therefore prove
        // that the reset itself set them.
        klient.Nastavit_limity(1, 1);
        const QString referer = klient.Referer();
        Reset_pripojeni(klient, sekundy);
        // After a reset the connect limit is 5000 ms for every profile, including the browser
        // profile, which starts at 10000.
        QCOMPARE(klient.Limit_spojeni(), 5000);
        QCOMPARE(klient.Limit_cteni(), cteni);
        QCOMPARE(klient.Referer(), referer);
        // Pocet_obnoveni counts the resets done on this client, one so far.
        QCOMPARE(klient.Pocet_obnoveni(), 1);

        // Every re-created client looks the same on the wire: no header set, curl, decompression.
        const QJsonObject o = Ozvena(klient, Adresa(QStringLiteral("/_ozvena")));
        QCOMPARE(Hlavicka(o, "User-Agent"), QStringLiteral("curl/7.53.1"));
        QCOMPARE(Hlavicka(o, "Accept-Encoding"), QStringLiteral("gzip, deflate"));
        QCOMPARE(Hlavicka(o, "Referer"), referer.isEmpty() ? QStringLiteral("<none>") : referer);
        QCOMPARE(Hlavicka(o, "Origin"), QStringLiteral("<none>"));
        const Odpoved_http zabalena = klient.Get(Adresa(QStringLiteral("/text?kodovani=gzip")));
        QCOMPARE(QString::fromUtf8(zabalena.data), text_stranky);
    }

    void reset_bez_limitu_cteni_ceka()
    {
        // Without a read time-out the client waits out a stall (the server hangs up after 1 s).
        Http_klient klient(Profil_klienta::csfd);
        // A limit of 0 seconds leaves the client with no read limit at all.
        Reset_pripojeni(klient, 0);
        const Odpoved_http o = klient.Get(Adresa(QStringLiteral("/x?selhat=zasek_telo&zasek_s=1")));
        QVERIFY2(!o.uspech, qPrintable(QString("%1 %2 %3").arg(o.stav).arg(o.data.size()).arg(o.chyba)));
        // The failure must come from the server hanging up after its 1 s stall, not from a read
        // time-out.
        QVERIFY2(o.chyba != QStringLiteral("Read timed out."), qPrintable(o.chyba));
    }

    // For each profile, the "vyzadovat" path fails until the "nastavit" path has set the cookie.
    // After two resets the cookie must still be sent, and the jar must hold exactly that one
    // cookie.
    void cookie_prezije_reset()
    {
        for (Profil_klienta profil : {Profil_klienta::csfd, Profil_klienta::prohlizec}) {
            Http_klient klient(profil);
            const QString pozadovat = Adresa(QStringLiteral("/_cookie/vyzadovat?jmeno=prihlaseni&hodnota=abc123"));
            QVERIFY(!klient.Get(pozadovat).uspech);
            QVERIFY(klient.Get(Adresa(QStringLiteral("/_cookie/nastavit?jmeno=prihlaseni&hodnota=abc123"))).uspech);
            QVERIFY(klient.Get(pozadovat).uspech);
            Reset_pripojeni(klient, 10);
            Reset_pripojeni(klient, 10);
            const Odpoved_http o = klient.Get(pozadovat);
            QVERIFY2(o.uspech, qPrintable(o.chyba));
            QCOMPARE(o.data, QByteArray("ok"));
            QCOMPARE(klient.Cookies().size(), 1);
            QCOMPARE(klient.Cookies().first().name(), QByteArray("prihlaseni"));
        }
        // A new client starts without them.
        Http_klient novy(Profil_klienta::csfd);
        // The cookies belong to the client object: a new client starts with an empty jar.
        QVERIFY(novy.Cookies().isEmpty());
    }

    // --- Stahnout_s_opakovanim ------------------------------------------------------------------

    void tiche_opakovani_data()
    {
        // selhat says how the server fails, and selhani how many times it fails before it finally
        // answers with the page. The "hned" row is 0 failures, so it succeeds on the first
        // attempt.
        QTest::addColumn<QString>("selhat");
        QTest::addColumn<int>("selhani");
        QTest::newRow("hned") << "503" << 0;
        QTest::newRow("jednou 503") << "503" << 1;
        QTest::newRow("pětkrát 500") << "500" << 5;
        QTest::newRow("pětkrát zásek") << "zasek" << 5;
        QTest::newRow("pětkrát kontrola robota") << "robot" << 5;
    }
    void tiche_opakovani()
    {
        QFETCH(QString, selhat);
        QFETCH(int, selhani);
        // The bot-check row needs the captured page in the shared fixtures folder, and is skipped
        // without it.
        if (selhat == QStringLiteral("robot") && !QFile::exists(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/csfd/kontrola-robota.html")))
            QSKIP("the captured pages are not beside the project");
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        // kolikrat is the number of failures, zasek_s the length of each stall, and n keeps this
        // row's count apart from the others.
        const QString cesta = QStringLiteral("/text?selhat=%1&kolikrat=%2&zasek_s=5&n=%3")
                                  .arg(selhat).arg(selhani).arg(Znacka());
        Pozadavek_stahovani pozadavek = Pozadavek_stranky_filmu(Adresa(cesta));
        // With this check in place, the bot-check page (which lacks the heading) counts as a
        // failure even though it arrives with status 200.
        pozadavek.je_pozadovana_stranka = Je_pozadovana_stranka;
        Priznaky_ulohy uloha;
        QList<Stav_prubehu> stavy;
        uloha.nastavit_stav_prubehu = [&](Stav_prubehu s) { stavy << s; };
        Stav_pozadavku stav;
        QByteArray data;

        QVERIFY(Stahnout_s_opakovanim(klient, Adresa(cesta), pozadavek, data, &uloha, &stav));
        QCOMPARE(QString::fromUtf8(data), text_stranky);
        // Up to five failures are retried silently. The case expects selhani + 1 requests and
        // attempts, one client reset per retry, no question and no log entry. Each attempt reports
        // the normal progress state, and the job is not aborted.
        QCOMPARE(server.Pocet(cesta), selhani + 1);
        QCOMPARE(stav.pokusu.load(), selhani + 1);
        QCOMPARE(stav.opakovano.load(), selhani);
        QCOMPARE(stav.otazek.load(), 0);
        QCOMPARE(klient.Pocet_obnoveni(), selhani);
        // After a silent retry the read limit is 10000 ms, whatever the reset had in between.
        if (selhani > 0)
            QCOMPARE(klient.Limit_cteni(), 10000);
        QVERIFY(otazky.zaznamy.isEmpty());
        QVERIFY(Precist_log_chyb().isEmpty());
        QCOMPARE(stavy, QList<Stav_prubehu>(selhani + 1, Stav_prubehu::normalni));
        QVERIFY(!uloha.prerusit);
    }

    // The sixth failure asks; the answers in turn, what each does.
    void otazka_po_sestem_selhani_data()
    {
        QTest::addColumn<int>("selhani");          // failures the server serves before it answers
        QTest::addColumn<QList<int>>("odpovedi");  // buttons pressed in the boxes that come
        QTest::addColumn<bool>("uspech");
        QTest::addColumn<bool>("prerusit");
        QTest::addColumn<int>("pokusu");
        // 100 failures is more than any row ever asks for, so the page never arrives. After the
        // sixth failed attempt one box appears, and Ignorovat gives up with 6 attempts made.
        QTest::newRow("Ignorovat") << 100 << QList<int>{tlacitko_ignorovat} << false << false << 6;
        QTest::newRow("Přerušit") << 100 << QList<int>{tlacitko_prerusit} << false << true << 6;
        // With 6 failures, the sixth attempt brings the box; Opakovat is pressed, and the 7th
        // attempt gets the page.
        QTest::newRow("Opakovat, pak uspěje") << 6 << QList<int>{tlacitko_opakovat} << true << false << 7;
        // With 11 failures, the box comes at attempt 6. Opakovat leads to five more silent
        // failures (attempts 7 to 11), and the 12th attempt succeeds without a second box.
        QTest::newRow("Opakovat, pět tichých pokusů, uspěje") << 11 << QList<int>{tlacitko_opakovat} << true << false << 12;
        // With 12 failures, the 12th attempt fails, so a second box follows the sixth silent
        // retry. Ignorovat in that box gives up after 12 attempts.
        QTest::newRow("Opakovat, znovu otázka, Ignorovat")
            << 12 << QList<int>{tlacitko_opakovat, tlacitko_ignorovat} << false << false << 12;
        // No scripted answer stands for closing the window, which behaves as Ignorovat after one
        // box.
        QTest::newRow("zavřením okna se ignoruje") << 100 << QList<int>{} << false << false << 6;
    }
    void otazka_po_sestem_selhani()
    {
        QFETCH(int, selhani);
        QFETCH(QList<int>, odpovedi);
        QFETCH(bool, uspech);
        QFETCH(bool, prerusit);
        QFETCH(int, pokusu);

        Skriptovane_otazky otazky;
        // The answers are consumed in order, one for each box that appears.
        for (int o : odpovedi)
            otazky.odpovedi << o;
        Http_klient klient(Profil_klienta::csfd);
        const QString cesta = QStringLiteral("/text?selhat=503&kolikrat=%1&n=%2").arg(selhani).arg(Znacka());
        const QString adresa = Adresa(cesta);
        Priznaky_ulohy uloha;
        QList<Stav_prubehu> stavy;
        uloha.nastavit_stav_prubehu = [&](Stav_prubehu s) { stavy << s; };
        Stav_pozadavku stav;
        QByteArray data;

        QCOMPARE(Stahnout_s_opakovanim(klient, adresa, Pozadavek_stranky_filmu(adresa), data, &uloha, &stav), uspech);
        QCOMPARE(server.Pocet(cesta), pokusu);
        QCOMPARE(stav.pokusu.load(), pokusu);
        QCOMPARE(stav.vzdano.load(), !uspech);
        QCOMPARE(uloha.prerusit.load(), prerusit);
        QCOMPARE(data.isEmpty(), !uspech);

        // At least one box is expected, because the sixth failure asks even when no answer is
        // scripted.
        const int boxu = std::max<qsizetype>(1, odpovedi.size());
        QCOMPARE(otazky.zaznamy.size(), boxu);
        QCOMPARE(stav.otazek.load(), boxu);
        for (const Zaznam_otazky& z : otazky.zaznamy) {
            QCOMPARE(z.druh, QStringLiteral("zprava"));
            QCOMPARE(z.nazev_okna, QStringLiteral("Stahování dat"));
            QCOMPARE(z.text, QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?"));
            QCOMPARE(z.typ, Typ_zpravy::chyba);
            QCOMPARE(z.nazvy_tlacitek, (QStringList{"&Přerušit", "&Opakovat", "&Ignorovat"}));
            QCOMPARE(z.vychozi_zruseni, tlacitko_ignorovat);
        }

        // One log entry per box, each exactly the four lines of an entry.
        const QByteArray zaznam = QStringLiteral("2026-01-02 03:04:05\r\nstahování informací z ČSFD\r\nadresa: %1\r\n"
                                                 "HTTP/1.1 503 Service Unavailable\r\n\r\n")
                                      .arg(adresa)
                                      .toUtf8();
        QCOMPARE(Precist_log_chyb(), zaznam.repeated(boxu));

        // Every attempt sets the normal state, every box the error state, giving up normal again.
        QList<Stav_prubehu> ocekavane;
        // Every attempt adds a normal state, and every sixth attempt adds an error state while
        // boxes remain. For 12 attempts with one box, attempt 6 adds an error but attempt 12 does
        // not, since 12 / 6 = 2 > 1. A give-up ends with one more normal state.
        for (int p = 1; p <= pokusu; ++p) {
            ocekavane << Stav_prubehu::normalni;
            if (p % 6 == 0 && p / 6 <= boxu)
                ocekavane << Stav_prubehu::chyba;
        }
        if (!uspech)
            ocekavane << Stav_prubehu::normalni;
        QCOMPARE(stavy, ocekavane);
    }

    void ano_ne_u_plakatu()
    {
        // The poster asks Yes/No: Yes behaves as Retry, No as Ignore; the log names the path
        // as found on the page behind "http:".
        Skriptovane_otazky otazky;
        // The poster box asks Yes/No, so its answers are scripted as Odpoved values rather than
        // button numbers.
        otazky.odpovedi << QVariant::fromValue(Odpoved::ano) << QVariant::fromValue(Odpoved::ne);
        Http_klient klient(Profil_klienta::csfd);
        const QString adresa = Adresa(QStringLiteral("/cache/p.jpg?selhat=500"));
        Priznaky_ulohy uloha;
        QByteArray data;
        // The request is built from the poster's path on the page, while the download itself goes
        // to adresa. The case expects 12 requests: 6 failures, a box, Yes, 6 more failures, a box,
        // and finally No.
        QVERIFY(!Stahnout_s_opakovanim(klient, adresa, Pozadavek_plakatu(QStringLiteral("/163/579/163579352_bf8737.jpg")),
                                       data, &uloha));
        QVERIFY(!uloha.prerusit);
        QCOMPARE(server.Pocet(QStringLiteral("/cache/p.jpg?selhat=500")), 12);
        QCOMPARE(otazky.zaznamy.size(), 2);
        for (const Zaznam_otazky& z : otazky.zaznamy) {
            QCOMPARE(z.druh, QStringLiteral("otazka"));
            QCOMPARE(z.nazev_okna, QStringLiteral("Stahování dat"));
            QCOMPARE(z.text, QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?"));
            QCOMPARE(z.typ, Typ_zpravy::chyba);
            QCOMPARE(z.tlacitka, Tlacitka::ano_ne);
        }
        QVERIFY(Precist_log_chyb().startsWith("2026-01-02 03:04:05\r\nstahování obrázku z ČSFD\r\n"
                                 "adresa: http:/163/579/163579352_bf8737.jpg\r\nHTTP/1.1 500 Internal Server Error\r\n\r\n"));
    }

    // Every request kind of the download job: its box, its caption and text, its log entry.
    void druhy_pozadavku_data()
    {
        // The log column holds the lines between the timestamp and the status line; "%1" is
        // replaced by the address.
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ano_ne");
        QTest::addColumn<QString>("log");  // "" = no entry; "%1" = the address
        const QString csfd = QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?");
        // A failed login page writes no log entry, although it still shows the box.
        QTest::newRow("přihlašovací stránka") << "prihlaseni" << csfd << false << "";
        QTest::newRow("vyhledávání") << "hledani" << csfd << false << "vyhledávání\r\nadresa: %1";
        QTest::newRow("stránka filmu") << "film" << csfd << false << "stahování informací z ČSFD\r\nadresa: %1";
        QTest::newRow("plakát") << "plakat" << csfd << true << "stahování obrázku z ČSFD\r\nadresa: http:/1/2.jpg";
        QTest::newRow("IMDb") << "imdb" << QStringLiteral("Nepodařilo se stáhnout data z IMDb. Přejete si to zkusit znovu?")
                              << false << "stahování informací z IMDb\r\nadresa: %1";
    }
    void druhy_pozadavku()
    {
        QFETCH(QString, druh);
        QFETCH(QString, text);
        QFETCH(bool, ano_ne);
        QFETCH(QString, log);
        const QString adresa = Adresa(QStringLiteral("/x?selhat=404&druh=") + druh);
        // The request builder is chosen by row kind. The login page takes no address. The poster
        // takes its path on the page, which is what its log entry shows behind "http:".
        const Pozadavek_stahovani p = druh == "prihlaseni" ? Pozadavek_prihlasovaci_stranky()
                                      : druh == "hledani"  ? Pozadavek_vyhledavani(adresa)
                                      : druh == "film"     ? Pozadavek_stranky_filmu(adresa)
                                      : druh == "plakat"   ? Pozadavek_plakatu(QStringLiteral("/1/2.jpg"))
                                                           : Pozadavek_stranky_imdb(adresa);
        Skriptovane_otazky otazky;
        // Only the IMDb row uses the IMDb profile; every other kind uses the ČSFD profile.
        Http_klient klient(druh == "imdb" ? Profil_klienta::imdb : Profil_klienta::csfd);
        QByteArray data;
        // Every row's address answers 404. With no scripted answer the single box is closed, which
        // ignores the failure, and the download fails.
        QVERIFY(!Stahnout_s_opakovanim(klient, adresa, p, data));
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(otazky.zaznamy[0].nazev_okna, QStringLiteral("Stahování dat"));
        QCOMPARE(otazky.zaznamy[0].text, text);
        QCOMPARE(otazky.zaznamy[0].typ, Typ_zpravy::chyba);
        QCOMPARE(otazky.zaznamy[0].druh, ano_ne ? QStringLiteral("otazka") : QStringLiteral("zprava"));
        // The expected entry is the timestamp, the row's lines with the address filled in, the
        // status line and a blank line, all joined by CRLF. The login-page row expects no entry at
        // all.
        const QByteArray ocekavany = log.isEmpty() ? QByteArray()
                                                   : ("2026-01-02 03:04:05\r\n" + QString(log).replace(QStringLiteral("%1"), adresa) + "\r\nHTTP/1.1 404 Not Found\r\n\r\n").toUtf8();
        QCOMPARE(Precist_log_chyb(), ocekavany);
    }

    void prazdna_odpoved_data()
    {
        QTest::addColumn<bool>("prazdne_je_selhani");
        QTest::newRow("stránka filmu: vzdáno bez otázky") << true;
        QTest::newRow("vyhledávání: úspěch") << false;
    }
    // An empty answer is a failure for the film page and a success for search. Neither case
    // retries, asks or writes to the log.
    void prazdna_odpoved()
    {
        QFETCH(bool, prazdne_je_selhani);
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        // The bool argument gives each of the two rows its own path on the server.
        const QString cesta = QStringLiteral("/x?selhat=prazdne&n=%1").arg(prazdne_je_selhani);
        const QString adresa = Adresa(cesta);
        Pozadavek_stahovani p = prazdne_je_selhani ? Pozadavek_stranky_filmu(adresa) : Pozadavek_vyhledavani(adresa);
        p.je_pozadovana_stranka = Je_pozadovana_stranka;
        // The buffer starts filled so that the case can check it is emptied on both success and
        // failure.
        QByteArray data = "stale";
        Stav_pozadavku stav;
        // No job flags are passed (nullptr); the request state alone records whether the download
        // gave up.
        QCOMPARE(Stahnout_s_opakovanim(klient, adresa, p, data, nullptr, &stav), !prazdne_je_selhani);
        QVERIFY(data.isEmpty());
        // The empty film page is given up at once: the server counts one request.
        QCOMPARE(server.Pocet(cesta), 1);
        QCOMPARE(stav.vzdano.load(), prazdne_je_selhani);
        QVERIFY(otazky.zaznamy.isEmpty());
        QVERIFY(Precist_log_chyb().isEmpty());
    }

    void kontrola_robota_je_selhani()
    {
        if (!QFile::exists(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/csfd/kontrola-robota.html")))
            QSKIP("the captured pages are not beside the project");
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        // The captured bot-check page is served with status 200. Only the page check makes it a
        // failure: six attempts, one box, and a log entry naming the search and the bot check.
        const QString cesta = QStringLiteral("/f/csfd/kontrola-robota.html");
        Pozadavek_stahovani p = Pozadavek_vyhledavani(Adresa(cesta));
        p.je_pozadovana_stranka = Je_pozadovana_stranka;
        QByteArray data;
        QVERIFY(!Stahnout_s_opakovanim(klient, Adresa(cesta), p, data));
        QCOMPARE(server.Pocet(cesta), 6);
        QCOMPARE(otazky.zaznamy.size(), 1);
        QVERIFY(Precist_log_chyb().contains("vyhledávání\r\nadresa: " + Adresa(cesta).toUtf8() + "\r\n"));
        QVERIFY(Precist_log_chyb().contains("bot check"));
    }

    void prerusena_uloha_neopakuje()
    {
        // Once the job is being stopped, a failure is not retried and nobody is asked.
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        const QString cesta = QStringLiteral("/x?selhat=503&n=prerusena");
        Priznaky_ulohy uloha;
        // The abort flag is set before the call, so the first failure ends the download at once.
        uloha.prerusit = true;
        Stav_pozadavku stav;
        QByteArray data;
        QVERIFY(!Stahnout_s_opakovanim(klient, Adresa(cesta), Pozadavek_stranky_filmu(Adresa(cesta)), data, &uloha, &stav));
        QCOMPARE(server.Pocet(cesta), 1);
        // One attempt, no box and no log entry, and the flag is left set.
        QCOMPARE(stav.pokusu.load(), 1);
        QVERIFY(otazky.zaznamy.isEmpty());
        QVERIFY(Precist_log_chyb().isEmpty());
        QVERIFY(uloha.prerusit);
    }

    void preruseni_ukonci_bezici_pozadavek()
    {
        // A server that never answers and no read time-out: only the job's Abort ends the wait.
        Skriptovane_otazky otazky;
        Http_klient klient(Profil_klienta::csfd);
        // A connect limit of 5000 ms and no read limit: without the abort, the 20 s stall would be
        // waited out in full.
        klient.Nastavit_limity(5000, 0);
        const QString cesta = QStringLiteral("/x?selhat=zasek&zasek_s=20&n=bezici");
        Priznaky_ulohy uloha;
        // The timer fires only while this thread processes events. The case therefore also shows
        // that the download's wait lets the abort through after about 300 ms.
        QTimer::singleShot(300, [&uloha] { uloha.prerusit = true; });
        QElapsedTimer cas;
        cas.start();
        QByteArray data;
        QVERIFY(!Stahnout_s_opakovanim(klient, Adresa(cesta), Pozadavek_stranky_filmu(Adresa(cesta)), data, &uloha));
        // 10 s is far below the server's 20 s stall, so passing means the abort, not the server,
        // ended the request.
        QVERIFY2(cas.elapsed() < 10000, qPrintable(QString::number(cas.elapsed())));
        QCOMPARE(server.Pocet(cesta), 1);
        QVERIFY(otazky.zaznamy.isEmpty());
    }

    void v_pracovnim_vlaknu()
    {
        // A worker creates, uses and frees its own client; its questions still reach `otazky()`.
        Skriptovane_otazky otazky;
        otazky.odpovedi << tlacitko_ignorovat;
        bool uspech = true;
        QByteArray data;
        int obnoveni = 0;
        const QString adresa = Adresa(QStringLiteral("/x?selhat=500&n=vlakno"));
        // The client lives and dies inside the worker's function. The captured variables are read
        // only after wait() returns.
        QThread* vlakno = QThread::create([&] {
            Http_klient klient(Profil_klienta::csfd);
            uspech = Stahnout_s_opakovanim(klient, adresa, Pozadavek_stranky_filmu(adresa), data);
            obnoveni = klient.Pocet_obnoveni();
        });
        vlakno->start();
        // The thread is deleted only after wait() has confirmed that it finished, at most 60 s
        // later.
        QVERIFY(vlakno->wait(60000));
        delete vlakno;
        QVERIFY(!uspech);
        // 500 failures give five silent retries, hence five resets. The sixth failure asks once;
        // the box is recorded by this thread's Skriptovane_otazky and answered Ignorovat.
        QCOMPARE(obnoveni, 5);
        QCOMPARE(otazky.zaznamy.size(), 1);
    }

    // --- Zkouset_stazeni_znovu ------------------------------------------------------------------

    void zkouset_znovu_data()
    {
        // Each row gives the starting read limit and the limit expected after each of the four
        // silent retries. 30 s doubles to 60, 120, 240 and 480 s, while 0 stays 0.
        QTest::addColumn<int>("zacatek");          // the client's read time-out in seconds
        QTest::addColumn<QList<int>>("limity");    // read time-outs after each silent retry
        QTest::addColumn<bool>("ano");
        QTest::newRow("30 s, pak Ano") << 30 << QList<int>{60, 120, 240, 480} << true;
        QTest::newRow("30 s, pak Ne") << 30 << QList<int>{60, 120, 240, 480} << false;
        QTest::newRow("bez limitu") << 0 << QList<int>{0, 0, 0, 0} << true;
    }
    void zkouset_znovu()
    {
        QFETCH(int, zacatek);
        QFETCH(QList<int>, limity);
        QFETCH(bool, ano);
        Skriptovane_otazky otazky;
        otazky.odpovedi << QVariant::fromValue(ano ? Odpoved::ano : Odpoved::ne);
        Http_klient http(Profil_klienta::obecny);
        // Only the read limit comes from the row; the connect limit is 5000 ms, and every call
        // must leave it there.
        http.Nastavit_limity(5000, zacatek * 1000);
        bool zopakovat = false;
        int zopakovano = 0;
        bool chyba = false;
        const QString predmet = QStringLiteral("Synchronizace");
        const QString text = QStringLiteral("o se odeslat data na Kinotrax");

        // Each of the first four calls sets zopakovat, counts the retry, doubles the read limit
        // and asks nothing.
        for (int i = 0; i < 4; ++i) {
            zopakovat = false;
            Zkouset_stazeni_znovu(http, zopakovat, zopakovano, chyba, predmet, text, 500, 4);
            QVERIFY(zopakovat);
            QCOMPARE(zopakovano, i + 1);
            QCOMPARE(http.Limit_cteni(), limity[i] * 1000);
            QCOMPARE(http.Limit_spojeni(), 5000);
            QVERIFY(otazky.zaznamy.isEmpty());
        }
        zopakovat = false;
        // The fifth call asks Yes/No, with the question built from predmet and text, and sets the
        // retry counter back to 0. Yes sets zopakovat and a 500000 ms read limit, even in the row
        // that began without one. No sets chyba and leaves the limit at 480 s.
        Zkouset_stazeni_znovu(http, zopakovat, zopakovano, chyba, predmet, text, 500, 4);
        QCOMPARE(otazky.zaznamy.size(), 1);
        QCOMPARE(otazky.zaznamy[0].druh, QStringLiteral("otazka"));
        QCOMPARE(otazky.zaznamy[0].nazev_okna, predmet);
        QCOMPARE(otazky.zaznamy[0].text, QStringLiteral("Nepodařilo se odeslat data na Kinotrax. Přejete si to zkusit znovu?"));
        QCOMPARE(otazky.zaznamy[0].typ, Typ_zpravy::chyba);
        QCOMPARE(otazky.zaznamy[0].tlacitka, Tlacitka::ano_ne);
        QCOMPARE(zopakovano, 0);
        QCOMPARE(zopakovat, ano);
        QCOMPARE(chyba, !ano);
        QCOMPARE(http.Limit_cteni(), ano ? 500000 : limity[3] * 1000);
        // Zkouset_stazeni_znovu writes nothing to the error log.
        QVERIFY(Precist_log_chyb().isEmpty());
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication and runs the slots in order. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(Test_http)
#include "test_http.moc"
