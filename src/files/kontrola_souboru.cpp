/*
 * Checks the files cell of every film in the list, one entry at a time. If an entry's disk does
 * not answer, the entry is kept. If the file exists, the stored size of an ordinary file is
 * refreshed. If the file is missing, `Chybejici` decides by the ignored set, the disk condition
 * and the chosen mode, and may ask through `Dotaz_neexistujiciho`. One `Kontrola` object lives for
 * the whole run and carries the last answer in `stav`: answers for all files hold until the end of
 * the run, while answers for one film are reset when the next film starts. When a cell changes, it
 * is written back, its HD count is redone and the row is marked changed.
 */
#include "files/kontrola_souboru.h"

#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "platforma/pripojna_mista.h"
#include "platforma/stav_souboru.h"
#include "zaklad/otazky.h"

#include <QFileInfo>
#include <QSet>

namespace {

using O = Odpoved_neexistujiciho;

// A DVD's VIDEO_TS.IFO and a Blu-ray's BDMV folder carry their folder's total size, which the
// check does not recount; a folder's own size on disk means nothing either.
bool Obnovit_velikost(const QString& cesta, const Stav_souboru& stav)
{
    // A folder's own size is never written into its entry.
    if (stav.slozka)
        return false;
    // Drops a trailing separator so that the last path component is the folder's name, as in
    // "…/BDMV/" giving "BDMV".
    QStringView c(cesta);
    if (c.endsWith(Oddelovac_cesty()))
        c.chop(1);
    const QStringView nazev = c.mid(c.lastIndexOf(Oddelovac_cesty()) + 1);
    // Example: "…/VIDEO_TS/VIDEO_TS.IFO" or "…/BDMV" gives false, so the size stored for them
    // stays as it is; "…/film.mkv" gives true.
    return nazev.compare(QLatin1String("VIDEO_TS.IFO"), Qt::CaseInsensitive) != 0 && !nazev.startsWith(QLatin1String("BDMV"));
}

// Reads the size from an entry written as "path (size)". For "/a/film.mkv (1234)" it gives "1234".
// An entry without " (" gives an empty view, which never equals a number, so that entry's size is
// rewritten.
QStringView Ulozena_velikost(const QString& zaznam)
{
    const qsizetype od = zaznam.lastIndexOf(QLatin1String(" ("));
    QStringView v = QStringView(zaznam).mid(od < 0 ? zaznam.size() : od + 2);
    return v.endsWith(u')') ? v.chopped(1) : v;
}

// One check run: the answer state of its questions and what it did.
class Kontrola {
public:
    Kontrola(Seznam& s, const Nastaveni_programu& n, const Volby_kontroly& v, Dotaz_neexistujiciho* d, Disky& k)
        : seznam(s), nastaveni(n), volby(v), dotaz(d), disky(k),
          ignorovane(s.ignorovane_neexistujici.cbegin(), s.ignorovane_neexistujici.cend())
    {
    }

    // Checks the film at row `r`; false when it removed the film.
    bool Film(int r);
    // Filled across all films and handed out by `Kontrola_souboru`.
    Vysledek_kontroly vysledek;

private:
    // What happens to one entry: it stays, it is removed from the cell, or the whole film is
    // removed.
    enum class Cin { ponechat, odebrat, odebrat_film };
    Cin Chybejici(int r, QString& zaznam, bool jediny);
    Cin Zeptat_se(int r, QString& zaznam);
    Cin Ponechat(const QString& cesta)
    {
        vysledek.ponechane << cesta;
        return Cin::ponechat;
    }

    Seznam& seznam;
    const Nastaveni_programu& nastaveni;
    const Volby_kontroly& volby;
    Dotaz_neexistujiciho* dotaz;
    Disky& disky;
    // A copy of the list's ignored-missing paths. Paths the user keeps during this run are added
    // to it, so they are not asked about again.
    QSet<QString> ignorovane;
    // Starts as an answer that makes the first missing file in ask mode raise the question.
    O stav = O::odebrat_soubor;
};

bool Kontrola::Film(int r)
{
    Tabulka_filmu& t = seznam.tabulka;
    const QString bunka = t.Bunka(r, Sloupec::files);
    if (bunka.isEmpty())
        return true;
    // An answer that covered one film ends with that film. An answer that covers all films stays
    // in force.
    if (stav == O::odebrat_film || stav == O::nechat_film)
        stav = O::odebrat_soubor;
    QStringList zaznamy = bunka.split(u'|', Qt::SkipEmptyParts);
    bool ponechan = false, zmenen = false, velikost = false;
    // `i` is advanced only for an entry that stays, because a removed entry is erased in place.
    for (qsizetype i = 0; i < zaznamy.size();) {
        const QString cesta = Cesta_zaznamu(zaznamy[i]);
        Cin cin = Cin::ponechat;
        if (!disky.Dostupny(cesta)) {
            // A network disk that does not answer: whether the file is there cannot be known.
            vysledek.ponechane << cesta;
        } else if (const Stav_souboru stav = Zjistit_stav(cesta); stav.existuje) {
            if (Obnovit_velikost(cesta, stav) && Ulozena_velikost(zaznamy[i]) != QString::number(stav.velikost)) {
                zaznamy[i] = Text_zaznamu(cesta, stav.velikost);
                velikost = true;
                ++vysledek.obnovene_velikosti;
            }
        } else {
            const QString puvodni = zaznamy[i];
            // The film can go only when this is the one entry left in the list. Entries removed
            // earlier have already been erased from `zaznamy`.
            cin = Chybejici(r, zaznamy[i], zaznamy.size() == 1 && !ponechan);
            // `Nahradit` keeps the entry but rewrites its text, so a changed text also counts as a
            // change.
            zmenen |= cin == Cin::odebrat || zaznamy[i] != puvodni;
        }
        // Returns false so that the caller stays on row `r`, which now holds the next film.
        if (cin == Cin::odebrat_film) {
            vysledek.odebrane_filmy << t.Bunka(r, Sloupec::title);
            Odebrat_filmy(seznam, {r}, false);
            return false;
        }
        if (cin == Cin::odebrat) {
            vysledek.odebrane_soubory << cesta;
            // No `++i`: the erase has shifted the next entry into index `i`.
            zaznamy.removeAt(i);
            continue;
        }
        ponechan = true;
        ++i;
    }
    // A cell where nothing was removed, replaced or resized is left untouched and is not marked
    // changed.
    if (!zmenen && !velikost)
        return true;
    // Entries are joined with a trailing '|': ["a (1)", "b (2)"] becomes "a (1)|b (2)|". An empty
    // list gives an empty cell.
    t.Nastavit_bunku(r, Sloupec::files, zaznamy.isEmpty() ? QString() : zaznamy.join(u'|') + u'|');
    // Called only when a size was refreshed, not when entries were only removed or replaced.
    if (velikost)
        Usporadat_soubory(seznam, nastaveni, r);
    // The HD count follows the entries that are left.
    Zkontrolovat_HD(seznam, nastaveni, r);
    seznam.Prepnout_zmeneno(true, r);
    return true;
}

Kontrola::Cin Kontrola::Chybejici(int r, QString& zaznam, bool jediny)
{
    const QString cesta = Cesta_zaznamu(zaznam);
    // Ignored paths, and files on a disk that is not connected while the disk condition is on, are
    // kept without any question.
    if (ignorovane.contains(cesta) || (volby.podminka_disk && !disky.Pripojen(cesta)))
        return Ponechat(cesta);
    switch (volby.pokud_neexistuje) {
    case Pokud_neexistuje::neodebirat: return Ponechat(cesta);
    case Pokud_neexistuje::odebrat: return Cin::odebrat;
    case Pokud_neexistuje::odebrat_i_film: return jediny ? Cin::odebrat_film : Cin::odebrat;
    case Pokud_neexistuje::zeptat_se: return Zeptat_se(r, zaznam);
    }
    // Reached only by a mode value outside the listed cases.
    return Ponechat(cesta);
}

Kontrola::Cin Kontrola::Zeptat_se(int r, QString& zaznam)
{
    const QString cesta = Cesta_zaznamu(zaznam);
    // Only after an answer about a single file is the next missing file asked about. An answer
    // about a film or about all files answers on its own.
    if (stav == O::odebrat_soubor || stav == O::nahradit || stav == O::nechat_soubor) {
        const Tabulka_filmu& t = seznam.tabulka;
        // Without a question object the answer is `nechat_vsechny`, so this file and every later
        // missing file are kept and ignored.
        stav = dotaz ? dotaz->Zeptat_se(t.Bunka(r, Sloupec::serial) == u"1", t.Bunka(r, Sloupec::title), cesta)
                     : O::nechat_vsechny;
    }
    switch (stav) {
    case O::odebrat_soubor:
    case O::odebrat_vsechny: return Cin::odebrat;
    case O::odebrat_film: return Cin::odebrat_film;
    case O::nahradit: {
        // The open-file question starts in the missing file's folder.
        const QString novy = otazky().Soubor_k_otevreni(QFileInfo(cesta).path(), Filtr_video_souboru());
        if (!novy.isEmpty() && Lze_ulozit_cestu(novy))
            zaznam = Text_zaznamu(novy, QFileInfo(novy).size());
        else
            vysledek.ponechane << cesta;
        return Cin::ponechat;
    }
    case O::nechat_soubor:
    case O::nechat_film:
    case O::nechat_vsechny:
        // Keep answers put the path both into this run's set and into the list's ignored-missing
        // list.
        ignorovane.insert(cesta);
        Ignorovat_neexistujici(seznam, cesta);
        return Ponechat(cesta);
    }
    return Ponechat(cesta);
}

}  // namespace

Vysledek_kontroly Kontrola_souboru(Seznam& seznam, const Nastaveni_programu& nastaveni, const Volby_kontroly& volby,
                                   Dotaz_neexistujiciho* dotaz, Disky& disky)
{
    Kontrola k(seznam, nastaveni, volby, dotaz, disky);
    // A removed film's place is taken by the next one.
    for (int r = 0; r < seznam.Pocet_filmu();)
        if (k.Film(r))
            ++r;
    // The result is moved out of `k`, which ends here.
    return std::move(k.vysledek);
}

int Odebrat_filmy_bez_souboru(Seznam& seznam)
{
    // Rows are collected first and removed in one call, so the row numbers are not shifted while
    // the scan is still running.
    std::vector<int> radky;
    for (int r = 0; r < seznam.Pocet_filmu(); ++r)
        if (seznam.tabulka.Bunka(r, Sloupec::files).isEmpty())
            radky.push_back(r);
    if (!radky.empty())
        Odebrat_filmy(seznam, radky, false);
    return int(radky.size());
}
