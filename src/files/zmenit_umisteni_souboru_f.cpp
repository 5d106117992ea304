/*
 * Runs the change-location dialog. Zobrazit builds the rows from the list, Naplnit puts them into
 * the grid, Filtrovat hides rows outside the filter folder and sets which buttons work, and
 * Povolit decides the two change buttons. Prohledat hands the shown rows' items to Tnova_umisteni;
 * their row indices are kept in hledane, so Zapsat_nalezene can put each found folder back on its
 * row. Editing the filter, the new folder or either check box stops a running search, and Zmenit
 * and done stop it before the rows change or go.
 */
#include "files/zmenit_umisteni_souboru_f.h"

#include "zaklad/citelna_barva.h"
#include "zaklad/otazky.h"
#include "zaklad/tlacitko_f.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int sloupcu = 4;
// The background of rows whose file exists.
const QColor limetkova(0x00, 0xFF, 0x00);

}  // namespace

// The search asks Zadani_hledani each time it starts, so it reads the dialog as it stands at that
// moment.
Zmenit_umisteni_souboru_f::Zmenit_umisteni_souboru_f(Seznam& s, QWidget* rodic)
    : QDialog(rodic), seznam(s), hledani([this] { return Zadani_hledani(); })
{
    setWindowTitle(QStringLiteral("Změnit umístění souborů"));
    filtr = new QLineEdit(this);
    filtr->setObjectName(QStringLiteral("filtr"));
    auto* vybrat_filtr = Tlacitko_dialogu(QStringLiteral("Vybrat"), this);
    nove = new QLineEdit(this);
    nove->setObjectName(QStringLiteral("nove"));
    // Filtered so that Return in this box searches or opens the picker instead of acting as the
    // dialog's Enter.
    nove->installEventFilter(this);
    vybrat_nove = Tlacitko_dialogu(QStringLiteral("Vybrat"), this);
    prohledat = Tlacitko_dialogu(QStringLiteral("Prohledat"), this);
    // Off until the new folder has text and some row is shown.
    prohledat->setEnabled(false);
    jen_neexistujici = new QCheckBox(QStringLiteral("Změnit umístění pouze neexistujících souborů"), this);
    jen_neexistujici->setObjectName(QStringLiteral("jen_neexistujici"));
    smazat = new QCheckBox(QStringLiteral("Smazat neexistující soubory, které nebyly nalezeny v novém umístění"), this);
    smazat->setObjectName(QStringLiteral("smazat"));
    mrizka = new QTableWidget(0, sloupcu, this);
    mrizka->setObjectName(QStringLiteral("mrizka"));
    mrizka->setHorizontalHeaderLabels({QStringLiteral("Film"), QStringLiteral("Soubor"), QStringLiteral("Umístění"),
                                       QStringLiteral("Nové umístění")});
    mrizka->verticalHeader()->hide();
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka->horizontalHeader()->setStretchLastSection(true);
    mrizka->setMinimumWidth(760);
    prubeh = new QProgressBar(this);
    prubeh->setObjectName(QStringLiteral("prubeh"));
    // Shown only while a search runs.
    prubeh->hide();
    auto* zavrit = Tlacitko_dialogu(QStringLiteral("Zavřít"), this);
    zmenit = Tlacitko_dialogu(QStringLiteral("Změnit"), this);
    zmenit_a_zavrit = Tlacitko_dialogu(QStringLiteral("Změnit a zavřít"), this);

    auto* vrstva = new QVBoxLayout(this);
    auto* pole = new QGridLayout;
    pole->addWidget(new QLabel(QStringLiteral("Změnit umístění pouze souborů umístěných v:"), this), 0, 0);
    pole->addWidget(filtr, 0, 1);
    pole->addWidget(vybrat_filtr, 0, 2);
    pole->addWidget(new QLabel(QStringLiteral("Nové umístění:"), this), 1, 0);
    pole->addWidget(nove, 1, 1);
    pole->addWidget(vybrat_nove, 1, 2);
    pole->addWidget(prohledat, 1, 3);
    vrstva->addLayout(pole);
    vrstva->addWidget(jen_neexistujici);
    vrstva->addWidget(smazat);
    vrstva->addWidget(mrizka);
    vrstva->addWidget(prubeh);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    tlacitka->addWidget(zmenit);
    tlacitka->addWidget(zmenit_a_zavrit);
    vrstva->addLayout(tlacitka);

    // Any change of what the search depends on stops a running one.
    connect(filtr, &QLineEdit::textChanged, this, [this] {
        hledani.Zastavit();
        Filtrovat();
    });
    connect(nove, &QLineEdit::textChanged, this, [this](const QString& text) {
        hledani.Zastavit();
        // Searching needs a folder and an enabled grid; the grid is enabled only while some row is
        // shown.
        prohledat->setEnabled(!text.isEmpty() && mrizka->isEnabled());
    });
    for (QCheckBox* c : {jen_neexistujici, smazat})
        connect(c, &QCheckBox::toggled, this, [this] {
            hledani.Zastavit();
            // The delete box changes what Lze_zmenit allows, so the change buttons are decided
            // again.
            Povolit();
        });
    connect(vybrat_filtr, &QPushButton::clicked, this, [this] { Vybrat_slozku(filtr); });
    connect(vybrat_nove, &QPushButton::clicked, this, [this] { Vybrat_slozku(nove); });
    connect(prohledat, &QPushButton::clicked, this, &Zmenit_umisteni_souboru_f::Prohledat);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(zmenit, &QPushButton::clicked, this, [this] { Zmenit(); });
    connect(zmenit_a_zavrit, &QPushButton::clicked, this, [this] { Zmenit(true); });

    connect(&hledani, &Tnova_umisteni::zahajeno, this, [this] {
        prubeh->setValue(0);
        prubeh->show();
    });
    connect(&hledani, &Tnova_umisteni::prubehZmenen, prubeh, &QProgressBar::setValue);
    // Found folders are written only on the GUI thread, through the signal.
    connect(&hledani, &Tnova_umisteni::nalezeno, this, &Zmenit_umisteni_souboru_f::Zapsat_nalezene);
    connect(&hledani, &Tnova_umisteni::skonceno, this, [this] {
        // When the worker ends, the search button comes back as the fields allow, and focus moves
        // to "Změnit" when there is something to change.
        prohledat->setEnabled(!nove->text().isEmpty() && mrizka->isEnabled());
        prubeh->hide();
        if (Povolit())
            zmenit->setFocus();
    });
}

void Zmenit_umisteni_souboru_f::Zobrazit()
{
    // Rows are rebuilt from the list on every opening, since done cleared them.
    radky = Radky_umisteni(seznam, Filmy_k_umisteni(seznam));
    Naplnit();
    Filtrovat();
    nove->setFocus();
    exec();
}

void Zmenit_umisteni_souboru_f::Naplnit()
{
    // Cutting to zero rows first means every item is created anew rather than kept from an earlier
    // fill.
    mrizka->setRowCount(0);
    mrizka->setRowCount(int(radky.size()));
    for (int r = 0; r < int(radky.size()); ++r) {
        const Radek_umisteni& radek = radky[size_t(r)];
        const QString texty[sloupcu] = {radek.nazev, radek.polozka, radek.umisteni, radek.nove_umisteni};
        for (int c = 0; c < sloupcu; ++c) {
            auto* i = new QTableWidgetItem(texty[c]);
            i->setToolTip(texty[c]);
            if (radek.existuje) {
                i->setBackground(limetkova);
                // A dark style's light text would vanish on lime.
                i->setForeground(Citelna(mrizka->palette().color(QPalette::Text), limetkova));
            }
            mrizka->setItem(r, c, i);
        }
    }
}

void Zmenit_umisteni_souboru_f::Filtrovat()
{
    bool nektery = false;
    for (int r = 0; r < int(radky.size()); ++r) {
        const bool zobrazen = Zobrazen_radek(radky[size_t(r)], filtr->text());
        mrizka->setRowHidden(r, !zobrazen);
        nektery = nektery || zobrazen;
    }
    // A disabled grid also keeps Prohledat off, through the checks on mrizka->isEnabled() in the
    // handlers.
    mrizka->setEnabled(nektery);
    prohledat->setEnabled(nektery && !nove->text().isEmpty());
    // With no row shown, both change buttons go off without asking Lze_zmenit.
    if (nektery)
        Povolit();
    else
        for (QPushButton* t : {zmenit, zmenit_a_zavrit})
            t->setEnabled(false);
}

bool Zmenit_umisteni_souboru_f::Povolit()
{
    // Lze_zmenit sees all rows, the filter text and the delete box.
    const bool lze = Lze_zmenit(radky, filtr->text(), smazat->isChecked());
    for (QPushButton* t : {zmenit, zmenit_a_zavrit})
        t->setEnabled(lze);
    return lze;
}

Tnova_umisteni::Zadani Zmenit_umisteni_souboru_f::Zadani_hledani()
{
    // Called on the GUI thread as a search starts; hledane is rebuilt here, so it matches the
    // order of the items handed over. Example: with rows 0, 2 and 5 shown, polozky holds those
    // three items and hledane is {0, 2, 5}.
    Tnova_umisteni::Zadani z{Koren_hledani(nove->text()), {}};
    hledane.clear();
    for (size_t r = 0; r < radky.size(); ++r)
        if (Zobrazen_radek(radky[r], filtr->text())) {
            hledane.push_back(r);
            z.polozky << radky[r].polozka;
        }
    return z;
}

void Zmenit_umisteni_souboru_f::Prohledat()
{
    // Checked before starting, so a missing folder gives a message instead of an empty search.
    if (!QFileInfo(Koren_hledani(nove->text())).isDir()) {
        Oznamit(QStringLiteral("Prohledávání složky"), QStringLiteral("Daná složka neexistuje."), Typ_zpravy::chyba);
        return;
    }
    // While a search runs, the button stays on, so pressing it again restarts the search;
    // otherwise it is off until the worker ends.
    if (!hledani.Hleda())
        prohledat->setEnabled(false);
    hledani.Prohledat();
}

void Zmenit_umisteni_souboru_f::Zapsat_nalezene(const QStringList& umisteni)
{
    // Results are dropped once the dialog has closed, or when their count no longer matches the
    // rows recorded at the start.
    if (!isVisible() || umisteni.size() != qsizetype(hledane.size()))
        return;
    for (size_t i = 0; i < hledane.size(); ++i) {
        const size_t r = hledane[i];
        radky[r].nove_umisteni = umisteni[qsizetype(i)];
        // The last column is "Nové umístění"; the tooltip follows the text so long paths can be
        // read.
        mrizka->item(int(r), sloupcu - 1)->setText(radky[r].nove_umisteni);
        mrizka->item(int(r), sloupcu - 1)->setToolTip(radky[r].nove_umisteni);
    }
}

void Zmenit_umisteni_souboru_f::Zmenit(bool a_zavrit)
{
    // The search's rows are about to change: what it finds now has no place to go.
    hledani.Zastavit();
    // Zmenit_umisteni gets the rows together with the two check boxes and the filter; a non-empty
    // result means films changed.
    const auto zmeny = Zmenit_umisteni(seznam, radky, {jen_neexistujici->isChecked(), smazat->isChecked(), filtr->text()});
    if (!zmeny.empty())
        emit filmyZmeneny();
    // The grid and the filter state are rebuilt from radky after the change.
    Naplnit();
    Filtrovat();
    vybrat_nove->setFocus();
    // The dialog closes as well when no row is left to change.
    if (a_zavrit || radky.empty())
        accept();
}

void Zmenit_umisteni_souboru_f::Vybrat_slozku(QLineEdit* pole)
{
    const QString typovana = pole->text();
    // A typed path that is an existing folder opens the picker there; otherwise the picker starts
    // with no folder.
    const QString slozka = otazky().Slozka_k_vyberu(QFileInfo(typovana).isDir() ? typovana : QString(),
                                                    QStringLiteral("Vybrat složku"), QString());
    // An empty answer leaves the box unchanged; a chosen folder is shown with the platform's
    // separators.
    if (!slozka.isEmpty())
        pole->setText(QDir::toNativeSeparators(slozka));
}

bool Zmenit_umisteni_souboru_f::eventFilter(QObject* o, QEvent* e)
{
    if (o == nove && e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        // Return searches when it can and otherwise opens the picker. The key is consumed either
        // way, so the default button does not fire.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (prohledat->isEnabled())
                Prohledat();
            else
                Vybrat_slozku(nove);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Zmenit_umisteni_souboru_f::done(int vysledek)
{
    // Every way of closing passes here. The search is stopped and the rows and hledane are
    // emptied, so a late result is dropped by Zapsat_nalezene.
    hledani.Zastavit();
    radky.clear();
    hledane.clear();
    mrizka->setRowCount(0);
    // Cleared quietly: the text boxes' own handlers would ask for a stop and filter again.
    for (QLineEdit* p : {filtr, nove}) {
        const QSignalBlocker b(p);
        p->clear();
    }
    // Filtrovat sets it properly again on the next Zobrazit.
    prohledat->setEnabled(true);
    prubeh->hide();
    QDialog::done(vysledek);
}
