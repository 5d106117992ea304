#pragma once
// The printed page: the template's film block filled for every film, page breaks by the measured
// height of the blocks, the template's head and end around them. Every value taken from the list
// or from a file is HTML-escaped; the "Další údaje" fragment is HTML and goes in as it is.

#include "list/tabulka_filmu.h"
#include "output/mereni_textu.h"
#include "output/sablona_tisku.h"

#include <functional>
#include <vector>

struct Nastaveni_programu;

// How tall the blocks of one printed sheet may be together, in px of the page.
constexpr int vyska_listu_tisku = 1067;

struct Volby_tisku {
    bool obrazek = true;           // "Obrázek"
    bool hraji = true;             // "Hrají"
    bool obsah = true;             // "Obsah"
    bool strankovani = true;       // "Stránkování"
    bool originalni_nazev = false; // "Originální název"
};
Volby_tisku Volby_tisku_z_nastaveni(const Nastaveni_programu& n);

// The placeholders of "Další údaje" as its dialog lists them.
QStringList Zastupne_symboly_tisku();

class Stranka_tisku {
public:
    // `dalsi_udaje` is the user's fragment, its line breaks become "<br>"; `filmu` is how many
    // films are to come (room is made for them).
    Stranka_tisku(const Sablona_tisku& sablona, const QString& dalsi_udaje, const Volby_tisku& volby, int filmu = 1);

    struct Blok {
        QString text;  // the filled film block with its closing "</div>"
        int vyska = 0; // its estimated height in px
    };
    Blok Vyplnit(const Radek_filmu& film) const;

    // The film's block goes on the page; a block that would make the page taller than a sheet
    // starts the next one.
    void Pridat(const Radek_filmu& film);
    // The whole page: the template's head, the blocks, the template's end.
    QString Dokoncit();

private:
    void Uzavrit_list();

    Volby_tisku volby;
    QStringList pata;
    int pocet_filmu;
    // The film block cut at the insertion points: usek[0], value 0, usek[1], value 1, …
    QStringList useky;
    std::vector<int> hodnoty;  // which value goes after each piece but the last
    bool ma_procenta = false;  // the block holds a "%", so placeholders may be in it
    Mereni_textu mereni;

    QString vystup;           // the head, the sheets written out and the one being filled
    qsizetype posledni = -1;  // where the last block of that sheet starts; -1 while it has none
    int vyska_listu = 0;
    bool prvni = true;
};

// The page for the films in their order; `prubeh` is asked after each film with the count done
// and stops the work by returning false (then the result is empty).
QString Vytvorit_stranku_tisku(const Sablona_tisku& sablona, const QString& dalsi_udaje, const Volby_tisku& volby,
                               const std::vector<Radek_filmu>& filmy,
                               const std::function<bool(int hotovo)>& prubeh = {});
