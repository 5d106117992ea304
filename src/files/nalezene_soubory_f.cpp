/*
 * A non-modal dialog that lists found items as name, extension and folder. Only the name can be
 * edited, and `polozky` and the grid rows share the same order. Finishing a name edit calls
 * `Prejmenovat`, which renames the item on disk before the cell takes the new text. "Odebrat" puts
 * the items' paths on the list's ignore list and drops them. "Změnit umístění" moves the current
 * item. "Přidat" closes the dialog and emits `pridat` with a copy of the items. `done` empties the
 * rows and disables the grid until the next `Zobrazit`.
 */
#include "files/nalezene_soubory_f.h"

#include "files/nalezene_polozky.h"
#include "files/operace_souboru.h"
#include "files/oznacovani_radku.h"
#include "zaklad/otazky.h"
#include "zaklad/tlacitko_f.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The rows' marks, and the editor of a name: forbidden characters never get in, and a changed
// name renames the item on disk before the row takes it.
class Oznacovani_nazvu : public Oznacovani_radku {
public:
    Oznacovani_nazvu(QTableWidget* m, Nalezene_soubory_f& d) : Oznacovani_radku(m), dialog(d) {}

    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volba, const QModelIndex& index) const override
    {
        // If the base editor is not a line edit, no filter is attached and it is returned as it
        // is.
        auto* e = qobject_cast<QLineEdit*>(Oznacovani_radku::createEditor(rodic, volba, index));
        if (e)
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
                const QString cisty = Odstranit_zakazane_znaky(text);
                if (cisty != text) {
                    // The cursor moves back by the number of characters removed. Example: typing
                    // '*' in "ab|c" gives "ab*c" with the cursor at 3; "abc" then puts it at 2,
                    // right after "b".
                    const int kurzor = e->cursorPosition() - int(text.size() - cisty.size());
                    e->setText(cisty);
                    e->setCursorPosition(qMax(0, kurzor));
                }
            });
        return e;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* e = qobject_cast<QLineEdit*>(editor);
        // Taken now: the row's new hint makes the view refill the editor from the old name.
        const QString novy = e ? e->text() : QString();
        // An empty name or an unchanged name does nothing on disk.
        if (novy.isEmpty() || novy == index.data().toString())
            return;
        // The cell takes the name only after the rename has succeeded. Otherwise it keeps the old
        // name.
        if (dialog.Prejmenovat(index.row(), novy))
            model->setData(index, novy);
    }

private:
    Nalezene_soubory_f& dialog;
};

Nalezene_soubory_f::Nalezene_soubory_f(Seznam& s, QWidget* rodic) : QDialog(rodic), seznam(s)
{
    setWindowTitle(QStringLiteral("Nalezené soubory"));
    mrizka = new QTableWidget(0, 3, this);
    mrizka->setObjectName(QStringLiteral("mrizka"));
    mrizka->horizontalHeader()->hide();
    mrizka->verticalHeader()->hide();
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click, the edit key, or a click on an already selected row opens the name editor.
    mrizka->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::SelectedClicked);
    mrizka->horizontalHeader()->setStretchLastSection(true);
    mrizka->setColumnWidth(0, 260);
    mrizka->setColumnWidth(1, 60);
    mrizka->setMinimumWidth(640);
    // The filter takes Delete and Enter typed in the grid (see `eventFilter`).
    mrizka->installEventFilter(this);
    oznaceni = new Oznacovani_nazvu(mrizka, *this);

    auto* odebrat = Tlacitko_dialogu(QStringLiteral("Odebrat"), this);
    auto* umisteni = Tlacitko_dialogu(QStringLiteral("Změnit umístění"), this);
    auto* zavrit = Tlacitko_dialogu(QStringLiteral("Zavřít"), this);
    auto* pridat = Tlacitko_dialogu(QStringLiteral("Přidat"), this);
    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(new QLabel(QStringLiteral("Ve sledovaných složkách byly nalezeny následující soubory:"), this));
    vrstva->addWidget(mrizka);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(odebrat);
    tlacitka->addWidget(umisteni);
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    tlacitka->addWidget(pridat);
    vrstva->addLayout(tlacitka);

    connect(odebrat, &QPushButton::clicked, this, &Nalezene_soubory_f::Odebrat);
    connect(umisteni, &QPushButton::clicked, this, &Nalezene_soubory_f::Zmenit_umisteni);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(pridat, &QPushButton::clicked, this, &Nalezene_soubory_f::Pridat);
}

void Nalezene_soubory_f::Zobrazit(std::vector<Nalezena_polozka> nalezene)
{
    // The dialog owns its copy of the items until `done` clears it.
    polozky = std::move(nalezene);
    Naplnit();
    // `done` disables the grid, so each showing enables it again.
    mrizka->setEnabled(true);
    show();
    mrizka->setFocus();
}

void Nalezene_soubory_f::Naplnit()
{
    // The current row is remembered before the rows are rebuilt. It is -1 when there is none,
    // which is raised to 0.
    const int aktualni = qMax(0, mrizka->currentRow());
    // Clearing first means every row gets new items built from `polozky`.
    mrizka->setRowCount(0);
    mrizka->setRowCount(int(polozky.size()));
    for (int r = 0; r < int(polozky.size()); ++r) {
        const Nalezena_polozka& p = polozky[size_t(r)];
        const QString texty[] = {p.nazev, p.pripona, p.slozka};
        for (int c = 0; c < 3; ++c) {
            auto* i = new QTableWidgetItem(texty[c]);
            i->setToolTip(p.Cesta());
            // Only the name column (0) stays editable.
            if (c > 0)
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            mrizka->setItem(r, c, i);
        }
    }
    if (!polozky.empty())
        mrizka->setCurrentCell(qMin(aktualni, int(polozky.size()) - 1), 0);
}

bool Nalezene_soubory_f::Prejmenovat(int radek, const QString& novy)
{
    if (radek < 0 || radek >= int(polozky.size()))
        return false;
    Nalezena_polozka& p = polozky[size_t(radek)];
    // The old path for the message is taken before a rename can change `p`.
    const QString stara = p.Disk() ? Slozka_filmu(p) : p.Cesta();
    // A failed rename leaves `p` unchanged, so each retry tries the same rename again.
    while (!Prejmenovat_polozku(p, novy)) {
        if (otazky().Zeptat_se(QStringLiteral("Přejmenování"),
                               QStringLiteral("Nepodařilo se přejmenovat ") + stara + QStringLiteral(". Přejete si to zkusit znovu?"),
                               Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano)
            return false;
    }
    // The folder and the hint follow the new name.
    mrizka->item(radek, 2)->setText(p.slozka);
    for (int c = 0; c < 3; ++c)
        mrizka->item(radek, c)->setToolTip(p.Cesta());
    return true;
}

void Nalezene_soubory_f::Odebrat()
{
    // Rows are walked from the back of the list, because erasing shifts every later item down by
    // one.
    const std::vector<int> radky = oznaceni->Radky_k_akci();
    if (radky.empty())
        return;
    for (auto r = radky.rbegin(); r != radky.rend(); ++r) {
        // The path goes on the list's ignore list before its item is erased.
        Ignorovat(seznam, polozky[size_t(*r)].Cesta());
        polozky.erase(polozky.begin() + *r);
    }
    // When the last item is removed, the dialog closes.
    if (polozky.empty()) {
        reject();
        return;
    }
    Naplnit();
}

void Nalezene_soubory_f::Zmenit_umisteni()
{
    const int radek = mrizka->currentRow();
    if (radek < 0 || radek >= int(polozky.size()))
        return;
    Nalezena_polozka& p = polozky[size_t(radek)];
    // For a disc the folder picker starts at its film folder. For a file it gets no starting
    // folder.
    const QString slozka = otazky().Slozka_k_vyberu(p.Disk() ? Slozka_filmu(p) : QString(), QStringLiteral("Vybrat umístění"),
                                                    QStringLiteral("Vyberte nové umístění:"));
    // A cancelled choice moves nothing.
    if (slozka.isEmpty())
        return;
    while (!Presunout_polozku(p, slozka))
        if (!Zkusit_znovu(QStringLiteral("Změna umístění"),
                          QStringLiteral("Nepodařilo se změnit umístění. Přejete si to zkusit znovu?")))
            return;
    // The grid is rebuilt so that the row shows the new folder.
    Naplnit();
}

void Nalezene_soubory_f::Pridat()
{
    // The copy is needed because `done` clears `polozky` before `pridat` is emitted. So `zavreno`
    // comes first, then `pridat`.
    const std::vector<Nalezena_polozka> predat = polozky;
    hide();
    done(QDialog::Accepted);
    emit pridat(predat);
}

bool Nalezene_soubory_f::eventFilter(QObject* o, QEvent* e)
{
    // The Enter that ends editing a name reaches the grid too: it is the editor's.
    if (o == mrizka && e->type() == QEvent::KeyPress && !mrizka->indexWidget(mrizka->currentIndex())) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        // Delete removes the rows to act on, and Enter adds every item, while no editor is open.
        case Qt::Key_Delete: Odebrat(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: Pridat(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Nalezene_soubory_f::done(int vysledek)
{
    // The base closes the dialog first, then the items and rows are dropped. Each close, by any
    // button or Add, ends with `zavreno`.
    QDialog::done(vysledek);
    polozky.clear();
    mrizka->setRowCount(0);
    mrizka->setEnabled(false);
    emit zavreno();
}
