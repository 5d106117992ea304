#pragma once
// Addresses of the outside services. Each is a build default that an environment variable of the
// same name overrides at run time (tests point them at fake servers on 127.0.0.1).
// Roots carry the scheme and host, never a trailing "/".

#include <QRegularExpression>
#include <QString>
#include <QStringList>

QString Koren_CSFD();           // KINOTRAX_CSFD_URL, e.g. "https://www.csfd.cz"
QString Koren_CSFD_obrazky();   // KINOTRAX_CSFD_IMG_URL
QString Koren_CSFD_prihlaseni(); // KINOTRAX_CSFD_LOGIN_URL
QString Koren_IMDb();           // KINOTRAX_IMDB_URL
QString Koren_IMDb_navrhy();    // KINOTRAX_IMDB_SUGGEST_URL: IMDb's title suggestions
QString Koren_webu();           // KINOTRAX_WEB_URL
QStringList Adresy_aktualizaci(); // KINOTRAX_UPDATE_URLS, hosts separated by ";"

// The host name of a root ("www.csfd.cz" of "https://www.csfd.cz").
QString Host_korene(const QString& koren);

// A ČSFD film address in a text: the ČSFD root + "/film/" + the film's number (case-sensitive).
QRegularExpression Vzor_adresy_filmu();
