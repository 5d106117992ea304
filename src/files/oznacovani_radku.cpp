/*
 * Lets the user mark rows of a view apart from its selection. The mark is stored in the model on
 * column 0 under a private role, this delegate paints marked rows, and an event filter on the view
 * and its viewport turns keys and the right mouse button into marking. Every change goes through
 * Nastavit, which writes the model, repaints and emits pocetZmenen with the new count.
 * Radky_k_akci gives the marked rows, or the current row when none is marked.
 */
#include "files/oznacovani_radku.h"

#include "zaklad/barva.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int role_oznaceni = Qt::UserRole + 40;
}  // namespace

Oznacovani_radku::Oznacovani_radku(QAbstractItemView* p) : QStyledItemDelegate(p), pohled(p)
{
    // Both filters are needed because key presses arrive at the view and mouse events at its
    // viewport. The context menu is suppressed so the right button is free for marking.
    pohled->setItemDelegate(this);
    pohled->installEventFilter(this);
    pohled->viewport()->installEventFilter(this);
    pohled->setContextMenuPolicy(Qt::PreventContextMenu);
}

bool Oznacovani_radku::Oznaceny(int radek) const
{
    const QAbstractItemModel* m = pohled->model();
    return m && m->index(radek, 0).data(role_oznaceni).toBool();
}

void Oznacovani_radku::Nastavit(int radek, bool oznaceny)
{
    QAbstractItemModel* m = pohled->model();
    // An unchanged row returns early, so no model write and no signal happen for it; rows outside
    // the model are ignored.
    if (!m || radek < 0 || radek >= m->rowCount() || Oznaceny(radek) == oznaceny)
        return;
    m->setData(m->index(radek, 0), oznaceny, role_oznaceni);
    pohled->viewport()->update();
    // The count is recomputed over all rows after each change, so clearing three marked rows emits
    // three signals.
    emit pocetZmenen(Pocet());
}

void Oznacovani_radku::Zrusit_vse()
{
    for (int r = 0; pohled->model() && r < pohled->model()->rowCount(); ++r)
        Nastavit(r, false);
}

int Oznacovani_radku::Pocet() const
{
    int pocet = 0;
    for (int r = 0; pohled->model() && r < pohled->model()->rowCount(); ++r)
        pocet += Oznaceny(r);
    return pocet;
}

std::vector<int> Oznacovani_radku::Radky_k_akci() const
{
    std::vector<int> radky;
    for (int r = 0; pohled->model() && r < pohled->model()->rowCount(); ++r)
        if (Oznaceny(r))
            radky.push_back(r);
    if (radky.empty() && pohled->currentIndex().isValid())
        radky.push_back(pohled->currentIndex().row());
    return radky;
}

void Oznacovani_radku::Prepnout_radek(int radek) { Nastavit(radek, !Oznaceny(radek)); }

bool Oznacovani_radku::eventFilter(QObject* o, QEvent* e)
{
    if (o == pohled && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
            // Auto-repeat is consumed but ignored, so holding Insert toggles the row once.
            if (!k->isAutoRepeat())
                Prepnout_radek(pohled->currentIndex().row());
            return true;
        }
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_A || k->key() == Qt::Key_Q)) {
            // Ctrl+A marks every row and Ctrl+Q unmarks every row, each through Nastavit.
            for (int r = 0; pohled->model() && r < pohled->model()->rowCount(); ++r)
                Nastavit(r, k->key() == Qt::Key_A);
            return true;
        }
    }
    if (o == pohled->viewport()) {
        const auto* m = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m->button() == Qt::RightButton) {
                const int radek = pohled->indexAt(m->position().toPoint()).row();
                if (radek >= 0) {
                    Prepnout_radek(radek);
                    tazeni = true;
                    // A drag then sets every row it crosses to the state the pressed row ended in:
                    // pressing an unmarked row marks it, and the drag marks the rows it passes.
                    tahem_oznacit = Oznaceny(radek);
                    posledni_radek = radek;
                }
                // A right press outside any row is consumed as well, so it never reaches the view.
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (tazeni && (m->buttons() & Qt::RightButton)) {
                const int radek = pohled->indexAt(m->position().toPoint()).row();
                // posledni_radek keeps a row from being set again on every move within it.
                if (radek >= 0 && radek != posledni_radek) {
                    Nastavit(radek, tahem_oznacit);
                    posledni_radek = radek;
                }
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m->button() == Qt::RightButton) {
                tazeni = false;
                return true;
            }
            break;
        default: break;
        }
    }
    // The view is not an editor: what the delegate does with its editors' keys is not for it.
    if (o == pohled || o == pohled->viewport())
        return false;
    return QStyledItemDelegate::eventFilter(o, e);
}

void Oznacovani_radku::initStyleOption(QStyleOptionViewItem* volba, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(volba, index);
    if (!Oznaceny(index.row()))
        return;
    // Only marked rows change their look: a fixed background, black text, and red text when the
    // row is also selected.
    volba->backgroundBrush = QColor::fromRgb(barva_oznaceni);
    volba->palette.setColor(QPalette::HighlightedText, Qt::red);
    volba->palette.setColor(QPalette::Text, Qt::black);
}
