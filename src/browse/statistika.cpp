/*
 * Spocitat_statistiku walks the given rows once. It gathers counts and sums in a Prehled and
 * frequencies in three Pocitadlo_cetnosti plus a fixed genre array. It then sorts the tables and
 * has Souhrn build the summary lines. The actor line is left as a bare prefix, which
 * Doplnit_pocet_hercu later completes, and Bunky_hercu gathers the cells for that separate count.
 * Every average goes through Zaokrouhlit, integer rounding with halves to even.
 */
#include "browse/statistika.h"

#include "browse/rozsahy.h"

#include <cstdlib>

namespace {

// Souhrn emits this prefix with no number, and Doplnit_pocet_hercu finds it by exact equality.
const QString pocet_hercu = QStringLiteral("Počet herců: ");

struct Soucet {
    qint64 soucet = 0;
    qint64 pocet = 0;
    void Pridat(const QString& bunka)
    {
        // An empty cell is not counted; a non-numeric one adds 0 but still counts, lowering the
        // average.
        if (bunka.isEmpty())
            return;
        soucet += Cele_cislo_bunky(bunka).value_or(0);
        ++pocet;
    }
    qint64 Prumer() const { return pocet ? Zaokrouhlit(soucet, pocet) : 0; }
};

struct Prehled {
    // s_rokem counts every non-empty year cell, "<spa" included, although those add nothing to
    // soucet_roku.
    qint64 filmu = 0, s_rokem = 0, soucet_roku = 0;
    Soucet nejkratsi, nejdelsi, csfd, imdb, moje;
    qint64 zhlednuto = 0, souboru = 0, hd_souboru = 0, serialu = 0, hd_serialu = 0, hd_filmu = 0;
};

QString N(qint64 n) { return QString::number(n); }

QStringList Souhrn(const Prehled& p, const Statistika& s, Tri_stav hd, Tri_stav serial)
{
    QStringList radky;
    // The films are all rows minus the series.
    const qint64 filmu = p.filmu - p.serialu;
    // An undetermined HD box splits each count into HD and the rest. The series box picks the
    // lines: checked gives series only, unchecked films only, undetermined both.
    if (hd == Tri_stav::neurceno) {
        if (serial != Tri_stav::zaskrtnuto)
            radky << "Počet filmů: " + N(filmu) + " (HD: " + N(p.hd_filmu) + ", zbytek: " + N(filmu - p.hd_filmu) + ")";
        if (serial != Tri_stav::nezaskrtnuto)
            radky << "Počet seriálů: " + N(p.serialu) + " (HD: " + N(p.hd_serialu) + ", zbytek: "
                         + N(p.serialu - p.hd_serialu) + ")";
    } else {
        if (serial != Tri_stav::zaskrtnuto)
            radky << "Počet filmů: " + N(filmu);
        if (serial != Tri_stav::nezaskrtnuto)
            radky << "Počet seriálů: " + N(p.serialu);
    }
    if (hd != Tri_stav::nezaskrtnuto)
        radky << "Počet souborů: " + N(p.souboru) + " (HD: " + N(p.hd_souboru) + ", zbytek: "
                     + N(std::llabs(p.souboru - p.hd_souboru)) + ")";
    else
        radky << "Počet souborů: " + N(p.souboru);
    // The actor prefix ends up at index 6 when both film and series lines exist (films, series,
    // files, genres, countries, directors), else at index 5.
    radky << "Počet žánrů: " + N(qint64(s.zanry.size())) << "Počet zemí: " + N(qint64(s.zeme.size()))
          << "Počet režisérů: " + N(qint64(s.reziseri.size())) << pocet_hercu;
    if (p.s_rokem)
        radky << "Průměrný rok: " + N(Zaokrouhlit(p.soucet_roku, p.s_rokem));
    // Sums of the minimum lengths, with the maximum lengths in parentheses.
    radky << "Celková délka: " + N(p.nejkratsi.soucet) + " (" + N(p.nejdelsi.soucet) + ") minut";
    if (p.nejkratsi.pocet)
        radky << "Průměrná délka: " + N(p.nejkratsi.Prumer()) + " (" + N(p.nejdelsi.Prumer()) + ") minut";
    if (p.csfd.pocet)
        radky << "Průměrné hodnocení na ČSFD: " + N(p.csfd.Prumer()) + "%";
    if (p.imdb.pocet)
        radky << "Průměrné hodnocení na IMDb: " + N(p.imdb.Prumer()) + "%";
    if (p.moje.pocet)
        radky << "Moje průměrné hodnocení: " + QString(qsizetype(p.moje.Prumer()), u'*');
    if (p.zhlednuto)
        radky << "Zhlédnuto: " + N(p.zhlednuto) + "/" + N(p.filmu) + " (" + N(p.zhlednuto * 100 / p.filmu) + "%)";
    return radky;
}

}  // namespace

qint64 Zaokrouhlit(qint64 citatel, qint64 jmenovatel)
{
    // In integers: a floating quotient is not exactly half where it should be.
    const qint64 podil = citatel / jmenovatel, zbytek = citatel % jmenovatel;
    // Worked: 9/2 gives 4 remainder 1, an exact half with even 4, so 4; 7/2 gives odd 3, so 4;
    // 11/4 has 2·3 > 4, so 3.
    if (2 * zbytek > jmenovatel || (2 * zbytek == jmenovatel && podil % 2 != 0))
        return podil + 1;
    return podil;
}

Statistika Spocitat_statistiku(const std::vector<Radek_filmu>& filmy, const std::vector<int>& radky, Tri_stav hd,
                               Tri_stav serial)
{
    const QStringList& zanry = Vsechny_zanry();
    // Indexed like Vsechny_zanry.
    std::vector<int> pocty_zanru(size_t(zanry.size()), 0);
    Pocitadlo_cetnosti zeme, reziseri, roky;
    Prehled p;
    for (int r : radky) {
        const Radek_filmu& f = filmy[size_t(r)];
        ++p.filmu;
        const QString& rok = f[Sloupec::year];
        if (!rok.isEmpty()) {
            ++p.s_rokem;
            // "<spa" is a broken year that older versions left behind.
            if (rok != u"<spa")
                p.soucet_roku += Cele_cislo_bunky(rok).value_or(0);
        }
        p.nejkratsi.Pridat(f[Sloupec::minLength]);
        p.nejdelsi.Pridat(f[Sloupec::maxLength]);
        p.csfd.Pridat(f[Sloupec::csfdRating]);
        p.imdb.Pridat(f[Sloupec::imdbRating]);
        p.moje.Pridat(f[Sloupec::userRating]);
        // A substring match: a cell counts for every fixed genre name it contains.
        for (qsizetype z = 0; z < zanry.size(); ++z)
            if (f[Sloupec::genres].contains(zanry[z]))
                ++pocty_zanru[size_t(z)];
        zeme.Pridat_bunku(f[Sloupec::country]);
        reziseri.Pridat_bunku(f[Sloupec::director]);
        roky.Pridat_bunku(rok);
        // Any value other than "0", an empty cell included, counts as watched.
        if (f[Sloupec::watched] != u"0")
            ++p.zhlednuto;
        // The file count is the number of '|' in the cell.
        p.souboru += f[Sloupec::files].count(u'|');
        const bool je_serial = f[Sloupec::serial] == u"1";
        p.serialu += je_serial;
        // A positive HD number adds its files and counts the row once as an HD film or HD series.
        if (const int hd_souboru = Cele_cislo_bunky(f[Sloupec::hd]).value_or(0); hd_souboru > 0) {
            p.hd_souboru += hd_souboru;
            ++(je_serial ? p.hd_serialu : p.hd_filmu);
        }
    }

    Statistika s;
    for (qsizetype z = 0; z < zanry.size(); ++z)
        s.zanry.push_back({zanry[z], pocty_zanru[size_t(z)]});
    Seradit_vychozi(s.zanry);
    // Sorted first, so removing zero-count genres keeps the default order.
    std::erase_if(s.zanry, [](const Cetnost& c) { return c.pocet == 0; });
    s.zeme = zeme.Tabulka();
    s.reziseri = reziseri.Tabulka();
    s.roky = roky.Tabulka();
    for (Cetnosti* t : {&s.zeme, &s.reziseri, &s.roky})
        Seradit_vychozi(*t);
    s.souhrn = Souhrn(p, s, hd, serial);
    return s;
}

bool Doplnit_pocet_hercu(QStringList& souhrn, int pocet)
{
    // The 6th line, or the 7th when films and series have a line each.
    for (qsizetype i : {5, 6})
        if (i < souhrn.size() && souhrn[i] == pocet_hercu) {
            souhrn[i] += QString::number(pocet);
            return true;
        }
    return false;
}

QStringList Bunky_hercu(const std::vector<Radek_filmu>& filmy, const std::vector<int>& radky)
{
    QStringList bunky;
    bunky.reserve(qsizetype(radky.size()));
    for (int r : radky)
        bunky << filmy[size_t(r)][Sloupec::actors];
    return bunky;
}
