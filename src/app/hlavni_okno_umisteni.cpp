// The main window's part of changing file locations: the command and its dialog.
#include "app/hlavni_okno.h"

#include "browse/detail_f.h"
#include "browse/mrizka.h"
#include "files/nova_umisteni.h"
#include "files/operace_souboru.h"
#include "files/zmenit_umisteni_souboru_f.h"
#include "zaklad/otazky.h"

#include <QAction>

// The command opens the dialog only when the films from Filmy_k_umisteni have files; otherwise it
// shows an error and leaves everything as it was.
void Hlavni_okno::Propojit_umisteni()
{
    zmenit_umisteni_f = new Zmenit_umisteni_souboru_f(seznam, this);
    connect(prikazy.zmenit_umisteni, &QAction::triggered, this, [this] {
        if (!Obsahuji_soubory(seznam, Filmy_k_umisteni(seznam))) {
            Oznamit(QStringLiteral("Změna umístění souborů"), QStringLiteral("Filmy neobsahují soubory."), Typ_zpravy::chyba);
            return;
        }
        // The main window is disabled only while Zobrazit runs, and the commands are refreshed
        // afterwards.
        Povolit_okno(false);
        zmenit_umisteni_f->Zobrazit();
        Povolit_okno(true);
        Obnovit_prikazy();
        if (mrizka->isEnabled())
            mrizka->setFocus();
    });
    connect(zmenit_umisteni_f, &Zmenit_umisteni_souboru_f::filmyZmeneny, this, [this] {
        // After the files change, all marks are cleared and the detail is redrawn for the current
        // row.
        mrizka->Oznacit_vse(false);
        detail->Obnovit_detail(mrizka->Aktualni_radek());
    });
}
