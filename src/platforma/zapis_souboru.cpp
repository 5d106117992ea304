#include "platforma/zapis_souboru.h"

#include <QSaveFile>

bool Potvrdit_zapis(QSaveFile& soubor, qint64 velikost)
{
    // Small writes wait in the buffer: a full disk shows only when they are flushed, and a commit
    // would rename the short file over the good one all the same.
    if (!soubor.flush() || soubor.error() != QFileDevice::NoError || soubor.size() != velikost) {
        soubor.cancelWriting();
        return false;
    }
    return soubor.commit();
}

bool Zapsat_cely_soubor(const QString& cesta, const QByteArray& data)
{
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        return false;
    if (soubor.write(data) != data.size()) {
        soubor.cancelWriting();
        return false;
    }
    return Potvrdit_zapis(soubor, data.size());
}
