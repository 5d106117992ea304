// The main window's side of the synchronisation with the web application: the command, the
// dialog "Synchronizace", the settings upload and the close that waits for the chain.
#include "app/hlavni_okno.h"

#include "app/nastaveni_f.h"
#include "nastaveni/spravce_nastaveni.h"
#include "sync/synchronizace.h"
#include "sync/synchronizace_f.h"
#include "zaklad/otazky.h"
#include "zaklad/sluzby.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <utility>

void Hlavni_okno::Propojit_synchronizaci()
{
    synchronizace = new Synchronizace(seznam, spravce_nastaveni, this);
    synchronizace_f = new Synchronizace_f(this);
    casovac_zavreni.setSingleShot(true);
    casovac_zavreni.setInterval(100);
    connect(&casovac_zavreni, &QTimer::timeout, this, &QWidget::close);

    connect(prikazy.synchronizovat, &QAction::triggered, this, &Hlavni_okno::Synchronizovat);
    // A chain still running (the dialog was closed by Escape) ends this one's dialog too.
    connect(synchronizace_f, &Synchronizace_f::spustit, synchronizace, [this] { synchronizace->Spustit(); });
    connect(synchronizace_f, &QDialog::finished, this, [this] {
        Povolit_okno(true);
        if (isMinimized()) {
            QApplication::alert(this);
            setWindowState(windowState() & ~Qt::WindowMinimized);
        }
    });
    connect(synchronizace, &Synchronizace::dokonceno, this, &Hlavni_okno::Po_synchronizaci);
    connect(synchronizace, &Synchronizace::necinna, this, [this] {
        if (std::exchange(zavrit_po_synchronizaci, false))
            casovac_zavreni.start();
    });
    connect(synchronizace, &Synchronizace::prihlaseniSelhalo, nastaveni_f, &Nastaveni_f::Vyprazdnit_heslo_webu);
    connect(nastaveni_f, &Nastaveni_f::nahratNastaveni, synchronizace, &Synchronizace::Spustit_nahrani_nastaveni);
}

void Hlavni_okno::Synchronizovat()
{
    // A stored password digest is what enables "Nahrát nastavení na Kinotrax" too.
    if (!nastaveni.kinotrax_com_heslo.isEmpty()) {
        Povolit_okno(false);
        synchronizace_f->show();
        return;
    }
    const int volba = otazky().Zobrazit_zpravu(
        QStringLiteral("Synchronizace"),
        QStringLiteral("Kinotrax je možné synchronizovat s webovou aplikací Kinotrax, díky níž si můžete seznam prohlížet "
                       "na televizi či na tabletu.\rPro synchronizaci je třeba, aby aplikace byla propojena s webem "
                       "Kinotrax, kde je třeba mít účet.\rPokud přihlašovací údaje již máte, zadejte je v nastavení."),
        Typ_zpravy::otazka, {QStringLiteral("&Jít na Kinotrax"), QStringLiteral("&Otevřít nastavení"), QStringLiteral("&Zavřít")},
        1);
    if (volba == 0) {
        QDesktopServices::openUrl(QUrl(Koren_webu()));
    } else if (volba == 1) {
        nastaveni_f->Zvyraznit_webovy_ucet();
        prikazy.nastaveni->trigger();
    }
}

void Hlavni_okno::Po_synchronizaci(bool v_poradku)
{
    // Downloaded films are in the table: the filters see them, the title shows the change.
    if (seznam.Pocet_filmu() > 0 && centralWidget()->isEnabled())
        Povolit_filtry();
    Aktualizovat_titulek();
    Obnovit_prikazy();
    // A failure while the window waits to close ends without the dialog's farewell.
    if (v_poradku || !zavrit_po_synchronizaci)
        synchronizace_f->Konec_synchronizace(v_poradku);
}
