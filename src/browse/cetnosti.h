#pragma once
// Frequency tables of the statistics: distinct values of a column with the number of films that
// name them, how a cell is split into values, and the tables' orders.

#include <QString>
#include <QStringList>

#include <QHash>
#include <functional>
#include <vector>

struct Cetnost {
    QString hodnota;
    int pocet = 0;
    friend bool operator==(const Cetnost&, const Cetnost&) = default;
};
using Cetnosti = std::vector<Cetnost>;

// The values of a cell: a cell without "," is one value (also an empty one); otherwise ", " counts
// as "," and the cell is split at ",".
QStringList Hodnoty_bunky(const QString& bunka);

// Counts values into a table in the order of their first appearance; a value is found through a
// hash, so a long list of distinct values costs no more per value than a short one. Empty values
// are not counted.
class Pocitadlo_cetnosti {
public:
    void Pridat(QStringView hodnota);
    // Every value of the cell.
    void Pridat_bunku(const QString& bunka);
    // Every actor of an actor cell: its values without their " (…)" parts (the actors' ČSFD pages).
    void Pridat_herce(QStringView bunka);
    Cetnosti Tabulka() const;

private:
    struct Pocet {
        int poradi = 0;
        int pocet = 0;
    };
    // The count lives in the hash beside its key: counting a value seen before touches nothing else.
    QHash<QStringView, Pocet> index;  // keys are views of `hodnoty`
    std::vector<QString> hodnoty;      // in the order of their first appearance
    QString buffer;
};

// Sorts by the count in `poradi` with the values ascending as the second key, or by the value
// alone (Czech collation, case-insensitive). Equal entries keep their order.
void Seradit_cetnosti(Cetnosti& cetnosti, bool podle_poctu, Qt::SortOrder poradi);

// The default order of every table: count descending, then value ascending.
inline void Seradit_vychozi(Cetnosti& c) { Seradit_cetnosti(c, true, Qt::DescendingOrder); }

// The actors of the cells counted, in the default order. `prestat` is asked every few films; when
// it says so the count ends early and its result is of no use.
Cetnosti Spocitat_herce(const QStringList& bunky_hercu, const std::function<bool()>& prestat = {});
