#pragma once
// The filters of the main window: what the controls hold (Podminky_filtru), the same prepared once
// per change (Pripraveny_filtr: texts upper-cased, patterns compiled, lists split, the age limit
// computed), and the one function that decides whether a film passes. The grid, statistics, print,
// copy and kinotrax-cli all go through Film_projde.

#include "list/tabulka_filmu.h"

#include <QStringList>
#include <string>
#include <vector>

struct Nastaveni_programu;

// A three-state box: undetermined shows everything.
enum class Tri_stav { neurceno, zaskrtnuto, nezaskrtnuto };

// The genre and country dialogs' modes: neither box checked, "Všechny vybrané", "Pouze vybrané".
enum class Rezim_vyberu { jeden, vsechny, pouze };

int Aktualni_rok();  // by the program's clock

// The filter controls' values; every member starts at its control's default.
struct Podminky_filtru {
    QString nazev;
    QString rezie;
    QString herci;
    QStringList zanry;
    Rezim_vyberu zanry_rezim = Rezim_vyberu::jeden;
    QStringList zeme;
    Rezim_vyberu zeme_rezim = Rezim_vyberu::jeden;
    int rok_od = 1888;
    int rok_do = Aktualni_rok();
    int delka_od = 1;
    int delka_do = 5520;
    int hodnoceni_od = 0;  // the first pair: the rating source, or column 7 with both ratings
    int hodnoceni_do = 100;
    int hodnoceni2_od = 0;  // column 8 with both ratings
    int hodnoceni2_do = 100;
    int moje_od = 0;
    int moje_do = 5;
    Tri_stav hd = Tri_stav::neurceno;
    Tri_stav serial = Tri_stav::neurceno;
    Tri_stav zhlednuto = Tri_stav::neurceno;
    int zhlednuto_mesic_od = 1;
    int zhlednuto_mesic_do = 12;
    int zhlednuto_rok_od = 1888;
    int zhlednuto_rok_do = Aktualni_rok();
    bool stari = false;  // "Stáří do:"
    int stari_dni = 7;
    QString vlastni1;
    QString vlastni2;
    QString vlastni3;
    QString poznamka;

    // Settings that change what the conditions test.
    Sloupec zdroj_hodnoceni = Sloupec::csfdRating;  // setting `hodnoceni`
    bool obe_hodnoceni = false;
    bool zhlednuto_s_datem = false;

    friend bool operator==(const Podminky_filtru&, const Podminky_filtru&) = default;
};

// Defaults with the rating source, both-ratings and watched-dates switches, the dialogs' modes and
// the days of "Stáří do:" taken from the settings.
Podminky_filtru Podminky_z_nastaveni(const Nastaveni_programu& nastaveni);

// A typed text of a "contains" condition: upper-cased, split at "*" into pieces that must follow
// one another in the cell; "?" in a piece stands for exactly one character.
class Textovy_vzor {
public:
    Textovy_vzor() = default;
    explicit Textovy_vzor(QStringView text);

    bool Prazdny() const { return prazdny; }
    // Whether the cell (trimmed by the caller) contains the text; an empty text is in every cell.
    bool Obsazen_v(QStringView bunka) const;

private:
    struct Kus {
        std::u32string znaky;
        bool s_otaznikem = false;
    };
    std::vector<Kus> kusy;
    bool prazdny = true;
};

// The conditions prepared once per change; "Stáří do:" counts from the day of preparing.
class Pripraveny_filtr {
public:
    explicit Pripraveny_filtr(const Podminky_filtru& podminky = {});

    const Podminky_filtru& Podminky() const { return podminky; }
    // The actor box's pieces, also for marking the matching names beside the grid.
    const std::vector<Textovy_vzor>& Vzory_hercu() const { return herci; }

    // Asks the processor for the cells the conditions read. A big list is tested row after row and
    // every cell is a separate block of memory; asking a few films ahead hides the waiting.
    void Nacist_predem(const Radek_filmu& film) const;

private:
    friend bool Film_projde(const Radek_filmu& film, const Pripraveny_filtr& filtr);

    Podminky_filtru podminky;
    Textovy_vzor nazev, vlastni1, vlastni2, vlastni3, poznamka;
    std::vector<Textovy_vzor> rezie, herci;  // the non-empty comma-separated pieces
    QStringList zanry, zeme;                 // trimmed, non-empty
    int zhlednuto_od = 0, zhlednuto_do = 0;  // yyyymm
    int pridano_po = 0;                       // yyyymmdd; the added date must be later
    std::vector<Sloupec> ctene;               // the columns the conditions read
};

// True when the film passes every condition.
bool Film_projde(const Radek_filmu& film, const Pripraveny_filtr& filtr);

// How many films ahead to ask for.
constexpr int filmu_predem = 8;

// The rows (in order) of the films that pass.
std::vector<int> Radky_ktere_projdou(const std::vector<Radek_filmu>& filmy, const Pripraveny_filtr& filtr);
