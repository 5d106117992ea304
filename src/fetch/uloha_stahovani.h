#pragma once
// The download job: updating films, adding them from the add dialog or from pasted ČSFD
// addresses, and searching ČSFD for the add dialog's rows. The job lives on the GUI thread; each
// run of at most 60 films is a worker thread (`Tvlakno`) that hands every access to the film
// table and to the add dialog's rows back to the GUI thread and waits for it. Windows observe the
// job through its signals (the progress window "Načítání dat", the wait window "Čekání", the main
// window), so the same job runs from the command line without them.

#include "fetch/stahovani.h"

#include <QObject>
#include <QString>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

class Seznam;
class Pridavani;
class Tvlakno;
struct Nastaveni_programu;

enum class Druh_ulohy {
    aktualizace_vse,
    aktualizace_oznacene,
    pridani_z_dialogu,
    pridani_z_adres,
    hledani_davka,
    hledani_jedno,
};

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

    bool Bezi() const { return bezi; }
    Druh_ulohy Druh() const { return druh; }
    bool Vratit_do_hlavniho_okna() const { return vratit_do_hlavniho; }
    int Celkem() const { return celkem; }
    int Zpracovano() const { return zpracovano; }
    // The worker ended a run because of a pause or the 60-film limit and waits for a restart.
    bool Zastaveno() const { return zastaveno; }
    bool Ceka() const { return casovac_cekani.isActive(); }
    bool Pozastaveni_pozadovano() const { return pozastavit; }

    // "Pozastavit" / "Pokračovat".
    void Pozastavit();
    void Pokracovat();
    // Closing the progress window while the job runs ("Přerušit", Escape): a paused or waiting
    // job ends at once; a running worker ends after its current item (signal `dokoncovani`
    // meanwhile).
    void Prerusit();
    // The wait window: "Nečekat" (also Escape and the 180 s timer) and "Přerušit načítání".
    void Necekat();
    void Prerusit_cekani();

    // The 60-film limit of one run and the wait between runs.
    static constexpr int filmu_v_behu = 60;
    QTimer casovac_cekani;     // 180000 ms, presses "Nečekat"
    QTimer casovac_dokonceni;  // 600 ms after the worker ended

    // What happened to each address of an add-from-addresses job, in the order given.
    enum class Vysledek_adresy { pridan, jiz_v_seznamu, nepodarilo_se };
    struct Adresa_ulohy {
        QString adresa;
        Vysledek_adresy vysledek = Vysledek_adresy::nepodarilo_se;
    };
    const std::vector<Adresa_ulohy>& Vysledky_adres() const { return vysledky_adres; }
    // Update jobs: films refreshed and films whose page was not obtained.
    int Aktualizovano() const { return aktualizovano; }
    int Selhalo() const { return selhalo; }

signals:
    // The job started (`Aktivovat`): the progress window shows itself; the main window remembers
    // its top row (updates), switches the filter off (adds) and shows columns 7, 8, 10 and 26.
    void spusteno();
    // "Probíhá načítání dat o filmu (3/10)" and the like.
    void stavZmenen(const QString& text);
    void prubehZmenen(int procenta);
    // 0 normal, 1 error, 2 paused.
    void stavPrubehu(int stav);
    void nazevOknaZmenen(const QString& nazev);
    void tlacitkaPovolena(bool povolena);
    // The worker reached the 60-film limit: the wait window shows (and the progress window is
    // disabled) until `Necekat` or `Prerusit_cekani`.
    void cekaniZacalo();
    void cekaniSkoncilo();
    // An abort waits for the current item: "Dokončování" shows.
    void dokoncovani();
    // The main grid selects this film row (a film found in the list, the film just added).
    void vybratRadek(int radek);
    // The finish step, after the table was sorted and marked changed: the main window filters
    // again, selects the film `adresa` (update kinds restore `horni_radek`), re-enables itself.
    void dokonceno(Druh_ulohy druh, const QString& adresa);

private:
    friend class Tvlakno;
    bool Aktivovat();
    void Spustit_beh();
    void Beh_skoncil();
    void Dokoncit();

    Seznam& seznam;
    const Nastaveni_programu& nastaveni;
    Pridavani* pridavani;
    std::unique_ptr<Tvlakno> vlakno;

    Druh_ulohy druh = Druh_ulohy::aktualizace_vse;
    bool serial = false;
    bool vratit_do_hlavniho = false;
    bool bezi = false;
    bool spustit_po_konci_behu = false;  // a restart asked for while the last run still ends
    std::atomic<int> celkem{0};
    std::atomic<int> zpracovano{0};
    // Worker-side state, kept across runs of one job.
    int pocet_filmu = 0;
    int dalsi_oznaceny = 0;    // update marked: where the search for the next marked row starts
    int hledany_radek = -1;    // batch search: the dialog row searched last
    int radek_serialu = -1;    // the series row the first item added
    QList<int> fronta_adres;   // add from addresses: what is left, as indexes of vysledky_adres
    QString vybrana_adresa;    // the film the finish step selects
    Priznaky_ulohy priznaky;  // the abort request, also set by an Abort answer
    std::atomic<bool> pozastavit{false};
    std::atomic<bool> zastaveno{false};
    std::vector<Adresa_ulohy> vysledky_adres;
    int aktualizovano = 0;
    int selhalo = 0;
};
