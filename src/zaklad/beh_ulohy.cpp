/*
 * Runs a job's items on a worker thread while every step that touches the GUI runs on the GUI
 * thread. Beh takes, processes, writes and counts each item, and for every GUI step it calls
 * Na_gui and blocks until that step is done. A run stops after polozek_v_behu items or on a pause,
 * and Pokracovat or the wait timer then starts a new worker for the rest. When the worker ends,
 * Beh_skoncil starts the finish timer, and Dokoncit reports that the job is done.
 */
#include "zaklad/beh_ulohy.h"

#include <QThread>

#include <algorithm>
#include <cmath>

Beh_ulohy::Beh_ulohy(std::atomic<bool>& preruseni, const Volby_behu& v, QObject* rodic)
    : QObject(rodic), prerusit(preruseni), volby(v)
{
    casovac_cekani.setSingleShot(true);
    casovac_cekani.setInterval(volby.cekani_ms);
    casovac_dokonceni.setSingleShot(true);
    casovac_dokonceni.setInterval(volby.dokonceni_ms);
    connect(&casovac_cekani, &QTimer::timeout, this, &Beh_ulohy::Necekat);
    connect(&casovac_dokonceni, &QTimer::timeout, this, &Beh_ulohy::Dokoncit);
}

Beh_ulohy::~Beh_ulohy()
{
    if (!vlakno)
        return;
    // A worker waiting for a step of this thread is let go without it; its item ends early.
    {
        const std::lock_guard z(zamek);
        // zanika makes a waiting Na_gui return false, so the worker stops at its next GUI step.
        zanika = true;
    }
    podminka.notify_all();
    prerusit = true;
    vlakno->wait();
}

bool Beh_ulohy::Spustit(std::unique_ptr<Prace_ulohy> p, int pocet)
{
    if (bezi || !p)
        return false;
    // The worker of the last job may still be leaving its loop; it no longer needs this thread.
    if (vlakno)
        vlakno->wait();
    prace = std::move(p);
    celkem = pocet;
    zpracovano = 0;
    prerusit = false;
    pozastavit = false;
    zastaveno = false;
    bezi = true;
    emit tlacitkaPovolena(true);
    emit nazevOknaZmenen(volby.nazev_okna);
    emit spusteno();
    Spustit_beh();
    emit prubehZmenen(0);
    emit stavPrubehu(0);
    return true;
}

void Beh_ulohy::Spustit_beh()
{
    // A worker that is still finishing its loop is not replaced; the new one starts from
    // Beh_skoncil instead.
    if (vlakno && vlakno->isRunning()) {
        spustit_po_konci_behu = true;
        return;
    }
    vlakno.reset(QThread::create([this] { Beh(); }));
    // The connection is queued, so Beh_skoncil runs on this object's thread after the worker has
    // finished.
    connect(vlakno.get(), &QThread::finished, this, &Beh_ulohy::Beh_skoncil, Qt::QueuedConnection);
    vlakno->start();
}

void Beh_ulohy::Beh_skoncil()
{
    if (vlakno && vlakno->isRunning())
        return;  // a stale notice of a run that was replaced
    if (spustit_po_konci_behu) {
        spustit_po_konci_behu = false;
        Spustit_beh();
        return;
    }
    // A stopped run is waiting for Pokracovat, the wait timer or Prerusit, so it is not finished
    // here.
    if (!zastaveno && bezi)
        casovac_dokonceni.start();
}

bool Beh_ulohy::Na_gui(const std::function<void()>& krok)
{
    std::unique_lock z(zamek);
    if (zanika)
        return false;
    // Each step gets a rising number, and the worker waits until the GUI side has marked that
    // number as done.
    const quint64 cislo = ++pocet_kroku;
    z.unlock();
    QMetaObject::invokeMethod(
        this,
        [this, &krok, cislo] {
            krok();
            {
                const std::lock_guard z(zamek);
                posledni_hotovy = cislo;
            }
            podminka.notify_all();
        },
        Qt::QueuedConnection);
    z.lock();
    podminka.wait(z, [&] { return posledni_hotovy >= cislo || zanika; });
    // This returns false only when the destructor let the worker go before its step ran.
    return posledni_hotovy >= cislo;
}

void Beh_ulohy::Beh()
{
    const bool zacato = prace->Zacatek_behu();
    int v_behu = 0;
    while (zacato && zpracovano < celkem) {
        Prace_ulohy::Dalsi dalsi = Prace_ulohy::Dalsi::konec;
        const bool vzato = Na_gui([&] {
            const int poradi = zpracovano + 1, pocet = celkem;
            emit stavZmenen(prace->Text_stavu(poradi, pocet));
            if (poradi == pocet)
                emit tlacitkaPovolena(false);
            dalsi = prace->Vzit_dalsi();
            // Nothing left: all is done, also when items were settled along with others.
            if (dalsi == Prace_ulohy::Dalsi::konec)
                emit prubehZmenen(100);
        });
        if (!vzato || dalsi == Prace_ulohy::Dalsi::konec)
            break;
        if (dalsi == Prace_ulohy::Dalsi::zpracovat) {
            prace->Zpracovat();
            if (!Na_gui([&] { prace->Zapsat(); }))
                break;
        }
        // An abort asked for through Prerusit is noticed only between items, after the current
        // item's result has been written.
        if (prerusit)
            break;
        ++v_behu;
        bool konec_behu = false;
        const bool zapocteno = Na_gui([&] {
            Zapocitat_polozku();
            // Decided on this thread, where "Pokračovat" clears the request: no click is lost.
            if (pozastavit) {
                pozastavit = false;
                Zastavit_beh(false);
                konec_behu = true;
            } else if (zpracovano < celkem && v_behu == volby.polozek_v_behu) {
                Zastavit_beh(true);
                konec_behu = true;
            }
        });
        if (!zapocteno || konec_behu)
            break;
    }
    prace->Konec_behu();
}

void Beh_ulohy::Zastavit_beh(bool cekat)
{
    zastaveno = true;
    emit nazevOknaZmenen(volby.nazev_okna + QStringLiteral(" (pozastaveno)"));
    emit stavPrubehu(2);
    if (cekat) {
        casovac_cekani.start();
        emit cekaniZacalo();
    }
}

// This gives the percentage done: for example, 1 of 3 gives 33, and the max keeps a total of zero
// from dividing by zero.
void Beh_ulohy::Zapocitat_polozku()
{
    ++zpracovano;
    emit prubehZmenen(int(std::lround(zpracovano * 100.0 / std::max(1, int(celkem)))));
}

void Beh_ulohy::Pozastavit()
{
    if (bezi && !zastaveno)
        pozastavit = true;
}

void Beh_ulohy::Pokracovat()
{
    emit nazevOknaZmenen(volby.nazev_okna);
    emit stavPrubehu(0);
    pozastavit = false;
    if (!zastaveno)
        return;
    zastaveno = false;
    if (celkem - zpracovano == 1)
        emit tlacitkaPovolena(false);
    Spustit_beh();
}

void Beh_ulohy::Prerusit()
{
    if (!bezi)
        return;
    if (casovac_cekani.isActive()) {
        casovac_cekani.stop();
        emit cekaniSkoncilo();
    }
    pozastavit = false;
    // A stopped run has no worker, so it finishes at once through the finish timer.
    if (zastaveno) {
        zastaveno = false;
        casovac_dokonceni.start();
        return;
    }
    if (casovac_dokonceni.isActive())
        return;  // the worker has ended already
    emit dokoncovani();
    // The worker sees this flag after its current item and leaves, and Beh_skoncil then finishes
    // the job.
    prerusit = true;
}

void Beh_ulohy::Necekat()
{
    casovac_cekani.stop();
    emit cekaniSkoncilo();
    emit stavPrubehu(0);
    emit nazevOknaZmenen(volby.nazev_okna);
    if (zastaveno) {
        zastaveno = false;
        Spustit_beh();
    }
}

void Beh_ulohy::Prerusit_cekani()
{
    emit stavPrubehu(0);
    Prerusit();
}

void Beh_ulohy::Dokoncit()
{
    casovac_dokonceni.stop();
    // The worker has left its loop; what it still does needs nothing from this thread.
    if (vlakno)
        vlakno->wait();
    // bezi is cleared before dokonceno, so a listener can start the next job from that signal.
    bezi = false;
    prace->Dokoncit();
    emit dokonceno();
    prerusit = false;
}
