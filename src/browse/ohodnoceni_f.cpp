/*
 * Runs the rating dialog for one table row, keeping the row, the chosen digit and the last pointer
 * position. Zobrazit resets the choice and pointer and starts a 10 ms repaint timer. paintEvent
 * draws the preview that Nahled_okna_hodnoceni returns for the choice and pointer. A left click on
 * a zone stores its digit, and "Uložit" writes it into the row's userRating cell and hides the
 * dialog. hideEvent stops the timer and, for hides the program itself causes, emits zavreno.
 */
#include "browse/ohodnoceni_f.h"

#include "browse/hvezdicky.h"
#include "browse/mrizka.h"
#include "browse/vlastni_data.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

Ohodnoceni_f::Ohodnoceni_f(Seznam& s, Mrizka& m, QWidget* rodic) : QDialog(rodic), seznam(s), mrizka(m)
{
    setWindowTitle(QStringLiteral("Ohodnocení"));
    setModal(false);
    setMouseTracking(true);
    // The white strip spans y 1 to 19 and the button starts at y 24, so the fixed 116×52 size
    // holds both.
    setFixedSize(116, 52);
    ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("ulozit"));
    ulozit->setGeometry(5, 24, 106, 24);
    // Entering the button clears the pointer, so the preview falls back to the chosen value.
    ulozit->installEventFilter(this);
    connect(ulozit, &QPushButton::clicked, this, &Ohodnoceni_f::Ulozit_hodnoceni);
    odeslat = new QPushButton(QStringLiteral("Odeslat"), this);
    odeslat->setObjectName(QStringLiteral("odeslat"));
    odeslat->hide();
    connect(odeslat, &QPushButton::clicked, this, [this] {
        const int r = radek;
        Ulozit_hodnoceni();
        // The signal goes out only for a row inside the list.
        if (r >= 0 && r < seznam.Pocet_filmu())
            emit odeslatHodnoceni(r);
    });
    // mouseMoveEvent only records the position, so this timer is what makes the preview follow the
    // pointer.
    casovac_prekresleni.setInterval(10);
    connect(&casovac_prekresleni, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void Ohodnoceni_f::Zobrazit(int radek_tabulky)
{
    radek = radek_tabulky;
    mrizka.Nastavit_aktualni_radek(radek);
    // Each showing starts with no choice and no pointer, so nothing from the previous row is
    // previewed.
    zvolena.clear();
    mys = {};
    emit zobrazeno();
    show();
    ulozit->setFocus();
    casovac_prekresleni.start();
}

void Ohodnoceni_f::Ulozit_hodnoceni()
{
    if (radek >= 0 && radek < seznam.Pocet_filmu()) {
        // An empty choice is written as it is and empties the cell.
        seznam.tabulka.Nastavit_bunku(radek, Sloupec::userRating, zvolena);
        seznam.Prepnout_zmeneno(true, radek);
    }
    hide();
}

void Ohodnoceni_f::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(QPoint(5, 1), QPoint(110, 19)), Qt::white);
    const Nahled_hodnoceni n = Nahled_okna_hodnoceni(zvolena, mys);
    const QRect text(9, 4, 100, 15);
    // Below 0 asks the question, 0 shows "odpad!", 1 to 5 draw stars 18 px apart from x 13 (three
    // stars at 13, 31, 49); lisi_se greys the text and picks the star variant.
    if (n.hodnota < 0) {
        p.setPen(Qt::black);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Vaše hodnocení?"));
    } else if (n.hodnota == 0) {
        p.setPen(n.lisi_se ? Qt::gray : Qt::black);
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("odpad!"));
    }
    for (int i = 0; i < n.hodnota; ++i)
        p.drawPixmap(13 + 18 * i, 2, Hvezdicka(n.lisi_se));
}

void Ohodnoceni_f::mouseMoveEvent(QMouseEvent* e)
{
    mys = e->position().toPoint();
    QDialog::mouseMoveEvent(e);
}

void Ohodnoceni_f::mousePressEvent(QMouseEvent* e)
{
    mys = e->position().toPoint();
    // Only a left click on a zone of 0 or more changes the choice, but every click repaints.
    const int zona = Zona_okna_hodnoceni(mys);
    if (e->button() == Qt::LeftButton && zona >= 0)
        zvolena = QString::number(zona);
    update();
    QDialog::mousePressEvent(e);
}

void Ohodnoceni_f::leaveEvent(QEvent* e)
{
    // Outside the dialog the chosen value shows again rather than a stale preview.
    mys = {};
    QDialog::leaveEvent(e);
}

bool Ohodnoceni_f::eventFilter(QObject* o, QEvent* e)
{
    if (o == ulozit && e->type() == QEvent::Enter)
        mys = {};
    return QDialog::eventFilter(o, e);
}

void Ohodnoceni_f::hideEvent(QHideEvent* e)
{
    // "Uložit", Esc and closing the window all end here; only "Uložit" has written anything.
    casovac_prekresleni.stop();
    QDialog::hideEvent(e);
    // A spontaneous hide, such as one the window system causes, neither emits zavreno nor moves
    // focus back to the grid.
    if (!e->spontaneous()) {
        emit zavreno();
        mrizka.setFocus();
    }
}
