#pragma once
// The check of every film's files: sizes of ordinary files that still exist are refreshed, and a
// missing file is kept, asked about or removed (with its film after its last file) as the user
// chose. Files the user decided to keep go to the list's ignored-missing list, so the next check
// passes them silently.

#include <QString>
#include <QStringList>

class Seznam;
class Disky;
struct Nastaveni_programu;

// `pokud_neexistuje`.
enum class Pokud_neexistuje { neodebirat = 0, zeptat_se = 1, odebrat = 2, odebrat_i_film = 3 };

// The buttons of "Soubor neexistuje", in their order; closing the dialog is `nechat_vsechny`.
enum class Odpoved_neexistujiciho {
    odebrat_soubor = 0,
    odebrat_film = 1,
    odebrat_vsechny = 2,
    nahradit = 3,
    nechat_soubor = 4,
    nechat_film = 5,
    nechat_vsechny = 6,
};

// Asks about one missing file of a film.
class Dotaz_neexistujiciho {
public:
    virtual ~Dotaz_neexistujiciho() = default;
    virtual Odpoved_neexistujiciho Zeptat_se(bool serial, const QString& nazev_filmu, const QString& cesta) = 0;
};

struct Volby_kontroly {
    Pokud_neexistuje pokud_neexistuje = Pokud_neexistuje::neodebirat;
    bool podminka_disk = false;  // a missing file counts only while its disk is connected
};

struct Vysledek_kontroly {
    QStringList odebrane_soubory;  // entries' paths taken from their films (not with a removed film)
    QStringList odebrane_filmy;    // titles of removed films
    QStringList ponechane;         // missing paths left attached
    int obnovene_velikosti = 0;
};

// `Kontrola_souboru` over all films, top to bottom. `dotaz` is needed in ask mode only; "Nahradit"
// picks the new file through the open-file question with the video filter.
Vysledek_kontroly Kontrola_souboru(Seznam& seznam, const Nastaveni_programu& nastaveni, const Volby_kontroly& volby,
                                   Dotaz_neexistujiciho* dotaz, Disky& disky);

// Removes every film with no file entry; the number removed.
int Odebrat_filmy_bez_souboru(Seznam& seznam);
