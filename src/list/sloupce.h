#pragma once
// The columns of the film table. Columns 0-25 are stored in the list file; 26 and 27 exist only
// while the program runs.

#include <QString>
#include <optional>

enum class Sloupec : int {
    title = 0,
    originalTitle = 1,
    genres = 2,
    director = 3,
    country = 4,
    year = 5,
    length = 6,
    csfdRating = 7,
    imdbRating = 8,
    userRating = 9,
    watched = 10,
    addedDate = 11,
    custom1 = 12,
    custom2 = 13,
    custom3 = 14,
    actors = 15,
    minLength = 16,
    maxLength = 17,
    content = 18,
    files = 19,
    poster = 20,
    url = 21,
    note = 22,
    hd = 23,
    serial = 24,
    date = 25,
    zaskrtnuto = 26,  // check box used to pick rows for removal
    vybrano = 27,     // "1" when the row belongs to the user's multi-selection
};

constexpr int pocet_ulozenych_sloupcu = 26;
constexpr int pocet_sloupcu = 28;

constexpr int operator+(Sloupec s) { return static_cast<int>(s); }
constexpr Sloupec Sloupec_c(int c) { return static_cast<Sloupec>(c); }

// Integer cells: trimmed; empty or "-" reads as 0; anything else that is not a number is an error
// (no value).
std::optional<int> Cele_cislo_bunky(const QString& text);
