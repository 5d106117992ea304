#pragma once
// The add dialog's rows and their logic, without widgets: files and folders collected for adding
// (folder scans, dropped and pasted files), the search results of every row (four slots), the
// chosen result and the colour of how well it matches, marking and removing rows, the series
// flag and the files skipped as ignored or already in the list. The dialog `Pridat_f` shows this
// model; the download job uses its row operations on the GUI thread.

#include "fetch/csfd_hledani.h"
#include "files/hledani_souboru.h"
#include "zaklad/barva.h"

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

class Seznam;
struct Nastaveni_programu;

// The two shown columns of the dialog's grid.
namespace Sloupec_pridani {
inline constexpr int nazev = 0;     // the row's name
inline constexpr int nalezeny = 1;  // the chosen result as shown
}  // namespace Sloupec_pridani

// One row of the dialog.
struct Radek_pridani {
    QString nazev;     // from the file or folder, or the typed name
    QString nalezeny;  // the chosen result as shown
    std::array<Vysledek_hledani_slot, 4> sloty;
    int zvoleny = 0;   // the chosen slot 0-3
    QString soubor;    // file entry "path (size)", empty for a typed name
    QString zbytek;    // rest of the results page for "Další výsledky"
    bool ceka = true;  // waits for a search
    bool oznacen = false;
    QString hledany;   // search name
    const Vysledek_hledani_slot& Zvoleny() const { return sloty[size_t(std::clamp(zvoleny, 0, 3))]; }
    bool operator==(const Radek_pridani&) const = default;
};

// Similarity of two names, 0…1 (case-sensitive): 1 when equal, 0 when s2 is empty; otherwise each
// character of the shorter string deletes its first occurrence in the longer one and the result is
// 1 − remaining ÷ original length of the longer one.
double Shoda(const QString& s1, const QString& s2);

// The name a result is shown by, in its slot and as a row's found film: its other name when it
// has one and its name is far from the search name (`Shoda` below 0.5) — the user searched by
// the other name then — else its name.
QString Zobrazeny_nazev(const QString& nazev, const QString& jiny_nazev, const QString& hledany);

// The colour of a row by its match f: lime for 1, paler greens below, none for 0.
Barva Barva_shody(double f);

// The filter and extension boxes as a search reads them.
struct Volby_hledani {
    QString filtr;     // text that file and folder names must contain
    QString maska;     // "*" + filtr + "*.*"
    QString koncovky;  // ".avi;.mkv" from "avi,mkv", or the video extension list when empty
};
Volby_hledani Volby_z_poli(const QString& filtr, const QString& koncovky);

// One item a search skipped, for the dialog "Vynechané soubory".
struct Vynechany_soubor {
    QString nazev;            // display name
    QString film;             // the film that owns the file; empty for an ignored item
    QString cesta;            // the item's full path
    bool ignorovany = false;  // the row has a check box
    bool zaskrtnuto = false;  // ticked: the item is on the ignored list
};

// What the four result slots show for the results row.
struct Zobrazeni_slotu {
    QString nazev;     // `Zobrazeny_nazev`
    QString napoveda;  // the same text
    QString info;
    bool povoleno = false;  // the slot has a result
};

class Pridavani : public QAbstractTableModel {
    Q_OBJECT
public:
    Pridavani(Seznam& seznam, const Nastaveni_programu& nastaveni, QObject* rodic = nullptr);

    // Model: columns 0 and 1 with their captions "Soubor" and "Nalezený film"; the background of a
    // marked row's columns 0-1 is the mark colour, otherwise the row's match colour.
    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role = Qt::DisplayRole) const override;

    int Pocet_radku() const { return int(radky.size()); }
    const Radek_pridani& Radek(int r) const { return radky[size_t(r)]; }
    // Changes a row; the counts of marked rows and of the dialog's paths follow.
    void Upravit_radek(int r, const std::function<void(Radek_pridani&)>& uprava);
    // The chosen slot's address of a row, "" when the row has no result.
    QString Zvolena_adresa(int r) const;
    void Odebrat_radek(int r);
    // The download job's operations on the rows.
    const QString& Nazev(int r) const { return Radek(r).nazev; }
    const QString& Soubor(int r) const { return Radek(r).soubor; }
    const QString& Nalezeny(int r) const { return Radek(r).nalezeny; }
    // The chosen slot's name.
    const QString& Nazev_zvoleneho(int r) const;
    // Batch search: the rows right after `r` with its name take its results without a search of
    // their own.
    void Sdilet_vysledky(int r);
    // Batch search: the first waiting row, which no longer waits; -1 when no row waits.
    int Vzit_cekajici();
    void Nastavit_hledany(int r, const QString& hledany);
    // A search's results into the row's four slots and the rest of the page.
    void Ulozit_vysledky(int r, const Vysledek_hledani& vysledek);
    // Sorts the rows by name ascending (before a batch search).
    void Seradit_podle_nazvu();
    // The row's path: its file entry without the size, a DVD as its VIDEO_TS folder; "" for a
    // typed name.
    QString Cesta_radku(int r) const;

    // Rows come from files or folders (set when a search of file rows starts).
    bool soubory = false;
    // The "Seriál" box.
    bool Serial() const { return serial; }
    void Nastavit_serial(bool zapnuto);
    int pocet_cekajicich = 0;
    int pocet_oznacenych = 0;
    // The text of the search box for "Vyhledat"; empty = the row's name.
    QString hledany_text;
    // Dropped or pasted files are being processed (the dialog shows itself for their search).
    bool pridavani_souboru = false;

    // The row whose slots are shown: row 0 when the rows are not files or the series box is
    // checked, else the current row.
    int Vysledkovy_radek() const;
    int Aktualni_radek() const { return aktualni; }
    // Selects a row; the dialog's grid follows (signal `aktualniRadekZmenen`). When the results
    // row follows the selection its slots are shown.
    void Vybrat_radek(int r);

    // After a search or a choice: the found film from the chosen slot (a = 0 user's pick, 1 after a
    // batch search, 2 after a single search, which also copies the result to the other marked
    // rows); the row's colour.
    void Priradit_film(int a);
    // The row's match colour from `Shoda` of its chosen result and its search name.
    void Zazelenat(int r);
    // The shown slots changed (the dialog re-reads them: signal `slotyZmeneny`).
    void Zmenit();
    // Empties the rows (all but the paths go to the removed-files list unless `vse`).
    void Vycistit(bool vse);

    // The colour of a row's columns 0-1 and the selection text colour the dialog uses for the
    // current row (`bez_barvy` = the grid's default). data() gives a row's colour under
    // `role_barvy`; the dialog paints it.
    static constexpr int role_barvy = Qt::UserRole + 1;
    Barva Barva_radku(int r) const;
    Barva Barva_textu_vyberu() const { return barva_textu_vyberu; }
    // The selection text colour from the current row: red when marked, else by its colour.
    void Zabarvit_text_vyberu();

    // The slots of the results row as `Zmenit` left them, the chosen slot and the search name
    // the search box shows.
    const std::array<Zobrazeni_slotu, 4>& Sloty() const { return sloty; }
    int Zvoleny_slot() const;
    QString Text_hledani() const;
    // Choosing slot k of the results row (radio button, its labels, Left/Right in the grid).
    void Zvolit_slot(int k);
    // The previous (smer < 0) or next enabled slot; -1 when there is none that way.
    int Sousedni_slot(int smer) const;
    // "Další výsledky": the next four results of the results row; false when no more are left.
    bool Nacist_dalsi_vysledky();
    bool Ma_dalsi_vysledky() const;

    // "Přidat" may start: a file row has a found film, or a typed name's row has a result.
    bool Lze_pridat() const;
    // "Vyhledat": the row to search loses its results (slots 0-2 and slot 3's name); a typed name without rows
    // gets its own row. False when there is nothing to search.
    bool Pripravit_hledani(const QString& text);

    // Marking (for removing several rows or assigning one search to several rows).
    bool Oznaceny(int r) const;
    void Nastavit_oznaceni(int r, bool oznacit);
    void Oznacit_vse();
    void Zrusit_oznaceni();

    // "Odebrat": the marked rows, or the current one; their paths go to the removed-files list.
    void Odebrat();
    // Paths of rows the user removed (cleared whenever the dialog is shown).
    QStringList odebrane;
    // Hiding with "Ignorovat odebrané": every removed path goes to the ignored list.
    void Ignorovat_odebrane();

    // The folder search: files of `cesta` matching `maska` whose extension occurs in `koncovky`
    // become rows, then every subfolder not ignored is searched. `ignorovane` also skips files
    // whose folder is ignored; `ignorovat_jiz_v_seznamu` adds files the list already has.
    void Hledani_souboru(const QString& cesta, const QString& maska, const QString& koncovky, bool ignorovane,
                         bool ignorovat_jiz_v_seznamu);
    // One row for a file the watched-folders scan found: `cesta` is its folder (a disc folder for
    // DVD and Blu-ray items), `nazev` the file name or the disc's display name.
    void Pridani_souboru_automaticky(const QString& cesta, const QString& nazev);

    // "Prohledat" and dropped or pasted files start here: an empty dialog starts over.
    void Zacit_pridavani();
    // One pass of "Prohledat" over the folder `slozka`, or over dropped or pasted files and
    // folders (taken even when ignored; `volby.filtr` filters them); `ignorovane` also skips items
    // in ignored folders. The skipped items of the previous pass are forgotten first.
    void Pruchod_slozky(const QString& slozka, const Volby_hledani& volby, bool ignorovane);
    void Pruchod_souboru(const QStringList& cesty, const Volby_hledani& volby, bool ignorovane);

    // Why the last pass added nothing new, for what the dialog tells the user.
    enum class Nepridano {
        nic,                     // rows wait, or nothing was skipped
        jen_ignorovane,          // only ignored items: a pass without the folder check may find them
        ignorovane_i_v_seznamu,  // ignored items and files already in the list
        jeden_v_seznamu,         // one file already in the list
        u_jednoho_filmu,         // several files, all of one film of the list
        u_vice_filmu,            // files of several films of the list
    };
    Nepridano Nepridan() const;
    // The film of the last skipped file already in the list.
    const QString& Posledni_film() const { return posledni_film; }
    // Some ignored item was unticked in "Vynechané soubory" (a pass may now find it).
    bool Odskrtnuto_vynechane() const;

    // The skipped items of the last pass and their counts, for the dialog "Vynechané soubory"
    // (which toggles items through `Prepnout_vynechany`).
    std::vector<Vynechany_soubor> vynechane;
    int pocet_ignorovanych = 0;
    int pocet_jiz_v_seznamu = 0;
    void Prepnout_vynechany(int i);

    // Paths that cannot be stored in an entry because they contain "|", collected until the
    // dialog reports them; taking them empties the list.
    QStringList Vzit_nelze_pridat();

signals:
    void aktualniRadekZmenen(int r);
    void slotyZmeneny();
    void serialZmenen(bool zapnuto);
    void barvaTextuVyberuZmenena();
    // `Vycistit` ran: the dialog resets its controls (with `vse` also the search box).
    void vycisteno(bool vse);

protected:
    Seznam& seznam;
    const Nastaveni_programu& nastaveni;
    std::vector<Radek_pridani> radky;
    std::vector<Barva> barvy;  // match colour per row
    bool serial = false;
    int aktualni = 0;

private:
    // The list's files by lower-cased path with their film rows.
    QHash<QString, int> Rejstrik() const;
    Zadani_hledani_souboru Zadani(const QStringList& cesty, const QString& maska, const QString& koncovky,
                                  bool ignorovane_slozky, bool ignorovat_jiz_v_seznamu) const;
    // A search's rows, skipped items and counts into the dialog.
    void Prevzit(const Vysledek_hledani_souboru& vysledek);
    bool V_dialogu(const QString& polozka) const;
    void Pridat_radek(const QString& nazev, const QString& zaznam);
    void Vycistit_vynechane();
    void Nastavit_barvu(int r, Barva barva);
    void Nastavit_barvu_textu(Barva barva);
    void Zmenit_radek(int r);  // the found film from the chosen slot

    Barva barva_textu_vyberu = bez_barvy;
    std::array<Zobrazeni_slotu, 4> sloty;
    // The rows' entry paths, lower-cased, with their counts: a large folder is checked against
    // the dialog once per file.
    QHash<QString, int> cesty_v_dialogu;
    void Zapocitat_cestu(const QString& zaznam, int o);
    QSet<QString> zapocitane;  // items counted as skipped in this pass
    QSet<int> filmy_vynechanych;
    QString posledni_film;
    QStringList nelze_pridat;
    void Nelze_pridat(const QString& cesta);
};
