/*
 * Builds a dialog with two tabs. "Tabulky" holds the summary beside five frequency tables, with
 * filter boxes over directors and actors, and "Grafy" holds the charts. Otevrit asks the callback
 * for the shown films and computes the statistics at once. It fills every table but the actors,
 * opens the window, then starts the background actor count. Prijmout_herce fills the actor table
 * and completes the summary's actor line when the count arrives. done aborts the count and empties
 * every table, box and the summary before emitting zavreno.
 */
#include "browse/statistika_f.h"

#include "browse/grafy_f.h"
#include "browse/model_cetnosti.h"
#include "browse/tcetnosti_hercu.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One entry per table, indexed by the Tabulka enumerators, so both orders must stay the same.
struct Popis_tabulky {
    const char* zahlavi;
    const char* jmeno;
    bool s_napovedou;
};

// In the order of Statistika_f::Tabulka.
constexpr Popis_tabulky tabulky[] = {
    {"Žánr", "zanry", false}, {"Země", "zeme", false}, {"Režisér", "reziseri", true},
    {"Herec", "herci", true}, {"Rok", "roky", false},
};

}  // namespace

Statistika_f::Statistika_f(std::function<Zobrazene_filmy()> z, QWidget* rodic)
    : QDialog(rodic), zobrazene(std::move(z)), souhrn(new QPlainTextEdit(this)), stranky(new QTabWidget(this)),
      grafy(new Grafy_f(this)), pocitani(new Tcetnosti_hercu(
                                    [this] {
                                        const Zobrazene_filmy f = zobrazene();
                                        return Bunky_hercu(*f.filmy, f.radky);
                                    },
                                    this))
{
    setWindowTitle(QStringLiteral("Statistika"));
    souhrn->setObjectName(QStringLiteral("souhrn"));
    souhrn->setReadOnly(true);
    QFont pismo = souhrn->font();
    pismo.setPixelSize(13);
    souhrn->setFont(pismo);
    souhrn->setMinimumWidth(300);
    // With Ignored width, the grid's stretch factors rather than the content divide the width.
    souhrn->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);

    // The filter boxes in the first row over their tables, the summary beside all of them.
    auto* tabulky_stranka = new QWidget(stranky);
    auto* mrizka = new QGridLayout(tabulky_stranka);
    // The summary spans both grid rows in column 0; table t sits in row 1, column t+1, under its
    // filter box, if any.
    mrizka->addWidget(souhrn, 0, 0, 2, 1);
    mrizka->setColumnStretch(0, 3);
    for (int t = 0; t < pocet_tabulek; ++t) {
        const Popis_tabulky& p = tabulky[t];
        const QString jmeno = QString::fromLatin1(p.jmeno);
        modely[t] = new Model_cetnosti(QString::fromUtf8(p.zahlavi), p.s_napovedou, this);
        auto* v = new QTableView(tabulky_stranka);
        pohledy[t] = v;
        v->setObjectName(jmeno);
        v->setModel(modely[t]);
        v->verticalHeader()->hide();
        v->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        v->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        v->setMinimumWidth(140);
        // Every table starts sorted by its count, highest first.
        v->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        v->setSortingEnabled(true);
        if (t == reziseri || t == herci) {
            auto* box = new QLineEdit(tabulky_stranka);
            box->setObjectName(QStringLiteral("filtr_") + jmeno);
            connect(box, &QLineEdit::textChanged, this, [this, box, t](const QString& text) {
                // The tooltip shows the whole filter text, even when the box is too narrow.
                box->setToolTip(text);
                modely[t]->Filtrovat(text);
            });
            (t == reziseri ? filtr_reziseru : filtr_hercu) = box;
            mrizka->addWidget(box, 0, t + 1);
        }
        mrizka->addWidget(v, 1, t + 1);
        // The summary and the director, actor and country tables stretch 3, and the genre and year
        // tables 2.
        mrizka->setColumnStretch(t + 1, t == zanry || t == roky ? 2 : 3);
    }
    stranky->addTab(tabulky_stranka, QStringLiteral("Tabulky"));
    stranky->addTab(grafy, QStringLiteral("Grafy"));

    auto* tlacitka = new QDialogButtonBox(this);
    auto* zavrit = tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::AcceptRole);
    zavrit->setObjectName(QStringLiteral("Zavřít"));
    zavrit->setDefault(true);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(stranky);
    l->addWidget(tlacitka);
    resize(1180, 640);

    connect(pocitani, &Tcetnosti_hercu::spocitano, this, &Statistika_f::Prijmout_herce);
    connect(grafy, &Grafy_f::rokyVybrany, this, [this](int od, int az) {
        emit rokyVybrany(od, az);
        accept();
    });
}

Statistika_f::~Statistika_f() = default;

void Statistika_f::Otevrit()
{
    const Zobrazene_filmy f = zobrazene();
    Statistika s = Spocitat_statistiku(*f.filmy, f.radky, f.hd, f.serial);
    radky_souhrnu = s.souhrn;
    souhrn->setPlainText(radky_souhrnu.join(u'\n'));
    // The actor slot is null, so that table stays empty until the count arrives.
    const Cetnosti* obsah[pocet_tabulek] = {&s.zanry, &s.zeme, &s.reziseri, nullptr, &s.roky};
    for (int t = 0; t < pocet_tabulek; ++t) {
        // The sort is reset each opening, so a column the user sorted last time does not carry
        // over.
        pohledy[t]->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        modely[t]->Nastavit(obsah[t] ? *obsah[t] : Cetnosti{});
    }
    grafy->Nastavit(s.roky, s.zanry);
    stranky->setCurrentIndex(0);
    emit zobrazeno();
    // open() returns at once, so the count starts with the window already visible, which
    // Prijmout_herce checks.
    open();
    pocitani->Spustit();
}

void Statistika_f::Prijmout_herce(const Cetnosti& herci)
{
    // A result arriving after the dialog closed is dropped.
    if (!isVisible())
        return;
    setEnabled(false);
    modely[Tabulka::herci]->Nastavit(herci);
    // If the line is already filled, the summary text is unchanged.
    Doplnit_pocet_hercu(radky_souhrnu, int(herci.size()));
    souhrn->setPlainText(radky_souhrnu.join(u'\n'));
    setEnabled(true);
}

void Statistika_f::done(int vysledek)
{
    // The count is aborted first, then the tables, filters and summary are emptied; QDialog::done
    // hides the window before zavreno is emitted.
    pocitani->Prerusit();
    for (Model_cetnosti* m : modely)
        m->Nastavit({});
    filtr_reziseru->clear();
    filtr_hercu->clear();
    souhrn->clear();
    radky_souhrnu.clear();
    QDialog::done(vysledek);
    emit zavreno();
}
