/*
 * Runs the small tool window that edits a film's watched month and year. Aktivovat reads the start
 * values from the row's `watched` cell, places the window beside that cell, emits `zobrazeno` and
 * opens it without blocking. OK calls Potvrdit, which writes the pair through Zapsat_radkum and
 * accepts. One event filter on both spin boxes, their line editors and OK turns a right click into
 * OK, moves Enter from the month to the year and then to OK, focuses the box under the pointer,
 * and drops digits once a box is full.
 */
#include "browse/datum_zhlednuti_f.h"

#include "browse/mrizka.h"
#include "browse/vlastni_data.h"
#include "zaklad/hodiny.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// A further digit is ignored when the box is full and nothing would be replaced.
bool Plny(const QLineEdit* e, int delka, const QKeyEvent* k)
{
    // The month box holds 2 digits and the year box 4. With "2023" in the year box and nothing
    // selected, a fifth digit is swallowed; with text selected it would replace the selection, so
    // it passes.
    return !k->text().isEmpty() && k->text()[0].isDigit() && e && e->text().size() >= delka && !e->hasSelectedText();
}

}  // namespace

Datum_zhlednuti_f::Datum_zhlednuti_f(Seznam& s, Mrizka& m, QWidget* rodic) : QDialog(rodic, Qt::Tool), seznam(s), mrizka(m)
{
    setWindowTitle(QStringLiteral("Datum zhlédnutí"));
    mesic = new QSpinBox(this);
    mesic->setObjectName(QStringLiteral("mesic"));
    // 0 stands for a month not given, as the tooltip says.
    mesic->setRange(0, 12);
    mesic->setToolTip(QStringLiteral("Měsíc (0 - nezadáno)"));
    rok = new QSpinBox(this);
    rok->setObjectName(QStringLiteral("rok"));
    rok->setRange(1888, Ted().date().year());
    rok->setToolTip(QStringLiteral("Rok"));
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // OK does not turn into the default button when it has focus. Enter in the boxes is handled by
    // the event filter instead.
    ok->setAutoDefault(false);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(mesic);
    l->addWidget(rok);
    l->addWidget(ok);
    for (QWidget* w : {static_cast<QWidget*>(mesic), static_cast<QWidget*>(rok), static_cast<QWidget*>(ok)})
        w->installEventFilter(this);
    // The line editors inside the spin boxes get the pointer and keys first. Either may be null,
    // so both uses are guarded.
    text_mesice = mesic->findChild<QLineEdit*>();
    text_roku = rok->findChild<QLineEdit*>();
    for (QLineEdit* e : {text_mesice, text_roku})
        if (e)
            e->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &Datum_zhlednuti_f::Potvrdit);
}

void Datum_zhlednuti_f::Aktivovat(int radek_tabulky)
{
    radek = radek_tabulky;
    // The row is stored even when it is out of range; then nothing opens.
    if (radek < 0 || radek >= seznam.Pocet_filmu())
        return;
    const Mesic_rok d = Pocatecni_datum_zhlednuti(seznam.tabulka.Bunka(radek, Sloupec::watched), Ted().date());
    mesic->setValue(d.mesic);
    rok->setValue(d.rok);
    // The cell's top-left corner, mapped from the viewport into the grid, positions the dialog
    // relative to the main window.
    const QPoint bunka = mrizka.viewport()->mapTo(&mrizka, mrizka.visualRect(mrizka.Index_bunky(radek, Sloupec::watched)).topLeft());
    if (parentWidget())
        move(parentWidget()->window()->pos() + QPoint(bunka.x() - 79, bunka.y() + 55));
    emit zobrazeno();
    // open() is window-modal and does not block. Focus and select-all come after it, so the first
    // digit typed replaces the month.
    open();
    mesic->setFocus();
    mesic->selectAll();
}

void Datum_zhlednuti_f::Potvrdit()
{
    Zapsat_radkum(seznam, radek, Sloupec::watched, Hodnota_zhlednuti({mesic->value(), rok->value()}));
    accept();
}

bool Datum_zhlednuti_f::eventFilter(QObject* o, QEvent* e)
{
    // A spin box or its line editor both map to that spin box. For OK, `box` is null.
    QSpinBox* box = o == mesic || (o && o == text_mesice) ? mesic : o == rok || (o && o == text_roku) ? rok : nullptr;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // A right press on any filtered widget, OK included, presses OK.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            ok->click();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        return box != nullptr;  // the right button means "OK" here, not the edit menu
    case QEvent::Enter:
        // So that the wheel changes the box under the pointer.
        if (box)
            box->setFocus();
        break;
    case QEvent::KeyPress:
        if (o == mesic || o == rok) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (box == mesic)
                    rok->setFocus();
                else
                    ok->click();
                return true;
            }
            if (Plny(box == mesic ? text_mesice : text_roku, box == mesic ? 2 : 4, k))
                return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

void Datum_zhlednuti_f::mousePressEvent(QMouseEvent* e)
{
    // A right click on the dialog's own background also means OK.
    if (e->button() == Qt::RightButton && isVisible())
        ok->click();
    else
        QDialog::mousePressEvent(e);
}

void Datum_zhlednuti_f::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Only a hide made by the application, such as accept or reject, emits `zavreno`; a
    // spontaneous hide from the window system does not.
    if (!e->spontaneous())
        emit zavreno();
}
