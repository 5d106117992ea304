#include "platforma/presun_slozky.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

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

bool Ta_sama_polozka(const QString& a, const QString& b)
{
    struct stat sa {}, sb {};
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 && ::lstat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool Zmenit_zapis_nazvu(const QString& zdroj, const QString& cil)
{
    if (!Ta_sama_polozka(zdroj, cil))
        return false;
    const QString slozka = QFileInfo(zdroj).absolutePath() + u'/';
    QString docasny;
    for (int i = 0; docasny.isEmpty() || QFileInfo(docasny).exists() || QFileInfo(docasny).isSymLink(); ++i)
        docasny = slozka + QStringLiteral(".kinotrax-%1-%2").arg(QCoreApplication::applicationPid()).arg(i);
    const QByteArray z = QFile::encodeName(zdroj), d = QFile::encodeName(docasny), c = QFile::encodeName(cil);
    if (std::rename(z.constData(), d.constData()) != 0)
        return false;
    // A temporary name still there means `cil` was another hard link to the same file, which a
    // rename leaves alone: then the item gets its old name back.
    struct stat st {};
    if (std::rename(d.constData(), c.constData()) == 0 && ::lstat(d.constData(), &st) != 0)
        return true;
    std::rename(d.constData(), z.constData());
    return false;
}

bool Presunout_slozku(const QString& zdroj, const QString& cil)
{
    if (!QFileInfo(zdroj).isDir())
        return false;
    // A copy onto the folder itself would lose it.
    if (QFileInfo::exists(cil))
        return Zmenit_zapis_nazvu(zdroj, cil);
    return QDir().rename(zdroj, cil) || Kopirovat_a_smazat_slozku(zdroj, cil);
}
