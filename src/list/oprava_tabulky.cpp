/*
 * Brings a sheet read from a workbook into the current column layout, writes it back out, and
 * repairs old cell formats. Radky_ze_sesitu first receives the sheet's size, then its rows in
 * order, then any cells delivered late. Rozmery must come first, because it builds the column maps
 * the other two use. Sheet columns past the stored ones go to each row's navic list, and
 * Radky_pro_list writes them after the stored columns.
 */
#include "list/oprava_tabulky.h"

#include <algorithm>
#include <utility>

namespace {

// For each column of the current layout, the sheet column it comes from (-1 = new empty column).
std::vector<int> Mapa_sloupcu(int pocet)
{
    // A negative count gives an empty map.
    std::vector<int> mapa(static_cast<size_t>(std::max(pocet, 0)));
    for (int c = 0; c < pocet; ++c)
        mapa[size_t(c)] = c;
    auto vlozit = [&](int kde, int kolik) { mapa.insert(mapa.begin() + kde, size_t(kolik), -1); };
    // The checks run in sequence, so an older layout passes through every later step. Example: 18
    // columns get one empty column at originalTitle and two at userRating, which makes 21. Then
    // three come at addedDate, making 24, and then one more at addedDate.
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
    Radky_ze_sesitu prevod;
    const xls::Prijemce_radku prijemce = prevod.Prijemce();
    prijemce.rozmery(int(list.radky.size()), list.pocet_sloupcu);
    for (QStringList& radek : list.radky) {
        prijemce.radek(std::move(radek));
        // Each row is moved out and the sheet's entry emptied, so its cells are not held twice.
        radek = QStringList();  // the sheet's copy is not needed any more
    }
    return std::move(prevod.radky);
}

xls::Prijemce_radku Radky_ze_sesitu::Prijemce()
{
    return {[this](int pocet_radku, int pocet_sloupcu) { Rozmery(pocet_radku, pocet_sloupcu); },
            [this](QStringList&& bunky) { Radek(std::move(bunky)); },
            [this](int radek, int sloupec, QString&& text) { Pozdni(radek, sloupec, std::move(text)); }};
}

void Radky_ze_sesitu::Rozmery(int pocet_radku, int pocet_sloupcu)
{
    mapa = Mapa_sloupcu(pocet_sloupcu);
    // znamych is how many leading layout columns are stored cells; the layout columns after them
    // are custom columns and go to navic.
    znamych = std::min(mapa.size(), size_t(pocet_ulozenych_sloupcu));
    // The reverse map from sheet column to layout column lets late cells find their place; -1
    // stays for any sheet column no layout column takes.
    do_tabulky.assign(size_t(std::max(pocet_sloupcu, 0)), -1);
    for (size_t c = 0; c < mapa.size(); ++c)
        if (mapa[c] >= 0 && size_t(mapa[c]) < do_tabulky.size())
            do_tabulky[size_t(mapa[c])] = int(c);
    radky.clear();
    cisla_radku.clear();
    // Room for the rows a real list declares, not for what a hostile file may claim.
    radky.reserve(size_t(std::clamp(pocet_radku - 1, 0, 1 << 15)));
    dalsi_radek = 0;
}

void Radky_ze_sesitu::Radek(QStringList&& zdroj)
{
    // The header, and rows without a cell (a film has a title at least): the sheet may declare
    // tens of thousands of them.
    const int cislo = dalsi_radek++;
    // Row numbers are counted even for skipped rows, so cisla_radku holds the sheet's own
    // numbering.
    if (cislo == 0 || std::all_of(zdroj.cbegin(), zdroj.cend(), [](const QString& b) { return b.isEmpty(); }))
        return;
    radky.push_back(Radek_z_bunek(std::move(zdroj)));
    // cisla_radku rises and runs parallel to radky, so Pozdni can binary-search it.
    cisla_radku.push_back(cislo);
}

Radek_filmu Radky_ze_sesitu::Radek_z_bunek(QStringList&& zdroj) const
{
    Radek_filmu radek;
    // Cells the sheet row lacks stay empty; the present ones are moved, which drains zdroj.
    for (size_t c = 0; c < znamych; ++c)
        if (mapa[c] >= 0 && mapa[c] < zdroj.size())
            radek.bunky[c] = std::move(zdroj[mapa[c]]);
    // Custom cells are always appended, empty when the sheet row is shorter, so every row has the
    // same navic length and Pozdni can index into it.
    for (size_t c = znamych; c < mapa.size(); ++c)
        radek.navic << (mapa[c] < zdroj.size() ? std::move(zdroj[mapa[c]]) : QString());
    // Every row read starts unselected.
    radek[Sloupec::vybrano] = QStringLiteral("0");
    return radek;
}

void Radky_ze_sesitu::Pozdni(int radek, int sloupec, QString&& text)
{
    // Late cells are taken only for rows already delivered.
    if (radek < 1 || radek >= dalsi_radek || sloupec < 0 || size_t(sloupec) >= do_tabulky.size())
        return;  // the header, or a column the layout leaves out
    const int c = do_tabulky[size_t(sloupec)];
    if (c < 0)
        return;
    // A row left out as empty gets its place now.
    const auto misto = std::lower_bound(cisla_radku.begin(), cisla_radku.end(), radek);
    const size_t i = size_t(misto - cisla_radku.begin());
    // A late cell for a row skipped as empty inserts that row in order. Example: with kept rows
    // {1, 4}, a cell for row 3 adds an empty row at index 1, between them.
    if (misto == cisla_radku.end() || *misto != radek) {
        cisla_radku.insert(misto, radek);
        radky.insert(radky.begin() + qsizetype(i), Radek_z_bunek({}));
    }
    Radek_filmu& cil = radky[i];
    if (size_t(c) < znamych)
        cil.bunky[size_t(c)] = std::move(text);
    else
        cil.navic[qsizetype(size_t(c) - znamych)] = std::move(text);
}

int Pocet_sloupcu_listu(const std::vector<Radek_filmu>& radky)
{
    qsizetype navic = 0;
    for (const Radek_filmu& r : radky)
        navic = std::max(navic, r.navic.size());
    // The width is the stored columns plus the longest custom list.
    return pocet_ulozenych_sloupcu + int(navic);
}

QVector<QStringList> Radky_pro_list(const QStringList& zahlavi, const std::vector<Radek_filmu>& radky,
                                    const std::vector<int>& poradi)
{
    const int sloupcu = Pocet_sloupcu_listu(radky);
    QVector<QStringList> list;
    // One more for the header.
    list.reserve(qsizetype(poradi.size()) + 1);
    list << zahlavi;
    // Rows are written in poradi's order; a row not in poradi is not written.
    for (int r : poradi) {
        const Radek_filmu& radek = radky[size_t(r)];
        QStringList bunky;
        bunky.reserve(sloupcu);
        for (int c = 0; c < pocet_ulozenych_sloupcu; ++c)
            bunky << radek.bunky[size_t(c)];
        // Custom cells follow the stored ones; a row with fewer of them ends sooner rather than
        // being padded to sloupcu.
        bunky << radek.navic;
        list << bunky;
    }
    return list;
}

void Odmazat_prazdne_radky_a_udelat_opravu(std::vector<Radek_filmu>& radky)
{
    // Rows without a title are dropped before the watched mark is repaired.
    std::erase_if(radky, [](const Radek_filmu& r) { return r[Sloupec::title].isEmpty(); });
    // An old "Y" in watched becomes "0".
    for (Radek_filmu& r : radky)
        if (r[Sloupec::watched] == u"Y")
            r[Sloupec::watched] = QStringLiteral("0");
}

int Opravit_bunky(std::vector<Radek_filmu>& radky)
{
    int opraveno = 0;
    for (Radek_filmu& r : radky) {
        QString& rok = r[Sloupec::year];
        // Example: "(1999)" becomes "1999", the four characters after the bracket.
        if (rok.startsWith(u'(')) {
            rok = rok.mid(1, 4);
            ++opraveno;
        }
        QString& delka = r[Sloupec::length];
        if (delka.contains(pomlcka)) {
            // Example: "90–100" becomes "90 (100)".
            delka.replace(pomlcka, QStringLiteral(" (")).append(u')');
            ++opraveno;
        }
        QString& csfd = r[Sloupec::csfdRating];
        // Everything up to the first '>', and the blanks after it, is cut: "x> 7" becomes "7".
        if (const qsizetype i = csfd.indexOf(u'>'); i >= 0) {
            qsizetype z = i + 1;
            while (z < csfd.size() && csfd[z] == u' ')
                ++z;
            csfd = csfd.mid(z);
            ++opraveno;
        }
        QString& imdb = r[Sloupec::imdbRating];
        // An IMDb rating holding a quote mark is cleared, not repaired.
        if (imdb.contains(u'"')) {
            imdb.clear();
            ++opraveno;
        }
        QString& min = r[Sloupec::minLength];
        QString& max = r[Sloupec::maxLength];
        // A range in minLength is split at the dash: "90–100" gives a min of "90" and a max of
        // "100".
        if (const qsizetype i = min.indexOf(pomlcka); i >= 0) {
            max = min.mid(i + 1);
            min = min.left(i);
            ++opraveno;
        }
        // After the split, the text up to 'x' is cut from both. When max has no 'x', indexOf gives
        // −1 and mid(0) keeps max whole.
        if (const qsizetype i = min.indexOf(u'x'); i >= 0) {
            min = min.mid(i + 1);
            max = max.mid(max.indexOf(u'x') + 1);
            ++opraveno;
        }
    }
    // Each repair counts once, so one row can add up to six.
    return opraveno;
}
