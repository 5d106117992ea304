#pragma once
// How the main grid presents cells: display texts, own-rating zones, colours, hints and the
// window layout that follows from the visible columns. No widgets here.

#include "list/sloupce.h"
#include "zaklad/barva.h"

#include <QString>
#include <QVector>
#include <array>

struct Nastaveni_programu;

// The text a data cell shows (stored texts are kept for the file).
QString Zobrazeny_text(Sloupec s, const QString& ulozeny, bool zhlednuto_s_datem);

// The own-rating value under a pointer `x` pixels right of the rating cell's left edge:
// 0 ("odpad!") to 5 stars, or -1 beyond the stars.
int Zona_hodnoceni(int x);

// The mix of a colour with the mark colour and the text colour that stays readable on a
// background.
Barva Prumerna_barva(Barva barva);
Barva Kontrastni_barva(Barva barva);

// The hint of a cell; `zahlavi` for the header row.
QString Napoveda_bunky(Sloupec s, const QString& ulozeny, const QString& druhe_hodnoceni,
                       const Nastaveni_programu& nastaveni, bool zahlavi);

// The top row that puts the current row in the middle, or -1 when all rows fit (0-based rows).
int Horni_radek_na_stred(int aktualni, int viditelnych, int pocet);

// The text columns (0 to 4) share the grid's width beyond what the other columns take.
bool Je_textovy_sloupec(Sloupec s);
// The designed width of a column at 96 DPI; for a text column its base before its share.
int Navrzena_sirka(Sloupec s, bool zhlednuto_s_datem);
// The text columns' widths (0, 1, 2, 3, 4; 1 only when the original title is shown) with
// `prebytek` pixels shared beyond their bases: equal shares, the pixels left over one each
// from the left. On a screen too small for the bases a negative surplus narrows them in
// proportion to their bases, each to half its base at least.
std::array<int, 5> Sirky_textovych_sloupcu(int prebytek, bool originalni_nazev);
int Nejmensi_sirka_textu(Sloupec s);

// The nine toolbar buttons' widths from the surplus of the client width.
struct Rozlozeni {
    QVector<int> sirky_tlacitek;
};
Rozlozeni Spocitat_rozlozeni(const Nastaveni_programu& nastaveni, int sirka_klienta, bool postranni_lista);
