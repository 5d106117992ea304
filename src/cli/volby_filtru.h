#pragma once
// The main window's filters as options of a kinotrax-cli verb: --nazev, --rok OD-DO, --zanry …

#include "browse/filtr.h"
#include "list/seznam.h"
#include "nastaveni/spravce_nastaveni.h"

#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>
#include <vector>

struct Volby_filtru {
    QString cesta;  // the list
    Podminky_filtru podminky;
    std::optional<Rezim_vyberu> zanry_rezim, zeme_rezim;
    bool imdb = false;
    QMap<QString, QString> vlastni;  // the verb's own options given, with their values ("" for a switch)
    QStringList dalsi;               // the verb's own arguments after the list
};

// The verb's own options besides the filter options.
struct Vlastni_volby {
    QStringList s_hodnotou;  // each taking a value
    QStringList prepinace;   // switches without one
    int argumentu = 0;       // arguments after the list, all required
};

// The list and the filter options of a verb's arguments (a[0] is the verb). None, with the
// reason in `chyba`, for wrong arguments.
std::optional<Volby_filtru> Cist_volby_filtru(const QStringList& a, const Vlastni_volby& vlastni, QString& chyba);

// The rows of the open list that pass, in the list's order: an option not given is its control
// untouched; the rating source and the dialogs' modes come from the settings unless given.
std::vector<int> Radky_po_filtru(const Seznam& seznam, const Volby_filtru& volby, const Nastaveni_programu& nastaveni);

// A verb's arguments read as the list and the filter options, the list opened as at start with
// the settings of the data folder, and its rows that pass the filters. On a failure, reported on
// `err`, `kod` is the verb's exit code.
struct Vybrane_filmy {
    int kod = 0;
    Volby_filtru volby;
    std::unique_ptr<Spravce_nastaveni> nastaveni;  // the list keeps a reference to it
    std::unique_ptr<Seznam> seznam;
    std::vector<int> radky;
};
Vybrane_filmy Otevrit_vybrane(const QStringList& a, QTextStream& err, const Vlastni_volby& vlastni = {});
