#pragma once
// Copying films to the clipboard through a template: each film fills the template's placeholders
// with its values, and the separator stands between consecutive films.

#include "list/tabulka_filmu.h"
#include "output/formatovany_text.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

struct Sablona_schranky {
    Formatovany_text sablona;
    Formatovany_text oddelovac;
};

// "%nazev" alone, then a line break between films: one title a line.
Sablona_schranky Vychozi_sablona();

// The placeholders as the settings dialog lists them.
QStringList Zastupne_symboly();

// The template with the film's values in place of its placeholders, replaced one after another
// in a fixed order, so a value holding a later placeholder's word is replaced again.
Formatovany_text Vyplnit_sablonu(const Formatovany_text& sablona, const Radek_filmu& film);

// The films that copying and printing output, out of `zobrazene` (the shown rows in the grid's
// order): the marked ones while any row is marked (at most as many as are marked), else all.
std::vector<int> Oznacene_nebo_zobrazene(const Tabulka_filmu& t, const std::vector<int>& zobrazene);
// The rows to copy: as Oznacene_nebo_zobrazene, but none when there is no shown row or the first
// one has no title.
std::vector<int> Radky_ke_kopirovani(const Tabulka_filmu& t, const std::vector<int>& zobrazene);

// The films' filled-in templates one after another, with the separator between two (when the
// separator has any text) and nothing after the last.
Formatovany_text Zkopirovat_filmy(const Sablona_schranky& s, const Tabulka_filmu& t, const std::vector<int>& radky);

// What goes to the clipboard: rich text, HTML and plain text of the same copy.
struct Obsah_schranky {
    QByteArray rtf;
    QString html;
    QString text;
};
Obsah_schranky Obsah_pro_schranku(const Formatovany_text& kopie);
