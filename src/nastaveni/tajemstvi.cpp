#include "nastaveni/tajemstvi.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace {
const QString sluzba = QStringLiteral("Kinotrax");
// Long enough for a working keyring to answer, short enough not to hold up start or close.
constexpr int cekani_ms = 3000;

// Held for a whole call, keyring job included: QtKeychain queues its jobs in one unguarded
// global executor, so they must never start from two threads at once.
QMutex zamek;
QHash<QString, QString> pamet;  // values known in this run; "" = none
bool klicenka_selhala = false;
// The keyring jobs run in a thread of their own, so a caller waits on a semaphore instead of
// spinning a nested event loop, whatever thread it is.
QThread* vlakno = nullptr;
QObject* kontext = nullptr;  // lives in `vlakno`

enum class Ukon { cist, zapsat, smazat };

struct Vysledek {
    QSemaphore hotovo;
    QKeychain::Error chyba = QKeychain::OtherError;
    QString hodnota;
};

bool Klicenka_pouzitelna()
{
    // Without a session bus D-Bus would try to autolaunch one; don't let it.
    return !klicenka_selhala && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && QCoreApplication::instance() != nullptr;
}

void Ukoncit_vlakno()
{
    QMutexLocker z(&zamek);
    if (!vlakno)
        return;
    vlakno->quit();
    // A job that never answered may still hold the thread; then it is left to the process exit.
    if (vlakno->wait(1000)) {
        delete kontext;
        delete vlakno;
    }
    kontext = nullptr;
    vlakno = nullptr;
    klicenka_selhala = true;
}

// Runs one job in the keyring thread and waits for it. False on an error or without an answer in time.
bool Spustit(Ukon ukon, const QString& klic, QString& hodnota)
{
    if (!vlakno) {
        vlakno = new QThread;
        vlakno->setObjectName(QStringLiteral("klicenka"));
        kontext = new QObject;
        kontext->moveToThread(vlakno);
        vlakno->start();
        qAddPostRoutine(Ukoncit_vlakno);
    }

    // Shared: a job that answers after the caller gave up still has somewhere to write.
    auto v = std::make_shared<Vysledek>();
    QMetaObject::invokeMethod(
        kontext,
        [v, ukon, klic, hodnota]() {
            QKeychain::Job* job = nullptr;
            if (ukon == Ukon::cist) {
                job = new QKeychain::ReadPasswordJob(sluzba);
            } else if (ukon == Ukon::zapsat) {
                auto* zapis = new QKeychain::WritePasswordJob(sluzba);
                zapis->setTextData(hodnota);
                job = zapis;
            } else {
                job = new QKeychain::DeletePasswordJob(sluzba);
            }
            job->setKey(klic);
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [v, ukon](QKeychain::Job* j) {
                v->chyba = j->error();
                if (ukon == Ukon::cist)
                    v->hodnota = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
                v->hotovo.release();
            });
            job->start();
        },
        Qt::QueuedConnection);

    if (!v->hotovo.tryAcquire(1, cekani_ms))
        return false;
    switch (v->chyba) {
    case QKeychain::NoError:
        if (ukon == Ukon::cist)
            hodnota = v->hodnota;
        return true;
    case QKeychain::EntryNotFound:  // nothing to read or delete: that is an answer, not a failure
        if (ukon == Ukon::zapsat)
            return false;
        hodnota.clear();
        return true;
    default:
        return false;
    }
}
}  // namespace

QString Nacist_tajemstvi(const QString& klic)
{
    QMutexLocker z(&zamek);
    if (const auto it = pamet.constFind(klic); it != pamet.cend())
        return *it;
    if (!Klicenka_pouzitelna())
        return {};
    QString hodnota;
    if (!Spustit(Ukon::cist, klic, hodnota)) {
        klicenka_selhala = true;
        return {};
    }
    pamet.insert(klic, hodnota);
    return hodnota;
}

bool Ulozit_tajemstvi(const QString& klic, const QString& hodnota)
{
    QMutexLocker z(&zamek);
    pamet.insert(klic, hodnota);
    if (!Klicenka_pouzitelna())
        return false;
    QString h = hodnota;
    if (!Spustit(hodnota.isEmpty() ? Ukon::smazat : Ukon::zapsat, klic, h)) {
        klicenka_selhala = true;
        return false;
    }
    return true;
}
