/*
 * Holds what every synchronisation job shares: one item per job, taken and applied on the GUI
 * thread, and an HTTP client that is created and destroyed on the worker for the requests. Each
 * request repeats through Zkouset_stazeni_znovu until it succeeds or the user gives up. A refused
 * login clears the stored password on the GUI thread before the job's result is applied.
 */
#include "sync/ulohy_synchronizace.h"

#include "fetch/http_klient.h"
#include "fetch/stahovani.h"
#include "list/seznam.h"
#include "nastaveni/spravce_nastaveni.h"
#include "sync/prihlaseni.h"
#include "zaklad/otazky.h"
#include "zaklad/sluzby.h"

namespace {

// The web application's client: short connect, long read time-out.
constexpr int limit_spojeni = 500;
constexpr int limit_cteni = 30000;
// `Zkouset_stazeni_znovu`: silent repeats, then the question; after Yes this read time-out (s).
constexpr int pocet_opakovani = 4;
constexpr int limit_po_otazce = 500;

}  // namespace

// konec_vety finishes the retry question's sentence that begins "Nepodařil", and nazev_okna is the
// title of its window.
const Uloha_webu::Texty_pozadavku Uloha_webu::texty_odeslani = {QStringLiteral("o se odeslat data na Kinotrax"),
                                                                 QStringLiteral("Nahrání na Kinotrax")};
const Uloha_webu::Texty_pozadavku Uloha_webu::texty_stazeni = {QStringLiteral("o se stáhnout data ze Kinotrax"),
                                                               QStringLiteral("Synchronizace")};

void Stav_synchronizace::Vyprazdnit()
{
    k_nahrani.clear();
    ke_smazani.clear();
    ke_stazeni.clear();
    videne.clear();
    nahrano = smazano_na_webu = stazeno = plakatu = 0;
}

Uloha_webu::~Uloha_webu() = default;

Prace_ulohy::Dalsi Uloha_webu::Vzit_dalsi()
{
    // Each job is one item, so the second call ends the runner's loop.
    if (vzato)
        return Dalsi::konec;
    vzato = true;
    // The state reads failure until the job's Pouzit says otherwise, so a job whose requests fail
    // ends the chain as failed.
    stav.dalsi = Stav_synchronizace::Dalsi::selhani;
    Pripravit();
    return Dalsi::zpracovat;
}

void Uloha_webu::Zapsat()
{
    if (odmitnuto) {
        // The settings dialog's password box empties, and with it the stored digest.
        stav.nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) { n.kinotrax_com_heslo.clear(); });
        // The callback may be empty, so it is tested before it is called.
        if (stav.prihlaseni_selhalo)
            stav.prihlaseni_selhalo();
    }
    if (uspech)
        Pouzit();
}

bool Uloha_webu::Zacatek_behu()
{
    // The client is made here on the worker and reset in Konec_behu on that same thread, so it is
    // made and dropped on the thread that uses it.
    klient = std::make_unique<Http_klient>(Profil_klienta::obecny);
    klient->Nastavit_limity(limit_spojeni, limit_cteni);
    return true;
}

void Uloha_webu::Konec_behu() { klient.reset(); }

Formular Uloha_webu::Prihlasovaci_udaje(bool s_cestou) const
{
    Formular f;
    f.Pridat_udaj(QStringLiteral("username"), stav.nastaveni->kinotrax_com_login);
    f.Pridat_udaj(QStringLiteral("password"), stav.nastaveni->kinotrax_com_heslo);
    if (s_cestou)
        f.Pridat_udaj(QStringLiteral("listPath"), stav.seznam.cesta);
    return f;
}

bool Uloha_webu::Odeslat(const QString& cesta, const Formular& form, const Texty_pozadavku& texty, QByteArray* odpoved,
                         QByteArray* typ_obsahu)
{
    // Repeats the post until it succeeds or the retry rule gives up. A multipart is built anew for
    // each attempt, and a null one is treated as a failed answer.
    int zopakovano = 0;
    for (;;) {
        QHttpMultiPart* casti = Vytvorit_multipart(form);
        Odpoved_http o = casti ? klient->Post(Koren_webu() + cesta, casti) : Odpoved_http{};
        if (o.uspech) {
            if (odpoved)
                *odpoved = std::move(o.data);
            if (typ_obsahu)
                *typ_obsahu = o.Hlavicka("Content-Type");
            return true;
        }
        bool zopakovat = false, chyba = false;
        Zkouset_stazeni_znovu(*klient, zopakovat, zopakovano, chyba, texty.nazev_okna, texty.konec_vety, limit_po_otazce,
                              pocet_opakovani);
        // zopakovano carries the repeat count across turns; a set chyba, or a zopakovat left
        // unset, ends the method with false.
        if (chyba || !zopakovat)
            return false;
    }
}

bool Uloha_webu::Prihlasit(const Formular& form)
{
    QByteArray odpoved;
    if (!Odeslat(QStringLiteral("/external-login"), form,
                 {texty_odeslani.konec_vety, QStringLiteral("Přihlášení na Kinotrax")}, &odpoved))
        return false;
    // An empty text means the login went through; otherwise the message is shown and odmitnuto
    // makes Zapsat clear the password.
    const QString chyba = Chyba_prihlaseni(odpoved);
    if (chyba.isEmpty())
        return true;
    Oznamit(QStringLiteral("Synchronizace"), chyba, Typ_zpravy::chyba);
    odmitnuto = true;
    return false;
}
