#pragma once
// The search of "Změnit umístění souborů" on the job runner: what to look for is taken from the
// dialog on the GUI thread, the tree is walked on the worker, and the folders found are handed
// back on the GUI thread. Typing or ticking in the dialog asks a running search to stop; pressing
// "Prohledat" meanwhile asks it to start again, reading the dialog afresh, so a restarted search
// gives the new folder's results only.

#include "zaklad/opakovatelna_uloha.h"

#include <QObject>
#include <QStringList>

#include <optional>

class Tnova_umisteni : public QObject {
    Q_OBJECT
public:
    struct Zadani {
        QString koren;       // the folder to search
        QStringList polozky;  // the items of the rows, in row order
    };

    // `zadani` is asked on the GUI thread at the start of every search.
    explicit Tnova_umisteni(std::function<Zadani()> zadani, QObject* rodic = nullptr);

    // "Prohledat": a search starts, or the running one is asked to start again.
    void Prohledat() { uloha.Spustit(); }
    // A change in the dialog or its closing: a running search is asked to stop.
    void Zastavit() { uloha.Prerusit(); }

    bool Hleda() const { return uloha.Bezi(); }

signals:
    // A search (also a restarted one) begins: the progress bar shows at 0.
    void zahajeno();
    void prubehZmenen(int procenta);
    // A search ended with no request pending: the folder found for each item, "" for none.
    void nalezeno(const QStringList& umisteni);
    // The worker has ended (searched, stopped or gone with the dialog).
    void skonceno();

private:
    std::function<Zadani()> zadani;
    Zadani hledane;
    std::optional<QStringList> vysledek;
    // Last, so its worker is joined before what the worker reads is gone.
    Opakovatelna_uloha uloha;
};
