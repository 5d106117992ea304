#pragma once
// ČSFD full-text search: the address for a name and the results page read into four slots.

#include <QString>
#include <array>
#include <optional>

struct Vysledek_hledani_slot {
    QString nazev;       // name as listed
    QString jiny_nazev;  // the name in parentheses ("search-name"), usually the original title
    QString info;        // text in the parentheses of the info, usually the year
    QString adresa;      // ČSFD root + "/film/" + path
    bool operator==(const Vysledek_hledani_slot&) const = default;
};

struct Vysledek_hledani {
    // False: a bot-check page came instead of results — the request counts as failed.
    bool ziskana = false;
    // False: the page has no results heading; nothing is stored for the row.
    bool nalezeno = false;
    std::array<Vysledek_hledani_slot, 4> sloty; // slots without a result are empty
    // The slot whose info occurs in the search name (the last such slot), absent = unchanged.
    std::optional<int> vybrany;
    // The page after the fourth result, for "Další výsledky"; empty when there are no more.
    QString zbytek;
};

// The search name (column 23) for a name typed or taken from a file.
QString Hledany_nazev(const QString& nazev);
// The search address for a name: ČSFD root + "/hledat/?q=" + the cleaned, unaccented name with
// blanks, "-", "_" and "." as "+" and "&" as "%26".
QString Adresa_hledani(const QString& nazev);

// A results page for the search name (column 23).
Vysledek_hledani Precist_vysledky_hledani(const QString& stranka, const QString& hledany_nazev);
// "Další výsledky": the next four results from the kept rest (column 20); `zbytek` of the answer
// is what stays in column 20 (empty = no more results); slot 0 is chosen.
Vysledek_hledani Dalsi_vysledky(const QString& zbytek);
