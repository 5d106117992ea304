#pragma once
// kinotrax-cli statistika: the statistics dialog's figures for the films that pass the filters, as
// JSON: "souhrn", the summary lines with the actors' number; "zanry", "zeme", "reziseri", "herci",
// "roky", [value, count] pairs in the tables' default order.

#include <QStringList>
#include <QTextStream>

int Statistika_seznamu(const QStringList& a, QTextStream& out, QTextStream& err);
