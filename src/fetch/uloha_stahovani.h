#pragma once
// The download job: updating films, adding them from the add dialog or from pasted ČSFD
// addresses, and searching ČSFD for the add dialog's rows. Each of these is a kind of item on the
// job runner (`Beh_ulohy`), whose signals the windows observe (the progress window "Načítání
// dat", the wait window "Čekání", the main window), so the same job runs from the command line
// without them.

#include "fetch/druhy_stahovani.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <QString>

#include <vector>

class Seznam;
class Pridavani;
struct Nastaveni_programu;

class Uloha_stahovani : public QObject {
    Q_OBJECT
public:
    // `pridavani` may be null where there is no add dialog (the command line).
    Uloha_stahovani(Seznam& seznam, const Nastaveni_programu& nastaveni, Pridavani* pridavani, QObject* rodic = nullptr);
    ~Uloha_stahovani() override;

    // Starting (GUI thread). Each returns false and does nothing when a job runs already or when
    // there is nothing to do.
    // "Aktuali&zovat": the marked films, or all films when none is marked.
    bool Spustit_aktualizaci();
    // Every ČSFD film address in `text` (the configured ČSFD root + "/film/" + digits), in order.
    bool Spustit_pridani_z_adres(const QString& text);
    // "Přidat" / "Zavřít a přidat" of the add dialog: every dialog row from the first.
    bool Spustit_pridani_z_dialogu(bool zavrit);
    // "Prohledat" and dropped files (batch: every waiting row) or "Vyhledat" (one row).
    bool Spustit_hledani(bool davka);
    // "Změnit &název" / "Změnit originální náze&v": the names of the film in `radek`; when the
    // job ends they are in `Nazvy()`.
    bool Spustit_nazvy(int radek, Sloupec cil);
    const QList<Nazev_filmu>& Nazvy() const { return stav.nazvy; }
    // Sends the user's own ratings to ČSFD: of film row `vybrany`, or (-1) of the marked films or
    // all films. Asks for the login data first when no password is stored; without one nothing
    // starts. (The program keeps the command switched off since ČSFD changed its rating form.)
    bool Spustit_odeslani_hodnoceni(int vybrany);

    // The runner: pausing, aborting, the wait between runs of 60 films, progress.
    Beh_ulohy& Beh() { return beh; }
    bool Bezi() const { return beh.Bezi(); }
    Druh_ulohy Druh() const { return druh; }
    bool Vratit_do_hlavniho_okna() const { return vratit_do_hlavniho; }

    // The 60-film limit of one run and the wait between runs.
    static constexpr int filmu_v_behu = polozek_bez_cekani;

    // What happened to each address of the last add-from-addresses job, in the order given.
    const std::vector<Adresa_ulohy>& Vysledky_adres() const { return stav.vysledky_adres; }
    // Update jobs: films refreshed and films whose page was not obtained.
    int Aktualizovano() const { return stav.aktualizovano; }
    int Selhalo() const { return stav.selhalo; }

    // Shown before a job that logs in to read the user's own ratings when no ČSFD password is
    // stored (the login dialog "Přihlášení na ČSFD"); it may store one or switch the ratings off.
    std::function<void()> pred_prihlasenim;

signals:
    // ČSFD refused the login of the job that just ended: the login data are not to be kept.
    // With `znovu` the user wants to try again: the stored password is to be cleared, and the
    // job starts again a moment later (asking for the login data).
    void prihlaseniOdmitnuto(bool znovu);
    // The main grid selects this film row (a film found in the list, the film just added).
    void vybratRadek(int radek);
    // The finish step, after the table was sorted and marked changed: the main window filters
    // again, selects the film `adresa` (update kinds restore their top row), re-enables itself.
    void dokonceno(Druh_ulohy druh, const QString& adresa);

private:
    bool Spustit(std::unique_ptr<Druh_stahovani> prace, Druh_ulohy druh, int celkem);

    Priznaky_ulohy priznaky;  // the abort request, also set by an Abort answer
    // Before the runner: a worker still under way while the runner is destroyed uses it.
    Stav_stahovani stav;
    Beh_ulohy beh;
    Druh_ulohy druh = Druh_ulohy::aktualizace_vse;
    // Starts the last job again (after a refused login the user wants to retry).
    std::function<bool()> opakovat;
    bool vratit_do_hlavniho = false;
};
