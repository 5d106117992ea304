#include "browse/radky_mrizky.h"

QModelIndex Radky_mrizky::mapFromSource(const QModelIndex& zdroj) const
{
    if (!zdroj.isValid())
        return {};
    // Rows a column count apart: (row << 4) + column + id differs for every cell.
    return createIndex(zdroj.row(), zdroj.column(), quintptr(zdroj.row()) * quintptr(sourceModel()->columnCount()));
}

QModelIndex Radky_mrizky::mapToSource(const QModelIndex& radek) const
{
    if (!radek.isValid() || !sourceModel())
        return {};
    return sourceModel()->index(radek.row(), radek.column());
}
