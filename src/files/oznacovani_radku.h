#pragma once
// Marking rows in the lists of the file dialogs: Insert toggles the selected row (a held key does
// not repeat), a right click toggles the row under the mouse and dragging with the right button
// gives every row passed the same mark, Ctrl+A marks all rows and Ctrl+Q clears the marks. Marked
// rows are painted in the marking colour, selected ones with red text.

#include <QObject>
#include <QStyledItemDelegate>

#include <vector>

class QAbstractItemView;

class Oznacovani_radku : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Takes over the view's painting and its mouse and keys for marking.
    explicit Oznacovani_radku(QAbstractItemView* pohled);

    bool Oznaceny(int radek) const;
    void Nastavit(int radek, bool oznaceny);
    void Zrusit_vse();
    int Pocet() const;
    // The marked rows, or the selected row when none is marked (none when nothing is selected).
    std::vector<int> Radky_k_akci() const;

signals:
    void pocetZmenen(int pocet);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void initStyleOption(QStyleOptionViewItem* volba, const QModelIndex& index) const override;

private:
    void Prepnout_radek(int radek);

    QAbstractItemView* pohled;
    bool tazeni = false;
    bool tahem_oznacit = false;
    int posledni_radek = -1;
};
