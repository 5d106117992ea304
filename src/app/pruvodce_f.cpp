/*
 * A fixed-size dialog that pages through five texts held in a stacked widget: an introduction,
 * searching and selecting, the keyboard shortcuts in two columns, marking and printing, and
 * playback with a closing line. It is not modal. Zobrazit prepares it for a first run or a later
 * visit and shows it. Dále and Zpět move between pages through Prejit and switch each other on and
 * off at the ends. Every way of closing passes through done, which rewinds to page 0 and uses
 * zavreno to report whether a first run was finished with Dále.
 */
#include "app/pruvodce_f.h"

#include "app/informacni_okno.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Texts use "\r" as their line break, like the program's messages.
QLabel* Text(const QString& text, QWidget* rodic)
{
    // Every page text and both shortcut columns pass through here, so the "\r" breaks in the
    // constants become real line breaks. Word wrap lets the long paragraphs fit the fixed width.
    auto* l = new QLabel(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), rodic);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

const char* const stranka_0 =
    "Kinotrax slouží k vedení seznamu filmů a seriálů, které máte nebo jste viděli. Údaje o filmech "
    "(názvy, žánry, země, rok, délku, režii, herce, obsah, hodnocení a plakát) program stahuje z ČSFD.\r\r"
    "Filmy lze přidat několika způsoby: nechat program prohledávat sledované složky, prohledat vybranou "
    "složku, přetáhnout filmy či složky do okna, vložit filmy či složky pomocí Control + V, vložit text "
    "s adresami filmů na ČSFD pomocí Control + V v hlavním okně, nebo napsat název filmu.\r\r"
    "Seriály je nejlepší přidávat po jednom s přepínačem vlevo dole v okně Přidat. Při prohledávání "
    "složek lze filtrovat názvy a přípony souborů. Špatně přiřazený film opravíte pod tabulkou okna "
    "Přidat.\r\r"
    "Podrobné údaje se načítají po přidání a může to trvat i několik minut.";

const char* const stranka_1 =
    "Hledání: psaní spustí hledání podle názvu, i když má fokus seznam. Herce lze hledat, když jsou "
    "zobrazeni s fotkami (přepíná se tlačítkem Hrají). Více herců či režisérů oddělte čárkami.\r\r"
    "Mezerník s klávesami Shift a Control skočí na filtry rozsahů, pravé tlačítko myši rozsah vynuluje, "
    "Enter přejde z filtru do seznamu a prostřední tlačítko vymaže textové filtry. Vpravo nahoře jsou "
    "přepínače HD a seriálů.\r\r"
    "Aktualizovat lze všechny nebo vybrané filmy. Filmy vyberete kliknutím, držením pravého tlačítka myši "
    "nebo klávesou Insert. Odebírá se tlačítkem nebo klávesou Delete (s Control jeden film bez výběru, "
    "se Shift i se soubory). Stejně se vybírá i v dalších oknech s tlačítkem Odebrat.";

const char* const stranka_3 =
    "Zhlédnuté filmy označíte v doplňkovém sloupci; pravé tlačítko otevře okno data zhlédnutí (měsíc a rok, "
    "nebo jen rok s měsícem nula). Kolečko myši nad polem mění hodnotu, pravé tlačítko potvrdí.\r\r"
    "Filmy můžete hodnotit, hodnocení nahrát na ČSFD i z něj stáhnout; pravým tlačítkem hodnocení smažete. "
    "Hodnotit a označovat lze i hromadně přes výběr.\r\r"
    "Zobrazené či vybrané filmy zkopírujete do schránky pomocí Control + C podle šablony. Tisk a uložení "
    "proběhne přes tiskovou šablonu \"tisk-šablona.htm\" v datové složce; její změna se nedoporučuje, "
    "protože se může rozbít stránkování (to lze vypnout).";

const char* const stranka_4 =
    "Film přehrajete tlačítkem Přehrát, dvojklikem nebo klávesou Enter; šipky doleva a doprava vyberou "
    "jiný soubor.\r\r"
    "Barvy v okně Přidat: zelené jsou názvy shodné či podobné souborům, bílé a světle zelené je potřeba "
    "zkontrolovat. Nad ovládacími prvky se zobrazují nápovědy.\r\r"
    "Ke každému filmu lze psát poznámku a vyplnit tři vlastní sloupce (otevřou a potvrdí se pravým "
    "tlačítkem; Enter přejde na další řádek, potvrzení s držením Control či Shift).\r\r"
    "Po každém uložení se vytvoří záloha, nejvýše tři na seznam. Seznam otevřete přetažením na program či "
    "jeho zástupce, do okna nebo vložením pomocí Control + V. Přenosnou verzi vytvoříte přes Další a "
    "Vytvořit přenosnou verzi.";

}  // namespace

QString Pruvodce_f::Zkratky_vlevo()
{
    // Groups of lines are separated by "\r\r", which Text turns into an empty line between them.
    return QStringLiteral(
        "Hlavní okno:\rF1 - nový seznam\rF2 - otevřít\rF3 - přidat\rF4 - odebrat\rF5 - aktualizovat\r"
        "F6 - nastavení\rF7 - synchronizovat\rF8 - statistika\rF9 - další\rF10 - stránka s filmem na ČSFD\r"
        "F11 - stránka s filmem na IMDb\rF12 - přepnout databázi pro filtraci\r"
        "Delete (soubory) - odebrat soubor\rShift + Delete (soubory) - odebrat a smazat soubor\r\r"
        "Ostatní:\rEscape - zavření vedlejšího okna či konec\rControl + A/Q - výběr/zrušení výběru všech\r\r"
        "Kromě těchto zkratek, můžete použít i zkratky Alt + podtržené písmeno.");
}

QString Pruvodce_f::Zkratky_vpravo()
{
    return QStringLiteral(
        "Kinotrax:\ršipka doleva, doprava - přepínání souborů\ršipka dolů, nahoru - procházení filmů\r"
        "Insert - vybrat film\rDelete - odebrat vybrané filmy ze seznamu\rControl + Delete - odebrat film\r"
        "Shift + Delete - odebrat filmy a smazat soubory\rShift + mezerník - skočit na filtr roku\r"
        "Control + mezerník - skočit na filtr délky\rmezerník - skočit na filtr hodnocení\r"
        "Control + Shift + mezerník - skočit na filtr druhého hodnocení\r\r"
        "Přidat:\rEnter - zavřít a přidat\rShift + Enter - přidat\rControl + Enter - další nalezené filmy\r"
        "šipka doleva, doprava - přepínání přiřazených filmů\rmezerník (seznam) - skočit na vyhledávání filmu\r"
        "mezerník (nalezené filmy) - skočit na seznam");
}

Pruvodce_f::Pruvodce_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Průvodce"));
    // The fixed-size hint and setFixedSize below keep the window at one size. Minimising stays
    // allowed, and changeEvent reports it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    if (rodic)
        setWindowIcon(rodic->windowIcon());
    auto* rozvrh = new QVBoxLayout(this);
    // The heading is created empty. Zobrazit gives it the first-run or later text, and Prejit
    // shows it only on page 0.
    nadpis = Nadpis({}, 1.8, false, this);
    nadpis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nadpis->setObjectName(QStringLiteral("nadpis"));
    rozvrh->addWidget(nadpis);
    stranky = new QStackedWidget(this);
    // Pages are added in order from 0 to 4. The buttons check the ends against pocet_stranek, so
    // the number of pages added here has to equal it.
    stranky->addWidget(Text(QString::fromUtf8(stranka_0), this));
    stranky->addWidget(Text(QString::fromUtf8(stranka_1), this));
    auto* zkratky = new QWidget(this);
    auto* sloupce = new QHBoxLayout(zkratky);
    for (const QString& t : {Zkratky_vlevo(), Zkratky_vpravo()}) {
        QLabel* l = Text(t, zkratky);
        // The name depends on how many labels the row already holds: 0 gives the left column's
        // name and 1 the right one's.
        l->setObjectName(sloupce->count() == 0 ? QStringLiteral("zkratky_vlevo") : QStringLiteral("zkratky_vpravo"));
        sloupce->addWidget(l);
    }
    stranky->addWidget(zkratky);
    stranky->addWidget(Text(QString::fromUtf8(stranka_3), this));
    // The last page holds its text, the first run's closing line and a stretch that keeps both at
    // the top.
    auto* posledni = new QWidget(this);
    auto* posledni_rozvrh = new QVBoxLayout(posledni);
    posledni_rozvrh->setContentsMargins(0, 0, 0, 0);
    posledni_rozvrh->addWidget(Text(QString::fromUtf8(stranka_4), posledni));
    zaver = Text(QStringLiteral("\rPrůvodce můžete zobrazit později, když kliknete na Další a O programu. "
                                "Nyní následuje nastavení programu..."),
                 posledni);
    zaver->setObjectName(QStringLiteral("zaver"));
    posledni_rozvrh->addWidget(zaver);
    posledni_rozvrh->addStretch();
    stranky->addWidget(posledni);
    // Stretch factor 1 gives the pages all the height that the heading and the buttons leave free.
    rozvrh->addWidget(stranky, 1);
    auto* tlacitka = new QHBoxLayout;
    tl_konec = new QPushButton(QStringLiteral("Ukončit průvodce"), this);
    tl_zpet = new QPushButton(QStringLiteral("Zpět"), this);
    tl_dale = new QPushButton(QStringLiteral("Dále"), this);
    tlacitka->addWidget(tl_konec);
    tlacitka->addStretch();
    tlacitka->addWidget(tl_zpet);
    tlacitka->addWidget(tl_dale);
    rozvrh->addLayout(tlacitka);
    setFixedSize(720, 520);
    // Ending the wizard counts as a rejection, so dokoncen stays false, as it does for Escape or
    // the close button.
    connect(tl_konec, &QPushButton::clicked, this, &QDialog::reject);
    connect(tl_dale, &QPushButton::clicked, this, [this] {
        if (stranka == pocet_stranek - 1) {  // only enabled here on the first run
            // This is the only place where dokoncen becomes true. accept then runs done, which
            // emits it.
            dokoncen = true;
            accept();
            return;
        }
        Prejit(stranka + 1);
        tl_zpet->setEnabled(true);
        // On a later visit the last page has no next step, so Dále is disabled and focus moves to
        // the end button. On the first run Dále stays enabled there so it can finish the wizard.
        if (stranka == pocet_stranek - 1 && !prvni) {
            tl_dale->setEnabled(false);
            tl_konec->setFocus();
        }
    });
    connect(tl_zpet, &QPushButton::clicked, this, [this] {
        // Zpět is disabled on page 0, so the page never goes below 0. After any step back there is
        // a page ahead, so Dále is enabled again.
        Prejit(stranka - 1);
        tl_dale->setEnabled(true);
        if (stranka == 0) {
            tl_zpet->setEnabled(false);
            tl_dale->setFocus();
        }
    });
    Prejit(0);
    // The dialog starts on page 0, with no page before it.
    tl_zpet->setEnabled(false);
}

void Pruvodce_f::Prejit(int nova)
{
    // This keeps stranka and the visible page in step. Every page change goes through here.
    stranka = nova;
    stranky->setCurrentIndex(nova);
    nadpis->setVisible(nova == 0);
}

void Pruvodce_f::Zobrazit(bool prvni_spusteni)
{
    // dokoncen is reset so that a finished first run is not reported again on a later visit.
    prvni = prvni_spusteni;
    dokoncen = false;
    nadpis->setText(prvni ? QStringLiteral("Vítejte v programu Kinotrax") : QStringLiteral("Kinotrax"));
    // The closing line about the settings that follow appears only on the first run.
    zaver->setVisible(prvni);
    Vystredit_na(this, parentWidget());
    // Using show rather than exec makes the call return at once, so the outcome arrives only
    // through zavreno.
    show();
    tl_dale->setFocus();
}

void Pruvodce_f::done(int vysledek)
{
    // Visibility is read before QDialog::done hides the window, so calling done on a dialog that
    // is already hidden emits nothing.
    const bool bylo_videt = isVisible();
    QDialog::done(vysledek);
    // The buttons and the page go back to their page-0 state at closing, because Zobrazit does not
    // move the page.
    tl_dale->setEnabled(true);
    tl_zpet->setEnabled(false);
    Prejit(0);
    if (bylo_videt)
        emit zavreno(dokoncen);
}

void Pruvodce_f::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Only a state change that leaves the window minimised is reported. Restoring or maximising
    // emits nothing.
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        emit minimalizovano();
}
