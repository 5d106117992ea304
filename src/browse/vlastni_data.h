#pragma once
// The rules of the editors of the user's own data (own rating, watched date, custom columns)
// and of the column switches. No widgets here.

#include "list/sloupce.h"

#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>

class Seznam;
class Tabulka_filmu;
struct Nastaveni_programu;

// The rows an edit of `radek` writes: every marked row (in table order) when `radek` itself is
// marked, else `radek` alone.
QList<int> Radky_zapisu(const Tabulka_filmu& tabulka, int radek);
// Writes `hodnota` into column `s` of those rows and stamps each of them as changed, so that
// every film the edit reached carries its change time.
void Zapsat_radkum(Seznam& seznam, int radek, Sloupec s, const QString& hodnota);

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

