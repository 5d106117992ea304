#pragma once
// The actor count of the statistics, on the job runner: the cells are taken on the GUI thread,
// counted on the worker, and the result handed back on the GUI thread. Opening the statistics
// again during a count makes it count again over the rows shown then; closing them aborts it.

#include "browse/cetnosti.h"
#include "zaklad/opakovatelna_uloha.h"

#include <QObject>

class Tcetnosti_hercu : public QObject {
    Q_OBJECT
public:
    using Pozadavek = Opakovatelna_uloha::Pozadavek;

    // `bunky_hercu` gives, on the GUI thread, the actor cells of the rows shown at that moment.
    explicit Tcetnosti_hercu(std::function<QStringList()> bunky_hercu, QObject* rodic = nullptr);

    // Opening the statistics: a count starts, or the running one is asked to count again.
    void Spustit() { uloha.Spustit(); }
    // Closing them: a running count with no request is asked to abort.
    void Prerusit();

    bool Pocita() const { return uloha.Bezi(); }
    Pozadavek Pozadavek_pocitani() const { return uloha.Pozadavek_ulohy(); }

signals:
    // A count ended with no request set: its actors in the default order.
    void spocitano(const Cetnosti& herci);
    // The worker has ended (counted, skipped or aborted).
    void skonceno();

private:
    std::function<QStringList()> bunky_hercu;
    QStringList bunky;
    Cetnosti herci;
    // Last, so its worker is joined before what the worker reads is gone.
    Opakovatelna_uloha uloha;
};
