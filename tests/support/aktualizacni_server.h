#pragma once
// The maker's update server that tests/servers/falesny_server.py plays over TLS, with its
// self-signed certificate trusted by this test process (and by child processes through
// SSL_CERT_FILE, see Promenne()).

#include "support/falesny_server.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>

class Aktualizacni_server {
public:
    // Returns false (with the reason in `chyba`) when the TLS server could not be started.
    bool Spustit()
    {
        if (!server.Spustit()) {
            chyba = server.chyba;
            return false;
        }
        port = server.Tls_port();
        certifikat = server.Ovladani(QStringLiteral("/_ovladani/tls_certifikat"));
        if (port == 0 || certifikat.isEmpty()) {
            chyba = QStringLiteral("openssl is missing, no certificate for the TLS server");
            return false;
        }
        QSslConfiguration konfigurace = QSslConfiguration::defaultConfiguration();
        konfigurace.addCaCertificates(QSslCertificate::fromData(certifikat));
        QSslConfiguration::setDefaultConfiguration(konfigurace);
        return true;
    }

    // The update hosts for KINOTRAX_UPDATE_URLS: this server, or a second root after it.
    QString Koren() const { return QStringLiteral("https://127.0.0.1:%1").arg(port); }
    void Obsluhovat(const QString& druhy_koren = {}) const
    {
        qputenv("KINOTRAX_UPDATE_URLS", (Koren() + (druhy_koren.isEmpty() ? QString() : ";" + druhy_koren)).toUtf8());
    }

    // `telo`: "cele", "kratke" (one byte short of the announced size) or "velke" (one more).
    void Nastavit(const QString& verze, const QByteArray& program = {}, const QString& telo = QStringLiteral("cele"))
    {
        QJsonObject udaje{{"verze", verze}, {"telo", telo}};
        if (!program.isEmpty())
            udaje.insert(QStringLiteral("program"), QString::fromLatin1(program.toBase64()));
        const QByteArray data = QJsonDocument(udaje).toJson(QJsonDocument::Compact);
        server.Ovladani(QStringLiteral("/_ovladani/aktualizace"), &data);
    }

    Falesny_server server;
    QByteArray certifikat;
    QString chyba;

private:
    int port = 0;
};
