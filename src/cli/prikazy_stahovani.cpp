/*
 * Runs the download job behind the CLI's add and update verbs on an opened list, then saves the
 * list. Uloha_na_seznamu opens the list with the program's settings, installs answers that give up
 * for the job's questions, and builds the job; its destructor removes those answers again. Each
 * verb starts the job and, only if the start succeeds, waits in Dokoncit_ulohu's local event loop
 * until the job signals it is done. The list is saved whether or not the job ran, and the exit
 * code is 0 only when the save and every reported item succeeded.
 */
#include "cli/prikazy_stahovani.h"

#include "cli/otevreni_seznamu.h"
#include "fetch/uloha_stahovani.h"
#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/otazky.h"
#include "zaklad/sluzby.h"

#include <QEventLoop>
#include <QRegularExpression>

namespace {

// Runs a started job to its end; the wait between runs of 60 films passes by its own timer.
void Dokoncit_ulohu(Uloha_stahovani& uloha, QTextStream& out)
{
    QEventLoop smycka;
    QObject::connect(&uloha, &Uloha_stahovani::dokonceno, &smycka, &QEventLoop::quit);
    Beh_ulohy& beh = uloha.Beh();
    QObject::connect(&beh, &Beh_ulohy::cekaniZacalo, &smycka, [&beh, &out] {
        out << "čekání " << beh.casovac_cekani.interval() / 1000 << " s kvůli zmírnění zátěže ČSFD ("
            << beh.Zpracovano() << "/" << beh.Celkem() << ")" << Qt::endl;
    });
    // Blocks until dokonceno arrives. Meanwhile each cekaniZacalo prints the pause in whole
    // seconds by integer division, so an interval of 60000 ms prints 60.
    smycka.exec();
}

// The opened list with a job on it; the job's questions get their giving-up answers.
struct Uloha_na_seznamu {
    // Declared before seznam, so it is built first and Otevrit can use it in the initializer list.
    // Destruction runs in reverse: the job goes before the list, and the list before the settings.
    Spravce_nastaveni nastaveni{Nacist_nastaveni_programu()};
    std::unique_ptr<Seznam> seznam;
    Vzdavajici_otazky vzdat;
    std::unique_ptr<Uloha_stahovani> uloha;

    Uloha_na_seznamu(const QString& cesta, QTextStream& err) : seznam(Otevrit(cesta, nastaveni, err))
    {
        if (!seznam)
            return;
        // Only installed once the list has opened. The destructor resets the questions to none
        // even when opening failed.
        Nastavit_otazky(&vzdat);
        // Stays null when the list did not open, so callers check seznam before they dereference
        // uloha.
        uloha = std::make_unique<Uloha_stahovani>(*seznam, *nastaveni, nullptr);
    }
    ~Uloha_na_seznamu() { Nastavit_otazky(nullptr); }
};

}  // namespace

int Pridat_z_adres(const QString& cesta, const QStringList& adresy, QTextStream& out, QTextStream& err)
{
    Uloha_na_seznamu u(cesta, err);
    if (!u.seznam)
        return 1;
    Uloha_stahovani& uloha = *u.uloha;
    // Each argument gives at most its first film address; the job reports them in that order.
    const QRegularExpression vzor = Vzor_adresy_filmu();
    QStringList nalezene;
    std::vector<int> poradi;
    for (const QString& a : adresy) {
        const QRegularExpressionMatch m = vzor.match(a);
        // Maps each argument to its index among the found addresses, or to -1. The arguments "x",
        // "url1", "url2" give -1, 0, 1.
        poradi.push_back(m.hasMatch() ? int(nalezene.size()) : -1);
        if (m.hasMatch())
            nalezene << m.captured();
    }
    // One address per line. If the job does not start, no loop is entered, and the results are
    // read as they stand.
    if (uloha.Spustit_pridani_z_adres(nalezene.join(u'\n')))
        Dokoncit_ulohu(uloha, out);
    const bool ulozeno = Ulozit(*u.seznam, err);

    bool vse = true;
    for (size_t i = 0; i < size_t(adresy.size()); ++i) {
        // An argument without an address counts as failed, so it makes the exit code 1.
        auto vysledek = Vysledek_adresy::nepodarilo_se;
        if (poradi[i] >= 0)
            vysledek = uloha.Vysledky_adres()[size_t(poradi[i])].vysledek;
        vse = vse && vysledek != Vysledek_adresy::nepodarilo_se;
        out << adresy[int(i)] << ' '
            << (vysledek == Vysledek_adresy::pridan          ? "pridan"
                : vysledek == Vysledek_adresy::jiz_v_seznamu ? "jiz v seznamu"
                                                             : "nepodarilo se")
            << Qt::endl;
    }
    return ulozeno && vse ? 0 : 1;
}

int Aktualizovat_vse(const QString& cesta, QTextStream& out, QTextStream& err)
{
    Uloha_na_seznamu u(cesta, err);
    if (!u.seznam)
        return 1;
    Uloha_stahovani& uloha = *u.uloha;
    if (uloha.Spustit_aktualizaci())
        Dokoncit_ulohu(uloha, out);
    const bool ulozeno = Ulozit(*u.seznam, err);
    // Printed after the save, with the job's own counters.
    out << "aktualizovano " << uloha.Aktualizovano() << ", nepodarilo se " << uloha.Selhalo() << Qt::endl;
    return ulozeno && uloha.Selhalo() == 0 ? 0 : 1;
}
