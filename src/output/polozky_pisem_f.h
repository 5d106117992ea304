#pragma once
// How the font list of the template editor draws its entries: every name in its own font at
// 10 points, each entry as tall as that font's text plus 3 pixels.

#include <QHash>
#include <QStyledItemDelegate>

class Polozky_pisem_f : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malir, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const override;

private:
    static QStyleOptionViewItem Ve_vlastnim_pismu(const QStyleOptionViewItem& volby, const QModelIndex& index);
    // Each name is measured once: the list has hundreds of fonts and is redrawn as it scrolls.
    mutable QHash<QString, QSize> velikosti;
};
