/*
 * A modal picker of recent lists. Zobrazit fills a two-column table in which the hidden second
 * column keeps each full path behind its shown name. It then runs exec and returns the Volba set
 * by whichever action closed the dialog. A row is opened by the button, by a double click or by
 * Enter, and its path is stored. "Zvolit jiný" only reports that choice. Files pasted with the
 * paste keys or dropped on the dialog go through Prijmout_soubory. Zobrazit resets volba,
 * vybrana_cesta and soubory_k_pridani each time, so Escape or closing the window returns nic.
 */
#include "app/otevrit_seznam_f.h"

#include "list/vedlejsi_soubory.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Only URLs that are local files count; other URLs are skipped, and null mime data gives an empty
// list.
QStringList Mistni_soubory(const QMimeData* data)
{
    QStringList soubory;
    if (data)
        for (const QUrl& u : data->urls())
            if (u.isLocalFile())
                soubory << u.toLocalFile();
    return soubory;
}
}  // namespace

Otevrit_seznam_f::Otevrit_seznam_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Otevřít seznam"));
    setAcceptDrops(true);
    seznamy_tabulka = new QTableWidget(0, 2, this);
    seznamy_tabulka->setObjectName(QStringLiteral("seznamy"));
    seznamy_tabulka->setColumnHidden(1, true);
    seznamy_tabulka->horizontalHeader()->hide();
    seznamy_tabulka->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    seznamy_tabulka->verticalHeader()->hide();
    seznamy_tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    seznamy_tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    seznamy_tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* zvolit = new QPushButton(QStringLiteral("Zvolit jiný"), this);
    auto* otevrit = new QPushButton(QStringLiteral("Otevřít"), this);
    // Neither button is auto-default, so Return and Enter reach keyPressEvent's own handling
    // instead of clicking a focused button.
    zvolit->setAutoDefault(false);
    otevrit->setAutoDefault(false);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(seznamy_tabulka);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(zvolit);
    tlacitka->addStretch();
    tlacitka->addWidget(otevrit);
    vrstva->addLayout(tlacitka);
    setFixedSize(360, 300);

    auto zvolit_radek = [this] {
        // currentRow is -1 when the table is empty or nothing is current, and then nothing
        // happens.
        const int r = seznamy_tabulka->currentRow();
        if (r < 0)
            return;
        // The path comes from the hidden column 1, never from the shown name.
        vybrana_cesta = seznamy_tabulka->item(r, 1)->text();
        volba = Volba::otevrit;
        accept();
    };
    connect(otevrit, &QPushButton::clicked, this, zvolit_radek);
    connect(seznamy_tabulka, &QTableWidget::cellDoubleClicked, this, zvolit_radek);
    connect(zvolit, &QPushButton::clicked, this, [this] {
        volba = Volba::zvolit_jiny;
        accept();
    });
}

Otevrit_seznam_f::Volba Otevrit_seznam_f::Zobrazit(const QString& seznamy)
{
    const QStringList cesty = Polozky_seznamu(seznamy);
    const QStringList nazvy = Zobrazene_nazvy(cesty);
    seznamy_tabulka->setRowCount(int(cesty.size()));
    // Each row shows the display name with the full path as its tooltip and keeps the path in the
    // hidden column.
    for (int r = 0; r < cesty.size(); ++r) {
        auto* nazev = new QTableWidgetItem(nazvy[r]);
        nazev->setToolTip(cesty[r]);
        seznamy_tabulka->setItem(r, 0, nazev);
        seznamy_tabulka->setItem(r, 1, new QTableWidgetItem(cesty[r]));
    }
    if (!cesty.isEmpty())
        seznamy_tabulka->setCurrentCell(0, 0);
    volba = Volba::nic;
    vybrana_cesta.clear();
    soubory_k_pridani.clear();
    seznamy_tabulka->setFocus();
    exec();
    return volba;
}

void Otevrit_seznam_f::Prijmout_soubory(const QStringList& soubory)
{
    if (soubory.isEmpty())
        return;
    // A single file whose name ends in ".xls" (case-sensitive) opens as a list; anything else is
    // handed over as files to add. For example, ["a.xls"] gives otevrit, while ["a.xls", "b.xls"]
    // gives soubory.
    if (soubory.size() == 1 && soubory.first().endsWith(QStringLiteral(".xls"))) {
        vybrana_cesta = soubory.first();
        volba = Volba::otevrit;
    } else {
        soubory_k_pridani = soubory;
        volba = Volba::soubory;
    }
    accept();
}

void Otevrit_seznam_f::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        const QStringList soubory = Mistni_soubory(QApplication::clipboard()->mimeData());
        // A paste with no local files closes the dialog, so Zobrazit returns nic.
        if (soubory.isEmpty())
            reject();
        else
            Prijmout_soubory(soubory);
        return;
    }
    if (e->matches(QKeySequence::SelectAll))
        return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (seznamy_tabulka->currentRow() >= 0)
            emit seznamy_tabulka->cellDoubleClicked(seznamy_tabulka->currentRow(), 0);
        return;
    }
    QDialog::keyPressEvent(e);
}

void Otevrit_seznam_f::dragEnterEvent(QDragEnterEvent* e)
{
    // Any drag that carries URLs is accepted; filtering to local files happens only on drop, where
    // an empty result leaves the dialog open.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void Otevrit_seznam_f::dropEvent(QDropEvent* e) { Prijmout_soubory(Mistni_soubory(e->mimeData())); }
