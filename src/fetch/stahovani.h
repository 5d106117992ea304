#pragma once
// The two retry rules of the program's downloads: `Stahnout_s_opakovanim` for the download jobs
// (five silent retries, then a question; the error log on every question) and
// `Zkouset_stazeni_znovu` for the web synchronisation (growing read time-outs, then a question).
// Both run on the worker thread that owns the client; questions go through `otazky()`.

#include "fetch/http_klient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

enum class Tlacitka_selhani {
    preruseni_opakovani_ignorovani,  // Abort / Retry / Ignore
    ano_ne,                          // Yes (as Retry) / No (as Ignore)
};

// One kind of request with its texts.
struct Pozadavek_stahovani {
    QString text_zpravy;
    QString nazev_okna;
    Tlacitka_selhani tlacitka = Tlacitka_selhani::preruseni_opakovani_ignorovani;
    QString text_logu;  // subject of the error-log entry, address included; "" = no entry
    bool prazdne_je_selhani = false;  // an empty body gives the request up without a question
    // false when the server answered with something other than the page asked for (the bot
    // check); such an answer is a failed attempt like a broken connection. Empty = any answer.
    std::function<bool(const QByteArray&)> je_pozadovana_stranka;
    // A URL-encoded form to POST instead of the GET (the rating upload's forms).
    std::optional<QByteArray> formular;
};

// The download job's requests (their texts and log subjects).
Pozadavek_stahovani Pozadavek_prihlasovaci_stranky();
Pozadavek_stahovani Pozadavek_vyhledavani(const QString& adresa);
Pozadavek_stahovani Pozadavek_stranky_filmu(const QString& adresa);
Pozadavek_stahovani Pozadavek_plakatu(const QString& cesta_plakatu);  // the path as found on the page
Pozadavek_stahovani Pozadavek_stranky_imdb(const QString& adresa);
// The film page read for its names (Yes/No, no error-log entry).
Pozadavek_stahovani Pozadavek_stranky_nazvu();
// The rating upload: the film's rating page, and its add or remove form.
Pozadavek_stahovani Pozadavek_stranky_hodnoceni(const QString& adresa);
Pozadavek_stahovani Pozadavek_odeslani_hodnoceni(const QByteArray& formular, bool smazat);

enum class Stav_prubehu { normalni, chyba };

// Job-wide state shared with the job's window; owned by the job.
struct Priznaky_ulohy {
    // Set by the Abort answer (and by the job's own Abort button). While it is set, a failed
    // attempt is not retried silently any more: the job is ending anyway.
    std::atomic<bool> prerusit{false};
    // The progress window's state; empty when no window is in use. Called on the worker thread.
    std::function<void(Stav_prubehu)> nastavit_stav_prubehu;
};

// The retry state of one request, readable while it runs.
struct Stav_pozadavku {
    std::atomic<int> opakovano{0};       // the automatic-retry counter
    std::atomic<bool> zkusit_znovu{false};
    std::atomic<bool> vzdano{false};
    std::atomic<int> pokusu{0};          // requests sent
    std::atomic<int> otazek{0};          // questions asked
};

// The pace the ČSFD server tolerates: at most this many films of a job, or actor profiles of one
// film, one after another, then a wait.
inline constexpr int polozek_bez_cekani = 60;
inline constexpr int cekani_na_csfd_ms = 180000;
// That wait, scaled like the clients' time-outs (`Skutecny_cas`); it ends early, returning
// false, once `preruseni` (may be null) is set.
bool Pockat_na_csfd(const std::atomic<bool>* preruseni);

// The captions of the Abort/Retry/Ignore box, in the order of its answers.
QStringList Tlacitka_preruseni_opakovani_ignorovani();
inline constexpr int tlacitko_prerusit = 0;
inline constexpr int tlacitko_opakovat = 1;
inline constexpr int tlacitko_ignorovat = 2;

// One GET into `data` by the download job's rule. Returns true on success; false when the
// request was given up (an empty answer where that is a failure, Ignore, No or Abort; Abort also
// sets `uloha->prerusit`). The client may be replaced on the way.
bool Stahnout_s_opakovanim(Http_klient& klient, const QString& adresa, const Pozadavek_stahovani& pozadavek,
                           QByteArray& data, Priznaky_ulohy* uloha = nullptr, Stav_pozadavku* stav = nullptr);

// Called after a failed request of the web synchronisation: either asks the caller to repeat
// (`zopakovat`) after re-creating the client with a doubled read time-out, or, after
// `pocet_opakovani` silent retries, asks the user. `chyba` = the user gave up.
void Zkouset_stazeni_znovu(Http_klient& HTTP, bool& zopakovat, int& zopakovano, bool& chyba,
                           const QString& predmet_chyby, const QString& text_chyby, int limit,
                           int pocet_opakovani);
