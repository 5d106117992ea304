#include "list/zalohy.h"

#include "platforma/cesty.h"
#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"
#include "zaklad/hodiny.h"
#include "zaklad/otazky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {
const QString pripona = QStringLiteral(".xls");
const QString format_casu = QStringLiteral("yyyy-MM-dd-hh-mm-ss");

// Side-file names of lists start with the separator turned into "~" (on Windows the drive's ":"
// is the second character); other files in the folder are not backups.
bool Je_nazev_zalohy(const QString& nazev)
{
    const int pozice = nativni_styl == Styl_cesty::windows ? 1 : 0;
    return nazev.size() > pozice && nazev[pozice] == u'~';
}

// Copies `zdroj` over `cil` through a temporary file beside it that replaces `cil` in one step, so
// that a failure at any point leaves `cil` as it was.
bool Kopirovat_pres(const QString& zdroj, const QString& cil, QString* chyba)
{
    QFile vstup(zdroj);
    QSaveFile vystup(cil);
    bool ok = vstup.open(QIODevice::ReadOnly) && vystup.open(QIODevice::WriteOnly);
    qint64 zapsano = 0;
    while (ok && !vstup.atEnd()) {
        const QByteArray kus = vstup.read(1 << 20);
        ok = !kus.isEmpty() && vystup.write(kus) == kus.size();
        zapsano += kus.size();
    }
    ok = ok && vstup.error() == QFileDevice::NoError && zapsano == vstup.size() && Potvrdit_zapis(vystup, zapsano);
    if (!ok && chyba)
        *chyba = vstup.error() != QFileDevice::NoError ? vstup.errorString() : vystup.errorString();
    return ok;
}
}  // namespace

QString Slozka_zaloh() { return Datova_slozka() + QStringLiteral("zálohy/"); }

QString Cesta_zalohy(const Zaloha& z) { return Slozka_zaloh() + z.nazev + pripona; }

QString Nazev_zalohy(const QString& cesta_seznamu, const QDateTime& cas)
{
    return Nazev_vedlejsiho_souboru(cesta_seznamu) + u'%' + cas.toString(format_casu);
}

bool Rozlozit_nazev_zalohy(const QString& nazev_souboru, Zaloha& z)
{
    if (!Je_nazev_zalohy(nazev_souboru) || !nazev_souboru.endsWith(pripona))
        return false;
    // The time follows the last "%": a list's own name may hold one too ("sleva 50%.xls").
    const qsizetype procento = nazev_souboru.lastIndexOf(u'%');
    if (procento < 0)
        return false;
    z.nazev = nazev_souboru.chopped(pripona.size());
    z.cas = z.nazev.mid(procento + 1);
    if (!QDateTime::fromString(z.cas, format_casu).isValid())
        return false;
    z.cesta_seznamu = Cesta_seznamu_z_nazvu(nazev_souboru.left(procento));
    return true;
}

QVector<Zaloha> Nacist_zalohy()
{
    QVector<Zaloha> zalohy;
    const QStringList soubory = QDir(Slozka_zaloh()).entryList({QStringLiteral("*.xls")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& s : soubory) {
        Zaloha z;
        if (Rozlozit_nazev_zalohy(s, z))
            zalohy << z;
    }
    return zalohy;
}

QVector<Zaloha> Zalohy_seznamu(const QString& cesta_seznamu)
{
    // Compared through the name so that a path with "~" finds its backups too.
    const QString klic = Cesta_seznamu_z_nazvu(Nazev_vedlejsiho_souboru(cesta_seznamu));
    QVector<Zaloha> vysledek;
    for (const Zaloha& z : Nacist_zalohy())
        if (z.cesta_seznamu == klic)
            vysledek << z;
    std::sort(vysledek.begin(), vysledek.end(), [](const Zaloha& a, const Zaloha& b) { return a.cas > b.cas; });
    return vysledek;
}

bool Vytvorit_zalohu(const QString& cesta_seznamu)
{
    if (!QFileInfo::exists(cesta_seznamu))
        return false;  // nothing on disk to keep
    while (!QDir().mkpath(Slozka_zaloh()))
        if (!Zkusit_znovu(QStringLiteral("Vytvoření složky"),
                          QStringLiteral("Nepodařilo se vytvořit složku pro zálohy. Přejete si to zkusit znovu?")))
            return false;
    for (;;) {
        // A failed copy never destroys an older backup of the same name.
        if (Kopirovat_pres(cesta_seznamu, Slozka_zaloh() + Nazev_zalohy(cesta_seznamu, Ted()) + pripona, nullptr))
            return true;
        if (!Zkusit_znovu(QStringLiteral("Vytvoření zálohy"),
                          QStringLiteral("Nepodařilo se vytvořit zálohu. Přejete si to zkusit znovu?")))
            return false;
    }
}

void Prorezat_zalohy(const QString& cesta_seznamu)
{
    const QVector<Zaloha> zalohy = Zalohy_seznamu(cesta_seznamu);
    for (qsizetype i = 3; i < zalohy.size(); ++i)
        QFile::remove(Cesta_zalohy(zalohy[i]));
}

bool Obnovit_zalohu(const Zaloha& z, QString* chyba)
{
    QDir().mkpath(QFileInfo(z.cesta_seznamu).absolutePath());
    return Kopirovat_pres(Cesta_zalohy(z), z.cesta_seznamu, chyba);
}
