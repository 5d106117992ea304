/*
 * Holds the whole frequency table in vsechny and the shown rows as indices into it in zobrazene.
 * New data, a new filter text and a sort each reset the model and rebuild zobrazene from the
 * current pattern, so the filter survives both new data and sorting. data maps a view row through
 * zobrazene to its entry.
 */
#include "browse/model_cetnosti.h"

Model_cetnosti::Model_cetnosti(const QString& z, bool napoveda, QObject* rodic)
    : QAbstractTableModel(rodic), zahlavi(z), s_napovedou(napoveda)
{
}

void Model_cetnosti::Nastavit(Cetnosti cetnosti)
{
    beginResetModel();
    vsechny = std::move(cetnosti);
    Vybrat_zobrazene();
    endResetModel();
}

void Model_cetnosti::Filtrovat(const QString& text)
{
    beginResetModel();
    vzor = Textovy_vzor(text);
    Vybrat_zobrazene();
    endResetModel();
}

void Model_cetnosti::Vybrat_zobrazene()
{
    zobrazene.clear();
    // The order of zobrazene follows vsechny, so the shown rows keep the sorted order.
    for (size_t i = 0; i < vsechny.size(); ++i)
        if (vzor.Obsazen_v(vsechny[i].hodnota))
            zobrazene.push_back(i);
}

Cetnosti Model_cetnosti::Zobrazene() const
{
    Cetnosti c;
    for (size_t i : zobrazene)
        c.push_back(vsechny[i]);
    return c;
}

int Model_cetnosti::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : int(zobrazene.size()); }

int Model_cetnosti::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : 2; }

QVariant Model_cetnosti::data(const QModelIndex& index, int role) const
{
    // A row beyond the shown ones yields an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Cetnost& c = vsechny[zobrazene[size_t(index.row())]];
    switch (role) {
    case Qt::DisplayRole: return index.column() == 0 ? QVariant(c.hodnota) : QVariant(c.pocet);
    // The row's value is the tooltip only for tables created with s_napovedou.
    case Qt::ToolTipRole: return s_napovedou ? QVariant(c.hodnota) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default: return {};
    }
}

QVariant Model_cetnosti::headerData(int sekce, Qt::Orientation orientace, int role) const
{
    if (orientace != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekce, orientace, role);
    // Column 1, the count, has no caption.
    return sekce == 0 ? zahlavi : QString();
}

void Model_cetnosti::sort(int sloupec, Qt::SortOrder poradi)
{
    beginResetModel();
    // vsechny itself is sorted, and the indices are rebuilt right after, so they never point to
    // moved entries.
    Seradit_cetnosti(vsechny, sloupec == 1, poradi);
    Vybrat_zobrazene();
    endResetModel();
}
