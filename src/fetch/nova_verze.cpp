/*
 * Finds the newest program version on the update hosts and decides what to do with it. Hosts come
 * from Adresy_aktualizaci. Zjistit_verzi_na_serveru runs attempts through Zkouset_na_hostech with
 * time-outs from Limity_pokusu_verze, and it accepts only a bare number. Vyhodnotit_verzi turns
 * that number into a state and a next step.
 */
#include "fetch/nova_verze.h"

#include "fetch/http_klient.h"
#include "zaklad/otazky.h"
#include "zaklad/sluzby.h"
#include "zaklad/verze.h"

#include <QRegularExpression>
#include <QUrl>

QStringList Hosty_aktualizaci()
{
    QStringList hosty;
    for (const QString& koren : Adresy_aktualizaci()) {
        const QString host = QUrl(koren).authority();
        // A root whose URL has no authority part gives no host.
        if (!host.isEmpty())
            hosty << host;
    }
    return hosty;
}

// The new executable replaces the program, so it comes over HTTPS whatever the root's scheme.
QString Adresa_verze(const QString& host) { return QStringLiteral("https://") + host + QStringLiteral("/verze/kinotrax.txt"); }
QString Adresa_programu(const QString& host)
{
    return QStringLiteral("https://") + host + QStringLiteral("/aktualizace/kinotrax.exe");
}

std::pair<int, int> Limity_pokusu_verze(int pokus)
{
    if (pokus == 0)
        return {125, 125};
    // Example: attempt 1 gives 250/500 ms, and attempt 5 gives 4000/8000 ms.
    const int spojeni = 125 << pokus;
    return {spojeni, 2 * spojeni};
}

bool Zkouset_na_hostech(const QStringList& hosty, int& host, const std::function<bool(const QString&, int)>& pokus,
                        const std::function<bool()>& znovu)
{
    if (hosty.isEmpty())
        return false;
    // An out-of-range start index is pulled into the list.
    host = std::clamp(host, 0, int(hosty.size()) - 1);
    do {
        for (int p = 0; p < pokusu_v_kole; ++p) {
            // Only retries move on, and attempt 0 of each round uses the current host. A new round
            // therefore starts on the host where the last one ended. With two hosts and a start on
            // 0, a round goes 0, 1, 0, 1, 0, 1.
            if (p > 0)
                host = (host + 1) % hosty.size();
            if (pokus(hosty[host], p))
                return true;
        }
    } while (znovu());
    return false;
}

bool Je_cislo_verze(const QByteArray& telo)
{
    static const QRegularExpression cislo(QStringLiteral("^[0-9]{1,18}$"));
    return cislo.match(QString::fromLatin1(telo.trimmed())).hasMatch();
}

bool Zjistit_verzi_na_serveru(QString& verze, int& host, bool ptat_se)
{
    Http_klient klient(Profil_klienta::obecny);
    // Every check starts on the first host, with fresh time-outs per attempt number.
    host = 0;
    return Zkouset_na_hostech(
        Hosty_aktualizaci(), host,
        [&](const QString& h, int pokus) {
            const auto [spojeni, cteni] = Limity_pokusu_verze(pokus);
            klient.Nastavit_limity(spojeni, cteni);
            const Odpoved_http o = klient.Get(Adresa_verze(h));
            if (!o.uspech || !Je_cislo_verze(o.data))
                return false;
            verze = QString::fromLatin1(o.data.trimmed());
            return true;
        },
        [ptat_se] {
            return ptat_se && Zkusit_znovu(QStringLiteral("Aktualizace"),
                                           QStringLiteral("Nepodařilo se zjistit novou verzi. Přejete si to zkusit znovu?"));
        });
}

Vysledek_verze Vyhodnotit_verzi(const QString& na_serveru, const QString& vestavena, const QString& nestahovat_verzi,
                                   int aktualizace)
{
    // This is checked first, so the declined version reports newer but triggers nothing.
    if (na_serveru == nestahovat_verzi)
        return {Stav_verze::novejsi, Po_kontrole::nic};
    if (!Je_novejsi_verze(na_serveru, vestavena))
        return {Stav_verze::aktualni, Po_kontrole::nic};
    return {Stav_verze::novejsi, aktualizace == 0 ? Po_kontrole::stahnout : Po_kontrole::zeptat_se};
}
