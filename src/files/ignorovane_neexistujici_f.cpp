/*
 * Lists the paths kept in `seznam.ignorovane_neexistujici` and lets the user remove some of them
 * or all of them. Both removals change the list in place, mark the list changed and emit
 * `seznamZmenen`. The dialog closes itself once no path is left. A single removal acts on the rows
 * `Oznacovani_radku` reports, which are cleared whenever the dialog closes.
 */
#include "files/ignorovane_neexistujici_f.h"

#include "files/oznacovani_radku.h"
#include "list/seznam.h"
#include "zaklad/tlacitko_f.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Ignorovane_neexistujici_f::Ignorovane_neexistujici_f(Seznam& s, QWidget* rodic) : QDialog(rodic), seznam(s)
{
    setWindowTitle(QStringLiteral("Ignorované neexistující"));
    cesty = new QListWidget(this);
    cesty->setObjectName(QStringLiteral("cesty"));
    cesty->setMinimumWidth(420);
    cesty->installEventFilter(this);
    oznaceni = new Oznacovani_radku(cesty);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(cesty);
    auto* tlacitka = new QHBoxLayout;
    // The `connect` calls below find these buttons by object names equal to their labels; a
    // stretch before "Zavřít" pushes it to the right.
    for (const char* popisek : {"Odebrat", "Odebrat všechny", "Zavřít"}) {
        auto* t = Tlacitko_dialogu(QString::fromUtf8(popisek), this);
        if (t->text() == u"Zavřít")
            tlacitka->addStretch();
        tlacitka->addWidget(t);
    }
    vrstva->addLayout(tlacitka);
    connect(findChild<QPushButton*>(QStringLiteral("Odebrat")), &QPushButton::clicked, this,
            &Ignorovane_neexistujici_f::Odebrat);
    connect(findChild<QPushButton*>(QStringLiteral("Odebrat všechny")), &QPushButton::clicked, this,
            &Ignorovane_neexistujici_f::Odebrat_vse);
    connect(findChild<QPushButton*>(QStringLiteral("Zavřít")), &QPushButton::clicked, this, &QDialog::reject);
}

void Ignorovane_neexistujici_f::Naplnit()
{
    cesty->clear();
    for (const QString& p : seznam.ignorovane_neexistujici)
        (new QListWidgetItem(p, cesty))->setToolTip(p);
    if (cesty->count() > 0)
        cesty->setCurrentRow(0);
}

void Ignorovane_neexistujici_f::Zobrazit()
{
    Naplnit();
    cesty->setFocus();
    exec();
}

void Ignorovane_neexistujici_f::Odebrat()
{
    const std::vector<int> radky = oznaceni->Radky_k_akci();
    if (radky.empty())
        return;
    const int aktualni = cesty->currentRow();
    // Indexes are removed from the back, so with rows {1, 3}, row 3 goes first and index 1 still
    // names the same path. Indexes beyond the list are skipped.
    for (auto r = radky.rbegin(); r != radky.rend(); ++r)
        if (*r < seznam.ignorovane_neexistujici.size())
            seznam.ignorovane_neexistujici.removeAt(*r);
    seznam.Prepnout_zmeneno(true, -1);
    emit seznamZmenen();
    // With nothing left to show, the dialog closes.
    if (seznam.ignorovane_neexistujici.isEmpty()) {
        reject();
        return;
    }
    Naplnit();
    // The selection stays near its old place: if row 4 was current and three rows remain, row 2 is
    // selected.
    cesty->setCurrentRow(qMin(aktualni, cesty->count() - 1));
}

void Ignorovane_neexistujici_f::Odebrat_vse()
{
    seznam.ignorovane_neexistujici.clear();
    seznam.Prepnout_zmeneno(true, -1);
    emit seznamZmenen();
    reject();
}

bool Ignorovane_neexistujici_f::eventFilter(QObject* o, QEvent* e)
{
    // The Delete key on the list removes the marked rows, just as the "Odebrat" button does.
    if (o == cesty && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        Odebrat();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Ignorovane_neexistujici_f::done(int vysledek)
{
    // The row marks are cleared on every close, before the dialog finishes.
    oznaceni->Zrusit_vse();
    QDialog::done(vysledek);
}
