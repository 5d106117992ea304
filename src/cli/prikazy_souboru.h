#pragma once
// kinotrax-cli prohledat, kontrola, umisteni and media: the scan of a list's watched folders, the
// check of its films' files, the search for its missing files in a new folder tree, and what
// MediaInfo reads from one file.

#include <QStringList>
#include <QTextStream>

int Prohledat(const QString& cesta, QTextStream& out, QTextStream& err);
// `argumenty` without the verb: SEZNAM.xls [--rezim 0|2|3] [--disk ano|ne].
int Kontrola(const QStringList& argumenty, QTextStream& out, QTextStream& err);
// `argumenty` without the verb: SEZNAM.xls NOVA_SLOZKA [--nasucho].
int Umisteni(const QStringList& argumenty, QTextStream& out, QTextStream& err);
// `argumenty` without the verb: SOUBOR [--json].
int Media(const QStringList& argumenty, QTextStream& out, QTextStream& err);
