/*
 * Shows the add dialog's skipped items (`pridavani.vynechane`) in a read-only three-column grid
 * and lets the user tick or untick the ignored ones. `Naplnit` rebuilds every row from the vector
 * and stores each item's vector index in its name cell, so the link to the data survives sorting.
 * `Prepnout` reads that index back, asks `Pridavani` to toggle the item, and then copies the
 * item's resulting flag into the check box. A click on a row or the Space key toggles it, Enter or
 * Return closes the dialog, and `done` emits `zavreno` after any close.
 */
#include "fetch/vynechane_soubory_f.h"

#include "fetch/pridavani.h"
#include "files/soubory_filmu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The data role under which a row's name cell keeps its index into `pridavani.vynechane`; once the
// rows are sorted, the row number alone no longer finds the item.
constexpr int role_indexu = Qt::UserRole;
}  // namespace

Vynechane_soubory_f::Vynechane_soubory_f(Pridavani& p, QWidget* rodic) : QDialog(rodic), pridavani(p)
{
    setWindowTitle(QStringLiteral("Vynechané soubory"));
    mrizka = new QTableWidget(0, 3, this);
    mrizka->setObjectName(QStringLiteral("mrizka"));
    mrizka->setHorizontalHeaderLabels({QStringLiteral("Soubor"), QStringLiteral("Přiřazen u filmu či ignorován"), QString()});
    mrizka->setColumnWidth(0, 300);
    mrizka->setColumnWidth(1, 220);
    mrizka->setColumnWidth(2, 64);
    mrizka->setFixedWidth(540);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    mrizka->verticalHeader()->hide();
    mrizka->installEventFilter(this);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("Zavřít"));
    zavrit->setAutoDefault(false);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(mrizka);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    vrstva->addLayout(tlacitka);

    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(mrizka, &QTableWidget::cellClicked, this, [this](int radek, int) { Prepnout(radek); });
}

void Vynechane_soubory_f::Naplnit()
{
    // With sorting on, QTableWidget may move a row as soon as an item is set in it, so the later
    // `setItem` calls for row `i` could fill a different row; the grid is sorted once after
    // filling.
    mrizka->setSortingEnabled(false);
    // Dropping to zero rows first deletes every item of the previous fill, so no old cell survives
    // into the new row count.
    mrizka->setRowCount(0);
    const std::vector<Vynechany_soubor>& polozky = pridavani.vynechane;
    mrizka->setRowCount(int(polozky.size()));
    for (int i = 0; i < int(polozky.size()); ++i) {
        const Vynechany_soubor& v = polozky[size_t(i)];
        auto* nazev = new QTableWidgetItem(v.nazev);
        nazev->setData(role_indexu, i);
        nazev->setToolTip(Odstranit_DVD_soubor(v.cesta));
        // A file already in the list shows its film here; an ignored item shows no text, only a
        // check box.
        auto* stav = new QTableWidgetItem(v.ignorovany ? QString() : v.film);
        // The check box is toggled by a click anywhere on the row, never by Qt itself.
        stav->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Only ignored items get a check state; rows matched to a film have none, and `Prepnout`
        // refuses them for the same reason.
        if (v.ignorovany)
            stav->setCheckState(v.zaskrtnuto ? Qt::Checked : Qt::Unchecked);
        stav->setToolTip(stav->text());
        auto* cesta = new QTableWidgetItem(v.cesta);
        cesta->setToolTip(stav->text());
        mrizka->setItem(i, 0, nazev);
        mrizka->setItem(i, 1, stav);
        mrizka->setItem(i, 2, cesta);
    }
    // Rows are ordered by file name, ascending; the stored index keeps each row tied to its item
    // whatever the order.
    mrizka->sortItems(0);
    // Selecting the first row lets Space work as soon as the dialog opens.
    if (mrizka->rowCount() > 0)
        mrizka->setCurrentCell(0, 0);
}

void Vynechane_soubory_f::Zobrazit()
{
    // Refilling before `exec` makes the grid match the current skipped items; `exec` blocks until
    // the dialog closes.
    Naplnit();
    mrizka->setFocus();
    exec();
}

void Vynechane_soubory_f::Prepnout(int radek)
{
    QTableWidgetItem* nazev = mrizka->item(radek, 0);
    QTableWidgetItem* stav = mrizka->item(radek, 1);
    // `currentRow()` is -1 when nothing is selected, and then there are no items to read.
    if (!nazev || !stav)
        return;
    const int i = nazev->data(role_indexu).toInt();
    // Out-of-range indexes and items matched to a film are left alone, since only ignored items
    // can be toggled.
    if (i < 0 || i >= int(pridavani.vynechane.size()) || !pridavani.vynechane[size_t(i)].ignorovany)
        return;
    pridavani.Prepnout_vynechany(i);
    // The box is set from the item's state after the toggle rather than inverted here, so grid and
    // data cannot drift apart.
    stav->setCheckState(pridavani.vynechane[size_t(i)].zaskrtnuto ? Qt::Checked : Qt::Unchecked);
}

bool Vynechane_soubory_f::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == mrizka && udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        switch (klavesa->key()) {
        case Qt::Key_Space:
            Prepnout(mrizka->currentRow());
            udalost->accept();
            return true;
        // The Close button is not auto-default, so Return and Enter are handled here and close the
        // dialog as a rejection.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            udalost->accept();
            reject();
            return true;
        default: break;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void Vynechane_soubory_f::done(int vysledek)
{
    // `zavreno` follows `QDialog::done`, so listeners see the dialog already closed, whether it
    // ended by the button, a key or Escape.
    QDialog::done(vysledek);
    emit zavreno();
}
