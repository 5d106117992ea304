/*
 * Qt table model behind the add dialog, holding its rows in two parallel vectors, `radky` and
 * `barvy` (one match colour per row), which every insert, removal, sort and clear keeps the same
 * length. Row edits go through `Upravit_radek`, which keeps the marked-row count and the per-path
 * counts in `cesty_v_dialogu` in step and emits `dataChanged`. `Shoda` scores a chosen result
 * against the search name, and `Barva_shody` turns that score into the row colour and the
 * selection text colour. `Vysledkovy_radek` picks the row whose four slots `Zmenit` publishes.
 * File scans build a `Zadani_hledani_souboru` and run `Hledat_soubory`; `Prevzit` then turns found
 * files into waiting rows and skipped items into the `vynechane` list and counters that `Nepridan`
 * reads.
 */
#include "fetch/pridavani.h"

#include "fetch/csfd_hledani.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace SP = Sloupec_pridani;

namespace {

// Row background for a full match only: `Barva_shody` stops at (127,255,127) just below 1 and
// jumps to this at 1.
constexpr Barva barva_limetkova = Barva_rgb(0, 255, 0);
// The selection text for a full match; paler matches get a darker green on the same scale.
constexpr Barva barva_zelena = Barva_rgb(0, 128, 0);
// Selection text colour while the current row is marked.
constexpr Barva barva_cervena = Barva_rgb(255, 0, 0);

// Cuts only the last extension: "Film.2001.mkv" gives "Film.2001", a name without a dot stays
// whole and ".mkv" gives "".
QString Bez_posledni_koncovky(const QString& nazev)
{
    const qsizetype tecka = nazev.lastIndexOf(u'.');
    return tecka < 0 ? nazev : nazev.left(tecka);
}

}  // namespace

double Shoda(const QString& s1, const QString& s2)
{
    if (s1 == s2)
        return 1;
    if (s2.isEmpty())
        return 0;
    // On equal lengths s2 is taken as the shorter one. Example: "abc" vs "abd" removes a and b
    // from "abc", leaving "c", so the result is 1 − 1/3 ≈ 0.67. The divisor is never 0, because s2
    // is not empty here.
    const bool s1_kratsi = s1.size() < s2.size();
    const QString& kratsi = s1_kratsi ? s1 : s2;
    QString delsi = s1_kratsi ? s2 : s1;
    const double puvodni = double(delsi.size());
    for (QChar z : kratsi) {
        const qsizetype i = delsi.indexOf(z);
        if (i >= 0)
            delsi.remove(i, 1);
    }
    return 1 - double(delsi.size()) / puvodni;
}

// Example: a result "Up" searched as "xyz" scores 0, so its other name is shown if it has one.
// With an empty other name, the name is shown however far off it is.
QString Zobrazeny_nazev(const QString& nazev, const QString& jiny_nazev, const QString& hledany)
{
    return !jiny_nazev.isEmpty() && Shoda(nazev, hledany) < 0.5 ? jiny_nazev : nazev;
}

// Between 0 and 1, red and blue fall with f squared: f = 0.5 gives 255 − lround(32) = 223, so
// (223,255,223).
Barva Barva_shody(double f)
{
    if (f >= 1)
        return barva_limetkova;
    if (f <= 0)
        return bez_barvy;
    const int slozka = 255 - int(std::lround(f * f * 128));
    return Barva_rgb(slozka, 255, slozka);
}

// Example: filtr "bond" and koncovky " MKV,avi, " give maska "*bond*.*" and koncovky ".mkv;.avi".
// Empty or comma-only koncovky fall back to `video_koncovky`.
Volby_hledani Volby_z_poli(const QString& filtr, const QString& koncovky)
{
    Volby_hledani v;
    v.filtr = filtr;
    v.maska = u'*' + filtr + QLatin1String("*.*");
    QString k = koncovky.trimmed().toLower();
    // A comma still being typed at the end would let every file through.
    while (k.endsWith(u','))
        k.chop(1);
    v.koncovky = k.isEmpty() ? video_koncovky : u'.' + k.replace(u',', QLatin1String(";."));
    return v;
}

// Keeps references to the list and the settings, so both must outlive the model.
Pridavani::Pridavani(Seznam& s, const Nastaveni_programu& n, QObject* rodic) : QAbstractTableModel(rodic), seznam(s), nastaveni(n)
{
}

// A flat table: any valid parent has no rows or columns.
int Pridavani::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : Pocet_radku(); }

int Pridavani::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : 2; }

// Display and edit roles give the name in column 0 and the found film in column 1. `role_barvy`
// gives an invalid QVariant when the row has no colour, so the grid paints its default. Column 0's
// tooltip is the entry's path, or the name when the path is empty.
QVariant Pridavani::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Pocet_radku() || index.column() > 1)
        return {};
    const int r = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return index.column() == SP::nazev ? Nazev(r) : Nalezeny(r);
    case role_barvy: {
        const Barva barva = Barva_radku(r);
        return barva != bez_barvy ? QVariant(barva) : QVariant();
    }
    case Qt::ToolTipRole:
        if (index.column() == SP::nazev) {
            const QString cesta = Cesta_zaznamu(Soubor(r));
            return cesta.isEmpty() ? Nazev(r) : cesta;
        }
        return Nalezeny(r);
    default: return {};
    }
}

// Only horizontal display captions; any other section, role or orientation gives nothing.
QVariant Pridavani::headerData(int sekce, Qt::Orientation orientace, int role) const
{
    if (orientace != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (sekce == SP::nazev)
        return QStringLiteral("Soubor");
    if (sekce == SP::nalezeny)
        return QStringLiteral("Nalezený film");
    return {};
}

// Changes to a row must go through here, or `pocet_oznacenych` and `cesty_v_dialogu` drift. An
// out-of-range r is ignored.
void Pridavani::Upravit_radek(int r, const std::function<void(Radek_pridani&)>& uprava)
{
    if (r < 0 || r >= Pocet_radku())
        return;
    Radek_pridani& radek = radky[size_t(r)];
    // A copy, because `radek` is a reference that `uprava` alters; the defaulted == then lets an
    // edit that changes nothing emit no signal.
    const Radek_pridani puvodni = radek;
    uprava(radek);
    if (radek == puvodni)
        return;
    if (puvodni.oznacen != radek.oznacen)
        pocet_oznacenych += radek.oznacen ? 1 : -1;
    // A changed file entry moves one count from the old path to the new one.
    if (puvodni.soubor != radek.soubor) {
        Zapocitat_cestu(puvodni.soubor, -1);
        Zapocitat_cestu(radek.soubor, 1);
    }
    emit dataChanged(index(r, 0), index(r, 1));
}

// Counts live rows per lower-cased path, and a count reaching 0 drops the key. Example: two rows
// with one entry give 2, and removing one leaves the path in the dialog. An empty entry (a typed
// name) is never counted.
void Pridavani::Zapocitat_cestu(const QString& zaznam, int o)
{
    if (zaznam.isEmpty())
        return;
    const QString klic = Cesta_zaznamu(zaznam).toLower();
    const int pocet = cesty_v_dialogu.value(klic) + o;
    if (pocet > 0)
        cesty_v_dialogu.insert(klic, pocet);
    else
        cesty_v_dialogu.remove(klic);
}

QString Pridavani::Zvolena_adresa(int r) const
{
    if (r < 0 || r >= Pocet_radku())
        return {};
    return Radek(r).Zvoleny().adresa;
}

// Unlike `Zvolena_adresa`, there is no bounds check here, so r must be a valid row.
const QString& Pridavani::Nazev_zvoleneho(int r) const
{
    return Radek(r).Zvoleny().nazev;
}

// Works only when rows with one name are adjacent, as after `Seradit_podle_nazvu`, and their names
// match exactly (case-sensitive). Each follower copies from the row before it, so a run of any
// length is walked. Each follower counts as one fewer waiting row.
void Pridavani::Sdilet_vysledky(int r)
{
    for (; r + 1 < Pocet_radku() && Nazev(r + 1) == Nazev(r); ++r) {
        const Radek_pridani& vzor = Radek(r);
        Upravit_radek(r + 1, [&vzor](Radek_pridani& radek) {
            radek.nalezeny = vzor.nalezeny;
            radek.sloty = vzor.sloty;
            radek.zbytek = vzor.zbytek;
            radek.ceka = false;
            radek.oznacen = false;
        });
        Zazelenat(r + 1);
        --pocet_cekajicich;
    }
}

// A batch search calls this repeatedly until it returns -1, taking rows from the top.
int Pridavani::Vzit_cekajici()
{
    for (int r = 0; r < Pocet_radku(); ++r)
        if (Radek(r).ceka) {
            Upravit_radek(r, [](Radek_pridani& radek) { radek.ceka = false; });
            --pocet_cekajicich;
            return r;
        }
    return -1;
}

void Pridavani::Nastavit_hledany(int r, const QString& hledany)
{
    Upravit_radek(r, [&hledany](Radek_pridani& radek) { radek.hledany = hledany; });
}

// The chosen slot changes only when the search picked one.
void Pridavani::Ulozit_vysledky(int r, const Vysledek_hledani& vysledek)
{
    Upravit_radek(r, [&vysledek](Radek_pridani& radek) {
        radek.sloty = vysledek.sloty;
        if (vysledek.vybrany)
            radek.zvoleny = *vysledek.vybrany;
        radek.zbytek = vysledek.zbytek;
    });
}

// The marked and path counts are lowered before the erase, while the row can still be read. Both
// vectors are erased inside one remove-rows bracket.
void Pridavani::Odebrat_radek(int r)
{
    if (r < 0 || r >= Pocet_radku())
        return;
    if (Oznaceny(r))
        --pocet_oznacenych;
    Zapocitat_cestu(Soubor(r), -1);
    beginRemoveRows({}, r, r);
    radky.erase(radky.begin() + r);
    barvy.erase(barvy.begin() + r);
    endRemoveRows();
    // Keeps the same row current. Example: with 5 rows and row 3 current, removing row 1 makes row
    // 2 current; removing the last row while it is current clamps to the new last row. An empty
    // model ends at 0 with no signal.
    if (aktualni > r)
        --aktualni;
    aktualni = std::clamp(aktualni, 0, std::max(0, Pocet_radku() - 1));
    if (Pocet_radku() > 0)
        emit aktualniRadekZmenen(aktualni);
}

void Pridavani::Seradit_podle_nazvu()
{
    // Sorts indices rather than rows so that `radky` and `barvy` can be moved by the same
    // permutation and stay paired. The stable sort keeps names equal except for case in their old
    // order.
    std::vector<size_t> poradi(radky.size());
    std::iota(poradi.begin(), poradi.end(), size_t(0));
    std::stable_sort(poradi.begin(), poradi.end(), [this](size_t a, size_t b) {
        return QString::compare(radky[a].nazev, radky[b].nazev, Qt::CaseInsensitive) < 0;
    });
    beginResetModel();
    std::vector<Radek_pridani> nove_radky;
    std::vector<Barva> nove_barvy;
    nove_radky.reserve(radky.size());
    nove_barvy.reserve(barvy.size());
    for (size_t i : poradi) {
        nove_radky.push_back(std::move(radky[i]));
        nove_barvy.push_back(barvy[i]);
    }
    radky = std::move(nove_radky);
    barvy = std::move(nove_barvy);
    // Membership is unchanged, so the counts stay valid; only the selection goes back to row 0.
    aktualni = 0;
    endResetModel();
    if (Pocet_radku() > 0)
        emit aktualniRadekZmenen(0);
}

QString Pridavani::Cesta_radku(int r) const
{
    if (r < 0 || r >= Pocet_radku())
        return {};
    return Odstranit_DVD_soubor(Cesta_zaznamu(Soubor(r)));
}

// Turning series on wipes every match colour. Turning it off selects row 0 and recomputes colours.
// `Zmenit` runs last because `Vysledkovy_radek` depends on `serial`.
void Pridavani::Nastavit_serial(bool zapnuto)
{
    if (serial == zapnuto)
        return;
    serial = zapnuto;
    if (serial) {
        std::fill(barvy.begin(), barvy.end(), bez_barvy);
    } else {
        Vybrat_radek(0);
        // Rows still waiting have no result to compare with yet.
        for (int r = 0; r < Pocet_radku(); ++r)
            if (!Radek(r).ceka)
                Zazelenat(r);
    }
    if (Pocet_radku() > 0)
        emit dataChanged(index(0, 0), index(Pocet_radku() - 1, 1));
    emit serialZmenen(serial);
    Zmenit();
}

// Row 0 serves typed names and series mode; otherwise the current row, clamped.
int Pridavani::Vysledkovy_radek() const
{
    if (!soubory || serial || radky.empty())
        return 0;
    return std::clamp(aktualni, 0, Pocet_radku() - 1);
}

// Clamps r, so -1 selects row 0. When the results row follows the selection, `Zmenit` shows its
// slots and recolours the selection text; otherwise only the text colour is refreshed.
void Pridavani::Vybrat_radek(int r)
{
    if (radky.empty()) {
        aktualni = 0;
        return;
    }
    aktualni = std::clamp(r, 0, Pocet_radku() - 1);
    emit aktualniRadekZmenen(aktualni);
    if (soubory && !serial)
        Zmenit();
    else
        Zabarvit_text_vyberu();
}

void Pridavani::Priradit_film(int a)
{
    if (radky.empty())
        return;
    const int r = Vysledkovy_radek();
    Zmenit_radek(r);

    // Group copy only after a single search whose results row is itself marked among several
    // marks. The copies take slots, choice and remainder, and lose their marks.
    if (a == 2 && pocet_oznacenych > 1 && Oznaceny(r)) {
        // One search for a group: every marked row takes the same results.
        for (int i = 0; i < Pocet_radku(); ++i) {
            if (i == r || !Oznaceny(i))
                continue;
            // Taken anew each pass; it stays valid because `Upravit_radek` edits in place and
            // never reallocates `radky`.
            const Radek_pridani& vzor = Radek(r);
            Upravit_radek(i, [&vzor](Radek_pridani& radek) {
                radek.sloty = vzor.sloty;
                radek.zvoleny = vzor.zvoleny;
                radek.zbytek = vzor.zbytek;
            });
            Zmenit_radek(i);
            Nastavit_oznaceni(i, false);
            Zazelenat(i);
        }
    }
    // A user's pick (a = 0) keeps the row's mark.
    if (a > 0)
        Nastavit_oznaceni(r, false);
    Zazelenat(r);
    Zabarvit_text_vyberu();
}

// The found film: the chosen result as the slots show it, with its info.
void Pridavani::Zmenit_radek(int r)
{
    // Example: name "Alien" with info "1979" shows "Alien (1979)"; without info, only the name.
    const Vysledek_hledani_slot& slot = Radek(r).Zvoleny();
    QString text = Zobrazeny_nazev(slot.nazev, slot.jiny_nazev, Radek(r).hledany);
    if (!slot.info.isEmpty())
        text += QLatin1String(" (") + slot.info + u')';
    Upravit_radek(r, [&text](Radek_pridani& radek) { radek.nalezeny = text; });
}

void Pridavani::Zazelenat(int r)
{
    // Nothing happens in series mode, where rows carry no colour.
    if (serial || r < 0 || r >= Pocet_radku())
        return;
    const Vysledek_hledani_slot& slot = Radek(r).Zvoleny();
    const QString& hledany = Radek(r).hledany;
    const QString& info = slot.info;
    // The year belongs to the compared name when the file's name carries it too.
    const QString pripona = !info.isEmpty() && hledany.contains(info) ? u' ' + info : QString();
    // The better of the name and the other name counts. Example: search "Alien 1979" with info
    // "1979" compares "Alien 1979" and scores 1; search "Alien" compares just "Alien".
    const double f = std::max(Shoda(slot.nazev + pripona, hledany), Shoda(slot.jiny_nazev + pripona, hledany));
    Nastavit_barvu(r, Barva_shody(f));
    // Sets the selection text colour from this row's f: 0.5 gives (0, lround(31.75) = 32, 0).
    if (!Oznaceny(r)) {
        if (f >= 1)
            Nastavit_barvu_textu(barva_zelena);
        else if (f > 0)
            Nastavit_barvu_textu(Barva_rgb(0, int(std::lround(f * f * 127)), 0));
        else
            Nastavit_barvu_textu(bez_barvy);
    }
}

void Pridavani::Zmenit()
{
    const int r = Vysledkovy_radek();
    // All four slots are reset first, so an empty model shows four disabled slots.
    for (int k = 0; k < 4; ++k) {
        Zobrazeni_slotu& slot = sloty[size_t(k)];
        slot = {};
        if (radky.empty())
            continue;
        const Vysledek_hledani_slot& vysledek = Radek(r).sloty[size_t(k)];
        slot.nazev = Zobrazeny_nazev(vysledek.nazev, vysledek.jiny_nazev, Radek(r).hledany);
        slot.napoveda = slot.nazev;
        slot.info = vysledek.info;
        // A slot is enabled only by a non-empty name, so a slot that keeps other fields but has no
        // name stays disabled.
        slot.povoleno = !vysledek.nazev.isEmpty();
    }
    emit slotyZmeneny();
    Zabarvit_text_vyberu();
}

// Without `vse`, the cleared rows' paths join `odebrane`; with `vse`, series mode is also switched
// off. The signals go out even when there were no rows.
void Pridavani::Vycistit(bool vse)
{
    Vycistit_vynechane();
    pocet_cekajicich = 0;
    soubory = false;
    if (!radky.empty()) {
        if (!vse)
            for (int r = 0; r < Pocet_radku(); ++r)
                if (const QString cesta = Cesta_radku(r); !cesta.isEmpty())
                    odebrane << cesta;
        beginResetModel();
        radky.clear();
        barvy.clear();
        cesty_v_dialogu.clear();
        endResetModel();
    }
    pocet_oznacenych = 0;
    aktualni = 0;
    hledany_text.clear();
    if (vse)
        Nastavit_serial(false);
    sloty = {};
    Nastavit_barvu_textu(bez_barvy);
    emit slotyZmeneny();
    emit vycisteno(vse);
}

// Priority: mark colour, then none in series mode, then the match colour.
Barva Pridavani::Barva_radku(int r) const
{
    if (r < 0 || r >= Pocet_radku())
        return bez_barvy;
    if (Oznaceny(r))
        return barva_oznaceni;
    if (serial)
        return bez_barvy;
    return barvy[size_t(r)];
}

void Pridavani::Zabarvit_text_vyberu()
{
    if (radky.empty()) {
        Nastavit_barvu_textu(bez_barvy);
        return;
    }
    const int r = std::clamp(aktualni, 0, Pocet_radku() - 1);
    if (Oznaceny(r)) {
        Nastavit_barvu_textu(barva_cervena);
        return;
    }
    // The green is derived from the row colour: (223,255,223) gives (0, 255 − 223 = 32, 0).
    const Barva barva = serial ? bez_barvy : barvy[size_t(r)];
    if (barva == bez_barvy)
        Nastavit_barvu_textu(bez_barvy);
    else if (barva == barva_limetkova)
        Nastavit_barvu_textu(barva_zelena);
    else
        Nastavit_barvu_textu(Barva_rgb(0, 255 - Cervena(barva), 0));
}

int Pridavani::Zvoleny_slot() const
{
    return radky.empty() ? 0 : std::clamp(Radek(Vysledkovy_radek()).zvoleny, 0, 3);
}

QString Pridavani::Text_hledani() const { return radky.empty() ? QString() : Radek(Vysledkovy_radek()).hledany; }

// An out-of-range k is ignored. For file rows, `Priradit_film(0)` rewrites the found film and
// keeps marks; the colour is set again for typed names too.
void Pridavani::Zvolit_slot(int k)
{
    if (radky.empty() || k < 0 || k > 3)
        return;
    const int r = Vysledkovy_radek();
    Upravit_radek(r, [k](Radek_pridani& radek) { radek.zvoleny = k; });
    if (soubory)
        Priradit_film(0);
    Zazelenat(r);
    Zabarvit_text_vyberu();
}

// Only the sign of `smer` counts, and empty slots are skipped. Example: chosen 0, slot 1 empty,
// slot 2 filled, `smer` +1 gives 2; chosen 3 with +1 gives -1.
int Pridavani::Sousedni_slot(int smer) const
{
    if (radky.empty() || smer == 0)
        return -1;
    const int r = Vysledkovy_radek();
    for (int k = Zvoleny_slot() + (smer < 0 ? -1 : 1); k >= 0 && k < 4; k += smer < 0 ? -1 : 1)
        if (!Radek(r).sloty[size_t(k)].nazev.isEmpty())
            return k;
    return -1;
}

bool Pridavani::Nacist_dalsi_vysledky()
{
    if (radky.empty())
        return false;
    const int r = Vysledkovy_radek();
    // The stored remainder of the page yields the next four results; each slot is written through
    // `Upravit_radek` so the signals fire.
    const Vysledek_hledani v = Dalsi_vysledky(Radek(r).zbytek);
    for (int k = 0; k < 4; ++k) {
        const Vysledek_hledani_slot& slot = v.sloty[size_t(k)];
        Upravit_radek(r, [&slot, k](Radek_pridani& radek) { radek.sloty[size_t(k)] = slot; });
    }
    Upravit_radek(r, [&v](Radek_pridani& radek) { radek.zbytek = v.zbytek; });
    Zvolit_slot(0);
    Zmenit();
    return !v.zbytek.isEmpty();
}

bool Pridavani::Ma_dalsi_vysledky() const { return !radky.empty() && !Radek(Vysledkovy_radek()).zbytek.isEmpty(); }

// For file rows, any row with a found film is enough; a typed name needs an address in row 0's
// chosen slot.
bool Pridavani::Lze_pridat() const
{
    if (radky.empty())
        return false;
    if (soubory)
        return std::any_of(radky.begin(), radky.end(), [](const Radek_pridani& r) { return !r.nalezeny.isEmpty(); });
    return !Zvolena_adresa(0).isEmpty();
}

bool Pridavani::Pripravit_hledani(const QString& text)
{
    hledany_text = text;
    if (radky.empty()) {
        if (text.isEmpty())
            return false;
        // `Pridat_radek` counts the new row as waiting, so the wait is undone at once: a typed
        // name is searched directly, not by the batch.
        Pridat_radek(text, QString());
        Upravit_radek(0, [](Radek_pridani& radek) { radek.ceka = false; });
        --pocet_cekajicich;
    } else if (!text.isEmpty() && Soubor(0).isEmpty()) {
        // A typed name's single row takes the new name.
        Upravit_radek(0, [&text](Radek_pridani& radek) { radek.nazev = text; });
    }
    const int r = Vysledkovy_radek();
    // Slots 0-2 are reset whole, but slot 3 loses only its name, which is enough for `Zmenit` to
    // disable it.
    Upravit_radek(r, [](Radek_pridani& radek) {
        std::fill(radek.sloty.begin(), radek.sloty.begin() + 3, Vysledek_hledani_slot());
        radek.sloty[3].nazev.clear();
    });
    return true;
}

bool Pridavani::Oznaceny(int r) const
{
    return r >= 0 && r < Pocet_radku() && Radek(r).oznacen;
}

// No-op when the mark is unchanged. The count follows through `Upravit_radek`, and the text colour
// follows only for the current row.
void Pridavani::Nastavit_oznaceni(int r, bool oznacit)
{
    if (r < 0 || r >= Pocet_radku() || Oznaceny(r) == oznacit)
        return;
    Upravit_radek(r, [oznacit](Radek_pridani& radek) { radek.oznacen = oznacit; });
    if (r == aktualni)
        Zabarvit_text_vyberu();
}

void Pridavani::Oznacit_vse()
{
    for (int r = 0; r < Pocet_radku(); ++r)
        Nastavit_oznaceni(r, true);
    Zabarvit_text_vyberu();
}

void Pridavani::Zrusit_oznaceni()
{
    for (int r = 0; r < Pocet_radku(); ++r)
        Nastavit_oznaceni(r, false);
    Zabarvit_text_vyberu();
}

// Waiting rows among the marked ones are subtracted before removal, while their flags can still be
// read. Removing every row, by marks or as the only row, goes through `Vycistit(false)` instead.
void Pridavani::Odebrat()
{
    if (radky.empty())
        return;
    if (pocet_oznacenych > 0) {
        for (int r = 0; r < Pocet_radku(); ++r)
            if (Oznaceny(r) && Radek(r).ceka)
                --pocet_cekajicich;
        if (pocet_oznacenych >= Pocet_radku()) {
            Vycistit(false);
            return;
        }
        // Bottom-up, so rows not yet visited keep their indices.
        for (int r = Pocet_radku() - 1; r >= 0; --r) {
            if (!Oznaceny(r))
                continue;
            if (const QString cesta = Cesta_radku(r); !cesta.isEmpty())
                odebrane << cesta;
            Odebrat_radek(r);
        }
        pocet_oznacenych = 0;
    } else {
        if (Pocet_radku() == 1) {
            Vycistit(false);
            return;
        }
        const int r = std::clamp(aktualni, 0, Pocet_radku() - 1);
        if (const QString cesta = Cesta_radku(r); !cesta.isEmpty())
            odebrane << cesta;
        if (Radek(r).ceka)
            --pocet_cekajicich;
        Odebrat_radek(r);
    }
    Vybrat_radek(aktualni);
    Zmenit();
}

// The removed list is emptied after every path is ignored, so a second call does nothing.
void Pridavani::Ignorovat_odebrane()
{
    for (const QString& cesta : std::as_const(odebrane))
        Ignorovat(seznam, cesta);
    odebrane.clear();
}

// The first film row holding a path wins; later rows with the same path are not recorded.
QHash<QString, int> Pridavani::Rejstrik() const
{
    QHash<QString, int> rejstrik;
    const Tabulka_filmu& t = seznam.tabulka;
    for (int r = 0; r < t.Pocet_filmu(); ++r)
        for (const Zaznam_souboru& z : Zaznamy_souboru(t.Bunka(r, Sloupec::files))) {
            // A file attached under another letter case is the same file.
            const QString klic = z.cesta.toLower();
            if (!rejstrik.contains(klic))
                rejstrik.insert(klic, r);
        }
    return rejstrik;
}

bool Pridavani::V_dialogu(const QString& polozka) const { return cesty_v_dialogu.contains(polozka.toLower()); }

Zadani_hledani_souboru Pridavani::Zadani(const QStringList& cesty, const QString& maska, const QString& koncovky,
                                         bool ignorovane_slozky, bool ignorovat_jiz_v_seznamu) const
{
    Zadani_hledani_souboru z;
    z.cesty = cesty;
    z.maska = maska;
    z.koncovky = koncovky;
    z.ignorovane = seznam.ignorovane;
    z.kontrolovat_slozky = ignorovane_slozky;
    // With `ignorovat_jiz_v_seznamu` the list's files are not passed, so a scan may take files the
    // list already has.
    if (!ignorovat_jiz_v_seznamu)
        z.soubory_seznamu = Rejstrik();
    // Paths already in the dialog go along, so a scan does not add them twice.
    for (auto i = cesty_v_dialogu.cbegin(); i != cesty_v_dialogu.cend(); ++i)
        z.v_dialogu.insert(i.key());
    z.podle_nazvu_slozky = nastaveni.filmy_hledat_podle_nazvu_slozky;
    return z;
}

void Pridavani::Hledani_souboru(const QString& cesta, const QString& maska, const QString& koncovky, bool ignorovane,
                                bool ignorovat_jiz_v_seznamu)
{
    Prevzit(Hledat_soubory(Zadani({QDir(cesta).absolutePath()}, maska, koncovky, ignorovane, ignorovat_jiz_v_seznamu)));
}

void Pridavani::Prevzit(const Vysledek_hledani_souboru& v)
{
    // Skipped items are listed while no row waits for a search.
    const int cekalo = pocet_cekajicich;
    // `zapocitane` makes each item count once per pass, even over several searches of one pass.
    for (const Vynechana_polozka& p : v.vynechane) {
        if (zapocitane.contains(p.polozka))
            continue;
        zapocitane.insert(p.polozka);
        // Listed only when no row waited before the call and nothing was found before the item.
        // Example: two files found before it leave it counted but not listed.
        const bool vypsat = cekalo + p.nalezenych_pred == 0;
        if (p.film >= 0) {
            ++pocet_jiz_v_seznamu;
            filmy_vynechanych.insert(p.film);
            posledni_film = seznam.tabulka.Bunka(p.film, Sloupec::title);
            if (vypsat)
                vynechane.push_back({p.nazev, posledni_film, p.polozka, false, false});
        } else {
            ++pocet_ignorovanych;
            if (vypsat)
                vynechane.push_back({p.nazev, QString(), p.polozka, true, true});
        }
    }
    for (const Nalezeny_soubor& n : v.nalezene) {
        Pridat_radek(n.nazev, n.zaznam);
        // Found again: the user no longer wants it away.
        odebrane.removeOne(Odstranit_DVD_soubor(n.polozka));
    }
    // Paths that cannot be stored are collected without duplicates.
    for (const QString& cesta : v.nelze_pridat)
        Nelze_pridat(cesta);
}

// New rows wait for a search by default, hence the count, and get no colour until a result is
// compared.
void Pridavani::Pridat_radek(const QString& nazev, const QString& zaznam)
{
    Radek_pridani radek;
    radek.nazev = nazev;
    radek.soubor = zaznam;
    Zapocitat_cestu(zaznam, 1);
    const int n = Pocet_radku();
    beginInsertRows({}, n, n);
    radky.push_back(std::move(radek));
    barvy.push_back(bez_barvy);
    endInsertRows();
    ++pocet_cekajicich;
}

void Pridavani::Vycistit_vynechane()
{
    vynechane.clear();
    pocet_ignorovanych = 0;
    pocet_jiz_v_seznamu = 0;
    zapocitane.clear();
    filmy_vynechanych.clear();
    posledni_film.clear();
}

// Only ignored items toggle: ticking puts the path on the ignored list again, unticking takes it
// off.
void Pridavani::Prepnout_vynechany(int i)
{
    if (i < 0 || i >= int(vynechane.size()) || !vynechane[size_t(i)].ignorovany)
        return;
    Vynechany_soubor& v = vynechane[size_t(i)];
    v.zaskrtnuto = !v.zaskrtnuto;
    if (v.zaskrtnuto)
        Ignorovat(seznam, v.cesta);
    else
        Neignorovat(seznam, v.cesta);
}

void Pridavani::Pridani_souboru_automaticky(const QString& cesta, const QString& nazev)
{
    // For a file, `cesta` and `nazev` join into one path; anything else is treated as a disc
    // folder.
    const QFileInfo soubor(QDir(cesta).filePath(nazev));
    QString radek_nazev, zaznam;
    if (soubor.isFile()) {
        const QString c = soubor.absoluteFilePath();
        if (!Lze_ulozit_cestu(c)) {
            Nelze_pridat(c);
            return;
        }
        if (V_dialogu(c))
            return;
        // A path that cannot be stored is reported, and one already in the dialog is skipped
        // silently.
        radek_nazev = nastaveni.filmy_hledat_podle_nazvu_slozky ? Vzit_nazev_ze_slozky(cesta) : Bez_posledni_koncovky(nazev);
        zaznam = Text_zaznamu(c, Velikost_souboru(c).toLongLong());
    } else {
        // A disc folder: a BDMV folder is the item itself, any other is a DVD's VIDEO_TS folder.
        const QString slozka = QDir(cesta).absolutePath();
        const QString polozka = Vzit_nazev_ze_slozky(slozka).startsWith(QLatin1String("BDMV"))
                                    ? slozka
                                    : QDir(slozka).filePath(QStringLiteral("VIDEO_TS.IFO"));
        if (!Lze_ulozit_cestu(polozka)) {
            Nelze_pridat(polozka);
            return;
        }
        if (V_dialogu(polozka))
            return;
        radek_nazev = nazev;
        zaznam = Text_zaznamu(polozka, Velikost_slozky(slozka));
    }
    Pridat_radek(radek_nazev, zaznam);
}

// Only an empty dialog starts over, so a scan onto existing rows appends to them.
void Pridavani::Zacit_pridavani()
{
    if (radky.empty())
        Vycistit(false);
}

void Pridavani::Pruchod_slozky(const QString& slozka, const Volby_hledani& volby, bool ignorovane)
{
    Vycistit_vynechane();
    // Always passes false, so a folder pass checks files against the list.
    Hledani_souboru(slozka, volby.maska, volby.koncovky, ignorovane, false);
}

void Pridavani::Pruchod_souboru(const QStringList& cesty, const Volby_hledani& volby, bool ignorovane)
{
    Vycistit_vynechane();
    Zadani_hledani_souboru z = Zadani(cesty, volby.maska, volby.koncovky, ignorovane, false);
    z.filtr = volby.filtr;
    Prevzit(Hledat_soubory(z));
}

Pridavani::Nepridano Pridavani::Nepridan() const
{
    // Checked in order. Example: three skipped files of one film, with no waiting rows and none
    // ignored, give `u_jednoho_filmu`; one such file gives `jeden_v_seznamu`.
    if (pocet_cekajicich > 0 || (pocet_ignorovanych == 0 && pocet_jiz_v_seznamu == 0))
        return Nepridano::nic;
    if (pocet_jiz_v_seznamu == 0)
        return Nepridano::jen_ignorovane;
    if (pocet_ignorovanych > 0)
        return Nepridano::ignorovane_i_v_seznamu;
    if (pocet_jiz_v_seznamu == 1)
        return Nepridano::jeden_v_seznamu;
    return filmy_vynechanych.size() > 1 ? Nepridano::u_vice_filmu : Nepridano::u_jednoho_filmu;
}

bool Pridavani::Odskrtnuto_vynechane() const
{
    return std::any_of(vynechane.begin(), vynechane.end(),
                       [](const Vynechany_soubor& v) { return v.ignorovany && !v.zaskrtnuto; });
}

void Pridavani::Nelze_pridat(const QString& cesta)
{
    if (!nelze_pridat.contains(cesta))
        nelze_pridat << cesta;
}

QStringList Pridavani::Vzit_nelze_pridat()
{
    // Returns the collected paths and leaves the list empty.
    return std::exchange(nelze_pridat, {});
}

// No bounds check; callers pass a valid r. Only `role_barvy` is signalled.
void Pridavani::Nastavit_barvu(int r, Barva barva)
{
    if (barvy[size_t(r)] == barva)
        return;
    barvy[size_t(r)] = barva;
    emit dataChanged(index(r, 0), index(r, 1), {role_barvy});
}

// Signals only a real change, so repeated recolouring stays quiet.
void Pridavani::Nastavit_barvu_textu(Barva barva)
{
    if (barva_textu_vyberu == barva)
        return;
    barva_textu_vyberu = barva;
    emit barvaTextuVyberuZmenena();
}
