/*
 * Turns a typed web password into the lower-case hex SHA-512 digest of its UTF-8 bytes, or an
 * empty string when it is five characters or shorter.
 */
#include "nastaveni/otisk_hesla.h"

#include <QCryptographicHash>

QString Otisk_hesla_webu(const QString& heslo)
{
    if (heslo.size() <= 5)
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(heslo.toUtf8(), QCryptographicHash::Sha512).toHex());
}
