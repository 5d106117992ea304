#pragma once
// kinotrax-cli prohledat and kontrola: the scan of a list's watched folders and the check of its
// films' files.

#include <QStringList>
#include <QTextStream>

int Prohledat(const QString& cesta, QTextStream& out, QTextStream& err);
// `argumenty` without the verb: SEZNAM.xls [--rezim 0|2|3] [--disk ano|ne].
int Kontrola(const QStringList& argumenty, QTextStream& out, QTextStream& err);
