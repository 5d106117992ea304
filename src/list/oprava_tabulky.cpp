#include "list/oprava_tabulky.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// For each column of the current layout, the sheet column it comes from (-1 = new empty column).
std::vector<int> Mapa_sloupcu(int pocet)
{
    std::vector<int> mapa(static_cast<size_t>(std::max(pocet, 0)));
    for (int c = 0; c < pocet; ++c)
        mapa[size_t(c)] = c;
    auto vlozit = [&](int kde, int kolik) { mapa.insert(mapa.begin() + kde, size_t(kolik), -1); };
    if (mapa.size() == 18) {
        vlozit(+Sloupec::originalTitle, 1);
        vlozit(+Sloupec::userRating, 2);
    }
    if (mapa.size() == 21)
        vlozit(+Sloupec::addedDate, 3);  // they become the custom columns once addedDate is in
    if (mapa.size() == 24)
        vlozit(+Sloupec::addedDate, 1);
    return mapa;
}

const QChar pomlcka(0x2013);  // en dash

}  // namespace

std::vector<Radek_filmu> Radky_z_listu(xls::List&& list)
{
    const std::vector<int> mapa = Mapa_sloupcu(list.pocet_sloupcu);
    std::vector<Radek_filmu> radky;
    radky.reserve(size_t(std::max<qsizetype>(0, list.radky.size() - 1)));
    for (qsizetype r = 1; r < list.radky.size(); ++r) {
        QStringList& zdroj = list.radky[r];
        Radek_filmu radek;
        const size_t znamych = std::min(mapa.size(), size_t(pocet_ulozenych_sloupcu));
        for (size_t c = 0; c < znamych; ++c)
            if (mapa[c] >= 0 && mapa[c] < zdroj.size())
                radek.bunky[c] = std::move(zdroj[mapa[c]]);
        for (size_t c = znamych; c < mapa.size(); ++c)
            radek.navic << (mapa[c] < zdroj.size() ? std::move(zdroj[mapa[c]]) : QString());
        radek[Sloupec::vybrano] = QStringLiteral("0");
        radky.push_back(std::move(radek));
        zdroj = QStringList();  // the sheet's copy is not needed any more
#ifdef __GLIBC__
        // The sheet's rows, freed in order, go back to the system as the table's rows take their
        // place, so a big list is not held twice at the peak.
        if (r % 2048 == 0)
            malloc_trim(0);
#endif
    }
    return radky;
}

int Pocet_sloupcu_listu(const Tabulka_filmu& tabulka)
{
    qsizetype navic = 0;
    for (const Radek_filmu& r : tabulka.Radky())
        navic = std::max(navic, r.navic.size());
    return pocet_ulozenych_sloupcu + int(navic);
}

QVector<QStringList> Radky_pro_list(const Tabulka_filmu& tabulka, const std::vector<int>& poradi)
{
    const int sloupcu = Pocet_sloupcu_listu(tabulka);
    QVector<QStringList> list;
    list.reserve(qsizetype(poradi.size()) + 1);
    QStringList zahlavi;
    for (int c = 0; c < pocet_ulozenych_sloupcu; ++c)
        zahlavi << tabulka.Zahlavi(Sloupec_c(c));
    list << zahlavi;
    for (int r : poradi) {
        const Radek_filmu& radek = tabulka.Radek(r);
        QStringList bunky;
        bunky.reserve(sloupcu);
        for (int c = 0; c < pocet_ulozenych_sloupcu; ++c)
            bunky << radek.bunky[size_t(c)];
        bunky << radek.navic;
        list << bunky;
    }
    return list;
}

void Odmazat_prazdne_radky_a_udelat_opravu(std::vector<Radek_filmu>& radky)
{
    std::erase_if(radky, [](const Radek_filmu& r) { return r[Sloupec::title].isEmpty(); });
    for (Radek_filmu& r : radky)
        if (r[Sloupec::watched] == u"Y")
            r[Sloupec::watched] = QStringLiteral("0");
}

int Opravit_bunky(std::vector<Radek_filmu>& radky)
{
    int opraveno = 0;
    for (Radek_filmu& r : radky) {
        QString& rok = r[Sloupec::year];
        if (rok.startsWith(u'(')) {
            rok = rok.mid(1, 4);
            ++opraveno;
        }
        QString& delka = r[Sloupec::length];
        if (delka.contains(pomlcka)) {
            delka.replace(pomlcka, QStringLiteral(" (")).append(u')');
            ++opraveno;
        }
        QString& csfd = r[Sloupec::csfdRating];
        if (const qsizetype i = csfd.indexOf(u'>'); i >= 0) {
            qsizetype z = i + 1;
            while (z < csfd.size() && csfd[z] == u' ')
                ++z;
            csfd = csfd.mid(z);
            ++opraveno;
        }
        QString& imdb = r[Sloupec::imdbRating];
        if (imdb.contains(u'"')) {
            imdb.clear();
            ++opraveno;
        }
        QString& min = r[Sloupec::minLength];
        QString& max = r[Sloupec::maxLength];
        if (const qsizetype i = min.indexOf(pomlcka); i >= 0) {
            max = min.mid(i + 1);
            min = min.left(i);
            ++opraveno;
        }
        if (const qsizetype i = min.indexOf(u'x'); i >= 0) {
            min = min.mid(i + 1);
            max = max.mid(max.indexOf(u'x') + 1);
            ++opraveno;
        }
    }
    return opraveno;
}
