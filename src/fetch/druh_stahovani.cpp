/*
 * Holds the run steps every download job kind shares. Each run builds its own ČSFD client and logs
 * in with it when asked, and film steps take their page options from the row plus this run's
 * login. The GUI-thread write puts only the present cells into the row and marks it changed. The
 * finish step fills empty check boxes on new rows, or clears the marks after a marked update, then
 * re-sorts the table. The client is dropped when the run ends.
 */
#include "fetch/druhy_stahovani.h"

#include "fetch/http_klient.h"
#include "fetch/prihlaseni_csfd.h"
#include "files/operace_souboru.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"

Druh_stahovani::~Druh_stahovani() = default;

// The client is created afresh for each run, so a run starts with an empty cookie store;
// `prihlasen` is reset first so that a run without a login never reads own ratings.
bool Druh_stahovani::Zacatek_behu()
{
    klient = std::make_unique<Http_klient>(Profil_klienta::csfd);
    prihlasen = false;
    if (!stav.prihlasit)
        return true;
    const Vysledek_prihlaseni v = Prihlasit_na_csfd(*klient, stav.login, stav.heslo, Prihlasuje::stahovani, &stav.priznaky);
    prihlasen = v == Vysledek_prihlaseni::prihlasen;
    // Both a refusal and a refusal the user wants to retry mark the login data as not to be kept;
    // only the retry case returns false and ends the run before its first film.
    if (v == Vysledek_prihlaseni::odmitnuto || v == Vysledek_prihlaseni::zopakovat)
        stav.prihlaseni_odmitnuto = true;
    stav.prihlasit_znovu = v == Vysledek_prihlaseni::zopakovat;
    return !stav.prihlasit_znovu;
}

Volby_stranky_filmu Druh_stahovani::Volby(const Radek_filmu& radek) const
{
    Volby_stranky_filmu v = Volby_radku(radek, stav.nastaveni, Je_aktualizace());
    // The logged-in page variant and the reading of the own rating both follow this run's login;
    // `Volby_radku` leaves them false.
    v.prihlasen = v.cist_moje_hodnoceni = prihlasen;
    return v;
}

void Druh_stahovani::Konec_behu() { klient.reset(); }

// A series job shows one fixed text whatever the counts; a single film shows no counter;
// otherwise, for example, `dalsi` 3 and `celkem` 10 give "(3/10)".
QString Druh_stahovani::Text_stavu(int dalsi, int celkem) const
{
    if (stav.serial)
        return QStringLiteral("Probíhá načítání dat o seriálu");
    if (celkem < 2)
        return QStringLiteral("Probíhá načítání dat o filmu");
    return QStringLiteral("Probíhá načítání dat o filmu (%1/%2)").arg(dalsi).arg(celkem);
}

bool Druh_stahovani::Je_aktualizace() const
{
    return druh == Druh_ulohy::aktualizace_vse || druh == Druh_ulohy::aktualizace_oznacene;
}

void Druh_stahovani::Zapsat_film(int radek, const Vysledek_kroku_filmu& vysledek)
{
    Tabulka_filmu& t = stav.seznam.tabulka;
    // Absent cells are skipped, so the row keeps its current value there.
    for (int s = 0; s < pocet_sloupcu; ++s)
        if (const std::optional<QString>& bunka = vysledek.bunky[size_t(s)])
            t.Nastavit_bunku(radek, Sloupec_c(s), *bunka);
    if (vysledek.serial)
        Usporadat_soubory(stav.seznam, stav.nastaveni, radek);
    // A new film's files are counted once; an update takes data from the page, not the files.
    if (!Je_aktualizace())
        Zkontrolovat_HD(stav.seznam, stav.nastaveni, radek);
    stav.seznam.Prepnout_zmeneno(true, radek);
}

// Search jobs write into the add dialog, not the film table, so they have nothing to close here;
// an empty list has nothing either.
void Druh_stahovani::Dokoncit()
{
    const bool aktualizace = Je_aktualizace();
    const bool hledani = druh == Druh_ulohy::hledani_davka || druh == Druh_ulohy::hledani_jedno;
    if (hledani || stav.seznam.Pocet_filmu() == 0)
        return;
    Tabulka_filmu& t = stav.seznam.tabulka;
    // Every row of the table is visited, not only the rows of this job; only empty check boxes are
    // filled, so existing rows keep theirs.
    for (int r = 0; r < t.Pocet_filmu(); ++r) {
        if (!aktualizace) {
            // New rows get their check boxes.
            if (t.Bunka(r, Sloupec::watched).isEmpty())
                t.Nastavit_bunku(r, Sloupec::watched, QStringLiteral("0"));
            if (t.Bunka(r, Sloupec::zaskrtnuto).isEmpty())
                t.Nastavit_bunku(r, Sloupec::zaskrtnuto, QStringLiteral("0"));
        } else if (druh == Druh_ulohy::aktualizace_oznacene) {
            // After updating marked films, both marks are cleared on every row.
            t.Nastavit_bunku(r, Sloupec::zaskrtnuto, QStringLiteral("0"));
            t.Nastavit_bunku(r, Sloupec::vybrano, QStringLiteral("0"));
        }
    }
    stav.seznam.Prepnout_zmeneno(true, -1);
    // Re-sorted by the table's current sort column and order, so rows written by the job take
    // their places.
    t.sort(+t.Razeni_sloupec(), t.Razeni());
}

// Cuts at the first "-" of the whole address; an address without "-" comes back unchanged.
QString Bez_nazvu(const QString& adresa)
{
    const qsizetype pomlcka = adresa.indexOf(QLatin1Char('-'));
    return pomlcka < 0 ? adresa : adresa.left(pomlcka);
}

// The login fields stay false here; `Druh_stahovani::Volby` sets them from the run.
Volby_stranky_filmu Volby_radku(const Radek_filmu& radek, const Nastaveni_programu& nastaveni, bool aktualizace)
{
    Volby_stranky_filmu volby;
    volby.aktualizace = aktualizace;
    volby.neukladat_originalni_nazev = nastaveni.neukladat_originalni_nazev;
    volby.hledat_imdb = nastaveni.hledat_imdb;
    volby.nazev = radek[Sloupec::title];
    volby.originalni_nazev = radek[Sloupec::originalTitle];
    volby.url = radek[Sloupec::url];
    return volby;
}
