/*
 * Feeds the open list's films to the job runner one at a time for renaming. Vzit_film copies a row
 * into a Film_k_prejmenovani before the worker touches it, Prace::Zpracovat renames on the worker
 * with a real disk and a GUI-thread callback for siblings, and Zapsat_film writes the outcome back
 * to the table. The run's results collect in neco_hotovo and nepovedene, which are reset only when
 * a run really starts. preruseni is shared with the runner, so the siblings' "Přerušit" ends the
 * run.
 */
#include "files/tprejmenovavani.h"

#include "files/operace_souboru.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/na_gui.h"

Film_k_prejmenovani Vzit_film(const Seznam& seznam, int radek)
{
    const auto bunka = [&](Sloupec s) { return seznam.tabulka.Bunka(radek, s); };
    Film_k_prejmenovani f;
    f.udaje = {bunka(Sloupec::title),  bunka(Sloupec::originalTitle), bunka(Sloupec::genres),
               bunka(Sloupec::year),   bunka(Sloupec::length),        bunka(Sloupec::csfdRating),
               bunka(Sloupec::imdbRating)};
    f.zaznamy = Zaznamy_souboru(bunka(Sloupec::files));
    // One flag per entry, in entry order, so the worker can skip the entries of either ignore list
    // without reading the list itself.
    for (const Zaznam_souboru& z : f.zaznamy)
        f.ignorovano.push_back(Ignorovano(seznam, z.cesta) || Ignorovano_neexistujici(seznam, z.cesta));
    return f;
}

namespace {

void Zapsat_zaznamy(Seznam& seznam, int radek, const std::vector<Zaznam_souboru>& zaznamy)
{
    QString bunka;
    // Each entry's text is followed by '|', the last one too, so two entries give "a|b|".
    for (const Zaznam_souboru& z : zaznamy)
        bunka += Text_zaznamu(z.cesta, z.velikost) + u'|';
    seznam.tabulka.Nastavit_bunku(radek, Sloupec::files, bunka);
    seznam.Prepnout_zmeneno(true, radek);
}

}  // namespace

bool Zapsat_film(Seznam& seznam, int radek, const Prejmenovani_filmu& vysledek)
{
    // When no entry changed, nothing is written and the row is not stamped; the caller sees false.
    if (!vysledek.zmeneno)
        return false;
    Zapsat_zaznamy(seznam, radek, vysledek.zaznamy);
    // Only folder moves that succeeded shift other films' entries; a failed or file-only move
    // leaves them as they were.
    for (const Presun& p : vysledek.presuny) {
        if (!p.slozka || !p.povedl)
            continue;
        // Every row is parsed again for each folder move, so the cost grows with moves times
        // films.
        for (int r = 0; r < seznam.Pocet_filmu(); ++r) {
            std::vector<Zaznam_souboru> zaznamy = Zaznamy_souboru(seznam.tabulka.Bunka(r, Sloupec::files));
            // The film itself was written above, so its own row is skipped. Short-circuit means
            // its entries are not even offered to Presunout_zaznamy. Only rows whose entries moved
            // are rewritten and stamped.
            if (r != radek && Presunout_zaznamy(zaznamy, p.z, p.na))
                Zapsat_zaznamy(seznam, r, zaznamy);
        }
    }
    return true;
}

Volby_prejmenovani Volby_z_nastaveni(const Nastaveni_programu& n, const QString& oddelovac)
{
    Volby_prejmenovani v;
    v.podle_nazvu = n.prejmenovat_podle_nazvu;
    v.nahradit_dvojtecku = n.nahradit_dvojtecku;
    v.nahradit_lomitko = n.nahradit_lomitko;
    v.prejmenovat_slozku = n.prejmenovat_slozku;
    v.udaje = n.prejmenovani_udaje;
    // The kept-text pattern is compiled from the stored string; an invalid pattern yields an
    // invalid QRegularExpression rather than an error here.
    v.ponechat = QRegularExpression(n.prejmenovani_ponechat);
    v.oddelovac = oddelovac;
    return v;
}

// One film is one item.
class Tprejmenovavani::Prace : public Prace_ulohy {
public:
    // The films are fixed when the work is built, so Spustit can count them before starting, and
    // marking during the run does not change it.
    Prace(Tprejmenovavani& t, const Volby_prejmenovani& v) : t(t), volby(v), filmy(Oznacene_nebo_vsechny_filmy(t.seznam)) {}

    Dalsi Vzit_dalsi() override
    {
        // dalsi counts the films already handed out; once it reaches the end, the runner is told
        // to finish.
        if (dalsi >= filmy.size())
            return Dalsi::konec;
        // The row is copied into film now, so Zpracovat on the worker never reads the table.
        radek = filmy[dalsi++];
        film = Vzit_film(t.seznam, radek);
        emit t.filmZpracovavan(radek);
        return Dalsi::zpracovat;
    }
    void Zpracovat() override
    {
        const Vyber_casti vyber = [this](const QStringList& nazvy, const QString& spolecna) {
            // The dialog must live on the GUI thread, so the worker waits in Na_gui for the answer
            // it returns.
            return Na_gui(&t, [&] { return t.vyber(nazvy, spolecna); });
        };
        vysledek = Prejmenovat_film(film, volby, *disk, vyber);
        // "Přerušit" of the siblings' dialog ends the run after this film.
        if (vysledek.prerusit)
            t.preruseni = true;
    }
    void Zapsat() override
    {
        Zapsat_film(t.seznam, radek, vysledek);
        // Once any film reports hotovo, the flag stays true for the rest of the run.
        t.neco_hotovo = t.neco_hotovo || vysledek.hotovo;
        // The failed moves of every film are gathered for the report after the run.
        for (const Presun& p : vysledek.presuny)
            if (!p.povedl)
                t.nepovedene.append(p);
    }
    QString Text_stavu(int poradi, int celkem) const override
    {
        // A single film gets a status line without the counter.
        if (celkem == 1)
            return QStringLiteral("Probíhá přejmenovávání souborů");
        return QStringLiteral("Probíhá přejmenovávání souborů u filmu (%1/%2)").arg(poradi).arg(celkem);
    }
    void Dokoncit() override { emit t.dokonceno(); }

    size_t Pocet() const { return filmy.size(); }

private:
    Tprejmenovavani& t;
    const Volby_prejmenovani volby;
    const std::vector<int> filmy;
    // Each run gets its own real-disk handle, made together with the work.
    const std::unique_ptr<Disk_prejmenovani> disk = Skutecny_disk();
    size_t dalsi = 0;
    int radek = -1;
    Film_k_prejmenovani film;
    Prejmenovani_filmu vysledek;
};

namespace {

Volby_behu Volby()
{
    Volby_behu v;
    v.nazev_okna = QStringLiteral("Přejmenovávání");
    return v;
}

}  // namespace

Tprejmenovavani::Tprejmenovavani(Seznam& s, Vyber_casti v, QObject* rodic)
    : QObject(rodic), seznam(s), vyber(std::move(v)), beh(preruseni, Volby())
{
}

Tprejmenovavani::~Tprejmenovavani() = default;

bool Tprejmenovavani::Spustit(const Volby_prejmenovani& volby)
{
    // Refused while a run is active, so its results are not reset under it.
    if (beh.Bezi())
        return false;
    auto prace = std::make_unique<Prace>(*this, volby);
    const int pocet = int(prace->Pocet());
    // With no film there is no run, and the previous run's results are kept.
    if (pocet == 0)
        return false;
    // Reset only here, once a run is sure to start.
    neco_hotovo = false;
    nepovedene.clear();
    return beh.Spustit(std::move(prace), pocet);
}
