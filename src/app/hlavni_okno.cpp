#include "app/hlavni_okno.h"

#include "app/aktualizace_programu.h"
#include "app/nastaveni_f.h"
#include "app/otevrit_seznam_f.h"
#include "app/vzhled.h"
#include "app/zalohy_f.h"
#include "browse/datum_zhlednuti_f.h"
#include "browse/detail_f.h"
#include "browse/filtr_mrizky.h"
#include "browse/filtry_f.h"
#include "browse/herci_f.h"
#include "browse/mrizka.h"
#include "browse/mrizka_pravidla.h"
#include "browse/umisteni_okna.h"
#include "browse/vlastni_sloupec_f.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "files/tprejmenovavani.h"
#include "list/vedlejsi_soubory.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/datova_slozka.h"
#include "sync/synchronizace.h"
#include "zaklad/otazky.h"
#include "zaklad/prubeh_f.h"
#include "zaklad/verze.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

Hlavni_okno::Hlavni_okno(Spravce_nastaveni& n, bool prvni, const QString& arg, QWidget* rodic)
    : QMainWindow(rodic), seznam(n), spravce_nastaveni(n), nastaveni(*n), prikazy(this), prvni_spusteni(prvni),
      argument(arg)
{
    // The style first: every control and dialog is made with its palette.
    Nastavit_vzhled(nastaveni.vzhled);
    setWindowTitle(QStringLiteral("Kinotrax"));
    setAcceptDrops(true);
    for (QTimer* t : {&casovac_otevrit, &casovac_otevrit_dialog, &casovac_druha_faze, &casovac_treti_faze,
                      &casovac_viditelnost, &casovac_rozlozeni})
        t->setSingleShot(true);
    casovac_rozlozeni.setInterval(5000);
    casovac_otevrit.setInterval(1);
    casovac_otevrit_dialog.setInterval(250);
    casovac_druha_faze.setInterval(1900);
    casovac_treti_faze.setInterval(100);
    casovac_viditelnost.setInterval(1);
    connect(&casovac_otevrit, &QTimer::timeout, this, [this] { Otevrit(true); });
    connect(&casovac_otevrit_dialog, &QTimer::timeout, this, &Hlavni_okno::Zobrazit_otevrit_seznam);
    connect(&casovac_druha_faze, &QTimer::timeout, this, &Hlavni_okno::Druha_faze);
    connect(&casovac_treti_faze, &QTimer::timeout, this, &Hlavni_okno::Treti_faze);
    connect(&casovac_viditelnost, &QTimer::timeout, this, &Hlavni_okno::Viditelnost_sloupcu);
    connect(&casovac_ukladani, &QTimer::timeout, this, &Hlavni_okno::Automaticky_ulozit);
    connect(&casovac_rozlozeni, &QTimer::timeout, this, &Hlavni_okno::Zmenit_velikosti);

    Vytvorit_ovladani();
    Vytvorit_klavesy();
    otevrit_f = new Otevrit_seznam_f(this);
    zalohy_f = new Zalohy_f(this);
    otevirani_f = new Prubeh_f(QStringLiteral("Otevírání"), QStringLiteral("Probíhá otevírání seznamu..."), this);
    nastaveni_f = new Nastaveni_f(spravce_nastaveni, this);
    Propojit_nastaveni();
    Propojit_soubory();
    Propojit_stahovani();
    Propojit_kopirovani();
    Propojit_statistiku();
    Propojit_synchronizaci();
    Propojit_slozky();
    Propojit_umisteni();
    Propojit_prehravani();
    Propojit_aktualizaci();
    Propojit_tisk();
    Propojit_prejmenovani();
    // The editors the grid opens by the right button on the watched and custom columns.
    auto* datum_f = new Datum_zhlednuti_f(seznam, *mrizka, this);
    auto* vlastni_f = new Vlastni_sloupec_f(seznam, *mrizka, nastaveni, this);
    connect(mrizka, &Mrizka::datumZhlednuti, datum_f, &Datum_zhlednuti_f::Aktivovat);
    connect(mrizka, &Mrizka::vlastniSloupec, vlastni_f, &Vlastni_sloupec_f::Aktivovat);
    connect(datum_f, &Datum_zhlednuti_f::zobrazeno, this, [this] { Povolit_okno(false); });
    connect(datum_f, &Datum_zhlednuti_f::zavreno, this, [this] { Povolit_okno(true); });
    connect(vlastni_f, &Vlastni_sloupec_f::zobrazeno, this, [this] { Povolit_okno(false); });
    connect(vlastni_f, &Vlastni_sloupec_f::zavreno, this, [this] { Povolit_okno(true); });

    connect(&seznam, &Seznam::zmenenoZmeneno, this, &Hlavni_okno::Obnovit_prikazy);
    connect(&seznam, &Seznam::predZapisem, this, &Hlavni_okno::Zapamatovat_film);
    connect(&seznam, &Seznam::poZapisu, this, &Hlavni_okno::Povolit_filtry);
    connect(&seznam, &Seznam::ulozenoNaPozadi, this, [this] {
        Aktualizovat_titulek();
        casovac_viditelnost.start();
    });
    connect(filtry, &Filtry_f::podminkyZmeneny, this, [this] {
        Zapamatovat_film();
        Povolit_filtry();
    });
    connect(filtry, &Filtry_f::doMrizky, this, [this] {
        if (mrizka->isEnabled())
            mrizka->setFocus();
    });
    filtry->Nastavit_zdroj_zemi([this] {
        QStringList zeme;
        for (const Radek_filmu& r : seznam.tabulka.Radky())
            zeme << r[Sloupec::country];
        return zeme;
    });
    connect(mrizka, &Mrizka::aktualniRadekZmenen, this, [this] { detail->Obnovit_detail(mrizka->Aktualni_radek()); });
    connect(detail, &Detail_f::vratitFokus, this, [this] { mrizka->setFocus(); });
    connect(detail, &Detail_f::postranniListaPrepnuta, this, [this](bool otevrena) {
        if (!isMaximized())
            Zmenit_sirku_okna(otevrena ? sirka_listy_hercu : -sirka_listy_hercu);
        Zmenit_velikosti();
    });
    mrizka->posun_obsahu = [this](bool nahoru) {
        if (!detail->Mys_nad_obsahem())
            return false;
        detail->MemoScroll(nahoru ? 1 : 0);  // to the start or to the end of the plot
        return true;
    };
    connect(mrizka, &Mrizka::skokNaFiltr, this, [this](Qt::KeyboardModifiers m) {
        using Par = Filtry_f::Par;
        const bool shift = m & Qt::ShiftModifier, ctrl = m & Qt::ControlModifier;
        filtry->Skocit_na(ctrl && shift ? Par::hodnoceni2 : ctrl ? Par::delka : shift ? Par::rok : Par::hodnoceni);
    });
    connect(mrizka, &Mrizka::psaniNazvu, this, [this](const QString& znak) {
        auto* nazev = filtry->findChild<QLineEdit*>(QStringLiteral("nazev"));
        nazev->setText(znak);
        nazev->setFocus();
        nazev->setCursorPosition(int(znak.size()));
    });
    connect(mrizka, &Mrizka::posunSouboru, detail, &Detail_f::Posunout_soubor);
    connect(herci, &Herci_f::kdeHraje, this, [this](const QString& jmeno) { filtry->Box_hercu()->setText(jmeno); });
    connect(herci, &Herci_f::vratitFokus, this, [this] {
        if (mrizka->isEnabled())
            mrizka->setFocus();
    });
    detail->Nastavit_stav_herce();

    // Effects of the settings read at start.
    casovac_ukladani.setInterval(nastaveni.automaticky_ukladat_po * 60000);
    if (nastaveni.automaticky_ukladat_prubezne)
        casovac_ukladani.start();
    seznam.tabulka.Nazvy_sloupcu(nastaveni);
    Umistit_okno();
    Vycistit(false);
    casovac_viditelnost.start();
    // The first-run wizard, the version check and the new-version window come before Spousteni.
}

Hlavni_okno::~Hlavni_okno()
{
    // A job still running works on the list, a member that goes before the window's children:
    // it ends first, and tells the half-destroyed window nothing any more.
    if (uloha) {
        uloha->disconnect();
        delete uloha;
    }
    if (synchronizace) {
        synchronizace->disconnect();
        delete synchronizace;
    }
    // The children go after the members: the panel, refreshed while the grid is taken down,
    // must not reach the commands, whose state reads the list.
    detail->disconnect(this);
}

void Hlavni_okno::Vytvorit_ovladani()
{
    auto* stred = new QWidget(this);
    auto* svisle = new QVBoxLayout(stred);
    auto* horni = new QHBoxLayout;
    for (Prikaz p : Prikazy_okna::horni_rada) {
        QPushButton* t = prikazy.Vytvorit_tlacitko(p, stred, p == Prikaz::dalsi);
        horni_tlacitka << t;
        horni->addWidget(t);
    }
    // The menu opens just below its button with the first item highlighted; a click on the
    // button while it is open only closes it.
    tl_dalsi = horni_tlacitka.last();
    menu_dalsi = tl_dalsi->menu();
    prikazy.Naplnit_menu_dalsi(menu_dalsi);
    connect(menu_dalsi, &QMenu::aboutToShow, this, [this] { menu_dalsi->setActiveAction(menu_dalsi->actions().first()); });
    connect(prikazy.dalsi, &QAction::triggered, tl_dalsi, &QPushButton::showMenu);
    connect(prikazy.ulozit, &QAction::triggered, this, [this] { Ulozit(Rezim_ulozeni::s_dialogem); });
    connect(prikazy.zalohy, &QAction::triggered, this, &Hlavni_okno::Zobrazit_zalohy);
    connect(prikazy.nahodny_film, &QAction::triggered, this, [this] { mrizka->Vybrat_nahodny_film(); });
    horni->addStretch();
    svisle->addLayout(horni);
    filtry = new Filtry_f(spravce_nastaveni, stred);
    svisle->addWidget(filtry);

    auto* prostredni = new QHBoxLayout;
    filtr = new Filtr_mrizky(this);
    filtr->setSourceModel(&seznam.tabulka);
    filtr->Nastavit_podminky(filtry->Podminky());
    mrizka = new Mrizka(seznam, spravce_nastaveni, filtr, stred);
    prostredni->addWidget(mrizka, 1);
    menu_mrizky = new QMenu(mrizka);
    prikazy.Naplnit_menu_mrizky(menu_mrizky);
    connect(mrizka, &Mrizka::kontextoveMenu, this, [this](const QPoint& kde) { menu_mrizky->popup(kde); });
    connect(mrizka, &Mrizka::sloupceZmeneny, this, &Hlavni_okno::Umistit_filtry);

    herci = new Herci_f(stred);
    // The actor filter box stands above the side bar and is seen while the bar is open.
    herci->Vlozit_filtr_hercu(filtry->Box_hercu());
    filtry->Zobrazit_herce(true);
    prostredni->addWidget(herci);
    svisle->addLayout(prostredni, 1);

    detail = new Detail_f(seznam, spravce_nastaveni, stred);
    detail->Pripojit_postranni_listu(herci);
    svisle->addWidget(detail);

    auto* dolni = new QHBoxLayout;
    dolni->addStretch();
    dolni->addWidget(prikazy.Vytvorit_tlacitko(Prikaz::pridat_soubor, stred));
    tl_prehrat = prikazy.Vytvorit_tlacitko(Prikaz::prehrat, stred);
    dolni->addWidget(tl_prehrat);
    svisle->addLayout(dolni);
    setCentralWidget(stred);

    connect(prikazy.novy_seznam, &QAction::triggered, this, &Hlavni_okno::Novy_seznam);
    connect(prikazy.otevrit, &QAction::triggered, this, [this] {
        if (Polozky_seznamu(nastaveni.seznamy).isEmpty())
            Otevrit(false);
        else
            Zobrazit_otevrit_seznam();
    });
}

// The settings dialog acts on the window at once, while it is open.
void Hlavni_okno::Propojit_nastaveni()
{
    connect(prikazy.nastaveni, &QAction::triggered, this, [this] {
        Povolit_okno(false);
        zmena_hd = zmena_poradi = false;
        nastaveni_f->exec();
    });
    connect(nastaveni_f, &Nastaveni_f::zavreno, this, [this] { Povolit_okno(true); });
    // The window widens before a column shows and narrows after it hides, so that the least
    // width the columns ask for never holds it.
    connect(nastaveni_f, &Nastaveni_f::sloupecZmenen, this, [this](Sloupec, int zmena_sirky) {
        const bool zmenit_sirku = zmena_sirky != 0 && !isMaximized();
        if (zmenit_sirku && zmena_sirky > 0)
            Zmenit_sirku_okna(zmena_sirky);
        Viditelnost_sloupcu();
        filtry->Zobrazit_volitelne();
        if (zmenit_sirku && zmena_sirky < 0)
            Zmenit_sirku_okna(zmena_sirky);
    });
    // The rest follows the changes themselves, whoever made them.
    connect(&spravce_nastaveni, &Spravce_nastaveni::zmeneno, this, [this](Spravce_nastaveni::Oblast oblast) {
        switch (oblast) {
        case Spravce_nastaveni::Oblast::zdroj_hodnoceni: Viditelnost_sloupcu(); break;
        case Spravce_nastaveni::Oblast::ukladani:
            casovac_ukladani.setInterval(nastaveni.automaticky_ukladat_po * 60000);
            if (nastaveni.automaticky_ukladat_prubezne)
                casovac_ukladani.start();
            else
                casovac_ukladani.stop();
            break;
        case Spravce_nastaveni::Oblast::hd: zmena_hd = true; break;
        case Spravce_nastaveni::Oblast::poradi_souboru: zmena_poradi = true; break;
        case Spravce_nastaveni::Oblast::zobrazeni_souboru:
            if (mrizka->isEnabled())
                detail->Obnovit_detail(mrizka->Aktualni_radek());
            break;
        default: break;
        }
    });
}

void Hlavni_okno::Vytvorit_klavesy()
{
    // A key acts only while the window is usable and its target is enabled.
    auto klavesa = [this](const QKeySequence& k, auto akce) {
        auto* s = new QShortcut(k, this);
        connect(s, &QShortcut::activated, this, [this, akce] {
            if (Povoleno())
                akce();
        });
    };
    prikazy.Vytvorit_klavesy(this, [this] { return Povoleno(); });
    // The film's pages, as the detail panel's buttons open them.
    const std::pair<Qt::Key, const char*> stranky[] = {{Qt::Key_F10, "csfd_filmu"}, {Qt::Key_F11, "imdb_filmu"}};
    for (const auto& [klavesa_stranky, tlacitko] : stranky)
        klavesa(QKeySequence(klavesa_stranky), [this, nazev = QString::fromLatin1(tlacitko)] {
            if (auto* t = detail->findChild<QPushButton*>(nazev); t && t->isEnabled())
                t->click();
        });
    // Alt+H, Alt+L and Alt+S cycle the HD, watched and series boxes; Alt+A and Alt+M focus the actor
    // filter and the note.
    const std::pair<Qt::Key, const char*> trojstavy[] = {{Qt::Key_H, "hd"}, {Qt::Key_L, "zhlednuto"}, {Qt::Key_S, "serial"}};
    for (const auto& [klic, jmeno] : trojstavy)
        klavesa(QKeySequence(Qt::ALT | klic), [this, jmeno = QString::fromLatin1(jmeno)] {
            if (auto* box = filtry->findChild<QCheckBox*>(jmeno); box && box->isVisible() && box->isEnabled())
                box->click();
        });
    klavesa(QKeySequence(Qt::ALT | Qt::Key_A), [this] {
        if (filtry->Box_hercu()->isVisible() && filtry->Box_hercu()->isEnabled())
            filtry->Box_hercu()->setFocus();
    });
    klavesa(QKeySequence(Qt::ALT | Qt::Key_M), [this] {
        if (auto* poznamka = detail->findChild<QLineEdit*>(QStringLiteral("poznamka")); poznamka && poznamka->isEnabled())
            poznamka->setFocus();
    });
    // F12 switches the shown rating between ČSFD and IMDb when only one of them is shown.
    klavesa(QKeySequence(Qt::Key_F12), [this] {
        if (!nastaveni.obe_hodnoceni)
            filtry->Prepnout_zdroj_hodnoceni();
    });
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        klavesa(k, [this] { close(); });
}

QPushButton* Hlavni_okno::Tlacitko(const QString& popisek) const
{
    return findChild<QPushButton*>(popisek);
}

namespace {

QAction* Polozka_s_popiskem(const QMenu* menu, const QString& popisek)
{
    const QList<QAction*> polozky = menu->actions();
    const auto a = std::find_if(polozky.begin(), polozky.end(), [&](QAction* p) { return p->text() == popisek; });
    return a == polozky.end() ? nullptr : *a;
}

}  // namespace

QAction* Hlavni_okno::Polozka_menu(const QString& popisek) const { return Polozka_s_popiskem(menu_dalsi, popisek); }

QAction* Hlavni_okno::Polozka_kontextoveho_menu(const QString& popisek) const
{
    return Polozka_s_popiskem(menu_mrizky, popisek);
}

void Hlavni_okno::keyPressEvent(QKeyEvent* e)
{
    // The first Alt gives accelerators to the captions that have none, for the rest of the run.
    if (e->key() == Qt::Key_Alt && !akceleratory_pridany) {
        akceleratory_pridany = true;
        tl_prehrat->setText(QStringLiteral("Př&ehrát"));
        const std::pair<const char*, const char*> popisky[] = {
            {"csfd_filmu", "ČSF&D"}, {"imdb_filmu", "IMD&B"}, {"csfd_herce", "ČS&FD"}};
        for (const auto& [nazev, popisek] : popisky)
            if (auto* t = findChild<QPushButton*>(QString::fromLatin1(nazev)))
                t->setText(QString::fromUtf8(popisek));
        // Labels show their key underlined without becoming a mnemonic of their own: "Zh&l." would
        // clash with the window's Alt+L, and a label without a buddy would draw the "&".
        const std::pair<const char*, const char*> stitky[] = {
            {"Hrají:", "Hr<u>a</u>jí:"}, {"Poznámka:", "Pozná<u>m</u>ka:"}, {"Zhl.", "Zh<u>l</u>."}};
        for (QLabel* l : findChildren<QLabel*>())
            for (const auto& [text, s_klavesou] : stitky)
                if (l->text() == QString::fromUtf8(text))
                    l->setText(QString::fromUtf8(s_klavesou));
    }
    QMainWindow::keyPressEvent(e);
}

bool Hlavni_okno::Povoleno() const
{
    return centralWidget()->isEnabled() && !QApplication::activeModalWidget();
}

Stav_okna Hlavni_okno::Stav() const
{
    Stav_okna s;
    s.seznam_s_filmy = seznam.Pocet_filmu() > 0;
    s.filmy_zobrazeny = filmy_zobrazeny;
    s.zmeneno = seznam.zmeneno;
    s.uloha_bezi = uloha && uloha->Bezi();
    s.pocet_oznacenych = seznam.tabulka.Pocet_vybranych();
    s.oznaceni_zruseno = oznaceni_zruseno;
    s.sledovane_slozky = !seznam.sledovane_slozky.isEmpty();
    s.ignorovane_neexistujici = !seznam.ignorovane_neexistujici.isEmpty();
    const int radek = mrizka->Aktualni_radek();
    s.aktualni_se_soubory = radek >= 0 && radek < seznam.Pocet_filmu() && !seznam.tabulka.Bunka(radek, Sloupec::files).isEmpty();
    return s;
}

void Hlavni_okno::Obnovit_prikazy() { prikazy.Povolit(Povolene_prikazy(Stav())); }

void Hlavni_okno::Povolit_okno(bool povolit)
{
    // The central part rather than the window itself: disabling a window disables its dialogs too.
    centralWidget()->setEnabled(povolit);
    if (povolit)
        mrizka->setFocus();
}

void Hlavni_okno::Umistit_okno()
{
    // The frame is known once the window exists for the system (where it is not, the window
    // manager fits it on the screen).
    create();
    // The columns decide the least width, so the window is sized with them already shown.
    Viditelnost_sloupcu();
    // The available geometry already leaves out the panels of the desktop.
    const QRect obrazovka = screen()->availableGeometry();
    const QSize ramecek = frameGeometry().size() - size();
    resize(Velikost_okna(nastaveni, minimumSizeHint(), obrazovka.size() - ramecek));
    const QSize s_ramem = size() + ramecek;
    if (nastaveni.pamatovat_pozici)
        move(Na_obrazovce(QRect(QPoint(nastaveni.pozice_x, nastaveni.pozice_y), s_ramem), obrazovka));
    else
        move(Na_stred(s_ramem, obrazovka));
    if (nastaveni.pamatovat_velikost && nastaveni.stav_okna == 1)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void Hlavni_okno::Viditelnost_sloupcu()
{
    auto ukazat = [this](Sloupec s, bool ano) { mrizka->setColumnHidden(+s, !ano); };
    for (int c = +Sloupec::actors; c < pocet_sloupcu; ++c)
        ukazat(Sloupec_c(c), c == +Sloupec::note);
    ukazat(Sloupec::originalTitle, nastaveni.originalni_nazev);
    if (nastaveni.obe_hodnoceni) {
        ukazat(Sloupec::csfdRating, true);
        ukazat(Sloupec::imdbRating, true);
    } else {
        ukazat(Sloupec::csfdRating, nastaveni.hodnoceni == 7);
        ukazat(Sloupec::imdbRating, nastaveni.hodnoceni != 7);
    }
    ukazat(Sloupec::userRating, nastaveni.moje_hodnoceni);
    ukazat(Sloupec::watched, nastaveni.zhlednuto);
    ukazat(Sloupec::addedDate, nastaveni.sloupec_pridano);
    ukazat(Sloupec::custom1, nastaveni.vlastni1);
    ukazat(Sloupec::custom2, nastaveni.vlastni2);
    ukazat(Sloupec::custom3, nastaveni.vlastni3);
    ukazat(Sloupec::note, nastaveni.poznamka);
    Zmenit_velikosti();
}

// A window that was centred stays centred and one touching the right edge keeps touching it;
// otherwise it moves left only as far as it must to stay on the screen.
void Hlavni_okno::Zmenit_sirku_okna(int zmena_sirky)
{
    const QRect obrazovka = screen()->availableGeometry();
    const QRect pred = frameGeometry();
    const bool na_stredu = pred.center().x() == obrazovka.center().x();
    const bool u_praveho_okraje = pred.right() == obrazovka.right();
    const int ramecek = pred.width() - width();
    resize(std::min(width() + zmena_sirky, obrazovka.width() - ramecek), height());
    const QRect po = frameGeometry();
    int x = po.left();
    if (na_stredu)
        x = Na_stred(po.size(), obrazovka).x();
    else if (u_praveho_okraje)
        x = obrazovka.right() - po.width() + 1;
    move(Na_obrazovce(QRect(QPoint(x, po.top()), po.size()), obrazovka));
}

namespace {

// The least width of a button whose caption is not cut: the caption and the style's room around
// it (and the arrow of a button with a menu).
int Sirka_pro_popisek(const QPushButton* t)
{
    QStyleOptionButton volby;
    volby.initFrom(t);
    volby.text = t->text();
    const int okolo = volby.rect.width() - t->style()->subElementRect(QStyle::SE_PushButtonContents, &volby, t).width();
    const int sipka = t->menu() ? t->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &volby, t) : 0;
    return t->fontMetrics().size(Qt::TextShowMnemonic, t->text()).width() + okolo + sipka;
}

}  // namespace

// The window needs room for the buttons and the columns, but never more than the screen: what
// does not fit there scrolls in the grid.
void Hlavni_okno::Zmenit_velikosti()
{
    const Rozlozeni r = Spocitat_rozlozeni(nastaveni, width(), nastaveni.herci_s_fotkami);
    for (int i = 0; i < horni_tlacitka.size(); ++i)
        horni_tlacitka[i]->setFixedWidth(std::max(r.sirky_tlacitek[i], Sirka_pro_popisek(horni_tlacitka[i])));
    // The grid asks for its columns' natural widths; on a screen too small for them it gives
    // way, down to its least.
    mrizka->Nastavit_sirku_ciselnych_filtru(filtry->Sirka_ciselnych_filtru());
    const Mrizka::Sirky_mrizky sirky = mrizka->Rozvrhnout_sloupce();
    // The layouts learn of a new least width of the grid only by a posted event; asked now, they
    // recompute it.
    auto nejmensi_sirka = [this](int sirka_mrizky) {
        mrizka->setMinimumWidth(sirka_mrizky);
        centralWidget()->layout()->activate();
        centralWidget()->updateGeometry();
        return minimumSizeHint().width();
    };
    const QSize obrazovka = screen()->availableGeometry().size() - (frameGeometry().size() - size());
    int nejmensi = nejmensi_sirka(sirky.prirozena);
    if (nejmensi > obrazovka.width())
        nejmensi = nejmensi_sirka(std::max(sirky.nejmensi, sirky.prirozena - (nejmensi - obrazovka.width())));
    setMinimumSize(QSize(nejmensi, 560).boundedTo(obrazovka));
    Umistit_filtry();
}

void Hlavni_okno::Umistit_filtry()
{
    const int x_mrizky = mrizka->viewport()->mapTo(this, QPoint()).x() - filtry->mapTo(this, QPoint()).x();
    std::array<Filtry_f::Usek, Filtry_f::sloupce_boxu.size()> useky;
    for (size_t i = 0; i < useky.size(); ++i) {
        const auto [od, po] = Filtry_f::sloupce_boxu[i];
        useky[i].x = x_mrizky + mrizka->columnViewportPosition(+od);
        for (int c = +od; c <= +po; ++c)
            useky[i].sirka += mrizka->isColumnHidden(c) ? 0 : mrizka->columnWidth(c);
    }
    filtry->Umistit_nad_sloupce(useky);
}

void Hlavni_okno::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Zmenit_velikosti();
}

void Hlavni_okno::Aktualizovat_titulek()
{
    setWindowTitle(seznam.Nazev_okna() + (aktualizace ? aktualizace->Pripona_titulku() : QString()));
}

void Hlavni_okno::Spousteni()
{
    if (argument.endsWith(QStringLiteral(".xls"))) {
        seznam.k_otevreni = argument;
        casovac_otevrit.start();
        return;
    }
    if (!nastaveni.vybrat_seznam && !nastaveni.seznam.isEmpty()) {
        seznam.k_otevreni = nastaveni.seznam;
        casovac_otevrit.start();
        return;
    }
    if (prvni_spusteni) {
        casovac_pruvodce.start();
        return;
    }
    const QStringList seznamy = Polozky_seznamu(nastaveni.seznamy);
    if (nastaveni.vybrat_seznam && !seznamy.isEmpty()) {
        if (seznamy.size() == 1) {
            seznam.k_otevreni = seznamy.first();
            casovac_otevrit.start();
        } else {
            casovac_otevrit_dialog.start();
        }
    }
}

void Hlavni_okno::Povolit(bool vse)
{
    if (seznam.Pocet_filmu() == 0 || seznam.tabulka.Bunka(0, Sloupec::title).isEmpty())
        return;
    if (vse && filtr->rowCount() > 0)
        mrizka->setCurrentIndex(mrizka->model()->index(0, 0));
    mrizka->setEnabled(true);
    filmy_zobrazeny = true;
    oznaceni_zruseno = false;
    Obnovit_prikazy();
    herci->Zobrazit_popisek(true);
    detail->Obnovit_detail(mrizka->Aktualni_radek());
}

void Hlavni_okno::Zakazat()
{
    mrizka->setEnabled(false);
    filmy_zobrazeny = false;
    Obnovit_prikazy();
    herci->Zobrazit_popisek(false);
    detail->Obnovit_detail(-1);
}

void Hlavni_okno::Vycistit(bool filtry)
{
    if (!filtry)
        Zakazat();
    this->filtry->Vycistit(nastaveni.pamatovat_filtry);
}

void Hlavni_okno::Zapamatovat_film()
{
    // A running download refers to rows by their places in the grid; its end restores the view.
    if (uloha && uloha->Bezi())
        return;
    seznam.tabulka.Zapamatovat_film(mrizka->Aktualni_radek());
    filtr->Vypnout_filtr();
}

void Hlavni_okno::Povolit_filtry()
{
    if (uloha && uloha->Bezi())
        return;
    if (!filtr->Zapnuty() || filtr->Podminky() != filtry->Podminky())
        filtr->Nastavit_podminky(filtry->Podminky());
    filtr->Zapnout_filtr();
    herci->Nastavit_filtr_hercu(&filtr->Filtr());
    const int r = seznam.tabulka.Najit_zapamatovany();
    if (r >= 0) {
        mrizka->Nastavit_aktualni_radek(r);
        // The film stays in sight however many rows the filter took away above it.
        if (mrizka->Aktualni_radek() == r)
            mrizka->Rolovat();
    }
    if (filtr->rowCount() == 0)
        Zakazat();
    else
        Povolit(mrizka->Aktualni_radek() < 0);
}

void Hlavni_okno::Novy_seznam()
{
    if (!seznam.Pred_nahrazenim())
        return;
    seznam.Novy();
    Vycistit(false);
    Aktualizovat_titulek();
}

void Hlavni_okno::Otevrit(bool automaticky)
{
    if (!seznam.Pred_nahrazenim())
        return;
    if (!automaticky) {
        const QString vybrany = otazky().Soubor_k_otevreni(QFileInfo(seznam.cesta).absolutePath(), QStringLiteral("xls|*.xls"));
        if (vybrany.isEmpty())
            return;
        seznam.k_otevreni = vybrany;
    }
    // A portable copy names its lists relative to its own folder.
    seznam.k_otevreni = QDir(Datova_slozka()).absoluteFilePath(seznam.k_otevreni);
    casovac_viditelnost.stop();
    if (!QFileInfo::exists(seznam.k_otevreni)) {
        switch (seznam.Resit_chybejici_seznam()) {
        case Seznam::Volba_chybejiciho::obnoveno: Otevrit(true); break;
        case Seznam::Volba_chybejiciho::otevrit_jiny:
            if (Polozky_seznamu(nastaveni.seznamy).isEmpty())
                Otevrit(false);
            else
                casovac_otevrit_dialog.start();
            break;
        case Seznam::Volba_chybejiciho::nic: break;
        }
        return;
    }
    casovac_druha_faze.stop();
    Vycistit(true);
    const auto vysledek = seznam.Otevrit_soubor();
    if (vysledek != Seznam::Vysledek_otevreni::otevreno) {
        Aktualizovat_titulek();
        Zakazat();
        return;
    }
    casovac_viditelnost.start();
    if (casovac_ukladani.isActive())
        casovac_ukladani.start();  // its full interval begins now
    Kontrola_souboru();
    if (seznam.Pocet_filmu() == 0) {
        Aktualizovat_titulek();
        seznam.Nacist_sledovane_slozky_a_ignorovane();
        Zakazat();
        if (!seznam.sledovane_slozky.isEmpty())
            Prohledat_sledovane_slozky(true);
        return;
    }
    Povolit_okno(false);
    otevirani_f->show();
    casovac_druha_faze.start();
    Povolit(false);
    Aktualizovat_titulek();
}

void Hlavni_okno::Druha_faze()
{
    casovac_treti_faze.start();
}

void Hlavni_okno::Treti_faze()
{
    casovac_viditelnost.start();
    Zavrit_prubeh(otevirani_f);
    activateWindow();
    Povolit_okno(true);
    seznam.Nacist_sledovane_slozky_a_ignorovane();
    if (!seznam.sledovane_slozky.isEmpty())
        Prohledat_sledovane_slozky(true);
    if (nastaveni.pamatovat_filtry)
        Povolit_filtry();
    else
        Povolit(true);
}

bool Hlavni_okno::Ulozit(Rezim_ulozeni rezim)
{
    const bool ulozeno = seznam.Ulozit(rezim);
    Aktualizovat_titulek();
    if (rezim != Rezim_ulozeni::pri_zavreni) {
        if (rezim == Rezim_ulozeni::s_dialogem && mrizka->isEnabled())
            mrizka->setFocus();
        casovac_viditelnost.start();
    }
    return ulozeno;
}

void Hlavni_okno::Automaticky_ulozit()
{
    if (seznam.Smi_automaticky_ulozit(zalohy_f->isVisible(), uloha->Bezi()))
        seznam.Ulozit_na_pozadi();
}

void Hlavni_okno::Zobrazit_otevrit_seznam()
{
    Povolit_okno(false);
    const auto volba = otevrit_f->Zobrazit(nastaveni.seznamy);
    Povolit_okno(true);
    switch (volba) {
    case Otevrit_seznam_f::Volba::otevrit:
        seznam.k_otevreni = otevrit_f->vybrana_cesta;
        Otevrit(true);
        break;
    case Otevrit_seznam_f::Volba::zvolit_jiny: Otevrit(false); break;
    case Otevrit_seznam_f::Volba::soubory: Prijmout_soubory(otevrit_f->soubory_k_pridani); break;
    case Otevrit_seznam_f::Volba::nic: break;
    }
}

void Hlavni_okno::Zobrazit_zalohy()
{
    Povolit_okno(false);
    const bool obnovit = zalohy_f->Zobrazit(seznam.cesta);
    Povolit_okno(true);
    if (!obnovit)
        return;
    // The open list is saved (or given up) before the backup is copied: saved by the opening that
    // follows, it would overwrite the restored file.
    if (!seznam.Pred_nahrazenim())
        return;
    seznam.Prepnout_zmeneno(false, -1);
    if (!seznam.nikdy_neulozeny && !seznam.cesta.isEmpty())
        Vytvorit_zalohu(seznam.cesta);
    QString chyba;
    if (!Obnovit_zalohu(zalohy_f->obnovit, &chyba))
        Oznamit(QStringLiteral("Obnova zálohy"),
                QStringLiteral("Nepodařilo se nakopírovat zálohu na původní místo.\rChyba: %1").arg(chyba), Typ_zpravy::chyba);
    seznam.k_otevreni = zalohy_f->obnovit.cesta_seznamu;
    Otevrit(true);
}

void Hlavni_okno::Prijmout_soubory(const QStringList& soubory)
{
    if (soubory.size() == 1 && soubory.first().endsWith(QStringLiteral(".xls"))) {
        seznam.k_otevreni = soubory.first();
        Otevrit(true);
        return;
    }
    Pridat_soubory_z_jineho_okna(soubory);
}

// A new desktop theme brings other fonts and frames; the columns follow once it has settled.
void Hlavni_okno::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ThemeChange)
        casovac_rozlozeni.start();
    QMainWindow::changeEvent(e);
}

// Nothing is taken while a dialog, the opening of a list or a download keeps the window disabled:
// a list dropped then would replace the one being opened or written.
void Hlavni_okno::dragEnterEvent(QDragEnterEvent* e)
{
    if (Povoleno() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void Hlavni_okno::dropEvent(QDropEvent* e)
{
    if (!Povoleno())
        return;
    QStringList soubory;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            soubory << u.toLocalFile();
    Prijmout_soubory(soubory);
}

bool Hlavni_okno::Zapsat_nastaveni_pri_zavreni()
{
    const bool maximalizovane = isMaximized();
    const QRect normalni = normalGeometry();
    // The position of the frame, which is what move() places at start; the sizes are the inside's.
    const QPoint ramecek = geometry().topLeft() - frameGeometry().topLeft();
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::okno, [&](Nastaveni_programu& n) {
        n.stav_okna = maximalizovane ? 1 : 0;
        n.pozice_x = normalni.x() - ramecek.x();
        n.pozice_y = normalni.y() - ramecek.y();
        n.velikost_x = normalni.width() + 12;  // the outer width, as it was read
        n.velikost_y = normalni.height();
        n.razeni_sloupec = +seznam.tabulka.Razeni_sloupec();
        n.razeni = seznam.tabulka.Razeni() == Qt::DescendingOrder ? 1 : 0;
    });
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::seznamy, [this](Nastaveni_programu& n) { n.seznam = seznam.cesta; });
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::start, [](Nastaveni_programu& n) { n.posledni_verze = Vestavena_verze(); });
    Nastaveni_programu zapsat = nastaveni;
    if (!ulozit_prihlaseni) {
        zapsat.login.clear();
        zapsat.heslo.clear();
    }
    while (!Zapsat_nastaveni(Datova_slozka() + QStringLiteral("Kinotrax.ini"), zapsat))
        if (!Zkusit_znovu(QStringLiteral("Uložení nastavení"),
                          QStringLiteral("Nepodařilo se uložit nastavení. Přejete si to zkusit znovu?")))
            return false;
    return true;
}

void Hlavni_okno::closeEvent(QCloseEvent* e)
{
    // A synchronisation or the settings upload runs on: the window hides, and the last job closes it.
    if (synchronizace->Bezi()) {
        zavrit_po_synchronizaci = true;
        hide();
        e->ignore();
        return;
    }
    // A running renaming ends after its current film, so every entry matches the disk; then the
    // window closes.
    if (prejmenovavani->Beh().Bezi()) {
        zavrit_po_prejmenovani = true;
        prejmenovavani->Beh().Prerusit();
        e->ignore();
        return;
    }
    // A running download ends after its current film, then the window closes.
    if (uloha->Bezi()) {
        zavrit_po_uloze = true;
        uloha->Beh().Prerusit();
        e->ignore();
        return;
    }
    // While a list opens or a dialog such as "Přidat" is open the window is disabled and stays:
    // the list is not whole yet, or the dialog's work would be lost.
    if (!centralWidget()->isEnabled()) {
        e->ignore();
        return;
    }
    // The save question must not stay hidden with a minimised window.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (seznam.zmeneno && seznam.Pocet_filmu() > 0 && !seznam.Ulozit(Rezim_ulozeni::pri_zavreni)) {
        e->ignore();
        return;
    }
    // A downloaded new version is handed to the script; a download under way is waited for
    // with the window hidden.
    if (!aktualizace->Pri_zavreni()) {
        hide();
        e->ignore();
        return;
    }
    Zapsat_nastaveni_pri_zavreni();
    e->accept();
}

// ---- Removing films and attaching files ----

void Hlavni_okno::Propojit_soubory()
{
    for (QAction* a : {prikazy.odebrat_oznacene, prikazy.odebrat})
        connect(a, &QAction::triggered, this, [this] { Odebrat(false); });
    connect(prikazy.odebrat_a_smazat, &QAction::triggered, this, [this] { Odebrat(true); });
    connect(prikazy.pridat_soubor, &QAction::triggered, this, [this] {
        Pridani_souboru();
        if (mrizka->isEnabled())
            mrizka->setFocus();
    });
    connect(&seznam.tabulka, &Tabulka_filmu::pocetVybranychZmenen, this, &Hlavni_okno::Pocet_vybranych_zmenen);
    // Delete reaches the grid's own key handling, where it would start the title filter.
    mrizka->installEventFilter(this);

    connect(nastaveni_f, &Nastaveni_f::zavreno, this, &Hlavni_okno::Po_zavreni_nastaveni);
}

bool Hlavni_okno::eventFilter(QObject* o, QEvent* e)
{
    if (Mys_nad_plochou(o, e))
        casovac_zhlednuti.stop();
    if (o == mrizka && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete) {
            // Ctrl removes the selected film even while nothing is marked.
            if (prikazy.odebrat_oznacene->isEnabled() || (k->modifiers() & Qt::ControlModifier))
                Odebrat(k->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void Hlavni_okno::Pocet_vybranych_zmenen(int pocet)
{
    if (pocet == 0)
        oznaceni_zruseno = true;
    Obnovit_prikazy();
}

void Hlavni_okno::Odebrat(bool smazat_soubory)
{
    const std::vector<int> radky = Radky_k_odebrani(seznam, mrizka->Aktualni_radek());
    if (radky.empty())
        return;
    if (smazat_soubory && Obsahuji_soubory(seznam, radky) &&
        otazky().Zeptat_se(QStringLiteral("Smazání souborů"), QStringLiteral("Opravdu si přejete smazat soubory?"),
                           Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano)
        smazat_soubory = false;  // the films go all the same

    const int byvaly_radek = mrizka->currentIndex().row();
    Odebrat_filmy(seznam, radky, smazat_soubory);

    if (seznam.Pocet_filmu() == 0) {
        Zakazat();
        return;
    }
    Povolit_filtry();
    if (filtr->rowCount() == 0)
        return;
    const int radek = std::clamp(byvaly_radek, 0, filtr->rowCount() - 1);
    mrizka->Nastavit_aktualni_radek(filtr->mapToSource(filtr->index(radek, 0)).row());
    mrizka->scrollTo(mrizka->currentIndex());
}

bool Hlavni_okno::Pridani_souboru()
{
    const int radek = mrizka->Aktualni_radek();
    if (radek < 0)
        return false;
    const QString nadpis = QStringLiteral("Přidání souboru");
    const bool serial = seznam.tabulka.Bunka(radek, Sloupec::serial) == u"1";
    const QString podstatne = serial ? QStringLiteral("seriál") : QStringLiteral("film");
    const std::vector<Zaznam_souboru> prirazene = Zaznamy_souboru(seznam.tabulka.Bunka(radek, Sloupec::files));
    const QString slozka = prirazene.empty() ? nastaveni.umisteni_posledni_slozky_s_filmy
                                             : QFileInfo(prirazene.front().cesta).absolutePath();

    QString vybrany;
    for (;;) {
        vybrany = otazky().Soubor_k_otevreni(slozka, Filtr_video_souboru());
        if (vybrany.isEmpty())
            return false;
        // A Blu-ray is attached as its BDMV folder.
        if (const qsizetype tecka = vybrany.lastIndexOf(u'.'); tecka >= 0 && vybrany.mid(tecka + 1, 4) == u"bdmv")
            vybrany = QFileInfo(vybrany).absolutePath();
        if (!Lze_ulozit_cestu(vybrany)) {
            Oznamit(nadpis, QStringLiteral("Soubor nelze přidat, protože jeho cesta obsahuje znak \"|\":\r") + vybrany,
                    Typ_zpravy::informace);
            return false;
        }
        if (!seznam.tabulka.Bunka(radek, Sloupec::files).contains(vybrany))
            break;
        if (otazky().Zeptat_se(nadpis,
                               QStringLiteral("Zvolený soubor je již k ") + podstatne +
                                   QStringLiteral("u přiřazen. Přejete si zvolit jiný?"),
                               Typ_zpravy::informace, Tlacitka::ano_ne) != Odpoved::ano)
            return false;
    }

    const QString zaznam = Zaznam_vybraneho_souboru(vybrany, seznam.ignorovane);
    if (zaznam.isEmpty() || !Pridat_soubor(seznam, nastaveni, zaznam, radek))
        return false;
    if (serial)
        Usporadat_soubory(seznam, nastaveni, radek);
    seznam.Prepnout_zmeneno(true, radek);
    detail->Obnovit_detail(radek);
    return true;
}

void Hlavni_okno::Po_zavreni_nastaveni()
{
    const bool hd_zmena = std::exchange(zmena_hd, false), poradi_zmena = std::exchange(zmena_poradi, false);
    if ((!hd_zmena && !poradi_zmena) || seznam.Pocet_filmu() == 0)
        return;
    // Every row changes: the filter is switched off meanwhile and applied once at the end.
    Zapamatovat_film();
    for (int r = 0; r < seznam.Pocet_filmu(); ++r) {
        if (hd_zmena)
            Zkontrolovat_HD(seznam, nastaveni, r);
        if (poradi_zmena)
            Usporadat_soubory(seznam, nastaveni, r);
    }
    Povolit_filtry();
}
