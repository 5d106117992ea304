/*
 * Logs in to ČSFD on the worker thread. The login page is fetched by the download job's retry rule
 * and the form address is cut out of it. For the rating upload there is a pause first. The form is
 * then posted until the post gets through or the user gives up. The answer page alone decides the
 * result; a refused login lets the user choose between another try and going on without.
 */
#include "fetch/prihlaseni_csfd.h"

#include "fetch/http_klient.h"
#include "fetch/stahovani.h"
#include "fetch/texty.h"
#include "zaklad/otazky.h"
#include "zaklad/sluzby.h"


#include <QThread>

namespace {

// The upload waits before posting, as a person filling the form would.
constexpr int cekani_pred_odeslanim_ms = 3000;

}  // namespace

QString Adresa_formulare_prihlaseni(const QString& stranka)
{
    // The address starts at the login server's root followed by "/login?service=". For a page
    // holding `href="<root>/login?service=X">`, the result is "<root>/login?service=X".
    const QString zacatek = Koren_CSFD_prihlaseni() + QStringLiteral("/login?service=");
    const qsizetype z = stranka.indexOf(zacatek);
    if (z < 0)
        return {};
    // The quote is searched from the match on. With no quote after it, the length -1 makes `mid`
    // keep the rest of the page.
    const qsizetype k = stranka.indexOf(u'"', z);
    return stranka.mid(z, k < 0 ? -1 : k - z);
}

QByteArray Formular_prihlaseni(const QString& login, const QString& heslo)
{
    return Formular_url({{"nick", login},
                         {"password", heslo},
                         {"send", QStringLiteral("Přihlásit se")},
                         {"_do", QStringLiteral("loginForm-submit")}});
}

// Only the first 10000 characters count, so a "Přihlásit" further down the page still counts as
// logged in.
bool Prihlaseni_prijato(const QString& odpoved) { return !odpoved.left(10000).contains(QStringLiteral("Přihlásit")); }

Vysledek_prihlaseni Prihlasit_na_csfd(Http_klient& klient, const QString& login, const QString& heslo, Prihlasuje kdo,
                                      Priznaky_ulohy* uloha)
{
    QByteArray stranka;
    const QString adresa_stranky = Koren_CSFD() + QStringLiteral("/prihlaseni/");
    // When the login page is given up, nothing is posted.
    if (!Stahnout_s_opakovanim(klient, adresa_stranky, Pozadavek_prihlasovaci_stranky(), stranka, uloha))
        return Vysledek_prihlaseni::neprihlasen;
    const QString adresa = Adresa_formulare_prihlaseni(Text_stranky(stranka));
    if (adresa.isEmpty())
        return Vysledek_prihlaseni::neprihlasen;
    if (kdo == Prihlasuje::odesilani)
        QThread::msleep(Skutecny_cas(cekani_pred_odeslanim_ms));

    const QString text_chyby = kdo == Prihlasuje::stahovani
                                   ? QStringLiteral("Nepodařilo se odeslat data na ČSFD. Přejete si to zkusit znovu?")
                                   : QStringLiteral("Nepodařilo se odeslat přihlašovací data na ČSFD. Přejete si to zkusit znovu?");
    Odpoved_http odpoved;
    // There are no silent retries here; each failed post asks the user directly.
    for (;;) {
        odpoved = klient.Post(adresa, Formular_prihlaseni(login, heslo));
        if (odpoved.uspech)
            break;
        if (!Zkusit_znovu(QStringLiteral("Odesílání dat"), text_chyby))
            return Vysledek_prihlaseni::neprihlasen;
    }
    // A post that got through only means ČSFD answered; whether it took the data is read from the
    // page.
    if (Prihlaseni_prijato(Text_stranky(odpoved.data)))
        return Vysledek_prihlaseni::prihlasen;
    return Zkusit_znovu(QStringLiteral("Přihlášení"), QStringLiteral("Nepodařilo se přihlásit na ČSFD. Přejete si to zkusit znovu?"))
               ? Vysledek_prihlaseni::zopakovat
               : Vysledek_prihlaseni::odmitnuto;
}
