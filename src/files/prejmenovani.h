#pragma once
// Renaming one film's files on disk by its title: ordinary files with the template's suffix and
// the subtitles that share their name, their folder when asked, a DVD's or Blu-ray's film folder,
// and siblings (files of the film side by side) by the part of the name they share. Nothing is
// ever replaced: a taken name fails that file, which keeps its name and entry, and the film goes
// on. An entry takes its new path only after the move on disk succeeded.

#include "files/nazev_podle_sablony.h"
#include "files/soubory_filmu.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

// What renaming does to the disk. The real one moves; the dry run only pretends, so that it
// reports what the real one would do without touching anything.
class Disk_prejmenovani {
public:
    virtual ~Disk_prejmenovani() = default;
    virtual bool Je_soubor(const QString& cesta) const = 0;
    virtual bool Je_slozka(const QString& cesta) const = 0;
    // Where what now lies at `cesta` is on disk (the dry run's pretended moves undone).
    virtual QString Cesta_na_disku(const QString& cesta) const { return cesta; }
    // The folder is a drive's root (a mount point or "/"), which is never renamed.
    virtual bool Je_koren(const QString& slozka) const = 0;
    // Both fail when `na` is taken; a change of letter case only is a rename.
    virtual bool Presunout_soubor(const QString& z, const QString& na) = 0;
    virtual bool Presunout_slozku(const QString& z, const QString& na) = 0;
};
std::unique_ptr<Disk_prejmenovani> Skutecny_disk();
std::unique_ptr<Disk_prejmenovani> Disk_nanecisto();

// One film as the worker takes it from the table.
struct Film_k_prejmenovani {
    Udaje_filmu udaje;
    std::vector<Zaznam_souboru> zaznamy;
    std::vector<bool> ignorovano;  // per entry: on the ignored or the ignored-missing list
};

// "Výběr části názvu": the names (without extension) of an entry and its siblings, and the
// proposed common part. The answer's `cast` replaces the common part ("" = none).
struct Volba_casti {
    enum class Tlacitko { ok, preskocit, prerusit };
    Tlacitko tlacitko = Tlacitko::ok;
    QString cast;
};
using Vyber_casti = std::function<Volba_casti(const QStringList& nazvy, const QString& spolecna)>;
// Taking the proposal as it is (the command line, which asks nobody).
Volba_casti Prijmout_navrh(const QStringList& nazvy, const QString& spolecna);

struct Presun {
    QString z, na;
    bool povedl = false;
    bool slozka = false;
    bool operator==(const Presun&) const = default;
};

struct Prejmenovani_filmu {
    std::vector<Zaznam_souboru> zaznamy;  // the entries as they are on disk now
    bool zmeneno = false;                 // some entry got a new path
    bool hotovo = false;                  // some entry was dealt with (renamed or already right)
    QList<Presun> presuny;                // every move tried, in order
    bool prerusit = false;                // "Přerušit" in "Výběr části názvu"
};

// Renames the film's files. An empty base name (no title in the chosen column) leaves them all
// alone.
Prejmenovani_filmu Prejmenovat_film(const Film_k_prejmenovani& film, const Volby_prejmenovani& volby,
                                    Disk_prejmenovani& disk, const Vyber_casti& vyber);

// Entries at or below the folder `z` moved to `na`, as after renaming the folder; true when one
// moved.
bool Presunout_zaznamy(std::vector<Zaznam_souboru>& zaznamy, const QString& z, const QString& na);

// The subtitle extensions that follow a video file, in the order they are looked for.
extern const QStringList titulkove_koncovky;
