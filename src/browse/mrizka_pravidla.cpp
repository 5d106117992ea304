/*
 * Pure helpers for the grid, keeping no state between calls: how a column's stored text is shown
 * in its cell and in its tooltip, which star a pointer position in a rating cell points at, the
 * hover colours, the top row that centres a row, and how spare width is split among the text
 * columns and among the buttons. The settings come in as arguments.
 */
#include "browse/mrizka_pravidla.h"

#include "browse/umisteni_okna.h"
#include "nastaveni/nastaveni_programu.h"

#include <algorithm>

// A watched value keeps its year in the first four characters and its month in the next two, so
// "202403" shows as "03/2024" and month "00" as the year alone. An added date also carries the
// day, as "DD/MM/YYYY". Values shorter than two characters show as a single space.
QString Zobrazeny_text(Sloupec s, const QString& t, bool zhlednuto_s_datem)
{
    switch (s) {
    case Sloupec::userRating: return {};  // drawn as stars
    case Sloupec::watched:
        if (!zhlednuto_s_datem || t.size() < 2)
            return QStringLiteral(" ");
        if (t.mid(4, 2) == u"00")
            return t.left(4);
        return t.mid(4, 2) + u'/' + t.left(4);
    case Sloupec::addedDate:
        if (t.size() < 2)
            return QStringLiteral(" ");
        return t.mid(6, 2) + u'/' + t.mid(4, 2) + u'/' + t.left(4);
    default: return t;
    }
}

// x is in pixels. Below 8 gives 0, 106 and beyond gives -1, and in between each star takes 18
// pixels: x=8 gives 1, x=44 gives 3, and anything from 80 on is capped at 5.
int Zona_hodnoceni(int x)
{
    if (x < 8)
        return 0;
    if (x >= 106)
        return -1;
    return std::min(5, (x - 8) / 18 + 1);
}

Barva Prumerna_barva(Barva b)
{
    // Each channel is averaged with a fixed colour: (100, 100, 100) gives (177, 113, 113).
    return Barva_rgb((Cervena(b) + 255) / 2, (Zelena(b) + 127) / 2, (Modra(b) + 127) / 2);
}

Barva Kontrastni_barva(Barva b)
{
    // Weighted brightness: colours darker than the middle get white text, the rest black.
    return 0.299 * Cervena(b) + 0.587 * Zelena(b) + 0.114 * Modra(b) < 127 ? bila : cerna;
}

namespace {
QString Procenta(const QString& hodnota)
{
    return hodnota.isEmpty() ? QStringLiteral("-") : hodnota + u'%';
}
}  // namespace

// zahlavi asks for a column header's tooltip. When only one rating column is shown, its tooltip
// also carries the other rating, with "-" standing for an empty value, as in "78% (-)".
QString Napoveda_bunky(Sloupec s, const QString& t, const QString& druhe, const Nastaveni_programu& n, bool zahlavi)
{
    switch (s) {
    case Sloupec::title:
    case Sloupec::originalTitle:
    case Sloupec::genres:
    case Sloupec::director:
    case Sloupec::country:
    case Sloupec::length: return zahlavi ? QString() : t;
    case Sloupec::csfdRating:
    case Sloupec::imdbRating:
        if (zahlavi)
            return {};
        if (n.obe_hodnoceni)
            return t.isEmpty() ? QString() : t + u'%';
        return Procenta(t) + QStringLiteral(" (") + Procenta(druhe) + u')';
    case Sloupec::watched:
        if (n.zhlednuto_s_datem)
            return {};
        if (zahlavi)
            return QStringLiteral("Zhlédnuto");
        if (t.size() < 2)
            return QStringLiteral("-");
        return Zobrazeny_text(s, t, true);
    // Relies on the custom columns coming last in the enum.
    default: return +s >= +Sloupec::custom1 && !zahlavi ? t : QString();
    }
}

// Returns -1 when all rows fit. With current row 3, 10 visible rows and 50 rows, 3-5 clamps to 0.
int Horni_radek_na_stred(int aktualni, int viditelnych, int pocet)
{
    if (pocet <= viditelnych)
        return -1;
    return std::clamp(aktualni - viditelnych / 2, 0, pocet - viditelnych);
}

bool Je_textovy_sloupec(Sloupec s) { return +s <= +Sloupec::country; }

int Navrzena_sirka(Sloupec s, bool zhlednuto_s_datem)
{
    switch (s) {
    case Sloupec::title:
    case Sloupec::originalTitle: return 220;
    case Sloupec::genres:
    case Sloupec::director: return 160;
    case Sloupec::country: return 167;
    case Sloupec::year: return 50;
    case Sloupec::length: return 60;
    case Sloupec::csfdRating:
    case Sloupec::imdbRating:
    case Sloupec::userRating: return 107;
    case Sloupec::watched: return zhlednuto_s_datem ? 102 : 32;
    case Sloupec::addedDate: return 61;
    default: return 100;  // the custom columns and the note
    }
}

int Nejmensi_sirka_textu(Sloupec s) { return Navrzena_sirka(s, false) / 2; }

// Example: a surplus of -100 without the original title. The bases are 220, 160, 160 and 167,
// summing to 707, so the shares truncate to -31, -22, -22 and -23. The 2 pixels left over come off
// the first two columns. The closing minimum can undo part of a shrink, so the sum may exceed the
// target. A hidden column stays at 0.
std::array<int, 5> Sirky_textovych_sloupcu(int prebytek, bool originalni_nazev)
{
    std::array<int, 5> sirky{};
    int zaklady = 0;
    for (int c = 0; c < 5; ++c)
        if (c != +Sloupec::originalTitle || originalni_nazev)
            zaklady += Navrzena_sirka(Sloupec_c(c), false);
    const int textovych = originalni_nazev ? 5 : 4;
    // A surplus is shared equally; a shortfall in proportion to the bases, so that the
    // narrow columns keep their share.
    int zbytek = prebytek;
    for (int c = 0; c < 5; ++c) {
        if (c == +Sloupec::originalTitle && !originalni_nazev)
            continue;
        const int zaklad = Navrzena_sirka(Sloupec_c(c), false);
        const int podil = prebytek >= 0 ? prebytek / textovych : prebytek * zaklad / zaklady;
        sirky[size_t(c)] = zaklad + podil;
        zbytek -= podil;
    }
    // What is left goes one pixel each from the left.
    const int krok = zbytek > 0 ? 1 : -1;
    for (int c = 0; c < 5 && zbytek != 0; ++c) {
        if (sirky[size_t(c)] == 0)
            continue;
        sirky[size_t(c)] += krok;
        zbytek -= krok;
    }
    for (int c = 0; c < 5; ++c)
        if (sirky[size_t(c)] != 0)
            sirky[size_t(c)] = std::max(sirky[size_t(c)], Nejmensi_sirka_textu(Sloupec_c(c)));
    return sirky;
}

Rozlozeni Spocitat_rozlozeni(const Nastaveni_programu& n, int sirka_klienta, bool postranni_lista)
{
    Rozlozeni r;
    int volitelne = 0;
    if (n.originalni_nazev)
        volitelne += 220;
    if (n.obe_hodnoceni)
        volitelne += 107;
    if (n.moje_hodnoceni)
        volitelne += 107;
    if (n.zhlednuto)
        volitelne += n.zhlednuto_s_datem ? 102 : 32;
    if (n.sloupec_pridano)
        volitelne += 62;
    for (bool b : {n.vlastni1, n.vlastni2, n.vlastni3, n.poznamka})
        if (b)
            volitelne += 100;
    const int lista = postranni_lista ? sirka_listy_hercu : 0;
    // Never below zero, so buttons only grow. A surplus of 20 gives the first two buttons 3 extra
    // pixels and the other seven 2 each.
    const int prebytek = std::max(0, sirka_klienta - 944 - lista - volitelne);
    const int tlacitka[9] = {75, 50, 50, 50, 75, 75, 87, 75, 56};
    int zbytek_tlacitek = prebytek % 9;
    for (int t : tlacitka) {
        r.sirky_tlacitek << t + prebytek / 9 + (zbytek_tlacitek > 0 ? 1 : 0);
        if (zbytek_tlacitek > 0)
            --zbytek_tlacitek;
    }
    return r;
}
