#pragma once
// A synchronisation of the open list with the web application: the check, then the upload when
// local films are newer or missing on the server or server films are to be deleted there, then
// the download of server films that are newer or only on the server. One job at a time on the
// job runner, whose signals the windows may observe; the same chain runs from the command line.

#include "sync/ulohy_synchronizace.h"

#include <QObject>

#include <atomic>

class Synchronizace : public QObject {
    Q_OBJECT
public:
    Synchronizace(Seznam& seznam, Spravce_nastaveni& nastaveni, QObject* rodic = nullptr);
    ~Synchronizace() override;

    // GUI thread. False when a synchronisation runs already; one asked for during the settings
    // upload starts after it. With `jen_kontrola` the chain ends after the check, which only fills
    // the lists of what would move.
    bool Spustit(bool jen_kontrola = false);
    // "Nahrát nastavení na Kinotrax".
    bool Spustit_nahrani_nastaveni();

    bool Bezi() const { return beh.Bezi(); }
    Beh_ulohy& Beh() { return beh; }
    const Stav_synchronizace& Stav() const { return stav; }

signals:
    // The chain ended; `v_poradku` when every step went through (the login and retry messages
    // of a failure have been shown already).
    void dokonceno(bool v_poradku);
    // The web application refused the login: the stored password digest is gone.
    void prihlaseniSelhalo();
    // No job runs any more (after the chain's `dokonceno`, or after the settings upload).
    void necinna();

private:
    void Po_uloze();

    std::atomic<bool> preruseni{false};  // no job of the chain is aborted; the runner wants one
    Stav_synchronizace stav;
    Beh_ulohy beh;
    bool jen_kontrola = false;
    bool retez = false;  // the job running belongs to the chain (not the settings upload)
    bool retez_po_nastaveni = false;  // asked for while the settings went up
};
