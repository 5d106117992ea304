#pragma once
// kinotrax-cli kopirovat: what Ctrl+C puts on the clipboard for the films that pass the filters.

#include <QStringList>
#include <QTextStream>

int Kopirovat(const QStringList& a, QTextStream& out, QTextStream& err);
