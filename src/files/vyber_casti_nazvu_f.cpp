/*
 * Builds the part-of-name dialog and turns its three buttons into a Volba_casti. Vybrat refills
 * the list and the proposed part on each call, so one dialog serves every group of siblings.
 * exec's result code is mapped back to the button that ended it.
 */
#include "files/vyber_casti_nazvu_f.h"

#include "zaklad/tlacitko_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two extra codes follow Accepted, so they differ from both Accepted and Rejected: with
// Accepted at 1, preskocit is 2 and prerusit is 3.
enum Vysledek { vysledek_ok = QDialog::Accepted, vysledek_preskocit, vysledek_prerusit };

}  // namespace

Vyber_casti_nazvu_f::Vyber_casti_nazvu_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Výběr části názvu"));
    nazvy = new QListWidget(this);
    cast = new QLineEdit(this);
    // Read-only: the user can change only the selection, and the selection is what becomes the
    // part.
    cast->setReadOnly(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Nahradí se výběr nebo se název vloží na začátek:"), this));
    l->addWidget(nazvy, 1);
    l->addWidget(cast);
    auto* tlacitka = new QHBoxLayout;
    prerusit = Tlacitko_dialogu(QStringLiteral("Přerušit"), this);
    preskocit = Tlacitko_dialogu(QStringLiteral("Přeskočit"), this);
    ok = Tlacitko_dialogu(QStringLiteral("OK"), this);
    // Enter presses OK.
    ok->setDefault(true);
    tlacitka->addWidget(prerusit);
    tlacitka->addStretch();
    tlacitka->addWidget(preskocit);
    tlacitka->addWidget(ok);
    l->addLayout(tlacitka);
    setMinimumWidth(420);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(preskocit, &QPushButton::clicked, this, [this] { done(vysledek_preskocit); });
    connect(prerusit, &QPushButton::clicked, this, [this] { done(vysledek_prerusit); });
}

Volba_casti Vyber_casti_nazvu_f::Vybrat(const QStringList& n, const QString& spolecna)
{
    nazvy->clear();
    nazvy->addItems(n);
    // The proposal shows selected: left so, it is the part; the user's own selection replaces it.
    cast->setText(spolecna);
    // Focus goes to the box so that a click or the arrow keys work on the selection at once.
    cast->selectAll();
    cast->setFocus();
    // The buttons end exec with the codes above.
    switch (exec()) {
    case vysledek_preskocit: return {Volba_casti::Tlacitko::preskocit, {}};
    case vysledek_prerusit: return {Volba_casti::Tlacitko::prerusit, {}};
    // Accepted, and any other code, means OK with only the selected text; with nothing selected,
    // the part is empty.
    default: return {Volba_casti::Tlacitko::ok, cast->selectedText()};
    }
}
