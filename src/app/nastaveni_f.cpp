/*
 * Builds the settings dialog: three columns of grouped controls and a fourth for the clipboard
 * template. It loads the controls from the settings the manager holds and only then connects them,
 * so loading writes nothing. Almost every control writes its field at once through
 * Spravce_nastaveni::Zmenit with the matching Oblast, and column switches also emit sloupecZmenen
 * with a signed width. The ČSFD login and password are the exception: edits only raise flags, and
 * done writes them when a visible dialog closes. The web password is stored as Otisk_hesla_webu's
 * result, never as typed.
 */
#include "app/nastaveni_f.h"

#include "app/vzhled.h"
#include "browse/mrizka_pravidla.h"
#include "nastaveni/otisk_hesla.h"
#include "output/sablona_schranky_f.h"
#include "zaklad/nabidka_zastupce.h"
#include "zaklad/otazky.h"
#include "zaklad/sluzby.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A stored web password shorter than this is a typed text, longer a digest (128 digits).
constexpr int delka_otisku = 100;

// Sets the object name and hands the same widget back, so a control can be created, named and
// stored in one expression.
template <typename T>
T* Pojmenovany(T* w, const char* nazev)
{
    w->setObjectName(QString::fromLatin1(nazev));
    return w;
}

QCheckBox* Zaskrtavaci(const QString& text, const char* nazev, QWidget* rodic)
{
    return Pojmenovany(new QCheckBox(text, rodic), nazev);
}

QRadioButton* Prepinac(const QString& text, const char* nazev, QWidget* rodic)
{
    return Pojmenovany(new QRadioButton(text, rodic), nazev);
}

// Makes a number box with an inclusive range, no step arrows and a width of 60, which callers may
// narrow afterwards, as the save interval does to 36.
QSpinBox* Pole_cisla(int od, int do_, const char* nazev, QWidget* rodic)
{
    auto* p = Pojmenovany(new QSpinBox(rodic), nazev);
    p->setRange(od, do_);
    p->setButtonSymbols(QAbstractSpinBox::NoButtons);
    p->setFixedWidth(60);
    return p;
}

// Typed characters show as "*". A style of the box's own rather than a style sheet, which would
// hold the box to the palette it was first drawn with.
class Styl_hesla : public QProxyStyle {
public:
    // Only the password-character hint is answered here; every other hint goes to the base style.
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        return h == SH_LineEdit_PasswordCharacter ? '*' : QProxyStyle::styleHint(h, o, w, r);
    }
};

QLineEdit* Pole_hesla(const char* nazev, QWidget* rodic)
{
    auto* p = Pojmenovany(new QLineEdit(rodic), nazev);
    p->setEchoMode(QLineEdit::Password);
    auto* styl = new Styl_hesla;
    // QWidget::setStyle does not take ownership, so the style is parented to its box and deleted
    // with it.
    styl->setParent(p);
    p->setStyle(styl);
    return p;
}

// Adds a titled group box to `kam` and returns the box's vertical layout for its contents;
// `skupina`, when given, receives the box itself.
QVBoxLayout* Skupina(const QString& nadpis, const char* nazev, QLayout* kam, QGroupBox** skupina = nullptr)
{
    auto* g = Pojmenovany(new QGroupBox(nadpis), nazev);
    auto* v = new QVBoxLayout(g);
    v->setSpacing(2);
    kam->addWidget(g);
    if (skupina)
        *skupina = g;
    return v;
}

// Lays the widgets out left to right with a trailing stretch, so they keep their sizes at the
// left. The row is returned so callers can indent it with insertSpacing.
QHBoxLayout* Radek(QVBoxLayout* v, std::initializer_list<QWidget*> prvky)
{
    auto* h = new QHBoxLayout;
    for (QWidget* w : prvky)
        h->addWidget(w);
    h->addStretch();
    v->addLayout(h);
    return h;
}

}  // namespace

// `nastaveni` refers to the settings the manager holds, so handlers read current values. Nacist
// must run before Propojit; in the other order, every setChecked and setText would write back.
Nastaveni_f::Nastaveni_f(Spravce_nastaveni& n, QWidget* rodic) : QDialog(rodic), spravce_nastaveni(n), nastaveni(*n)
{
    setWindowTitle(QStringLiteral("Nastavení"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    Vytvorit();
    Nacist();
    Propojit();
}

// Creates and lays out every control, without values or connections; the members assigned here are
// what Nacist and Propojit work on.
void Nastaveni_f::Vytvorit()
{
    auto* hlavni = new QVBoxLayout(this);
    // The layout keeps the dialog at its content's size, in line with the fixed-size window hint.
    hlavni->setSizeConstraint(QLayout::SetFixedSize);
    auto* sloupce = new QHBoxLayout;
    hlavni->addLayout(sloupce);
    QVBoxLayout* sloupec[3];
    for (auto*& s : sloupec) {
        s = new QVBoxLayout;
        sloupce->addLayout(s);
    }

    // First column: start, memory, files, ČSFD account.
    QVBoxLayout* v = Skupina(QStringLiteral("Po spuštění"), "skupina_po_spusteni", sloupec[0]);
    v->addWidget(po_spusteni_posledni = Prepinac(QStringLiteral("Otevřít poslední seznam"), "po_spusteni_posledni", this));
    v->addWidget(po_spusteni_nabidnout = Prepinac(QStringLiteral("Nabídnout otevřené seznamy"), "po_spusteni_nabidnout", this));

    v = Skupina(QStringLiteral("Pamatovat"), "skupina_pamatovat", sloupec[0]);
    v->addWidget(pamatovat_filtry = Zaskrtavaci(QStringLiteral("Filtry (do ukončení programu)"), "pamatovat_filtry", this));
    v->addWidget(pamatovat_razeni = Zaskrtavaci(QStringLiteral("Řazení"), "pamatovat_razeni", this));
    v->addWidget(pamatovat_pozici = Zaskrtavaci(QStringLiteral("Pozici okna"), "pamatovat_pozici", this));
    v->addWidget(pamatovat_velikost = Zaskrtavaci(QStringLiteral("Velikost okna"), "pamatovat_velikost", this));

    v = Skupina(QStringLiteral("Soubory"), "skupina_soubory", sloupec[0]);
    v->addWidget(soubory_od_nejmensich = Prepinac(QStringLiteral("Řadit od nejmenších"), "razeni_souboru_0", this));
    v->addWidget(soubory_od_nejvetsich = Prepinac(QStringLiteral("Řadit od největších"), "razeni_souboru_1", this));
    v->addWidget(uprednostnit_prehrane = Zaskrtavaci(QStringLiteral("Upřednostnit přehrané"), "uprednostnit_prehrane", this));

    v = Skupina(QStringLiteral("Zobrazovat soubory"), "skupina_zobrazovat_soubory", sloupec[0]);
    v->addWidget(zobrazovat_cestu = Zaskrtavaci(QStringLiteral("S cestou"), "zobrazovat_cestu", this));
    v->addWidget(zobrazovat_velikost = Zaskrtavaci(QStringLiteral("S velikostí"), "zobrazovat_velikost", this));

    v = Skupina(QStringLiteral("Moje hodnocení na ČSFD"), "skupina_csfd", sloupec[0]);
    {
        auto* mrizka = new QGridLayout;
        login = Pojmenovany(new QLineEdit(this), "login");
        heslo = Pole_hesla("heslo", this);
        mrizka->addWidget(new QLabel(QStringLiteral("Login:"), this), 0, 0);
        mrizka->addWidget(login, 0, 1);
        mrizka->addWidget(new QLabel(QStringLiteral("Heslo:"), this), 1, 0);
        mrizka->addWidget(heslo, 1, 1);
        v->addLayout(mrizka);
    }
    v->addWidget(moje_hodnoceni = Zaskrtavaci(QStringLiteral("Zobrazovat"), "moje_hodnoceni", this));
    v->addWidget(stahovat_moje_hodnoceni =
                     Zaskrtavaci(QStringLiteral("Stahovat - bohužel kvůli změně ČSFD nejde"), "stahovat_moje_hodnoceni", this));
    stahovat_moje_hodnoceni->setEnabled(false);
    sloupec[0]->addStretch();

    // Second column: columns of the grid, the row under the mouse, saving, the wheel.
    v = Skupina(QStringLiteral("Zobrazovat"), "skupina_zobrazovat", sloupec[1]);
    v->addWidget(originalni_nazev = Zaskrtavaci(QStringLiteral("Originální název filmu"), "originalni_nazev", this));
    v->addWidget(obe_hodnoceni = Zaskrtavaci(QStringLiteral("Hodnocení z ČSFD i IMDb"), "obe_hodnoceni", this));
    v->addWidget(zhlednuto = Zaskrtavaci(QStringLiteral("Sloupec Zhlédnuto"), "zhlednuto", this));
    // Indented by 20 pixels under the Zhlédnuto switch, to which it belongs.
    Radek(v, {zhlednuto_s_datem = Zaskrtavaci(QStringLiteral("s datem"), "zhlednuto_s_datem", this)})->insertSpacing(0, 20);
    v->addWidget(sloupec_pridano = Zaskrtavaci(QStringLiteral("Sloupec Přidáno"), "sloupec_pridano", this));
    const char* nazvy_vlastnich[3] = {"vlastni1", "vlastni2", "vlastni3"};
    const char* nazvy_poli[3] = {"vlastni1_nazev", "vlastni2_nazev", "vlastni3_nazev"};
    // Index i pairs a switch with its name field, and in Propojit with the fields vlastni1 to
    // vlastni3 and the columns custom1 to custom3.
    for (int i = 0; i < 3; ++i) {
        vlastni[i] = Zaskrtavaci(QStringLiteral("Sloupec"), nazvy_vlastnich[i], this);
        vlastni_nazev[i] = Pojmenovany(new QLineEdit(this), nazvy_poli[i]);
        vlastni_nazev[i]->setFixedWidth(120);
        Radek(v, {vlastni[i], vlastni_nazev[i]});
    }
    v->addWidget(poznamka = Zaskrtavaci(QStringLiteral("Sloupec Poznámka"), "poznamka", this));

    v = Skupina(QStringLiteral("Řádek pod myší"), "skupina_radek_pod_mysi", sloupec[1]);
    oznacovat_radek = Zaskrtavaci(QStringLiteral("Označovat"), "oznacovat_radek_pod_mysi", this);
    barvou = Pojmenovany(new QPushButton(QStringLiteral("Barvou"), this), "barva_radku_pod_mysi");
    Radek(v, {oznacovat_radek, barvou});
    prechod = Pojmenovany(new QComboBox(this), "prejit_na_radek_pod_mysi");
    // The item index is the stored value of prejit_na_radek_pod_mysi, from 0 to 3.
    prechod->addItems({QStringLiteral("Nepřecházet na něj"), QStringLiteral("Přejít na něj po 250ms"),
                       QStringLiteral("Přejít na něj po 500ms"), QStringLiteral("Přejít na něj po 1000ms")});
    v->addWidget(prechod);

    v = Skupina(QStringLiteral("Automaticky"), "skupina_automaticky", sloupec[1]);
    v->addWidget(ulozit_pri_zavreni =
                     Zaskrtavaci(QStringLiteral("Uložit seznam při zavření"), "automaticky_ulozit_pri_zavreni", this));
    ukladat_prubezne = Zaskrtavaci(QStringLiteral("Ukládat seznam po "), "automaticky_ukladat_prubezne", this);
    ukladat_po = Pole_cisla(1, 60, "automaticky_ukladat_po", this);
    ukladat_po->setFixedWidth(36);
    Radek(v, {ukladat_prubezne, ukladat_po, new QLabel(QStringLiteral("min"), this)});
    v->addWidget(oznacit_zhlednuty =
                     Zaskrtavaci(QStringLiteral("Označit zhlédnutý film"), "automaticky_oznacit_zhlednuty", this));

    v = Skupina(QStringLiteral("Rolovat"), "skupina_rolovat", sloupec[1]);
    v->addWidget(rolovat_pohled = Prepinac(QStringLiteral("Pouze pohled"), "rolovat_0", this));
    v->addWidget(rolovat_film = Prepinac(QStringLiteral("Po filmu (kolečko = šipky)"), "rolovat_1", this));
    sloupec[1]->addStretch();

    // Third column: missing files, HD, updates, the rest, the web application.
    v = Skupina(QStringLiteral("Kontrola souborů - pokud neexistuje"), "skupina_pokud_neexistuje", sloupec[2]);
    // Button ids 0 to 2 are the stored pokud_neexistuje values; 3 means id 2 with "Po posledním
    // odebrat film" checked, as Pokud_neexistuje computes.
    pokud_neexistuje = new QButtonGroup(this);
    const char* nazvy_neexistuje[3] = {"pokud_neexistuje_0", "pokud_neexistuje_1", "pokud_neexistuje_2"};
    const QString texty_neexistuje[3] = {QStringLiteral("Neodebírat"), QStringLiteral("Zeptat se"),
                                         QStringLiteral("Automaticky odebrat")};
    for (int i = 0; i < 3; ++i) {
        auto* p = Prepinac(texty_neexistuje[i], nazvy_neexistuje[i], this);
        pokud_neexistuje->addButton(p, i);
        v->addWidget(p);
    }
    Radek(v, {po_poslednim = Zaskrtavaci(QStringLiteral("Po posledním odebrat film"), "po_poslednim_odebrat", this)})
        ->insertSpacing(0, 20);
    v->addWidget(podminka_disk = Zaskrtavaci(QStringLiteral("Pokud je disk připojen"), "pokud_neexistuje_podminka_disk", this));

    v = Skupina(QStringLiteral("Jako HD brát"), "skupina_hd", sloupec[2]);
    hd_film = Pole_cisla(1000, 50000, "HD_film_min", this);
    hd_serial = Pole_cisla(500, 25000, "HD_serial_min", this);
    Radek(v, {new QLabel(QStringLiteral("Filmy velké minimálně"), this), hd_film, new QLabel(QStringLiteral("MB"), this)});
    Radek(v, {new QLabel(QStringLiteral("Seriály velké minimálně"), this), hd_serial, new QLabel(QStringLiteral("MB"), this)});

    v = Skupina(QStringLiteral("Aktualizace"), "skupina_aktualizace", sloupec[2]);
    // Button ids 0 to 2 are stored in `aktualizace` unchanged.
    aktualizace = new QButtonGroup(this);
    const char* nazvy_aktualizace[3] = {"aktualizace_0", "aktualizace_1", "aktualizace_2"};
    const QString texty_aktualizace[3] = {QStringLiteral("Automaticky"), QStringLiteral("Ptát se"),
                                          QStringLiteral("Ruční (O programu...)")};
    for (int i = 0; i < 3; ++i) {
        auto* p = Prepinac(texty_aktualizace[i], nazvy_aktualizace[i], this);
        aktualizace->addButton(p, i);
        v->addWidget(p);
    }

    v = Skupina(QStringLiteral("Ostatní"), "skupina_ostatni", sloupec[2]);
    v->addWidget(zalohovat = Zaskrtavaci(QStringLiteral("Zálohovat"), "zalohovat", this));
    v->addWidget(vyzvat_k_ohodnoceni =
                     Zaskrtavaci(QStringLiteral("Po zhlédnutí vyzvat k ohodnocení"), "vyzvat_k_ohodnoceni", this));
    vzhled = Pojmenovany(new QComboBox(this), "vzhled");
    vzhled->addItems(Nazvy_vzhledu());
    Radek(v, {new QLabel(QStringLiteral("Vzhled:"), this), vzhled});

    // The web account group sits on a frame that turns green when attention is drawn to it.
    ramecek_webu = Pojmenovany(new QFrame(this), "ramecek_webu");
    // The dialog filters the frame's paint events to draw the green highlight in eventFilter.
    ramecek_webu->installEventFilter(this);
    {
        auto* r = new QVBoxLayout(ramecek_webu);
        r->setContentsMargins(4, 4, 4, 4);
        QGroupBox* skupina = nullptr;
        v = Skupina(QStringLiteral("Propojení s webovou verzí Kinotraxu"), "skupina_web", r, &skupina);
        skupina->setAutoFillBackground(true);  // only the frame's margin turns green
        auto* mrizka = new QGridLayout;
        web_login = Pojmenovany(new QLineEdit(this), "kinotrax_com_login");
        web_heslo = Pole_hesla("kinotrax_com_heslo", this);
        mrizka->addWidget(new QLabel(QStringLiteral("Login:"), this), 0, 0);
        mrizka->addWidget(web_login, 0, 1);
        mrizka->addWidget(new QLabel(QStringLiteral("Heslo:"), this), 1, 0);
        mrizka->addWidget(web_heslo, 1, 1);
        v->addLayout(mrizka);
        v->addWidget(registrovat = Pojmenovany(new QPushButton(QStringLiteral("Registrovat se na Kinotrax"), this), "registrovat"));
        v->addWidget(nahrat = Pojmenovany(new QPushButton(QStringLiteral("Nahrát nastavení na Kinotrax"), this), "nahrat"));
        sloupec[2]->addWidget(ramecek_webu);
    }
    sloupec[2]->addStretch();

    // The clipboard template editor joins here, as a fourth column as high as the others: below
    // them the dialog would not fit a 1280 × 800 screen.
    sablona = Pojmenovany(new QGroupBox(QStringLiteral("Šablona pro filmy kopírované do schránky"), this), "sablona");
    sablona->setMinimumWidth(300);
    // The editor is given the settings manager itself, not this dialog.
    sablona_schranky = new Sablona_schranky_f(spravce_nastaveni, sablona);
    (new QVBoxLayout(sablona))->addWidget(sablona_schranky);
    sloupce->addWidget(sablona);

    auto* tlacitka = new QHBoxLayout;
    zastupce = Pojmenovany(new QPushButton(QStringLiteral("Vytvořit zástupce na ploše"), this), "zastupce");
    ok = Pojmenovany(new QPushButton(QStringLiteral("OK"), this), "ok");
    ok->setMinimumWidth(90);
    tlacitka->addWidget(zastupce);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    hlavni->addLayout(tlacitka);
    // Enter anywhere presses OK, never the focused button.
    for (QPushButton* t : findChildren<QPushButton*>())
        t->setAutoDefault(false);
    ok->setDefault(true);

    vyber_barvy = new QColorDialog(this);
    vyber_barvy->setOption(QColorDialog::DontUseNativeDialog);

    // The frame paints green while this 3-second timer runs; its timeout repaints the frame
    // normally.
    casovac_zvyrazneni.setSingleShot(true);
    casovac_zvyrazneni.setInterval(3000);
}

// Sets each control from the stored values. A radio pair is set by checking one side; the other
// side clears itself because both sit in one group box.
void Nastaveni_f::Nacist()
{
    const Nastaveni_programu& n = nastaveni;
    (n.vybrat_seznam ? po_spusteni_nabidnout : po_spusteni_posledni)->setChecked(true);
    pamatovat_filtry->setChecked(n.pamatovat_filtry);
    pamatovat_razeni->setChecked(n.pamatovat_razeni);
    pamatovat_pozici->setChecked(n.pamatovat_pozici);
    pamatovat_velikost->setChecked(n.pamatovat_velikost);
    (n.razeni_souboru == 0 ? soubory_od_nejmensich : soubory_od_nejvetsich)->setChecked(true);
    uprednostnit_prehrane->setChecked(n.uprednostnit_prehrane);
    zobrazovat_cestu->setChecked(n.zobrazovat_cestu);
    zobrazovat_velikost->setChecked(n.zobrazovat_velikost);
    hd_film->setValue(n.HD_film_min);
    hd_serial->setValue(n.HD_serial_min);
    login->setText(n.login);
    heslo->setText(n.heslo);
    // The password field is usable only with a login, the same rule the login handler in Propojit
    // keeps.
    heslo->setEnabled(!n.login.isEmpty());
    moje_hodnoceni->setChecked(n.moje_hodnoceni);
    stahovat_moje_hodnoceni->setChecked(n.stahovat_moje_hodnoceni);

    originalni_nazev->setChecked(n.originalni_nazev);
    obe_hodnoceni->setChecked(n.obe_hodnoceni);
    zhlednuto->setChecked(n.zhlednuto);
    zhlednuto_s_datem->setChecked(n.zhlednuto_s_datem);
    sloupec_pridano->setChecked(n.sloupec_pridano);
    const bool vlastni_hodnoty[3] = {n.vlastni1, n.vlastni2, n.vlastni3};
    const QString vlastni_nazvy[3] = {n.vlastni1_nazev, n.vlastni2_nazev, n.vlastni3_nazev};
    for (int i = 0; i < 3; ++i) {
        vlastni[i]->setChecked(vlastni_hodnoty[i]);
        vlastni_nazev[i]->setText(vlastni_nazvy[i]);
    }
    poznamka->setChecked(n.poznamka);

    oznacovat_radek->setChecked(n.oznacovat_radek_pod_mysi);
    // qBound clamps a stored value outside 0 to 3 to the nearest item, so 7 becomes 3.
    prechod->setCurrentIndex(qBound(0, n.prejit_na_radek_pod_mysi, 3));
    ulozit_pri_zavreni->setChecked(n.automaticky_ulozit_pri_zavreni);
    ukladat_prubezne->setChecked(n.automaticky_ukladat_prubezne);
    ukladat_po->setValue(n.automaticky_ukladat_po);
    oznacit_zhlednuty->setChecked(n.automaticky_oznacit_zhlednuty);
    (n.rolovat ? rolovat_film : rolovat_pohled)->setChecked(true);

    // A stored 3 is clamped to button 2 and also turns on po_poslednim. A stored 1, for example,
    // checks "Zeptat se" and leaves po_poslednim off.
    if (auto* p = pokud_neexistuje->button(qBound(0, n.pokud_neexistuje, 2)))
        p->setChecked(true);
    po_poslednim->setChecked(n.pokud_neexistuje == 3);
    podminka_disk->setChecked(n.pokud_neexistuje_podminka_disk);
    // button() returns null for an id outside 0 to 2, and then no button is checked.
    if (auto* p = aktualizace->button(n.aktualizace))
        p->setChecked(true);
    zalohovat->setChecked(n.zalohovat);
    vyzvat_k_ohodnoceni->setChecked(n.vyzvat_k_ohodnoceni);
    // indexOf gives -1 for a name not among Nazvy_vzhledu, which leaves the box without a
    // selection.
    vzhled->setCurrentIndex(int(Nazvy_vzhledu().indexOf(n.vzhled)));

    web_login->setText(n.kinotrax_com_login);
    web_heslo->setEnabled(!n.kinotrax_com_login.isEmpty());
    // Whether a digest is stored is judged only by length against delka_otisku, and the upload
    // button depends on it.
    const bool otisk = n.kinotrax_com_heslo.size() >= delka_otisku;
    nahrat->setEnabled(otisk);
    // A digest cannot be shown; a shorter value (a typed password) goes through the same rule as
    // typing, so the stored value is a digest or nothing from here on.
    if (!otisk) {
        web_heslo->setText(n.kinotrax_com_heslo);
        Zmena_webu_hesla(n.kinotrax_com_heslo);
    }
}

void Nastaveni_f::Propojit()
{
    using O = Spravce_nastaveni::Oblast;
    using N = Nastaveni_programu;
    // `prepinac` connects a button's toggled signal, and `volba` handles the common case of
    // writing the bool into a field of Nastaveni_programu. Only one side of each radio pair is
    // connected: toggled also fires with false when the other side gets checked, so one connection
    // writes both states.
    auto prepinac = [this](QAbstractButton* b, auto akce) { connect(b, &QAbstractButton::toggled, this, akce); };
    auto volba = [this, &prepinac](QAbstractButton* b, O oblast, bool N::*klic) {
        prepinac(b, [this, oblast, klic](bool z) { Zapsat(oblast, klic, z); });
    };

    volba(po_spusteni_nabidnout, O::start, &N::vybrat_seznam);
    volba(pamatovat_filtry, O::start, &N::pamatovat_filtry);
    volba(pamatovat_razeni, O::start, &N::pamatovat_razeni);
    volba(pamatovat_pozici, O::start, &N::pamatovat_pozici);
    volba(pamatovat_velikost, O::start, &N::pamatovat_velikost);
    // razeni_souboru is an int: 1 for largest first, 0 otherwise.
    prepinac(soubory_od_nejvetsich, [this](bool z) { Zapsat(O::poradi_souboru, &N::razeni_souboru, z ? 1 : 0); });
    volba(uprednostnit_prehrane, O::chovani, &N::uprednostnit_prehrane);
    volba(zobrazovat_cestu, O::zobrazeni_souboru, &N::zobrazovat_cestu);
    volba(zobrazovat_velikost, O::zobrazeni_souboru, &N::zobrazovat_velikost);
    connect(hd_film, &QSpinBox::valueChanged, this, [this](int h) { Zapsat(O::hd, &N::HD_film_min, h); });
    connect(hd_serial, &QSpinBox::valueChanged, this, [this](int h) { Zapsat(O::hd, &N::HD_serial_min, h); });

    // The ČSFD login and password are not written here; these flags tell done to save them.
    connect(login, &QLineEdit::textChanged, this, [this](const QString& t) {
        heslo->setEnabled(!t.isEmpty());
        zmena_loginu = true;
    });
    connect(heslo, &QLineEdit::textChanged, this, [this] { zmena_hesla = true; });
    // Enter in the login field is handled in eventFilter.
    login->installEventFilter(this);

    // Zobrazovat writes the flag and emits a signed width: switching this off emits (userRating,
    // -107), and switching it on emits +107.
    prepinac(moje_hodnoceni, [this](bool z) { Zobrazovat(&N::moje_hodnoceni, z, Sloupec::userRating, 107); });
    prepinac(originalni_nazev, [this](bool z) { Zobrazovat(&N::originalni_nazev, z, Sloupec::originalTitle, 220); });
    prepinac(obe_hodnoceni, [this](bool z) {
        // The second rating column is the one the rating source does not show.
        Zapsat(O::sloupce, &N::obe_hodnoceni, z);
        // With hodnoceni equal to 7 the extra column is the IMDb one; otherwise it is the ČSFD
        // one.
        emit sloupecZmenen(nastaveni.hodnoceni == 7 ? Sloupec::imdbRating : Sloupec::csfdRating, z ? 107 : -107);
    });
    prepinac(zhlednuto, [this](bool z) {
        // The watched column is 32 wide, or 102 when dates are shown.
        Zobrazovat(&N::zhlednuto, z, Sloupec::watched, nastaveni.zhlednuto_s_datem ? 32 + 70 : 32);
    });
    prepinac(zhlednuto_s_datem, [this](bool z) {
        Zapsat(O::sloupce, &N::zhlednuto_s_datem, z);
        // The date setting only resizes a shown column. With zhlednuto on, turning dates on emits
        // +70 and off emits -70; with zhlednuto off, the width change is 0.
        emit sloupecZmenen(Sloupec::watched, nastaveni.zhlednuto ? (z ? 70 : -70) : 0);
    });
    prepinac(sloupec_pridano, [this](bool z) { Zobrazovat(&N::sloupec_pridano, z, Sloupec::addedDate, 62); });
    bool N::*vlastni_hodnoty[3] = {&N::vlastni1, &N::vlastni2, &N::vlastni3};
    QString N::*vlastni_nazvy[3] = {&N::vlastni1_nazev, &N::vlastni2_nazev, &N::vlastni3_nazev};
    const Sloupec vlastni_sloupce[3] = {Sloupec::custom1, Sloupec::custom2, Sloupec::custom3};
    for (int i = 0; i < 3; ++i) {
        // The member pointers and the column are captured by value in each iteration, so each of
        // the three handlers keeps its own.
        prepinac(vlastni[i], [this, h = vlastni_hodnoty[i], s = vlastni_sloupce[i]](bool z) { Zobrazovat(h, z, s, 100); });
        connect(vlastni_nazev[i], &QLineEdit::textChanged, this,
                [this, nazev = vlastni_nazvy[i]](const QString& t) { Zapsat(O::sloupce, nazev, t); });
    }
    prepinac(poznamka, [this](bool z) { Zobrazovat(&N::poznamka, z, Sloupec::note, 100); });

    volba(oznacovat_radek, O::radek_pod_mysi, &N::oznacovat_radek_pod_mysi);
    connect(barvou, &QPushButton::clicked, this, &Nastaveni_f::Zvolit_barvu);
    // Index -1 comes when the box has no current item, and it is not stored.
    connect(prechod, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Zapsat(O::radek_pod_mysi, &N::prejit_na_radek_pod_mysi, i);
    });

    volba(ulozit_pri_zavreni, O::chovani, &N::automaticky_ulozit_pri_zavreni);
    volba(ukladat_prubezne, O::ukladani, &N::automaticky_ukladat_prubezne);
    connect(ukladat_po, &QSpinBox::valueChanged, this, [this](int minuty) { Zapsat(O::ukladani, &N::automaticky_ukladat_po, minuty); });
    volba(oznacit_zhlednuty, O::chovani, &N::automaticky_oznacit_zhlednuty);
    volba(rolovat_film, O::chovani, &N::rolovat);

    // idToggled also fires for the button losing the check; only the newly checked one causes a
    // write.
    connect(pokud_neexistuje, &QButtonGroup::idToggled, this, [this](int, bool z) {
        if (z)
            Pokud_neexistuje();
    });
    // Checking po_poslednim also selects "Automaticky odebrat". Unchecking it rewrites the value
    // from the current button, so 3 goes back to 2.
    prepinac(po_poslednim, [this](bool z) {
        if (z)
            pokud_neexistuje->button(2)->setChecked(true);
        Pokud_neexistuje();
    });
    volba(podminka_disk, O::chovani, &N::pokud_neexistuje_podminka_disk);
    connect(aktualizace, &QButtonGroup::idToggled, this, [this](int id, bool z) {
        if (z)
            Zapsat(O::chovani, &N::aktualizace, id);
    });
    volba(zalohovat, O::chovani, &N::zalohovat);
    volba(vyzvat_k_ohodnoceni, O::chovani, &N::vyzvat_k_ohodnoceni);
    // Empty text (no selection) and the current style write nothing. The restart notice appears
    // only once in this dialog's lifetime, tracked by zprava_vzhledu.
    connect(vzhled, &QComboBox::currentTextChanged, this, [this](const QString& nazev) {
        if (nazev.isEmpty() || nazev == nastaveni.vzhled)
            return;
        Zapsat(O::vzhled, &N::vzhled, nazev);
        if (!zprava_vzhledu) {
            zprava_vzhledu = true;
            Oznamit(QStringLiteral("Změna vzhledu"), QStringLiteral("Změna vzhledu se projeví po restartu programu."),
                    Typ_zpravy::informace);
        }
    });

    // Unlike the ČSFD login, the web login is written on every change.
    connect(web_login, &QLineEdit::textChanged, this, [this](const QString& t) {
        Zapsat(O::ucty, &N::kinotrax_com_login, t);
        web_heslo->setEnabled(!t.isEmpty());
    });
    // Each change stores the digest of the field's current text.
    connect(web_heslo, &QLineEdit::textChanged, this, &Nastaveni_f::Zmena_webu_hesla);
    connect(registrovat, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(Koren_webu())); });
    connect(nahrat, &QPushButton::clicked, this, &Nastaveni_f::nahratNastaveni);

    connect(zastupce, &QPushButton::clicked, this, [this] { Nabidnout_zastupce(slozky_zastupce); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // qOverload picks the argument-less update(); on timeout the frame repaints without green.
    connect(&casovac_zvyrazneni, &QTimer::timeout, ramecek_webu, qOverload<>(&QWidget::update));
}

// std::type_identity_t keeps `hodnota` out of template deduction, so T comes from the field alone
// and the value only has to convert to it.
template <class T>
void Nastaveni_f::Zapsat(Spravce_nastaveni::Oblast oblast, T Nastaveni_programu::*klic, const std::type_identity_t<T>& hodnota)
{
    spravce_nastaveni.Zmenit(oblast, [&](Nastaveni_programu& n) { n.*klic = hodnota; });
}

void Nastaveni_f::Zobrazovat(bool Nastaveni_programu::*klic, bool zapnuto, Sloupec s, int sirka)
{
    Zapsat(Spravce_nastaveni::Oblast::sloupce, klic, zapnuto);
    emit sloupecZmenen(s, zapnuto ? sirka : -sirka);
}

// checkedId is -1 when no button is checked, and then nothing is stored. Button 2 with
// po_poslednim checked stores 3; otherwise the button id is stored.
void Nastaveni_f::Pokud_neexistuje()
{
    const int id = pokud_neexistuje->checkedId();
    if (id >= 0)
        Zapsat(Spravce_nastaveni::Oblast::chovani, &Nastaveni_programu::pokud_neexistuje, id == 2 && po_poslednim->isChecked() ? 3 : id);
}

void Nastaveni_f::Zvolit_barvu()
{
    vyber_barvy->setCurrentColor(QColor::fromRgb(Barva_bgr(nastaveni.barva_radku_pod_mysi)));
    // Cancelling the colour dialog leaves the stored colour as it was.
    if (vyber_barvy->exec() != QDialog::Accepted)
        return;
    const QColor b = vyber_barvy->selectedColor();
    // Packed as blue, green, red: blue in bits 16–23, green in 8–15 and red in 0–7, so pure red
    // (255, 0, 0) is stored as 0x0000FF.
    Zapsat(Spravce_nastaveni::Oblast::radek_pod_mysi, &Nastaveni_programu::barva_radku_pod_mysi,
           quint32(b.blue()) << 16 | quint32(b.green()) << 8 | quint32(b.red()));
}

// Called by web_heslo's textChanged and by Nacist; the upload button is enabled only when the
// digest is non-empty.
void Nastaveni_f::Zmena_webu_hesla(const QString& text)
{
    const QString otisk = Otisk_hesla_webu(text);
    Zapsat(Spravce_nastaveni::Oblast::ucty, &Nastaveni_programu::kinotrax_com_heslo, otisk);
    nahrat->setEnabled(!otisk.isEmpty());
}

// Clearing fires textChanged, so Zmena_webu_hesla also rewrites the stored digest and updates the
// upload button.
void Nastaveni_f::Vyprazdnit_heslo_webu() { web_heslo->clear(); }

// Starts the 3-second highlight and repaints the frame at once so it turns green now.
void Nastaveni_f::Zvyraznit_webovy_ucet()
{
    casovac_zvyrazneni.start();
    ramecek_webu->update();
}

void Nastaveni_f::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs on every showing and centres the dialog on its parent's top-level window.
    if (QWidget* rodic = parentWidget())
        move(rodic->window()->frameGeometry().center() - QRect(QPoint(), frameSize()).center());
    ok->setFocus();
    // Reset on each showing, so done saves only the login and password edits made during this one.
    zmena_loginu = zmena_hesla = false;
}

bool Nastaveni_f::eventFilter(QObject* o, QEvent* e)
{
    // While the highlight timer runs, the frame is filled green and its own painting is skipped;
    // the group box covers all of it but the 4-pixel margin.
    if (o == ramecek_webu && e->type() == QEvent::Paint && casovac_zvyrazneni.isActive()) {
        QPainter(ramecek_webu).fillRect(ramecek_webu->rect(), QColor(0, 192, 0));
        return true;
    }
    if (o == login && e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        // Enter in the login field moves focus to the password instead of pressing the default OK
        // button, and it is consumed even when the password is disabled.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (heslo->isEnabled())
                heslo->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Nastaveni_f::done(int vysledek)
{
    // On a hidden dialog, done only closes it: no login writes and no signals.
    if (!isVisible()) {
        QDialog::done(vysledek);
        return;
    }
    // QDialog::done runs first, so the dialog is already hidden when the values are written.
    QDialog::done(vysledek);
    // An empty login also empties the password. When the password had text, clearing it fires
    // textChanged, which sets zmena_hesla, so the empty password is saved below.
    if (login->text().isEmpty())
        heslo->clear();
    if (zmena_loginu)
        Zapsat(Spravce_nastaveni::Oblast::ucty, &Nastaveni_programu::login, login->text());
    if (zmena_hesla)
        Zapsat(Spravce_nastaveni::Oblast::ucty, &Nastaveni_programu::heslo, heslo->text());
    // While prvni_spusteni is set, closing calls Nabidnout_zastupce and emits
    // prvniSpusteniDokonceno in place of zavreno; the flag is then cleared, so this happens once.
    if (prvni_spusteni) {
        prvni_spusteni = false;
        Nabidnout_zastupce(slozky_zastupce);
        emit prvniSpusteniDokonceno();
        return;
    }
    emit zavreno();
}
