/*
 * Prepares the data folder at start-up. It sets the folder first, because every path below comes
 * from Datova_slozka. Then it tidies the image folder and finally reads the settings file into the
 * caller's structure.
 */
#include "nastaveni/spusteni.h"

#include "nastaveni/nastaveni_programu.h"
#include "platforma/datova_slozka.h"
#include "zaklad/log_chyb.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

bool Pripravit_start(const QString& slozka_programu, Nastaveni_programu& nastaveni)
{
    Nastavit_datovou_slozku(Urcit_datovou_slozku(slozka_programu));
    Smazat_log_chyb();
    const QString data = Datova_slozka();
    const QString obrazky = data + QStringLiteral("obrázky");
    // The rename happens only when the accented folder does not exist yet, so an existing
    // "obrázky" is never replaced or merged.
    if (QFileInfo(data + QStringLiteral("obrazky")).isDir() && !QFileInfo::exists(obrazky))
        QDir(data).rename(QStringLiteral("obrazky"), QStringLiteral("obrázky"));
    // Interrupted downloads leave empty images behind.
    QDirIterator soubory(obrazky, QDir::Files | QDir::Hidden);
    while (soubory.hasNext()) {
        const QFileInfo info(soubory.next());
        if (info.size() == 0)
            QFile::remove(info.filePath());
    }
    // Nacist_nastaveni is false when the file is missing or cannot be opened, so the negation
    // reports the first run.
    return !Nacist_nastaveni(data + QStringLiteral("Kinotrax.ini"), nastaveni);
}
