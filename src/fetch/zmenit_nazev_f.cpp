/*
 * Lets the user pick a new title or original title for one film from the names ČSFD lists for it,
 * or type their own. `Aktivovat` clears the dialog, disables it, shows it and then starts the
 * names job. When the job ends, `Po_uloze` fills the rows with a flag icon or the country's text
 * beside each name and enables the dialog again. `Potvrdit` emits `zmenit` with the chosen name
 * and accepts. A hide caused by the program clears the contents and emits `zavreno`.
 */
#include "fetch/zmenit_nazev_f.h"

#include "fetch/uloha_stahovani.h"
#include "fetch/vlajky.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

Zmenit_nazev_f::Zmenit_nazev_f(Uloha_stahovani& u, QWidget* rodic) : QDialog(rodic), uloha(u)
{
    nazvy = new QTableWidget(0, 2, this);
    nazvy->setObjectName(QStringLiteral("nazvy"));
    nazvy->horizontalHeader()->hide();
    nazvy->verticalHeader()->hide();
    nazvy->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    nazvy->horizontalHeader()->setStretchLastSection(true);
    nazvy->setSelectionBehavior(QAbstractItemView::SelectRows);
    nazvy->setSelectionMode(QAbstractItemView::SingleSelection);
    nazvy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nazvy->setMinimumSize(360, 200);
    vlastni = new QLineEdit(this);
    vlastni->setObjectName(QStringLiteral("vlastni"));
    auto* popisek = new QLabel(QStringLiteral("Vlastní:"), this);
    popisek->setBuddy(vlastni);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);

    auto* dole = new QHBoxLayout;
    dole->addWidget(popisek);
    dole->addWidget(vlastni, 1);
    dole->addWidget(ok);
    auto* l = new QVBoxLayout(this);
    l->addWidget(nazvy, 1);
    l->addLayout(dole);

    connect(ok, &QPushButton::clicked, this, &Zmenit_nazev_f::Potvrdit);
    connect(nazvy, &QTableWidget::cellDoubleClicked, this, &Zmenit_nazev_f::Potvrdit);
    // Every job's end reaches this dialog; `Po_uloze` ignores other kinds of job and a hidden
    // dialog.
    connect(&uloha, &Uloha_stahovani::dokonceno, this, [this](Druh_ulohy druh, const QString&) { Po_uloze(druh); });
}

void Zmenit_nazev_f::Aktivovat(int radek, Sloupec c)
{
    cil = c;
    setWindowTitle(cil == Sloupec::originalTitle ? QStringLiteral("Změnit originální název")
                                                 : QStringLiteral("Změnit název"));
    nazvy->setRowCount(0);
    vlastni->clear();
    // The dialog stays disabled until the names arrive, so OK cannot confirm while the download is
    // still running.
    setEnabled(false);
    emit zobrazeno();
    show();
    // The job starts on a later turn of the event loop, after the dialog is shown. When it refuses
    // to start (a job is already running, or the row gives nothing to do), `Po_uloze` runs at once
    // so the dialog does not stay disabled.
    QTimer::singleShot(1, this, [this, radek] {
        if (!uloha.Spustit_nazvy(radek, cil))
            Po_uloze(Druh_ulohy::nazvy);
    });
}

void Zmenit_nazev_f::Po_uloze(Druh_ulohy druh)
{
    if (druh != Druh_ulohy::nazvy || !isVisible())
        return;
    for (const Nazev_filmu& n : uloha.Nazvy()) {
        const int r = nazvy->rowCount();
        nazvy->insertRow(r);
        auto* zeme = new QTableWidgetItem;
        // A flag icon is shown only when the code yields a resource path that exists; a code
        // without a picture, or no code, shows the country's text instead.
        const QString vlajka = n.kod.isEmpty() ? QString() : Zdroj_vlajky(n.kod);
        if (!vlajka.isEmpty() && QFile::exists(vlajka)) {
            zeme->setIcon(QIcon(vlajka));
            zeme->setToolTip(n.zeme);
        } else {
            zeme->setText(n.zeme);
            zeme->setToolTip(n.zeme);
        }
        auto* nazev = new QTableWidgetItem(n.nazev);
        nazev->setToolTip(n.nazev);
        nazvy->setItem(r, 0, zeme);
        nazvy->setItem(r, 1, nazev);
    }
    setEnabled(true);
    // An empty result disables the list and puts focus in the own-name box instead.
    nazvy->setEnabled(nazvy->rowCount() > 0);
    if (nazvy->rowCount() > 0) {
        nazvy->selectRow(0);
        nazvy->setFocus();
    } else {
        vlastni->setFocus();
    }
}

void Zmenit_nazev_f::Potvrdit()
{
    // Typed text wins even when a row is selected; with neither, `novy` stays empty and `zmenit`
    // carries no name.
    std::optional<QString> novy;
    if (!vlastni->text().isEmpty())
        novy = vlastni->text();
    else if (nazvy->rowCount() > 0 && nazvy->currentRow() >= 0)
        novy = nazvy->item(nazvy->currentRow(), 1)->text();
    emit zmenit(cil, novy);
    accept();
}

void Zmenit_nazev_f::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // A hide by the window system, such as minimising, keeps the contents; only a hide by the
    // program (OK, Escape, close) clears them and emits `zavreno`.
    if (e->spontaneous())
        return;
    nazvy->setRowCount(0);
    vlastni->clear();
    emit zavreno();
}
