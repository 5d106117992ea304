#pragma once
// The hand-over to a downloaded new version: a small POSIX shell script, started detached when
// the program closes, waits until the program's process has ended, moves the new executable over
// the old one (the same folder, so the replacement is atomic) and deletes itself.

#include <QString>

// The script; its arguments are the pid to wait for, the new executable and the old one.
QString Skript_predani();

// Writes the script as "aktualizace.sh" beside `program` and starts it with an argument list;
// false when it could not be written or started, or `pid` names no process.
bool Spustit_predani(const QString& program, const QString& novy, qint64 pid);

// Whether the program may replace its own executable: its folder is writable by the user. A
// folder such as /usr/bin belongs to the system's package manager, which updates the program.
bool Lze_aktualizovat_sam(const QString& program);
