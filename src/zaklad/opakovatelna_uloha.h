#pragma once
// A background job of one piece of work on the job runner that the GUI thread may, while it runs,
// ask to stop or to start again: what the work needs is taken on the GUI thread, the work runs on
// the worker, and its result is handed on on the GUI thread only when no request came meanwhile.
// A restart takes what the work needs afresh, so its result never mixes with the stopped one's.

#include "zaklad/beh_ulohy.h"

#include <QObject>

#include <functional>

class Opakovatelna_uloha : public QObject {
    Q_OBJECT
public:
    enum class Pozadavek { zadny, prerusit, znovu };

    // `vzit` (GUI thread) takes what the work needs; `pracovat` (worker thread) does it and may
    // end early once `Pozadovano()` is true; `predat` (GUI thread) hands the result on.
    Opakovatelna_uloha(std::function<void()> vzit, std::function<void()> pracovat, std::function<void()> predat,
                       QObject* rodic = nullptr);
    // Asks a running work to end; the runner lets a worker waiting for this thread go.
    ~Opakovatelna_uloha() override;

    // The job starts, or the running one is asked to start again.
    void Spustit();
    // A running job is asked to end without handing anything on (also instead of a restart).
    void Prerusit();

    bool Bezi() const { return bezi; }
    Pozadavek Pozadavek_ulohy() const { return pozadavek; }
    // Any thread: the work should end now.
    bool Pozadovano() const { return pozadavek != Pozadavek::zadny; }

signals:
    // The worker has ended (done, stopped, or gone with its owner).
    void skonceno();

private:
    class Prace;

    void Spustit_beh();

    std::function<void()> vzit, pracovat, predat;
    bool bezi = false;
    std::atomic<Pozadavek> pozadavek{Pozadavek::zadny};
    bool spustit_po_konci = false;  // started again while the last worker was ending
    std::atomic<bool> preruseni{false};
    // Last, so it is gone (its worker joined) before what the worker reads.
    Beh_ulohy beh;
};
