#pragma once
// Reading the program's own small files (settings, side files) safely: a FIFO would block the
// read for ever and a link to a device such as /dev/zero would fill the memory.

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of `cesta`; none when it is missing, not a regular file (a folder, a FIFO, a
// device, a link to one), bigger than `max_bajtu` or unreadable.
std::optional<QByteArray> Precist_maly_soubor(const QString& cesta, qint64 max_bajtu);
