// The check of a 20 000-film list whose copy on the web application is identical: the login and
// the check against the fake web application (tests/servers/), the answer read and every server
// film matched to its row. Nothing moves, so the chain ends after the check.
#include "list/seznam.h"
#include "nastaveni/otisk_hesla.h"
#include "platforma/datova_slozka.h"
#include "support/webova_aplikace.h"
#include "sync/dokumenty.h"
#include "sync/identita_filmu.h"
#include "sync/synchronizace.h"
#include "zaklad/otazky.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Films in the local list and in its identical copy on the server.
constexpr int pocet_filmu = 20000;
// Account registered on the fake server and stored in the settings, so the sync can log in.
const QString login = QStringLiteral("divak");
const QString heslo = QStringLiteral("heslo pro měření");

// Environment shared by all three benchmarks: a temporary data folder, the running fake server,
// settings with the account, the list, and the prepared check answer.
struct Okoli {
    QTemporaryDir data;
    Falesny_server server;
    Spravce_nastaveni nastaveni;
    std::unique_ptr<Seznam> seznam;
    QByteArray odpoved_kontroly;  // the check answer, for the parts measured alone

    Okoli()
    {
        Nastavit_datovou_slozku(data.path());
        // Without the server nothing can be measured, so a failure to start stops the process.
        if (!server.Spustit(QStringLiteral(".")))
            qFatal("the fake server did not start: %s", qPrintable(server.chyba));
        // Passes the fake server's root to the program through the environment.
        qputenv("KINOTRAX_WEB_URL", server.Koren().toUtf8());
        Webova_aplikace web(server);
        // The server account and the settings (777) hold the same password digest, so the login
        // matches.
        web.Ucet(login, Otisk_hesla_webu(heslo));
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) {
            n.kinotrax_com_login = login;
            n.kinotrax_com_heslo = Otisk_hesla_webu(heslo);
        });
        seznam = std::make_unique<Seznam>(nastaveni);
        seznam->cesta = data.filePath(QStringLiteral("velky.xls"));
        std::vector<Radek_filmu> radky;
        QJsonArray kopie;
        QJsonArray kontrola;
        for (int i = 0; i < pocet_filmu; ++i) {
            Radek_filmu r;
            // ČSFD numbers 100000 to 119999 go into the URL and into each server film's csfdId,
            // which is how rows and server films are matched.
            const QString cislo = QString::number(100000 + i);
            r[Sloupec::title] = QStringLiteral("Film %1").arg(i);
            r[Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/%1-film-%2/;http://www.imdb.com/title/tt%1/combined")
                                  .arg(cislo).arg(i);
            // Each film is 61 seconds after the one before, so every date is distinct; i = 2 adds
            // 122 seconds.
            r[Sloupec::date] = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i * 61).toString("yyyyMMddhhmmss");
            // The same wire date goes into the server copy and the check answer, so no film
            // differs.
            const QString datum = Datum_na_drat(r[Sloupec::date]);
            kopie.append(QJsonObject{{"csfdId", cislo}, {"title", r[Sloupec::title]}, {"date", datum}});
            kontrola.append(QJsonObject{{"csfdId", cislo}, {"date", datum}});
            radky.push_back(r);
        }
        seznam->tabulka.Nahradit_radky(std::move(radky));
        web.Kopie(login, seznam->cesta, kopie);
        // Compact {"movies": [...]} with csfdId and date only; Cteni_kontroly reads it alone.
        odpoved_kontroly = QJsonDocument(QJsonObject{{"movies", kontrola}}).toJson(QJsonDocument::Compact);
    }
};

Okoli& Spolecne()
{
    // Built on first use and shared, so the server and the 20 000 rows are set up only once.
    static Okoli okoli;
    return okoli;
}

// The whole check as the program runs it.
void Kontrola_shodneho_seznamu(benchmark::State& stav)
{
    Okoli& o = Spolecne();
    Vzdavajici_otazky vzdat;
    Nastavit_otazky(&vzdat);
    Synchronizace synchronizace(*o.seznam, o.nastaveni);
    for (auto _ : stav) {
        QEventLoop smycka;
        bool v_poradku = false;
        // The finished signal stores the result and ends the loop that waits for the whole
        // asynchronous check.
        QObject::connect(&synchronizace, &Synchronizace::dokonceno, &smycka, [&](bool ok) {
            v_poradku = ok;
            smycka.quit();
        });
        if (!synchronizace.Spustit())
            stav.SkipWithError("synchronizace nezačala");
        smycka.exec();
        // An identical list leaves nothing to upload or download; anything else counts as a
        // mismatch.
        if (!v_poradku || !synchronizace.Stav().k_nahrani.isEmpty() || !synchronizace.Stav().ke_stazeni.isEmpty())
            stav.SkipWithError("seznam a kopie se neshodují");
    }
    // Clears the questions object before vzdat goes out of scope.
    Nastavit_otazky(nullptr);
}

// Reading the check answer alone.
void Cteni_kontroly(benchmark::State& stav)
{
    Okoli& o = Spolecne();
    for (auto _ : stav)
        benchmark::DoNotOptimize(Precist_kontrolu(o.odpoved_kontroly));
}

// The index by ČSFD number over every row.
void Index_radku(benchmark::State& stav)
{
    Okoli& o = Spolecne();
    for (auto _ : stav) {
        // The index is rebuilt in every iteration, so its construction over all rows is what gets
        // timed.
        const Index_filmu index(o.seznam->tabulka);
        benchmark::DoNotOptimize(index.Najit(QStringLiteral("100000")));
    }
}

// Real time, because the work waits on the event loop and the server; five iterations are enough
// for a run this long.
BENCHMARK(Kontrola_shodneho_seznamu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Cteni_kontroly)->Unit(benchmark::kMillisecond);
BENCHMARK(Index_radku)->Unit(benchmark::kMillisecond);

}  // namespace
