/*
 * A blocking HTTP client built on Qt's network manager. Each request runs a local event loop on
 * the thread that created the client until the reply ends. Connect, read and overall timers guard
 * the wait, along with a body size cap and an optional abort flag polled from another thread.
 * Profiles set time limits, user agent, referer and, for the browser profile, a full header set,
 * which `Pripravit_pozadavek` applies to every request. Gzip and deflate bodies are inflated here
 * with zlib. The cookie store belongs to the client and survives a rebuild of the manager, which
 * `Reset_pripojeni` uses to start over.
 */
#include "fetch/http_klient.h"

#include "zaklad/sluzby.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <zlib.h>

#include <atomic>
#include <cmath>

// Exposes the whole store so cookies can be read and copied.
class Sklad_cookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;
};

namespace {

// A process-wide factor applied to every time limit; atomic, so it can be set while workers read
// it.
std::atomic<double> meritko_casu{1.0};

// Like the browser behind whose requests the site was designed; followed by the standard ones.
constexpr int max_presmerovani = 15;
// Cap on inflated output (256 MiB), so that a small compressed body cannot expand without bound.
constexpr qsizetype max_rozbaleno = 256 * 1024 * 1024;

QByteArray Autorita(const QUrl& url)
{
    QByteArray a = url.host().toUtf8();
    if (url.port() != -1)
        a += ':' + QByteArray::number(url.port());
    return a;
}

// One zlib stream (or, for gzip, a series of members) into `vystup`.
bool Rozbalit(const QByteArray& vstup, int okno, QByteArray& vystup)
{
    vystup.clear();
    z_stream z{};
    if (inflateInit2(&z, okno) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(vstup.constData()));
    z.avail_in = uInt(vstup.size());
    char kus[64 * 1024];
    bool hotovo = false;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(kus);
        z.avail_out = sizeof kus;
        const int r = inflate(&z, Z_NO_FLUSH);
        // The piece is appended before the cap check, so the output can pass the cap by up to one
        // 64 KiB piece; it then returns false.
        vystup.append(kus, qsizetype(sizeof kus - z.avail_out));
        if (vystup.size() > max_rozbaleno)
            break;
        if (r == Z_STREAM_END) {
            hotovo = true;
            // gzip allows several members one after another.
            if (okno > MAX_WBITS && z.avail_in > 0 && inflateReset(&z) == Z_OK)
                continue;
            break;
        }
        // Stops on any error, or when input is used up while output space is left (no further
        // progress possible); a cut-off stream thus ends with `hotovo` false.
        if (r != Z_OK || (z.avail_in == 0 && z.avail_out != 0))
            break;
    }
    inflateEnd(&z);
    return hotovo && vystup.size() <= max_rozbaleno;
}

// For example, status 404 with reason "Not Found" gives "HTTP/1.1 404 Not Found"; trimming drops
// the trailing blank when the reason is empty.
QString Zprava_chyby(QNetworkReply* odpoved, int stav)
{
    if (stav >= 400) {
        const QString duvod = odpoved->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QStringLiteral("HTTP/1.1 %1 %2").arg(stav).arg(duvod).trimmed();
    }
    return odpoved->errorString();
}

}  // namespace

void Nastavit_meritko_casu(double meritko) { meritko_casu.store(meritko > 0 ? meritko : 1.0); }
double Meritko_casu() { return meritko_casu.load(); }

// Zero or less means no limit and stays 0. A positive limit is scaled and rounded but kept at
// least 1 ms, so a small factor never turns it into "no limit": 100 ms at 0.001 rounds to 0 and
// becomes 1.
int Skutecny_cas(int ms)
{
    if (ms <= 0)
        return 0;
    return std::max(1, int(std::lround(ms * meritko_casu.load())));
}

// Entries are comma-separated and trimmed. Empty and "identity" entries are skipped, as is
// everything once the data is empty. Any other unknown encoding fails with a message, and a
// failure leaves `data` partly decoded.
bool Dekodovat_obsah(const QByteArray& kodovani, QByteArray& data, QString& chyba)
{
    QList<QByteArray> vrstvy = kodovani.toLower().split(',');
    // The last encoding applied is listed last, so it comes off first.
    for (auto v = vrstvy.crbegin(); v != vrstvy.crend(); ++v) {
        const QByteArray k = v->trimmed();
        if (k.isEmpty() || k == "identity" || data.isEmpty())
            continue;
        QByteArray vystup;
        bool ok = false;
        if (k == "gzip" || k == "x-gzip")
            ok = Rozbalit(data, MAX_WBITS + 16, vystup);
        else if (k == "deflate")
            // Some servers send a bare deflate stream instead of the zlib one the name promises.
            ok = Rozbalit(data, MAX_WBITS, vystup) || Rozbalit(data, -MAX_WBITS, vystup);
        else {
            chyba = QStringLiteral("Unsupported content encoding: %1").arg(QString::fromLatin1(k));
            return false;
        }
        if (!ok) {
            chyba = QStringLiteral("Damaged %1 content").arg(QString::fromLatin1(k));
            return false;
        }
        data = std::move(vystup);
    }
    return true;
}

// Case-insensitive, first match wins; a missing header and an empty value both give an empty
// array.
QByteArray Odpoved_http::Hlavicka(const QByteArray& nazev) const
{
    for (const auto& [n, h] : hlavicky)
        if (n.compare(nazev, Qt::CaseInsensitive) == 0)
            return h;
    return {};
}

// `vlakno` records the creating thread; requests, reset and destruction assert they run on it.
Http_klient::Http_klient(Profil_klienta profil)
    : vlakno(QThread::currentThread()), sklad(std::make_unique<Sklad_cookies>())
{
    switch (profil) {
    case Profil_klienta::csfd:
        Nastavit_limity(5000, 10000);
        user_agent = QString::fromLatin1(User_agent_klienta);
        referer = Koren_CSFD();
        break;
    case Profil_klienta::imdb:
        Nastavit_limity(5000, 10000);
        // No decoding: requests send "identity" and `Provest` returns the body as received.
        dekomprese = false;
        break;
    case Profil_klienta::prohlizec: {
        Nastavit_limity(10000, 10000);
        user_agent = QString::fromLatin1(User_agent_klienta);
        referer = Koren_CSFD() + QStringLiteral("/prihlaseni/");
        const QByteArray prihlaseni = referer.toUtf8();
        // The Host entry holds the login server's authority, so `Pripravit_pozadavek` sends it
        // only to that server.
        hlavicky = {
            {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
            {"Accept-Encoding", "gzip, deflate, br, zstd"},
            {"Accept-Language", "cs,sk;q=0.9,en-US;q=0.8,en;q=0.7"},
            {"Connection", "keep-alive"},
            {"Content-Type", "application/x-www-form-urlencoded"},
            {"Host", Autorita(QUrl(Koren_CSFD_prihlaseni()))},
            {"Origin", Koren_CSFD().toUtf8()},
            {"Priority", "u=0, i"},
            {"Referer", prihlaseni},
            {"Sec-Fetch-Dest", "document"},
            {"Sec-Fetch-Mode", "navigate"},
            {"Sec-Fetch-Site", "same-site"},
            {"Sec-Fetch-User", "?1"},
            {"TE", "trailers"},
            {"Upgrade-Insecure-Requests", "1"},
        };
        break;
    }
    // Keeps the member defaults: no user agent, no referer.
    case Profil_klienta::obecny:
        break;
    }
    Vytvorit_spravce();
}

Http_klient::~Http_klient()
{
    Q_ASSERT(QThread::currentThread() == vlakno);
    spravce.reset();
}

void Http_klient::Vytvorit_spravce()
{
    auto novy = std::make_unique<QNetworkAccessManager>();
    novy->setProxy(QNetworkProxy::NoProxy);
    // `setCookieJar` makes the manager the store's parent, which would delete the store with the
    // manager; the next line takes it back.
    novy->setCookieJar(sklad.get());
    // The store belongs to the client, not to one manager, so that it outlives a reset.
    sklad->setParent(nullptr);
    spravce = std::move(novy);
}

void Http_klient::Nastavit_limity(int spojeni_ms, int cteni_ms)
{
    // Negative values become 0, which `Skutecny_cas` treats as no limit.
    limit_spojeni = std::max(0, spojeni_ms);
    limit_cteni = std::max(0, cteni_ms);
}

void Http_klient::Nastavit_hlavicku(const QByteArray& nazev, const QByteArray& hodnota)
{
    // One entry per name: an existing one, matched case-insensitively, gets the new value in
    // place; otherwise the pair is appended.
    for (auto& [n, h] : hlavicky)
        if (n.compare(nazev, Qt::CaseInsensitive) == 0) {
            h = hodnota;
            return;
        }
    hlavicky.append({nazev, hodnota});
}

QList<QNetworkCookie> Http_klient::Cookies() const { return sklad->allCookies(); }

void Http_klient::Vlozit_cookies(const QList<QNetworkCookie>& cookies)
{
    QList<QNetworkCookie> vse = sklad->allCookies();
    // The given cookies are added after the existing ones.
    vse += cookies;
    sklad->setAllCookies(vse);
}

// `ReadTimeout` is in seconds, and 0 or less means no read limit: 20 gives 20000 ms. The connect
// limit goes back to 5 s, decoding is switched on and the header set is emptied. `pocet_obnoveni`
// counts the resets.
void Reset_pripojeni(Http_klient& pripojeni, int ReadTimeout)
{
    Q_ASSERT(QThread::currentThread() == pripojeni.vlakno);
    // The cookie store and the referer go over to the new client; nothing else does.
    pripojeni.spravce.reset();
    pripojeni.Vytvorit_spravce();
    pripojeni.limit_spojeni = 5000;
    pripojeni.limit_cteni = ReadTimeout > 0 ? ReadTimeout * 1000 : 0;
    pripojeni.dekomprese = true;
    pripojeni.user_agent = QString::fromLatin1(User_agent_klienta);
    pripojeni.hlavicky.clear();
    ++pripojeni.pocet_obnoveni;
}

void Http_klient::Pripravit_pozadavek(QNetworkRequest& pozadavek) const
{
    // Redirects are followed, up to `max_presmerovani`, except from https to http.
    pozadavek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    pozadavek.setMaximumRedirectsAllowed(max_presmerovani);
    // HTTP/1.1 only: the browser header set carries connection headers that HTTP/2 forbids.
    pozadavek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Always fetched from the network and never stored in Qt's cache.
    pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pozadavek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Our own time-outs; Qt's transfer time-out would cut long downloads.
    pozadavek.setTransferTimeout(0);

    if (!user_agent.isEmpty())
        pozadavek.setRawHeader("User-Agent", user_agent.toUtf8());
    if (!referer.isEmpty())
        pozadavek.setRawHeader("Referer", referer.toUtf8());
    // A manual Accept-Encoding switches off Qt's own decoding; we decode gzip and deflate ourselves.
    pozadavek.setRawHeader("Accept-Encoding", dekomprese ? "gzip, deflate" : "identity");
    const QByteArray autorita = Autorita(pozadavek.url());
    // Applied after the fixed headers; `setRawHeader` replaces a header of the same name, so a
    // preset entry wins over the values set above.
    for (const auto& [nazev, hodnota] : hlavicky) {
        // A preset Host is only right for its own server.
        if (nazev.compare("Host", Qt::CaseInsensitive) == 0 && hodnota.compare(autorita, Qt::CaseInsensitive) != 0)
            continue;
        pozadavek.setRawHeader(nazev, hodnota);
    }
}

Odpoved_http Http_klient::Get(const QString& adresa) { return Provest(Operace::get, adresa, {}, {}, nullptr); }

Odpoved_http Http_klient::Head(const QString& adresa) { return Provest(Operace::head, adresa, {}, {}, nullptr); }

Odpoved_http Http_klient::Post(const QString& adresa, const QByteArray& telo, const QByteArray& typ_obsahu)
{
    return Provest(Operace::post, adresa, telo, typ_obsahu, nullptr);
}

Odpoved_http Http_klient::Post(const QString& adresa, QHttpMultiPart* casti)
{
    return Provest(Operace::post, adresa, {}, {}, casti);
}

Odpoved_http Http_klient::Provest(Operace operace, const QString& adresa, const QByteArray& telo,
                                  const QByteArray& typ_obsahu, QHttpMultiPart* casti)
{
    Q_ASSERT(QThread::currentThread() == vlakno);
    Odpoved_http vysledek;
    const QUrl url(adresa);
    vysledek.adresa = url;
    // No request is made. The multipart is deleted here because on the other paths the reply owns
    // it.
    if (!url.isValid() || url.host().isEmpty()) {
        delete casti;
        vysledek.chyba = QStringLiteral("Invalid address: %1").arg(adresa);
        return vysledek;
    }

    QNetworkRequest pozadavek(url);
    Pripravit_pozadavek(pozadavek);
    QNetworkReply* odpoved = nullptr;
    switch (operace) {
    case Operace::get: odpoved = spravce->get(pozadavek); break;
    case Operace::head: odpoved = spravce->head(pozadavek); break;
    case Operace::post:
        if (casti) {
            // The form's own type with its boundary, whatever the header set says.
            pozadavek.setHeader(QNetworkRequest::ContentTypeHeader, QVariant());
            odpoved = spravce->post(pozadavek, casti);
            // The reply owns the multipart, so `vlastnik` frees both together.
            casti->setParent(odpoved);
        } else {
            pozadavek.setRawHeader("Content-Type", typ_obsahu);
            odpoved = spravce->post(pozadavek, telo);
        }
        break;
    }
    // Deletes the reply when this method returns, after the loop and all reads.
    std::unique_ptr<QNetworkReply> vlastnik(odpoved);

    // Connect time-out: until the request is on its way; read time-out: any gap after that;
    // the overall limit: a server that sends a byte now and then would otherwise never end.
    const int spojeni_ms = Skutecny_cas(limit_spojeni);
    const int cteni_ms = Skutecny_cas(limit_cteni);
    const int celkem_ms = Skutecny_cas(Limit_celkem());
    QEventLoop smycka;
    QTimer casovac_spojeni;
    QTimer casovac_cteni;
    QTimer casovac_celkem;
    casovac_spojeni.setSingleShot(true);
    casovac_cteni.setSingleShot(true);
    casovac_celkem.setSingleShot(true);
    QString vlastni_chyba;
    // An abort makes the reply finish, which quits the loop; `vlastni_chyba` then takes priority
    // over Qt's own error text.
    auto selhat = [&](const QString& chyba) {
        vlastni_chyba = chyba;
        odpoved->abort();
    };
    QObject::connect(&casovac_spojeni, &QTimer::timeout, odpoved, [&] { selhat(QStringLiteral("Connect timed out.")); });
    QObject::connect(&casovac_cteni, &QTimer::timeout, odpoved, [&] { selhat(QStringLiteral("Read timed out.")); });
    QObject::connect(&casovac_celkem, &QTimer::timeout, odpoved, [&] { selhat(QStringLiteral("Request timed out.")); });
    // The connect timer runs from the start and again once the socket starts connecting. Any later
    // sign of progress switches to the read timer and restarts it, so the read limit measures
    // gaps, not total time.
    auto spojuje_se = [&] {
        casovac_cteni.stop();
        if (spojeni_ms > 0)
            casovac_spojeni.start(spojeni_ms);
    };
    auto cte_se = [&] {
        casovac_spojeni.stop();
        if (cteni_ms > 0)
            casovac_cteni.start(cteni_ms);
    };
    const QString prilis_velke = QStringLiteral("The answer is larger than %1 bytes.").arg(nejvetsi_telo);
    // The body is taken in bounded pieces as it comes, so Qt never buffers far ahead of the limit.
    odpoved->setReadBufferSize(kus_cteni);
    QByteArray telo;
    auto precist = [&] {
        if (!odpoved->isOpen())
            return;
        telo += odpoved->readAll();
        // Passing the cap aborts at once; what was read is discarded below.
        if (telo.size() > nejvetsi_telo)
            selhat(prilis_velke);
    };
    QObject::connect(odpoved, &QNetworkReply::socketStartedConnecting, &smycka, spojuje_se);
    QObject::connect(odpoved, &QNetworkReply::requestSent, &smycka, cte_se);
    QObject::connect(odpoved, &QNetworkReply::metaDataChanged, &smycka, [&] {
        // An announced size above the limit is refused before any of it is read.
        bool ok = false;
        const qint64 ohlaseno = odpoved->rawHeader("Content-Length").trimmed().toLongLong(&ok);
        if (ok && ohlaseno > nejvetsi_telo)
            selhat(prilis_velke);
        else
            cte_se();
    });
    QObject::connect(odpoved, &QNetworkReply::readyRead, &smycka, [&] {
        cte_se();
        precist();
    });
    // Upload progress counts as activity, so a long POST body does not trip the read timer.
    QObject::connect(odpoved, &QNetworkReply::uploadProgress, &smycka, cte_se);
    QObject::connect(odpoved, &QNetworkReply::downloadProgress, &smycka, [&](qint64 prijato, qint64 celkem) {
        cte_se();
        if (prubeh)
            prubeh(prijato, celkem);
    });
    // The abort flag is set on another thread; it is looked at while the request waits.
    QTimer hlidani_preruseni;
    // Polled every 100 ms of real time, not scaled by the time factor.
    if (preruseni) {
        QObject::connect(&hlidani_preruseni, &QTimer::timeout, odpoved, [&] {
            if (preruseni->load() && !odpoved->isFinished())
                selhat(QStringLiteral("Aborted."));
        });
        hlidani_preruseni.start(100);
    }
    QObject::connect(odpoved, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
    spojuje_se();
    if (celkem_ms > 0)
        casovac_celkem.start(celkem_ms);
    // A reply that is already finished would not signal again, so the loop is entered only for one
    // still running.
    if (!odpoved->isFinished())
        smycka.exec();
    casovac_spojeni.stop();
    casovac_cteni.stop();
    casovac_celkem.stop();
    // After an own error nothing more is read; otherwise the bytes that arrived with `finished`
    // are collected.
    if (vlastni_chyba.isEmpty())
        precist();

    // Status 0 means no HTTP answer at all, as when the connection failed.
    vysledek.stav = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    vysledek.adresa = odpoved->url();
    vysledek.hlavicky = odpoved->rawHeaderPairs();
    vysledek.data = std::move(telo);
    // Qt may report a connection closed in the middle of a body as a finished answer.
    bool ok = false;
    const qint64 delka = odpoved->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    // Content-Length counts the body as sent, before decoding, so it is compared with the raw
    // bytes; HEAD is excluded because no body comes with it.
    const bool useknuto = operace != Operace::head && ok && vysledek.data.size() < delka;
    if (!vlastni_chyba.isEmpty())
        vysledek.chyba = vlastni_chyba;
    else if (odpoved->error() != QNetworkReply::NoError || vysledek.stav >= 400)
        vysledek.chyba = Zprava_chyby(odpoved, vysledek.stav);
    else if (vysledek.stav == 0)
        vysledek.chyba = QStringLiteral("No answer from %1").arg(url.host());
    else if (useknuto)
        vysledek.chyba = QStringLiteral("Connection closed after %1 of %2 bytes.").arg(vysledek.data.size()).arg(delka);
    else if (!dekomprese || Dekodovat_obsah(odpoved->rawHeader("Content-Encoding"), vysledek.data, vysledek.chyba))
        vysledek.uspech = true;
    // A failed answer never carries data, even the body of a 4xx page.
    if (!vysledek.uspech)
        vysledek.data.clear();
    return vysledek;
}

// Names are taken as given and values are UTF-8 percent-encoded: {"a", "x y"} and {"b", "č"} give
// "a=x%20y&b=%C4%8D".
QByteArray Formular_url(std::initializer_list<std::pair<const char*, QString>> pole)
{
    QByteArray telo;
    for (const auto& [nazev, hodnota] : pole) {
        if (!telo.isEmpty())
            telo += '&';
        telo += QByteArray(nazev) + '=' + hodnota.toUtf8().toPercentEncoding();
    }
    return telo;
}
