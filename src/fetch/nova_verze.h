#pragma once
// The new-version check against the maker's update server: the version file, the rule of
// attempts on the two alternating hosts, and what the answer means for the program.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// What the about box shows of the program's version.
enum class Stav_verze {
    novejsi = 0,     // a newer version exists
    aktualni = 1,    // up to date
    selhani = 2,     // the check failed
    nezjisteno = 3,  // not checked
};

// The update hosts of the build or of KINOTRAX_UPDATE_URLS, each as "host[:port]".
QStringList Hosty_aktualizaci();
// The version file and the executable on one host; always HTTPS.
QString Adresa_verze(const QString& host);
QString Adresa_programu(const QString& host);

// Connect and read time-outs (ms) of attempt `pokus` (0–5) of the check: 125/125, then the
// connect time-out doubles and the read time-out is twice that.
std::pair<int, int> Limity_pokusu_verze(int pokus);

// Rounds of six attempts, switching to the other host before each retry of a round; after a
// failed round `znovu()` decides whether another round follows. `host` is the index to start
// with and ends as the index of the last attempt. True when an attempt succeeded.
inline constexpr int pokusu_v_kole = 6;
bool Zkouset_na_hostech(const QStringList& hosty, int& host, const std::function<bool(const QString&, int)>& pokus,
                        const std::function<bool()>& znovu);

// The version file's body: decimal digits and nothing else (surrounding white space aside).
bool Je_cislo_verze(const QByteArray& telo);

// Fetches the server's version number (`Zjistit_novou_verzi` without the decision). With
// `ptat_se` a failed round asks "Nepodařilo se zjistit novou verzi. Přejete si to zkusit znovu?";
// without it the first failed round is the end. `host` gets the index the check ended on.
bool Zjistit_verzi_na_serveru(QString& verze, int& host, bool ptat_se);

// What follows the server's answer.
enum class Po_kontrole { nic, stahnout, zeptat_se };
struct Vysledek_verze {
    Stav_verze stav;
    Po_kontrole dalsi;
};
// `na_serveru` against the built-in version, the version the user asked not to be reminded of,
// and the setting `aktualizace` (0 = download automatically).
Vysledek_verze Vyhodnotit_verzi(const QString& na_serveru, const QString& vestavena, const QString& nestahovat_verzi,
                                   int aktualizace);
