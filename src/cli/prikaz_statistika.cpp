#include "cli/prikaz_statistika.h"

#include "cli/otevreni_seznamu.h"

#include "browse/statistika.h"
#include "nastaveni/spravce_nastaveni.h"

#include <QJsonArray>

namespace {

QJsonArray Json(const Cetnosti& tabulka)
{
    QJsonArray a;
    for (const Cetnost& c : tabulka)
        a.append(QJsonArray{c.hodnota, c.pocet});
    return a;
}

}  // namespace

std::optional<QJsonObject> Statistika_seznamu(const Filtr_prikazu& filtr, QTextStream& err)
{
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    const auto seznam = Otevrit(filtr.cesta, nastaveni, err);
    if (!seznam)
        return std::nullopt;
    const Podminky_filtru podminky = filtr.Podminky(*nastaveni);
    const std::vector<Radek_filmu>& filmy = seznam->tabulka.Radky();
    const std::vector<int> radky = Radky_ktere_projdou(filmy, Pripraveny_filtr(podminky));
    Statistika s = Spocitat_statistiku(filmy, radky, podminky.hd, podminky.serial);
    const Cetnosti herci = Spocitat_herce(Bunky_hercu(filmy, radky));
    Doplnit_pocet_hercu(s.souhrn, int(herci.size()));
    return QJsonObject{{"souhrn", QJsonArray::fromStringList(s.souhrn)},
                       {"zanry", Json(s.zanry)},
                       {"zeme", Json(s.zeme)},
                       {"reziseri", Json(s.reziseri)},
                       {"herci", Json(herci)},
                       {"roky", Json(s.roky)}};
}
