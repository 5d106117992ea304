/*
 * Builds a portable copy in a target folder: the executable, the workbooks beside it, the whole
 * data folder tree, then the copied settings rewritten so their list paths point into the copy.
 * Every copy goes through Kopirovat_bez_prepsani, so files already in the target are kept and a
 * rerun into the same folder only fills in what is missing. Each step stops at its first failure
 * with the reason in chyba, and files copied before it stay.
 */
#include "list/prenosna_verze.h"

#include "list/vedlejsi_soubory.h"
#include "nastaveni/nastaveni_programu.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Copies a file unless its target exists already.
bool Kopirovat_bez_prepsani(const QString& z, const QString& kam, QString& chyba)
{
    // An existing target counts as success without being compared, so nothing in the target is
    // overwritten.
    if (QFileInfo::exists(kam) || QFile::copy(z, kam))
        return true;
    chyba = QStringLiteral("Soubor %1 nelze zkopírovat do %2.").arg(z, kam);
    return false;
}

// Folders carry a trailing '/' so that prefix tests stop at a folder boundary: "C:/data/" is not a
// prefix of "C:/data2/x.xls".
QString Se_lomitkem(const QString& slozka)
{
    return slozka.endsWith(QLatin1Char('/')) ? slozka : slozka + QLatin1Char('/');
}

}  // namespace

// The data folder is tried first; e.g. cesta "C:/K/data/a.xls" with datova_slozka "C:/K/data/"
// gives "a.xls".
QString Bez_slozky_programu(const QString& cesta, const QString& datova_slozka, const QString& slozka_programu)
{
    for (const QString& slozka : {datova_slozka, slozka_programu})
        if (cesta.startsWith(slozka))
            return cesta.mid(slozka.size());
    return cesta;
}

bool Vytvorit_prenosnou_verzi(const QString& cil_slozka, const QString& program, const QString& datova_slozka,
                              QString& chyba)
{
    const QString cil = Se_lomitkem(QDir::cleanPath(cil_slozka));
    const QString data = Se_lomitkem(QDir::cleanPath(datova_slozka));
    const QString slozka_programu = Se_lomitkem(QFileInfo(program).absolutePath());
    // A copy into the data folder itself would copy its own copies without end.
    if (cil.startsWith(data)) {
        chyba = QStringLiteral("Cílová složka leží v datové složce.");
        return false;
    }
    if (!QDir().mkpath(cil)) {
        chyba = QStringLiteral("Složku %1 nelze vytvořit.").arg(cil);
        return false;
    }
    if (!Kopirovat_bez_prepsani(program, cil + QFileInfo(program).fileName(), chyba))
        return false;
    // When the program folder is the data folder, the tree copy below takes its workbooks;
    // otherwise only that folder's top-level .xls files are copied, not its subfolders.
    if (slozka_programu != data) {
        for (const QFileInfo& s : QDir(slozka_programu).entryInfoList({QStringLiteral("*.xls")}, QDir::Files))
            if (!Kopirovat_bez_prepsani(s.filePath(), cil + s.fileName(), chyba))
                return false;
    }
    QDirIterator i(data, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString z = i.next();
        // The path below the data folder is kept: data "D/" and file "D/x/y.txt" go to cil +
        // "x/y.txt".
        const QString kam = cil + z.mid(data.size());
        if (!QDir().mkpath(QFileInfo(kam).absolutePath()) || !Kopirovat_bez_prepsani(z, kam, chyba))
            return false;
    }

    // The settings read and rewritten here are the copy taken from the data folder; the original
    // stays as it was.
    const QString ini = cil + QStringLiteral("Kinotrax.ini");
    Nastaveni_programu n;
    if (!Nacist_nastaveni(ini, n)) {
        chyba = QStringLiteral("Nastavení %1 nelze přečíst.").arg(ini);
        return false;
    }
    n.seznam = Bez_slozky_programu(n.seznam, data, slozka_programu);
    if (!n.seznamy.isEmpty()) {
        QStringList polozky;
        for (const QString& polozka_seznamu : Polozky_seznamu(n.seznamy)) {
            // A portable copy's own entries are relative to its folder.
            const QString s = QDir(data).absoluteFilePath(polozka_seznamu);
            // Entries whose files no longer exist are dropped from the copy's list.
            if (!QFileInfo::exists(s))
                continue;
            QString polozka = Bez_slozky_programu(s, data, slozka_programu);
            // An unchanged path lies outside both folders, so the list is copied to the target's
            // top level and named by its file name alone.
            if (polozka == s) {
                polozka = QFileInfo(s).fileName();
                if (!Kopirovat_bez_prepsani(s, cil + polozka, chyba))
                    return false;
            }
            polozky << polozka;
        }
        // Entries stay '|'-separated with a trailing '|'; when none survives the field is left
        // empty.
        n.seznamy = polozky.isEmpty() ? QString() : polozky.join(QLatin1Char('|')) + QLatin1Char('|');
    }
    if (!Zapsat_nastaveni(ini, n)) {
        chyba = QStringLiteral("Nastavení %1 nelze zapsat.").arg(ini);
        return false;
    }
    return true;
}
