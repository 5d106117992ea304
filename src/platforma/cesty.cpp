#include "platforma/cesty.h"

#include <QCryptographicHash>

QChar Oddelovac_cesty(Styl_cesty styl) { return styl == Styl_cesty::windows ? u'\\' : u'/'; }

QString Nazev_vedlejsiho_souboru(const QString& cesta_seznamu, Styl_cesty styl)
{
    QString nazev = cesta_seznamu.left(qMax(0, cesta_seznamu.size() - 4));
    nazev.replace(Oddelovac_cesty(styl), u'~');
    if (styl == Styl_cesty::windows && nazev.size() >= 2)
        nazev[1] = u'~';
    if (nazev.toUtf8().size() <= max_bajtu_nazvu)
        return nazev;
    // Too long for a file name: the start of the path gives way to a short hash of the whole
    // name, so the name stays one list's own and still ends with the list's file name.
    const QString otisk = QString::fromLatin1(
        QCryptographicHash::hash(nazev.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    qsizetype zacatek = nazev.size();
    for (qsizetype bajtu = 0; zacatek > 0;) {
        const qsizetype znak = zacatek >= 2 && nazev[zacatek - 1].isLowSurrogate() ? 2 : 1;
        bajtu += QStringView(nazev).sliced(zacatek - znak, znak).toUtf8().size();
        if (bajtu > max_bajtu_nazvu - 10)
            break;
        zacatek -= znak;
    }
    return u'~' + otisk + u'~' + nazev.sliced(zacatek);
}

QString Cesta_seznamu_z_nazvu(const QString& nazev, Styl_cesty styl)
{
    QString cesta = nazev;
    if (styl == Styl_cesty::windows && cesta.size() >= 2)
        cesta[1] = u':';
    cesta.replace(u'~', Oddelovac_cesty(styl));
    return cesta + QStringLiteral(".xls");
}
