#include "browse/cetnosti.h"

#include "list/razeni.h"

#include <algorithm>
#include <utility>

QStringList Hodnoty_bunky(const QString& bunka)
{
    if (!bunka.contains(u','))
        return {bunka};
    QString s = bunka;
    return s.replace(QStringLiteral(", "), QStringLiteral(",")).split(u',');
}

void Pocitadlo_cetnosti::Pridat(QStringView hodnota)
{
    // An empty cell, or an empty piece between commas, names nothing: it would show as a blank row
    // and count as one more country, director or actor.
    if (hodnota.isEmpty())
        return;
    if (const auto it = index.find(hodnota); it != index.end()) {
        ++it->pocet;
        return;
    }
    hodnoty.push_back(hodnota.toString());
    // The key is the kept copy: its characters stay where they are when the vector grows.
    index.insert(hodnoty.back(), {int(hodnoty.size() - 1), 1});
}

Cetnosti Pocitadlo_cetnosti::Tabulka() const
{
    Cetnosti c(hodnoty.size());
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        c[size_t(it->poradi)] = {hodnoty[size_t(it->poradi)], it->pocet};
    return c;
}

void Pocitadlo_cetnosti::Pridat_bunku(const QString& bunka)
{
    for (const QString& h : Hodnoty_bunky(bunka))
        Pridat(h);
}

void Seradit_cetnosti(Cetnosti& cetnosti, bool podle_poctu, Qt::SortOrder poradi)
{
    // Keys once per value: a table of many thousands of actors sorts without comparing texts.
    const Klice_kolace klice(cetnosti.size(), [&](size_t i) { return cetnosti[i].hodnota; });
    std::vector<size_t> poradi_hodnot(cetnosti.size());
    for (size_t i = 0; i < poradi_hodnot.size(); ++i)
        poradi_hodnot[i] = i;
    const bool sestupne = poradi == Qt::DescendingOrder;
    std::stable_sort(poradi_hodnot.begin(), poradi_hodnot.end(), [&](size_t a, size_t b) {
        if (podle_poctu) {
            const int pa = cetnosti[a].pocet, pb = cetnosti[b].pocet;
            if (pa != pb)
                return sestupne ? pa > pb : pa < pb;
            return klice.Mensi(a, b);
        }
        const int c = klice.Porovnat(a, b);
        return sestupne ? c > 0 : c < 0;
    });
    Cetnosti serazene;
    serazene.reserve(cetnosti.size());
    for (size_t i : poradi_hodnot)
        serazene.push_back(std::move(cetnosti[i]));
    cetnosti = std::move(serazene);
}

void Pocitadlo_cetnosti::Pridat_herce(QStringView bunka)
{
    // One pass, as if every " (" … ")" part were removed first (one without ")" runs to the end)
    // and the rest split as any cell. A name is mostly one piece of the cell, looked up where it
    // stands; only a name broken by a removed part is put together in a buffer.
    QStringView kus;
    bool slozene = false;
    bool po_carce = false;
    const auto pripojit = [&](QStringView usek) {
        if (usek.isEmpty())
            return;
        // ", " counts as ",": the one blank after a comma is not part of the name.
        if (std::exchange(po_carce, false) && usek.front() == u' ')
            usek = usek.sliced(1);
        if (!slozene && kus.isEmpty()) {
            kus = usek;
            return;
        }
        if (!slozene) {
            buffer = kus.toString();
            slozene = true;
        }
        buffer.append(usek);
    };
    const auto dokoncit = [&] {
        Pridat(slozene ? QStringView(buffer) : kus);
        kus = {};
        slozene = false;
    };
    // The next comma and the next " (" are searched for, not every character looked at.
    const qsizetype n = bunka.size();
    qsizetype zacatek = 0;
    qsizetype carka = bunka.indexOf(u',');
    qsizetype zavorka = bunka.indexOf(u" (");
    for (;;) {
        if (carka >= 0 && carka < zacatek)
            carka = bunka.indexOf(u',', zacatek);
        if (zavorka >= 0 && zavorka < zacatek)
            zavorka = bunka.indexOf(u" (", zacatek);
        const qsizetype konec_kusu = carka < 0 ? n : carka;
        if (zavorka >= 0 && zavorka < konec_kusu) {
            pripojit(bunka.sliced(zacatek, zavorka - zacatek));
            const qsizetype konec = bunka.indexOf(u')', zavorka + 2);
            zacatek = konec < 0 ? n : konec + 1;
            continue;
        }
        pripojit(bunka.sliced(zacatek, konec_kusu - zacatek));
        dokoncit();
        if (carka < 0)
            return;
        po_carce = true;
        zacatek = carka + 1;
    }
}

Cetnosti Spocitat_herce(const QStringList& bunky_hercu, const std::function<bool()>& prestat)
{
    Pocitadlo_cetnosti pocitadlo;
    for (qsizetype i = 0; i < bunky_hercu.size(); ++i) {
        if (prestat && i % 256 == 0 && prestat())
            return {};
        pocitadlo.Pridat_herce(bunky_hercu[i]);
    }
    Cetnosti herci = pocitadlo.Tabulka();
    Seradit_vychozi(herci);
    return herci;
}
