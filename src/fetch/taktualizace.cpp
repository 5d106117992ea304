/*
 * Downloads a new program version into a file as a one-item job of `Taktualizace`. The work tries
 * the update hosts from the given one on, re-creating the client for each host after the first.
 * For each host it GETs the file and reports progress. It then compares the body size with the
 * HEAD's Content-Length and writes the file with execute permissions. Failed hosts, progress and
 * the result reach the owner through its signals, and the owner's abort and close flags stop the
 * retries.
 */
#include "fetch/taktualizace.h"

#include "fetch/http_klient.h"
#include "fetch/nova_verze.h"
#include "zaklad/otazky.h"

#include <QFile>

class Taktualizace::Prace : public Prace_ulohy {
public:
    Prace(Taktualizace& t, int host, const QString& cil) : t(t), host(host), cil(cil) {}

    // The job's one item is the executable.
    Dalsi Vzit_dalsi() override { return Dalsi::zpracovat; }
    void Zpracovat() override
    {
        Http_klient klient(Profil_klienta::obecny);
        klient.Nastavit_limity(5000, 0);
        // The owner's abort flag also ends a download that is under way.
        klient.Nastavit_preruseni(&t.prerusit);
        bool prvni = true;
        uspech = Zkouset_na_hostech(
            Hosty_aktualizaci(), host,
            [&](const QString& h, int) {
                // `std::exchange` returns the old value, so only hosts after the first get a
                // re-created client.
                if (!std::exchange(prvni, false))
                    Reset_pripojeni(klient, 0);
                if (Pokus(klient, Adresa_programu(h)))
                    return true;
                // Emitted once for each host that fails.
                emit t.pokusSelhal();
                return false;
            },
            [this] {
                // When the owner is closing or aborted, this gives up without asking.
                return !t.zavreni && !t.prerusit
                       && Zkusit_znovu(QStringLiteral("Aktualizace"),
                                       QStringLiteral("Nepodařilo se stáhnout novou verzi. Přejete si to zkusit znovu?"));
            });
    }
    void Zapsat() override {}
    QString Text_stavu(int, int) const override { return {}; }
    void Dokoncit() override
    {
        // `stazeno` is set before the signal, so slots reading it see the result.
        t.stazeno = uspech;
        emit t.dokonceno(uspech);
    }

private:
    bool Pokus(Http_klient& klient, const QString& adresa)
    {
        int procenta = -1;
        // A signal is sent only when the whole percentage changes: 512 of 2048 bytes gives 25. An
        // unknown total shows 0.
        klient.Nastavit_prubeh([&](qint64 prijato, qint64 celkem) {
            const int p = celkem > 0 ? int(prijato * 100 / celkem) : 0;
            if (p != procenta)
                emit t.prubeh(procenta = p);
        });
        emit t.prubeh(procenta = 0);
        const Odpoved_http telo = klient.Get(adresa);
        klient.Nastavit_prubeh({});  // the HEAD brings no body to show
        if (!telo.uspech)
            return false;
        // The size check needs both the GET and the HEAD to succeed. On a mismatch nothing is
        // written.
        const Odpoved_http hlavicka = klient.Head(adresa);
        return hlavicka.uspech && Velikost_souhlasi(telo.data, hlavicka.Hlavicka("Content-Length"))
               && Zapsat_spustitelny(cil, telo.data);
    }

    Taktualizace& t;
    int host;
    QString cil;
    bool uspech = false;
};

Taktualizace::Taktualizace(QObject* rodic) : QObject(rodic), beh(prerusit, Volby_behu{}) {}

Taktualizace::~Taktualizace() = default;

bool Taktualizace::Spustit(int host, const QString& cil)
{
    // The previous result is cleared before the new run; the job has one item.
    stazeno = false;
    return beh.Spustit(std::make_unique<Prace>(*this, host, cil), 1);
}

bool Velikost_souhlasi(const QByteArray& telo, const QByteArray& content_length)
{
    bool ok = false;
    // The header is trimmed before parsing. A missing or non-numeric header fails the check: "
    // 1024 " matches a 1024-byte body, and an empty header never matches.
    const qint64 ohlaseno = content_length.trimmed().toLongLong(&ok);
    return ok && ohlaseno == telo.size();
}

bool Zapsat_spustitelny(const QString& cil, const QByteArray& data)
{
    QFile f(cil);
    // The chain stops at the first failing step. The permissions are read, write and execute for
    // the owner, and read and execute for group and others.
    const bool zapsano = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush()
                         && f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    f.close();
    // After any failure the file is removed, so no partly written executable is left behind.
    if (!zapsano)
        QFile::remove(cil);
    return zapsano;
}
