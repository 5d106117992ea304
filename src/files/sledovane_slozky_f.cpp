/*
 * Edits two string lists of the open Seznam, sledovane_slozky and ignorovane, through a dialog
 * with one list widget for each. Every change goes through Sledovat, Ignorovat, Neignorovat or
 * Odebrat, which change the Seznam, refill both widgets with Naplnit and emit seznamyZmeneny. The
 * field posledni holds the widget that Odebrat acts on; the event filter sets it on focus and on
 * Delete, and Naplnit resets it when its widget has become empty. A dropped folder goes to the
 * ignored list when it is dropped over that widget, and to the watched list otherwise.
 */
#include "files/sledovane_slozky_f.h"

#include "files/operace_souboru.h"
#include "files/oznacovani_radku.h"
#include "list/seznam.h"
#include "zaklad/otazky.h"
#include "zaklad/tlacitko_f.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace {

QListWidget* Seznam_cest(const char* jmeno, QWidget* rodic)
{
    auto* l = new QListWidget(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setMinimumWidth(300);
    return l;
}

void Naplnit_seznam(QListWidget* l, const QStringList& polozky)
{
    l->clear();
    for (const QString& p : polozky) {
        auto* i = new QListWidgetItem(p, l);
        i->setToolTip(p);
    }
    // A disabled widget means "no rows", as Naplnit and Odebrat read it. A filled widget gets row
    // 0 as its current row, so a row is always current while it has rows.
    l->setEnabled(!polozky.isEmpty());
    if (!polozky.isEmpty())
        l->setCurrentRow(0);
}

}  // namespace

Sledovane_slozky_f::Sledovane_slozky_f(Seznam& s, QWidget* rodic) : QDialog(rodic), seznam(s)
{
    setWindowTitle(QStringLiteral("Sledované složky a ignorované"));
    setAcceptDrops(true);
    sledovane = Seznam_cest("sledovane", this);
    ignorovane = Seznam_cest("ignorovane", this);
    oznaceni_sledovanych = new Oznacovani_radku(sledovane);
    oznaceni_ignorovanych = new Oznacovani_radku(ignorovane);
    odebrat = Tlacitko_dialogu(QStringLiteral("Odebrat"), this);
    sledovat = Tlacitko_dialogu(QStringLiteral("Sledovat složku"), this);
    ignorovat_soubor = Tlacitko_dialogu(QStringLiteral("Ignorovat soubor"), this);
    auto* ignorovat_slozku = Tlacitko_dialogu(QStringLiteral("Ignorovat složku"), this);
    auto* zavrit = Tlacitko_dialogu(QStringLiteral("Zavřít"), this);

    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(new QLabel(QStringLiteral("Sledované složky:"), this), 0, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Ignorované:"), this), 0, 1);
    mrizka->addWidget(sledovane, 1, 0);
    mrizka->addWidget(ignorovane, 1, 1);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* t : {odebrat, sledovat, ignorovat_soubor, ignorovat_slozku})
        tlacitka->addWidget(t);
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    mrizka->addLayout(tlacitka, 2, 0, 1, 2);

    for (QListWidget* l : {sledovane, ignorovane})
        l->installEventFilter(this);
    auto vybrat_slozku = [] {
        return otazky().Slozka_k_vyberu(QString(), QStringLiteral("Vybrat složku"), QStringLiteral("Vyberte složku s filmy:"));
    };
    connect(sledovat, &QPushButton::clicked, this, [this, vybrat_slozku] {
        if (const QString s = vybrat_slozku(); !s.isEmpty())
            Sledovat(s);
    });
    connect(ignorovat_slozku, &QPushButton::clicked, this, [this, vybrat_slozku] {
        if (const QString s = vybrat_slozku(); !s.isEmpty())
            Ignorovat(s);
    });
    connect(ignorovat_soubor, &QPushButton::clicked, this, [this] {
        if (const QString s = otazky().Soubor_k_otevreni(QString(), QString()); !s.isEmpty())
            Ignorovat(s);
    });
    connect(odebrat, &QPushButton::clicked, this, &Sledovane_slozky_f::Odebrat);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
}

void Sledovane_slozky_f::Naplnit()
{
    Naplnit_seznam(sledovane, seznam.sledovane_slozky);
    Naplnit_seznam(ignorovane, seznam.ignorovane);
    // The button stays usable while either widget has a row.
    odebrat->setEnabled(sledovane->isEnabled() || ignorovane->isEnabled());
    // posledni must name an enabled widget, or be null when both are empty, because Odebrat
    // returns at once otherwise. For example, removing the last watched folder disables sledovane,
    // so posledni moves to ignorovane if that widget has rows.
    if (posledni && !posledni->isEnabled())
        posledni = nullptr;
    if (!posledni)
        posledni = sledovane->isEnabled() ? sledovane : ignorovane->isEnabled() ? ignorovane : nullptr;
}

void Sledovane_slozky_f::Zobrazit()
{
    // The Seznam's own lists are sorted, not only the widgets, because Odebrat removes by row
    // number and needs widget rows to match list positions.
    seznam.sledovane_slozky.sort();
    seznam.ignorovane.sort();
    // With no previous widget, Naplnit chooses the watched list first when it has rows.
    posledni = nullptr;
    Naplnit();
    sledovat->setFocus();
    exec();
}

void Sledovane_slozky_f::Sledovat(const QString& polozka)
{
    ::Sledovat(seznam, polozka);
    Naplnit();
    emit seznamyZmeneny();
}

void Sledovane_slozky_f::Ignorovat(const QString& polozka)
{
    ::Ignorovat(seznam, polozka);
    Naplnit();
    emit seznamyZmeneny();
}

void Sledovane_slozky_f::Neignorovat(const QString& polozka)
{
    ::Neignorovat(seznam, polozka);
    Naplnit();
    emit seznamyZmeneny();
}

void Sledovane_slozky_f::Odebrat()
{
    QListWidget* l = posledni;
    if (!l || !l->isEnabled())
        return;
    const bool watched = l == sledovane;
    QStringList& polozky = watched ? seznam.sledovane_slozky : seznam.ignorovane;
    const std::vector<int> radky = (watched ? oznaceni_sledovanych : oznaceni_ignorovanych)->Radky_k_akci();
    // Going from the back means that, for rows in ascending order, one removal never shifts a row
    // still to be removed. Rows past the end of the list are skipped.
    for (auto r = radky.rbegin(); r != radky.rend(); ++r)
        if (*r < polozky.size())
            polozky.removeAt(*r);
    seznam.Prepnout_zmeneno(true, -1);
    Naplnit();
    // When the widget has become empty, focus moves to the other list if it has rows; otherwise it
    // moves to the button that adds to the emptied list.
    if (!l->isEnabled()) {
        QListWidget* jiny = watched ? ignorovane : sledovane;
        if (jiny->isEnabled()) {
            posledni = jiny;
            jiny->setFocus();
        } else {
            (watched ? sledovat : ignorovat_soubor)->setFocus();
        }
    } else {
        l->setFocus();
    }
    emit seznamyZmeneny();
}

bool Sledovane_slozky_f::eventFilter(QObject* o, QEvent* e)
{
    // Only the two list widgets are watched. Delete is consumed after the removal, so the widget
    // itself never handles that key.
    if (o == sledovane || o == ignorovane) {
        if (e->type() == QEvent::FocusIn)
            posledni = static_cast<QListWidget*>(o);
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            posledni = static_cast<QListWidget*>(o);
            Odebrat();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Sledovane_slozky_f::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void Sledovane_slozky_f::dropEvent(QDropEvent* e)
{
    // The drop point is in dialog coordinates, and so is the widget's geometry, because the dialog
    // is its parent. Files are skipped; each folder is added with its absolute path and causes its
    // own refill and signal.
    const bool do_ignorovanych = ignorovane->geometry().contains(e->position().toPoint());
    for (const QUrl& u : e->mimeData()->urls()) {
        const QString cesta = u.toLocalFile();
        if (!cesta.isEmpty() && QFileInfo(cesta).isDir())
            do_ignorovanych ? Ignorovat(QFileInfo(cesta).absoluteFilePath()) : Sledovat(QFileInfo(cesta).absoluteFilePath());
    }
    e->acceptProposedAction();
}
