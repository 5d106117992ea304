/*
 * Runs the statistika verb. It opens the filtered films and computes the statistics tables over
 * the selected rows. Actors are counted separately, and their number is added to the summary
 * lines. Everything is printed as one indented JSON object.
 */
#include "cli/prikaz_statistika.h"

#include "cli/volby_filtru.h"

#include "browse/statistika.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Each frequency becomes a [value, count] pair in the table's order; e.g. a Cetnost with hodnota
// "drama" and pocet 12 becomes ["drama", 12].
QJsonArray Json(const Cetnosti& tabulka)
{
    QJsonArray a;
    for (const Cetnost& c : tabulka)
        a.append(QJsonArray{c.hodnota, c.pocet});
    return a;
}

}  // namespace

int Statistika_seznamu(const QStringList& a, QTextStream& out, QTextStream& err)
{
    const Vybrane_filmy vybrane = Otevrit_vybrane(a, err);
    if (vybrane.kod)
        return vybrane.kod;
    const std::vector<Radek_filmu>& filmy = vybrane.seznam->tabulka.Radky();
    const std::vector<int>& radky = vybrane.radky;
    // The hd and serial filter conditions are passed on to the computation as well as having
    // selected the rows.
    Statistika s = Spocitat_statistiku(filmy, radky, vybrane.volby.podminky.hd, vybrane.volby.podminky.serial);
    const Cetnosti herci = Spocitat_herce(Bunky_hercu(filmy, radky));
    // The actors' number is the count of distinct entries in the actor table.
    Doplnit_pocet_hercu(s.souhrn, int(herci.size()));
    const QJsonObject o{{"souhrn", QJsonArray::fromStringList(s.souhrn)},
                        {"zanry", Json(s.zanry)},
                        {"zeme", Json(s.zeme)},
                        {"reziseri", Json(s.reziseri)},
                        {"herci", Json(herci)},
                        {"roky", Json(s.roky)}};
    out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
    out.flush();
    return 0;
}
