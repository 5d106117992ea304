#pragma once
// The verbs of kinotrax-cli. Each returns the process exit code: 0 done, 1 failed, 2 wrong arguments.

#include <QStringList>
#include <QTextStream>

int Spustit_prikaz(const QStringList& argumenty, QTextStream& out, QTextStream& err);
