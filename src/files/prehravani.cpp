#include "files/prehravani.h"

#include "files/soubory_filmu.h"
#include "list/seznam.h"

#include <algorithm>
#include <climits>

int Interval_zhlednuti_ms(const QString& min_delka)
{
    constexpr qint64 minuta = 60000;
    bool cislo = false;
    const qint64 minut = min_delka.trimmed().toLongLong(&cislo);
    if (!cislo || minut <= 0)
        return int(minuta);
    // ⌈0.9 × minutes⌉ in whole numbers; a timer waits at most about 24 days.
    return int(std::min<qint64>((9 * std::min<qint64>(minut, 1'000'000) + 9) / 10 * minuta, INT_MAX));
}

QString Presunout_na_zacatek(const QString& soubory, int index)
{
    const Misto_zaznamu m = Misto_polozky(soubory, index);
    if (m.od < 0)
        return soubory;
    QString zaznam = soubory.mid(m.od, m.delka);
    if (!zaznam.endsWith(u'|'))
        zaznam += u'|';  // a last entry without its "|" gets one in front of the others
    return zaznam + soubory.left(m.od) + soubory.mid(m.od + m.delka);
}

void Oznacit_zhlednuty(Seznam& seznam, int radek, const QDate& dnes)
{
    if (radek < 0 || radek >= seznam.Pocet_filmu())
        return;
    seznam.tabulka.Nastavit_bunku(radek, Sloupec::watched, dnes.toString(QStringLiteral("yyyyMM")));
    seznam.Prepnout_zmeneno(true, radek);
}
