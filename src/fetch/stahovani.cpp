/*
 * Describes each kind of download request and runs it by the download job's retry rule. Each
 * `Pozadavek_*` factory fills one `Pozadavek_stahovani` with its message, buttons, log subject and
 * empty-body rule. `Stahnout_s_opakovanim` sends it and treats a bot-check page like a broken
 * connection. It retries silently on a re-created client, then logs the error and asks through
 * `otazky()`. `Zkouset_stazeni_znovu` is the web synchronisation's per-failure step, and its
 * caller drives the loop. `Pockat_na_csfd` is the pause between batches and can be cut short by
 * the job's abort flag.
 */
#include "fetch/stahovani.h"

#include "zaklad/log_chyb.h"
#include "zaklad/otazky.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace {

const QString text_csfd = QStringLiteral("Nepodařilo se stáhnout data z ČSFD. Přejete si to zkusit znovu?");
const QString text_imdb = QStringLiteral("Nepodařilo se stáhnout data z IMDb. Přejete si to zkusit znovu?");
const QString okno_stahovani = QStringLiteral("Stahování dat");

// Silent retries before the question: the first failure and five more make six.
constexpr int max_tichych_opakovani = 4;
// Read time-out of a client re-created after a failure, in seconds.
constexpr int cteni_po_obnoveni = 10;

// Every request gets the same window title here; the upload's form request replaces it afterwards.
Pozadavek_stahovani Pozadavek(const QString& text, Tlacitka_selhani tlacitka, const QString& log, bool prazdne)
{
    Pozadavek_stahovani p;
    p.text_zpravy = text;
    p.nazev_okna = okno_stahovani;
    p.tlacitka = tlacitka;
    p.text_logu = log;
    p.prazdne_je_selhani = prazdne;
    return p;
}

}  // namespace

Pozadavek_stahovani Pozadavek_prihlasovaci_stranky()
{
    // The login page writes no log entry, and an empty body counts as a success.
    return Pozadavek(text_csfd, Tlacitka_selhani::preruseni_opakovani_ignorovani, {}, false);
}

Pozadavek_stahovani Pozadavek_stranky_nazvu()
{
    // Asked with Yes/No and without a log entry; No gives the request up as Ignore would.
    return Pozadavek(text_csfd, Tlacitka_selhani::ano_ne, {}, false);
}

Pozadavek_stahovani Pozadavek_stranky_hodnoceni(const QString& adresa)
{
    return Pozadavek(text_csfd, Tlacitka_selhani::preruseni_opakovani_ignorovani,
                     QStringLiteral("odesílání hodnocení - stahování stránky s filmem\r\nadresa: ") + adresa, false);
}

Pozadavek_stahovani Pozadavek_odeslani_hodnoceni(const QByteArray& formular, bool smazat)
{
    Pozadavek_stahovani p = Pozadavek(QStringLiteral("Nepodařilo se odeslat data na ČSFD. Přejete si to zkusit znovu?"),
                                      Tlacitka_selhani::preruseni_opakovani_ignorovani,
                                      smazat ? QStringLiteral("odesílání hodnocení - mazání hodnocení")
                                             : QStringLiteral("odesílání hodnocení"),
                                      false);
    p.nazev_okna = QStringLiteral("Odesílání dat");
    p.formular = formular;
    return p;
}

Pozadavek_stahovani Pozadavek_vyhledavani(const QString& adresa)
{
    return Pozadavek(text_csfd, Tlacitka_selhani::preruseni_opakovani_ignorovani,
                     QStringLiteral("vyhledávání\r\nadresa: ") + adresa, false);
}

Pozadavek_stahovani Pozadavek_stranky_filmu(const QString& adresa)
{
    // Here an empty body gives the film up silently, without a question or a log entry.
    return Pozadavek(text_csfd, Tlacitka_selhani::preruseni_opakovani_ignorovani,
                     QStringLiteral("stahování informací z ČSFD\r\nadresa: ") + adresa, true);
}

Pozadavek_stahovani Pozadavek_plakatu(const QString& cesta_plakatu)
{
    // The log entry's address is "http:" followed by the path exactly as given.
    return Pozadavek(text_csfd, Tlacitka_selhani::ano_ne,
                     QStringLiteral("stahování obrázku z ČSFD\r\nadresa: http:") + cesta_plakatu, true);
}

Pozadavek_stahovani Pozadavek_stranky_imdb(const QString& adresa)
{
    return Pozadavek(text_imdb, Tlacitka_selhani::preruseni_opakovani_ignorovani,
                     QStringLiteral("stahování informací z IMDb\r\nadresa: ") + adresa, false);
}

bool Pockat_na_csfd(const std::atomic<bool>* preruseni)
{
    // The deadline is scaled once at the start; the wait ends at the first check after it expires.
    const QDeadlineTimer konec(Skutecny_cas(cekani_na_csfd_ms));
    for (;;) {
        if (preruseni && preruseni->load())
            return false;
        // Each sleep lasts at most 100 ms, so an abort is seen within about that time.
        if (konec.hasExpired())
            return true;
        // The abort flag has no signal; it is looked at as often as during a request.
        QThread::msleep(std::min<qint64>(100, konec.remainingTime()));
    }
}

QStringList Tlacitka_preruseni_opakovani_ignorovani()
{
    // The captions' positions are the answer numbers compared with `tlacitko_prerusit`,
    // `tlacitko_opakovat` and `tlacitko_ignorovat`, so their order must stay.
    return {QStringLiteral("&Přerušit"), QStringLiteral("&Opakovat"), QStringLiteral("&Ignorovat")};
}

bool Stahnout_s_opakovanim(Http_klient& klient, const QString& adresa, const Pozadavek_stahovani& pozadavek,
                           QByteArray& data, Priznaky_ulohy* uloha, Stav_pozadavku* stav)
{
    Stav_pozadavku vlastni;
    // Without a caller's state, a local one takes the counters and is dropped on return.
    Stav_pozadavku& s = stav ? *stav : vlastni;
    auto prubeh = [uloha](Stav_prubehu p) {
        if (uloha && uloha->nastavit_stav_prubehu)
            uloha->nastavit_stav_prubehu(p);
    };

    // `data` is emptied first, so every false return leaves it empty.
    data.clear();
    // Only these two are reset per call; `pokusu` and `otazek` keep adding up when the caller
    // passes the same state again.
    s.opakovano = 0;
    s.vzdano = false;
    // The job's Abort ends a request under way too, not only the retries after it.
    struct Hlidani_preruseni {
        Http_klient& klient;
        // The destructor runs on every return, including those inside the loop, so the client
        // never keeps a pointer to the job's flag after this call.
        ~Hlidani_preruseni() { klient.Nastavit_preruseni(nullptr); }
    } hlidani{klient};
    if (uloha)
        klient.Nastavit_preruseni(&uloha->prerusit);
    for (;;) {
        prubeh(Stav_prubehu::normalni);
        s.zkusit_znovu = false;
        ++s.pokusu;
        Odpoved_http odpoved = pozadavek.formular ? klient.Post(adresa, *pozadavek.formular) : klient.Get(adresa);
        bool uspech = odpoved.uspech;
        QString chyba = odpoved.chyba;
        // The page check runs only on non-empty successful answers; an empty one goes on to the
        // empty-body rule below.
        if (uspech && !odpoved.data.isEmpty() && pozadavek.je_pozadovana_stranka
            && !pozadavek.je_pozadovana_stranka(odpoved.data)) {
            uspech = false;
            chyba = QStringLiteral("The server answered with another page than the one requested (bot check).");
        }
        if (uspech) {
            // An empty body gives up at once when the request calls that a failure, before any
            // retry or question.
            if (odpoved.data.isEmpty() && pozadavek.prazdne_je_selhani) {
                s.vzdano = true;
                return false;
            }
            data = std::move(odpoved.data);
            return true;
        }

        // The job is being stopped: no point in going on trying.
        if (uloha && uloha->prerusit.load()) {
            s.vzdano = true;
            return false;
        }
        // The counter starts at 0, so failures 1 to 5 retry silently and take it to 5. The sixth
        // failure finds 5 > 4 and asks the question.
        if (s.opakovano <= max_tichych_opakovani) {
            ++s.opakovano;
            // The client is re-created with a 10-second read time-out before each silent retry.
            Reset_pripojeni(klient, cteni_po_obnoveni);
            s.zkusit_znovu = true;
            continue;
        }

        // The log entry is written before the question, on every question.
        if (!pozadavek.text_logu.isEmpty())
            Zapsat_chybu(pozadavek.text_logu, chyba);
        prubeh(Stav_prubehu::chyba);
        // Resetting the counter gives a Retry answer another five silent retries before the next
        // question.
        s.opakovano = 0;
        ++s.otazek;
        bool znovu = false;
        bool prerusit = false;
        if (pozadavek.tlacitka == Tlacitka_selhani::preruseni_opakovani_ignorovani) {
            // Closing the box ignores this request; the job goes on with the next item.
            const int tlacitko = otazky().Zobrazit_zpravu(pozadavek.nazev_okna, pozadavek.text_zpravy, Typ_zpravy::chyba,
                                                          Tlacitka_preruseni_opakovani_ignorovani(), tlacitko_ignorovat);
            znovu = tlacitko == tlacitko_opakovat;
            prerusit = tlacitko == tlacitko_prerusit;
        } else {
            // Yes/No has no Abort, so No only gives this request up.
            znovu = Zkusit_znovu(pozadavek.nazev_okna, pozadavek.text_zpravy);
        }
        if (znovu) {
            Reset_pripojeni(klient, cteni_po_obnoveni);
            s.zkusit_znovu = true;
            continue;
        }
        prubeh(Stav_prubehu::normalni);
        // The Abort answer sets the job's flag, so the next requests give up at once too.
        if (prerusit && uloha)
            uloha->prerusit = true;
        s.vzdano = true;
        return false;
    }
}

// Called once per failure; the caller repeats its request while `zopakovat` is set. `zopakovat` is
// never cleared here, so the caller must clear it before each attempt.
void Zkouset_stazeni_znovu(Http_klient& HTTP, bool& zopakovat, int& zopakovano, bool& chyba,
                           const QString& predmet_chyby, const QString& text_chyby, int limit, int pocet_opakovani)
{
    if (zopakovano < pocet_opakovani) {
        ++zopakovano;
        zopakovat = true;
        // The read limit is taken in ms, cut to whole seconds and doubled: 5000 ms gives 10 s, and
        // 1500 ms gives 2 s.
        Reset_pripojeni(HTTP, HTTP.Limit_cteni() / 1000 * 2);
        return;
    }
    // The counter is reset before the question, so after Yes the silent retries start again from
    // zero.
    zopakovano = 0;
    // `text_chyby` is joined directly after "Nepodařil" with no space, so it must go on from that
    // word.
    if (Zkusit_znovu(predmet_chyby, QStringLiteral("Nepodařil") + text_chyby + QStringLiteral(". Přejete si to zkusit znovu?"))) {
        zopakovat = true;
        zopakovano = 0;
        // After Yes the client gets the caller's `limit` instead of the doubled time-out.
        Reset_pripojeni(HTTP, limit);
    } else {
        // On No, `chyba` tells the caller to stop; `zopakovat` is left unchanged.
        chyba = true;
    }
}
