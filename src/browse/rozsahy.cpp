/*
 * Holds the window-free rules of the filter strip. Rozsah gives each bound kind its range and
 * defaults, and Cislic derives a box's digit count from that maximum. Oprava_od and Oprava_do keep
 * Od at or below Do after either box changes. Their thresholds keep a half-typed value from moving
 * the other box. Dalsi_stav cycles the three-state boxes and Napoveda picks their hints from a 3×3
 * table. The genres are a fixed list, while country names are gathered from list cells.
 */
#include "browse/rozsahy.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>

Rozsah_meze Rozsah(Druh_meze druh)
{
    switch (druh) {
    case Druh_meze::rok:
    // The upper year bound is read from Aktualni_rok on every call.
    case Druh_meze::zhlednuto_rok: return {1888, Aktualni_rok(), 1888, Aktualni_rok()};
    case Druh_meze::delka: return {1, 5520, 1, 5520};
    case Druh_meze::hodnoceni: return {0, 100, 0, 100};
    case Druh_meze::moje_hodnoceni: return {0, 5, 0, 5};
    case Druh_meze::zhlednuto_mesic: return {1, 12, 1, 12};
    // A switch over every enumerator never gets past here for a valid kind; the fallback is all
    // zeros.
    case Druh_meze::stari: return {0, 28, 7, 7};  // the days box: the default of `stari_do`
    }
    return {};
}

int Cislic(Druh_meze druh)
{
    // For example, delka's 5520 gives 4 digits and hodnoceni's 100 gives 3.
    return int(QString::number(Rozsah(druh).maximum).size());
}

namespace {

// Below this an "Od" value is still being typed and does not move Do.
int Prah_od(Druh_meze druh)
{
    switch (druh) {
    case Druh_meze::rok:
    case Druh_meze::zhlednuto_rok: return 1888;
    case Druh_meze::zhlednuto_mesic: return 1;
    // Other kinds have no threshold, so any Od above Do moves Do.
    default: return std::numeric_limits<int>::min();
    }
}

}  // namespace

Meze Oprava_od(Druh_meze druh, Meze m)
{
    // For example, a year Od of 2010 with Do 2000 gives Do 2010, while a partial "19" (below 1888)
    // leaves Do alone.
    if (m.od >= Prah_od(druh) && m.od > m.az)
        m.az = m.od;
    return m;
}

Meze Oprava_do(Druh_meze druh, Meze m)
{
    bool smi = true;
    // A year below 1888 or a length of 0 counts as unfinished and is not corrected; other kinds
    // are always corrected.
    if (druh == Druh_meze::rok)
        smi = m.az >= 1888;
    else if (druh == Druh_meze::delka)
        smi = m.az > 0;
    if (smi && m.az < m.od)
        m.od = m.az;
    return m;
}

Tri_stav Dalsi_stav(Tri_stav s)
{
    switch (s) {
    case Tri_stav::neurceno: return Tri_stav::zaskrtnuto;
    case Tri_stav::zaskrtnuto: return Tri_stav::nezaskrtnuto;
    case Tri_stav::nezaskrtnuto: return Tri_stav::neurceno;
    }
    return Tri_stav::neurceno;
}

QString Napoveda(Tri_box box, Tri_stav s)
{
    static const char* const texty[3][3] = {
        {"Zobrazí pouze HD", "Nezobrazí HD", "Zobrazí HD i ostatní"},
        {"Zobrazí pouze seriály", "Zobrazí pouze filmy", "Zobrazí filmy i seriály"},
        {"Zobrazí pouze zhlédnuté", "Zobrazí pouze nezhlédnuté", "Zobrazí zhlédnuté i nezhlédnuté"},
    };
    // The box picks the row and the current state picks the column; hd in neurceno gives "Zobrazí
    // pouze HD", which is what the next state, zaskrtnuto, shows.
    const int stav = s == Tri_stav::neurceno ? 0 : s == Tri_stav::zaskrtnuto ? 1 : 2;
    return QString::fromUtf8(texty[int(box)][stav]);
}

const QStringList& Vsechny_zanry()
{
    static const QStringList zanry = {
        "Akční", "Animovaný", "Dobrodružný", "Dokumentární", "Drama", "Erotický", "Experimentální",
        "Fantasy", "Film-Noir", "Historický", "Horor", "Hudební", "IMAX",
        "Katastrofický", "Komedie", "Krátkometrážní", "Krimi", "Loutkový", "Muzikál", "Mysteriózní",
        "Podobenství", "Poetický", "Pohádka", "Povídkový", "Psychologický", "Publicistický",
        "Reality-TV", "Road movie", "Rodinný", "Romantický", "Sci-Fi", "Soutěžní", "Sportovní",
        "Talk-show", "Telenovela", "Thriller", "Válečný", "Western", "Životopisný",
    };
    return zanry;
}

QStringList Zeme_z_bunek(const QStringList& bunky)
{
    QSet<QString> jmena;
    for (const QString& b : bunky) {
        const QString bunka = b.trimmed();
        if (bunka.isEmpty())
            continue;
        // The set keeps each name once. A cell without a comma is one name, and one with commas is
        // split on exactly ", " and its pieces trimmed.
        if (!bunka.contains(u','))
            jmena.insert(bunka);
        else
            for (const QString& jmeno : bunka.split(QStringLiteral(", "), Qt::SkipEmptyParts))
                if (!jmeno.trimmed().isEmpty())
                    jmena.insert(jmeno.trimmed());
    }
    QStringList vysledek(jmena.begin(), jmena.end());
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(vysledek.begin(), vysledek.end(),
              [&](const QString& a, const QString& b) { int c = razeni.compare(a, b); return c != 0 ? c < 0 : a < b; });
    return vysledek;
}
