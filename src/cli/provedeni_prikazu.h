#pragma once
// Running a verb in the process's application: its output on stdout, its messages on stderr,
// and an output that could not be written in full reported as a failure.

#include <QStringList>
#include <QTextStream>

class QCoreApplication;

using Prikaz = int (*)(const QStringList& argumenty, QTextStream& out, QTextStream& err);

// `prikaz` with the program's arguments after its name; gives the exit code.
int Provest_prikaz(const QCoreApplication& aplikace, Prikaz prikaz);
