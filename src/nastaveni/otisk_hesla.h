#pragma once
// The web application's password is never kept or sent as typed: the stored value is the
// lower-case hexadecimal SHA-512 digest of its UTF-8 bytes.

#include <QString>

// The digest of a typed password; empty for one of five characters or fewer (no password yet).
QString Otisk_hesla_webu(const QString& heslo);
