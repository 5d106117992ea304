/*
 * Groups a year frequency table into chart bars. Values that parse as positive integers are summed
 * per year in an ordered map, which also merges duplicates such as " 1999" and "1999". The bars
 * then run from the first year to the last in steps of 1 or 10, with empty years included.
 */
#include "browse/grafy_statistiky.h"

#include <map>

std::vector<Pruh_roku> Pruhy_roku(const Cetnosti& roky)
{
    std::map<int, int> podle_roku;
    for (const Cetnost& c : roky) {
        bool cislo = false;
        const int rok = c.hodnota.trimmed().toInt(&cislo);
        if (cislo && rok > 0)
            podle_roku[rok] += c.pocet;
    }
    if (podle_roku.empty())
        return {};
    const int prvni = podle_roku.begin()->first, posledni = podle_roku.rbegin()->first;
    // Years 1931 and 1995 span 64 > 60, so each bar covers 10 years: the first bar starts at 1931
    // - 1 = 1930, and the bars run "1930–1939" through "1990–1999".
    const int delka = posledni - prvni > nejdelsi_rozpeti_let ? 10 : 1;
    std::vector<Pruh_roku> pruhy;
    for (int od = prvni - prvni % delka; od <= posledni; od += delka) {
        Pruh_roku p{QString::number(od), 0, od, od + delka - 1};
        if (delka > 1)
            p.popisek += QStringLiteral("–") + QString::number(p.az);
        // Each bar sums the map entries from od through az.
        for (auto it = podle_roku.lower_bound(od); it != podle_roku.end() && it->first <= p.az; ++it)
            p.pocet += it->second;
        pruhy.push_back(p);
    }
    return pruhy;
}
