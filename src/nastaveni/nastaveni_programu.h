#pragma once
// The program's settings, kept in "Kinotrax.ini" (section [hlavní]) in the data folder.
// Every member is named after its key and initialised to the value a missing key reads as.
//
// The two credentials, `heslo` and `kinotrax_com_heslo`, are plain members here like the rest, but
// they are not written to the file: Zapsat_nastaveni hands them to the credentials store
// (nastaveni/tajemstvi.h, the system keyring or memory for the run) and Nacist_nastaveni takes them back
// from there. A file from an older version that still holds them in clear text is read as it is;
// the values move to the store at the next write and disappear from the file.

#include <QString>

struct Nastaveni_programu {
    QString seznam;            // the list open at close, opened at start
    QString seznamy;           // recent lists, newest first, each path followed by "|"
    QString nestahovat_verzi;  // the version the user chose not to be reminded of
    int hodnoceni = 7;         // rating column shown and filtered: 7 = ČSFD, 8 = IMDb
    bool vybrat_seznam = true;  // at start offer the recent lists instead of opening the last one
    bool pamatovat_filtry = true;  // within one run
    bool pamatovat_razeni = true;
    int razeni = 0;  // 1 = descending
    int razeni_sloupec = 0;
    int razeni_souboru = 1;  // a film's files: 0 = smallest first, 1 = largest first
    bool uprednostnit_prehrane = false;
    bool zobrazovat_cestu = false;    // files box: full paths
    bool zobrazovat_velikost = false;  // files box: sizes
    bool pamatovat_pozici = false;
    int pozice_x = 0;
    int pozice_y = 0;
    bool pamatovat_velikost = false;  // size and the maximised state
    int velikost_x = 1084;
    int velikost_y = 728;
    int stav_okna = 0;  // 1 = maximised
    int HD_film_min = 2000;    // MB
    int HD_serial_min = 1000;  // MB
    bool stahovat_moje_hodnoceni = false;
    QString login;  // ČSFD user name
    QString heslo;  // ČSFD password; kept in the credentials store, not in the file
    bool moje_hodnoceni = false;  // column userRating and its filter
    bool oznacovat_radek_pod_mysi = true;
    quint32 barva_radku_pod_mysi = 0xFCE4D0;  // blue-green-red byte order, as "$BBGGRR"
    int prejit_na_radek_pod_mysi = 0;  // 0 = never, 1/2/3 = after 250/500/1000 ms
    QString kinotrax_com_login;
    QString kinotrax_com_heslo;  // SHA-512 hex digest of the web password; credentials store
    QString sablona = QStringLiteral("schránka");  // current clipboard template
    bool originalni_nazev = false;  // column originalTitle
    bool obe_hodnoceni = false;     // both rating columns and filters
    bool zhlednuto = false;
    bool zhlednuto_s_datem = false;
    bool sloupec_pridano = false;
    int stari_do = 7;  // days of the age filter
    bool vlastni1 = false;
    bool vlastni2 = false;
    bool vlastni3 = false;
    QString vlastni1_nazev = QStringLiteral("Vlastní 1");
    QString vlastni2_nazev = QStringLiteral("Vlastní 2");
    QString vlastni3_nazev = QStringLiteral("Vlastní 3");
    bool poznamka = false;
    bool herci_s_fotkami = true;
    bool automaticky_ulozit_pri_zavreni = true;
    bool automaticky_ukladat_prubezne = true;
    int automaticky_ukladat_po = 5;  // minutes
    bool automaticky_oznacit_zhlednuty = true;
    bool rolovat = false;  // the mouse wheel moves the current film
    int pokud_neexistuje = 0;  // missing files: 0 keep, 1 ask, 2 remove, 3 remove and drop the film after its last file
    bool pokud_neexistuje_podminka_disk = false;  // only when the disk is connected
    int aktualizace = 0;  // 0 = automatic, 1 = ask, 2 = on demand
    bool zalohovat = true;
    bool vyzvat_k_ohodnoceni = false;
    QString vzhled = QStringLiteral("Windows");
    int poznamka_zmena_sirky = 0;
    bool filmy_hledat_podle_nazvu_slozky = false;
    bool ignorovat_odebrane = true;
    bool nazev_podle_souboru = false;
    bool pouze_vybrane_zanry = false;
    bool vsechny_vybrane_zanry = false;
    bool pouze_vybrane_zeme = false;
    bool vsechny_vybrane_zeme = false;
    bool tisk_obrazek = true;
    bool tisk_hraji = true;
    bool tisk_obsah = true;
    bool tisk_strankovani = true;
    bool tisk_originalni_nazev = false;
    int prejmenovat_podle_nazvu = 0;  // 0 = title, 1 = original title
    QString nahradit_dvojtecku = QStringLiteral(" - ");
    QString nahradit_lomitko = QStringLiteral("-");
    bool prejmenovat_slozku = false;
    QString prejmenovani_udaje;
    QString prejmenovani_ponechat;
    QString posledni_verze = QStringLiteral("0");  // kept as read until the program carries its version
    QString umisteni_posledni_slozky_s_filmy;
    bool neukladat_originalni_nazev = false;
    // A film page without an IMDb address: look the title up in IMDb's title suggestions.
    bool hledat_imdb = true;

    friend bool operator==(const Nastaveni_programu&, const Nastaveni_programu&) = default;
};

// Reads the settings file into `n`. A key that is missing or cannot be read takes its default.
// False when the file is missing or cannot be opened (the first run); `n` then holds the defaults.
// The two credentials come from the keyring only with Hesla::nacist: a caller that never uses them (the
// command line) does not wake the keyring, which may wait or ask to be unlocked.
enum class Hesla { nacist, vynechat };
bool Nacist_nastaveni(const QString& cesta, Nastaveni_programu& n, Hesla hesla = Hesla::nacist);

// Replaces the section [hlavní] of the file with `n` (other sections stay), atomically, and hands
// the credentials to the store. False when the file could not be written.
bool Zapsat_nastaveni(const QString& cesta, const Nastaveni_programu& n);
