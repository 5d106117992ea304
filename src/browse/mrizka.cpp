#include "browse/mrizka.h"

#include "browse/hvezdicky.h"
#include "browse/mrizka_pravidla.h"
#include "browse/radky_mrizky.h"
#include "browse/vlastni_data.h"
#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/citelna_barva.h"

#include <algorithm>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QWheelEvent>
#include <vector>
#include <cmath>
#include <utility>

namespace {

class Delegat_mrizky : public QStyledItemDelegate {
public:
    Delegat_mrizky(Mrizka* mrizka, const Tabulka_filmu& t, const Nastaveni_programu& n)
        : QStyledItemDelegate(mrizka), mrizka(mrizka), tabulka(t), nastaveni(n)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& index) const override
    {
        const int radek = mrizka->Radek_tabulky(index);
        const Sloupec s = Sloupec_c(index.column());
        const QString ulozeny = index.data().toString();
        const bool oznaceny = tabulka.Oznaceny(radek);
        const bool aktualni = volby.state & QStyle::State_Selected;
        const bool pod_mysi = nastaveni.oznacovat_radek_pod_mysi && radek == mrizka->Radek_pod_mysi();

        QColor pozadi = volby.palette.color(QPalette::Base);
        QColor text = volby.palette.color(QPalette::Text);
        if (aktualni) {
            pozadi = volby.palette.color(QPalette::Highlight);
            text = volby.palette.color(QPalette::HighlightedText);
        } else if (pod_mysi) {
            pozadi = oznaceny ? mrizka->barva_pod_mysi_oznaceny : mrizka->barva_pod_mysi;
            text = oznaceny ? mrizka->text_pod_mysi_oznaceny : mrizka->text_pod_mysi;
        }
        text = Citelna(text, pozadi);
        // Marked rows write in red, but in the colours under the mouse, which have their own.
        const QColor text_bunky = oznaceny && (aktualni || !pod_mysi) ? Citelna(Qt::red, pozadi) : text;
        p->fillRect(volby.rect, pozadi);
        const QRect r = volby.rect;

        switch (s) {
        case Sloupec::csfdRating:
        case Sloupec::imdbRating:
            if (!ulozeny.isEmpty()) {
                // The bar fades into the cell; its blue stays readable under the row's text.
                const int hodnota = std::clamp(ulozeny.toInt(), 0, 100);
                const QRect pruh = r.adjusted(1, 2, -1, -2);
                QLinearGradient prechod(pruh.topLeft(), pruh.topRight());
                prechod.setColorAt(0, Citelna(QColor(70, 130, 200), text));
                prechod.setColorAt(1, pozadi);
                p->fillRect(pruh.adjusted(0, 0, -(pruh.width() * (100 - hodnota) / 100), 0), prechod);
                p->setPen(text);
                p->drawText(pruh, Qt::AlignCenter, ulozeny + u'%');
            }
            return;
        case Sloupec::userRating: Kreslit_hodnoceni(p, r, radek, ulozeny, text_bunky, pozadi); return;
        case Sloupec::watched: {
            QStyleOptionButton policko;
            policko.rect = QRect(r.left() + 8, r.top() + (r.height() - 13) / 2, 13, 13);
            policko.state = QStyle::State_Enabled | (ulozeny != u"0" ? QStyle::State_On : QStyle::State_Off);
            // The box stands on the cell, not on the window.
            policko.palette = volby.palette;
            policko.palette.setColor(QPalette::Window, pozadi);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &policko, p);
            p->setPen(text_bunky);
            p->drawText(r.adjusted(26, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        Zobrazeny_text(s, ulozeny, nastaveni.zhlednuto_s_datem).trimmed());
            return;
        }
        default:
            p->setPen(text_bunky);
            p->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        volby.fontMetrics.elidedText(Zobrazeny_text(s, ulozeny, nastaveni.zhlednuto_s_datem), Qt::ElideRight, r.width() - 6));
        }
    }

private:
    void Kreslit_hodnoceni(QPainter* p, const QRect& r, int radek, const QString& ulozeny, const QColor& text,
                           const QColor& pozadi) const
    {
        int hodnota = ulozeny.size() == 1 && ulozeny[0].isDigit() ? ulozeny.toInt() : -1;
        bool lisi_se = false;
        const int pod_mysi = mrizka->Radek_pod_mysi();
        const bool v_sloupci = mrizka->Sloupec_pod_mysi() == +Sloupec::userRating;
        const bool nahled_radku = pod_mysi == radek || (tabulka.Pocet_vybranych() > 0 && pod_mysi >= 0 &&
                                                        tabulka.Oznaceny(pod_mysi) && tabulka.Oznaceny(radek));
        if (v_sloupci && nahled_radku) {
            const int zona = Zona_hodnoceni(mrizka->X_mysi() - r.left());
            lisi_se = zona != hodnota;
            hodnota = zona;
        }
        if (hodnota == 0) {
            p->setPen(lisi_se ? QColor(Qt::gray) : text);
            p->drawText(QRect(r.left() + 2, r.top() + 2, r.width() - 2, r.height() - 2), Qt::AlignLeft | Qt::AlignTop,
                        QStringLiteral("odpad!"));
        }
        for (int i = 0; i < hodnota && i < 5; ++i)
            p->drawPixmap(r.left() + 7 + 18 * i, r.top() + 1, Hvezdicka(lisi_se, pozadi));
    }

    Mrizka* mrizka;
    const Tabulka_filmu& tabulka;
    const Nastaveni_programu& nastaveni;
};

}  // namespace

Mrizka::Mrizka(Seznam& s, Spravce_nastaveni& spravce, QSortFilterProxyModel* f, QWidget* rodic)
    : QTableView(rodic), seznam(s), nastaveni(*spravce), filtr(f), radky(new Radky_mrizky(this))
{
    setObjectName(QStringLiteral("mrizka"));
    radky->setSourceModel(filtr);
    setModel(radky);
    connect(radky, &QAbstractItemModel::layoutAboutToBeChanged, this, &Mrizka::Zapomenout_pristupne_bunky);
    setItemDelegate(new Delegat_mrizky(this, seznam.tabulka, nastaveni));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(+seznam.tabulka.Razeni_sloupec(), seznam.tabulka.Razeni());
    for (QTimer* t : {&casovac_dlouheho_stisku, &casovac_prekresleni, &casovac_prechodu})
        t->setSingleShot(true);
    casovac_dlouheho_stisku.setInterval(500);
    casovac_prekresleni.setInterval(10);
    connect(&casovac_dlouheho_stisku, &QTimer::timeout, this, &Mrizka::Dlouhy_stisk);
    connect(&casovac_prekresleni, &QTimer::timeout, this, &Mrizka::Prekreslit_pod_mysi);
    connect(&casovac_prechodu, &QTimer::timeout, this, &Mrizka::Prechod_na_radek);
    // A second click on the same header reverses the order; empty cells stay last either way.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sloupec) {
        const Qt::SortOrder poradi = sloupec == +seznam.tabulka.Razeni_sloupec() && seznam.tabulka.Razeni() == Qt::AscendingOrder
                                         ? Qt::DescendingOrder
                                         : Qt::AscendingOrder;
        seznam.tabulka.sort(sloupec, poradi);
        horizontalHeader()->setSortIndicator(sloupec, poradi);
        // The current film moved with its row; the grid follows it, as the detail panel does.
        Rolovat();
        emit aktualniRadekZmenen();
    });
    // The captions change with the settings; the columns are fitted to them again.
    connect(&seznam.tabulka, &QAbstractItemModel::headerDataChanged, this, &Mrizka::Rozvrhnout_sloupce);
    QHeaderView* zahlavi = horizontalHeader();
    connect(zahlavi, &QHeaderView::sectionResized, this, &Mrizka::sloupceZmeneny);
    connect(zahlavi, &QHeaderView::sectionMoved, this, &Mrizka::sloupceZmeneny);
    connect(zahlavi, &QHeaderView::geometriesChanged, this, &Mrizka::sloupceZmeneny);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &Mrizka::sloupceZmeneny);
    connect(&spravce, &Spravce_nastaveni::zmeneno, this, [this](Spravce_nastaveni::Oblast o) {
        if (o != Spravce_nastaveni::Oblast::radek_pod_mysi)
            return;
        Spocitat_barvy();
        if (nastaveni.prejit_na_radek_pod_mysi == 0)
            casovac_prechodu.stop();
    });
    Spocitat_barvy();
}

// Each cell a screen reader has read holds a persistent index into the grid's rows. On a filter
// change or a sort the rows model hands every one of them to the filter model to carry through the
// change, and the filter model keeps them in a hash where they collide (see Radky_mrizky): after a
// look through a few hundred films one keystroke in the title filter kept the program deaf for
// half a minute. Qt's table forgets its cells only once the layout has changed; forgotten before,
// they cost nothing, and the screen reader asks again for those it needs. Without accessibility
// nobody has asked for a cell and there is nothing to forget.
void Mrizka::Zapomenout_pristupne_bunky()
{
    QAccessibleInterface* pristupna = QAccessible::queryAccessibleInterface(this);
    if (pristupna && pristupna->tableInterface()) {
        QAccessibleTableModelChangeEvent zmena(this, QAccessibleTableModelChangeEvent::ModelReset);
        pristupna->tableInterface()->modelChange(&zmena);
    }
}

void Mrizka::Spocitat_barvy()
{
    const Barva pod_mysi = Barva_bgr(nastaveni.barva_radku_pod_mysi);
    barva_pod_mysi = QColor::fromRgb(pod_mysi);
    barva_pod_mysi_oznaceny = QColor::fromRgb(Prumerna_barva(pod_mysi));
    text_pod_mysi = QColor::fromRgb(Kontrastni_barva(pod_mysi));
    text_pod_mysi_oznaceny = QColor::fromRgb(Kontrastni_barva(Prumerna_barva(pod_mysi)));
    viewport()->update();
}

int Mrizka::Radek_tabulky(const QModelIndex& i) const
{
    if (!i.isValid())
        return -1;
    return filtr->mapToSource(radky->mapToSource(i)).row();
}

QModelIndex Mrizka::Index_bunky(int radek_tabulky, Sloupec s) const
{
    return radky->mapFromSource(filtr->mapFromSource(seznam.tabulka.index(radek_tabulky, +s)));
}

int Mrizka::Aktualni_radek() const { return Radek_tabulky(currentIndex()); }

void Mrizka::Nastavit_aktualni_radek(int radek)
{
    if (radek < 0 || radek >= seznam.Pocet_filmu())
        return;
    setCurrentIndex(Index_bunky(radek, Sloupec::title));
    emit aktualniRadekZmenen();
}

void Mrizka::Nastavit_oznaceni(int radek, bool oznacit)
{
    if (seznam.tabulka.Oznaceny(radek) == oznacit)
        return;
    seznam.tabulka.Nastavit_bunku(radek, Sloupec::vybrano, oznacit ? QStringLiteral("1") : QStringLiteral("0"));
}

void Mrizka::Prepnout_oznaceni(int radek)
{
    const bool oznacit = !seznam.tabulka.Oznaceny(radek);
    Nastavit_oznaceni(radek, oznacit);
    rezim_oznacovani = oznacit;
    pocatecni_radek = posledni_radek = radek;
    viewport()->update();
}

void Mrizka::Oznacit_vse(bool oznacit)
{
    if (oznacit) {
        for (int r = 0; r < filtr->rowCount(); ++r)
            Nastavit_oznaceni(filtr->mapToSource(filtr->index(r, 0)).row(), true);
    } else {
        // Hidden marked films too: left marked they would still be removed or edited with the
        // others while the count says none is marked.
        for (int r = 0; r < seznam.Pocet_filmu(); ++r)
            Nastavit_oznaceni(r, false);
    }
    viewport()->update();
}


void Mrizka::Hodnotit(int radek, int x)
{
    const int zona = Zona_hodnoceni(x);
    if (zona >= 0)
        Zapsat_radkum(seznam, radek, Sloupec::userRating, QString::number(zona));
    else
        seznam.Prepnout_zmeneno(true, radek);  // a click beyond the stars too
}

void Mrizka::Zmenit_zhlednuto(int radek, bool zaskrtnuto)
{
    Zapsat_radkum(seznam, radek, Sloupec::watched, zaskrtnuto ? QStringLiteral("1") : QStringLiteral("0"));
}

void Mrizka::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->pos());
    const int radek = Radek_tabulky(i);
    if (radek < 0) {
        QTableView::mousePressEvent(e);
        return;
    }
    const Sloupec s = Sloupec_c(i.column());
    const QRect bunka = visualRect(i);
    if (e->button() == Qt::RightButton) {
        if (s == Sloupec::userRating) {
            Zapsat_radkum(seznam, radek, Sloupec::userRating, QString());
            viewport()->update();
        } else if (s == Sloupec::watched) {
            Nastavit_aktualni_radek(radek);
            emit datumZhlednuti(radek);
        } else if (s == Sloupec::custom1 || s == Sloupec::custom2 || s == Sloupec::custom3) {
            Nastavit_aktualni_radek(radek);
            emit vlastniSloupec(radek, s);
        } else if (+s <= +Sloupec::imdbRating) {
            pozice_stisku = e->pos();
            Prepnout_oznaceni(radek);
            casovac_dlouheho_stisku.start();
        }
        return;
    }
    QTableView::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    emit aktualniRadekZmenen();
    if (s == Sloupec::userRating)
        Hodnotit(radek, e->pos().x() - bunka.left());
    else if (s == Sloupec::watched && e->pos().x() - bunka.left() < 26)
        Zmenit_zhlednuto(radek, seznam.tabulka.Bunka(radek, Sloupec::watched) == u"0");
    viewport()->update();
}

void Mrizka::mouseMoveEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->pos());
    const int radek = Radek_tabulky(i);
    if (casovac_dlouheho_stisku.isActive() &&
        (radek != posledni_radek || std::abs(e->pos().x() - pozice_stisku.x()) > 10 || std::abs(e->pos().y() - pozice_stisku.y()) > 10))
        casovac_dlouheho_stisku.stop();
    const bool jiny_radek = radek != radek_pod_mysi;
    radek_pod_mysi = radek;
    sloupec_pod_mysi = i.isValid() ? i.column() : -1;
    x_mysi = e->pos().x();
    if (e->buttons() & Qt::RightButton)
        Pohyb_mysi(radek);
    if (nastaveni.prejit_na_radek_pod_mysi > 0 && jiny_radek && radek >= 0 && !casovac_prechodu.isActive()) {
        const int posun = rowAt(e->pos().y()) - rowAt(0);
        if (posun != posun_prechodu) {
            static const int intervaly[] = {250, 500, 1000};
            casovac_prechodu.start(intervaly[std::clamp(nastaveni.prejit_na_radek_pod_mysi, 1, 3) - 1]);
        }
    }
    if ((nastaveni.moje_hodnoceni || nastaveni.oznacovat_radek_pod_mysi) && !casovac_prekresleni.isActive())
        casovac_prekresleni.start();
    if (!(e->buttons() & Qt::RightButton)) {
        // Dragging with the left button moves the current film; the detail follows.
        const int pred = currentIndex().row();
        QTableView::mouseMoveEvent(e);
        if (currentIndex().row() != pred)
            emit aktualniRadekZmenen();
    }
}

// Only the rows whose look depends on the pointer are redrawn: the previous and the new hover
// row, or every row while a rating preview spreads over the marked rows.
void Mrizka::Prekreslit_pod_mysi()
{
    auto radek_view = [this](int radek) {
        return radek < 0 ? -1 : Index_bunky(radek, Sloupec::title).row();
    };
    const Tabulka_filmu& t = seznam.tabulka;
    if (sloupec_pod_mysi == +Sloupec::userRating && t.Pocet_vybranych() > 0 && t.Oznaceny(radek_pod_mysi)) {
        viewport()->update();
    } else {
        for (int r : {radek_view(prekresleny_radek), radek_view(radek_pod_mysi)})
            if (r >= 0)
                viewport()->update(QRect(0, rowViewportPosition(r), viewport()->width(), rowHeight(r)));
    }
    prekresleny_radek = radek_pod_mysi;
}

void Mrizka::Pohyb_mysi(int radek)
{
    if (radek < 0 || radek == posledni_radek || radek == pocatecni_radek || menu_povoleno)
        return;
    if (rezim_oznacovani != seznam.tabulka.Oznaceny(radek))
        Nastavit_oznaceni(radek, rezim_oznacovani);
    posledni_radek = radek;
    viewport()->update();
}

void Mrizka::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        casovac_dlouheho_stisku.stop();
        return;
    }
    QTableView::mouseReleaseEvent(e);
}

void Mrizka::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Playing joins here; a double click must not toggle a check box or rate twice.
    e->accept();
}

void Mrizka::leaveEvent(QEvent* e)
{
    radek_pod_mysi = -1;
    sloupec_pod_mysi = -1;
    viewport()->update();
    QTableView::leaveEvent(e);
}

void Mrizka::focusOutEvent(QFocusEvent* e)
{
    casovac_dlouheho_stisku.stop();
    QTableView::focusOutEvent(e);
}

void Mrizka::Dlouhy_stisk()
{
    // The row under the pointer now: the wheel may have moved the rows since the last move.
    const int radek = Radek_tabulky(indexAt(pozice_stisku));
    if (radek >= 0 && !seznam.tabulka.Oznaceny(radek))
        Nastavit_oznaceni(radek, true);
    Otevrit_menu(pozice_stisku);
}

void Mrizka::Otevrit_menu(const QPoint& pozice)
{
    menu_povoleno = true;
    emit kontextoveMenu(viewport()->mapToGlobal(pozice) + QPoint(10, 10));
    menu_povoleno = false;
}

void Mrizka::contextMenuEvent(QContextMenuEvent* e)
{
    // Only a long press or the menu key opens the menu; an ordinary right click marks rows.
    if (e->reason() == QContextMenuEvent::Keyboard && Aktualni_radek() >= 0)
        Otevrit_menu(visualRect(currentIndex()).center());
    e->accept();
}

void Mrizka::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Insert) {
        if (!insert_drzen && !e->isAutoRepeat() && Aktualni_radek() >= 0)
            Prepnout_oznaceni(Aktualni_radek());
        insert_drzen = true;
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_A || e->key() == Qt::Key_Q)) {
        Oznacit_vse(e->key() == Qt::Key_A);
        return;
    }
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && posun_obsahu &&
        posun_obsahu(e->key() == Qt::Key_Up))
        return;
    if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        emit posunSouboru(e->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    if ((e->key() == Qt::Key_Home || e->key() == Qt::Key_End) && !(e->modifiers() & ~Qt::KeypadModifier) &&
        model()->rowCount() > 0) {
        const int pred = currentIndex().row();
        const int radek = e->key() == Qt::Key_Home ? 0 : model()->rowCount() - 1;
        setCurrentIndex(model()->index(radek, std::max(0, currentIndex().column())));
        if (radek != pred)
            emit aktualniRadekZmenen();
        return;
    }
    // Films are copied through the clipboard templates; the view's own copy of one cell's text
    // would only overwrite what the user has on the clipboard.
    if (e->matches(QKeySequence::Copy))
        return;
    if (e->key() == Qt::Key_Space) {
        emit skokNaFiltr(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
        return;
    }
    if (!e->text().isEmpty() && e->text()[0] > u' ' && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit psaniNazvu(e->text());
        return;
    }
    const int pred = currentIndex().row();
    QTableView::keyPressEvent(e);
    if (currentIndex().row() != pred)
        emit aktualniRadekZmenen();
}

void Mrizka::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Insert && !e->isAutoRepeat())
        insert_drzen = false;
    QTableView::keyReleaseEvent(e);
}

bool Mrizka::viewportEvent(QEvent* e)
{
    // Also when the vertical scroll bar comes or goes.
    if (e->type() == QEvent::Resize)
        Rozvrhnout_sloupce();
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QModelIndex i = indexAt(he->pos());
        const int radek = Radek_tabulky(i);
        if (radek >= 0) {
            const Sloupec s = Sloupec_c(i.column());
            const Sloupec druhy = s == Sloupec::csfdRating ? Sloupec::imdbRating : Sloupec::csfdRating;
            const QString text = Napoveda_bunky(s, seznam.tabulka.Bunka(radek, s), seznam.tabulka.Bunka(radek, druhy), nastaveni, false);
            if (!text.isEmpty()) {
                QToolTip::showText(he->globalPos(), text, viewport(), visualRect(i), 5000);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(e);
}

// Without `rolovat` the wheel scrolls the view by four rows a notch and the current row stays;
// with it the application turns every notch into an arrow key before it gets here.
void Mrizka::wheelEvent(QWheelEvent* e)
{
    // A sideways wheel scrolls the columns as in any table.
    if (e->angleDelta().y() == 0) {
        QTableView::wheelEvent(e);
        return;
    }
    zbytek_kolecka += e->angleDelta().y();
    const int notches = zbytek_kolecka / 120;
    zbytek_kolecka -= notches * 120;
    if (notches == 0) {
        e->accept();
        return;
    }
    QScrollBar* posuvnik = verticalScrollBar();
    posuvnik->setValue(std::clamp(posuvnik->value() - 4 * notches, 0, posuvnik->maximum()));
    e->accept();
}

void Mrizka::Rolovat()
{
    const int viditelnych = viewport()->height() / std::max(1, rowHeight(0));
    const int horni = Horni_radek_na_stred(currentIndex().row(), viditelnych, filtr->rowCount());
    if (horni >= 0)
        verticalScrollBar()->setValue(horni);
}

QRect Mrizka::Bunka_na_obrazovce(int radek, Sloupec s) const
{
    const QRect bunka = visualRect(Index_bunky(radek, s));
    return {viewport()->mapToGlobal(bunka.topLeft()), bunka.size()};
}

void Mrizka::Vybrat_nahodny_film()
{
    if (!isEnabled() || filtr->rowCount() == 0)
        return;
    setCurrentIndex(radky->index(int(QRandomGenerator::global()->bounded(filtr->rowCount())), 0));
    setFocus();
    emit aktualniRadekZmenen();
}

void Mrizka::Prechod_na_radek()
{
    if (!isEnabled() || radek_pod_mysi < 0 || radek_pod_mysi == Aktualni_radek())
        return;
    posun_prechodu = currentIndex().row() - rowAt(0);
    Nastavit_aktualni_radek(radek_pod_mysi);
    setFocus();
}

// What a cell usually holds, for the columns whose width is their designed one unless the font
// needs more; the widest digit stands for any. The cells' text keeps 3 pixels from each edge,
// and a pixel more on each side keeps rounding from eliding it.
int Mrizka::Potrebna_sirka(Sloupec s) const
{
    const QFontMetrics m(font());
    auto text = [&m](const char* vzor, int okraje) { return m.horizontalAdvance(QString::fromLatin1(vzor)) + okraje + 2; };
    int obsah = 0;
    switch (s) {
    case Sloupec::year: obsah = text("8888", 6); break;
    case Sloupec::length: obsah = text("888 (888)", 6); break;
    case Sloupec::csfdRating:
    case Sloupec::imdbRating: obsah = text("100%", 6); break;
    case Sloupec::userRating: obsah = 7 + 5 * 18; break;
    case Sloupec::watched: obsah = nastaveni.zhlednuto_s_datem ? text("88/8888", 28) : 26; break;
    case Sloupec::addedDate: obsah = text("88/88/8888", 6); break;
    default: break;
    }
    return std::max({Navrzena_sirka(s, nastaveni.zhlednuto_s_datem), horizontalHeader()->sectionSizeHint(+s), obsah});
}

namespace {
// The columns right of the numeric ones that have a filter box above them.
constexpr Sloupec sloupce_s_boxem[] = {Sloupec::custom1, Sloupec::custom2, Sloupec::custom3, Sloupec::note};
}  // namespace

// The numeric columns share what they lack of the numeric filters' width, the leftmost taking
// the odd pixels. Returns how much they grew.
int Mrizka::Rozsirit_pod_ciselne_filtry()
{
    const bool dalsi_box = std::any_of(std::begin(sloupce_s_boxem), std::end(sloupce_s_boxem),
                                       [this](Sloupec s) { return !isColumnHidden(+s); });
    std::vector<int> ciselne;
    int sirka = 0;
    for (int c = +Sloupec::year; c < +Sloupec::custom1; ++c)
        if (!isColumnHidden(c)) {
            ciselne.push_back(c);
            sirka += columnWidth(c);
        }
    const int chybi = sirka_ciselnych_filtru - sirka;
    if (!dalsi_box || ciselne.empty() || chybi <= 0)
        return 0;
    const int n = int(ciselne.size());
    for (int i = 0; i < n; ++i)
        setColumnWidth(ciselne[size_t(i)], columnWidth(ciselne[size_t(i)]) + chybi / n + (i < chybi % n ? 1 : 0));
    return chybi;
}

Mrizka::Sirky_mrizky Mrizka::Rozvrhnout_sloupce()
{
    int ostatni = 0;
    int zaklady_textu = 0;
    int nejmensi_textu = 0;
    // Setting the widths resizes the header, which calls back here; once is enough.
    const bool uz_rozvrhuje = std::exchange(rozvrhuje, true);
    for (int c = 0; c < pocet_sloupcu; ++c) {
        if (isColumnHidden(c))
            continue;
        const Sloupec s = Sloupec_c(c);
        if (Je_textovy_sloupec(s)) {
            zaklady_textu += Navrzena_sirka(s, false);
            nejmensi_textu += Nejmensi_sirka_textu(s);
            continue;
        }
        if (!uz_rozvrhuje)
            setColumnWidth(c, Potrebna_sirka(s));
        ostatni += columnWidth(c);
    }
    // What the numeric columns grow by under their filters comes out of the text columns: the
    // window grows by a shown column's own width only.
    if (!uz_rozvrhuje) {
        pod_filtry = Rozsirit_pod_ciselne_filtry();
        ostatni += pod_filtry;
        const std::array<int, 5> sirky =
            Sirky_textovych_sloupcu(viewport()->width() - ostatni - zaklady_textu, !isColumnHidden(+Sloupec::originalTitle));
        for (int c = 0; c < int(sirky.size()); ++c)
            if (!isColumnHidden(c))
                setColumnWidth(c, sirky[size_t(c)]);
        rozvrhuje = false;
    }
    // Room for the vertical scroll bar too, so that it never pushes the columns out.
    const int okraje = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int nejmensi = ostatni + nejmensi_textu + okraje;
    return {std::max(nejmensi, ostatni - pod_filtry + zaklady_textu + okraje), nejmensi};
}
