/*
 * Formats the built-in yymmddb version with its date and compares two versions as unsigned
 * numbers.
 */
#include "zaklad/verze.h"

QString Vestavena_verze() { return QStringLiteral(KINOTRAX_VERZE); }

QString Verze_s_datem(const QString& verze)
{
    return verze + QStringLiteral(" (") + verze.mid(4, 2) + QLatin1Char('/') + verze.mid(2, 2) + QStringLiteral("/20")
           + verze.left(2) + QLatin1Char(')');
}

bool Je_novejsi_verze(const QString& verze, const QString& nez)
{
    bool ok_verze = false, ok_nez = false;
    const qulonglong a = verze.toULongLong(&ok_verze);
    const qulonglong b = nez.toULongLong(&ok_nez);
    // A parsable version beats an unparsable one; two parsable versions compare numerically.
    return ok_verze && (!ok_nez || a > b);
}
