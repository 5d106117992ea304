#pragma once
// The jobs of a synchronisation on the job runner: the check (`Tkontrola`), the upload
// (`Tnahrani`), the download (`Tstazeni`) and the upload of the display settings
// (`TnahraniNastaveni`). Each is one item: its form is prepared and its answer applied on the GUI
// thread, where the film table lives; its requests are made on the worker, each answer read whole
// and checked before anything of it is applied.

#include "fetch/http_klient.h"
#include "sync/dokumenty.h"
#include "sync/formular.h"
#include "zaklad/beh_ulohy.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class Seznam;
class Spravce_nastaveni;

// What the jobs of one synchronisation share (GUI thread).
struct Stav_synchronizace {
    Stav_synchronizace(Seznam& s, Spravce_nastaveni& n) : seznam(s), nastaveni(n) {}
    Seznam& seznam;
    Spravce_nastaveni& nastaveni;

    // Filled by the check.
    QStringList k_nahrani;   // column 21 of local films to send
    QStringList ke_smazani;  // numbers of server films to delete there
    QStringList ke_stazeni;  // numbers of server films to fetch
    QSet<QString> videne;    // every number the server reported

    // What the job that ended asks for next.
    enum class Dalsi { uspech, selhani, nahrani, stazeni };
    Dalsi dalsi = Dalsi::selhani;

    // What moved: films sent, numbers deleted on the web, films and posters fetched.
    int nahrano = 0, smazano_na_webu = 0, stazeno = 0, plakatu = 0;

    // The web application refused the login (after its message).
    std::function<void()> prihlaseni_selhalo;

    void Vyprazdnit();
};

// What every job of the web application does: its client on the worker, the login and the
// requests with their retry rule.
class Uloha_webu : public Prace_ulohy {
public:
    explicit Uloha_webu(Stav_synchronizace& stav) : stav(stav) {}
    ~Uloha_webu() override;

    Dalsi Vzit_dalsi() override;
    void Zapsat() override;
    bool Zacatek_behu() override;
    void Konec_behu() override;
    QString Text_stavu(int, int) const override { return QStringLiteral("Synchronizace"); }

protected:
    // GUI thread: the form and whatever the worker needs from the table.
    virtual void Pripravit() = 0;
    // GUI thread, after the worker: applies what it brought.
    virtual void Pouzit() = 0;

    // Worker: one request with the retry rule; the answer's body and content type when asked
    // for. False when the user gave up.
    struct Texty_pozadavku {
        QString konec_vety;  // "Nepodařil" + this + ". Přejete si to zkusit znovu?"
        QString nazev_okna;
    };
    bool Odeslat(const QString& cesta, const Formular& form, const Texty_pozadavku& texty, QByteArray* odpoved = nullptr,
                 QByteArray* typ_obsahu = nullptr);
    // Worker: "/external-login" with `form` as built so far; false (after the message) when the
    // server refused or the user gave up.
    bool Prihlasit(const Formular& form);

    // GUI thread: username and password from the settings, listPath from the list.
    Formular Prihlasovaci_udaje(bool s_cestou) const;

    static const Texty_pozadavku texty_odeslani;
    static const Texty_pozadavku texty_stazeni;

    Stav_synchronizace& stav;
    Formular formular;
    bool uspech = false;            // set by the worker when its requests went through
    bool odmitnuto = false;         // the server refused the login

private:
    bool vzato = false;
    std::unique_ptr<Http_klient> klient;  // lives on the worker thread
};

class Tkontrola : public Uloha_webu {
public:
    using Uloha_webu::Uloha_webu;
    void Zpracovat() override;

private:
    void Pripravit() override;
    void Pouzit() override;
    std::vector<Film_kontroly> filmy;
};

class Tnahrani : public Uloha_webu {
public:
    using Uloha_webu::Uloha_webu;
    void Zpracovat() override;

private:
    void Pripravit() override;
    void Pouzit() override;
    std::vector<Film_k_nahrani> filmy;
    QStringList ke_smazani;
    QString datum_seznamu;
};

class Tstazeni : public Uloha_webu {
public:
    using Uloha_webu::Uloha_webu;
    void Zpracovat() override;

private:
    void Pripravit() override;
    void Pouzit() override;
    QByteArray pozadavek;  // the export request
    std::vector<Stazeny_film> filmy;
    std::vector<QString> plakaty;  // per film: the stored poster's name, or empty
    bool selhani_plakatu = false;  // the user gave up a poster request
};

class TnahraniNastaveni : public Uloha_webu {
public:
    using Uloha_webu::Uloha_webu;
    void Zpracovat() override;

private:
    void Pripravit() override;
    void Pouzit() override {}
    QByteArray dokument;
};
