/*
 * Finds and starts the desktop's Matroska player. Prehravac_mkv asks xdg-mime for the default
 * desktop id, Najit_polozku_plochy turns it into a file in the applications folders, and
 * Cist_polozku_plochy reads that file's [Desktop Entry] values. Spusteni_polozky then turns the
 * Exec line into a program and argument list for Spustit_odpojene. Values are unescaped as they
 * are read, and Exec is split by its quoting rules before field codes are replaced, so a file path
 * with spaces stays one argument.
 */
#include "platforma/prehravac.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The escapes of a desktop entry's string values.
QString Bez_escape(const QString& hodnota)
{
    QString v;
    for (qsizetype i = 0; i < hodnota.size(); ++i) {
        // A backslash as the last character has nothing to escape and is kept; otherwise the pair
        // becomes one character, so "a\sb" gives "a b".
        if (hodnota[i] != u'\\' || i + 1 == hodnota.size()) {
            v += hodnota[i];
            continue;
        }
        // The index moves onto the escaped character here, so the loop continues after the pair.
        switch (hodnota[++i].unicode()) {
        case 's': v += u' '; break;
        case 'n': v += u'\n'; break;
        case 't': v += u'\t'; break;
        case 'r': v += u'\r'; break;
        default: v += hodnota[i];  // "\\" and anything else: the character itself
        }
    }
    return v;
}

// Arguments separated by spaces; inside double quotes a backslash takes the next character.
std::optional<QStringList> Rozdelit_exec(const QString& exec)
{
    QStringList argumenty;
    QString arg;
    // v_argumentu marks that an argument has started even while it is empty, so a quoted "" yields
    // an empty argument rather than nothing.
    bool v_argumentu = false, v_uvozovkach = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes, spaces belong to the argument and a backslash takes the next character
        // literally.
        if (v_uvozovkach) {
            if (c == u'"')
                v_uvozovkach = false;
            else if (c == u'\\' && i + 1 < exec.size())
                arg += exec[++i];
            else
                arg += c;
        } else if (c == u'"') {
            // A quote opens or continues the current argument, so x"y z" gives the single argument
            // xy z.
            v_uvozovkach = v_argumentu = true;
        } else if (c == u' ' || c == u'\t') {
            // A run of spaces or tabs ends at most one argument, because v_argumentu is cleared
            // after the first of them.
            if (v_argumentu)
                argumenty << arg;
            arg.clear();
            v_argumentu = false;
        } else {
            arg += c;
            v_argumentu = true;
        }
    }
    // An unclosed quote makes the whole line unusable.
    if (v_uvozovkach)
        return std::nullopt;
    if (v_argumentu)
        argumenty << arg;
    return argumenty;
}

}  // namespace

std::optional<Polozka_plochy> Cist_polozku_plochy(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    Polozka_plochy p;
    p.cesta = soubor;
    bool ve_skupine = false;
    while (!f.atEnd()) {
        const QString radek = QString::fromUtf8(f.readLine()).trimmed();
        // Only keys inside [Desktop Entry] count; any other group header switches reading off
        // until that header appears again.
        if (radek.startsWith(u'[')) {
            ve_skupine = radek == u"[Desktop Entry]";
            continue;
        }
        const qsizetype rovna_se = radek.indexOf(u'=');
        // Lines without "=" are skipped, keys other than the three used are ignored, and a
        // repeated key keeps its last value.
        if (!ve_skupine || rovna_se < 0)
            continue;
        const QString klic = radek.left(rovna_se).trimmed();
        const QString hodnota = Bez_escape(radek.mid(rovna_se + 1).trimmed());
        if (klic == u"Exec")
            p.exec = hodnota;
        else if (klic == u"Name")
            p.nazev = hodnota;
        else if (klic == u"Icon")
            p.ikona = hodnota;
    }
    // Exec is the only value required; an entry without it cannot start anything.
    if (p.exec.isEmpty())
        return std::nullopt;
    return p;
}

std::optional<Spusteni_programu> Spusteni_polozky(const Polozka_plochy& polozka, const QString& soubor)
{
    const std::optional<QStringList> casti = Rozdelit_exec(polozka.exec);
    // A line of only spaces splits into no parts and is refused like an unclosed quote.
    if (!casti || casti->isEmpty())
        return std::nullopt;
    QStringList argumenty;
    bool se_souborem = false;
    for (const QString& cast : *casti) {
        // A code standing alone becomes the file as a whole argument, so a path with spaces stays
        // one argument.
        if (cast == u"%f" || cast == u"%F" || cast == u"%u" || cast == u"%U") {
            argumenty << soubor;
            se_souborem = true;
            continue;
        }
        // %i gives two arguments, or none when the entry has no icon.
        if (cast == u"%i") {
            if (!polozka.ikona.isEmpty())
                argumenty << QStringLiteral("--icon") << polozka.ikona;
            continue;
        }
        QString arg;
        for (qsizetype i = 0; i < cast.size(); ++i) {
            // A "%" at the end of an argument is kept literally.
            if (cast[i] != u'%' || i + 1 == cast.size()) {
                arg += cast[i];
                continue;
            }
            switch (cast[++i].unicode()) {
            case '%': arg += u'%'; break;
            case 'c': arg += polozka.nazev; break;
            case 'k': arg += polozka.cesta; break;
            case 'f':
            case 'F':
            case 'u':
            case 'U':
                arg += soubor;
                se_souborem = true;
                break;
            default: break;  // deprecated or unknown codes
            }
        }
        // An argument that was only a dropped code goes with it.
        if (!arg.isEmpty() || cast.isEmpty())
            argumenty << arg;
    }
    if (!se_souborem)
        argumenty << soubor;
    // The list holds at least the file here (from a code or from the append just above), so
    // takeFirst always has an element.
    const QString program = argumenty.takeFirst();
    return Spusteni_programu{program, argumenty};
}

QString Najit_polozku_plochy(const QString& id)
{
    QStringList moznosti{id};
    // Each "-" after the first character is tried as a subfolder on its own: "kde-org-x.desktop"
    // also gives "kde/org-x.desktop" and "kde-org/x.desktop".
    for (qsizetype i = id.indexOf(u'-'); i > 0; i = id.indexOf(u'-', i + 1))
        moznosti << QString(id).replace(i, 1, u'/');
    // The id as given is tried first, and the first candidate found anywhere wins.
    for (const QString& m : moznosti) {
        const QString cesta = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, m);
        if (!cesta.isEmpty())
            return cesta;
    }
    return {};
}

std::optional<Spusteni_programu> Prehravac_mkv(const QString& soubor)
{
    QProcess dotaz;
    dotaz.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                               QStringLiteral("video/x-matroska")});
    // Waits at most 10 seconds. A program that cannot start, crashes or exits non-zero counts as
    // no answer.
    if (!dotaz.waitForFinished(10000) || dotaz.exitStatus() != QProcess::NormalExit || dotaz.exitCode() != 0)
        return std::nullopt;
    const QString id = QString::fromUtf8(dotaz.readAllStandardOutput()).trimmed();
    // A desktop id is a file name; anything else is no answer.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(u'/'))
        return std::nullopt;
    const QString cesta = Najit_polozku_plochy(id);
    if (cesta.isEmpty())
        return std::nullopt;
    const std::optional<Polozka_plochy> polozka = Cist_polozku_plochy(cesta);
    return polozka ? Spusteni_polozky(*polozka, soubor) : std::nullopt;
}

bool Spustit_odpojene(const Spusteni_programu& s) { return QProcess::startDetached(s.program, s.argumenty); }
