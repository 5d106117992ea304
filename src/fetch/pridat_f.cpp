/*
 * Runs the add dialog over the shared `Pridavani` model: `Sestavit` builds and wires the widgets,
 * and the constructor connects the model's signals to `Zobrazit_sloty`, `Zmena_serialu`,
 * `Zobrazit_vyber` and `Povolit_tlacitka`, so the window follows every change of the model. Files
 * arrive dropped, pasted or from a scanned folder and go through `Opakovat_hledani`, which repeats
 * passes and asks the user through `Nepridan`. `Vyhledat_filmy` or `Vyhledat` then hands the
 * search to the job `Uloha_stahovani`. The dialog is disabled while a job runs, and `Po_uloze`
 * enables it again and uses the job's kind to decide whether rows are kept, cleared or focused.
 * One event filter, installed on the grid, its viewport, the radio buttons, the slot labels and
 * the line edits, takes the keys and the right-button marking.
 */
#include "fetch/pridat_f.h"

#include "fetch/uloha_stahovani.h"
#include "fetch/vynechane_soubory_f.h"
#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/otazky.h"
#include "zaklad/tlacitko_f.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace SP = Sloupec_pridani;

namespace {

// Title of every message box the dialog raises while adding files: the series question, the
// reasons nothing was added and the paths that cannot be added.
const QString nadpis_pridani = QStringLiteral("Přidání souborů");

// Paints the colour the rows give under their colour role as the cells' background.
class Barvy_radku : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills text, font and state first, and only the background is replaced
    // afterwards. An invalid variant from `role_barvy` leaves the style's own background, so only
    // rows the model colours look different.
    void initStyleOption(QStyleOptionViewItem* volby, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(volby, index);
        const QVariant barva = index.data(Pridavani::role_barvy);
        if (barva.isValid())
            volby->backgroundBrush = QColor::fromRgb(barva.value<QRgb>());
    }
};

// The caption doubles as the object name, so the box can be looked up by its visible text.
QCheckBox* Zaskrtavatko(const QString& text, QWidget* rodic)
{
    auto* c = new QCheckBox(text, rodic);
    c->setObjectName(text);
    return c;
}

// For the filter and extensions fields the name is the caption text, which `Sestavit` reuses as
// the text of the labels above them.
QLineEdit* Pole(const QString& nazev, QWidget* rodic)
{
    auto* p = new QLineEdit(rodic);
    p->setObjectName(nazev);
    return p;
}

// Both the main Return key and the keypad Enter count, so either key triggers the same action.
bool Je_enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

// `Sestavit` must run first, because the connections below use `mrizka`'s selection model,
// `hledani` and the radio buttons it creates.
Pridat_f::Pridat_f(Pridavani& p, Uloha_stahovani& u, Spravce_nastaveni& n, QWidget* rodic)
    : QDialog(rodic), pridavani(p), uloha(u), spravce_nastaveni(n), nastaveni(*n)
{
    setWindowTitle(QStringLiteral("Přidat"));
    setModal(false);
    // Lets `dragEnterEvent` and `dropEvent` receive files dropped straight on the dialog.
    setAcceptDrops(true);
    Sestavit();
    vynechane = new Vynechane_soubory_f(pridavani, this);
    // With the dialog hidden (files dropped on the main window that led to no search), closing the
    // skipped-files window is what enables the main window again. A visible dialog leaves this to
    // its own hiding.
    connect(vynechane, &Vynechane_soubory_f::zavreno, this, [this] {
        if (!isVisible())
            emit povolitHlavniOkno(true);
    });

    connect(&pridavani, &Pridavani::slotyZmeneny, this, &Pridat_f::Zobrazit_sloty);
    connect(&pridavani, &Pridavani::serialZmenen, this, &Pridat_f::Zmena_serialu);
    connect(&pridavani, &Pridavani::barvaTextuVyberuZmenena, this, &Pridat_f::Nastavit_barvu_textu);
    // Both a new current row and a model reset push the model's row into the grid's selection.
    connect(&pridavani, &Pridavani::aktualniRadekZmenen, this, &Pridat_f::Zobrazit_vyber);
    connect(&pridavani, &Pridavani::modelReset, this, &Pridat_f::Zobrazit_vyber);
    // A clear resets the drag anchor and makes the next batch search select its first row again.
    // Only a full clear (`vse`) also wipes the typed search text.
    connect(&pridavani, &Pridavani::vycisteno, this, [this](bool vse) {
        vybrat_prvni = true;
        posledni_tazeny = -1;
        if (vse)
            hledani->clear();
        Povolit_tlacitka();
    });
    // Any change in the rows or their data can change which buttons apply.
    for (auto signal : {&Pridavani::rowsInserted, &Pridavani::rowsRemoved})
        connect(&pridavani, signal, this, &Pridat_f::Povolit_tlacitka);
    connect(&pridavani, &Pridavani::modelReset, this, &Pridat_f::Povolit_tlacitka);
    connect(&pridavani, &Pridavani::dataChanged, this, &Pridat_f::Povolit_tlacitka);
    // Grid to model: `synchronizace` is set while `Zobrazit_vyber` moves the grid to the model's
    // row, so that move is not sent back to the model as a new choice.
    connect(mrizka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (synchronizace || !i.isValid())
            return;
        // Up and Down with the right button held carry the marking along.
        if (QApplication::mouseButtons() & Qt::RightButton)
            Tahnout_oznaceni(i.row());
        pridavani.Vybrat_radek(i.row());
    });

    // The dialog is disabled as soon as any job starts, whoever started it. `Po_uloze` enables it
    // again when the job finishes.
    connect(&uloha.Beh(), &Beh_ulohy::spusteno, this, [this] { setEnabled(false); });
    connect(&uloha, &Uloha_stahovani::dokonceno, this, [this](Druh_ulohy druh, const QString&) { Po_uloze(druh); });

    // Brings the freshly built widgets in line with the model's current state before the dialog is
    // first shown.
    Zmena_serialu(pridavani.Serial());
    Zobrazit_sloty();
    Povolit_tlacitka();
}

void Pridat_f::Sestavit()
{
    popis_umisteni = new QLabel(this);
    popis_umisteni->setObjectName(QStringLiteral("popis_umisteni"));
    filtr = Pole(QStringLiteral("Filtr pro název souboru/složky:"), this);
    // The validator below also accepts an empty field and a single trailing comma, so "avi,"
    // passes while typing. Input such as "avi,,mkv" or "avi, mkv" is refused.
    koncovky = Pole(QStringLiteral("Koncovky (oddělené čárkami):"), this);
    // Letters and digits separated by single commas.
    koncovky->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([\\p{L}\\p{N}]+(,[\\p{L}\\p{N}]+)*,?)?")), koncovky));
    umisteni = Pole(QStringLiteral("umisteni"), this);
    tl_vybrat = Tlacitko_dialogu(QStringLiteral("Vybrat"), this);
    tl_prohledat = Tlacitko_dialogu(QStringLiteral("Prohledat"), this);
    podle_slozky = Zaskrtavatko(QStringLiteral("Filmy hledat podle názvu složky"), this);
    popis_kontroly = new QLabel(this);
    popis_kontroly->setObjectName(QStringLiteral("popis_kontroly"));

    mrizka = new QTableView(this);
    mrizka->setObjectName(QStringLiteral("mrizka"));
    // The grid shows the model directly. Its selection model, created by `setModel`, is the one
    // the constructor connects to.
    mrizka->setModel(&pridavani);
    mrizka->setItemDelegate(new Barvy_radku(mrizka));
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Single selection only shows the current row. Marking several rows is kept in the model and
    // done through `Prepnout_oznaceni` and `Tahnout_oznaceni`.
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka->setWordWrap(false);
    mrizka->verticalHeader()->hide();
    mrizka->verticalHeader()->setDefaultSectionSize(mrizka->fontMetrics().height() + 6);
    // The two shown columns share the width; with one hidden the other takes it all.
    mrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Key presses arrive at the grid itself, while mouse presses arrive at its viewport, so both
    // need the filter.
    mrizka->installEventFilter(this);
    mrizka->viewport()->installEventFilter(this);
    // The style's own highlighted-text colour, kept so `Nastavit_barvu_textu` can return to it
    // when the model reports `bez_barvy`.
    vychozi_text_vyberu = mrizka->palette().color(QPalette::Active, QPalette::HighlightedText);

    hledani = Pole(QStringLiteral("hledani"), this);
    tl_vyhledat = Tlacitko_dialogu(QStringLiteral("Vyhledat"), this);
    tl_odebrat = Tlacitko_dialogu(QStringLiteral("Odebrat"), this);
    tl_dalsi = Tlacitko_dialogu(QStringLiteral("Další výsledky"), this);

    nalezene = new QLabel(this);
    nalezene->setObjectName(QStringLiteral("nalezene"));
    // Told instead of an empty dialog after a typed name found nothing; gone with the next
    // search or edit of the name.
    nic_nenalezeno = new QLabel(QStringLiteral("Nic nebylo nalezeno."), this);
    nic_nenalezeno->setObjectName(QStringLiteral("nic_nenalezeno"));
    nic_nenalezeno->hide();
    skupina = new QButtonGroup(this);
    auto* sloty = new QGridLayout;
    QFont tucne = font();
    tucne.setBold(true);
    // Each slot k takes two grid rows: the radio button and bold name in row 2k, and the info
    // under the name in row 2k+1. For example, slot 1 uses rows 2 and 3. The button id k is what
    // `idClicked` hands to `Zvolit_slot`.
    for (int k = 0; k < 4; ++k) {
        volby[size_t(k)] = new QRadioButton(this);
        volby[size_t(k)]->setObjectName(QStringLiteral("volba%1").arg(k));
        volby[size_t(k)]->installEventFilter(this);
        skupina->addButton(volby[size_t(k)], k);
        nazvy[size_t(k)] = new QLabel(this);
        nazvy[size_t(k)]->setObjectName(QStringLiteral("nazev%1").arg(k));
        nazvy[size_t(k)]->setFont(tucne);
        nazvy[size_t(k)]->installEventFilter(this);
        informace[size_t(k)] = new QLabel(this);
        informace[size_t(k)]->setObjectName(QStringLiteral("info%1").arg(k));
        informace[size_t(k)]->installEventFilter(this);
        sloty->addWidget(volby[size_t(k)], 2 * k, 0);
        sloty->addWidget(nazvy[size_t(k)], 2 * k, 1);
        sloty->addWidget(informace[size_t(k)], 2 * k + 1, 1);
    }
    sloty->setColumnStretch(1, 1);
    serial = Zaskrtavatko(QStringLiteral("Seriál"), this);

    tl_zavrit = Tlacitko_dialogu(QStringLiteral("Zavřít"), this);
    tl_pridat = Tlacitko_dialogu(QStringLiteral("Přidat"), this);
    tl_zavrit_a_pridat = Tlacitko_dialogu(QStringLiteral("Zavřít a přidat"), this);
    ignorovat_odebrane = Zaskrtavatko(QStringLiteral("Ignorovat odebrané"), this);
    nazev_podle_souboru = Zaskrtavatko(QStringLiteral("Název podle souboru"), this);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(popis_umisteni);
    auto* radek_filtru = new QGridLayout;
    // The labels reuse the fields' object names as their captions.
    radek_filtru->addWidget(new QLabel(filtr->objectName(), this), 0, 0);
    radek_filtru->addWidget(filtr, 1, 0);
    radek_filtru->addWidget(new QLabel(koncovky->objectName(), this), 0, 1);
    radek_filtru->addWidget(koncovky, 1, 1);
    vrstva->addLayout(radek_filtru);
    auto* radek_umisteni = new QHBoxLayout;
    radek_umisteni->addWidget(umisteni, 1);
    radek_umisteni->addWidget(tl_vybrat);
    radek_umisteni->addWidget(tl_prohledat);
    vrstva->addLayout(radek_umisteni);
    vrstva->addWidget(podle_slozky);
    vrstva->addWidget(popis_kontroly);
    auto* stred = new QHBoxLayout;
    auto* leva = new QVBoxLayout;
    leva->addWidget(mrizka, 1);
    auto* radek_hledani = new QHBoxLayout;
    radek_hledani->addWidget(hledani, 1);
    radek_hledani->addWidget(tl_vyhledat);
    radek_hledani->addWidget(tl_odebrat);
    radek_hledani->addWidget(tl_dalsi);
    leva->addLayout(radek_hledani);
    stred->addLayout(leva, 3);
    auto* prava = new QVBoxLayout;
    prava->addWidget(nalezene);
    prava->addWidget(nic_nenalezeno);
    prava->addLayout(sloty);
    prava->addStretch();
    prava->addWidget(serial);
    stred->addLayout(prava, 1);
    vrstva->addLayout(stred, 1);
    auto* spodek = new QHBoxLayout;
    spodek->addWidget(ignorovat_odebrane);
    spodek->addWidget(nazev_podle_souboru);
    spodek->addStretch();
    spodek->addWidget(tl_zavrit);
    spodek->addWidget(tl_pridat);
    spodek->addWidget(tl_zavrit_a_pridat);
    vrstva->addLayout(spodek);
    resize(860, 560);

    // Lets Enter move between fields or start a scan or search, and lets a paste of files work
    // while a field has focus.
    for (QLineEdit* pole : {filtr, koncovky, umisteni, hledani})
        pole->installEventFilter(this);

    // The boxes are filled before their `toggled` connections exist, so restoring them here writes
    // nothing back to the settings.
    podle_slozky->setChecked(nastaveni.filmy_hledat_podle_nazvu_slozky);
    nazev_podle_souboru->setChecked(nastaveni.nazev_podle_souboru);
    ignorovat_odebrane->setChecked(nastaveni.ignorovat_odebrane);
    umisteni->setText(nastaveni.umisteni_posledni_slozky_s_filmy);
    umisteni->setToolTip(umisteni->text());

    // Takes a pointer to a settings member and a value and writes it through the manager in the
    // adding area. Each toggle or keystroke is stored at once. `ignorovat_odebrane` is not saved
    // this way; `hideEvent` reads its state.
    auto zapsat = [this](auto clen, auto hodnota) {
        spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::pridavani, [&](Nastaveni_programu& n) { n.*clen = hodnota; });
    };
    connect(podle_slozky, &QCheckBox::toggled, this, [zapsat](bool b) { zapsat(&Nastaveni_programu::filmy_hledat_podle_nazvu_slozky, b); });
    connect(nazev_podle_souboru, &QCheckBox::toggled, this, [zapsat](bool b) { zapsat(&Nastaveni_programu::nazev_podle_souboru, b); });
    // Besides storing the path, the Prohledat button is reconsidered, because it depends on
    // whether the text names an existing folder.
    connect(umisteni, &QLineEdit::textChanged, this, [this, zapsat](const QString& t) {
        zapsat(&Nastaveni_programu::umisteni_posledni_slozky_s_filmy, t);
        umisteni->setToolTip(t);
        Povolit_tlacitka();
    });
    connect(hledani, &QLineEdit::textChanged, this, &Pridat_f::Povolit_tlacitka);
    // `textEdited` fires only on user edits. The text set by `Zobrazit_sloty` through `setText`
    // therefore does not hide the nothing-found note.
    connect(hledani, &QLineEdit::textEdited, nic_nenalezeno, &QWidget::hide);
    connect(tl_vybrat, &QPushButton::clicked, this, &Pridat_f::Vybrat_slozku);
    connect(tl_prohledat, &QPushButton::clicked, this, &Pridat_f::Prohledat);
    connect(tl_vyhledat, &QPushButton::clicked, this, &Pridat_f::Vyhledat);
    connect(tl_odebrat, &QPushButton::clicked, this, &Pridat_f::Odebrat);
    connect(tl_dalsi, &QPushButton::clicked, this, &Pridat_f::Dalsi_vysledky);
    connect(tl_zavrit, &QPushButton::clicked, this, &Pridat_f::Zavrit);
    connect(tl_pridat, &QPushButton::clicked, this, [this] { Pridat_soubory(false); });
    connect(tl_zavrit_a_pridat, &QPushButton::clicked, this, &Pridat_f::Zavrit_a_pridat);
    // The model answers with `serialZmenen`, and `Zmena_serialu` blocks this box's signals while
    // it mirrors the value, which ends the round trip.
    connect(serial, &QCheckBox::toggled, this, [this](bool b) { pridavani.Nastavit_serial(b); });
    connect(skupina, &QButtonGroup::idClicked, this, &Pridat_f::Zvolit_slot);
}

Volby_hledani Pridat_f::Volby() const { return Volby_z_poli(filtr->text(), koncovky->text()); }

// Only the first row is checked. With no rows, or a first row whose file path is empty, the rows
// do not count as coming from files.
bool Pridat_f::Radky_ze_souboru() const
{
    return pridavani.Pocet_radku() > 0 && !pridavani.Soubor(0).isEmpty();
}

// Adding depends only on the model. Removing is offered only for rows from files. Vyhledat needs
// typed text or file rows.
void Pridat_f::Povolit_tlacitka()
{
    const bool radky = pridavani.Pocet_radku() > 0;
    const bool ze_souboru = Radky_ze_souboru();
    const bool lze_pridat = pridavani.Lze_pridat();
    tl_pridat->setEnabled(lze_pridat);
    tl_zavrit_a_pridat->setEnabled(lze_pridat);
    tl_odebrat->setEnabled(ze_souboru);
    // Prohledat works with existing rows (it searches them again) or with a location that is an
    // existing folder. With no rows and a path that is not a folder, it stays off.
    tl_prohledat->setEnabled(radky || (!umisteni->text().isEmpty() && QFileInfo(umisteni->text()).isDir()));
    tl_vyhledat->setEnabled(!hledani->text().isEmpty() || ze_souboru);
    tl_dalsi->setEnabled(pridavani.Ma_dalsi_vysledky());
    mrizka->setEnabled(radky);
}

// A disabled slot's radio button is also refused by `Zvolit_slot`, so neither a click nor the
// arrow keys can choose it.
void Pridat_f::Zobrazit_sloty()
{
    const std::array<Zobrazeni_slotu, 4>& sloty = pridavani.Sloty();
    for (size_t k = 0; k < 4; ++k) {
        nazvy[k]->setText(sloty[k].nazev);
        nazvy[k]->setToolTip(sloty[k].napoveda);
        informace[k]->setText(sloty[k].info);
        volby[k]->setEnabled(sloty[k].povoleno);
    }
    // The button group is exclusive, so checking the model's chosen slot unchecks the previous
    // one.
    volby[size_t(pridavani.Zvoleny_slot())]->setChecked(true);
    // With no rows the typed search text is left alone rather than replaced by the model's empty
    // text.
    if (pridavani.Pocet_radku() > 0)
        hledani->setText(pridavani.Text_hledani());
    tl_dalsi->setEnabled(pridavani.Ma_dalsi_vysledky());
}

// The blocker keeps the mirrored value from being sent back through `toggled` to
// `Nastavit_serial`.
void Pridat_f::Zmena_serialu(bool zapnuto)
{
    const QSignalBlocker blokovani(serial);
    serial->setChecked(zapnuto);
    // For a series the found column is hidden, and the stretching header gives its width to the
    // remaining column.
    mrizka->setColumnHidden(SP::nalezeny, zapnuto);
    popis_umisteni->setText(zapnuto ? QStringLiteral("Seriál můžete přidat z umístění nebo vyhledáním níže:")
                                    : QStringLiteral("Filmy můžete přidat z umístění nebo vyhledáním níže:"));
    popis_kontroly->setText(zapnuto ? QStringLiteral("Zde můžete zkontrolovat, zda seriál odpovídá souborům:")
                                    : QStringLiteral("Zde můžete zkontrolovat, zda filmy odpovídají souborům:"));
    nalezene->setText(zapnuto ? QStringLiteral("Nalezené seriály:") : QStringLiteral("Nalezené filmy:"));
}

// Model to grid. Nothing happens when the grid already shows the row, which avoids a needless
// `currentRowChanged`.
void Pridat_f::Zobrazit_vyber()
{
    if (pridavani.Pocet_radku() == 0)
        return;
    const QModelIndex i = pridavani.index(pridavani.Aktualni_radek(), 0);
    if (mrizka->currentIndex().row() == i.row())
        return;
    synchronizace = true;
    mrizka->setCurrentIndex(i);
    synchronizace = false;
}

// Both the active and inactive groups are set, so the chosen colour stays when the grid loses
// focus.
void Pridat_f::Nastavit_barvu_textu()
{
    const QRgb barva = pridavani.Barva_textu_vyberu();
    QPalette paleta = mrizka->palette();
    for (QPalette::ColorGroup skupina_barev : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(skupina_barev, QPalette::HighlightedText, barva != bez_barvy ? QColor::fromRgb(barva) : vychozi_text_vyberu);
    mrizka->setPalette(paleta);
}

// Called from the button group, from clicks on a slot's labels and from Left/Right in the grid.
// Out-of-range and disabled slots are ignored.
void Pridat_f::Zvolit_slot(int k)
{
    if (k < 0 || k > 3 || !volby[size_t(k)]->isEnabled())
        return;
    volby[size_t(k)]->setChecked(true);
    pridavani.Zvolit_slot(k);
}

// `rowAt` gives -1 below the last row, and such a row is ignored. The new state is the opposite of
// the row's own: an unmarked row becomes marked and sets `rezim_tazeni` to true, so a following
// drag marks.
void Pridat_f::Prepnout_oznaceni(int r)
{
    if (r < 0 || r >= pridavani.Pocet_radku())
        return;
    rezim_tazeni = !pridavani.Oznaceny(r);
    posledni_tazeny = r;
    pridavani.Nastavit_oznaceni(r, rezim_tazeni);
}

// Without a valid anchor (after a clear it is -1, or rows were removed), only row r is set.
// Otherwise every row from the anchor (exclusive) to r (inclusive) is set. Anchor 2 and r = 5 set
// rows 3, 4 and 5, while r = 0 sets rows 1 and 0. Skipped rows in a fast mouse move are still
// covered.
void Pridat_f::Tahnout_oznaceni(int r)
{
    if (r < 0 || r >= pridavani.Pocet_radku())
        return;
    if (posledni_tazeny < 0 || posledni_tazeny >= pridavani.Pocet_radku()) {
        posledni_tazeny = r;
        pridavani.Nastavit_oznaceni(r, rezim_tazeni);
        return;
    }
    const int krok = r > posledni_tazeny ? 1 : -1;
    for (int i = posledni_tazeny; i != r;) {
        i += krok;
        pridavani.Nastavit_oznaceni(i, rezim_tazeni);
    }
    posledni_tazeny = r;
}

// Each showing starts with no removed rows and no marks. The series state is reset unless the
// showing comes from `Pridani_souboru`, whose series answer must survive.
void Pridat_f::Zobrazit()
{
    pridavani.odebrane.clear();
    pridavani.Zrusit_oznaceni();
    if (!pridavani.pridavani_souboru)
        pridavani.Nastavit_serial(false);
    {
        // Settings may have been changed in the settings dialog meanwhile.
        const QSignalBlocker b1(podle_slozky), b2(nazev_podle_souboru);
        podle_slozky->setChecked(nastaveni.filmy_hledat_podle_nazvu_slozky);
        nazev_podle_souboru->setChecked(nastaveni.nazev_podle_souboru);
    }
    Povolit_tlacitka();
    show();
    raise();
    activateWindow();
    // Rows from files are checked in the grid, while a typed search starts in the search box.
    if (!Radky_ze_souboru())
        hledani->setFocus();
    // Emitted after the window is up. The main window disables itself on it.
    emit zobrazeno();
}

// `pridavani_souboru` stays set through the passes and the search start, so `Zobrazit`, reached
// through `Vyhledat_filmy`, keeps the series choice made here.
void Pridat_f::Pridani_souboru(const QStringList& cesty, bool z_jineho_okna)
{
    if (z_jineho_okna)
        emit povolitHlavniOkno(false);
    pridavani.pridavani_souboru = true;
    pridavani.Zacit_pridavani();
    const Volby_hledani volby_hledani = Volby();
    Opakovat_hledani([&](bool ignorovane) { pridavani.Pruchod_souboru(cesty, volby_hledani, ignorovane); });
    // Only several waiting rows dropped on another window prompt the question. One file, or files
    // dropped on this dialog, use the current series state. A cancelled question clears the model
    // and skips the search.
    bool hledat = pridavani.pocet_cekajicich > 0;
    if (hledat && z_jineho_okna && pridavani.pocet_cekajicich > 1)
        hledat = Zeptat_se_na_serial();
    Oznamit_nelze_pridat();
    if (hledat)
        Vyhledat_filmy();
    else if (z_jineho_okna)
        emit povolitHlavniOkno(true);
    pridavani.pridavani_souboru = false;
    Povolit_tlacitka();
}

// The answer is the index of the pressed button: 0 Storno, 1 Seriál, 2 Filmy, with 0 as default.
// Any other result, closing the box included, clears the model fully.
bool Pridat_f::Zeptat_se_na_serial()
{
    const int volba = otazky().Zobrazit_zpravu(
        nadpis_pridani, QStringLiteral("Jsou vložené soubory filmy nebo seriál?"), Typ_zpravy::otazka,
        {QStringLiteral("Sto&rno"), QStringLiteral("&Seriál"), QStringLiteral("&Filmy")}, 0);
    if (volba == 1 || volba == 2) {
        pridavani.Nastavit_serial(volba == 1);
        return true;
    }
    pridavani.Vycistit(true);
    return false;
}

// Trace: the first pass checks ignored folders. If rows now wait, it stops. If `Nepridan` gives
// `bez_kontroly_slozek`, the next pass runs without the check, and a second such answer stops.
// `znovu` repeats with the check for as long as the user un-ignores items.
void Pridat_f::Opakovat_hledani(const std::function<void(bool ignorovane)>& pruchod)
{
    Dalsi_pruchod kolo = Dalsi_pruchod::zadny;
    for (;;) {
        // The argument is false only in the pass that follows a `bez_kontroly_slozek` answer.
        pruchod(kolo != Dalsi_pruchod::bez_kontroly_slozek);
        if (pridavani.pocet_cekajicich > 0)
            return;
        const Dalsi_pruchod dalsi = Nepridan();
        // A pass without the folder check that again finds only ignored items cannot find more.
        if (dalsi == Dalsi_pruchod::zadny || (dalsi == Dalsi_pruchod::bez_kontroly_slozek && kolo == dalsi))
            return;
        kolo = dalsi;
    }
}

// Turns the model's reason for adding nothing into the next pass and tells the user. Only
// `jen_ignorovane` leads to another pass without asking. `ignorovane_i_v_seznamu` can lead to
// `znovu`. Every other reason ends the passes.
Pridat_f::Dalsi_pruchod Pridat_f::Nepridan()
{
    using N = Pridavani::Nepridano;
    switch (pridavani.Nepridan()) {
    case N::nic: return Dalsi_pruchod::zadny;
    case N::jen_ignorovane: return Dalsi_pruchod::bez_kontroly_slozek;
    case N::ignorovane_i_v_seznamu:
        if (otazky().Zeptat_se(nadpis_pridani,
                               QStringLiteral("Některé soubory se již v seznamu vyskytují, některé jsou ignorovány. "
                                              "Přejete si zjistit více?"),
                               Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano)
            return Dalsi_pruchod::zadny;
        vynechane->Zobrazit();
        // Items the user un-ignored there are searched for again.
        return pridavani.Odskrtnuto_vynechane() ? Dalsi_pruchod::znovu : Dalsi_pruchod::zadny;
    case N::jeden_v_seznamu:
        Oznamit(nadpis_pridani, QStringLiteral("Soubor se již v seznamu vyskytuje u filmu: ") + pridavani.Posledni_film(),
                Typ_zpravy::informace);
        return Dalsi_pruchod::zadny;
    case N::u_vice_filmu:
        if (otazky().Zeptat_se(nadpis_pridani, QStringLiteral("Soubory se již v seznamu vyskytují. Přejete si zjistit více?"),
                               Typ_zpravy::otazka, Tlacitka::ano_ne) == Odpoved::ano)
            vynechane->Zobrazit();
        return Dalsi_pruchod::zadny;
    case N::u_jednoho_filmu:
        Oznamit(nadpis_pridani, QStringLiteral("Soubory se již v seznamu vyskytují u filmu: ") + pridavani.Posledni_film(),
                Typ_zpravy::informace);
        return Dalsi_pruchod::zadny;
    }
    // Reached only for a value outside the listed cases.
    return Dalsi_pruchod::zadny;
}

// The paths follow the message, each on its own line, separated by '\r'.
void Pridat_f::Oznamit_nelze_pridat()
{
    const QStringList cesty = pridavani.Vzit_nelze_pridat();
    if (cesty.isEmpty())
        return;
    Oznamit(nadpis_pridani,
            QStringLiteral("Některé soubory nelze přidat, protože jejich cesta obsahuje znak \"|\":") + u'\r' + cesty.join(u'\r'),
            Typ_zpravy::informace);
}

// Only adds the row. No search starts here.
void Pridat_f::Pridani_souboru_automaticky(const QString& cesta, const QString& nazev)
{
    pridavani.Pridani_souboru_automaticky(cesta, nazev);
}

// Files dropped on the main window reach this point with the dialog hidden, so it is shown first.
// `soubory` marks the search as file-based for `Po_uloze`. If the job does not start, the dialog
// is enabled again here; otherwise `Po_uloze` does it.
void Pridat_f::Vyhledat_filmy()
{
    Oznamit_nelze_pridat();
    if (pridavani.pridavani_souboru && !isVisible())
        Zobrazit();
    setEnabled(false);
    pridavani.soubory = true;
    if (!Spustit_hledani(true)) {
        setEnabled(true);
        Povolit_tlacitka();
    }
}

// An empty location skips the scan but still searches existing rows. A relative path is made
// absolute against the current directory before the scan.
void Pridat_f::Prohledat()
{
    const QString misto = umisteni->text();
    if (!misto.isEmpty() && !QFileInfo(misto).isDir()) {
        Oznamit(QStringLiteral("Prohledávání složky"), QStringLiteral("Daná složka neexistuje."), Typ_zpravy::chyba);
        umisteni->setFocus();
        return;
    }
    if (!misto.isEmpty()) {
        pridavani.Zacit_pridavani();
        const QString slozka = QDir(misto).absolutePath();
        const Volby_hledani volby_hledani = Volby();
        Opakovat_hledani([&](bool ignorovane) { pridavani.Pruchod_slozky(slozka, volby_hledani, ignorovane); });
        Oznamit_nelze_pridat();
    }
    if (pridavani.Pocet_radku() > 0)
        Vyhledat_filmy();
    else
        Povolit_tlacitka();
}

// Also reached by Enter in the search box, so the button's state is checked here too.
// `Pripravit_hledani` returning false starts nothing.
void Pridat_f::Vyhledat()
{
    if (!tl_vyhledat->isEnabled() || !pridavani.Pripravit_hledani(hledani->text()))
        return;
    tl_dalsi->setEnabled(false);
    setEnabled(false);
    if (!Spustit_hledani(false)) {
        setEnabled(true);
        Povolit_tlacitka();
    }
}

// Focus goes back to the grid only while rows remain, since an empty grid is disabled.
void Pridat_f::Odebrat()
{
    pridavani.Odebrat();
    Povolit_tlacitka();
    if (mrizka->isEnabled())
        mrizka->setFocus();
}

// Focus moves to the first slot, where the new results appear.
void Pridat_f::Dalsi_vysledky()
{
    if (!tl_dalsi->isEnabled())
        return;
    pridavani.Nacist_dalsi_vysledky();
    volby[0]->setFocus();
    Povolit_tlacitka();
}

// On success the dialog stays disabled until `Po_uloze`. A job that did not start leaves it usable
// at once.
void Pridat_f::Pridat_soubory(bool zavrit)
{
    setEnabled(false);
    pridavani.Vybrat_radek(0);
    if (!Spustit_pridani(zavrit)) {
        setEnabled(true);
        Povolit_tlacitka();
    }
}

// Hiding first makes `Po_uloze` find the dialog invisible and start over. The non-spontaneous hide
// also emits `zavreno`.
void Pridat_f::Zavrit_a_pridat()
{
    hide();
    Pridat_soubory(true);
}

// Escape and the window's close button reach this through `reject`. While a job runs, its rows are
// kept, because the job still uses them.
void Pridat_f::Zavrit()
{
    hledani->clear();
    if (!uloha.Bezi() && pridavani.Pocet_radku() > 0)
        pridavani.Vycistit(true);
    hide();
}

// The picker starts at the typed folder if it exists, or at the current directory otherwise. An
// empty result means it was cancelled.
void Pridat_f::Vybrat_slozku()
{
    const QString text = umisteni->text();
    const QString zacatek = !text.isEmpty() && QFileInfo(text).isDir() ? text : QDir::currentPath();
    const QString slozka = otazky().Slozka_k_vyberu(zacatek, QStringLiteral("Vybrat umístění"),
                                                       QStringLiteral("Vyberte umístění filmů:"));
    if (slozka.isEmpty())
        return;
    umisteni->setText(QDir::toNativeSeparators(slozka));
    if (tl_prohledat->isEnabled())
        tl_prohledat->setFocus();
}

bool Pridat_f::Spustit_hledani(bool davka) { return uloha.Spustit_hledani(davka); }

bool Pridat_f::Spustit_pridani(bool zavrit) { return uloha.Spustit_pridani_z_dialogu(zavrit); }

// The dialog is enabled after every job kind, but only the searches and adding change the rows and
// focus.
void Pridat_f::Po_uloze(Druh_ulohy druh)
{
    setEnabled(true);
    nic_nenalezeno->hide();
    // Updates and the names of a film leave the dialog's rows alone.
    if (druh == Druh_ulohy::aktualizace_vse || druh == Druh_ulohy::aktualizace_oznacene || druh == Druh_ulohy::nazvy)
        return;
    Povolit_tlacitka();
    if (druh == Druh_ulohy::hledani_davka || druh == Druh_ulohy::hledani_jedno) {
        // A typed-name search (not `soubory`) that leaves nothing addable clears only partly and
        // shows the note instead of an empty result.
        if (druh == Druh_ulohy::hledani_jedno && !pridavani.soubory && !pridavani.Lze_pridat()) {
            pridavani.Vycistit(false);  // a typed name that found nothing
            nic_nenalezeno->show();
        }
        if (druh == Druh_ulohy::hledani_davka && pridavani.Pocet_radku() > 0) {
            // The first results are checked from the top; later searches keep the user's place.
            if (vybrat_prvni)
                pridavani.Vybrat_radek(0);
            vybrat_prvni = false;
            mrizka->setFocus();
        }
        pridavani.Zmenit();
        if (druh == Druh_ulohy::hledani_jedno) {
            if (volby[0]->isEnabled())
                volby[0]->setFocus();
            else
                hledani->setFocus();
        }
        Povolit_tlacitka();
        return;
    }
    // After adding, a hidden dialog, or one whose files are all added, starts over.
    if (!isVisible() || (pridavani.soubory && pridavani.Pocet_radku() == 0)) {
        pridavani.Vycistit(true);
        umisteni->clear();
        hledani->clear();
    } else if (!pridavani.soubory) {
        hledani->setFocus();
    }
    Povolit_tlacitka();
}

// The keypad modifier is dropped, so keypad Enter acts like Return. Every Enter counts as taken,
// even with other modifiers such as Alt, so none reaches the dialog's default button.
bool Pridat_f::Klavesa_enter(const QKeyEvent* e)
{
    if (!Je_enter(e))
        return false;
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::ShiftModifier) {
        if (tl_pridat->isEnabled())
            Pridat_soubory(false);
    } else if (m == Qt::ControlModifier) {
        if (tl_dalsi->isEnabled())
            Dalsi_vysledky();
    } else if (m == Qt::NoModifier) {
        if (tl_zavrit_a_pridat->isEnabled())
            Zavrit_a_pridat();
    }
    return true;
}

// Keys not taken here (Up, Down, Page keys) go on to the view and move the current row.
bool Pridat_f::Klavesa_mrizky(QKeyEvent* e)
{
    if (Klavesa_enter(e))
        return true;
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Space: hledani->setFocus(); return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The slots, not the columns: the row stays.
        const int k = pridavani.Sousedni_slot(e->key() == Qt::Key_Left ? -1 : 1);
        if (k >= 0)
            Zvolit_slot(k);
        return true;
    }
    case Qt::Key_Delete:
        if (tl_odebrat->isEnabled())
            Odebrat();
        return true;
    case Qt::Key_Insert:
        // Holding the key does not flip the mark back and forth.
        if (!e->isAutoRepeat())
            Prepnout_oznaceni(pridavani.Aktualni_radek());
        return true;
    case Qt::Key_A:
        if (m == Qt::ControlModifier) {
            pridavani.Oznacit_vse();
            return true;
        }
        return false;
    case Qt::Key_Q:
        if (m == Qt::ControlModifier) {
            pridavani.Zrusit_oznaceni();
            return true;
        }
        return false;
    default: return false;
    }
}

// A paste of files is tried first for every filtered widget. When the clipboard holds no URLs, the
// key goes on, so ordinary text pasting in the fields still works.
bool Pridat_f::Klavesa(QObject* objekt, QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) && Vlozit_ze_schranky())
        return true;
    if (objekt == mrizka)
        return Klavesa_mrizky(e);
    // On a radio button, Enter acts as in the grid and Space returns to the grid. Other keys stay
    // with the button.
    for (QRadioButton* volba : volby) {
        if (objekt != volba)
            continue;
        if (Klavesa_enter(e))
            return true;
        if (e->key() == Qt::Key_Space) {
            mrizka->setFocus();
            return true;
        }
        return false;
    }
    // Enter in the filter or extensions field moves on to the location rather than starting
    // anything.
    if ((objekt == filtr || objekt == koncovky) && Je_enter(e)) {
        umisteni->setFocus();
        return true;
    }
    if (objekt == umisteni && Je_enter(e)) {
        Prohledat();
        return true;
    }
    if (objekt == hledani && Je_enter(e)) {
        Vyhledat();
        return true;
    }
    return false;
}

// Order matters: key presses are handled first for every watched object, then the mouse on the
// grid's viewport, then clicks on the slot labels.
bool Pridat_f::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (udalost->type() == QEvent::KeyPress) {
        // A key taken here must not travel on to the dialog.
        const bool zpracovano = Klavesa(objekt, static_cast<QKeyEvent*>(udalost));
        if (zpracovano)
            udalost->accept();
        return zpracovano;
    }
    if (objekt == mrizka->viewport()) {
        // The double click is handled too, so a quick second right click toggles again instead of
        // being lost.
        if (udalost->type() == QEvent::MouseButtonPress || udalost->type() == QEvent::MouseButtonDblClick) {
            const auto* e = static_cast<QMouseEvent*>(udalost);
            if (e->button() == Qt::RightButton) {
                Prepnout_oznaceni(mrizka->rowAt(int(e->position().y())));
                return true;
            }
        } else if (udalost->type() == QEvent::MouseMove) {
            const auto* e = static_cast<QMouseEvent*>(udalost);
            // A move with the right button held drags the marking across the rows it passes.
            if (e->buttons() & Qt::RightButton) {
                Tahnout_oznaceni(mrizka->rowAt(int(e->position().y())));
                return true;
            }
        }
        return false;
    }
    // Only presses are taken, so releases and other events still reach the labels.
    if (udalost->type() == QEvent::MouseButtonPress) {
        // Clicking a slot's name or info chooses it like its radio button.
        for (int k = 0; k < 4; ++k)
            if (objekt == nazvy[size_t(k)] || objekt == informace[size_t(k)]) {
                Zvolit_slot(k);
                return true;
            }
    }
    return QDialog::eventFilter(objekt, udalost);
}

// Catches a paste when the focus is on a widget without the filter, such as a button.
void Pridat_f::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) && Vlozit_ze_schranky()) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Pridat_f::reject() { Zavrit(); }

// A spontaneous hide, such as minimising by the system, does not count as closing. Only a hide by
// the program drops the removed rows into the ignore list (when the box is checked) and emits
// `zavreno`.
void Pridat_f::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (e->spontaneous())
        return;
    if (ignorovat_odebrane->isChecked())
        pridavani.Ignorovat_odebrane();
    emit zavreno();
}

void Pridat_f::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Minimising the dialog minimises the main window as well.
    if (e->type() == QEvent::WindowStateChange && isMinimized()) {
        // A running job refers to rows by their places: the main window stays disabled meanwhile.
        if (!uloha.Bezi())
            emit povolitHlavniOkno(true);
        if (QWidget* hlavni = parentWidget())
            hlavni->window()->showMinimized();
    }
}

void Pridat_f::dragEnterEvent(QDragEnterEvent* e)
{
    // Only drags that carry URLs are accepted, and none while a job runs.
    if (e->mimeData()->hasUrls() && !uloha.Bezi())
        e->acceptProposedAction();
}

void Pridat_f::dropEvent(QDropEvent* e)
{
    if (uloha.Bezi())
        return;
    Vlozit_soubory(e->mimeData()->urls());
    e->acceptProposedAction();
}

// Returns true whenever the clipboard has URLs, even when a running job keeps them from being
// added, so the paste key is still taken.
bool Pridat_f::Vlozit_ze_schranky()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasUrls())
        return false;
    if (!uloha.Bezi())
        Vlozit_soubory(data->urls());
    return true;
}

// Non-local URLs are skipped, and the paths get the platform's separators. With several files, a
// ".xls" among them is passed on like the rest.
void Pridat_f::Vlozit_soubory(const QList<QUrl>& adresy)
{
    QStringList cesty;
    for (const QUrl& a : adresy)
        if (a.isLocalFile())
            cesty << QDir::toNativeSeparators(a.toLocalFile());
    if (cesty.isEmpty())
        return;
    // A list file is opened by the main window, not added.
    if (cesty.size() == 1 && cesty.first().endsWith(QLatin1String(".xls")))
        return;
    // False: the files came to this dialog, so the main window's state is left alone.
    Pridani_souboru(cesty, false);
}
