#pragma once
// The verbs of kinotrax-cli. Each returns the process exit code: 0 done, 1 failed, 2 wrong arguments.

#include <QStringList>
#include <QTextStream>

// Every verb but "export", which runs in a module of its own (cli/nacteni_exportu.h).
int Spustit_prikaz(const QStringList& argumenty, QTextStream& out, QTextStream& err);

// A verb's wrong arguments: the reason and the usage on `err`; gives exit code 2.
int Spatne_argumenty(const QString& prikaz, const QString& proc, QTextStream& err);
