/*
 * Finds ČSFD film numbers in a row's address cell, indexes the table by them, and builds the
 * address cell for a downloaded film. Cisla_filmu is the one parser, used by Index_filmu and by
 * the callers that check a row's numbers.
 */
#include "sync/identita_filmu.h"

#include "list/tabulka_filmu.h"
#include "zaklad/sluzby.h"

#include <algorithm>

bool Je_cislo_filmu(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Znacka_filmu() { return Host_korene(Koren_CSFD()) + QStringLiteral("/film/"); }

QStringList Cisla_filmu(const QString& url, const QString& znacka)
{
    QStringList cisla;
    // Every occurrence of the marker is tried, so a cell holding several addresses yields several
    // numbers.
    for (qsizetype i = url.indexOf(znacka); i >= 0; i = url.indexOf(znacka, i + 1)) {
        qsizetype konec = i + znacka.size();
        while (konec < url.size() && url.at(konec) >= u'0' && url.at(konec) <= u'9')
            ++konec;
        const qsizetype zacatek = i + znacka.size();
        if (konec == zacatek)
            continue;
        // The digits must end at the end of the cell, a '-' or a ';': ".../film/123-name" gives
        // "123", while ".../film/123x" gives nothing.
        if (konec == url.size() || url.at(konec) == u'-' || url.at(konec) == u';')
            cisla << url.mid(zacatek, konec - zacatek);
    }
    return cisla;
}

Index_filmu::Index_filmu(const Tabulka_filmu& tabulka)
{
    const QString znacka = Znacka_filmu();
    radky.reserve(tabulka.Pocet_filmu());
    // value(cislo, r) puts back a row already stored, so the first row with a number wins over
    // later duplicates.
    for (int r = 0; r < tabulka.Pocet_filmu(); ++r)
        for (const QString& cislo : Cisla_filmu(tabulka.Bunka(r, Sloupec::url), znacka))
            radky.insert(cislo, radky.value(cislo, r));
}

QString Adresa_stazeneho_filmu(const QString& cislo, const QString& imdb)
{
    QString adresa = QStringLiteral("https://") + Host_korene(Koren_CSFD()) + QStringLiteral("/film/") + cislo;
    if (!imdb.isEmpty())
        adresa += QStringLiteral(";http://") + Host_korene(Koren_IMDb()) + QStringLiteral("/title/tt") + imdb +
                  QStringLiteral("/combined");
    return adresa;
}
