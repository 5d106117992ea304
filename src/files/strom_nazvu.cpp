/*
 * Indexes every name in a folder tree, so that Najit can say which folder holds a relative item.
 * Projit resets the state and walks the tree depth first. Each folder gets its index in walk order
 * and konec, one past the last folder of its subtree. Each occurrence of a name links to the
 * previous occurrence of the same name, and posledni_vyskyt holds each chain's newest occurrence
 * plus one. Najit walks the chain of the item's first component and checks longer items on disk.
 */
#include "files/strom_nazvu.h"

#include "platforma/cesty.h"
#include "platforma/stav_souboru.h"
#include "platforma/vypis_slozky.h"

#include <QStringList>

QString Spojit_cestu(const QString& slozka, const QString& polozka)
{
    const QChar oddelovac = Oddelovac_cesty();
    return slozka.endsWith(oddelovac) ? slozka + polozka : slozka + oddelovac + polozka;
}

bool Strom_nazvu::Projit(const QString& koren, const std::function<bool()>& zastavit)
{
    slozky.clear();
    vyskyty.clear();
    posledni_vyskyt.clear();
    zastaveno = false;
    Projit_slozku(koren, zastavit);
    return !zastaveno;
}

void Strom_nazvu::Projit_slozku(const QString& cesta, const std::function<bool()>& zastavit)
{
    // Once stopped, every remaining call returns at once and Projit reports false. zastavit may be
    // empty.
    if (zastaveno || (zastavit && zastavit())) {
        zastaveno = true;
        return;
    }
    const int tato = int(slozky.size());
    slozky.push_back({cesta, 0});
    QStringList podslozky;
    Vypsat_slozku(cesta, [&](const QString& nazev, Druh_polozky druh) {
        // A new name starts at 0: the hash holds the occurrence's index + 1.
        int& posledni = posledni_vyskyt[nazev];
        vyskyty.push_back({tato, posledni - 1});
        posledni = int(vyskyty.size());
        if (druh == Druh_polozky::slozka)
            podslozky << nazev;
    });
    for (const QString& p : podslozky)
        Projit_slozku(Spojit_cestu(cesta, p), zastavit);
    // This is set after the subfolders are walked, so the folders from tato to konec - 1 are this
    // subtree. For a root 0 with children 1 (which holds 2) and 3, folder 1 gets konec 3.
    slozky[size_t(tato)].konec = int(slozky.size());
}

QString Strom_nazvu::Najit(const QString& polozka) const
{
    const QChar oddelovac = Oddelovac_cesty();
    const qsizetype konec_prvniho = polozka.indexOf(oddelovac);
    const auto posledni = posledni_vyskyt.constFind(konec_prvniho < 0 ? polozka : polozka.left(konec_prvniho));
    if (posledni == posledni_vyskyt.cend())
        return {};
    std::vector<int> kandidati;
    // The chain runs from the newest occurrence back to the oldest; the loop below reverses it
    // into walk order.
    for (int v = *posledni - 1; v >= 0; v = vyskyty[size_t(v)].predchozi)
        kandidati.push_back(vyskyty[size_t(v)].slozka);
    // The candidates in walk order, where a folder's subtree follows it: below a folder that
    // holds the item the search never looks.
    int mimo_nalezenou = 0;
    int nalezena = -1;
    for (auto s = kandidati.crbegin(); s != kandidati.crend(); ++s) {
        if (*s < mimo_nalezenou)
            continue;
        // An item with more than one component is checked on disk below the candidate; a single
        // name is found from the index alone.
        if (konec_prvniho >= 0 && !Zjistit_stav(Spojit_cestu(slozky[size_t(*s)].cesta, polozka)).existuje)
            continue;
        nalezena = *s;
        // Candidates inside this subtree are then skipped, but later ones replace the result. With
        // hits in folders 1, 2 (inside 1) and 3, folder 3 is returned.
        mimo_nalezenou = slozky[size_t(*s)].konec;
    }
    return nalezena < 0 ? QString() : slozky[size_t(nalezena)].cesta;
}
