#pragma once
// Finding a film's IMDb title when its ČSFD page links none: IMDb's title suggestions (the JSON
// service behind IMDb's own search box) are asked for the film's name, and the first result of
// the right kind whose year lies within one year of the film's is taken. No fitting result means
// no title: a wrong film's rating is worse than none.

#include <QByteArray>
#include <QString>

class Http_klient;

struct Hledany_titul_imdb {
    QString nazev;      // the original title, else the title
    int rok = 0;        // column 5; 0 = unknown, then nothing fits
    bool serial = false;
};

// Root (KINOTRAX_IMDB_SUGGEST_URL) + "/suggestion/titles/x/" + the percent-encoded name + ".json".
QString Adresa_navrhu_imdb(const QString& nazev);

// The IMDb title address (as a film page would link it: IMDb root + "/title/tt…/") of the first
// fitting result of a suggestions answer, or "" when none fits or the answer is not one.
QString Vybrat_titul_imdb(const QByteArray& odpoved, const Hledany_titul_imdb& hledany);

// Asks the service once with `klient`; "" when the answer fails or has no fitting result.
QString Najit_titul_imdb(Http_klient& klient, const Hledany_titul_imdb& hledany);
