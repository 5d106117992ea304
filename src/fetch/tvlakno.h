#pragma once
// One run of the download job on its own thread: items one after another until the job is done,
// paused, aborted or the run reached its 60 films. Every access to the film table and to the add
// dialog's rows is a step on the GUI thread.

#include <QThread>

class Http_klient;
class Uloha_stahovani;
struct Vysledek_kroku_filmu;

class Tvlakno : public QThread {
    Q_OBJECT
public:
    explicit Tvlakno(Uloha_stahovani& uloha) : uloha(uloha) {}

protected:
    void run() override;

private:
    // Each returns false when the loop ends (nothing left to take).
    bool Hledat(Http_klient& klient);
    bool Aktualizovat(Http_klient& klient);
    bool Pridat(Http_klient& klient);

    // GUI thread: the page's cells into a row, the row's files re-ordered and HD recounted.
    void Zapsat_film(int radek, const Vysledek_kroku_filmu& vysledek);
    // GUI thread: attaches the first dialog row's file to `radek` and makes it no longer ignored.
    void Pripojit_soubor_prvniho_radku(int radek);
    // GUI thread: the after-item bookkeeping of the add kinds.
    void Po_pridani(const QString& adresa, int radek);
    void Zapocitat_polozku();

    Uloha_stahovani& uloha;
};
