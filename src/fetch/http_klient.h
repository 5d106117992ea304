#pragma once
// The program's HTTP(S) client: the profiles of the ČSFD, IMDb and browser-like clients, blocking
// GET/HEAD/POST over a local event loop with separate connect and read time-outs and an overall
// limit, a bounded body, redirects, gzip/deflate decoding and a cookie store that survives
// `Reset_pripojeni`.
//
// A client belongs to the thread that created it (each worker creates its own) and must be used
// and destroyed there. It never shows anything; failures come back in the answer.

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QPair>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkRequest;
class QThread;
class Sklad_cookies;

enum class Profil_klienta {
    csfd,       // film pages, search, posters, titles, creator pages and photos
    imdb,       // the IMDb title page
    prohlizec,  // ČSFD login and rating upload: the browser header set
    obecny,     // plain client for other services; its owner sets time-outs and headers
};

using Hlavicky_http = QList<QPair<QByteArray, QByteArray>>;

struct Odpoved_http {
    bool uspech = false;  // an answer below 400 arrived whole and could be decoded
    int stav = 0;         // HTTP status, 0 when none arrived
    QByteArray data;      // the body, decoded when the client decompresses
    QString chyba;        // the failure's message
    QUrl adresa;          // the address that answered, after redirects
    Hlavicky_http hlavicky;

    QByteArray Hlavicka(const QByteArray& nazev) const;  // case-insensitive; "" when absent
};

class Http_klient {
public:
    explicit Http_klient(Profil_klienta profil);
    ~Http_klient();
    Http_klient(const Http_klient&) = delete;
    Http_klient& operator=(const Http_klient&) = delete;

    Odpoved_http Get(const QString& adresa);
    Odpoved_http Head(const QString& adresa);
    // A form or other body; `typ_obsahu` becomes Content-Type.
    Odpoved_http Post(const QString& adresa, const QByteArray& telo,
                      const QByteArray& typ_obsahu = QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A multipart form; the client takes ownership of `casti`.
    Odpoved_http Post(const QString& adresa, QHttpMultiPart* casti);

    // Time-outs in milliseconds; 0 means none. The read time-out is the longest gap allowed in
    // an answer; the whole request, connecting included, must end within `Limit_celkem`.
    int Limit_spojeni() const { return limit_spojeni; }
    int Limit_cteni() const { return limit_cteni; }
    int Limit_celkem() const { return int(std::min<qint64>(qint64(limit_cteni) * nasobek_limitu_celkem, INT_MAX)); }
    void Nastavit_limity(int spojeni_ms, int cteni_ms);

    QString Referer() const { return referer; }
    void Nastavit_referer(const QString& r) { referer = r; }
    QString User_agent() const { return user_agent; }  // "" = the library's default
    void Nastavit_user_agent(const QString& u) { user_agent = u; }
    bool Dekomprese() const { return dekomprese; }
    // Headers sent with every request (the browser header set and the like).
    const Hlavicky_http& Hlavicky() const { return hlavicky; }
    void Nastavit_hlavicku(const QByteArray& nazev, const QByteArray& hodnota);

    QList<QNetworkCookie> Cookies() const;
    void Vlozit_cookies(const QList<QNetworkCookie>& cookies);

    // Called during a download with the bytes so far and the expected total (-1 when unknown).
    void Nastavit_prubeh(std::function<void(qint64, qint64)> prubeh) { this->prubeh = std::move(prubeh); }

    // A flag whose setting ends the request under way at once (a job's Abort), nullptr = none.
    // It must outlive the requests made while it is set.
    void Nastavit_preruseni(const std::atomic<bool>* priznak) { preruseni = priznak; }

    // A body above this size fails the request: no page or picture comes near it, and a server
    // sending without end would otherwise fill the memory.
    static constexpr qint64 nejvetsi_telo = qint64(64) << 20;
    // How much of an answer Qt may hold before the client has taken it.
    static constexpr qint64 kus_cteni = qint64(256) << 10;
    // The overall limit in read time-outs: enough for a slow but steady answer of a page or a
    // picture, yet a server trickling a byte at a time fails like one that stalls.
    static constexpr int nasobek_limitu_celkem = 3;

    // How many times the client has been re-created by `Reset_pripojeni`.
    int Pocet_obnoveni() const { return pocet_obnoveni; }

private:
    friend void Reset_pripojeni(Http_klient& pripojeni, int ReadTimeout);

    enum class Operace { get, head, post };
    Odpoved_http Provest(Operace operace, const QString& adresa, const QByteArray& telo,
                         const QByteArray& typ_obsahu, QHttpMultiPart* casti);
    void Pripravit_pozadavek(QNetworkRequest& pozadavek) const;
    void Vytvorit_spravce();

    QThread* vlakno;
    std::unique_ptr<Sklad_cookies> sklad;
    std::unique_ptr<QNetworkAccessManager> spravce;
    int limit_spojeni = 5000;
    int limit_cteni = 10000;
    QString referer;
    QString user_agent;
    bool dekomprese = true;
    Hlavicky_http hlavicky;
    std::function<void(qint64, qint64)> prubeh;
    const std::atomic<bool>* preruseni = nullptr;
    int pocet_obnoveni = 0;
};

// Replaces the client by a freshly created one: connect time-out 5000 ms, read time-out
// `ReadTimeout` seconds (0 = none), redirects followed, decompression, user agent "curl/7.53.1",
// the old referer and the old cookies. Headers set on the old client are not carried over.
void Reset_pripojeni(Http_klient& pripojeni, int ReadTimeout);

// The user agent of every profile that sets one.
inline constexpr char User_agent_klienta[] = "curl/7.53.1";

// Test support: every time-out the clients wait is multiplied by this factor (1 by default), so
// tests can use the real profile values and still stay fast. The values the clients report are
// the unscaled ones.
void Nastavit_meritko_casu(double meritko);
double Meritko_casu();
// A time-out or pause of `ms` as the clients wait it: multiplied by that factor; 0 (none) stays 0.
int Skutecny_cas(int ms);

// A URL-encoded form body, its fields in the given order ("a=1&b=x%20y").
QByteArray Formular_url(std::initializer_list<std::pair<const char*, QString>> pole);

// Decodes a body sent with the given Content-Encoding ("gzip", "deflate", a list of them, or
// "identity"/empty). Returns false with a message for a damaged body or an unknown encoding.
bool Dekodovat_obsah(const QByteArray& kodovani, QByteArray& data, QString& chyba);
