/*
 * The genre dialog. Vsechny_zanry fills three lists of zanru_ve_sloupci items each, all unchecked,
 * in column order. The event filter makes the three columns act as one list: Down and Up wrap
 * between columns, Right/Tab and Left/Backtab step to the same row of the neighbouring column, and
 * only the focused column shows its selection.
 */
#include "browse/vyber_zanru_f.h"

#include "browse/rozsahy.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>

Vyber_zanru_f::Vyber_zanru_f(Spravce_nastaveni& nastaveni, QWidget* rodic)
    : Vyber_f(nastaveni, &Nastaveni_programu::pouze_vybrane_zanry, &Nastaveni_programu::vsechny_vybrane_zanry, rodic)
{
    setWindowTitle(QStringLiteral("Výběr žánrů"));
    auto* sloupce = new QHBoxLayout;
    const QStringList& zanry = Vsechny_zanry();
    // Genres are dealt column by column. Column s, row r takes genre s * zanru_ve_sloupci + r, so
    // with 13 per column, column 1 starts at genre 13.
    for (int s = 0; s < 3; ++s) {
        QListWidget* seznam = Pridat_seznam(QStringLiteral("zanry%1").arg(s + 1));
        for (int r = 0; r < zanru_ve_sloupci; ++r)
            Pridat_polozku(seznam, zanry[s * zanru_ve_sloupci + r], false);
        sloupce->addWidget(seznam);
    }
    Dokoncit(sloupce);
}

void Vyber_zanru_f::Prejit(int sloupec, int radek)
{
    // The other columns are cleared first, so only the target keeps a selection.
    for (int s = 0; s < 3; ++s)
        if (s != sloupec)
            Sloupec(s)->clearSelection();
    QListWidget* cil = Sloupec(sloupec);
    cil->setCurrentRow(radek);
    cil->setFocus(Qt::OtherFocusReason);
}

bool Vyber_zanru_f::eventFilter(QObject* o, QEvent* e)
{
    auto* seznam = qobject_cast<QListWidget*>(o);
    int sloupec = -1;
    // Events of anything other than the three columns go straight to the base filter, which keeps
    // its Space handling.
    for (int s = 0; s < 3; ++s)
        if (Sloupec(s) == seznam)
            sloupec = s;
    if (sloupec < 0)
        return Vyber_f::eventFilter(o, e);

    if (e->type() == QEvent::FocusOut) {
        // Only the column with the focus shows its selection.
        seznam->clearSelection();
    } else if (e->type() == QEvent::FocusIn) {
        // The first time a column gets focus, it starts at its top row.
        if (seznam->currentRow() < 0)
            seznam->setCurrentRow(0);
        else if (seznam->currentItem())
            seznam->currentItem()->setSelected(true);
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A column with no current row counts as row 0.
        const int radek = qMax(0, seznam->currentRow());
        const int posledni = zanru_ve_sloupci - 1;
        switch (k->key()) {
        case Qt::Key_Down:
            // Down on the last row goes to the top of the next column. In the third column it
            // falls through to the list, which stays put.
            if (radek == posledni && sloupec < 2) {
                Prejit(sloupec + 1, 0);
                return true;
            }
            break;
        case Qt::Key_Up:
            // Up on the first row goes to the bottom of the previous column.
            if (radek == 0 && sloupec > 0) {
                Prejit(sloupec - 1, posledni);
                return true;
            }
            break;
        case Qt::Key_Right:
        case Qt::Key_Tab:
            // Right, or Tab without Shift, keeps the row and moves one column right.
            if (sloupec < 2 && !(k->modifiers() & Qt::ShiftModifier)) {
                Prejit(sloupec + 1, radek);
                return true;
            }
            // Right in the last column is swallowed. Tab there falls through, so the focus can
            // leave the lists.
            if (k->key() == Qt::Key_Right)
                return true;
            break;
        case Qt::Key_Left:
        case Qt::Key_Backtab:
            // Left and Backtab keep the row and move one column left.
            if (sloupec > 0) {
                Prejit(sloupec - 1, radek);
                return true;
            }
            // Left in the first column is swallowed. Backtab falls through and leaves the lists.
            if (k->key() == Qt::Key_Left)
                return true;
            break;
        default: break;
        }
    }
    // Keys not handled above, Space included, go on to the base filter.
    return Vyber_f::eventFilter(o, e);
}
