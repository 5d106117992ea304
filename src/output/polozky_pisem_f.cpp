/*
 * Draws and sizes each font list entry in the font its own text names, at 10 points.
 */
#include "output/polozky_pisem_f.h"

#include <QFontMetrics>

QStyleOptionViewItem Polozky_pisem_f::Ve_vlastnim_pismu(const QStyleOptionViewItem& volby, const QModelIndex& index)
{
    QStyleOptionViewItem v = volby;
    v.font = QFont(index.data(Qt::DisplayRole).toString());
    v.font.setPointSize(10);
    // The metrics follow the new font, so the base delegate measures the text in it.
    v.fontMetrics = QFontMetrics(v.font);
    return v;
}

void Polozky_pisem_f::paint(QPainter* malir, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(malir, Ve_vlastnim_pismu(volby, index), index);
}

QSize Polozky_pisem_f::sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    const QString nazev = index.data(Qt::DisplayRole).toString();
    auto velikost = velikosti.constFind(nazev);
    if (velikost == velikosti.cend()) {
        const QStyleOptionViewItem v = Ve_vlastnim_pismu(volby, index);
        // Width from the base delegate measured in the entry's font; height is that font's line
        // height plus 3, stored under the name.
        velikost = velikosti.insert(nazev, {QStyledItemDelegate::sizeHint(v, index).width(), v.fontMetrics.height() + 3});
    }
    return *velikost;
}
