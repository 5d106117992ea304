/*
 * Keeps every film as a row of text cells and serves them to Qt views as a flat table model. Edits
 * from a view go through setData into Nastavit_bunku, which keeps the count of marked rows in step
 * and signals it. Sorting reorders the stored rows in place and moves the views' persistent
 * indexes with them. Replacing, appending and removing rows each notify the views, then recount or
 * adjust the marked count. A film can be remembered by its address so its row can be found again
 * after the rows move.
 */
#include "list/tabulka_filmu.h"

#include "list/razeni.h"
#include "nastaveni/nastaveni_programu.h"

#include <algorithm>

std::optional<int> Cele_cislo_bunky(const QString& text)
{
    const QString t = text.trimmed();
    // After trimming, "  -  " reads as 0, while "12a" gives no value at all rather than 0.
    if (t.isEmpty() || t == u"-")
        return 0;
    bool ok = false;
    const int hodnota = t.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return hodnota;
}

Tabulka_filmu::Tabulka_filmu(QObject* rodic) : QAbstractTableModel(rodic) {}

int Tabulka_filmu::rowCount(const QModelIndex& rodic) const
{
    // A flat table: only the invisible root has rows and columns.
    return rodic.isValid() ? 0 : int(radky.size());
}

int Tabulka_filmu::columnCount(const QModelIndex& rodic) const
{
    return rodic.isValid() ? 0 : pocet_sloupcu;
}

QVariant Tabulka_filmu::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Display and edit both get the cell text, so an editor starts from what is shown.
    return radky[size_t(index.row())].bunky[size_t(index.column())];
}

bool Tabulka_filmu::setData(const QModelIndex& index, const QVariant& hodnota, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // True for any valid index in edit role, even when the text is unchanged and Nastavit_bunku
    // does nothing.
    Nastavit_bunku(index.row(), Sloupec_c(index.column()), hodnota.toString());
    return true;
}

QVariant Tabulka_filmu::headerData(int sekce, Qt::Orientation orientace, int role) const
{
    // A vertical header or a column outside the captions array falls back to the base class.
    if (orientace != Qt::Horizontal || sekce < 0 || sekce >= pocet_sloupcu)
        return QAbstractTableModel::headerData(sekce, orientace, role);
    if (role == Qt::DisplayRole)
        return zahlavi[size_t(sekce)];
    // The short caption of the watched column says in full what it is.
    if (role == Qt::ToolTipRole && sekce == +Sloupec::watched && zahlavi[size_t(sekce)] == u"Zh.")
        return QStringLiteral("Zhlédnuto");
    return QAbstractTableModel::headerData(sekce, orientace, role);
}

void Tabulka_filmu::sort(int sloupec, Qt::SortOrder poradi)
{
    // A column out of range leaves both the rows and the remembered sort untouched.
    if (sloupec < 0 || sloupec >= pocet_sloupcu)
        return;
    // Views are told a vertical reorder is coming, so they hold their persistent indexes until
    // layoutChanged.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList stare = persistentIndexList();
    const std::vector<int> poradi_radku = Poradi_podle_sloupce(radky, Sloupec_c(sloupec), poradi == Qt::DescendingOrder);
    // nove_misto maps an old row to its sorted place: for poradi_radku {2, 0, 1}, row 2 goes to 0,
    // row 0 to 1 and row 1 to 2, so nove_misto is {1, 2, 0}.
    std::vector<int> nove_misto(radky.size());
    for (size_t i = 0; i < poradi_radku.size(); ++i)
        nove_misto[size_t(poradi_radku[i])] = int(i);
    // Rows are moved along the permutation's cycles, so a big list is never held twice.
    std::vector<bool> hotovo(radky.size());
    for (size_t zacatek = 0; zacatek < radky.size(); ++zacatek) {
        if (hotovo[zacatek])
            continue;
        // One row is carried in hand around each cycle: in the example, row 0 goes to place 1, the
        // row displaced there goes to place 2, and the row from place 2 lands in the emptied place
        // 0.
        Radek_filmu drzeny = std::move(radky[zacatek]);
        size_t cil = size_t(nove_misto[zacatek]);
        hotovo[zacatek] = true;
        while (cil != zacatek) {
            std::swap(drzeny, radky[cil]);
            hotovo[cil] = true;
            cil = size_t(nove_misto[cil]);
        }
        radky[zacatek] = std::move(drzeny);
    }
    QModelIndexList nove;
    nove.reserve(stare.size());
    // Each persistent index keeps its column and follows its row to the row's new place.
    for (const QModelIndex& i : stare)
        nove << index(nove_misto[size_t(i.row())], i.column());
    changePersistentIndexList(stare, nove);
    razeni_sloupec = Sloupec_c(sloupec);
    razeni = poradi;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void Tabulka_filmu::Nastavit_bunku(int r, Sloupec s, const QString& text)
{
    QString& bunka = radky[size_t(r)][s];
    // An unchanged cell emits nothing, so views and the marked count see only real changes.
    if (bunka == text)
        return;
    // The marked state is read before the write, so the count moves by one only when the row
    // crosses to or from "1" in column vybrano.
    const bool byl_oznaceny = Oznaceny(r);
    bunka = text;
    const QModelIndex i = index(r, +s);
    emit dataChanged(i, i);
    if (s == Sloupec::vybrano && Oznaceny(r) != byl_oznaceny)
        Nastavit_pocet_vybranych(pocet_vybranych + (byl_oznaceny ? -1 : 1));
}

void Tabulka_filmu::Nastavit_pocet_vybranych(int pocet)
{
    // The signal fires only when the count really changes.
    if (pocet == pocet_vybranych)
        return;
    pocet_vybranych = pocet;
    emit pocetVybranychZmenen(pocet);
}

void Tabulka_filmu::Spocitat_vybrane()
{
    Nastavit_pocet_vybranych(int(std::count_if(radky.begin(), radky.end(), &Tabulka_filmu::Oznaceny_radek)));
}

void Tabulka_filmu::Nahradit_radky(std::vector<Radek_filmu> nove)
{
    beginResetModel();
    radky = std::move(nove);
    endResetModel();
    // A reset can change any row, so the marked count is taken anew.
    Spocitat_vybrane();
}

void Tabulka_filmu::Pridat_radek(Radek_filmu radek)
{
    const int r = int(radky.size());
    beginInsertRows({}, r, r);
    radky.push_back(std::move(radek));
    endInsertRows();
    // Only the new row can change the count, so it is adjusted by one instead of recounted.
    if (Oznaceny(r))
        Nastavit_pocet_vybranych(pocet_vybranych + 1);
}

void Tabulka_filmu::Odebrat_radky(std::vector<int> k_odebrani)
{
    // The indexes are sorted, deduplicated and clipped to the table: {5, 2, 5, -1} becomes {2, 5}.
    std::sort(k_odebrani.begin(), k_odebrani.end());
    k_odebrani.erase(std::unique(k_odebrani.begin(), k_odebrani.end()), k_odebrani.end());
    std::erase_if(k_odebrani, [this](int r) { return r < 0 || r >= Pocet_filmu(); });
    if (k_odebrani.empty())
        return;
    // A contiguous run such as {3, 4, 5} has last minus first plus one equal to its size: 5 - 3 +
    // 1 = 3.
    if (k_odebrani.back() - k_odebrani.front() + 1 == int(k_odebrani.size())) {
        // One block: the views keep their other rows and the current one.
        beginRemoveRows({}, k_odebrani.front(), k_odebrani.back());
        radky.erase(radky.begin() + k_odebrani.front(), radky.begin() + k_odebrani.back() + 1);
        endRemoveRows();
        Spocitat_vybrane();
        return;
    }
    // Scattered rows are squeezed out in one pass; removing them block by block would move the
    // rest of a big list once per block.
    beginResetModel();
    // cil is the next place to fill and dalsi the next index to drop; the sorted list needs one
    // comparison per row. Removing {1, 3} from five rows keeps rows 0, 2 and 4 at places 0, 1 and
    // 2.
    size_t cil = 0, dalsi = 0;
    for (size_t r = 0; r < radky.size(); ++r) {
        if (dalsi < k_odebrani.size() && size_t(k_odebrani[dalsi]) == r) {
            ++dalsi;
            continue;
        }
        if (cil != r)
            radky[cil] = std::move(radky[r]);
        ++cil;
    }
    radky.resize(cil);
    endResetModel();
    Spocitat_vybrane();
}

void Tabulka_filmu::Nazvy_sloupcu(const Nastaveni_programu& n)
{
    // Columns not named here keep whatever caption they held.
    auto nastavit = [this](Sloupec s, const QString& text) { zahlavi[size_t(+s)] = text; };
    nastavit(Sloupec::title, QStringLiteral("Název"));
    nastavit(Sloupec::originalTitle, QStringLiteral("Originální název"));
    nastavit(Sloupec::genres, QStringLiteral("Žánr"));
    nastavit(Sloupec::director, QStringLiteral("Režie"));
    nastavit(Sloupec::country, QStringLiteral("Země"));
    nastavit(Sloupec::year, QStringLiteral("Rok"));
    nastavit(Sloupec::length, QStringLiteral("Délka"));
    // With both ratings shown, the two columns are told apart; otherwise both get the same
    // caption.
    nastavit(Sloupec::csfdRating, n.obe_hodnoceni ? QStringLiteral("Hodnocení ČSFD") : QStringLiteral("Hodnocení"));
    nastavit(Sloupec::imdbRating, n.obe_hodnoceni ? QStringLiteral("Hodnocení IMDb") : QStringLiteral("Hodnocení"));
    nastavit(Sloupec::userRating, QStringLiteral("Moje hodnocení"));
    nastavit(Sloupec::watched, n.zhlednuto_s_datem ? QStringLiteral("Zhlédnuto") : QStringLiteral("Zh."));
    nastavit(Sloupec::addedDate, QStringLiteral("Přidáno"));
    nastavit(Sloupec::custom1, n.vlastni1_nazev);
    nastavit(Sloupec::custom2, n.vlastni2_nazev);
    nastavit(Sloupec::custom3, n.vlastni3_nazev);
    nastavit(Sloupec::note, QStringLiteral("Poznámka"));
    emit headerDataChanged(Qt::Horizontal, 0, pocet_sloupcu - 1);
}

void Tabulka_filmu::Zapamatovat_film(int radek)
{
    // A row out of range forgets the film, and the empty address then makes Najit_zapamatovany
    // return -1.
    zapamatovana_adresa = radek >= 0 && radek < Pocet_filmu() ? Bunka(radek, Sloupec::url) : QString();
}

int Tabulka_filmu::Najit_zapamatovany() const
{
    if (zapamatovana_adresa.isEmpty())
        return -1;
    // The first row with the same address wins.
    for (size_t r = 0; r < radky.size(); ++r)
        if (radky[r][Sloupec::url] == zapamatovana_adresa)
            return int(r);
    return -1;
}
