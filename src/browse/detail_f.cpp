/*
 * Shows the film on the chosen table row: title, actors, plot, note, files, poster and buttons for
 * its ČSFD and IMDb pages. Obnovit_detail fills every part from the row's cells and keeps the row
 * in `radek`. `radek` is -1 while widgets are loaded and when no film is shown; note edits reach
 * the table only when it is not. Actors show either as a one-line list here or in the attached
 * Herci_f side bar, chosen by the `herci_s_fotkami` setting. Setting changes go through
 * spravce_nastaveni.Zmenit for the `detail` area.
 */
#include "browse/detail_f.h"

#include "browse/detail_pravidla.h"
#include "browse/herci_f.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/adresa_csfd.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/datova_slozka.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <algorithm>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Minimum widths of the note box and the files box, in pixels, beside the splitter.
constexpr int min_sirka_poznamky = 29;
constexpr int min_sirka_souboru = 257;
constexpr int trvani_napovedy_hercu = 30000;  // ms; the hint may hold many names

// A double click on the handle puts the note box's default width back.
class Uchyt : public QSplitterHandle {
public:
    Uchyt(Qt::Orientation o, QSplitter* rodic, std::function<void()> dvojklik)
        : QSplitterHandle(o, rodic), pri_dvojkliku(std::move(dvojklik)) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            pri_dvojkliku();
    }

private:
    std::function<void()> pri_dvojkliku;
};

// The handle exists as soon as the second widget is added, before the constructor sets
// `pri_dvojkliku`. The handle therefore reads the member at each double click and does nothing
// while it is empty.
class Rozdelovac : public QSplitter {
public:
    using QSplitter::QSplitter;
    std::function<void()> pri_dvojkliku;

protected:
    QSplitterHandle* createHandle() override
    {
        return new Uchyt(orientation(), this, [this] {
            if (pri_dvojkliku)
                pri_dvojkliku();
        });
    }
};

}  // namespace

Detail_f::Detail_f(Seznam& seznam_, Spravce_nastaveni& nastaveni_, QWidget* rodic)
    : QWidget(rodic),
      seznam(seznam_),
      spravce_nastaveni(nastaveni_),
      nastaveni(*nastaveni_),
      nazev(new QLabel(this)),
      plakat(new QLabel(this)),
      popisek_hraji(new QLabel(QStringLiteral("Hrají:"), this)),
      radek_hercu(new QLabel(this)),
      prepnout_herce(new QPushButton(this)),
      obsah(new QPlainTextEdit(this)),
      popisek_poznamky(new QLabel(QStringLiteral("Poznámka:"), this)),
      poznamka(new QLineEdit(this)),
      soubory(new QComboBox(this)),
      rozdelovac(new Rozdelovac(Qt::Horizontal, this)),
      csfd(new Tlacitko_stranky(QStringLiteral("ČSFD"), this)),
      imdb(new Tlacitko_stranky(QStringLiteral("IMDb"), this))
{
    // Opening an address goes through this member. By default it hands the URL to the desktop's
    // handler.
    otevrit_adresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    setObjectName(QStringLiteral("detail_f"));
    nazev->setObjectName(QStringLiteral("nazev_filmu"));
    plakat->setObjectName(QStringLiteral("plakat"));
    popisek_hraji->setObjectName(QStringLiteral("popisek_hraji"));
    radek_hercu->setObjectName(QStringLiteral("radek_hercu"));
    prepnout_herce->setObjectName(QStringLiteral("prepnout_herce"));
    obsah->setObjectName(QStringLiteral("obsah"));
    popisek_poznamky->setObjectName(QStringLiteral("popisek_poznamky"));
    poznamka->setObjectName(QStringLiteral("poznamka"));
    soubory->setObjectName(QStringLiteral("soubory"));
    rozdelovac->setObjectName(QStringLiteral("rozdelovac_poznamky"));
    csfd->setObjectName(QStringLiteral("csfd_filmu"));
    imdb->setObjectName(QStringLiteral("imdb_filmu"));

    QFont tucne = nazev->font();
    tucne.setBold(true);
    tucne.setPixelSize(15);
    nazev->setFont(tucne);
    // A long title is ignored by the layout's width, so it never widens the panel.
    nazev->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Cell texts are shown as they are, never read as markup.
    nazev->setTextFormat(Qt::PlainText);
    radek_hercu->setTextFormat(Qt::PlainText);

    plakat->setFixedSize(128, 180);
    plakat->setScaledContents(true);
    plakat->hide();

    radek_hercu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    radek_hercu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    radek_hercu->setToolTipDuration(trvani_napovedy_hercu);

    obsah->setReadOnly(true);
    obsah->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both the plot box and its viewport are watched, so hovering over the plot is tracked
    // whichever gets the Enter and Leave events.
    obsah->viewport()->installEventFilter(this);
    obsah->installEventFilter(this);

    poznamka->installEventFilter(this);
    connect(poznamka, &QLineEdit::textChanged, this, &Detail_f::Zmena_poznamky);
    connect(poznamka, &QLineEdit::returnPressed, this, &Detail_f::vratitFokus);

    soubory->setToolTip({});
    soubory->installEventFilter(this);
    soubory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    soubory->setMinimumWidth(min_sirka_souboru);
    poznamka->setMinimumWidth(min_sirka_poznamky);

    rozdelovac->addWidget(poznamka);
    rozdelovac->addWidget(soubory);
    rozdelovac->setChildrenCollapsible(false);
    rozdelovac->setStretchFactor(0, 0);
    rozdelovac->setStretchFactor(1, 1);
    // The cast is valid because `rozdelovac` was created as a Rozdelovac. A double click sets the
    // stored width change to 0 and restores the default split.
    static_cast<Rozdelovac*>(rozdelovac)->pri_dvojkliku = [this] {
        spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::detail, [](Nastaveni_programu& n) { n.poznamka_zmena_sirky = 0; });
        Vychozi_sirka_poznamky();
    };
    connect(rozdelovac, &QSplitter::splitterMoved, this, &Detail_f::Posun_rozdelovace);

    connect(prepnout_herce, &QPushButton::clicked, this, &Detail_f::Prepnout_herce);
    connect(csfd, &QPushButton::clicked, this, [this] { Otevrit(Adresa_CSFD_filmu()); });
    connect(imdb, &QPushButton::clicked, this, [this] { Otevrit(Adresa_IMDb_filmu()); });
    connect(csfd, &Tlacitko_stranky::pravyKlik, this,
            [this] { QGuiApplication::clipboard()->setText(Adresa_CSFD_filmu()); });
    connect(imdb, &Tlacitko_stranky::pravyKlik, this, [this] {
        if (radek >= 0)
            QGuiApplication::clipboard()->setText(Adresa_IMDb_ke_kopirovani(seznam.tabulka.Bunka(radek, Sloupec::url)));
    });

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(4);
    hlavni->addWidget(nazev);
    auto* telo = new QHBoxLayout;
    telo->addWidget(plakat, 0, Qt::AlignTop);
    auto* prave = new QVBoxLayout;
    auto* herci_radek = new QHBoxLayout;
    herci_radek->addWidget(popisek_hraji, 0, Qt::AlignTop);
    herci_radek->addWidget(radek_hercu, 1);
    herci_radek->addWidget(prepnout_herce, 0, Qt::AlignTop);
    prave->addLayout(herci_radek);
    prave->addWidget(obsah, 1);
    auto* dole = new QHBoxLayout;
    dole->addWidget(popisek_poznamky);
    dole->addWidget(rozdelovac, 1);
    dole->addWidget(csfd);
    dole->addWidget(imdb);
    prave->addLayout(dole);
    telo->addLayout(prave, 1);
    hlavni->addLayout(telo, 1);

    Vychozi_sirka_poznamky();
    Nastavit_stav_herce();
    // Starts with no film shown: labels hidden, boxes disabled, buttons off.
    Obnovit_detail(-1);
}

void Detail_f::Pripojit_postranni_listu(Herci_f* lista)
{
    herci = lista;
    Nastavit_stav_herce();
}

bool Detail_f::Herci_otevreni() const { return nastaveni.herci_s_fotkami; }

void Detail_f::Nastavit_stav_herce()
{
    const bool otevreno = nastaveni.herci_s_fotkami;
    prepnout_herce->setText(otevreno ? QStringLiteral("H&rají <<") : QStringLiteral("H&rají >>"));
    prepnout_herce->setToolTip(otevreno ? QStringLiteral("Zavře postranní lištu s fotkami herců")
                                        : QStringLiteral("Otevře postranní lištu s fotkami herců"));
    // The line is hidden, not emptied: its place goes to the plot box.
    popisek_hraji->setVisible(!otevreno && radek >= 0);
    radek_hercu->setVisible(!otevreno);
    if (herci)
        herci->setVisible(otevreno);
}

void Detail_f::Prepnout_herce()
{
    // The setting is toggled first, because Nastavit_stav_herce and Obnovit_detail both read it.
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::detail, [](Nastaveni_programu& n) { n.herci_s_fotkami = !n.herci_s_fotkami; });
    Nastavit_stav_herce();
    // The actors line's width decides how many names it shows; lay it out before filling it.
    layout()->activate();
    Obnovit_detail(radek);
    emit postranniListaPrepnuta(nastaveni.herci_s_fotkami);
}

void Detail_f::Obnovit_detail(int radek_tabulky)
{
    const Tabulka_filmu& t = seznam.tabulka;
    const int predtim = radek;
    // While the note box is loaded no row is current, so loading never writes the note back.
    radek = -1;
    const bool film = radek_tabulky >= 0 && radek_tabulky < t.Pocet_filmu();
    // Another film (a filter or a save may bring one): what the user goes on typing must not land
    // in its note.
    if (radek_tabulky != predtim && poznamka->hasFocus())
        emit vratitFokus();
    // Without a film there is nothing to read or to note: the labels go and the boxes rest.
    popisek_hraji->setVisible(film && !nastaveni.herci_s_fotkami);
    // The "Hrají:" label shows only for a film without the side bar, where the line of names takes
    // its place.
    popisek_poznamky->setVisible(film);
    obsah->setEnabled(film);
    poznamka->setEnabled(film);
    if (!film) {
        nazev->clear();
        if (herci)
            herci->Vyprazdnit();
        radek_hercu->clear();
        radek_hercu->setToolTip({});
        obsah->clear();
        poznamka->clear();
        poznamka->setToolTip({});
        soubory->clear();
        soubory->setToolTip({});
        soubory->setEnabled(false);
        plakat->hide();
        plakat->clear();
        csfd->setEnabled(false);
        imdb->setEnabled(false);
        emit obnoveno();
        return;
    }

    nazev->setText(t.Bunka(radek_tabulky, Sloupec::title));

    const QString& bunka_hercu = t.Bunka(radek_tabulky, Sloupec::actors);
    if (herci) {
        herci->Vyprazdnit();
        if (!bunka_hercu.isEmpty() && nastaveni.herci_s_fotkami)
            herci->Nastavit_herce(bunka_hercu);
    }

    obsah->setPlainText(t.Bunka(radek_tabulky, Sloupec::content));
    // The same film again keeps the caret and the undo steps of a note being typed.
    if (radek_tabulky != predtim || poznamka->text() != t.Bunka(radek_tabulky, Sloupec::note))
        poznamka->setText(t.Bunka(radek_tabulky, Sloupec::note));
    poznamka->setToolTip(poznamka->text());
    // `radek` is set only after the note is loaded. textChanged from setText therefore finds -1
    // and writes nothing back.
    radek = radek_tabulky;

    Naplnit_soubory();
    Nacist_plakat();
    // How many names fit depends on the line's width once the poster has taken its place.
    layout()->activate();
    Naplnit_radek_hercu();

    const QString& url = t.Bunka(radek, Sloupec::url);
    csfd->setEnabled(!url.isEmpty());
    // The IMDb button is enabled only when the `url` cell holds a ";".
    imdb->setEnabled(url.contains(QLatin1Char(';')));
    emit obnoveno();
}

void Detail_f::Naplnit_radek_hercu()
{
    // With no row, or with the side bar open, an empty cell is passed, and the line and its
    // tooltip come out for that empty cell. Otherwise Radek_hercu_pro fits the actors to the
    // label's current width.
    const QString bunka = radek >= 0 && !nastaveni.herci_s_fotkami ? seznam.tabulka.Bunka(radek, Sloupec::actors) : QString();
    const Radek_hercu r = Radek_hercu_pro(bunka, radek_hercu->width());
    radek_hercu->setText(r.text);
    radek_hercu->setToolTip(r.napoveda);
}

void Detail_f::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A wider or narrower panel (the window, the side bar) fits other names in the line.
    if (radek >= 0)
        Naplnit_radek_hercu();
}

void Detail_f::Naplnit_soubory()
{
    soubory->clear();
    const QStringList polozky = Polozky_souboru(seznam.tabulka.Bunka(radek, Sloupec::files),
                                                nastaveni.zobrazovat_cestu, nastaveni.zobrazovat_velikost);
    if (polozky.isEmpty()) {
        soubory->setToolTip({});
        soubory->setEnabled(false);
        return;
    }
    soubory->addItems(polozky);
    soubory->setCurrentIndex(0);
    soubory->setEnabled(true);
    QString napoveda = polozky.join(QLatin1Char('\n'));
    // Trailing blanks are cut so the tooltip ends on its last item.
    while (!napoveda.isEmpty() && napoveda.back().isSpace())
        napoveda.chop(1);
    soubory->setToolTip(napoveda);
}

void Detail_f::Odebrat_soubor(bool smazat)
{
    if (radek < 0 || soubory->count() == 0)
        return;
    const int r = radek;
    Vymazat_soubor(seznam, nastaveni, r, soubory->currentIndex(), smazat);
    // The same row is reloaded, so the combo, its tooltip and the other parts show the row as
    // Vymazat_soubor left it.
    Obnovit_detail(r);
}

void Detail_f::Nacist_plakat()
{
    const QString& jmeno = seznam.tabulka.Bunka(radek, Sloupec::poster);
    QPixmap obrazek;
    if (!jmeno.isEmpty()) {
        // Posters live in the data folder's "obrázky/" folder. A missing file or one that fails to
        // load leaves the pixmap null and the poster hidden.
        const QString cesta = Datova_slozka() + QStringLiteral("obrázky/") + jmeno;
        if (QFileInfo(cesta).isFile())
            obrazek.load(cesta);
    }
    if (obrazek.isNull()) {
        plakat->hide();
        plakat->clear();
    } else {
        plakat->setPixmap(obrazek);
        plakat->show();
    }
}

void Detail_f::Zmena_poznamky(const QString& text)
{
    poznamka->setToolTip(text);
    // No row, or the cell already holding this text, writes nothing. Loading a note never marks
    // the list as changed.
    if (radek < 0 || seznam.tabulka.Bunka(radek, Sloupec::note) == text)
        return;
    seznam.tabulka.Nastavit_bunku(radek, Sloupec::note, text);
    seznam.Prepnout_zmeneno(true, radek);
}

void Detail_f::MemoScroll(int smer)
{
    QScrollBar* posuvnik = obsah->verticalScrollBar();
    // The step is one more than the document's line count, times the single step. With 9 lines and
    // a single step of 3 it moves 30; `smer` 0 scrolls down and any other value scrolls up.
    const int radku = obsah->document()->lineCount() + 1;
    const int krok = radku * posuvnik->singleStep();
    posuvnik->setValue(posuvnik->value() + (smer == 0 ? krok : -krok));
}

QString Detail_f::Adresa_CSFD_filmu() const
{
    return radek < 0 ? QString() : Adresa_CSFD(seznam.tabulka.Radek(radek));
}

QString Detail_f::Adresa_IMDb_filmu() const
{
    return radek < 0 ? QString() : Adresa_IMDb(seznam.tabulka.Bunka(radek, Sloupec::url));
}

void Detail_f::Otevrit(const QString& adresa)
{
    // Only web pages: an address from a list made elsewhere must not open a local file or program.
    const QUrl url(adresa);
    if (url.scheme() != u"https" && url.scheme() != u"http")
        return;
    otevrit_adresu(url);
    emit vratitFokus();
}

void Detail_f::Nastavit_vychozi_sirku_poznamky(int sirka)
{
    sirka_poznamky = sirka;
    Vychozi_sirka_poznamky();
}

void Detail_f::Vychozi_sirka_poznamky()
{
    // The total is never less than the note's width plus the files box's minimum and the handle.
    // Note 100, handle 5 and a splitter 300 wide give max(300, 362) = 362, so the sizes are {100,
    // 257}.
    const int celkem = qMax(rozdelovac->width(), sirka_poznamky + min_sirka_souboru + rozdelovac->handleWidth());
    rozdelovac->setSizes({sirka_poznamky, celkem - sirka_poznamky - rozdelovac->handleWidth()});
}

void Detail_f::Posun_rozdelovace()
{
    const int sirka = rozdelovac->sizes().value(0);
    // A note dragged to its minimum width snaps back to the default. Any other width is stored as
    // its difference from the default.
    if (sirka <= min_sirka_poznamky) {
        Vychozi_sirka_poznamky();
        return;
    }
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::detail,
                             [zmena = sirka - sirka_poznamky](Nastaveni_programu& n) { n.poznamka_zmena_sirky = zmena; });
}

bool Detail_f::eventFilter(QObject* o, QEvent* e)
{
    if (o == obsah->viewport() || o == obsah) {
        // A Leave from the viewport onto the plot box's own frame or scroll bar keeps the flag set
        // while the box is still under the pointer.
        if (e->type() == QEvent::Enter)
            mys_nad_obsahem = true;
        else if (e->type() == QEvent::Leave && !obsah->underMouse())
            mys_nad_obsahem = false;
    } else if (o == soubory && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            // Delete removes the selected file from the row; Shift+Delete passes `smazat` as true.
            Odebrat_soubor(k->modifiers() & Qt::ShiftModifier);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            emit prehrat();
            return true;
        }
    } else if (o == soubory && e->type() == QEvent::MouseButtonDblClick) {
        // The first click has opened the list; the double click plays the file it shows.
        soubory->hidePopup();
        emit prehrat();
        return true;
    } else if (o == poznamka && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste)) {
            const QString schranka = QGuiApplication::clipboard()->text();
            // The main window adds a film from a pasted address; the note keeps its text.
            if (schranka.startsWith(QLatin1String("https://")) || schranka.startsWith(QLatin1String("http://"))) {
                emit vlozeniAdresy();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

int Detail_f::Index_souboru() const { return soubory->currentIndex(); }

void Detail_f::Posunout_soubor(int smer)
{
    if (!soubory->isEnabled())
        return;
    // The box is enabled only when Naplnit_soubory added items, so the count is at least 1 here
    // and the index stays within 0 and count − 1.
    soubory->setCurrentIndex(std::clamp(soubory->currentIndex() + smer, 0, soubory->count() - 1));
}
