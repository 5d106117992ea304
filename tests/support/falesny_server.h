#pragma once
// Starts tests/servers/falesny_server.py for one test and talks to its control endpoints.
// The server serves the shared captured pages under /f/ and ends when this object closes its
// stdin. Control requests use a plain QNetworkAccessManager, not the program's client.

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>

class Falesny_server {
public:
    Falesny_server() = default;
    Falesny_server(const Falesny_server&) = delete;
    Falesny_server& operator=(const Falesny_server&) = delete;
    ~Falesny_server() { Zastavit(); }

    // Returns false (with the reason in `chyba`) when the server did not come up.
    bool Spustit(const QString& slozka_fixtures = QStringLiteral(KINOTRAX_SHARED_FIXTURES))
    {
        const QString skript = QStringLiteral(KINOTRAX_TEST_SERVERS "/falesny_server.py");
        proces.setProgram(QStringLiteral(KINOTRAX_PYTHON));
        proces.setArguments({skript, QStringLiteral("--fixtures"), slozka_fixtures, QStringLiteral("--limit"),
                             QStringLiteral("600")});
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start();
        if (!proces.waitForStarted(10000)) {
            chyba = proces.errorString();
            return false;
        }
        while (!proces.canReadLine() && proces.state() == QProcess::Running)
            proces.waitForReadyRead(10000);
        bool ok = false;
        port = proces.readLine().trimmed().toInt(&ok);
        if (!ok || port <= 0) {
            chyba = QStringLiteral("the server printed no port");
            return false;
        }
        return true;
    }

    void Zastavit()
    {
        if (proces.state() == QProcess::NotRunning)
            return;
        proces.closeWriteChannel();
        if (!proces.waitForFinished(5000)) {
            proces.kill();
            proces.waitForFinished(2000);
        }
    }

    QString Koren() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QString Adresa(const QString& cesta) const { return Koren() + cesta; }

    // The environment that points ČSFD, its pictures and IMDb at this server, and with
    // `i_prihlaseni` the ČSFD login too.
    QList<std::pair<QString, QString>> Promenne_sluzeb(bool i_prihlaseni = false) const
    {
        QList<std::pair<QString, QString>> promenne;
        for (const char* nazev : {"KINOTRAX_CSFD_URL", "KINOTRAX_CSFD_IMG_URL", "KINOTRAX_IMDB_URL", "KINOTRAX_IMDB_SUGGEST_URL"})
            promenne.append({QString::fromLatin1(nazev), Koren()});
        if (i_prihlaseni)
            promenne.append({QStringLiteral("KINOTRAX_CSFD_LOGIN_URL"), Koren()});
        return promenne;
    }
    // The same for this test process.
    void Obsluhovat_sluzby(bool i_prihlaseni = false) const
    {
        for (const auto& [nazev, hodnota] : Promenne_sluzeb(i_prihlaseni))
            qputenv(nazev.toLatin1().constData(), hodnota.toUtf8());
    }

    QByteArray Ovladani(const QString& cesta, const QByteArray* telo = nullptr)
    {
        QNetworkAccessManager spravce;
        spravce.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest pozadavek(QUrl(Adresa(cesta)));
        pozadavek.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* odpoved = telo ? spravce.post(pozadavek, *telo) : spravce.get(pozadavek);
        QEventLoop smycka;
        QObject::connect(odpoved, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
        QTimer::singleShot(10000, &smycka, &QEventLoop::quit);
        if (!odpoved->isFinished())
            smycka.exec();
        const QByteArray data = odpoved->readAll();
        delete odpoved;
        return data;
    }

    // Replaces the server's rules (see the server's description of a rule's fields).
    void Pravidla(const QJsonArray& pravidla)
    {
        const QByteArray telo = QJsonDocument(pravidla).toJson(QJsonDocument::Compact);
        Ovladani(QStringLiteral("/_ovladani/pravidla"), &telo);
    }
    void Reset() { Ovladani(QStringLiteral("/_ovladani/reset")); }

    // Requests the server has seen for an exact path with its query.
    int Pocet(const QString& cesta)
    {
        return QJsonDocument::fromJson(Ovladani(QStringLiteral("/_ovladani/pocty"))).object().value(cesta).toInt();
    }
    // Requests for every path that starts with `zacatek`.
    int Pocet_zacinajicich(const QString& zacatek)
    {
        const QJsonObject pocty = QJsonDocument::fromJson(Ovladani(QStringLiteral("/_ovladani/pocty"))).object();
        int n = 0;
        for (auto i = pocty.begin(); i != pocty.end(); ++i)
            if (i.key().startsWith(zacatek))
                n += i.value().toInt();
        return n;
    }

    // Body bytes an endless answer ("selhat=bez_konce") for an exact path with its query has
    // handed to the connection: the client cannot hold more than that.
    qint64 Odeslano(const QString& cesta)
    {
        return QJsonDocument::fromJson(Ovladani(QStringLiteral("/_ovladani/odeslano"))).object().value(cesta).toInteger();
    }

    // When the requests for paths that start with `zacatek` came, in seconds, in their order.
    QList<double> Casy_zacinajicich(const QString& zacatek)
    {
        QList<double> casy;
        for (const QJsonValue& z : QJsonDocument::fromJson(Ovladani(QStringLiteral("/_ovladani/casy"))).array())
            if (z.toArray().at(1).toString().startsWith(zacatek))
                casy << z.toArray().at(0).toDouble();
        return casy;
    }

    int Zavreny_port() { return Ovladani(QStringLiteral("/_ovladani/zavreny_port")).toInt(); }
    int Plny_port() { return Ovladani(QStringLiteral("/_ovladani/plny_port")).toInt(); }
    // A TLS port with a self-signed certificate; 0 when the server could not make one.
    int Tls_port() { return Ovladani(QStringLiteral("/_ovladani/tls_port")).toInt(); }

    QString chyba;

private:
    QProcess proces;
    int port = 0;
};
