#pragma once
// The web application that tests/servers/falesny_server.py plays: its accounts, the copies of the
// lists it keeps, and the requests its endpoints received.

#include "support/falesny_server.h"

#include <QCryptographicHash>
#include <QUrlQuery>

// The stored form of a typed password.
inline QString Otisk_hesla(const QString& heslo)
{
    return QString::fromLatin1(QCryptographicHash::hash(heslo.toUtf8(), QCryptographicHash::Sha512).toHex());
}

class Webova_aplikace {
public:
    explicit Webova_aplikace(Falesny_server& server) : server(server) {}

    void Ucet(const QString& login, const QString& otisk, int pokusu = 5)
    {
        const QByteArray telo =
            QJsonDocument(QJsonObject{{"login", login}, {"heslo", otisk}, {"pokusu", pokusu}}).toJson(QJsonDocument::Compact);
        server.Ovladani(QStringLiteral("/_ovladani/web/ucet"), &telo);
    }
    // Replaces the copy of a list; `plakaty` maps film numbers to [content type, base64 bytes].
    void Kopie(const QString& login, const QString& cesta, const QJsonArray& filmy, const QJsonObject& plakaty = {})
    {
        const QByteArray telo = QJsonDocument(QJsonObject{{"login", login}, {"listPath", cesta}, {"movies", filmy},
                                                          {"plakaty", plakaty}})
                                    .toJson(QJsonDocument::Compact);
        server.Ovladani(QStringLiteral("/_ovladani/web/kopie"), &telo);
    }
    // The films of a copy, by their numbers.
    QMap<QString, QJsonObject> Filmy(const QString& login, const QString& cesta)
    {
        QUrlQuery dotaz;
        dotaz.addQueryItem(QStringLiteral("login"), login);
        dotaz.addQueryItem(QStringLiteral("listPath"), cesta);
        QMap<QString, QJsonObject> filmy;
        const QJsonDocument d = QJsonDocument::fromJson(
            server.Ovladani(QStringLiteral("/_ovladani/web/kopie?") + dotaz.toString(QUrl::FullyEncoded)));
        for (const QJsonValue& f : d.object().value("movies").toArray())
            filmy.insert(f.toObject().value("csfdId").toString(), f.toObject());
        return filmy;
    }
    QJsonValue Nastaveni(const QString& login)
    {
        return QJsonDocument::fromJson(server.Ovladani(QStringLiteral("/_ovladani/web/nastaveni?login=") + login)).object();
    }
    // Every endpoint request: {"cesta", "pole": [{"nazev", "hlavicky", "hodnota" | "soubor", "velikost"}]}.
    QJsonArray Pozadavky() { return QJsonDocument::fromJson(server.Ovladani(QStringLiteral("/_ovladani/web/pozadavky"))).array(); }
    QStringList Cesty_pozadavku()
    {
        QStringList cesty;
        for (const QJsonValue& p : Pozadavky())
            cesty << p.toObject().value("cesta").toString();
        return cesty;
    }
    // The fields of the last request to `cesta`.
    QJsonArray Pole(const QString& cesta)
    {
        QJsonArray pole;
        for (const QJsonValue& p : Pozadavky())
            if (p.toObject().value("cesta").toString() == cesta)
                pole = p.toObject().value("pole").toArray();
        return pole;
    }
    static QString Hodnota(const QJsonArray& pole, const QString& nazev)
    {
        for (const QJsonValue& p : pole)
            if (p.toObject().value("nazev").toString() == nazev)
                return p.toObject().value("hodnota").toString();
        return {};
    }

private:
    Falesny_server& server;
};

// The fake web application with one account: started once for a test class, pointed at by
// KINOTRAX_WEB_URL, and emptied but for the account before each case.
struct Web_s_uctem {
    static inline const QString login = QStringLiteral("divak");
    static inline const QString heslo = QStringLiteral("tajné heslo");

    Falesny_server server;
    Webova_aplikace web{server};

    // False with the reason in server.chyba.
    bool Spustit()
    {
        if (!server.Spustit())
            return false;
        qputenv("KINOTRAX_WEB_URL", server.Koren().toUtf8());
        return true;
    }
    void Reset()
    {
        server.Reset();
        web.Ucet(login, Otisk_hesla(heslo));
    }
};
