#include "platforma/zastupce.h"

#include "platforma/vzor_zastupce.h"
#include "platforma/zapis_souboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The escapes every string value of a desktop entry needs.
QString Hodnota_retezce(const QString& s)
{
    QString v;
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'\\': v += QStringLiteral("\\\\"); break;
        case u'\n': v += QStringLiteral("\\n"); break;
        case u'\t': v += QStringLiteral("\\t"); break;
        case u'\r': v += QStringLiteral("\\r"); break;
        default: v += c;
        }
    }
    return v;
}

// One argument of the Exec key: always quoted (a path may hold any reserved character), the
// quoting escapes inside, "%" doubled so it is not taken for a field code; the string escapes
// are applied on top, so a backslash ends up as four.
QString Argument_exec(const QString& argument)
{
    QString q;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            q += u'\\';
        q += c;
    }
    q.replace(u'%', QStringLiteral("%%"));
    return Hodnota_retezce(u'"' + q + u'"');
}

}  // namespace

Slozky_zastupce Systemove_slozky_zastupce()
{
    return {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QStringLiteral("/usr/share/applications")};
}

QString Nazev_zastupce() { return QStringLiteral("kinotrax.desktop"); }

QString Ikona_zastupce(const QString& slozka_programu)
{
    // An installed program has its icon in the theme beside it; a copy run from elsewhere takes a
    // theme icon every desktop has.
    const bool nainstalovana
        = QFile::exists(QDir(slozka_programu).filePath(QStringLiteral("../share/icons/hicolor/scalable/apps/kinotrax.svg")));
    return nainstalovana ? QStringLiteral("kinotrax") : QStringLiteral("video-x-generic");
}

QString Obsah_zastupce(const QString& program, const QString& pracovni_slozka, const QString& ikona)
{
    QString obsah;
    for (const QString& radek : QString::fromUtf8(vzor_zastupce).split(u'\n', Qt::SkipEmptyParts)) {
        if (radek.startsWith(QLatin1String("Exec=")))
            obsah += QStringLiteral("Exec=%1\nPath=%2\n").arg(Argument_exec(program), Hodnota_retezce(pracovni_slozka));
        else if (radek.startsWith(QLatin1String("Icon=")))
            obsah += QStringLiteral("Icon=%1\n").arg(Hodnota_retezce(ikona));
        else
            obsah += radek + u'\n';
    }
    return obsah;
}

bool Vytvorit_zastupce(const QString& slozka, const QString& program, const QString& pracovni_slozka)
{
    if (slozka.isEmpty() || !QDir().mkpath(slozka))
        return false;
    const QString cesta = QDir(slozka).filePath(Nazev_zastupce());
    if (!Zapsat_cely_soubor(cesta, Obsah_zastupce(program, pracovni_slozka, Ikona_zastupce(QFileInfo(program).path())).toUtf8()))
        return false;
    // File managers start a launcher on the desktop only when it is executable.
    QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}
