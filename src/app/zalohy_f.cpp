/*
 * A modal dialog for the saved backups of list files. The left column names each list that has
 * backups, and the right column shows the selected list's backups. Nacteni_zaloh loads every
 * backup into vsechny and rebuilds both columns. Filtrovat refills the right column from vsechny
 * for the current list. Items keep the list path, or the backup's index into vsechny, in their
 * data roles. Restoring stores the chosen backup in obnovit and accepts the dialog, while deleting
 * removes files and reloads everything.
 */
#include "app/zalohy_f.h"

#include "list/vedlejsi_soubory.h"
#include "zaklad/otazky.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// role_cesty holds the list path on left-column items, and role_indexu holds the index into
// vsechny on right-column items.
constexpr int role_cesty = Qt::UserRole;
constexpr int role_indexu = Qt::UserRole + 1;
}  // namespace

Zalohy_f::Zalohy_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Zálohy"));
    seznamy = new QListWidget(this);
    seznamy->setObjectName(QStringLiteral("seznamy"));
    zalohy = new QListWidget(this);
    zalohy->setObjectName(QStringLiteral("zalohy"));
    tl_smazat = new QPushButton(QStringLiteral("Smazat"), this);
    tl_obnovit = new QPushButton(QStringLiteral("Obnovit"), this);
    auto* tl_zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    // No button becomes the default when focused, so Return and Enter reach keyPressEvent instead
    // of clicking a button.
    for (QPushButton* t : {tl_smazat, tl_obnovit, tl_zavrit})
        t->setAutoDefault(false);

    auto* vrstva = new QVBoxLayout(this);
    auto* seznamy_vrstva = new QHBoxLayout;
    // The two columns share the width in the ratio 3 to 2.
    seznamy_vrstva->addWidget(seznamy, 3);
    seznamy_vrstva->addWidget(zalohy, 2);
    vrstva->addLayout(seznamy_vrstva);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(tl_smazat);
    tlacitka->addStretch();
    tlacitka->addWidget(tl_obnovit);
    tlacitka->addWidget(tl_zavrit);
    vrstva->addLayout(tlacitka);
    resize(460, 300);

    connect(seznamy, &QListWidget::currentRowChanged, this, &Zalohy_f::Filtrovat);
    // seznamy_naposledy changes only when focus enters one of the two lists. Focus on a button,
    // such as a click on Smazat, keeps the last list used, and that list decides what Smazat
    // deletes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nove) {
        if (nove == seznamy || nove == zalohy)
            seznamy_naposledy = nove == seznamy;
    });
    connect(tl_smazat, &QPushButton::clicked, this, &Zalohy_f::Smazat);
    connect(tl_obnovit, &QPushButton::clicked, this, [this] { Obnovit_vybranou(zalohy->currentRow()); });
    connect(zalohy, &QListWidget::itemDoubleClicked, this, [this] { Obnovit_vybranou(zalohy->currentRow()); });
    // A double click on a list restores its newest backup.
    connect(seznamy, &QListWidget::itemDoubleClicked, this, [this] { Obnovit_vybranou(0); });
    connect(tl_zavrit, &QPushButton::clicked, this, &QDialog::reject);
}

bool Zalohy_f::Zobrazit(const QString& aktualni_cesta)
{
    aktualni = aktualni_cesta;
    Nacteni_zaloh();
    seznamy->setFocus();
    seznamy_naposledy = true;
    // The result is true only through Obnovit_vybranou, the one place that accepts. obnovit then
    // holds the backup to restore.
    return exec() == QDialog::Accepted;
}

void Zalohy_f::Nacteni_zaloh()
{
    // The current list's path is kept before clearing, so it can be selected again if the window
    // is already open.
    const QString vybrany = seznamy->currentItem() ? seznamy->currentItem()->data(role_cesty).toString() : QString();
    // Without blocking, clearing and refilling would call Filtrovat through currentRowChanged
    // while the column is half built.
    seznamy->blockSignals(true);
    seznamy->clear();
    zalohy->clear();
    vsechny = Nacist_zalohy();
    QStringList cesty;
    for (const Zaloha& z : vsechny)
        if (cesty.isEmpty() || cesty.last() != z.cesta_seznamu)
            cesty << z.cesta_seznamu;
    const QStringList nazvy = Zobrazene_nazvy(cesty);
    for (qsizetype i = 0; i < cesty.size(); ++i) {
        auto* polozka = new QListWidgetItem(nazvy[i], seznamy);
        polozka->setData(role_cesty, cesty[i]);
        // The full path appears as a tooltip only where the displayed name differs from it.
        if (nazvy[i] != cesty[i])
            polozka->setToolTip(cesty[i]);
    }
    seznamy->blockSignals(false);

    const bool jsou = !cesty.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(seznamy), static_cast<QWidget*>(zalohy), static_cast<QWidget*>(tl_smazat),
                       static_cast<QWidget*>(tl_obnovit)})
        w->setEnabled(jsou);
    // With no backups, both columns stay empty and all four widgets stay disabled.
    if (!jsou)
        return;
    // The open list is selected when the window opens; later the user's choice stays, so that
    // deleting one backup never moves the next Delete to another list's backups.
    const QString hledany = isVisible() ? vybrany : aktualni;
    const qsizetype radek = cesty.indexOf(hledany);
    // A path that is not found, such as a list whose backups were all deleted, gives -1 and falls
    // back to row 0.
    seznamy->setCurrentRow(int(radek < 0 ? 0 : radek));
    Filtrovat();
}

void Zalohy_f::Filtrovat()
{
    zalohy->clear();
    const QListWidgetItem* seznam = seznamy->currentItem();
    if (!seznam)
        return;
    const QString cesta = seznam->data(role_cesty).toString();
    QVector<int> indexy;
    for (int i = 0; i < vsechny.size(); ++i)
        if (vsechny[i].cesta_seznamu == cesta)
            indexy << i;
    // cas is compared with > and the greatest comes first. Row 0 is the backup that a double click
    // on a list restores.
    std::sort(indexy.begin(), indexy.end(), [this](int a, int b) { return vsechny[a].cas > vsechny[b].cas; });
    for (int i : indexy) {
        auto* polozka = new QListWidgetItem(vsechny[i].cas, zalohy);
        polozka->setData(role_indexu, i);
    }
    zalohy->setCurrentRow(0);
}

void Zalohy_f::Obnovit_vybranou(int radek_zalohy)
{
    const QListWidgetItem* polozka = zalohy->item(radek_zalohy);
    // Row -1 (nothing selected) or a row beyond the column does nothing.
    if (!polozka)
        return;
    obnovit = vsechny[polozka->data(role_indexu).toInt()];
    accept();
}

void Zalohy_f::Smazat()
{
    if (seznamy_naposledy)
        Smazat_zalohy(seznamy->currentRow());
    else
        Smazat_zalohu(zalohy->currentRow(), false);
}

void Zalohy_f::Smazat_zalohu(int radek, bool automaticky)
{
    const QListWidgetItem* polozka = zalohy->item(radek);
    if (!polozka)
        return;
    // Smazat passes false for automaticky, so a Delete always asks first.
    if (!automaticky && otazky().Zeptat_se(QStringLiteral("Smazání zálohy"), QStringLiteral("Opravdu si přejete smazat zálohu?"),
                                           Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano)
        return;
    // A backup already gone from the folder leaves the window all the same.
    QFile::remove(Cesta_zalohy(vsechny[polozka->data(role_indexu).toInt()]));
    // The path is read before the reload, which rebuilds the left column.
    const QListWidgetItem* seznam = seznamy->currentItem();
    const QString cesta = seznam ? seznam->data(role_cesty).toString() : QString();
    Nacteni_zaloh();
    // The list keeps its place among its remaining backups.
    seznam = seznamy->currentItem();
    if (seznam && seznam->data(role_cesty).toString() == cesta)
        zalohy->setCurrentRow(std::min(radek, zalohy->count() - 1));
}

void Zalohy_f::Smazat_zalohy(int radek)
{
    const QListWidgetItem* seznam = seznamy->item(radek);
    if (!seznam)
        return;
    if (otazky().Zeptat_se(QStringLiteral("Smazání záloh"), QStringLiteral("Opravdu si přejete smazat zálohy?"),
                           Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano)
        return;
    const QString cesta = seznam->data(role_cesty).toString();
    // Every backup of the chosen list in vsechny is removed, and then both columns are rebuilt.
    for (const Zaloha& z : std::as_const(vsechny))
        if (z.cesta_seznamu == cesta)
            QFile::remove(Cesta_zalohy(z));
    Nacteni_zaloh();  // its row is gone: the first remaining list becomes selected
}

void Zalohy_f::keyPressEvent(QKeyEvent* e)
{
    const bool v_seznamech = seznamy->hasFocus();
    switch (e->key()) {
    case Qt::Key_Delete: Smazat(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the left column moves focus into the backups. Anywhere else it restores the
        // current backup.
        if (v_seznamech)
            zalohy->setFocus();
        else
            Obnovit_vybranou(zalohy->currentRow());
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        // After the default handling, the right column is refilled for whatever row is now current
        // in the left column.
        QDialog::keyPressEvent(e);
        if (v_seznamech)
            Filtrovat();
        return;
    default: QDialog::keyPressEvent(e);
    }
}
