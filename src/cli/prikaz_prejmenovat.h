#pragma once
// kinotrax-cli prejmenovat: renames the files of all films of a list by the template.

#include <QStringList>
#include <QTextStream>

// `argumenty` without the verb: SEZNAM.xls --sablona "…" [--podle originalniho] [--slozky]
// [--ponechat REGEX] [--nasucho].
int Prejmenovat(const QStringList& argumenty, QTextStream& out, QTextStream& err);
