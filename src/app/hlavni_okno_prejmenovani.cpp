// Renaming the films' files from the main window: the command, the dialog "Přejmenovat soubory",
// the worker with its progress window and the sibling dialog, and what follows the run.
#include "app/hlavni_okno.h"

#include "browse/detail_f.h"
#include "browse/mrizka.h"
#include "files/mediainfo.h"
#include "files/operace_souboru.h"
#include "files/prejmenovat_soubory_f.h"
#include "files/prejmenovavani_f.h"
#include "files/tprejmenovavani.h"
#include "files/vyber_casti_nazvu_f.h"
#include "zaklad/otazky.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// The shared title of every message from renaming.
const QString nazev_zprav = QStringLiteral("Přejmenování souborů");

}  // namespace

void Hlavni_okno::Propojit_prejmenovani()
{
    vyber_casti_f = new Vyber_casti_nazvu_f(this);
    // The worker asks the sibling dialog to choose a part of the names through this callback. The
    // progress window reads the worker's Beh().
    prejmenovavani = new Tprejmenovavani(
        seznam, [this](const QStringList& nazvy, const QString& spolecna) { return vyber_casti_f->Vybrat(nazvy, spolecna); },
        this);
    prejmenovavani_f = new Prejmenovavani_f(prejmenovavani->Beh(), this);
    prejmenovat_f = new Prejmenovat_soubory_f(spravce_nastaveni, this);

    connect(prikazy.prejmenovat_soubory, &QAction::triggered, this, &Hlavni_okno::Prejmenovat_soubory);
    connect(prejmenovat_f, &Prejmenovat_soubory_f::zavreno, this, [this] { Povolit_okno(true); });
    connect(prejmenovat_f, &Prejmenovat_soubory_f::spustit, this, [this](const Volby_prejmenovani& volby) {
        // When the worker does not start, the window is enabled here. Otherwise the window stays
        // disabled until dokonceno reaches Po_prejmenovani.
        if (!prejmenovavani->Spustit(volby))
            Povolit_okno(true);
    });
    // The grid's current row follows the film being processed.
    connect(prejmenovavani, &Tprejmenovavani::filmZpracovavan, mrizka, &Mrizka::Nastavit_aktualni_radek);
    connect(prejmenovavani, &Tprejmenovavani::dokonceno, this, &Hlavni_okno::Po_prejmenovani);
}

void Hlavni_okno::Prejmenovat_soubory()
{
    // The check covers the marked films, or all films when none is marked.
    if (!Obsahuji_soubory(seznam, Oznacene_nebo_vsechny_filmy(seznam))) {
        Oznamit(nazev_zprav, QStringLiteral("Filmy neobsahují soubory."), Typ_zpravy::chyba);
        return;
    }
    if (!Zajistit_mediainfo())
        return;
    Povolit_okno(false);
    // Shown without waiting. The window stays disabled until the dialog's zavreno or the end of
    // the run.
    prejmenovat_f->show();
}

void Hlavni_okno::Po_prejmenovani()
{
    // Marks are cleared and the detail is refreshed only when at least one file was renamed.
    if (prejmenovavani->Neco_hotovo()) {
        mrizka->Oznacit_vse(false);
        detail->Obnovit_detail(mrizka->Aktualni_radek());
    }
    Povolit_okno(true);
    Aktualizovat_titulek();
    // A minimised window flashes for attention and is restored, so the result is seen.
    if (isMinimized()) {
        QApplication::alert(this);
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    // A taken name leaves the file as it was; the user learns which ones.
    if (!prejmenovavani->Nepovedene().isEmpty()) {
        QStringList radky;
        // Each failed move is listed as its old path → new path, one per line.
        for (const Presun& p : prejmenovavani->Nepovedene())
            radky << p.z + QStringLiteral(" → ") + p.na;
        Oznamit(nazev_zprav,
                QStringLiteral("Tyto soubory se nepodařilo přejmenovat (nový název je obsazený nebo jej nelze "
                               "použít):\r") + radky.join(u'\r'),
                Typ_zpravy::chyba);
    }
    // The flag is cleared before closing, so the close does not wait for renaming again. The close
    // is deferred with a zero-time timer until after this slot returns.
    if (zavrit_po_prejmenovani) {
        zavrit_po_prejmenovani = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}
