/*
 * Rules of the own-data editors, kept apart from the widgets. Radky_zapisu decides which rows an
 * edit reaches, and Zapsat_radkum writes through it. The rating preview turns the pointer's
 * position into a value. The watched date converts between the month/year pair and the stored
 * "yyyymm". The custom-column helpers give the captions and a starting text that is shared by all
 * edited rows.
 */
#include "browse/vlastni_data.h"

#include "browse/mrizka_pravidla.h"
#include "list/seznam.h"
#include "list/tabulka_filmu.h"
#include "nastaveni/nastaveni_programu.h"

namespace {

// The star area of the rating dialog in its client area.
constexpr int levy_okraj = 5, pravy_okraj = 110, horni_okraj = 1, dolni_okraj = 19;

}  // namespace

QList<int> Radky_zapisu(const Tabulka_filmu& t, int radek)
{
    // With no marks at all, or with the edited row unmarked, only that row is written, even though
    // other rows may be marked.
    if (t.Pocet_vybranych() <= 0 || !t.Oznaceny(radek))
        return {radek};
    QList<int> radky;
    for (int r = 0; r < t.Pocet_filmu(); ++r)
        if (t.Oznaceny(r))
            radky << r;
    return radky;
}

void Zapsat_radkum(Seznam& seznam, int radek, Sloupec s, const QString& hodnota)
{
    for (int r : Radky_zapisu(seznam.tabulka, radek)) {
        // Rows outside the list are skipped rather than written.
        if (r < 0 || r >= seznam.Pocet_filmu())
            continue;
        seznam.tabulka.Nastavit_bunku(r, s, hodnota);
        seznam.Prepnout_zmeneno(true, r);
    }
}

// The star area's bounds are inclusive on all four sides. For example, x = 5 gives zone 0 of
// Zona_hodnoceni, and x = 111 gives -1.
int Zona_okna_hodnoceni(QPoint mys)
{
    if (mys.x() < levy_okraj || mys.x() > pravy_okraj || mys.y() < horni_okraj || mys.y() > dolni_okraj)
        return -1;
    // The grid's zones, whose stars start 8 pixels further from the edge than "odpad!" here.
    return Zona_hodnoceni(mys.x() - levy_okraj);
}

Nahled_hodnoceni Nahled_okna_hodnoceni(const QString& zvolena, QPoint mys)
{
    // An empty stored rating counts as -1, the prompt. Any other text goes through toInt, so a
    // non-number becomes 0.
    const int zvoleno = zvolena.isEmpty() ? -1 : zvolena.toInt();
    const int zona = Zona_okna_hodnoceni(mys);
    // Outside the star area the chosen value shows as it is, not as a preview.
    if (zona < 0)
        return {zvoleno, false};
    // Pointing at the value already chosen shows it plainly. Any other zone shows as a preview.
    return {zona, zona != zvoleno};
}

Mesic_rok Pocatecni_datum_zhlednuti(const QString& ulozeny, const QDate& dnes)
{
    // A value shorter than two characters, an empty one included, opens the dialog at today's
    // month and year.
    if (ulozeny.size() < 2)
        return {dnes.month(), dnes.year()};
    // "200703" gives month 3 and year 2007. "2007" has nothing at position 4, so its month reads
    // 0, which means year only.
    return {ulozeny.mid(4, 2).toInt(), ulozeny.left(4).toInt()};
}

// %.2d pads the month to two digits. Month 3 of 2007 gives "200703", and month 0 gives "200700".
QString Hodnota_zhlednuti(const Mesic_rok& d) { return QString::asprintf("%d%.2d", d.rok, d.mesic); }

QString Nazev_vlastniho_sloupce(const Nastaveni_programu& n, Sloupec s)
{
    switch (s) {
    case Sloupec::custom1: return n.vlastni1_nazev;
    case Sloupec::custom2: return n.vlastni2_nazev;
    case Sloupec::custom3: return n.vlastni3_nazev;
    // Columns other than the three custom ones have no caption.
    default: return {};
    }
}

QString Titulek_editoru(const QString& nazev, int pocet_vybranych, bool aktualni_oznaceny)
{
    // For example, "Poznámka" with 3 marked rows, the current one among them, gives "Poznámka
    // (vybráno: 3)". With the current row unmarked, only that row is edited, so the count is left
    // out.
    if (pocet_vybranych >= 1 && aktualni_oznaceny)
        return nazev + QStringLiteral(" (vybráno: ") + QString::number(pocet_vybranych) + u')';
    return nazev;
}

QString Spolecny_text(const Tabulka_filmu& t, const QList<int>& radky, Sloupec s)
{
    if (radky.isEmpty())
        return {};
    const QString& prvni = t.Bunka(radky.first(), s);
    // A single differing cell empties the starting text. Typing into the box then overwrites all
    // the rows with one value.
    for (int r : radky)
        if (t.Bunka(r, s) != prvni)
            return {};
    return prvni;
}
