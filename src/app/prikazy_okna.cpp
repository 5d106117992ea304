/*
 * Creates one QAction per command from a constexpr table, then hands out buttons, menus and
 * shortcuts that all drive those same actions. The table popisy is indexed directly by the enum
 * value, which a static_assert checks. Each row holds a pointer to the Prikazy_okna member that
 * receives its action. Buttons follow their action's enabled state, and the two menus list fixed
 * subsets, so a command in both shares one action. Window-wide keys are separate QShortcut objects
 * that trigger an action only when it is enabled and the caller's predicate agrees. Povolit sets
 * every action's state from one flag per command.
 */
#include "app/prikazy_okna.h"

#include <QAction>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QShortcut>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// One command's row: its enum value, the member that receives its action, the menu text (& marks
// the mnemonic), the button's tooltip and an optional button caption.
struct Popis_prikazu {
    Prikaz prikaz;
    QAction* Prikazy_okna::*akce;
    const char* popisek;
    const char* napoveda = nullptr;           // of its button
    const char* popisek_tlacitka = nullptr;  // when the button's caption is not the menu's
};

using P = Prikazy_okna;

// In the order of `Prikaz`.
constexpr Popis_prikazu popisy[] = {
    {Prikaz::novy_seznam, &P::novy_seznam, "&Nový seznam", "Vytvoří nový seznam filmů"},
    {Prikaz::otevrit, &P::otevrit, "O&tevřít", "Otevře nabídku pro otevření seznamu filmů"},
    {Prikaz::pridat, &P::pridat, "&Přidat", "Otevře okno pro přidání filmů či seriálů"},
    {Prikaz::odebrat_oznacene, &P::odebrat_oznacene, "&Odebrat", "Odebere označené filmy"},
    {Prikaz::aktualizovat, &P::aktualizovat, "&Aktualizovat", "Aktualizuje označené nebo všechny filmy", "Aktuali&zovat"},
    {Prikaz::nastaveni, &P::nastaveni, "&Nastavení", "Otevře nabídku nastavení"},
    {Prikaz::synchronizovat, &P::synchronizovat, "S&ynchronizovat", "Synchronizuje filmy s webovou verzí aplikace Kinotrax"},
    {Prikaz::statistika, &P::statistika, "S&tatistika", "Otevře statistiku aktuálně zobrazených filmů"},
    {Prikaz::dalsi, &P::dalsi, "Dal&ší..."},
    {Prikaz::pridat_soubor, &P::pridat_soubor, "Přidat so&ubor", "Otevře okno pro přidání souboru k filmu"},
    {Prikaz::prehrat, &P::prehrat, "Přehrát", "Přehraje film"},
    {Prikaz::ulozit, &P::ulozit, "&Uložit"},
    {Prikaz::nahodny_film, &P::nahodny_film, "Vybrat náhodný &film (Control + H)"},
    {Prikaz::odebrat_a_smazat, &P::odebrat_a_smazat, "O&debrat a smazat soubory"},
    {Prikaz::odeslat_hodnoceni, &P::odeslat_hodnoceni, "Odeslat moje &hodnocení na ČSFD - bohužel kvůli změně ČSFD nejde"},
    {Prikaz::sledovane_slozky, &P::sledovane_slozky, "&Sledované složky a ignorované"},
    {Prikaz::ignorovane_neexistujici, &P::ignorovane_neexistujici, "&Ignorované neexistující"},
    {Prikaz::prohledat_slozky, &P::prohledat_slozky, "&Prohledat sledované složky (Control + + (1))"},
    {Prikaz::odebrat_chybejici, &P::odebrat_chybejici, "Ode&brat soubory/filmy chybějící na disku (Control + ě (2))"},
    {Prikaz::zmenit_nazev, &P::zmenit_nazev, "Změnit &název"},
    {Prikaz::zmenit_originalni_nazev, &P::zmenit_originalni_nazev, "Změnit originální náze&v"},
    {Prikaz::prejmenovat_soubory, &P::prejmenovat_soubory, "Pře&jmenovat soubory"},
    {Prikaz::zmenit_umisteni, &P::zmenit_umisteni, "Změnit &umístění souborů"},
    {Prikaz::media_filmu, &P::media_filmu, "&Média tohoto filmu (Control + I)"},
    {Prikaz::export_tisk, &P::export_tisk, "&Export / Tisk..."},
    {Prikaz::prenosna_verze, &P::prenosna_verze, "Vytvořit přenosnou ve&rzi"},
    {Prikaz::zalohy, &P::zalohy, "&Zálohy"},
    {Prikaz::o_programu, &P::o_programu, "&O programu"},
    {Prikaz::kopirovat, &P::kopirovat, "&Kopírovat"},
    {Prikaz::vlozit, &P::vlozit, "&Vložit"},
    {Prikaz::odebrat, &P::odebrat, "&Odebrat"},
    {Prikaz::odeslat_hodnoceni_z_mrizky, &P::odeslat_hodnoceni_z_mrizky, "Odeslat &hodnocení - bohužel kvůli změně ČSFD nejde"},
    {Prikaz::export_tisk_z_mrizky, &P::export_tisk_z_mrizky, "&Export / Tisk"},
    {Prikaz::vlozit_ze_schranky, &P::vlozit_ze_schranky, ""},
};

// Checks at compile time that the count equals pocet_prikazu and that entry i describes Prikaz(i).
// Akce and Vytvorit_tlacitko index popisy by the enum value, so a missing or reordered entry would
// otherwise pick another command's action.
constexpr bool V_poradi()
{
    if (std::size(popisy) != std::size_t(pocet_prikazu))
        return false;
    for (int i = 0; i < pocet_prikazu; ++i)
        if (popisy[i].prikaz != Prikaz(i))
            return false;
    return true;
}
static_assert(V_poradi(), "one description per command, in the order of Prikaz");

// Order of the menu filled by Naplnit_menu_dalsi; odebrat_a_smazat, zmenit_nazev and others also
// appear in polozky_mrizky, and because they share one action, enabling or disabling it affects
// both menus.
const Prikaz polozky_dalsi[] = {
    Prikaz::ulozit,
    Prikaz::nahodny_film,
    Prikaz::odebrat_a_smazat,
    Prikaz::odeslat_hodnoceni,
    Prikaz::sledovane_slozky,
    Prikaz::ignorovane_neexistujici,
    Prikaz::prohledat_slozky,
    Prikaz::odebrat_chybejici,
    Prikaz::zmenit_nazev,
    Prikaz::zmenit_originalni_nazev,
    Prikaz::prejmenovat_soubory,
    Prikaz::zmenit_umisteni,
    Prikaz::media_filmu,
    Prikaz::export_tisk,
    Prikaz::prenosna_verze,
    Prikaz::zalohy,
    Prikaz::o_programu,
};

// Order of the menu filled by Naplnit_menu_mrizky; aktualizovat is the same action that backs the
// top-row button.
const Prikaz polozky_mrizky[] = {
    Prikaz::kopirovat,
    Prikaz::vlozit,
    Prikaz::odebrat,
    Prikaz::odebrat_a_smazat,
    Prikaz::aktualizovat,
    Prikaz::odeslat_hodnoceni_z_mrizky,
    Prikaz::zmenit_nazev,
    Prikaz::zmenit_originalni_nazev,
    Prikaz::prejmenovat_soubory,
    Prikaz::zmenit_umisteni,
    Prikaz::export_tisk_z_mrizky,
};

// Not the actions' own shortcuts: those would be printed beside the menu items.
const std::vector<std::pair<Prikaz, QList<QKeySequence>>>& Klavesy()
{
    // A function-local static, built once on the first call. Each command may have several
    // sequences, which setKeys installs together. The paste entry takes every binding the platform
    // defines for paste.
    static const std::vector<std::pair<Prikaz, QList<QKeySequence>>> klavesy{
        {Prikaz::novy_seznam, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {Prikaz::otevrit, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {Prikaz::pridat, {QKeySequence(Qt::Key_F3)}},
        {Prikaz::odebrat_oznacene, {QKeySequence(Qt::Key_F4)}},
        {Prikaz::aktualizovat, {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)}},
        {Prikaz::nastaveni, {QKeySequence(Qt::Key_F6)}},
        {Prikaz::statistika, {QKeySequence(Qt::Key_F8)}},
        {Prikaz::synchronizovat, {QKeySequence(Qt::Key_F7)}},
        {Prikaz::dalsi, {QKeySequence(Qt::Key_F9)}},
        {Prikaz::nahodny_film, {QKeySequence(Qt::CTRL | Qt::Key_H)}},
        {Prikaz::ulozit, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {Prikaz::zalohy, {QKeySequence(Qt::CTRL | Qt::Key_L)}},
        {Prikaz::media_filmu, {QKeySequence(Qt::CTRL | Qt::Key_I)}},
        {Prikaz::export_tisk, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        // On a Czech layout the keys 1 and 2 give "+" and "ě".
        {Prikaz::prohledat_slozky, {QKeySequence(Qt::CTRL | Qt::Key_1), QKeySequence(Qt::CTRL | Qt::Key_Plus)}},
        {Prikaz::odebrat_chybejici, {QKeySequence(Qt::CTRL | Qt::Key_2), QKeySequence(Qt::CTRL | Qt::Key(0x011A))}},
        // Wherever the focus is, except where a text box pastes text itself.
        {Prikaz::vlozit_ze_schranky, QKeySequence::keyBindings(QKeySequence::Paste)},
    };
    return klavesy;
}

}  // namespace

const QList<Prikaz> Prikazy_okna::horni_rada{Prikaz::novy_seznam,    Prikaz::otevrit,      Prikaz::pridat,
                                             Prikaz::odebrat_oznacene, Prikaz::aktualizovat, Prikaz::nastaveni,
                                             Prikaz::synchronizovat, Prikaz::statistika,   Prikaz::dalsi};

Prikazy_okna::Prikazy_okna(QObject* vlastnik)
{
    // fromType needs Prikaz registered with Qt's meta-object system. Each action's object name
    // becomes the enumerator's name; for example, Prikaz::novy_seznam gives "novy_seznam".
    const QMetaEnum jmena = QMetaEnum::fromType<Prikaz>();
    for (const Popis_prikazu& p : popisy) {
        // The actions are children of vlastnik, so they live as long as that object; the members
        // of Prikazy_okna only point to them.
        auto* a = new QAction(QString::fromUtf8(p.popisek), vlastnik);
        a->setObjectName(QString::fromLatin1(jmena.valueToKey(int(p.prikaz))));
        // The row's pointer-to-member selects which field of this object stores the new action.
        this->*p.akce = a;
    }
}

// Indexing by the enum value is valid only because V_poradi holds; p must be below pocet_prikazu.
QAction* Prikazy_okna::Akce(Prikaz p) const { return this->*popisy[int(p)].akce; }

QPushButton* Prikazy_okna::Vytvorit_tlacitko(Prikaz p, QWidget* rodic, bool s_menu) const
{
    const Popis_prikazu& popis = popisy[int(p)];
    QAction* a = Akce(p);
    // The caption is popisek_tlacitka when given, otherwise the action's text. For example,
    // aktualizovat gets "Aktuali&zovat" on its button but "&Aktualizovat" in the menu, so the two
    // mnemonics differ.
    auto* t = new QPushButton(popis.popisek_tlacitka ? QString::fromUtf8(popis.popisek_tlacitka) : a->text(), rodic);
    t->setObjectName(t->text());
    // For rows without napoveda, fromUtf8 of a null pointer gives an empty string, so the button
    // has no tooltip.
    t->setToolTip(QString::fromUtf8(popis.napoveda));
    // With TabFocus only, clicking the button does not take the keyboard focus.
    t->setFocusPolicy(Qt::TabFocus);
    // The state is copied now and then kept in step through enabledChanged; the connection has t
    // as receiver, so it ends when the button is destroyed.
    t->setEnabled(a->isEnabled());
    QObject::connect(a, &QAction::enabledChanged, t, &QWidget::setEnabled);
    // With s_menu the button gets an empty menu that opens on click, for the caller to fill, and
    // the button does not trigger its action itself.
    if (s_menu)
        t->setMenu(new QMenu(t));
    else
        QObject::connect(t, &QPushButton::clicked, a, &QAction::trigger);
    return t;
}

void Prikazy_okna::Naplnit_menu_dalsi(QMenu* menu) const
{
    for (Prikaz p : polozky_dalsi)
        menu->addAction(Akce(p));
}

void Prikazy_okna::Naplnit_menu_mrizky(QMenu* menu) const
{
    for (Prikaz p : polozky_mrizky)
        menu->addAction(Akce(p));
}

void Prikazy_okna::Vytvorit_klavesy(QWidget* okno, const std::function<bool()>& pouzitelne) const
{
    for (const auto& [prikaz, klavesy] : Klavesy()) {
        auto* s = new QShortcut(okno);
        s->setKeys(klavesy);
        // The action is the context object, so the connection ends with it. Both pouzitelne and
        // isEnabled are checked at each press, so a false predicate or a disabled action makes the
        // key do nothing.
        QObject::connect(s, &QShortcut::activated, Akce(prikaz), [a = Akce(prikaz), pouzitelne] {
            if (pouzitelne() && a->isEnabled())
                a->trigger();
        });
    }
}

void Prikazy_okna::Povolit(const Povoleni_prikazu& povoleni) const
{
    for (int i = 0; i < pocet_prikazu; ++i)
        Akce(Prikaz(i))->setEnabled(povoleni[i]);
}
