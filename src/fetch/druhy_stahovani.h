#pragma once
// The kinds of the download job on the job runner: updating films, adding them from the add
// dialog or from ČSFD addresses, and searching ČSFD for the add dialog's rows. Each takes its
// item and writes its result on the GUI thread through the film table and the add dialog's
// operations; its worker step sees only the item.

#include "fetch/csfd_hledani.h"
#include "fetch/krok_filmu.h"
#include "fetch/nazvy_filmu.h"
#include "fetch/stahovani.h"
#include "list/tabulka_filmu.h"
#include "zaklad/beh_ulohy.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Http_klient;
class Pridavani;
class Seznam;
struct Nastaveni_programu;

enum class Druh_ulohy {
    aktualizace_vse,
    aktualizace_oznacene,
    pridani_z_dialogu,
    pridani_z_adres,
    hledani_davka,
    hledani_jedno,
    nazvy,  // the names of one film for "Změnit název"
    odeslani_hodnoceni,  // the user's own ratings sent to ČSFD
};

// What happened to each address of an add-from-addresses job, in the order given.
enum class Vysledek_adresy { pridan, jiz_v_seznamu, nepodarilo_se };
struct Adresa_ulohy {
    QString adresa;
    Vysledek_adresy vysledek = Vysledek_adresy::nepodarilo_se;
};

// What the kinds of one download job share with the job (GUI thread only).
struct Stav_stahovani {
    Stav_stahovani(Seznam& s, const Nastaveni_programu& n, Pridavani* p, Beh_ulohy& b, Priznaky_ulohy& pr)
        : seznam(s), nastaveni(n), pridavani(p), beh(b), priznaky(pr)
    {
    }
    Seznam& seznam;
    const Nastaveni_programu& nastaveni;
    Pridavani* pridavani;
    Beh_ulohy& beh;
    Priznaky_ulohy& priznaky;  // also read by the worker's requests
    // The job's rows are episodes of one series (the add dialog's "Seriál" box).
    bool serial = false;
    // The film the finish step selects.
    QString vybrana_adresa;
    // The main grid selects this film row.
    std::function<void(int)> vybrat_radek;
    // Add from addresses: what happened to each address, in the order given.
    std::vector<Adresa_ulohy> vysledky_adres;
    // Update: films refreshed and films whose page was not obtained.
    int aktualizovano = 0;
    int selhalo = 0;
    // Names: what the last titles job found.
    QList<Nazev_filmu> nazvy;
    // The ČSFD login of the job's runs (taken when the job starts): whether to log in, with what.
    bool prihlasit = false;
    QString login, heslo;
    // ČSFD refused the login (the login data are not to be kept), and the user wants to try again.
    bool prihlaseni_odmitnuto = false;
    bool prihlasit_znovu = false;
};

// What every kind of the download job has: its ČSFD client on the worker, its progress text and
// the closing bookkeeping on the film table.
class Druh_stahovani : public Prace_ulohy {
public:
    Druh_stahovani(Stav_stahovani& stav, Druh_ulohy druh) : stav(stav), druh(druh) {}
    ~Druh_stahovani() override;

    // Logs in to ČSFD first when the job reads the user's own ratings; a refused login that the
    // user wants to retry ends the job before its first film.
    bool Zacatek_behu() override;
    void Konec_behu() override;
    QString Text_stavu(int dalsi, int celkem) const override;
    void Dokoncit() override;

protected:
    Stav_stahovani& stav;
    const Druh_ulohy druh;
    std::unique_ptr<Http_klient> klient;  // lives on the worker thread
    bool prihlasen = false;               // this run's client carries a ČSFD login

    bool Je_aktualizace() const;
    // The page options for a film row, with the login of this run.
    Volby_stranky_filmu Volby(const Radek_filmu& radek) const;
    // GUI thread: the page's cells into a row, the row's files re-ordered and, for a new film,
    // HD counted.
    void Zapsat_film(int radek, const Vysledek_kroku_filmu& vysledek);
};

class Aktualizace_filmu : public Druh_stahovani {
public:
    using Druh_stahovani::Druh_stahovani;
    Dalsi Vzit_dalsi() override;
    void Zpracovat() override;
    void Zapsat() override;

private:
    int dalsi_oznaceny = 0;  // where the search for the next marked row starts
    int radek = -1;
    int poradi = 0;  // update all: the next row
    Vstup_kroku_filmu vstup;
    Vysledek_kroku_filmu vysledek;
};

// Adding: a film already in the list (or the next episode of the series) gets what the item
// brings; another film gets a new row, filled from its page.
class Pridani_filmu : public Druh_stahovani {
public:
    using Druh_stahovani::Druh_stahovani;
    Dalsi Vzit_dalsi() override;
    void Zpracovat() override;
    void Zapsat() override;

protected:
    struct Polozka {
        QString adresa;
        QString soubor;          // the dialog row's file entry
        QString nazev_vysledku;  // the dialog row's chosen result
    };
    // The next item; `konec` or `hotovo` when there is none to add.
    virtual Dalsi Vzit_polozku(Polozka& polozka) = 0;
    // The item's film is row `cil` of the list already.
    virtual void Film_v_seznamu(int cil) = 0;
    virtual void Film_pridan() {}
    // After the item: `radek` is the film's row, -1 when its page was not obtained.
    virtual void Po_pridani(int radek) = 0;

    QString adresa;  // the item's address without its slug

private:
    int radek = -1;
    int radek_serialu = -1;  // the series row the first item added
    Vstup_kroku_filmu vstup;
    Vysledek_kroku_filmu vysledek;
};

class Pridani_z_dialogu : public Pridani_filmu {
public:
    explicit Pridani_z_dialogu(Stav_stahovani& stav) : Pridani_filmu(stav, Druh_ulohy::pridani_z_dialogu) {}

private:
    Dalsi Vzit_polozku(Polozka& polozka) override;
    void Film_v_seznamu(int cil) override;
    void Po_pridani(int radek) override;
    void Pripojit_soubor(const QString& soubor, int radek);
};

class Pridani_z_adres : public Pridani_filmu {
public:
    // The addresses are `stav.vysledky_adres`.
    explicit Pridani_z_adres(Stav_stahovani& stav);

private:
    Dalsi Vzit_polozku(Polozka& polozka) override;
    void Film_v_seznamu(int cil) override;
    void Film_pridan() override;
    void Po_pridani(int radek) override;

    Adresa_ulohy& Prvni();
    QList<int> fronta;  // what is left, as indexes of `stav.vysledky_adres`
};

class Hledani_filmu : public Druh_stahovani {
public:
    using Druh_stahovani::Druh_stahovani;
    Dalsi Vzit_dalsi() override;
    void Zpracovat() override;
    void Zapsat() override;

private:
    int hledany_radek = -1;  // batch: the row searched last
    int radek = -1;
    QString nazev;    // the name searched for
    QString hledany;  // its search name
    bool ziskano = false;
    Vysledek_hledani vysledek;
};

// `Tnazvy`: the names of the film in row `radek` (the selected one) for a change of column `cil`.
// A page that fails is asked about with Yes/No after five silent retries; giving up leaves no names.
class Tnazvy : public Druh_stahovani {
public:
    Tnazvy(Stav_stahovani& stav, int radek, Sloupec cil);
    Dalsi Vzit_dalsi() override;
    void Zpracovat() override;
    void Zapsat() override;
    QString Text_stavu(int dalsi, int celkem) const override;
    void Dokoncit() override {}

private:
    const int radek;
    const Sloupec cil;
    QString adresa;
    Radek_nazvu bunky;
    QList<Nazev_filmu> nazvy;
};

// `Todeslat_hodnoceni`: the user's own ratings (column 9) sent to ČSFD after a login with the
// browser header set — of film row `vybrany`, or (-1) of the marked films, or of all films.
// Nothing is sent without a login.
class Todeslat_hodnoceni : public Druh_stahovani {
public:
    Todeslat_hodnoceni(Stav_stahovani& stav, int vybrany);
    bool Zacatek_behu() override;
    Dalsi Vzit_dalsi() override;
    void Zpracovat() override;
    void Zapsat() override {}
    QString Text_stavu(int dalsi, int celkem) const override;
    void Dokoncit() override;

private:
    const int vybrany;
    int dalsi = 0;  // where the next film is looked for; a resumed run goes on from there
    int radek = -1;
    QString adresa;
    QString moje_hodnoceni;
};

// The page options for a film row as it is now.
Volby_stranky_filmu Volby_radku(const Radek_filmu& radek, const Nastaveni_programu& nastaveni, bool aktualizace);

// A film address without its slug: ".../film/123-nazev/" -> ".../film/123".
QString Bez_nazvu(const QString& adresa);
