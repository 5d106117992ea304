#pragma once
// The actor count of the statistics, on the job runner: the cells are taken on the GUI thread,
// counted on the worker, and the result handed back on the GUI thread. Opening the statistics
// again during a count makes it count again over the rows shown then; closing them aborts it.

#include "browse/cetnosti.h"
#include "zaklad/beh_ulohy.h"

#include <QObject>

class Tcetnosti_hercu : public QObject {
    Q_OBJECT
public:
    enum class Pozadavek { zadny, prerusit, znovu };

    // `bunky_hercu` gives, on the GUI thread, the actor cells of the rows shown at that moment.
    explicit Tcetnosti_hercu(std::function<QStringList()> bunky_hercu, QObject* rodic = nullptr);
    ~Tcetnosti_hercu() override;

    // Opening the statistics: a count starts, or the running one is asked to count again.
    void Spustit();
    // Closing them: a running count with no request is asked to abort.
    void Prerusit();

    bool Pocita() const { return pocita; }
    Pozadavek Pozadavek_pocitani() const { return pozadavek; }

signals:
    // A count ended with no request set: its actors in the default order.
    void spocitano(const Cetnosti& herci);
    // The worker has ended (counted, skipped or aborted).
    void skonceno();

private:
    class Prace;

    void Spustit_beh();

    std::function<QStringList()> bunky_hercu;
    bool pocita = false;
    std::atomic<Pozadavek> pozadavek{Pozadavek::zadny};
    bool spustit_po_konci = false;  // opened while the last worker was ending
    std::atomic<bool> preruseni{false};
    // Last, so it is gone (its worker joined) before what the worker reads.
    Beh_ulohy beh;
};
