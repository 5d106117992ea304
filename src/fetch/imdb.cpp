#include "fetch/imdb.h"

#include "fetch/texty.h"

namespace {

// The four characters after a marker. JSON written across lines puts blanks and a quote first.
QString Ctyri_znaky_po(const QString& s, qsizetype od)
{
    while (od < s.size() && (s.at(od).isSpace()))
        ++od;
    if (od < s.size() && s.at(od) == QLatin1Char('"'))
        ++od;
    return s.mid(od, 4);
}

// The text before the first of `konce`.
QString Po_konec(QString s, std::initializer_list<QChar> konce)
{
    for (const QChar konec : konce)
        if (const qsizetype k = s.indexOf(konec); k >= 0)
            s.truncate(k);
    return s;
}

// A rating as the list keeps it, in tenths without the point: "7.8" and "7,8" → "78", a whole
// "8" → "80", "10" → "100". Anything else ("null", "N/A": a title nobody rated yet) is no rating.
QString Desetiny(const QString& cislo)
{
    qsizetype tecka = cislo.indexOf(QLatin1Char('.'));
    if (tecka < 0)
        tecka = cislo.indexOf(QLatin1Char(','));
    if (tecka >= 0)
        return cislo.left(tecka) + cislo.mid(tecka + 1, 1);
    bool ok = false;
    const int cele = cislo.toInt(&ok);
    return ok && cele >= 0 && cele <= 10 ? QString::number(cele * 10) : QString();
}

} // namespace

Vysledek_imdb Precist_hodnoceni_imdb(const QString& stranka)
{
    Vysledek_imdb v;
    if (Je_kontrola_robota(stranka))
        return v;
    v.ziskana = true;

    const QString json = QStringLiteral("aggregateRating\":");
    const QString span = QStringLiteral("<span itemprop=\"ratingValue\">");
    if (const qsizetype a = stranka.indexOf(json); a >= 0) {
        const QString znacka = QStringLiteral("ratingValue\":");
        const qsizetype r = stranka.indexOf(znacka, a);
        if (r < 0)
            return v;
        v.hodnoceni = Desetiny(Po_konec(Ctyri_znaky_po(stranka, r + znacka.size()), {u'}', u'"', u',', u' ', u'\n'}));
        return v;
    }
    // Pages in some locales write a decimal comma ("9,3").
    if (const qsizetype s = stranka.indexOf(span); s >= 0)
        v.hodnoceni = Desetiny(Po_konec(stranka.mid(s + span.size(), 4), {u'<'}));
    return v;
}

QString Adresa_imdb_ke_stazeni(const QString& adresa)
{
    return QString(adresa).remove(QLatin1String("combined"));
}
