#pragma once
// The one runner of every background job. A job kind says how to take its next item (GUI
// thread), process it (worker thread, which sees only the item's own data, never the film table
// or a window) and write its result (GUI thread); the runner owns the worker thread, pausing,
// aborting, the runs of at most N items with the wait between them, and the finish. Windows
// observe the runner through its signals, so the same job runs from the command line without
// them.

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// What a job kind does with its items. One item is under way at a time, so a kind keeps the
// item between its three steps in its own members.
class Prace_ulohy {
public:
    virtual ~Prace_ulohy() = default;

    enum class Dalsi {
        konec,      // nothing is left: the run ends
        hotovo,     // the item was dealt with on the GUI thread; it counts, the worker skips it
        zpracovat,  // the worker processes the item, then `Zapsat` writes it
    };
    // GUI thread.
    virtual Dalsi Vzit_dalsi() = 0;
    // Worker thread.
    virtual void Zpracovat() = 0;
    // GUI thread; also after an abort asked for during the item.
    virtual void Zapsat() = 0;

    // Worker thread, at the start and end of every run (a kind's network access lives there).
    // A start that returns false ends the run, and the job, before its first item.
    virtual bool Zacatek_behu() { return true; }
    virtual void Konec_behu() {}
    // GUI thread: the progress text before item `dalsi` of `celkem`.
    virtual QString Text_stavu(int dalsi, int celkem) const = 0;
    // GUI thread, once the worker has ended for good: the job's own closing bookkeeping.
    virtual void Dokoncit() {}
};

struct Volby_behu {
    // Items of one run; 0 = no limit. After a run the job waits `cekani_ms` (or "Nečekat").
    int polozek_v_behu = 0;
    int cekani_ms = 180000;
    // The finish step comes this long after the worker ended.
    int dokonceni_ms = 600;
    // The progress window's title; a pause adds " (pozastaveno)".
    QString nazev_okna;
};

class Beh_ulohy : public QObject {
    Q_OBJECT
public:
    // `preruseni` is the job's abort request, shared with what its items do (an Abort answer to
    // a question sets it too).
    Beh_ulohy(std::atomic<bool>& preruseni, const Volby_behu& volby, QObject* rodic = nullptr);
    // Releases a worker waiting for the GUI thread and joins it, without serving it.
    ~Beh_ulohy() override;

    // GUI thread: starts `prace` with `celkem` items; false when a job runs already.
    bool Spustit(std::unique_ptr<Prace_ulohy> prace, int celkem);

    bool Bezi() const { return bezi; }
    int Celkem() const { return celkem; }
    int Zpracovano() const { return zpracovano; }
    // The worker ended a run because of a pause or the item limit and waits for a restart.
    bool Zastaveno() const { return zastaveno; }
    bool Ceka() const { return casovac_cekani.isActive(); }
    bool Pozastaveni_pozadovano() const { return pozastavit; }
    const Volby_behu& Volby() const { return volby; }
    // For the next start: one job runner may serve kinds with different window titles.
    void Nastavit_nazev_okna(const QString& nazev) { volby.nazev_okna = nazev; }

    // GUI thread, from a kind's step: one more item is done (items a step settles together
    // with its own, e.g. duplicates).
    void Zapocitat_polozku();

    // "Pozastavit" / "Pokračovat".
    void Pozastavit();
    void Pokracovat();
    // Closing the progress window while the job runs ("Přerušit", Escape): a paused or waiting
    // job ends at once; a running worker ends after its current item (signal `dokoncovani`
    // meanwhile).
    void Prerusit();
    // The wait window: "Nečekat" (also Escape and the wait timer) and "Přerušit načítání".
    void Necekat();
    void Prerusit_cekani();

    QTimer casovac_cekani;     // presses "Nečekat"
    QTimer casovac_dokonceni;  // after the worker ended

signals:
    // The job started: the progress window shows itself.
    void spusteno();
    // "Probíhá načítání dat o filmu (3/10)" and the like.
    void stavZmenen(const QString& text);
    void prubehZmenen(int procenta);
    // 0 normal, 1 error, 2 paused.
    void stavPrubehu(int stav);
    void nazevOknaZmenen(const QString& nazev);
    void tlacitkaPovolena(bool povolena);
    // The worker reached the item limit: the wait window shows until `Necekat` or
    // `Prerusit_cekani`.
    void cekaniZacalo();
    void cekaniSkoncilo();
    // An abort waits for the current item: "Dokončování" shows.
    void dokoncovani();
    // After the kind's `Dokoncit`.
    void dokonceno();

private:
    void Spustit_beh();
    void Beh_skoncil();
    void Dokoncit();
    void Zastavit_beh(bool cekat);

    // Worker thread: the run's loop.
    void Beh();
    // Worker thread: runs `krok` on the GUI thread and waits for it; false (and `krok` not
    // run) when the runner is being destroyed.
    bool Na_gui(const std::function<void()>& krok);

    std::atomic<bool>& prerusit;
    Volby_behu volby;
    std::unique_ptr<Prace_ulohy> prace;
    std::unique_ptr<QThread> vlakno;
    bool bezi = false;
    bool spustit_po_konci_behu = false;  // a restart asked for while the last run still ends
    std::atomic<int> celkem{0};
    std::atomic<int> zpracovano{0};
    std::atomic<bool> pozastavit{false};
    std::atomic<bool> zastaveno{false};

    // The hand-off of a worker's step: the step's number and the last one done, and whether
    // the runner is going away.
    std::mutex zamek;
    std::condition_variable podminka;
    quint64 posledni_hotovy = 0;
    quint64 pocet_kroku = 0;
    bool zanika = false;
};
