#pragma once
// kinotrax-cli export: the printed page of the films that pass the filters, as HTML and
// optionally printed to PDF with the default header and footer.

#include <QStringList>
#include <QTextStream>

int Exportovat(const QStringList& a, QTextStream& out, QTextStream& err);
