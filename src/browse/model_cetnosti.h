#pragma once
// A frequency table of the statistics dialog: the value column and the count column without a
// caption. Its filter shows the values that contain a typed text ("*" and "?" as in the filter
// boxes above the grid); sorting keeps the filter.

#include "browse/cetnosti.h"
#include "browse/filtr.h"

#include <QAbstractTableModel>

class Model_cetnosti : public QAbstractTableModel {
    Q_OBJECT
public:
    // `s_napovedou`: the hint of a row is its value (names that may not fit their column).
    Model_cetnosti(const QString& zahlavi, bool s_napovedou, QObject* rodic = nullptr);

    // The table in its default order; the filter stays.
    void Nastavit(Cetnosti cetnosti);
    void Filtrovat(const QString& text);
    // The rows shown, in their order.
    Cetnosti Zobrazene() const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation orientace, int role = Qt::DisplayRole) const override;
    // Column 0 by the value; column 1 by the count in `poradi`, values ascending among equal counts.
    void sort(int sloupec, Qt::SortOrder poradi = Qt::AscendingOrder) override;

private:
    void Vybrat_zobrazene();

    QString zahlavi;
    bool s_napovedou;
    Cetnosti vsechny;
    Textovy_vzor vzor;
    std::vector<size_t> zobrazene;  // indices into `vsechny`
};
