#include "fetch/texty.h"

#include <QList>

#include <algorithm>
#include <utility>

// The helpers below build their result in one pass over the text: a page may hold hundreds of
// thousands of tags or entities, and removing them one by one would move the rest each time.

QString Odstranit_HTML(const QString& s)
{
    QString vysledek;
    qsizetype od = 0;
    // With the tags before it gone, the next "<" is the first one, the one the rule looks at.
    for (qsizetype z = s.indexOf(QLatin1Char('<')); z >= 0; z = s.indexOf(QLatin1Char('<'), od)) {
        const qsizetype k = s.indexOf(QLatin1Char('>'), z + 1);
        if (k < 0)
            break;
        vysledek += QStringView(s).sliced(od, z - od);
        od = k + 1;
    }
    if (od == 0)
        return s;
    vysledek += QStringView(s).sliced(od);
    return vysledek;
}

QString Nahradit_vse(const QString& s, QStringView co, QStringView cim)
{
    QString vysledek;
    qsizetype od = 0;
    for (qsizetype i = s.indexOf(co); i >= 0; i = s.indexOf(co, od)) {
        vysledek += QStringView(s).sliced(od, i - od);
        vysledek += cim;
        od = i + co.size();
    }
    if (od == 0)
        return s;
    vysledek += QStringView(s).sliced(od);
    return vysledek;
}

QString Nahradit_znaky(const QString& s)
{
    if (!s.contains(QLatin1Char('&')))
        return s;
    constexpr QStringView amp = u"&amp;";
    constexpr QStringView apostrof = u"&#039;";
    QString vysledek;
    vysledek.reserve(s.size());
    for (qsizetype i = 0; i < s.size();) {
        if (QStringView(s).sliced(i).startsWith(amp)) {
            vysledek += QLatin1Char('&');
            i += amp.size();
        } else {
            vysledek += s.at(i++);
        }
        // The apostrophe is replaced in what the first replacement made, so "&amp;#039;" is one too.
        if (vysledek.endsWith(QLatin1Char(';')) && vysledek.endsWith(apostrof)) {
            vysledek.chop(apostrof.size());
            vysledek += QLatin1Char('\'');
        }
    }
    return vysledek;
}

QString Odstranit_posledni_mezery(const QString& s)
{
    // The walk only ever looks in front of what it deletes, so it runs on the untouched text and
    // collects the parts to leave out (from the end backwards), which one copy then skips.
    QList<std::pair<qsizetype, qsizetype>> vypustit;  // [from, to)
    qsizetype konec = s.size();
    for (;;) {
        const qsizetype k = konec > 0 ? s.lastIndexOf(QLatin1Char('>'), konec - 1) : -1;
        if (k < 0)
            break;
        const qsizetype z = s.lastIndexOf(QLatin1Char('<'), k);
        if (z < 0)
            break;
        const bool br = QStringView(s).sliced(z + 1, k - z - 1) == QLatin1String("br /");
        qsizetype zacatek = z;
        while (zacatek > 0 && s.at(zacatek - 1).isSpace())
            --zacatek;
        vypustit.append({zacatek, br ? k + 1 : z});
        // Another tag right in front continues the walk; any other character ends it.
        if (zacatek == 0 || s.at(zacatek - 1) != QLatin1Char('>'))
            break;
        konec = zacatek;
    }
    QString vysledek;
    vysledek.reserve(s.size());
    qsizetype od = 0;
    for (auto v = vypustit.crbegin(); v != vypustit.crend(); ++v) {
        vysledek += QStringView(s).sliced(od, v->first - od);
        od = v->second;
    }
    vysledek += QStringView(s).sliced(od);
    return vysledek;
}

namespace {

QChar Zakladni_pismeno(char16_t c)
{
    if (c >= 0xC0 && c <= 0xC4) return u'A';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c == 0xD1) return u'N';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    if (c == 0xDD) return u'Y';
    if (c >= 0xE0 && c <= 0xE4) return u'a';
    if (c >= 0xE8 && c <= 0xEB) return u'e';
    if (c >= 0xEC && c <= 0xEF) return u'i';
    if (c == 0xF1) return u'n';
    if (c >= 0xF2 && c <= 0xF6) return u'o';
    if (c >= 0xF9 && c <= 0xFC) return u'u';
    if (c == 0xFD) return u'y';
    switch (c) {
    case u'Ć': case u'Č': return u'C';
    case u'ć': case u'č': return u'c';
    case u'Ď': return u'D';
    case u'ď': return u'd';
    case u'Ě': return u'E';
    case u'ě': return u'e';
    case u'Ĺ': case u'Ľ': return u'L';
    case u'ĺ': case u'ľ': return u'l';
    case u'Ń': case u'Ň': return u'N';
    case u'ń': case u'ň': return u'n';
    case u'Ő': return u'O';
    case u'ő': return u'o';
    case u'Ŕ': case u'Ř': return u'R';
    case u'ŕ': case u'ř': return u'r';
    case u'Ś': case u'Š': return u'S';
    case u'ś': case u'š': return u's';
    case u'Ť': return u'T';
    case u'ť': return u't';
    case u'Ũ': case u'Ů': return u'U';
    case u'ũ': case u'ů': return u'u';
    case u'Ź': case u'Ž': return u'Z';
    case u'ź': case u'ž': return u'z';
    default: return QChar(c);
    }
}

} // namespace

QString Odstranit_diakritiku(QString s)
{
    for (QChar& c : s)
        c = Zakladni_pismeno(c.unicode());
    return s;
}

bool Je_kontrola_robota(const QString& stranka)
{
    // The challenge page of the Anubis proxy that ČSFD puts in front of its pages.
    return stranka.contains(QLatin1String("anubis_challenge"))
        || stranka.contains(QLatin1String("/.within.website/"))
        || stranka.contains(QStringLiteral("nejste robot!</title>"));
}

QString Text_stranky(const QByteArray& telo)
{
    return QString::fromUtf8(telo);
}

QString Bezpecne_jmeno_souboru(const QString& nazev)
{
    QString s = nazev;
    const qsizetype oddelovac = std::max(s.lastIndexOf(QLatin1Char('/')), s.lastIndexOf(QLatin1Char('\\')));
    if (oddelovac >= 0)
        s = s.mid(oddelovac + 1);
    QString vysledek;
    vysledek.reserve(s.size());
    for (const QChar c : s) {
        // Control characters and what Windows forbids in names never reach the file system.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("<>:\"|?*").contains(c))
            continue;
        vysledek += c;
    }
    vysledek = vysledek.trimmed();
    if (vysledek.size() > 200)
        vysledek.truncate(200);
    if (vysledek.isEmpty() || vysledek.startsWith(QLatin1Char('.')))
        return {};
    return vysledek;
}
