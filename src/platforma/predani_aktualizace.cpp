/*
 * Writes and starts the shell script that swaps in a new executable after the program exits. It
 * also tells whether the executable's folder lets the user replace it.
 */
#include "platforma/predani_aktualizace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QString Skript_predani()
{
    return QStringLiteral(
        "#!/bin/sh\n"
        "# Kinotrax: replaces the executable once the program has ended.\n"
        "# $1 the program's pid, $2 the new executable, $3 the program's executable.\n"
        "while kill -0 \"$1\" 2>/dev/null; do\n"
        "    sleep 0.01\n"
        "done\n"
        "mv -f -- \"$2\" \"$3\"\n"
        "rm -f -- \"$0\"\n");
}

bool Spustit_predani(const QString& program, const QString& novy, qint64 pid)
{
    // Zero or a negative pid is refused before anything is written.
    if (pid <= 0)
        return false;
    const QString skript = QFileInfo(program).absoluteDir().filePath(QStringLiteral("aktualizace.sh"));
    QFile f(skript);
    // A script that could not be written completely is removed, so no partial script is left
    // behind.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Skript_predani().toUtf8()) < 0 || !f.flush()) {
        f.close();
        QFile::remove(skript);
        return false;
    }
    f.close();
    // The script is run through /bin/sh, so it needs no execute bit. Its arguments come in the
    // order the script reads them: $1 the pid, $2 the new file, $3 the program.
    if (QProcess::startDetached(QStringLiteral("/bin/sh"), {skript, QString::number(pid), novy, program}))
        return true;
    QFile::remove(skript);
    return false;
}

bool Lze_aktualizovat_sam(const QString& program)
{
    // Replacing the executable creates a new entry in its folder, so it is the folder that must be
    // writable, not the file.
    return QFileInfo(QFileInfo(program).absolutePath()).isWritable();
}
