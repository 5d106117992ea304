#pragma once
// One ČSFD film page read into the cells of one film row. The page is cut as plain text by fixed
// markers in a fixed order: each find cuts the rest of the page, so a marker only counts when it
// lies after the markers read before it. Pure: no downloads, no table access; the download step
// fetches the poster, the actor photos and the IMDb page from the addresses given here.

#include "list/sloupce.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct Volby_stranky_filmu {
    bool aktualizace = false;   // update mode (otherwise add mode)
    bool prihlasen = false;     // the logged-in page variant was fetched (more header to skip)
    bool cist_moje_hodnoceni = false; // logged in, own rating wanted: read the marked star
    bool neukladat_originalni_nazev = false;
    // For the download step, not the page: a page without an IMDb address has its title looked
    // up in IMDb's title suggestions.
    bool hledat_imdb = true;
    // The row's cells as they are before the page is read (column 0 after the title source of
    // the add dialog or the file name was applied). Empty cells get the page's values.
    QString nazev;              // column 0
    QString originalni_nazev;   // column 1
    QString url;                // column 21
};

struct Herec_filmu {
    QString jmeno;          // as listed
    QString cesta_tvurce;   // creator key, "1-mel-gibson"
    QString cislo_tvurce;   // the key before its first "-", "1"
    QString adresa_profilu; // ČSFD root + "/tvurce/" + key + "/"
};

struct Vysledek_stranky_filmu {
    // False: the page is not a film page (bot check, or the heading is missing) — the request
    // counts as failed, nothing is written.
    bool ziskana = false;

    // The cells to write; absent = leave the cell as it is. Column 20 is present here only when
    // the page has no poster (it is emptied); with a poster the caller writes `soubor_plakatu`
    // after a successful download. Column 21 is present when an IMDb address was appended.
    // Column 8 is never set here (it comes from the IMDb page).
    std::array<std::optional<QString>, pocet_sloupcu> bunky;
    std::optional<QString>& operator[](Sloupec s) { return bunky[size_t(+s)]; }
    const std::optional<QString>& operator[](Sloupec s) const { return bunky[size_t(+s)]; }

    // Poster: the path as found on the page ("/163/579/163579352_bf8737.jpg"), the address to
    // download and the local file name (reduced to a plain file name). All empty without poster,
    // and also when the path gives no usable file name (then column 20 stays as it was).
    QString cesta_plakatu;
    QString adresa_plakatu;
    QString soubor_plakatu;

    // IMDb title address to read the rating from ("combined" removed), or empty. Taken from
    // column 21 after its ";" when the row already has one, else from the page.
    QString adresa_imdb;

    QList<Herec_filmu> herci;

    bool serial() const { return (*this)[Sloupec::serial] == QStringLiteral("1"); }
};

Vysledek_stranky_filmu Precist_stranku_filmu(const QString& stranka, const Volby_stranky_filmu& volby);

// The address of the page to fetch for a row's column 21 (the logged-in variant carries the
// rating panel).
QString Adresa_stranky_filmu(const QString& url, bool prihlasen);

// Image server address of a poster path found on a page.
QString Adresa_plakatu(const QString& cesta_plakatu);
// Local file name of a poster: the last path segment without its query, as a plain file name.
QString Soubor_plakatu(const QString& cesta_plakatu);

// Title of a film added from a file (the file cell: path, " (", size, ")"): the file name without
// extension, or for discs the folder above "VIDEO_TS" / "BDMV".
QString Nazev_ze_souboru(const QString& soubor);

// Single origin and length items, as the page parser classifies them (exposed for tests).
struct Delka_filmu {
    std::optional<QString> delka;     // column 6
    std::optional<QString> min_delka; // column 16
    std::optional<QString> max_delka; // column 17
};
Delka_filmu Precist_delku(const QString& polozka);
