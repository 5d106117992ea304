#pragma once
// `Taktualizace`: the download of the new executable, a one-item job on its own job runner, so
// the user keeps working meanwhile. Each attempt GETs the executable into memory and HEADs the
// same address; only when the sizes agree are the bytes written to the target file, which is
// made executable. Six attempts a round on the alternating update hosts, then a question (none
// while a close waits for the download).

#include "zaklad/beh_ulohy.h"

#include <QObject>
#include <QString>

#include <atomic>

class Taktualizace : public QObject {
    Q_OBJECT
public:
    explicit Taktualizace(QObject* rodic = nullptr);
    ~Taktualizace() override;

    // GUI thread: downloads into `cil`, starting with update host `host`; false when a download
    // runs already.
    bool Spustit(int host, const QString& cil);
    bool Bezi() const { return beh.Bezi(); }
    // The last download ended with the file written.
    bool Stazeno() const { return stazeno; }
    // A close waits for the download: a failed round gives up without asking.
    void Ceka_zavreni(bool ceka) { zavreni = ceka; }

    Beh_ulohy& Beh() { return beh; }

signals:
    // Worker thread (delivered queued): an attempt began, the bytes arrive, the attempt failed.
    void prubeh(int procenta);
    void pokusSelhal();
    // GUI thread: the job has ended, with the file written or given up.
    void dokonceno(bool uspech);

private:
    class Prace;
    std::atomic<bool> prerusit{false};
    std::atomic<bool> zavreni{false};
    bool stazeno = false;
    Beh_ulohy beh;
};

// The size a HEAD announced matches the body a GET brought.
bool Velikost_souhlasi(const QByteArray& telo, const QByteArray& content_length);

// Writes the downloaded executable to `cil` (created or replaced) and makes it executable;
// nothing is left behind when that fails.
bool Zapsat_spustitelny(const QString& cil, const QByteArray& data);
