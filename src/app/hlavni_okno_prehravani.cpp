// Playing a film from the main window, the watched timer that follows, and the dialog "Média".
#include "app/hlavni_okno.h"

#include "browse/detail_f.h"
#include "browse/filtry_f.h"
#include "browse/mrizka.h"
#include "browse/ohodnoceni_f.h"
#include "files/media.h"
#include "files/media_f.h"
#include "files/mediainfo.h"
#include "files/operace_souboru.h"
#include "files/prehravani.h"
#include "files/soubory_filmu.h"
#include "platforma/prehravac.h"
#include "platforma/stav_souboru.h"
#include "zaklad/hodiny.h"
#include "zaklad/otazky.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

void Hlavni_okno::Propojit_prehravani()
{
    // A failed start is not reported: the player, not the program, would have to say why.
    prehravac.otevrit = [](const QString& soubor) { QDesktopServices::openUrl(QUrl::fromLocalFile(soubor)); };
    // Prehravac_mkv gives the command of the player registered for Matroska video.
    // Spustit_odpojene starts it detached from this process.
    prehravac.prehrat_bluray = [](const QString& index_bdmv) {
        // No registered player: nothing starts.
        if (const auto s = Prehravac_mkv(index_bdmv))
            Spustit_odpojene(*s);
    };
    // Single-shot, so each play gives at most one mark or rating. A new play restarts the timer
    // with the new film's interval.
    casovac_zhlednuti.setSingleShot(true);
    connect(&casovac_zhlednuti, &QTimer::timeout, this, &Hlavni_okno::Zhlednuto);
    // Moving the mouse over the window's own surface means the user is back: no mark, no rating.
    centralWidget()->setMouseTracking(true);
    // The window's eventFilter now receives the central widget's events, and Mys_nad_plochou is
    // the test it can apply to them.
    centralWidget()->installEventFilter(this);

    connect(prikazy.prehrat, &QAction::triggered, this, &Hlavni_okno::Prehrat);
    // The detail's play request goes through the same action, so it ends in Prehrat as the button
    // does.
    connect(detail, &Detail_f::prehrat, prikazy.prehrat, &QAction::trigger);
    connect(detail, &Detail_f::obnoveno, this, &Hlavni_okno::Obnovit_prikazy);

    ohodnoceni_f = new Ohodnoceni_f(seznam, *mrizka, this);
    connect(ohodnoceni_f, &Ohodnoceni_f::zobrazeno, this, [this] { Povolit_okno(false); });
    connect(ohodnoceni_f, &Ohodnoceni_f::zavreno, this, [this] { Povolit_okno(true); });
    // The rating dialog hands the row to the download job, which sends the rating.
    connect(ohodnoceni_f, &Ohodnoceni_f::odeslatHodnoceni, this, [this](int radek) { uloha->Spustit_odeslani_hodnoceni(radek); });

    media_f = new Media_f(this);
    connect(prikazy.media_filmu, &QAction::triggered, this, &Hlavni_okno::Media_filmu);
}

bool Hlavni_okno::Mys_nad_plochou(QObject* o, QEvent* e) const
{
    if (o != centralWidget() || e->type() != QEvent::MouseMove)
        return false;
    // childAt returns null only over bare surface. A move over any child control therefore gives
    // false.
    return !centralWidget()->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
}

void Hlavni_okno::Prehrat()
{
    const int radek = mrizka->Aktualni_radek();
    if (radek < 0)
        return;
    const QString soubory = seznam.tabulka.Bunka(radek, Sloupec::files);
    // A film without file entries only gets the offer to attach one. It is not played, even when a
    // file was attached.
    if (Zaznamy_souboru(soubory).empty()) {
        const bool serial = seznam.tabulka.Bunka(radek, Sloupec::serial) == u"1";
        if (otazky().Zeptat_se(QStringLiteral("Přidání souboru"),
                               QStringLiteral("K ") + (serial ? QStringLiteral("seriál") : QStringLiteral("film")) +
                                   QStringLiteral("u není přiřazen žádný soubor. Přejete si nějaký přiřadit?"),
                               Typ_zpravy::chyba, Tlacitka::ano_ne) == Odpoved::ano)
            Pridani_souboru();
        return;
    }

    // A negative index from the detail falls back to 0, the first file.
    const int index = std::max(detail->Index_souboru(), 0);
    const QString zaznam = Aktualni_soubor(soubory, index);
    const QString cesta = Cesta_zaznamu(zaznam);
    const Stav_souboru stav = Zjistit_stav(cesta);
    const QString index_bdmv = cesta + QStringLiteral("/index.bdmv");
    // An existing plain file opens directly. A folder counts as a Blu-ray only when it holds
    // index.bdmv; for example, "D:/Film" containing it plays "D:/Film/index.bdmv". A missing path,
    // or a folder without it, reaches the question below.
    if (stav.existuje && !stav.slozka) {
        prehravac.otevrit(cesta);
    } else if (stav.slozka && QFileInfo(index_bdmv).isFile()) {
        prehravac.prehrat_bluray(index_bdmv);
    } else {
        // The button indices are 0 Storno, 1 Nahradit and 2 Vymazat, and 0 is the default.
        // Nahradit removes the old entry only when attaching succeeded.
        const int volba = otazky().Zobrazit_zpravu(
            QStringLiteral("Vymazání či nahrazení souboru"),
            QStringLiteral("Daný soubor neexistuje (") + cesta +
                QStringLiteral(").\rChcete jej vymazat ze seznamu souborů či nahradit jiným?"),
            Typ_zpravy::otazka, {QStringLiteral("&Storno"), QStringLiteral("&Nahradit"), QStringLiteral("&Vymazat")}, 0);
        // Attaching a file re-orders the entries: the missing one is found by its text.
        if ((volba == 1 && Pridani_souboru()) || volba == 2) {
            // The entry is passed with a trailing '|', added when it lacks one.
            Vymazat_soubor(seznam, nastaveni, radek, zaznam.endsWith(u'|') ? zaznam : zaznam + u'|');
            detail->Obnovit_detail(radek);
        }
        if (mrizka->isEnabled())
            mrizka->setFocus();
        return;
    }

    // Only a film that actually started is remembered for Zhlednuto. The timer runs only when
    // marking or rating is switched on, with its interval taken from the film's minLength cell.
    prehrany_radek = radek;
    if (nastaveni.automaticky_oznacit_zhlednuty || nastaveni.vyzvat_k_ohodnoceni)
        casovac_zhlednuti.start(Interval_zhlednuti_ms(seznam.tabulka.Bunka(radek, Sloupec::minLength)));
    // With index 0 the played file is already first and nothing changes. Otherwise it moves to the
    // front, and the row is flagged as changed.
    if (nastaveni.uprednostnit_prehrane && index > 0) {
        seznam.tabulka.Nastavit_bunku(radek, Sloupec::files, Presunout_na_zacatek(soubory, index));
        detail->Obnovit_detail(radek);
        seznam.Prepnout_zmeneno(true, radek);
    }
    if (mrizka->isEnabled())
        mrizka->setFocus();
}

void Hlavni_okno::Zhlednuto()
{
    casovac_zhlednuti.stop();
    // When both options are on, only the rating dialog appears and no automatic mark is made. The
    // row is checked because the list may have shrunk since playing.
    if (nastaveni.vyzvat_k_ohodnoceni) {
        if (prehrany_radek >= 0 && prehrany_radek < seznam.Pocet_filmu())
            ohodnoceni_f->Zobrazit(prehrany_radek);
    } else if (nastaveni.automaticky_oznacit_zhlednuty) {
        Oznacit_sledovany_za_zhlednuty();
    }
}

void Hlavni_okno::Oznacit_sledovany_za_zhlednuty()
{
    // A row that no longer exists, or no play in this run (-1), leaves everything unchanged.
    if (prehrany_radek < 0 || prehrany_radek >= seznam.Pocet_filmu())
        return;
    const QDate dnes = Ted().date();
    Oznacit_zhlednuty(seznam, prehrany_radek, dnes);
    // The watched-date filter's end moves to today, so the film just marked still passes the
    // filter.
    filtry->Posunout_zhlednuto_do(dnes);
}

void Hlavni_okno::Media_filmu()
{
    const int radek = mrizka->Aktualni_radek();
    // Without a selected row, or when MediaInfo cannot be had, nothing is shown here.
    if (radek < 0 || !Zajistit_mediainfo())
        return;
    const QList<Zprava_media> zpravy = Zpravy_media(seznam.tabulka.Bunka(radek, Sloupec::files));
    if (zpravy.isEmpty()) {
        Oznamit(QStringLiteral("Média"), QStringLiteral("Není k dispozici žádné médium."), Typ_zpravy::informace);
        return;
    }
    // The window is disabled only for the duration of the Zobrazit call.
    Povolit_okno(false);
    media_f->Zobrazit(zpravy);
    Povolit_okno(true);
}
