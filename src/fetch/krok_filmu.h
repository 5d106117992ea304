#pragma once
// The film step of the download job: fetches one film's ČSFD page, reads it, saves the poster and
// the actors' photos in the data folder and reads the IMDb rating. It runs on the worker thread
// and touches no table: it returns the cells to write, which the job writes on the GUI thread.
// Questions (retries, folders, files) go through `otazky()`.

#include "fetch/csfd_film.h"
#include "fetch/http_klient.h"
#include "fetch/stahovani.h"
#include "list/sloupce.h"

#include <array>
#include <optional>

struct Vstup_kroku_filmu {
    // Mode, login, settings and the row's cells 0, 1 and 21 as they are now.
    Volby_stranky_filmu volby;
    // Add mode: the title the job prepared (the file's name or the chosen search result); it is
    // written to column 0 before the page is read. Absent when adding from addresses and when
    // updating.
    std::optional<QString> zdroj_nazvu;
};

struct Vysledek_kroku_filmu {
    // False: the page was not obtained (given up, empty or not a film page); nothing to write,
    // and in add mode the job removes the row it made.
    bool ziskana = false;
    // Cells to write; absent = leave the cell as it is. Written columns 7 and 8 with a value
    // become progress cells (except in update mode when they already are).
    std::array<std::optional<QString>, pocet_sloupcu> bunky;
    std::optional<QString>& operator[](Sloupec s) { return bunky[size_t(+s)]; }
    const std::optional<QString>& operator[](Sloupec s) const { return bunky[size_t(+s)]; }
    // Column 24 is "1": the job re-sorts the row's files.
    bool serial = false;
};

// One film. `klient` is the job's ČSFD client (it may be re-created on the way); `uloha` carries
// the job's abort flag, which an Abort answer sets; once it is set no further actor profile or
// photo is asked for, and one under way ends.
Vysledek_kroku_filmu Stahnout_film(Http_klient& klient, const Vstup_kroku_filmu& vstup, Priznaky_ulohy* uloha = nullptr);

// Folders of the downloaded pictures, inside the data folder.
QString Slozka_obrazku();        // Datova_slozka() + "obrázky/"
QString Slozka_fotek_hercu();    // Datova_slozka() + "obrázky/herci/"
