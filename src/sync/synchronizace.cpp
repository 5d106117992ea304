/*
 * Chains the synchronisation jobs on one job runner. Each job that ends leaves in the shared state
 * what should run next, and Po_uloze either starts that job or reports the end. A chain asked for
 * during the settings upload waits until the upload has finished.
 */
#include "sync/synchronizace.h"

#include <utility>

namespace {

Volby_behu Volby_synchronizace()
{
    Volby_behu v;
    v.dokonceni_ms = 0;
    v.nazev_okna = QStringLiteral("Synchronizace");
    return v;
}

}  // namespace

Synchronizace::Synchronizace(Seznam& seznam, Spravce_nastaveni& nastaveni, QObject* rodic)
    : QObject(rodic), stav(seznam, nastaveni), beh(preruseni, Volby_synchronizace())
{
    stav.prihlaseni_selhalo = [this] { emit prihlaseniSelhalo(); };
    // The next job starts once the runner has let the last one go.
    connect(&beh, &Beh_ulohy::dokonceno, this, &Synchronizace::Po_uloze, Qt::QueuedConnection);
}

Synchronizace::~Synchronizace() = default;

bool Synchronizace::Spustit(bool kontrola)
{
    // A chain that is waiting counts as running, so a second request is refused.
    if (retez || retez_po_nastaveni)
        return false;
    jen_kontrola = kontrola;
    if (beh.Bezi()) {
        retez_po_nastaveni = true;
        return true;
    }
    retez = true;
    return beh.Spustit(std::make_unique<Tkontrola>(stav), 1);
}

bool Synchronizace::Spustit_nahrani_nastaveni()
{
    if (beh.Bezi())
        return false;
    retez = false;
    return beh.Spustit(std::make_unique<TnahraniNastaveni>(stav), 1);
}

void Synchronizace::Po_uloze()
{
    if (!retez) {
        // This branch runs after the settings upload; a chain asked for meanwhile starts only now,
        // with the jen_kontrola given at the time of the request.
        if (std::exchange(retez_po_nastaveni, false))
            Spustit(jen_kontrola);
        else
            emit necinna();
        return;
    }
    using D = Stav_synchronizace::Dalsi;
    // With jen_kontrola, a check that asks for the upload or the download ends the chain as a
    // success; a failure stays a failure.
    const D dalsi = jen_kontrola && stav.dalsi != D::selhani ? D::uspech : stav.dalsi;
    if (dalsi == D::nahrani)
        beh.Spustit(std::make_unique<Tnahrani>(stav), 1);
    else if (dalsi == D::stazeni)
        beh.Spustit(std::make_unique<Tstazeni>(stav), 1);
    else {
        retez = false;
        emit dokonceno(dalsi == D::uspech);
        emit necinna();
    }
}
