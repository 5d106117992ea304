#include "cli/prikaz_statistika.h"

#include "cli/otevreni_seznamu.h"
#include "cli/prikazy.h"
#include "cli/volby_filtru.h"

#include "browse/statistika.h"
#include "nastaveni/spravce_nastaveni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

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
    QString chyba;
    const auto volby = Cist_volby_filtru(a, {}, chyba);
    if (!volby)
        return Spatne_argumenty(a[0], chyba, err);
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    const auto seznam = Otevrit(volby->cesta, nastaveni, err);
    if (!seznam)
        return 1;
    const std::vector<Radek_filmu>& filmy = seznam->tabulka.Radky();
    const std::vector<int> radky = Radky_po_filtru(*seznam, *volby, *nastaveni);
    Statistika s = Spocitat_statistiku(filmy, radky, volby->podminky.hd, volby->podminky.serial);
    const Cetnosti herci = Spocitat_herce(Bunky_hercu(filmy, radky));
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
