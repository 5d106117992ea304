/*
 * Gathers the filter strip's controls into one Podminky_filtru and announces each change by
 * podminkyZmeneny. Text boxes and the genre and country boxes write into the conditions at once;
 * Mez_box pairs take a lower bound at once, while a typed upper bound waits for a 2000 ms
 * single-shot timer; the Oprava_od and Oprava_do results then keep the two bounds of a pair
 * consistent. Every change goes through Zmeneno, which stays silent while `davka` is above zero,
 * so a reset announces only once. The text boxes sit outside the layout and are positioned over
 * the grid's columns by geometry, and the layout holds the numeric controls after the country
 * column.
 */
#include "browse/filtry_f.h"

#include "browse/vyber_zanru_f.h"
#include "browse/vyber_zemi_f.h"
#include "nastaveni/spravce_nastaveni.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// Qt's partial check stands for the undetermined state, the other two map directly.
Tri_stav Ze_stavu(Qt::CheckState s)
{
    return s == Qt::PartiallyChecked ? Tri_stav::neurceno : s == Qt::Checked ? Tri_stav::zaskrtnuto : Tri_stav::nezaskrtnuto;
}

// Inverse of Ze_stavu, so a state set by Nastavit_stav reads back unchanged through Stav.
Qt::CheckState Na_stav(Tri_stav s)
{
    return s == Tri_stav::neurceno ? Qt::PartiallyChecked : s == Tri_stav::zaskrtnuto ? Qt::Checked : Qt::Unchecked;
}

// Both the main Return key and the keypad Enter count.
bool Je_enter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

// --- Mez_box

Mez_box::Mez_box(Druh_meze druh, bool horni, QWidget* rodic) : QSpinBox(rodic), cislic(Cislic(druh))
{
    // An upper box starts at the range's `vychozi_do`, a lower box at `vychozi_od`;
    // Obnovit_vychozi returns to the same value.
    const Rozsah_meze r = Rozsah(druh);
    setRange(r.minimum, r.maximum);
    vychozi = horni ? r.vychozi_do : r.vychozi_od;
    setValue(vychozi);
    setToolTip(horni ? QStringLiteral("Do") : QStringLiteral("Od"));
    // The box's own menu would hide the reset by the right button.
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // textEdited also fires for arrow-key steps, so `pise` limits napsano to the typed keys that
    // keyPressEvent marks.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (pise)
            emit napsano();
    });
}

void Mez_box::keyPressEvent(QKeyEvent* e)
{
    // The spin box handles Enter first, so the typed text is taken as its value before enter is
    // emitted and listeners read the final value.
    if (Je_enter(e)) {
        QSpinBox::keyPressEvent(e);
        emit enter();
        return;
    }
    // Space never reaches the box; it is a jump only when `skok` is set and the modifiers match
    // exactly.
    if (e->key() == Qt::Key_Space) {
        if (skok && e->modifiers() == skok_mezernikem)
            emit mezernik();
        return;
    }
    const QString text = e->text();
    // A typed digit is dropped once the text holds `cislic` digits, e.g. with 4 digits and "2024"
    // a fifth is ignored; with a selection the digit replaces it, so no limit applies.
    const bool cislice = text.size() == 1 && text[0].isDigit();
    if (cislice && !lineEdit()->hasSelectedText()) {
        int pocet = 0;
        for (QChar c : lineEdit()->text())
            pocet += c.isDigit();
        if (pocet >= cislic)
            return;
    }
    // `pise` is true only during the base handler, so valueChanged emitted synchronously inside it
    // is seen by Zmena_do as typing.
    pise = cislice || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
    QSpinBox::keyPressEvent(e);
    pise = false;
}

// Accepting the event keeps it from a parent's menu; the right click only resets the value.
void Mez_box::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    Obnovit_vychozi();
}

// --- Filtr_edit

Filtr_edit::Filtr_edit(const QString& jmeno_objektu, bool s_klavesami, QWidget* rodic)
    : QLineEdit(rodic), s_klavesami(s_klavesami)
{
    setObjectName(jmeno_objektu);
    // The hint always shows the whole text, also when it is wider than the box.
    connect(this, &QLineEdit::textChanged, this, &QWidget::setToolTip);
}

void Filtr_edit::keyPressEvent(QKeyEvent* e)
{
    // Only boxes created with `s_klavesami` turn Enter and an address paste into signals; the
    // others behave as a plain line edit.
    if (s_klavesami && Je_enter(e)) {
        emit enter();
        return;
    }
    // Only clipboard text starting with an http or https scheme is withheld from the box; any
    // other paste goes in normally.
    if (s_klavesami && e->matches(QKeySequence::Paste)) {
        const QString schranka = QApplication::clipboard()->text();
        if (schranka.startsWith(QLatin1String("https://")) || schranka.startsWith(QLatin1String("http://"))) {
            emit vlozeniAdresy();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void Filtr_edit::mousePressEvent(QMouseEvent* e)
{
    // The middle press is not passed on, so it only clears the box.
    if (e->button() == Qt::MiddleButton) {
        clear();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

// The box's own release of the middle button would paste the X11 selection into the box it
// has just cleared.
void Filtr_edit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(e);
}

// --- Vyber_edit

Vyber_edit::Vyber_edit(const QString& jmeno_objektu, QWidget* rodic) : QLineEdit(rodic)
{
    setObjectName(jmeno_objektu);
    setReadOnly(true);
}

void Vyber_edit::keyPressEvent(QKeyEvent* e)
{
    // Focus, dialog and modifier keys keep their default handling so Tab moves on and shortcuts
    // work; any other key opens the dialog instead of reaching the box.
    switch (e->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        QLineEdit::keyPressEvent(e);
        return;
    default: emit otevrit();
    }
}

void Vyber_edit::mousePressEvent(QMouseEvent* e)
{
    // Other buttons do nothing, and no press reaches the base class, so the box never places a
    // cursor or selects.
    if (e->button() == Qt::MiddleButton)
        emit vymazat();
    else if (e->button() == Qt::LeftButton)
        emit otevrit();
}

// --- Tri_stav_box

Tri_stav_box::Tri_stav_box(const QString& jmeno_objektu, QWidget* rodic) : QCheckBox(rodic)
{
    setObjectName(jmeno_objektu);
    setTristate(true);
    // Each box starts undetermined, the same state Vycistit restores.
    setCheckState(Qt::PartiallyChecked);
}

Tri_stav Tri_stav_box::Stav() const { return Ze_stavu(checkState()); }
void Tri_stav_box::Nastavit_stav(Tri_stav s) { setCheckState(Na_stav(s)); }
// Clicks follow Dalsi_stav instead of Qt's own cycle.
void Tri_stav_box::nextCheckState() { Nastavit_stav(Dalsi_stav(Stav())); }

// --- Filtry_f

Filtry_f::Filtry_f(Spravce_nastaveni& spravce, QWidget* rodic)
    : QWidget(rodic), spravce_nastaveni(spravce), nastaveni(*spravce), podminky(Podminky_z_nastaveni(nastaveni))
{
    auto* radek = new QHBoxLayout(this);
    radek->setContentsMargins(0, 0, 0, 0);
    // The strip follows the grid's columns; where they stand is never a reason for the window
    // to be wider.
    QSizePolicy pravidla = sizePolicy();
    // Ignored lets the window's layout give the strip any width, whatever its controls would ask
    // for.
    pravidla.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(pravidla);

    // The text boxes are not added to `radek`; Umistit_textove_boxy places them by geometry.
    nazev = Textovy_box("nazev", true, &Podminky_filtru::nazev);
    zanry = new Vyber_edit("zanry", this);
    rezie = Textovy_box("rezie", true, &Podminky_filtru::rezie);
    zeme = new Vyber_edit("zeme", this);
    herci = Textovy_box("herci", true, &Podminky_filtru::herci);
    // Hidden until Zobrazit_herce shows it.
    herci->hide();
    for (int i = 0; i < 3; ++i)
        vlastni[i] = Textovy_box(QStringLiteral("vlastni%1").arg(i + 1), false,
                                 i == 0 ? &Podminky_filtru::vlastni1 : i == 1 ? &Podminky_filtru::vlastni2 : &Podminky_filtru::vlastni3);
    poznamka = Textovy_box("poznamka", false, &Podminky_filtru::poznamka);
    // Only these three boxes were made with keys enabled, so only they emit enter or
    // vlozeniAdresy.
    for (Filtr_edit* b : {nazev, rezie, herci}) {
        connect(b, &Filtr_edit::enter, this, &Filtry_f::doMrizky);
        connect(b, &Filtr_edit::vlozeniAdresy, this, &Filtry_f::vlozeniAdresy);
    }

    // Each dialog is created once and reused; its selection is read when it finishes.
    zanry_f = new Vyber_zanru_f(spravce, this);
    zeme_f = new Vyber_zemi_f(spravce, this);
    connect(zanry, &Vyber_edit::otevrit, this, [this] { Otevrit_vyber(true); });
    connect(zeme, &Vyber_edit::otevrit, this, [this] { Otevrit_vyber(false); });
    connect(zanry, &Vyber_edit::vymazat, this, [this] { Vymazat_vyber(true); });
    connect(zeme, &Vyber_edit::vymazat, this, [this] { Vymazat_vyber(false); });
    // finished comes after accept and after reject alike, so the box and conditions always take
    // the dialog's current selection.
    connect(zanry_f, &QDialog::finished, this, [this] { Zavren_vyber(true); });
    connect(zeme_f, &QDialog::finished, this, [this] { Zavren_vyber(false); });

    // The text boxes stand above their grid columns (`Umistit_nad_sloupce`); the layout places
    // the numeric controls after the country box.
    radek->addWidget(Vytvorit_par(Par::rok, Druh_meze::rok, "rok", &Podminky_filtru::rok_od, &Podminky_filtru::rok_do));
    radek->addWidget(Vytvorit_par(Par::delka, Druh_meze::delka, "delka", &Podminky_filtru::delka_od, &Podminky_filtru::delka_do));

    auto* zdroj = new QWidget(this);
    auto* zdroj_r = new QVBoxLayout(zdroj);
    zdroj_r->setContentsMargins(0, 0, 0, 0);
    csfd = new QRadioButton(QStringLiteral("&ČSFD"), zdroj);
    csfd->setObjectName("csfd");
    imdb = new QRadioButton(QStringLiteral("&IMDb"), zdroj);
    imdb->setObjectName("imdb");
    (nastaveni.hodnoceni == +Sloupec::imdbRating ? imdb : csfd)->setChecked(true);
    zdroj_r->addWidget(csfd);
    zdroj_r->addWidget(imdb);
    // Checking either radio button toggles `imdb`, so this one handler covers both choices: it
    // stores the source in the settings, then in the conditions.
    connect(imdb, &QRadioButton::toggled, this, [this](bool na_imdb) {
        spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::zdroj_hodnoceni, [na_imdb](Nastaveni_programu& n) {
            n.hodnoceni = na_imdb ? +Sloupec::imdbRating : +Sloupec::csfdRating;
        });
        podminky.zdroj_hodnoceni = na_imdb ? Sloupec::imdbRating : Sloupec::csfdRating;
        Zmeneno();
    });
    radek->addWidget(zdroj);
    radek->addWidget(Vytvorit_par(Par::hodnoceni, Druh_meze::hodnoceni, "hodnoceni", &Podminky_filtru::hodnoceni_od,
                                  &Podminky_filtru::hodnoceni_do));
    hodnoceni2_skupina = Vytvorit_par(Par::hodnoceni2, Druh_meze::hodnoceni, "hodnoceni2", &Podminky_filtru::hodnoceni2_od,
                                      &Podminky_filtru::hodnoceni2_do);
    radek->addWidget(hodnoceni2_skupina);
    // Changing `spojit` announces nothing by itself; it matters only to Spojit_hodnoceni on the
    // next rating change.
    spojit = new QCheckBox(QStringLiteral("Spoj&it"), this);
    spojit->setObjectName("spojit");
    radek->addWidget(spojit);
    moje_skupina = Vytvorit_par(Par::moje, Druh_meze::moje_hodnoceni, "moje", &Podminky_filtru::moje_od, &Podminky_filtru::moje_do);
    radek->addWidget(moje_skupina);
    // The four pairs the main window's Space shortcuts reach; Space in their "Od" goes on to "Do".
    const std::pair<Par, Qt::KeyboardModifiers> skoky[] = {
        {Par::hodnoceni, Qt::NoModifier}, {Par::rok, Qt::ShiftModifier}, {Par::delka, Qt::ControlModifier},
        {Par::hodnoceni2, Qt::ControlModifier | Qt::ShiftModifier}};
    // Only these four pairs get a Space jump; the other "Od" boxes keep `skok` false.
    for (const auto& [par, s] : skoky) {
        Od(par)->skok = true;
        Od(par)->skok_mezernikem = s;
    }

    // Builds a labelled three-state box whose hint follows its state and whose state is copied
    // into the member `cil` of the conditions on each change.
    auto tri = [&](Tri_stav_box*& box, QLabel*& popis, const char* jmeno, const QString& text, Tri_box druh,
                   Tri_stav Podminky_filtru::*cil) {
        box = new Tri_stav_box(QString::fromLatin1(jmeno), this);
        popis = new QLabel(text, this);
        popis->setBuddy(box);
        auto napoveda = [box, popis, druh] {
            const QString n = Napoveda(druh, box->Stav());
            box->setToolTip(n);
            popis->setToolTip(n);
        };
        napoveda();
        connect(box, &QCheckBox::stateChanged, this, [this, box, cil, napoveda] {
            napoveda();
            podminky.*cil = box->Stav();
            Zmeneno();
        });
        radek->addWidget(popis);
        radek->addWidget(box);
    };
    tri(hd, hd_popis, "hd", QStringLiteral("HD"), Tri_box::hd, &Podminky_filtru::hd);
    tri(serial, serial_popis, "serial", QStringLiteral("S"), Tri_box::serial, &Podminky_filtru::serial);
    tri(zhlednuto, zhlednuto_popis, "zhlednuto", QStringLiteral("Zhl."), Tri_box::zhlednuto, &Podminky_filtru::zhlednuto);
    zhlednuto_mesic_skupina = Vytvorit_par(Par::zhlednuto_mesic, Druh_meze::zhlednuto_mesic, "zhlednuto_mesic",
                                           &Podminky_filtru::zhlednuto_mesic_od, &Podminky_filtru::zhlednuto_mesic_do);
    zhlednuto_rok_skupina = Vytvorit_par(Par::zhlednuto_rok, Druh_meze::zhlednuto_rok, "zhlednuto_rok",
                                         &Podminky_filtru::zhlednuto_rok_od, &Podminky_filtru::zhlednuto_rok_do);
    radek->addWidget(zhlednuto_mesic_skupina);
    radek->addWidget(zhlednuto_rok_skupina);

    stari = new QCheckBox(QStringLiteral("Stáří do:"), this);
    stari->setObjectName("stari");
    stari_dni = new Mez_box(Druh_meze::stari, false, this);
    stari_dni->setObjectName("stari_dni");
    // The stored day count is clamped to 0..28 before it is shown.
    stari_dni->setValue(qBound(0, nastaveni.stari_do, 28));
    dni = new QLabel(QStringLiteral("dní"), this);
    // Switching the age on also copies the current day count, which may have changed while it was
    // off.
    connect(stari, &QCheckBox::toggled, this, [this](bool ano) {
        podminky.stari = ano;
        podminky.stari_dni = stari_dni->value();
        Zmeneno();
    });
    // Every value is saved to the settings, but the conditions change only while the age filter is
    // on and the count is at most 28.
    connect(stari_dni, &QSpinBox::valueChanged, this, [this](int n) {
        spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::filtry, [n](Nastaveni_programu& o) { o.stari_do = n; });
        if (stari->isChecked() && n <= 28) {
            podminky.stari_dni = n;
            Zmeneno();
        }
    });
    connect(stari_dni, &Mez_box::enter, this, &Filtry_f::doMrizky);
    radek->addWidget(stari);
    radek->addWidget(stari_dni);
    radek->addWidget(dni);
    radek->addStretch();

    // Runs last because it touches every optional control created above.
    Zobrazit_volitelne();
}

// Creates a text box whose every text change, typed or programmatic, is copied into the member
// `cil` and announced.
Filtr_edit* Filtry_f::Textovy_box(const QString& jmeno, bool s_klavesami, QString Podminky_filtru::*cil)
{
    auto* b = new Filtr_edit(jmeno, s_klavesami, this);
    connect(b, &QLineEdit::textChanged, this, [this, cil](const QString& text) {
        podminky.*cil = text;
        Zmeneno();
    });
    return b;
}

QWidget* Filtry_f::Vytvorit_par(Par par, Druh_meze druh, const QString& jmeno, int Podminky_filtru::*p_od,
                                int Podminky_filtru::*p_az)
{
    // Each Par indexes its own slot in `pary`, so Od, Do and Casovac find the boxes by the same
    // value.
    Par_boxu& p = pary[size_t(par)];
    p.druh = druh;
    p.p_od = p_od;
    p.p_az = p_az;
    auto* skupina = new QWidget(this);
    auto* sloupec = new QVBoxLayout(skupina);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    p.od = new Mez_box(druh, false, skupina);
    p.od->setObjectName(jmeno + "_od");
    p.az = new Mez_box(druh, true, skupina);
    p.az->setObjectName(jmeno + "_do");
    sloupec->addWidget(p.od);
    sloupec->addWidget(p.az);
    // The conditions start from the boxes' default values, so they match the controls before any
    // change.
    podminky.*p_od = p.od->value();
    podminky.*p_az = p.az->value();

    // Single-shot: a typed upper bound is applied 2000 ms after the last keystroke.
    p.casovac.setSingleShot(true);
    p.casovac.setInterval(2000);
    connect(&p.casovac, &QTimer::timeout, this, [this, par] { Pouzit_do(par); });
    connect(p.od, &QSpinBox::valueChanged, this, [this, par] { Zmena_od(par); });
    connect(p.az, &QSpinBox::valueChanged, this, [this, par] { Zmena_do(par); });
    // Every keystroke postpones applying a typed upper bound, also one that is not a value yet.
    connect(p.az, &Mez_box::napsano, &p.casovac, qOverload<>(&QTimer::start));
    // Enter or the Space jump in the lower box moves the focus to the upper box of the same pair.
    connect(p.od, &Mez_box::enter, this, [this, par] { Do(par)->setFocus(Qt::OtherFocusReason); });
    connect(p.od, &Mez_box::mezernik, this, [this, par] { Do(par)->setFocus(Qt::ShortcutFocusReason); });
    connect(p.az, &Mez_box::enter, this, [this, par] {
        // A pending typed upper bound is applied before the grid takes the focus, so Enter never
        // leaves it waiting.
        if (Casovac(par)->isActive())
            Pouzit_do(par);
        emit doMrizky();
    });
    return skupina;
}

void Filtry_f::Zmena_od(Par par)
{
    Par_boxu& p = pary[size_t(par)];
    // Oprava_od may move the upper bound; it is set with signals blocked so Zmena_do does not run,
    // and the now outdated typing timer is stopped.
    const Meze m = Oprava_od(p.druh, {p.od->value(), p.az->value()});
    if (m.az != p.az->value()) {
        QSignalBlocker b(p.az);
        p.az->setValue(m.az);
        p.casovac.stop();
    }
    Zapsat_par(par);
}

void Filtry_f::Zmena_do(Par par)
{
    // Typed values wait for the timer so a half-typed number such as "19" for "1995" does not
    // filter; arrows, wheel and programmatic changes apply at once.
    if (Do(par)->Pise())
        Casovac(par)->start();
    else
        Pouzit_do(par);
}

void Filtry_f::Pouzit_do(Par par)
{
    Par_boxu& p = pary[size_t(par)];
    // Stopped first so a direct call, as from Enter, is not repeated when the timer would fire.
    p.casovac.stop();
    // The lower bound is adjusted with signals blocked so Zmena_od does not run on this
    // correction.
    const Meze m = Oprava_do(p.druh, {p.od->value(), p.az->value()});
    if (m.od != p.od->value()) {
        QSignalBlocker b(p.od);
        p.od->setValue(m.od);
    }
    Zapsat_par(par);
}

// Both values are set with signals blocked and written once, so no correction runs between them
// and one change is announced.
void Filtry_f::Nastavit_roky(int od, int az)
{
    Par_boxu& p = pary[size_t(Par::rok)];
    p.casovac.stop();
    {
        QSignalBlocker b1(p.od), b2(p.az);
        p.od->setValue(od);
        p.az->setValue(az);
    }
    Zapsat_par(Par::rok);
}

void Filtry_f::Zapsat_par(Par par)
{
    Par_boxu& p = pary[size_t(par)];
    podminky.*p.p_od = p.od->value();
    podminky.*p.p_az = p.az->value();
    // Only the two rating pairs take part in joining.
    if (par == Par::hodnoceni || par == Par::hodnoceni2)
        Spojit_hodnoceni(par);
    Zmeneno();
}

// With `spojit` checked, copies the changed rating pair into the other one with signals blocked,
// so no handler runs back and the two pairs never ping-pong.
void Filtry_f::Spojit_hodnoceni(Par zmeneny)
{
    if (!spojit || !spojit->isChecked())
        return;
    const Par_boxu& z = pary[size_t(zmeneny)];
    Par_boxu& c = pary[size_t(zmeneny == Par::hodnoceni ? Par::hodnoceni2 : Par::hodnoceni)];
    {
        QSignalBlocker b1(c.od), b2(c.az);
        c.od->setValue(z.od->value());
        c.az->setValue(z.az->value());
    }
    c.casovac.stop();
    podminky.*c.p_od = c.od->value();
    podminky.*c.p_az = c.az->value();
    Zmeneno();
}

void Filtry_f::Zmeneno()
{
    // During a batch only the flag is kept; Vycistit announces once at its end.
    if (davka > 0) {
        zmeneno_v_davce = true;
        return;
    }
    emit podminkyZmeneny();
}

void Filtry_f::Otevrit_vyber(bool zanry_)
{
    if (zanry_) {
        zanry_f->show();
        return;
    }
    // Country names are refreshed from the list each time the dialog opens, when a source is set.
    if (zdroj_zemi)
        Nastavit_zeme(zdroj_zemi());
    zeme_f->show();
}

void Filtry_f::Zavren_vyber(bool zanry_)
{
    Vyber_f* d = zanry_ ? static_cast<Vyber_f*>(zanry_f) : zeme_f;
    Vyber_edit* box = zanry_ ? zanry : zeme;
    const QStringList vybrane = d->Vybrane();
    // The dialog's selection shown comma-separated, with the same text as hint.
    box->setText(vybrane.join(QStringLiteral(", ")));
    box->setToolTip(box->text());
    (zanry_ ? podminky.zanry : podminky.zeme) = vybrane;
    (zanry_ ? podminky.zanry_rezim : podminky.zeme_rezim) = d->Rezim();
    Zmeneno();
}

void Filtry_f::Vymazat_vyber(bool zanry_)
{
    (zanry_ ? static_cast<Vyber_f*>(zanry_f) : zeme_f)->Oznacit_vse(false);
    Zavren_vyber(zanry_);
}

void Filtry_f::Nastavit_zeme(const QStringList& bunky)
{
    zeme_f->Nastavit_zeme(Zeme_z_bunek(bunky));
}

void Filtry_f::Vycistit(bool pamatovat_filtry)
{
    // Keeping the filters leaves every control and the conditions as they are and announces
    // nothing.
    if (pamatovat_filtry)
        return;
    // Every clear and reset below would announce on its own; the batch makes them one.
    ++davka;
    for (Filtr_edit* b : {nazev, rezie, herci, vlastni[0], vlastni[1], vlastni[2], poznamka})
        b->clear();
    Vymazat_vyber(true);
    Vymazat_vyber(false);
    for (Par_boxu& p : pary) {
        p.casovac.stop();
        // Signals blocked so no bound correction or typing timer runs; the conditions are written
        // directly.
        QSignalBlocker b1(p.od), b2(p.az);
        p.od->Obnovit_vychozi();
        p.az->Obnovit_vychozi();
        podminky.*p.p_od = p.od->value();
        podminky.*p.p_az = p.az->value();
    }
    for (Tri_stav_box* b : {hd, serial, zhlednuto})
        b->Nastavit_stav(Tri_stav::neurceno);
    --davka;
    // Announced once, also when nothing differed: the new list needs the filter applied.
    zmeneno_v_davce = false;
    emit podminkyZmeneny();
}

// Checking the other button fires the same toggled handler as a click, so the settings and
// conditions follow.
void Filtry_f::Prepnout_zdroj_hodnoceni() { (imdb->isChecked() ? csfd : imdb)->setChecked(true); }

void Filtry_f::Zobrazit_volitelne()
{
    const Nastaveni_programu& n = nastaveni;
    const bool obe = n.obe_hodnoceni;
    hodnoceni2_skupina->setVisible(obe);
    spojit->setVisible(obe);
    csfd->setVisible(!obe);
    imdb->setVisible(!obe);
    moje_skupina->setVisible(n.moje_hodnoceni);
    zhlednuto->setVisible(n.zhlednuto);
    zhlednuto_popis->setVisible(n.zhlednuto);
    zhlednuto_mesic_skupina->setVisible(n.zhlednuto && n.zhlednuto_s_datem);
    zhlednuto_rok_skupina->setVisible(n.zhlednuto && n.zhlednuto_s_datem);
    for (QWidget* w : {static_cast<QWidget*>(stari), static_cast<QWidget*>(stari_dni), static_cast<QWidget*>(dni)})
        w->setVisible(n.sloupec_pridano);
    vlastni[0]->setVisible(n.vlastni1);
    vlastni[1]->setVisible(n.vlastni2);
    vlastni[2]->setVisible(n.vlastni3);
    poznamka->setVisible(n.poznamka);

    // Snapshot so a change is announced only when the settings actually altered the conditions.
    const Podminky_filtru predtim = podminky;
    {
        // Blocked so matching the buttons to the settings does not write the settings back.
        QSignalBlocker b1(csfd), b2(imdb);
        (n.hodnoceni == +Sloupec::imdbRating ? imdb : csfd)->setChecked(true);
    }
    const Podminky_filtru z_nastaveni = Podminky_z_nastaveni(n);
    podminky.zdroj_hodnoceni = z_nastaveni.zdroj_hodnoceni;
    podminky.obe_hodnoceni = z_nastaveni.obe_hodnoceni;
    podminky.zhlednuto_s_datem = z_nastaveni.zhlednuto_s_datem;
    zanry_f->Nacist_rezim();
    zeme_f->Nacist_rezim();
    podminky.zanry_rezim = zanry_f->Rezim();
    podminky.zeme_rezim = zeme_f->Rezim();
    if (!(podminky == predtim))
        Zmeneno();
}

void Filtry_f::Zobrazit_herce(bool zobrazit)
{
    herci->setVisible(zobrazit);
}

void Filtry_f::Zajistit_rok_zhlednuti(int rok)
{
    // Only a box whose maximum is below the year is raised; both boxes of the pair get the new
    // maximum.
    for (Par par : {Par::rok, Par::zhlednuto_rok}) {
        if (Do(par)->maximum() >= rok)
            continue;
        // An upper bound left at the old maximum meant "up to now" and follows the year.
        const bool na_maximu = Do(par)->value() == Do(par)->maximum();
        Od(par)->setMaximum(rok);
        Do(par)->setMaximum(rok);
        // For the release year the upper bound keeps its value; for the watching year setting it
        // fires valueChanged, which applies it and announces the change. E.g. maximum 2024 with
        // "Do" 2024 and year 2025 gives "Do" 2025.
        if (par == Par::zhlednuto_rok && na_maximu)
            Do(par)->setValue(rok);
    }
}

void Filtry_f::Skocit_na(Par par)
{
    // A hidden pair, e.g. the second rating when only one is shown, is not focused.
    if (Od(par)->isVisible())
        Od(par)->setFocus(Qt::ShortcutFocusReason);
}

void Filtry_f::Umistit_nad_sloupce(const std::array<Usek, sloupce_boxu.size()>& nove)
{
    // Unchanged columns skip the relayout.
    if (nove == useky)
        return;
    useky = nove;
    Umistit_textove_boxy();
    // Index 3 is the country entry of `sloupce_boxu`; the layout's left margin starts the numeric
    // controls one spacing after its end, at least at zero.
    const Usek& zeme_sloupec = useky[3];
    layout()->setContentsMargins(std::max(0, zeme_sloupec.x + zeme_sloupec.sirka) + layout()->spacing(), 0, 0, 0);
}

int Filtry_f::Sirka_ciselnych_filtru() const
{
    const QMargins okraje = layout()->contentsMargins();
    // The layout's natural width without its margins, plus room for a spacing on each side.
    return layout()->sizeHint().width() - okraje.left() - okraje.right() + 2 * layout()->spacing();
}

void Filtry_f::Umistit_textove_boxy()
{
    const std::array<QWidget*, sloupce_boxu.size()> boxy{nazev, zanry, rezie, zeme, vlastni[0], vlastni[1], vlastni[2], poznamka};
    for (size_t i = 0; i < boxy.size(); ++i) {
        const int vyska = boxy[i]->sizeHint().height();
        // Each box is vertically centred and one pixel narrower than its column, but at least one
        // pixel wide.
        boxy[i]->setGeometry(useky[i].x, (height() - vyska) / 2, std::max(1, useky[i].sirka - 1), vyska);
    }
}

void Filtry_f::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new height needs the boxes centred again.
    Umistit_textove_boxy();
}
