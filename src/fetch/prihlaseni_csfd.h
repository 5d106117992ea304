#pragma once
// The ČSFD login: the login page, the form posted to the login server, and whether ČSFD took it.
// Runs on the worker thread of a job whose client keeps the login's cookies for its later
// requests. Questions go through `otazky()`.

#include <QByteArray>
#include <QString>

class Http_klient;
struct Priznaky_ulohy;

enum class Vysledek_prihlaseni {
    prihlasen,
    neprihlasen,  // the page or the post was given up
    odmitnuto,    // ČSFD refused the login data and the user goes on without
    zopakovat,    // ČSFD refused and the user wants to try again (with new login data)
};

// Who logs in: the download job (its own ČSFD client) or the rating upload (the browser header
// set, a pause before the post, its own question text).
enum class Prihlasuje { stahovani, odesilani };

// The form's address: from the login server's address + "/login?service=" to the next quote;
// "" when the page has none.
QString Adresa_formulare_prihlaseni(const QString& stranka);
// The URL-encoded form: nick, password, send, _do, in this order.
QByteArray Formular_prihlaseni(const QString& login, const QString& heslo);
// ČSFD's answer to the form: logged in unless its first 10000 characters offer "Přihlásit".
bool Prihlaseni_prijato(const QString& odpoved);

Vysledek_prihlaseni Prihlasit_na_csfd(Http_klient& klient, const QString& login, const QString& heslo, Prihlasuje kdo,
                                      Priznaky_ulohy* uloha);
