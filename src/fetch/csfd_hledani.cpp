#include "fetch/csfd_hledani.h"

#include "fetch/procistit_nazev.h"
#include "fetch/texty.h"
#include "zaklad/sluzby.h"

namespace {

const QString znacka_vysledku = QStringLiteral("i><a href=\"/film/");

// One result from a text that starts right after its marker.
Vysledek_hledani_slot Precist_slot(const QString& t)
{
    Vysledek_hledani_slot slot;

    if (const qsizetype z = t.indexOf(QLatin1String("\">")); z >= 0) {
        const qsizetype k = t.indexOf(QLatin1String("</"), z + 2);
        if (k >= 0)
            slot.nazev = Nahradit_znaky(t.mid(z + 2, k - z - 2));
    }

    // The other name sits in a window of the result's header (1-based from character 64).
    const qsizetype konec_divu = t.indexOf(QLatin1String("</div>")) + 1;
    const qsizetype delka_okna = konec_divu - 70;
    if (delka_okna > 0 && t.size() > 63) {
        const QString okno = t.mid(63, delka_okna);
        const qsizetype s = okno.indexOf(QLatin1String("class=\"search-name\""));
        if (s >= 0) {
            // After `class="search-name">(`; the closing ")<" is looked for from one further on.
            const qsizetype zacatek = s + 21;
            const qsizetype k = okno.indexOf(QLatin1String(")<"), s + 21);
            if (k >= zacatek)
                slot.jiny_nazev = Nahradit_znaky(okno.mid(zacatek, k - zacatek));
        }
    }

    // The info without its parentheses: "(1999)" gives "1999"; only within this result, since
    // a result without a year must not take the next one's.
    const qsizetype dalsi = t.indexOf(znacka_vysledku);
    if (const qsizetype u = t.indexOf(QLatin1String("\"info\">(")); u >= 0 && (dalsi < 0 || u < dalsi)) {
        const qsizetype k = t.indexOf(QLatin1String("</"), u);
        const qsizetype zacatek = u + 8;
        if (k - 1 > zacatek)
            slot.info = t.mid(zacatek, k - 1 - zacatek);
    }

    const qsizetype uvozovka = t.indexOf(QLatin1Char('"'));
    slot.adresa = Koren_CSFD() + QLatin1String("/film/") + (uvozovka < 0 ? t : t.left(uvozovka));
    return slot;
}

} // namespace

QString Hledany_nazev(const QString& nazev)
{
    return Procistit_nazev(nazev);
}

QString Adresa_hledani(const QString& nazev)
{
    QString q = Procistit_nazev(nazev);
    q.replace(QLatin1Char(' '), QLatin1Char('+'));
    q.replace(QLatin1Char('-'), QLatin1Char('+'));
    q.replace(QLatin1Char('_'), QLatin1Char('+'));
    q.replace(QLatin1Char('.'), QLatin1Char('+'));
    q = Odstranit_diakritiku(q);
    // "&" would end the query's value; "%" and "#" would be read as an escape and as the start
    // of a fragment, cutting the name.
    q.replace(QLatin1String("%"), QLatin1String("%25"));
    q.replace(QLatin1String("&"), QLatin1String("%26"));
    q.replace(QLatin1String("#"), QLatin1String("%23"));
    return Koren_CSFD() + QLatin1String("/hledat/?q=") + q;
}

Vysledek_hledani Precist_vysledky_hledani(const QString& stranka, const QString& hledany_nazev)
{
    Vysledek_hledani v;
    if (Je_kontrola_robota(stranka))
        return v;
    v.ziskana = true;
    if (!stranka.contains(QStringLiteral("Výsledky vyhledávání: ")))
        return v;
    v.nalezeno = true;

    // The page's head and navigation hold no results.
    QString t = stranka.mid(8499);
    for (int k = 0; k < 4; ++k) {
        const qsizetype z = t.indexOf(znacka_vysledku);
        if (z < 0)
            break;
        t = t.mid(z + znacka_vysledku.size());
        v.sloty[size_t(k)] = Precist_slot(t);
        const QString& info = v.sloty[size_t(k)].info;
        if (!info.isEmpty() && hledany_nazev.contains(info))
            v.vybrany = k;
        t = t.mid(299);
    }
    if (t.contains(znacka_vysledku))
        v.zbytek = t.mid(149);
    return v;
}

Vysledek_hledani Dalsi_vysledky(const QString& zbytek)
{
    Vysledek_hledani v;
    v.ziskana = true;
    v.nalezeno = true;
    v.vybrany = 0;
    QString t = zbytek;
    for (int i = 0; i < 4; ++i) {
        const qsizetype z = t.indexOf(znacka_vysledku);
        if (z < 0)
            break;
        t = t.mid(z + znacka_vysledku.size());
        v.sloty[size_t(i)] = Precist_slot(t);
        t = t.mid(299);
    }
    if (t.contains(znacka_vysledku))
        v.zbytek = t;
    return v;
}
