/*
 * Appends time-stamped entries to chyby.log in the data folder, and deletes it; one mutex covers
 * each write and the delete, so entries from threads of this process don't interleave.
 */
#include "zaklad/log_chyb.h"

#include "platforma/datova_slozka.h"
#include "zaklad/hodiny.h"

#include <QFile>
#include <QMutex>

namespace {
QMutex zapisovatele;

QString Cesta_logu() { return Datova_slozka() + QStringLiteral("chyby.log"); }
}  // namespace

void Smazat_log_chyb()
{
    QMutexLocker z(&zapisovatele);
    QFile::remove(Cesta_logu());
}

bool Zapsat_chybu(const QString& predmet, const QString& chyba)
{
    QString zaznam = Ted().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + u'\n' + predmet + u'\n' + chyba + QStringLiteral("\n\n");
    // Line ends are unified in three passes, e.g. "a\r\nb\rc" → "a\nb\nc" → "a\r\nb\r\nc", so each
    // break becomes exactly one CR LF.
    zaznam.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    zaznam.replace(u'\r', u'\n');
    zaznam.replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray data = zaznam.toUtf8();

    QMutexLocker z(&zapisovatele);
    QFile log(Cesta_logu());
    if (!log.open(QIODevice::Append))
        return false;
    return log.write(data) == data.size() && log.flush();
}
