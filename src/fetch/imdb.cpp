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

bool Je_cislo(const QString& s, int* hodnota)
{
    bool ok = false;
    *hodnota = s.toInt(&ok);
    return ok && !s.isEmpty();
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
        const QString c = Ctyri_znaky_po(stranka, r + znacka.size());
        if (const qsizetype tecka = c.indexOf(QLatin1Char('.')); tecka >= 0) {
            v.hodnoceni = c.left(tecka) + c.mid(tecka + 1, 1);
            return v;
        }
        // A whole number ("8}," or "8\"" when quoted) is a rating with zero tenths.
        QString cele = c;
        for (const QChar konec : {QChar(u'}'), QChar(u'"'), QChar(u','), QChar(u' '), QChar(u'\n')})
            if (const qsizetype k = cele.indexOf(konec); k >= 0)
                cele = cele.left(k);
        // Anything else ("null", "N/A": a title nobody rated yet) is no rating.
        int n = 0;
        if (Je_cislo(cele, &n))
            v.hodnoceni = n < 10 ? cele + QLatin1Char('0') : cele;
        return v;
    }
    if (const qsizetype s = stranka.indexOf(span); s >= 0) {
        const QString c = stranka.mid(s + span.size(), 4);
        // Pages in some locales write a decimal comma ("9,3").
        qsizetype tecka = c.indexOf(QLatin1Char('.'));
        if (tecka < 0)
            tecka = c.indexOf(QLatin1Char(','));
        if (tecka >= 0)
            v.hodnoceni = c.left(tecka) + c.mid(tecka + 1, 1);
        else
            v.hodnoceni = c.left(c.indexOf(QLatin1Char('<')) < 0 ? c.size() : c.indexOf(QLatin1Char('<')));
    }
    return v;
}

QString Adresa_imdb_ke_stazeni(const QString& adresa)
{
    return QString(adresa).remove(QLatin1String("combined"));
}
