#pragma once
// The error log "chyby.log" in the data folder: deleted at every start, appended to during the run.

#include <QString>

void Smazat_log_chyb();
// Appends one entry: local time "yyyy-mm-dd hh:nn:ss", the subject (may hold a line break),
// the error message, an empty line; CR LF line ends. Safe to call from any thread.
// Returns false when the log cannot be opened or written.
bool Zapsat_chybu(const QString& predmet, const QString& chyba);
