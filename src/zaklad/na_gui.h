#pragma once
// A worker's step on the GUI thread: runs `krok` in the thread of `cil` and waits for it, so a
// worker reads and writes the film table and windows only there. On the thread of `cil` itself
// the step runs at once.

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <type_traits>
#include <utility>

template <class Krok>
auto Na_gui(QObject* cil, Krok&& krok)
{
    using Vysledek = std::invoke_result_t<Krok&>;
    const bool primo = !cil || QThread::currentThread() == cil->thread();
    if constexpr (std::is_void_v<Vysledek>) {
        if (primo)
            krok();
        else
            QMetaObject::invokeMethod(cil, [&krok] { krok(); }, Qt::BlockingQueuedConnection);
    } else {
        if (primo)
            return krok();
        Vysledek vysledek{};
        QMetaObject::invokeMethod(cil, [&] { vysledek = krok(); }, Qt::BlockingQueuedConnection);
        return vysledek;
    }
}

// The same on the application's thread (directly when there is no application object).
template <class Krok>
auto Na_gui(Krok&& krok)
{
    return Na_gui(QCoreApplication::instance(), std::forward<Krok>(krok));
}
