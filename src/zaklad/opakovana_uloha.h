#pragma once
// A job of one item on the runner that a window starts again and again: a start while the item
// is being processed asks for it to be made again with what is there then (the result under way
// is dropped), and an abort drops it. Both requests are one value, which the worker may poll
// while it processes the item.

#include "zaklad/beh_ulohy.h"

#include <QObject>

#include <atomic>
#include <functional>

class Opakovana_uloha : public QObject {
    Q_OBJECT
public:
    enum class Pozadavek { zadny, prerusit, znovu };

    struct Kroky {
        std::function<void()> vzit;       // GUI thread: takes what the item is made of
        std::function<void()> zpracovat;  // worker thread; may stop early once Pozadano()
        std::function<void()> zapsat;     // GUI thread: the result, only when nothing was asked meanwhile
    };
    explicit Opakovana_uloha(Kroky kroky, QObject* rodic = nullptr);
    ~Opakovana_uloha() override;

    // The item is made, or the one under way is made again.
    void Spustit();
    // The item under way is dropped; with `i_znovu` false not when it is to be made again.
    void Prerusit(bool i_znovu = true);

    bool Pracuje() const { return pracuje; }
    Pozadavek Pozadavek_prace() const { return pozadavek; }
    // Any thread: a start or an abort was asked for since the item was taken.
    bool Pozadano() const { return pozadavek != Pozadavek::zadny; }

signals:
    // The worker has ended (done, made again or aborted).
    void skonceno();

private:
    class Prace;

    void Spustit_beh();

    Kroky kroky;
    bool pracuje = false;
    std::atomic<Pozadavek> pozadavek{Pozadavek::zadny};
    bool spustit_po_konci = false;  // started while the last worker was ending
    std::atomic<bool> preruseni{false};
    // Last, so it is gone (its worker joined) before what the worker reads.
    Beh_ulohy beh;
};
