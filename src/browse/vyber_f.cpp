/*
 * Base of the selection dialogs. A subclass adds its lists with Pridat_seznam and their items with
 * Pridat_polozku. It then calls Dokoncit once, which adds the buttons and the mode boxes and loads
 * the modes. Items are not user-checkable, so their check state only changes through Prepnout, by
 * a click on the row or a plain Space, or through Oznacit_vse. Each toggle of a mode box is
 * written straight into the settings through the two member pointers, and "Pouze vybrané" disables
 * "Všechny vybrané".
 */
#include "browse/vyber_f.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

Vyber_f::Vyber_f(Spravce_nastaveni& n, Rezim_v_nastaveni pouze_vybrane, Rezim_v_nastaveni vsechny_vybrane, QWidget* rodic)
    : QDialog(rodic), nastaveni(n), pouze(pouze_vybrane), vsechny(vsechny_vybrane)
{
    // The main window stays disabled while the dialog is up.
    setWindowModality(Qt::ApplicationModal);
}

QListWidget* Vyber_f::Pridat_seznam(const QString& jmeno_objektu)
{
    auto* s = new QListWidget(this);
    s->setObjectName(jmeno_objektu);
    s->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter makes a plain Space toggle the list's current item.
    s->installEventFilter(this);
    // The check marks change by a click anywhere on the row, not only on the box.
    connect(s, &QListWidget::itemClicked, this, &Vyber_f::Prepnout);
    // The list order here is the order in which Vybrane and Oznacit_vse walk the lists.
    seznamy.push_back(s);
    return s;
}

void Vyber_f::Pridat_polozku(QListWidget* seznam, const QString& text, bool zaskrtnuta)
{
    auto* p = new QListWidgetItem(text, seznam);
    // Not user-checkable: the view would toggle a click on the box a second time.
    p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The check state is set even though the flags make the item non-checkable. The box is still
    // drawn, and Prepnout changes it.
    p->setCheckState(zaskrtnuta ? Qt::Checked : Qt::Unchecked);
}

void Vyber_f::Dokoncit(QLayout* seznamy_rozlozeni)
{
    auto* oznacit = new QPushButton(QStringLiteral("Označit vše"), this);
    oznacit->setObjectName("oznacit_vse");
    // With autoDefault off, Enter does not go to these two buttons, so it stays with OK, the
    // default.
    oznacit->setAutoDefault(false);
    auto* odznacit = new QPushButton(QStringLiteral("Odznačit vše"), this);
    odznacit->setObjectName("odznacit_vse");
    odznacit->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    pouze_box = new QCheckBox(QStringLiteral("Pouze vybrané"), this);
    pouze_box->setObjectName("pouze_vybrane");
    vsechny_box = new QCheckBox(QStringLiteral("Všechny vybrané"), this);
    vsechny_box->setObjectName("vsechny_vybrane");

    connect(oznacit, &QPushButton::clicked, this, [this] { Oznacit_vse(true); });
    connect(odznacit, &QPushButton::clicked, this, [this] { Oznacit_vse(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Ctrl+A checks every item and Ctrl+Q unchecks every item, in all the lists.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this), &QShortcut::activated, this, [this] { Oznacit_vse(true); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, [this] { Oznacit_vse(false); });
    // Either box's toggle writes both boxes, so the settings always match the two boxes together.
    connect(pouze_box, &QCheckBox::toggled, this, &Vyber_f::Zapsat_rezim);
    connect(vsechny_box, &QCheckBox::toggled, this, &Vyber_f::Zapsat_rezim);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(oznacit);
    tlacitka->addWidget(odznacit);
    tlacitka->addStretch();
    tlacitka->addWidget(pouze_box);
    tlacitka->addWidget(vsechny_box);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(seznamy_rozlozeni);
    hlavni->addLayout(tlacitka);
    // This loads the modes once the boxes exist. showEvent loads them again each time the dialog
    // appears.
    Nacist_rezim();
}

QStringList Vyber_f::Vybrane() const
{
    QStringList v;
    for (const QListWidget* s : seznamy)
        for (int i = 0; i < s->count(); ++i)
            if (s->item(i)->checkState() == Qt::Checked)
                v << s->item(i)->text();
    return v;
}

void Vyber_f::Oznacit_vse(bool oznacit)
{
    for (QListWidget* s : seznamy)
        for (int i = 0; i < s->count(); ++i)
            s->item(i)->setCheckState(oznacit ? Qt::Checked : Qt::Unchecked);
}

Rezim_vyberu Vyber_f::Rezim() const
{
    // "Pouze vybrané" wins over "Všechny vybrané". With neither set, the mode is jeden.
    return (*nastaveni).*pouze ? Rezim_vyberu::pouze : (*nastaveni).*vsechny ? Rezim_vyberu::vsechny : Rezim_vyberu::jeden;
}

void Vyber_f::Nacist_rezim()
{
    // Both values are read before either box is set. Each setChecked that changes a box fires
    // toggled, and Zapsat_rezim then writes both boxes into the settings.
    const bool p = (*nastaveni).*pouze, v = (*nastaveni).*vsechny;
    pouze_box->setChecked(p);
    vsechny_box->setChecked(v);
    // "Všechny vybrané" cannot be changed while "Pouze vybrané" is on, though it keeps its own
    // check.
    vsechny_box->setEnabled(!p);
}

void Vyber_f::Zapsat_rezim()
{
    // The change goes through the settings manager for the filtry area.
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::filtry, [this](Nastaveni_programu& n) {
        n.*pouze = pouze_box->isChecked();
        n.*vsechny = vsechny_box->isChecked();
    });
    vsechny_box->setEnabled(!pouze_box->isChecked());
}

void Vyber_f::Prepnout(QListWidgetItem* polozka)
{
    // A Space on a list with no current item gives null, which is ignored.
    if (polozka)
        polozka->setCheckState(polozka->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void Vyber_f::showEvent(QShowEvent* e)
{
    // Reloading on each show brings in any mode changed in the settings dialog while this one was
    // hidden.
    Nacist_rezim();
    QDialog::showEvent(e);
}

bool Vyber_f::eventFilter(QObject* o, QEvent* e)
{
    auto* s = qobject_cast<QListWidget*>(o);
    // Only an unmodified Space is taken. The event is swallowed so the list does not also act on
    // it.
    if (s && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space
        && static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
        Prepnout(s->currentItem());
        return true;
    }
    return QDialog::eventFilter(o, e);
}
