#pragma once
// The film table: every cell is text, one model row per film. Header captions live in the
// header data. The view hides rows through a filter model; this table always holds all films.

#include "list/sloupce.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <vector>

struct Nastaveni_programu;

struct Radek_filmu {
    std::array<QString, pocet_sloupcu> bunky;
    // Cells a workbook brought beyond the known layout; kept and written back after column 25.
    QStringList navic;

    QString& operator[](Sloupec s) { return bunky[size_t(+s)]; }
    const QString& operator[](Sloupec s) const { return bunky[size_t(+s)]; }
};

class Tabulka_filmu : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Tabulka_filmu(QObject* rodic = nullptr);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int role = Qt::EditRole) override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role = Qt::DisplayRole) const override;
    void sort(int sloupec, Qt::SortOrder poradi = Qt::AscendingOrder) override;

    int Pocet_filmu() const { return int(radky.size()); }
    const Radek_filmu& Radek(int r) const { return radky[size_t(r)]; }
    const std::vector<Radek_filmu>& Radky() const { return radky; }
    const QString& Bunka(int r, Sloupec s) const { return radky[size_t(r)][s]; }
    void Nastavit_bunku(int r, Sloupec s, const QString& text);

    // Rows the user marked ("1" in column vybrano). The count follows every change of the cells
    // and of the rows.
    bool Oznaceny(int r) const { return r >= 0 && r < Pocet_filmu() && Oznaceny_radek(radky[size_t(r)]); }
    int Pocet_vybranych() const { return pocet_vybranych; }

    void Nahradit_radky(std::vector<Radek_filmu> nove);
    void Vyprazdnit() { Nahradit_radky({}); }
    void Pridat_radek(Radek_filmu radek);
    // Removes the rows (any order, repeats and rows out of range ignored) in one pass.
    void Odebrat_radky(std::vector<int> k_odebrani);

    // Writes the header captions from the settings.
    void Nazvy_sloupcu(const Nastaveni_programu& nastaveni);
    QString Zahlavi(Sloupec s) const { return zahlavi[size_t(+s)]; }

    // The current sort; sorting reorders the rows themselves.
    Sloupec Razeni_sloupec() const { return razeni_sloupec; }
    Qt::SortOrder Razeni() const { return razeni; }
    void Nastavit_razeni(Sloupec s, Qt::SortOrder poradi) { razeni_sloupec = s; razeni = poradi; }

    // The remembered film (by its address) of Zapamatovat_film.
    void Zapamatovat_film(int radek);
    // The row of the remembered film, -1 when it no longer exists.
    int Najit_zapamatovany() const;

signals:
    // The count of marked rows changed, whatever changed it.
    void pocetVybranychZmenen(int pocet);

private:
    static bool Oznaceny_radek(const Radek_filmu& r) { return r[Sloupec::vybrano] == u"1"; }
    void Nastavit_pocet_vybranych(int pocet);
    void Spocitat_vybrane();

    std::vector<Radek_filmu> radky;
    int pocet_vybranych = 0;
    std::array<QString, pocet_sloupcu> zahlavi;
    Sloupec razeni_sloupec = Sloupec::title;
    Qt::SortOrder razeni = Qt::AscendingOrder;
    QString zapamatovana_adresa;
};
