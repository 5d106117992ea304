#pragma once
// Renaming the files of the open list's films on the job runner: a film is taken from the table
// on the GUI thread, its files are renamed on the worker thread (asking "Výběr části názvu" on
// the GUI thread for siblings), and its entries are written back on the GUI thread, so an
// interrupted run leaves every entry as the disk is.

#include "files/prejmenovani.h"
#include "zaklad/beh_ulohy.h"

#include <QObject>

#include <atomic>
#include <vector>

class Seznam;
struct Nastaveni_programu;

// The row as the worker needs it: the title columns, the placeholders' columns and the entries,
// each with whether it is on the ignored or the ignored-missing list.
Film_k_prejmenovani Vzit_film(const Seznam& seznam, int radek);
// Writes the film's entries back to column 19 (sizes as they were) and stamps the row, when some
// entry got a new path; the entries of other films in a folder it renamed follow too. True when
// the list changed.
bool Zapsat_film(Seznam& seznam, int radek, const Prejmenovani_filmu& vysledek);
// The options as the settings keep them; the separator of kept texts is not stored.
Volby_prejmenovani Volby_z_nastaveni(const Nastaveni_programu& nastaveni, const QString& oddelovac = QStringLiteral(" "));

class Tprejmenovavani : public QObject {
    Q_OBJECT
public:
    // `vyber` answers for siblings on the GUI thread.
    Tprejmenovavani(Seznam& seznam, Vyber_casti vyber, QObject* rodic = nullptr);
    ~Tprejmenovavani() override;

    // Starts on the films of Oznacene_nebo_vsechny_filmy; false when a run is under way or there are none.
    bool Spustit(const Volby_prejmenovani& volby);
    Beh_ulohy& Beh() { return beh; }

    // Of the last run: some entry was dealt with, and the moves that failed.
    bool Neco_hotovo() const { return neco_hotovo; }
    const QList<Presun>& Nepovedene() const { return nepovedene; }

signals:
    // The film in hand, by its table row.
    void filmZpracovavan(int radek);
    // The run has ended (after the last film or an interruption).
    void dokonceno();

private:
    class Prace;

    Seznam& seznam;
    Vyber_casti vyber;
    bool neco_hotovo = false;
    QList<Presun> nepovedene;
    std::atomic<bool> preruseni{false};
    // Last, so that its worker is gone before what the worker reads.
    Beh_ulohy beh;
};
