#pragma once
// The filter model's rows as the grid shows them, one to one, with indexes that Qt's hash tells
// apart.
//
// Qt hashes a model index as (row << 4) + column + internal id, and the filter model gives every
// index the same internal id. With the table's 28 columns the indexes of neighbouring rows then
// share hash values, and the persistent indexes that a screen reader leaves behind (one for each
// cell it has read) pile up in one long run of Qt's hash: removing or moving them after a filter
// change costs time that grows with the square of their number, seconds for a few hundred films.
// Here each row has an internal id of its own, so every cell hashes apart.

#include <QIdentityProxyModel>

class Radky_mrizky : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QModelIndex mapFromSource(const QModelIndex& zdroj) const override;
    QModelIndex mapToSource(const QModelIndex& radek) const override;
};
