/*
 * Starts the download jobs and reports their end. Each Spustit_ method refuses while a job runs,
 * checks its own preconditions, stores in opakovat how to start itself again, and hands a work
 * object and its item count to the shared Spustit. Spustit resets the job state in stav, settles
 * the login and starts the Beh_ulohy runner. When the runner ends, the handler set up in the
 * constructor reports a rejected login, schedules the stored start again when a new login was
 * asked for, and emits dokonceno with the job kind and the chosen address.
 */
#include "fetch/uloha_stahovani.h"

#include "fetch/pridavani.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/sluzby.h"

#include <QRegularExpression>

namespace {

const QString nazev_okna_stahovani = QStringLiteral("Načítání dat");

// The runner's settings for download jobs: the number of items per run, the wait between runs and
// the window title.
Volby_behu Volby_stahovani()
{
    Volby_behu v;
    v.polozek_v_behu = Uloha_stahovani::filmu_v_behu;
    v.cekani_ms = cekani_na_csfd_ms;
    v.nazev_okna = nazev_okna_stahovani;
    return v;
}

}  // namespace

Uloha_stahovani::Uloha_stahovani(Seznam& s, const Nastaveni_programu& n, Pridavani* p, QObject* rodic)
    : QObject(rodic), stav(s, n, p, beh, priznaky), beh(priznaky.prerusit, Volby_stahovani())
{
    stav.vybrat_radek = [this](int radek) { emit vybratRadek(radek); };
    // A failed download shows the error state while its question is up.
    priznaky.nastavit_stav_prubehu = [this](Stav_prubehu stav_prubehu) {
        // The call may come from the worker thread; invokeMethod with &beh as context runs the
        // emit in beh's thread, and the runner gets 1 for an error, 0 for anything else.
        QMetaObject::invokeMethod(&beh, [this, stav_prubehu] {
            emit beh.stavPrubehu(stav_prubehu == Stav_prubehu::chyba ? 1 : 0);
        });
    };
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        if (stav.prihlaseni_odmitnuto)
            emit prihlaseniOdmitnuto(stav.prihlasit_znovu);
        if (stav.prihlasit_znovu)
            QTimer::singleShot(1, this, [this, znovu = opakovat] {
                if (znovu)
                    znovu();
            });
        emit dokonceno(druh, stav.vybrana_adresa);
    });
}

Uloha_stahovani::~Uloha_stahovani() = default;

bool Uloha_stahovani::Spustit_aktualizaci()
{
    if (Bezi() || stav.seznam.Pocet_filmu() == 0)
        return false;
    const int oznacenych = stav.seznam.tabulka.Pocet_vybranych();
    // With any films marked, only those are updated and counted; otherwise all films are.
    const Druh_ulohy d = oznacenych > 0 ? Druh_ulohy::aktualizace_oznacene : Druh_ulohy::aktualizace_vse;
    vratit_do_hlavniho = true;
    opakovat = [this] { return Spustit_aktualizaci(); };
    return Spustit(std::make_unique<Aktualizace_filmu>(stav, d), d, oznacenych > 0 ? oznacenych : stav.seznam.Pocet_filmu());
}

bool Uloha_stahovani::Spustit_pridani_z_adres(const QString& text)
{
    if (Bezi())
        return false;
    QStringList nalezene;
    for (const QRegularExpressionMatch& m : Vzor_adresy_filmu().globalMatch(text))
        nalezene << m.captured();
    if (nalezene.isEmpty())
        return false;
    stav.vysledky_adres.clear();
    for (const QString& a : nalezene)
        stav.vysledky_adres.push_back({a, Vysledek_adresy::nepodarilo_se});
    vratit_do_hlavniho = true;
    opakovat = [this, text] { return Spustit_pridani_z_adres(text); };
    return Spustit(std::make_unique<Pridani_z_adres>(stav), Druh_ulohy::pridani_z_adres, int(nalezene.size()));
}

bool Uloha_stahovani::Spustit_pridani_z_dialogu(bool zavrit)
{
    if (Bezi() || !stav.pridavani || stav.pridavani->Pocet_radku() == 0)
        return false;
    vratit_do_hlavniho = zavrit;
    opakovat = [this, zavrit] { return Spustit_pridani_z_dialogu(zavrit); };
    stav.pridavani->Vybrat_radek(0);
    return Spustit(std::make_unique<Pridani_z_dialogu>(stav), Druh_ulohy::pridani_z_dialogu, stav.pridavani->Pocet_radku());
}

bool Uloha_stahovani::Spustit_hledani(bool davka)
{
    Pridavani* p = stav.pridavani;
    if (Bezi() || !p || p->Pocet_radku() == 0)
        return false;
    // A single search or a series is one item; a batch has one per waiting row, and with none
    // waiting nothing starts.
    const int celkem = !davka || p->Serial() ? 1 : p->pocet_cekajicich;
    if (celkem <= 0)
        return false;
    vratit_do_hlavniho = false;
    const Druh_ulohy d = davka ? Druh_ulohy::hledani_davka : Druh_ulohy::hledani_jedno;
    return Spustit(std::make_unique<Hledani_filmu>(stav, d), d, celkem);
}

bool Uloha_stahovani::Spustit_nazvy(int radek, Sloupec cil)
{
    if (Bezi() || radek < 0 || radek >= stav.seznam.Pocet_filmu())
        return false;
    vratit_do_hlavniho = false;
    return Spustit(std::make_unique<Tnazvy>(stav, radek, cil), Druh_ulohy::nazvy, 1);
}

bool Uloha_stahovani::Spustit_odeslani_hodnoceni(int vybrany)
{
    // A negative vybrany means the marked films, or all of them when none are marked; an index
    // past the table's end starts nothing.
    if (Bezi() || stav.seznam.Pocet_filmu() == 0 || vybrany >= stav.seznam.Pocet_filmu())
        return false;
    // With no password stored, the login data is asked for first; if there is still none, nothing
    // starts.
    if (stav.nastaveni.heslo.isEmpty() && pred_prihlasenim)
        pred_prihlasenim();
    if (stav.nastaveni.heslo.isEmpty())
        return false;
    vratit_do_hlavniho = true;
    opakovat = [this, vybrany] { return Spustit_odeslani_hodnoceni(vybrany); };
    const int oznacenych = stav.seznam.tabulka.Pocet_vybranych();
    const int celkem = vybrany >= 0 ? 1 : oznacenych > 0 ? oznacenych : stav.seznam.Pocet_filmu();
    return Spustit(std::make_unique<Todeslat_hodnoceni>(stav, vybrany), Druh_ulohy::odeslani_hodnoceni, celkem);
}

bool Uloha_stahovani::Spustit(std::unique_ptr<Druh_stahovani> prace, Druh_ulohy d, int celkem)
{
    druh = d;
    stav.vybrana_adresa.clear();
    // The add dialog's "Seriál" box concerns only its own rows.
    const bool z_dialogu = druh == Druh_ulohy::pridani_z_dialogu || druh == Druh_ulohy::hledani_davka ||
                           druh == Druh_ulohy::hledani_jedno;
    stav.serial = z_dialogu && stav.pridavani->Serial();
    // The batch search copies results only between adjacent rows of the same name, so the rows are
    // sorted by name first.
    if (druh == Druh_ulohy::hledani_davka)
        stav.pridavani->Seradit_podle_nazvu();
    stav.aktualizovano = stav.selhalo = 0;
    // Searching and reading names need no login; the other jobs log in to read the user's own
    // ratings, asking for the login data first when no password is stored.
    const bool s_prihlasenim = d != Druh_ulohy::hledani_davka && d != Druh_ulohy::hledani_jedno &&
                               d != Druh_ulohy::nazvy && d != Druh_ulohy::odeslani_hodnoceni;
    if (s_prihlasenim && stav.nastaveni.stahovat_moje_hodnoceni && stav.nastaveni.heslo.isEmpty() && pred_prihlasenim)
        pred_prihlasenim();
    stav.prihlasit = s_prihlasenim && stav.nastaveni.stahovat_moje_hodnoceni && !stav.nastaveni.heslo.isEmpty();
    // The login data is copied into stav at the start, so the job keeps what was stored when it
    // began.
    stav.login = stav.nastaveni.login;
    stav.heslo = stav.nastaveni.heslo;
    stav.prihlaseni_odmitnuto = stav.prihlasit_znovu = false;
    beh.Nastavit_nazev_okna(d == Druh_ulohy::odeslani_hodnoceni ? QStringLiteral("Odesílání dat") : nazev_okna_stahovani);
    return beh.Spustit(std::move(prace), celkem);
}
