/*
 * Parses the actors cell into name and key views without copying text; Herci_z_bunky turns those
 * views into owned strings.
 */
#include "list/herci.h"

std::vector<Polozka_herce> Polozky_hercu(QStringView bunka, int nejvic)
{
    std::vector<Polozka_herce> herci;
    if (bunka.isEmpty())
        return herci;
    // One row per comma, as the cell is written; the blank after a comma is not part of a name.
    for (QStringView polozka : bunka.tokenize(QLatin1Char(','))) {
        // The limit is checked before each item, so a nejvic of 0 gives no items.
        if (nejvic >= 0 && int(herci.size()) >= nejvic)
            break;
        while (polozka.startsWith(QLatin1Char(' ')))
            polozka = polozka.mid(1);
        Polozka_herce h;
        // Example: "Name (k1)" gives jmeno "Name" and klic "k1". Without " (", the whole item is
        // the name and the key is empty.
        const qsizetype zavorka = polozka.indexOf(QLatin1String(" ("));
        if (zavorka < 0) {
            h.jmeno = polozka;
        } else {
            h.jmeno = polozka.left(zavorka);
            const qsizetype konec = polozka.indexOf(QLatin1Char(')'), zavorka + 2);
            // With no closing bracket, the key runs to the end of the item.
            h.klic = konec < 0 ? polozka.mid(zavorka + 2) : polozka.mid(zavorka + 2, konec - zavorka - 2);
        }
        herci.push_back(h);
    }
    return herci;
}

std::vector<Herec> Herci_z_bunky(const QString& bunka, int nejvic)
{
    std::vector<Herec> herci;
    for (const Polozka_herce& p : Polozky_hercu(bunka, nejvic))
        herci.push_back({p.jmeno.toString(), p.klic.toString()});
    return herci;
}
