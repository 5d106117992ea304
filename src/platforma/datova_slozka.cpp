/*
 * Decides where the data folder is and holds the folder chosen for this run behind a mutex,
 * because workers such as the print job read it off the GUI thread.
 */
#include "platforma/datova_slozka.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex zamek;
QString slozka_behu;

QString S_lomitkem(QString s)
{
    if (!s.endsWith(u'/'))
        s += u'/';
    return s;
}
}  // namespace

QString Urcit_datovou_slozku(const QString& slozka_programu)
{
    // A portable copy is recognised only by "Kinotrax.ini" lying beside the executable.
    if (QFileInfo::exists(QDir(slozka_programu).filePath(QStringLiteral("Kinotrax.ini"))))
        return S_lomitkem(QDir(slozka_programu).absolutePath());
    QString zaklad = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
    if (zaklad.isEmpty())
        zaklad = QDir::homePath() + QStringLiteral("/.local/share");
    const QString slozka = S_lomitkem(zaklad) + QStringLiteral("Kinotrax/");
    QDir().mkpath(slozka);
    return slozka;
}

QString Datova_slozka()
{
    // A copy is returned under the lock, so a reader never sees a half-assigned string.
    QMutexLocker z(&zamek);
    return slozka_behu;
}

void Nastavit_datovou_slozku(const QString& slozka)
{
    QMutexLocker z(&zamek);
    slozka_behu = S_lomitkem(slozka);
}
