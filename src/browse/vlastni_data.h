#pragma once
// The rules of the editors of the user's own data (own rating, watched date, custom columns)
// and of the column switches. No widgets here.

#include "list/sloupce.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>

class Tabulka_filmu;
struct Nastaveni_programu;

// The rows an edit of `radek` writes: every marked row (in table order) when `radek` itself is
// marked and rows are marked, else `radek` alone.
QList<int> Radky_zapisu(const Tabulka_filmu& tabulka, int radek, int pocet_vybranych);

// Rating dialog: the value under the pointer in the star area, -1 outside it.
int Zona_okna_hodnoceni(QPoint mys);

// What the star area shows: `hodnota` -1 is the prompt "Vaše hodnocení?", 0 "odpad!", 1-5 stars;
// `lisi_se` draws it as a preview (grey text, lighter stars).
struct Nahled_hodnoceni {
    int hodnota = -1;
    bool lisi_se = false;
    bool operator==(const Nahled_hodnoceni&) const = default;
};
Nahled_hodnoceni Nahled_okna_hodnoceni(const QString& zvolena, QPoint mys);

// Watched date: the values the dialog opens with, and the stored "yyyymm" (month 0 = year only).
struct Mesic_rok {
    int mesic = 0;
    int rok = 0;
    bool operator==(const Mesic_rok&) const = default;
};
Mesic_rok Pocatecni_datum_zhlednuti(const QString& ulozeny, const QDate& dnes);
QString Hodnota_zhlednuti(const Mesic_rok& datum);

// Custom columns: the column's caption, the editor's caption and its starting text (empty when
// the rows differ).
QString Nazev_vlastniho_sloupce(const Nastaveni_programu& nastaveni, Sloupec s);
QString Titulek_editoru(const QString& nazev, int pocet_vybranych, bool aktualni_oznaceny);
QString Spolecny_text(const Tabulka_filmu& tabulka, const QList<int>& radky, Sloupec s);

// Column switches: what the main window shows after the settings changed.
// `Prepnout_moje_hodnoceni`: the own-rating bound boxes "Od" and "Do".
bool Prepnout_moje_hodnoceni(const Nastaveni_programu& nastaveni);
struct Obe_hodnoceni {
    bool druhe_meze = false;  // the second pair of rating bound boxes
    bool spojit = false;      // "Spoj&it"
    bool zdroje = true;       // the radio buttons "&ČSFD" and "&IMDb"
};
Obe_hodnoceni Prepnout_obe_hodnoceni(const Nastaveni_programu& nastaveni);
struct Zhlednuto_s_datem {
    int sirka_sloupce = 32;  // column 10
    bool meze_data = false;  // the four watched month and year bound boxes
};
// Also writes the header captions (column 10 is "Zhlédnuto" or "Zh.").
Zhlednuto_s_datem Prepnout_zhlednuto_s_datem(const Nastaveni_programu& nastaveni, Tabulka_filmu& tabulka);
