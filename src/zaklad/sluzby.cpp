/*
 * Resolves the roots of the web services: an environment variable overrides each build-time
 * default unless it holds only spaces, and every root is trimmed and loses its trailing slashes.
 */
#include "zaklad/sluzby.h"

#include <QUrl>

namespace {

QString Hodnota(const char* promenna, const char* vychozi)
{
    QString s = qEnvironmentVariable(promenna);
    if (s.trimmed().isEmpty())
        s = QString::fromUtf8(vychozi);
    s = s.trimmed();
    // Paths are appended with their own leading "/".
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

QString Koren_CSFD() { return Hodnota("KINOTRAX_CSFD_URL", KINOTRAX_CSFD_URL); }
QString Koren_CSFD_obrazky() { return Hodnota("KINOTRAX_CSFD_IMG_URL", KINOTRAX_CSFD_IMG_URL); }
QString Koren_CSFD_prihlaseni() { return Hodnota("KINOTRAX_CSFD_LOGIN_URL", KINOTRAX_CSFD_LOGIN_URL); }
QString Koren_IMDb() { return Hodnota("KINOTRAX_IMDB_URL", KINOTRAX_IMDB_URL); }
QString Koren_IMDb_navrhy() { return Hodnota("KINOTRAX_IMDB_SUGGEST_URL", KINOTRAX_IMDB_SUGGEST_URL); }
QString Koren_webu() { return Hodnota("KINOTRAX_WEB_URL", KINOTRAX_WEB_URL); }

QStringList Adresy_aktualizaci()
{
    QStringList vysledek;
    // The update list is separated by semicolons; pieces that are empty or only spaces are
    // dropped, e.g. "a/; ;b" gives "a" and "b".
    const QString s = qEnvironmentVariable("KINOTRAX_UPDATE_URLS").trimmed().isEmpty()
                          ? QString::fromUtf8(KINOTRAX_UPDATE_URLS)
                          : qEnvironmentVariable("KINOTRAX_UPDATE_URLS");
    for (QString a : s.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        a = a.trimmed();
        while (a.endsWith(QLatin1Char('/')))
            a.chop(1);
        if (!a.isEmpty())
            vysledek << a;
    }
    return vysledek;
}

QString Host_korene(const QString& koren)
{
    return QUrl(koren).host();
}

QRegularExpression Vzor_adresy_filmu()
{
    // The root is escaped, so its dots match only dots; the pattern has no anchors, so it also
    // matches inside longer text.
    return QRegularExpression(QRegularExpression::escape(Koren_CSFD()) + QStringLiteral("/film/\\d+"));
}
