/*
 * Turns a film's name into an IMDb suggestion-service address, fetches it once and picks a title
 * from the JSON answer. Vybrat_titul_imdb walks the answer's "d" array in order and takes the
 * first entry with a "tt"-plus-digits id, a fitting kind and a year within one of the film's.
 */
#include "fetch/imdb_hledani.h"

#include "fetch/http_klient.h"
#include "zaklad/sluzby.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <cstdlib>

namespace {

// A qid in neither list, or in the other kind's list, never fits.
bool Druh_sedi(const QString& qid, bool serial)
{
    static const QStringList serialy{QStringLiteral("tvSeries"), QStringLiteral("tvMiniSeries")};
    static const QStringList filmy{QStringLiteral("movie"), QStringLiteral("tvMovie"), QStringLiteral("short"),
                                   QStringLiteral("video")};
    return (serial ? serialy : filmy).contains(qid);
}

}  // namespace

QString Adresa_navrhu_imdb(const QString& nazev)
{
    return Koren_IMDb_navrhy() + QStringLiteral("/suggestion/titles/x/") + QString::fromLatin1(QUrl::toPercentEncoding(nazev))
         + QStringLiteral(".json");
}

QString Vybrat_titul_imdb(const QByteArray& odpoved, const Hledany_titul_imdb& hledany)
{
    // Without a year nothing can fit, so the answer is not parsed.
    if (hledany.rok <= 0)
        return {};
    static const QRegularExpression vzor_id(QStringLiteral("^tt\\d+$"));
    // A body that is not a JSON object with a "d" array gives an empty array, so "" is returned.
    const QJsonArray vysledky = QJsonDocument::fromJson(odpoved).object().value(QStringLiteral("d")).toArray();
    for (const QJsonValue& v : vysledky) {
        const QJsonObject o = v.toObject();
        const QString id = o.value(QStringLiteral("id")).toString();
        const int rok = o.value(QStringLiteral("y")).toInt();
        // For a 1999 film, years 1998 to 2000 fit; a missing "y" reads as 0 and fails.
        if (vzor_id.match(id).hasMatch() && Druh_sedi(o.value(QStringLiteral("qid")).toString(), hledany.serial)
            && rok > 0 && std::abs(rok - hledany.rok) <= 1)
            return Koren_IMDb() + QStringLiteral("/title/") + id + QLatin1Char('/');
    }
    return {};
}

QString Najit_titul_imdb(Http_klient& klient, const Hledany_titul_imdb& hledany)
{
    // A blank name or an unknown year sends no request.
    if (hledany.nazev.trimmed().isEmpty() || hledany.rok <= 0)
        return {};
    const Odpoved_http odpoved = klient.Get(Adresa_navrhu_imdb(hledany.nazev.trimmed()));
    return odpoved.uspech ? Vybrat_titul_imdb(odpoved.data, hledany) : QString();
}
