/*
 * Synchronises one list with the web application and prints a compact JSON summary on stdout. The
 * account comes from the settings loaded with their passwords; KINOTRAX_WEB_LOGIN and
 * KINOTRAX_WEB_HESLO override it, and without both a login and a password the list is never
 * opened. Synchronizace runs in a local event loop while Vzdavajici_otazky answers the retry
 * questions; these are removed again before the save. A changed list is saved, and the exit code
 * is 0 only when synchronisation reported success and no save failed.
 */
#include "cli/prikazy_synchronizace.h"

#include "cli/otevreni_seznamu.h"
#include "nastaveni/otisk_hesla.h"
#include "nastaveni/spravce_nastaveni.h"
#include "sync/synchronizace.h"
#include "zaklad/otazky.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The account of the settings, or of the environment for scripts; the password is digested at
// once.
void Ucet_z_prostredi(Spravce_nastaveni& nastaveni)
{
    // Each variable overrides only when it is set. A set but empty KINOTRAX_WEB_LOGIN replaces the
    // login with an empty one, which the check below then refuses.
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) {
        if (qEnvironmentVariableIsSet("KINOTRAX_WEB_LOGIN"))
            n.kinotrax_com_login = qEnvironmentVariable("KINOTRAX_WEB_LOGIN");
        if (qEnvironmentVariableIsSet("KINOTRAX_WEB_HESLO"))
            n.kinotrax_com_heslo = Otisk_hesla_webu(qEnvironmentVariable("KINOTRAX_WEB_HESLO"));
    });
}

}  // namespace

int Synchronizovat(const QString& cesta, bool jen_kontrola, QTextStream& out, QTextStream& err)
{
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu(Hesla::nacist));
    Ucet_z_prostredi(nastaveni);
    if (nastaveni->kinotrax_com_login.isEmpty() || nastaveni->kinotrax_com_heslo.isEmpty()) {
        err << "kinotrax-cli: účet webové aplikace není nastaven (nastavení programu, nebo KINOTRAX_WEB_LOGIN a "
               "KINOTRAX_WEB_HESLO)"
            << Qt::endl;
        return 1;
    }
    const auto seznam = Otevrit(cesta, nastaveni, err);
    if (!seznam)
        return 1;

    // The retry questions are answered No; the login's refusal is printed.
    Vzdavajici_otazky vzdat;
    Nastavit_otazky(&vzdat);
    Synchronizace synchronizace(*seznam, nastaveni);
    QEventLoop smycka;
    bool v_poradku = false;
    // v_poradku stays false when Spustit refuses to start, so a refused start also exits with 1.
    QObject::connect(&synchronizace, &Synchronizace::dokonceno, &smycka, [&](bool ok) {
        v_poradku = ok;
        smycka.quit();
    });
    if (synchronizace.Spustit(jen_kontrola))
        smycka.exec();
    // Reset before saving, so the save runs without the giving-up answers installed.
    Nastavit_otazky(nullptr);

    bool ulozeno = true;
    // An unchanged list is not written and counts as saved.
    if (seznam->zmeneno && !seznam->Ulozit(Rezim_ulozeni::automaticky)) {
        err << "kinotrax-cli: seznam " << seznam->cesta << " nelze uložit: " << seznam->posledni_chyba << Qt::endl;
        ulozeno = false;
    }

    // After --jen-kontrola: what would move.
    const Stav_synchronizace& s = synchronizace.Stav();
    // Without --jen-kontrola these are the counters of what was done; in a check, plakatu is
    // always 0.
    const QJsonObject souhrn =
        jen_kontrola ? QJsonObject{{"nahrano", s.k_nahrani.size()}, {"smazano_na_webu", s.ke_smazani.size()},
                                   {"stazeno", s.ke_stazeni.size()}, {"plakatu", 0}}
                     : QJsonObject{{"nahrano", s.nahrano}, {"smazano_na_webu", s.smazano_na_webu}, {"stazeno", s.stazeno},
                                   {"plakatu", s.plakatu}};
    // The summary is printed even after a failure, ahead of the failure message on err.
    out << QString::fromUtf8(QJsonDocument(souhrn).toJson(QJsonDocument::Compact)) << Qt::endl;
    if (!v_poradku)
        err << "kinotrax-cli: synchronizace se nezdařila" << Qt::endl;
    return v_poradku && ulozeno ? 0 : 1;
}
