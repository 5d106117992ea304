#include "browse/cetnosti.h"

#include "list/razeni.h"

#include <algorithm>

QStringList Hodnoty_bunky(const QString& bunka)
{
    if (!bunka.contains(u','))
        return {bunka};
    QString s = bunka;
    return s.replace(QStringLiteral(", "), QStringLiteral(",")).split(u',');
}

void Pocitadlo_cetnosti::Pridat(const QString& hodnota)
{
    const auto it = index.constFind(hodnota);
    if (it != index.cend()) {
        ++tabulka[size_t(*it)].pocet;
        return;
    }
    index.insert(hodnota, qsizetype(tabulka.size()));
    tabulka.push_back({hodnota, 1});
}

void Pocitadlo_cetnosti::Pridat_bunku(const QString& bunka)
{
    for (const QString& h : Hodnoty_bunky(bunka))
        Pridat(h);
}

void Seradit_cetnosti(Cetnosti& cetnosti, bool podle_poctu, Qt::SortOrder poradi)
{
    // Keys once per value: a table of many thousands of actors sorts without comparing texts.
    const QCollator kolace = Ceska_kolace();
    struct Polozka {
        QCollatorSortKey klic;
        size_t puvodni;
    };
    std::vector<Polozka> polozky;
    polozky.reserve(cetnosti.size());
    for (size_t i = 0; i < cetnosti.size(); ++i)
        polozky.push_back({kolace.sortKey(cetnosti[i].hodnota), i});
    const bool sestupne = poradi == Qt::DescendingOrder;
    std::stable_sort(polozky.begin(), polozky.end(), [&](const Polozka& a, const Polozka& b) {
        if (podle_poctu) {
            const int pa = cetnosti[a.puvodni].pocet, pb = cetnosti[b.puvodni].pocet;
            if (pa != pb)
                return sestupne ? pa > pb : pa < pb;
            return a.klic.compare(b.klic) < 0;
        }
        const int c = a.klic.compare(b.klic);
        return sestupne ? c > 0 : c < 0;
    });
    Cetnosti serazene;
    serazene.reserve(cetnosti.size());
    for (const Polozka& p : polozky)
        serazene.push_back(std::move(cetnosti[p.puvodni]));
    cetnosti = std::move(serazene);
}

QString Bez_odkazu_hercu(const QString& bunka)
{
    QString s = bunka;
    qsizetype od = 0;
    while ((od = s.indexOf(QStringLiteral(" ("), od)) >= 0) {
        // An unclosed part runs to the end of the cell.
        const qsizetype konec = s.indexOf(u')', od + 2);
        s.remove(od, konec < 0 ? s.size() - od : konec - od + 1);
    }
    return s;
}

Cetnosti Spocitat_herce(const QStringList& bunky_hercu, const std::function<bool()>& prestat)
{
    Pocitadlo_cetnosti pocitadlo;
    for (qsizetype i = 0; i < bunky_hercu.size(); ++i) {
        if (prestat && i % 256 == 0 && prestat())
            return {};
        pocitadlo.Pridat_bunku(Bez_odkazu_hercu(bunky_hercu[i]));
    }
    Cetnosti herci = pocitadlo.Vzit();
    Seradit_vychozi(herci);
    return herci;
}
