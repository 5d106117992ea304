#include "platforma/presun_slozky.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Every file and folder below `slozka` by its relative path, with the size of each file (-1 for
// a folder). Links are taken as they are.
QMap<QString, qint64> Obsah(const QString& slozka)
{
    QMap<QString, qint64> obsah;
    const QDir koren(slozka);
    QDirIterator i(slozka, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDirIterator::Subdirectories);
    while (i.hasNext()) {
        i.next();
        const QFileInfo f = i.fileInfo();
        obsah.insert(koren.relativeFilePath(f.filePath()), f.isDir() && !f.isSymLink() ? -1 : f.size());
    }
    return obsah;
}

bool Kopirovat(const QString& zdroj, const QString& cil)
{
    if (!QDir().mkpath(cil))
        return false;
    const QDir z(zdroj);
    for (const QFileInfo& f : z.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString kam = cil + u'/' + f.fileName();
        if (f.isSymLink()) {
            if (!QFile::link(f.symLinkTarget(), kam))
                return false;
        } else if (f.isDir()) {
            if (!Kopirovat(f.filePath(), kam))
                return false;
        } else if (!QFile::copy(f.filePath(), kam)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Kopirovat_a_smazat_slozku(const QString& zdroj, const QString& cil)
{
    if (!QFileInfo(zdroj).isDir() || QFileInfo::exists(cil))
        return false;
    if (!Kopirovat(zdroj, cil) || Obsah(zdroj) != Obsah(cil)) {
        QDir(cil).removeRecursively();
        return false;
    }
    return QDir(zdroj).removeRecursively();
}

bool Presunout_slozku(const QString& zdroj, const QString& cil)
{
    if (!QFileInfo(zdroj).isDir() || QFileInfo::exists(cil))
        return false;
    return QDir().rename(zdroj, cil) || Kopirovat_a_smazat_slozku(zdroj, cil);
}
