#pragma once
// kinotrax-cli synchronizovat: the program's synchronisation of a list with the web application.

#include <QTextStream>

int Synchronizovat(const QString& cesta, bool jen_kontrola, QTextStream& out, QTextStream& err);
