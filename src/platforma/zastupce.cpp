#include "platforma/zastupce.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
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

// A theme icon every desktop has; the program carries no icon file of its own.
const QString ikona_zastupce = QStringLiteral("video-x-generic");

}  // namespace

Slozky_zastupce Systemove_slozky_zastupce()
{
    return {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QStringLiteral("/usr/share/applications")};
}

QString Nazev_zastupce() { return QStringLiteral("kinotrax.desktop"); }

QString Obsah_zastupce(const QString& program, const QString& pracovni_slozka, const QString& ikona)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kinotrax\n"
                          "Exec=%1\n"
                          "Path=%2\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "Categories=AudioVideo;Video;\n")
        .arg(Argument_exec(program), Hodnota_retezce(pracovni_slozka), Hodnota_retezce(ikona));
}

bool Vytvorit_zastupce(const QString& slozka, const QString& program, const QString& pracovni_slozka)
{
    if (slozka.isEmpty() || !QDir().mkpath(slozka))
        return false;
    QSaveFile soubor(QDir(slozka).filePath(Nazev_zastupce()));
    if (!soubor.open(QIODevice::WriteOnly))
        return false;
    soubor.write(Obsah_zastupce(program, pracovni_slozka, ikona_zastupce).toUtf8());
    if (!soubor.commit())
        return false;
    // File managers start a launcher on the desktop only when it is executable.
    QFile::setPermissions(soubor.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return true;
}
