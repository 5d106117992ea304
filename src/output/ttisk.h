#pragma once
// The generation of the printed page on the job runner: the films, options and "Další údaje" are
// taken on the GUI thread, the page is made and written to "tisk.htm" on the worker. A start
// while a page is being made asks it to start again with what is there then (the page it was
// making is dropped); closing the dialog asks it to abort. Both are looked at after each film.

#include "output/stranka_tisku.h"
#include "zaklad/opakovatelna_uloha.h"

#include <QObject>

struct Zadani_tisku {
    std::vector<Radek_filmu> filmy;
    QString dalsi_udaje;
    Volby_tisku volby;
};

// "tisk.htm" in the data folder.
QString Soubor_tisku();

class Ttisk : public QObject {
    Q_OBJECT
public:
    // `zadani` gives, on the GUI thread, what the page is to be made of at that moment.
    explicit Ttisk(std::function<Zadani_tisku()> zadani, QObject* rodic = nullptr);

    // A page is made, or the one being made starts again.
    void Spustit() { uloha.Spustit(); }
    // A page being made is dropped.
    void Prerusit() { uloha.Prerusit(); }

    bool Generuje() const { return uloha.Bezi(); }

signals:
    // Done films of all, from the worker as it goes.
    void prubeh(int hotovo, int celkem);
    // The page is in "tisk.htm" (false when it could not be written).
    void hotovo(bool zapsano);
    // The worker has ended (done or aborted).
    void skonceno();

private:
    void Generovat();

    std::function<Zadani_tisku()> zadani;
    Zadani_tisku z;
    bool zapsano = false;
    // Last, so it is gone (its worker joined) before what the worker reads.
    Opakovatelna_uloha uloha;
};
