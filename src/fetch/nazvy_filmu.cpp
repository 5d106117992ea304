/*
 * Pulls a film's alternative names out of the raw text of its ČSFD page by plain string searching.
 * The Czech title comes from the title meta data and goes first. The other names come from the
 * list found after a fixed offset into the page, each paired with its country and that country's
 * flag code from Kod_vlajky.
 */
#include "fetch/nazvy_filmu.h"

#include "fetch/texty.h"
#include "fetch/vlajky.h"

namespace {

// The list of names lies after the page's header.
constexpr qsizetype zacatek_seznamu = 5000;

// The text of the title meta data, "Název (2018) | ČSFD.cz" (older pages without the site),
// without the year and the kind of the film.
QString Cesky_nazev(const QString& stranka)
{
    const QString znacka = QStringLiteral("title\" content=\"");
    const qsizetype z = stranka.indexOf(znacka);
    if (z < 0)
        return {};
    QString nazev = stranka.mid(z + znacka.size());
    // Example: "Název (2018) | ČSFD.cz" is cut at " |" to "Název (2018)", and the chop below then
    // leaves "Název".
    qsizetype konec = nazev.size();
    for (const QString& k : {QStringLiteral("\">"), QStringLiteral(" |")})
        if (const qsizetype i = nazev.indexOf(k); i >= 0 && i < konec)
            konec = i;
    nazev = nazev.left(konec);
    nazev.chop(7);  // " (2018)"
    for (const char16_t* druh : {u"(video film)", u"(TV film)", u"(TV seriál)", u"(TV pořad)", u"(divadlo)",
                                 u"(koncert)", u"(studentský film)", u"(amatérský film)"}) {
        const QString d = QString::fromUtf16(druh);
        if (const qsizetype i = nazev.indexOf(d); i >= 0)
            nazev.remove(i, d.size());
    }
    return Nahradit_znaky(Nahradit_znaky(nazev));
}

}  // namespace

QList<Nazev_filmu> Precist_nazvy_filmu(const QString& stranka, const Radek_nazvu& radek)
{
    QList<Nazev_filmu> nazvy;
    const QString cesky = Cesky_nazev(stranka);
    // The Czech title gets the fixed country Česko and code CZ instead of a Kod_vlajky lookup.
    if (!cesky.isEmpty() && !radek.cil.contains(QLatin1String("\">")) && radek.cil != cesky)
        nazvy.append({QStringLiteral("Česko"), QStringLiteral("CZ"), cesky});

    const QString zbytek = stranka.mid(zacatek_seznamu);
    const qsizetype n = zbytek.indexOf(QLatin1String("names\">"));
    if (n < 0)
        return nazvy;
    QString seznam = zbytek.mid(n + 10);
    if (const qsizetype ul = seznam.indexOf(QLatin1String("</ul")); ul >= 0)
        seznam.truncate(ul + 1);

    const QString znacka = QStringLiteral("title=");
    for (qsizetype t = seznam.indexOf(znacka); t >= 0; t = seznam.indexOf(znacka)) {
        // Each pass drops the text up to and including the found title=" (six characters plus the
        // quote). The next search therefore always starts at the front of what remains.
        seznam = seznam.mid(t + 7);
        const QString zeme = seznam.left(seznam.indexOf(u'"'));
        const qsizetype obrazek = seznam.indexOf(QLatin1String("/>"));
        if (obrazek < 0)
            break;
        seznam = seznam.mid(obrazek + 2);
        const qsizetype konec = seznam.indexOf(u'<');
        const QString nazev = Nahradit_znaky((konec < 0 ? seznam : seznam.left(konec)).trimmed());
        if (nazev.isEmpty() || nazev == radek.nazev || nazev == radek.originalni_nazev)
            continue;
        // This also drops a name equal to the Czech title added above.
        if (std::any_of(nazvy.cbegin(), nazvy.cend(), [&](const Nazev_filmu& f) { return f.nazev == nazev; }))
            continue;
        nazvy.append({zeme, Kod_vlajky(zeme), nazev});
    }
    return nazvy;
}
