#include "platforma/cesty.h"

QChar Oddelovac_cesty(Styl_cesty styl) { return styl == Styl_cesty::windows ? u'\\' : u'/'; }

QString Nazev_vedlejsiho_souboru(const QString& cesta_seznamu, Styl_cesty styl)
{
    QString nazev = cesta_seznamu.left(qMax(0, cesta_seznamu.size() - 4));
    nazev.replace(Oddelovac_cesty(styl), u'~');
    if (styl == Styl_cesty::windows && nazev.size() >= 2)
        nazev[1] = u'~';
    return nazev;
}

QString Cesta_seznamu_z_nazvu(const QString& nazev, Styl_cesty styl)
{
    QString cesta = nazev;
    if (styl == Styl_cesty::windows && cesta.size() >= 2)
        cesta[1] = u':';
    cesta.replace(u'~', Oddelovac_cesty(styl));
    return cesta + QStringLiteral(".xls");
}
