#pragma once
// Writing a whole file in one step: beside the target, then renamed over it only when every byte
// is on the disk. A full disk must not replace a good file with a short or empty one.

#include <QByteArray>
#include <QString>

class QSaveFile;

// Commits `soubor` (opened for writing, `velikost` bytes written) only after its buffered bytes
// reached the file and the file has exactly that size; otherwise drops it and returns false.
bool Potvrdit_zapis(QSaveFile& soubor, qint64 velikost);

// Writes `data` as the whole content of `cesta`; false (and `cesta` as it was) on any failure.
bool Zapsat_cely_soubor(const QString& cesta, const QByteArray& data);
