#include "fetch/tvurce.h"

#include "fetch/texty.h"
#include "zaklad/sluzby.h"

#include <algorithm>

Vysledek_tvurce Precist_stranku_tvurce(const QString& stranka)
{
    Vysledek_tvurce v;
    if (Je_kontrola_robota(stranka))
        return v;
    QString t = stranka.mid(4999);
    // Current pages put the photo in a header before the profile content; older ones inside it.
    qsizetype z = t.indexOf(QLatin1String("creator-profile-header"));
    if (z < 0)
        z = t.indexOf(QLatin1String("creator-profile-content"));
    if (z < 0)
        return v;
    v.ziskana = true;
    t = t.mid(z + 30);
    if (const qsizetype h1 = t.indexOf(QLatin1String("/h1")); h1 >= 0)
        t = t.left(std::max<qsizetype>(0, h1 - 50));
    if (t.contains(QLatin1String("empty-image")))
        return v;
    const qsizetype f = t.indexOf(QLatin1String("creator/photos"));
    if (f < 0)
        return v;
    t = t.mid(f + 15);
    const qsizetype u = t.indexOf(QLatin1Char('"'));
    const QString cesta = u < 0 ? t : t.left(u);
    const qsizetype tecka = cesta.indexOf(QLatin1Char('.'));
    if (cesta.isEmpty() || tecka < 0)
        return v;
    v.ma_fotku = true;
    v.cesta_fotky = cesta;
    v.pripona = cesta.mid(tecka + 1);
    v.adresa_fotky = Koren_CSFD_obrazky()
                   + QLatin1String("/cache/resized/w100h132crop/files/images/creator/photos/") + cesta;
    return v;
}

QString Soubor_fotky_herce(const QString& cislo_tvurce, const QString& pripona)
{
    if (cislo_tvurce.isEmpty())
        return {};
    // Photos are found again by the creator's number: a name the page's path would turn into
    // something else (a folder, a query, odd characters) is no name for one.
    const QString nazev = cislo_tvurce + QLatin1Char('.') + pripona;
    return Bezpecne_jmeno_souboru(nazev) == nazev ? nazev : QString();
}
