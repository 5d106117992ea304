/*
 * A tool dialog that edits one custom-column cell. Aktivovat takes the rows an edit would reach,
 * fills the box with their common text, places the dialog at the cell and opens it. Zmenit writes
 * the box into the grid's current row, or into the marked rows when that row is marked. "Další
 * řádek" writes first and then moves the current row one grid row down. "Zavřít", a right click,
 * and Ctrl/Shift+Enter all write before the dialog is accepted, so closing never throws the text
 * away.
 */
#include "browse/vlastni_sloupec_f.h"

#include "browse/mrizka.h"
#include "browse/umisteni_okna.h"
#include "browse/vlastni_data.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Vlastni_sloupec_f::Vlastni_sloupec_f(Seznam& s, Mrizka& m, const Nastaveni_programu& n, QWidget* rodic)
    : QDialog(rodic, Qt::Tool), seznam(s), mrizka(m), nastaveni(n)
{
    text = new QLineEdit(this);
    text->setObjectName(QStringLiteral("text"));
    text->setMinimumWidth(240);
    dalsi = new QPushButton(QStringLiteral("Další řádek"), this);
    dalsi->setObjectName(QStringLiteral("dalsi"));
    zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("zavrit"));
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {dalsi, zavrit}) {
        // Other comments already cover these buttons' autoDefault setting.
        b->setAutoDefault(false);  // Enter is decided by the text box
        // The filter turns a right press on either button into Zavřít.
        b->installEventFilter(this);
        tlacitka->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(text);
    l->addLayout(tlacitka);
    text->installEventFilter(this);
    // The tooltip follows the text, so it always shows the whole value.
    connect(text, &QLineEdit::textChanged, text, &QWidget::setToolTip);
    connect(dalsi, &QPushButton::clicked, this, &Vlastni_sloupec_f::Dalsi);
    // Writing before accept() means closing keeps what was typed.
    connect(zavrit, &QPushButton::clicked, this, [this] {
        Zmenit();
        accept();
    });
}

bool Vlastni_sloupec_f::Posledni_radek() const
{
    const int r = mrizka.currentIndex().row();
    // This counts in grid rows, the view's order, not table rows. With no current row, or on the
    // last grid row, there is nowhere to move.
    return r < 0 || r >= mrizka.model()->rowCount() - 1;
}

void Vlastni_sloupec_f::Aktivovat(int radek_tabulky, Sloupec s)
{
    // An out-of-range row leaves the dialog as it was, neither filled nor opened.
    if (radek_tabulky < 0 || radek_tabulky >= seznam.Pocet_filmu())
        return;
    sloupec = s;
    // The current row only changes when it differs, so the grid is not told to move to where it
    // already is.
    if (mrizka.Aktualni_radek() != radek_tabulky)
        mrizka.Nastavit_aktualni_radek(radek_tabulky);
    setWindowTitle(Titulek_editoru(Nazev_vlastniho_sloupce(nastaveni, s), seznam.tabulka.Pocet_vybranych(),
                                   seznam.tabulka.Oznaceny(radek_tabulky)));
    // The text is the common text of the rows an edit will write, so a mixed set starts out empty.
    text->setText(Spolecny_text(seznam.tabulka, Radky_zapisu(seznam.tabulka, radek_tabulky), s));
    text->setToolTip(text->text());
    dalsi->setEnabled(!Posledni_radek());
    // At the clicked row, never over the rows above it.
    adjustSize();
    // The frame size is used so the frame as well as the client area keeps clear of the cell.
    // U_bunky then keeps the dialog on the available screen.
    move(U_bunky(mrizka.Bunka_na_obrazovce(radek_tabulky, s), frameGeometry().size(), mrizka.screen()->availableGeometry()));
    emit zobrazeno();
    // open() shows the dialog window-modal and returns at once. The focus and selection calls
    // after it therefore act on the shown box.
    open();
    text->setFocus();
    text->selectAll();
}

void Vlastni_sloupec_f::Zmenit()
{
    // The write goes to the grid's current row at the time of writing, not to the row given to
    // Aktivovat. Dalsi relies on this after it moves the row.
    const int radek = mrizka.Aktualni_radek();
    if (radek < 0)
        return;
    // Zapsat_radkum expands a marked current row into every marked row.
    Zapsat_radkum(seznam, radek, sloupec, text->text());
}

void Vlastni_sloupec_f::Dalsi()
{
    Zmenit();
    // On the last row the text is still written, but the current row stays.
    if (Posledni_radek())
        return;
    // The grid row below is turned into a table row before the table is addressed.
    const QModelIndex dalsi_index = mrizka.model()->index(mrizka.currentIndex().row() + 1, 0);
    const int radek = mrizka.Radek_tabulky(dalsi_index);
    mrizka.Nastavit_aktualni_radek(radek);
    // The caption stays; the box shows the new row's own cell.
    text->setText(seznam.tabulka.Bunka(radek, sloupec));
    text->selectAll();
    dalsi->setEnabled(!Posledni_radek());
}

bool Vlastni_sloupec_f::eventFilter(QObject* o, QEvent* e)
{
    // Only right presses on the two buttons are caught. Other presses reach the buttons as usual.
    if (e->type() == QEvent::MouseButtonPress && (o == dalsi || o == zavrit) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        zavrit->click();
        return true;
    }
    if (o == text && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Ctrl or Shift with Enter closes. So does plain Enter when there is no next row,
            // because "Další řádek" is then disabled. Otherwise Enter moves down.
            if (k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier) || !dalsi->isEnabled())
                zavrit->click();
            else
                dalsi->click();
            // Swallowing the key keeps the dialog's own Enter handling from accepting or rejecting
            // it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Vlastni_sloupec_f::mousePressEvent(QMouseEvent* e)
{
    // A right click anywhere on the dialog's own surface also closes it, writing first.
    if (e->button() == Qt::RightButton)
        zavrit->click();
    else
        QDialog::mousePressEvent(e);
}

void Vlastni_sloupec_f::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Spontaneous hides come from the window system. Only a hide done by the program, such as
    // accept(), reports the editor as closed.
    if (!e->spontaneous())
        emit zavreno();
}
