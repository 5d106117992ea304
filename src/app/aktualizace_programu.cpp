/*
 * Runs the program's self-update. Zjistit_novou_verzi asks the server for its version, publishes
 * the resulting state and, by the evaluated next step, either downloads at once or asks the user.
 * Aktualizovat_program starts the Taktualizace download into Kinotrax.tmp beside the executable.
 * The download's signals drive the window-title suffix, and its end sets zahajeno from its
 * success. Pri_zavreni either hands the finished file over, or marks the close as waiting so that
 * the end of the download emits zavritPoStazeni.
 */
#include "app/aktualizace_programu.h"

#include "nastaveni/spravce_nastaveni.h"
#include "platforma/predani_aktualizace.h"
#include "zaklad/otazky.h"
#include "zaklad/verze.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Aktualizace_programu::Aktualizace_programu(Spravce_nastaveni& n, const QString& p, QObject* rodic)
    : QObject(rodic), nastaveni(n), program(p),
      stav(n->nestahovat_verzi.isEmpty() ? Stav_verze::nezjisteno : Stav_verze::novejsi)
{
    connect(&stahovani, &Taktualizace::prubeh, this, [this](int procenta) {
        Nastavit_pripona(QStringLiteral(" (stahování nové verze: %1%)").arg(procenta));
    });
    // A failed attempt clears the suffix, so the title does not keep a stale percentage.
    connect(&stahovani, &Taktualizace::pokusSelhal, this, [this] { Nastavit_pripona({}); });
    connect(&stahovani, &Taktualizace::dokonceno, this, [this](bool uspech) {
        Nastavit_pripona(uspech ? QStringLiteral(" (nová verze je stažena... stačí program restartovat)") : QString());
        // A failed download clears zahajeno, so a later check or request can start another one.
        zahajeno = uspech;
        // Set only by Pri_zavreni: success or failure, the deferred close is asked for again.
        if (ceka_zavreni)
            emit zavritPoStazeni();
    });
}

QString Aktualizace_programu::Stazeny_soubor() const
{
    return QFileInfo(program).absoluteDir().filePath(QStringLiteral("Kinotrax.tmp"));
}

void Aktualizace_programu::Nastavit_stav(Stav_verze s)
{
    stav = s;
    emit stavZmenen(s);
}

void Aktualizace_programu::Nastavit_pripona(const QString& p)
{
    pripona = p;
    emit titulekZmenen();
}

bool Aktualizace_programu::Lze_stahnout() const
{
    if (Lze_aktualizovat_sam(program))
        return true;
    Oznamit(QStringLiteral("Aktualizace"),
            QStringLiteral("Je k dispozici nová verze programu.\rProgram je nainstalován v systémové složce, "
                           "aktualizuje jej správce balíčků systému."),
            Typ_zpravy::informace);
    return false;
}

void Aktualizace_programu::Zjistit_novou_verzi()
{
    QString na_serveru;
    // The check also fills host, the server the download will later start from.
    if (!Zjistit_verzi_na_serveru(na_serveru, host, true)) {
        Nastavit_stav(Stav_verze::selhani);
        return;
    }
    const Vysledek_verze v = Vyhodnotit_verzi(na_serveru, Vestavena_verze(), nastaveni->nestahovat_verzi,
                                                 nastaveni->aktualizace);
    Nastavit_stav(v.stav);
    // Stops when nothing is to follow, when a download was already started in this run, or when
    // the program cannot replace itself (Lze_stahnout then tells the user).
    if (v.dalsi == Po_kontrole::nic || zahajeno || !Lze_stahnout())
        return;
    if (v.dalsi == Po_kontrole::stahnout) {
        Aktualizovat_program();
        return;
    }
    // Button 1, "Připomenout příště", is the one taken on cancel and changes nothing.
    const int tlacitko = otazky().Zobrazit_zpravu(
        QStringLiteral("Aktualizace"),
        QStringLiteral("Je k dispozici nová verze programu. Přejete si ji stáhnout?\rBěhem stahování můžete program "
                       "používat.\rPrůběh stahování lze vidět v záhlaví okna.\rPo ukončení programu se automaticky "
                       "provede aktualizace."),
        Typ_zpravy::otazka, {QStringLiteral("&Nepřipomínat"), QStringLiteral("&Připomenout příště"), QStringLiteral("&Stáhnout")},
        1);
    // Button 0 stores the server's version so that it is not offered again; button 2 downloads.
    if (tlacitko == 0)
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [&](Nastaveni_programu& n) { n.nestahovat_verzi = na_serveru; });
    else if (tlacitko == 2)
        Aktualizovat_program();
}

void Aktualizace_programu::Aktualizovat_program()
{
    // A second request while the download runs, or after it ended, changes nothing.
    if (zahajeno || !Lze_stahnout())
        return;
    // Asking for the download withdraws an earlier "Nepřipomínat".
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) { n.nestahovat_verzi.clear(); });
    zahajeno = stahovani.Spustit(host, Stazeny_soubor());
}

bool Aktualizace_programu::Pri_zavreni()
{
    if (!zahajeno)
        return true;
    // With the file complete, the hand-over gets this process's id, and the window may close.
    if (stahovani.Stazeno()) {
        Spustit_predani(program, Stazeny_soubor(), QCoreApplication::applicationPid());
        return true;
    }
    ceka_zavreni = true;
    stahovani.Ceka_zavreni(true);
    return false;
}
