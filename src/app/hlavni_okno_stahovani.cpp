// The main window's side of the download job: the update and add commands, pasting, and what
// the window does when a job starts and ends.
#include "app/hlavni_okno.h"

#include "browse/detail_f.h"
#include "browse/filtr_mrizky.h"
#include "browse/filtry_f.h"
#include "browse/mrizka.h"
#include "fetch/nacitani_dat_f.h"
#include "fetch/pridat_f.h"
#include "fetch/pridavani.h"
#include "fetch/prihlaseni_f.h"
#include "fetch/uloha_stahovani.h"
#include "fetch/zmenit_nazev_f.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

void Hlavni_okno::Propojit_stahovani()
{
    pridavani = new Pridavani(seznam, nastaveni, this);
    uloha = new Uloha_stahovani(seznam, nastaveni, pridavani, this);
    nacitani_f = new Nacitani_dat_f(uloha->Beh(), this);
    pridat_f = new Pridat_f(*pridavani, *uloha, spravce_nastaveni, this);
    zmenit_nazev_f = new Zmenit_nazev_f(*uloha, this);
    prihlaseni_f = new Prihlaseni_f(spravce_nastaveni, this);

    ulozit_prihlaseni = !nastaveni.login.isEmpty();
    uloha->pred_prihlasenim = [this] { prihlaseni_f->exec(); };
    connect(prihlaseni_f, &Prihlaseni_f::ulozeno, this, [this] { ulozit_prihlaseni = true; });
    // Login data typed in the settings dialog are kept; those of the login dialog only with "Uložit".
    connect(&spravce_nastaveni, &Spravce_nastaveni::zmeneno, this, [this](Spravce_nastaveni::Oblast oblast) {
        if (oblast == Spravce_nastaveni::Oblast::ucty && !prihlaseni_f->isVisible())
            ulozit_prihlaseni = true;
    });
    connect(uloha, &Uloha_stahovani::prihlaseniOdmitnuto, this, [this](bool znovu) {
        if (znovu)
            spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) { n.heslo.clear(); });
        ulozit_prihlaseni = false;
    });

    connect(prikazy.aktualizovat, &QAction::triggered, this, [this] { uloha->Spustit_aktualizaci(); });
    for (QAction* a : {prikazy.vlozit, prikazy.vlozit_ze_schranky})
        connect(a, &QAction::triggered, this, &Hlavni_okno::Vlozit);
    connect(prikazy.pridat, &QAction::triggered, this, [this] { pridat_f->Zobrazit(); });
    connect(pridat_f, &Pridat_f::zobrazeno, this, [this] { Povolit_okno(false); });
    connect(pridat_f, &Pridat_f::povolitHlavniOkno, this, &Hlavni_okno::Povolit_okno);
    connect(pridat_f, &Pridat_f::zavreno, this, [this] {
        if (!uloha->Bezi())
            Povolit_okno(true);
    });

    connect(prikazy.zmenit_nazev, &QAction::triggered, this, [this] { Zmenit_nazev(Sloupec::title); });
    connect(prikazy.zmenit_originalni_nazev, &QAction::triggered, this, [this] { Zmenit_nazev(Sloupec::originalTitle); });
    connect(zmenit_nazev_f, &Zmenit_nazev_f::zobrazeno, this, [this] { Povolit_okno(false); });
    connect(zmenit_nazev_f, &Zmenit_nazev_f::zavreno, this, [this] {
        Povolit_okno(true);
        if (mrizka->isEnabled())
            mrizka->setFocus();
    });
    connect(zmenit_nazev_f, &Zmenit_nazev_f::zmenit, this, &Hlavni_okno::Zmenit_nazev_filmu);

    connect(detail, &Detail_f::vlozeniAdresy, prikazy.vlozit_ze_schranky, &QAction::trigger);
    connect(filtry, &Filtry_f::vlozeniAdresy, prikazy.vlozit_ze_schranky, &QAction::trigger);

    connect(&uloha->Beh(), &Beh_ulohy::spusteno, this, [this] {
        Povolit_okno(false);
        Obnovit_prikazy();
        const Druh_ulohy druh = uloha->Druh();
        // The names of a film only fill their dialog.
        if (druh == Druh_ulohy::nazvy)
            return;
        if (druh == Druh_ulohy::aktualizace_vse || druh == Druh_ulohy::aktualizace_oznacene) {
            horni_radek_pred_ulohou = mrizka->verticalScrollBar()->value();
            const int r = mrizka->Aktualni_radek();
            adresa_pred_ulohou = r >= 0 ? seznam.tabulka.Bunka(r, Sloupec::url) : QString();
        } else if (druh == Druh_ulohy::pridani_z_adres || druh == Druh_ulohy::pridani_z_dialogu) {
            filtr->Vypnout_filtr();  // new films must be reachable while they are added
            novy_seznam_pred_ulohou = seznam.Pocet_filmu() == 0;
        }
        // A search only fills the add dialog; the grid shows what the other jobs write.
        if (druh != Druh_ulohy::hledani_davka && druh != Druh_ulohy::hledani_jedno)
            for (Sloupec s : {Sloupec::csfdRating, Sloupec::imdbRating, Sloupec::watched, Sloupec::zaskrtnuto})
                mrizka->setColumnHidden(+s, false);
    });
    connect(uloha, &Uloha_stahovani::vybratRadek, this, [this](int radek) {
        if (!filtr->Zapnuty())
            mrizka->Nastavit_aktualni_radek(radek);
    });
    connect(uloha, &Uloha_stahovani::dokonceno, this, &Hlavni_okno::Po_uloze);
}

void Hlavni_okno::Vlozit()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    // Copied files carry their paths as text too; the files win.
    QStringList soubory;
    for (const QUrl& u : data->urls())
        if (u.isLocalFile())
            soubory << u.toLocalFile();
    if (!soubory.isEmpty())
        Prijmout_soubory(soubory);
    else if (data->hasText())
        uloha->Spustit_pridani_z_adres(data->text());
}

void Hlavni_okno::Pridat_soubory_z_jineho_okna(const QStringList& soubory)
{
    if (uloha->Bezi() || soubory.isEmpty())
        return;
    pridat_f->Pridani_souboru(soubory, true);
}

void Hlavni_okno::Po_uloze(Druh_ulohy druh, const QString& adresa)
{
    Obnovit_prikazy();
    // The names dialog stays up; it enables the window when it closes.
    if (druh == Druh_ulohy::nazvy)
        return;
    Aktualizovat_titulek();
    // A search fills the add dialog; the list is only touched by the other jobs.
    if (druh == Druh_ulohy::odeslani_hodnoceni)
        Po_odeslani_hodnoceni();
    else if (druh != Druh_ulohy::hledani_davka && druh != Druh_ulohy::hledani_jedno)
        Po_uloze_se_seznamem(druh, adresa);
    if (!pridat_f->isVisible()) {
        Povolit_okno(true);
        if (mrizka->isEnabled())
            mrizka->setFocus();
    }
    // The user may have minimised the program meanwhile.
    if (isMinimized()) {
        QApplication::alert(this);
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    if (zavrit_po_uloze) {
        zavrit_po_uloze = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void Hlavni_okno::Po_uloze_se_seznamem(Druh_ulohy druh, const QString& adresa)
{
    const bool aktualizace = druh == Druh_ulohy::aktualizace_vse || druh == Druh_ulohy::aktualizace_oznacene;
    if (seznam.Pocet_filmu() > 0) {
        // After an update the film selected before it; after adding, the film the job worked on
        // last, or the first film when the list had none before.
        const QString hledana = aktualizace ? adresa_pred_ulohou : adresa;
        int vybrany = 0;
        for (int r = 0; r < seznam.Pocet_filmu() && (aktualizace || !novy_seznam_pred_ulohou); ++r)
            if (seznam.tabulka.Bunka(r, Sloupec::url) == hledana) {
                vybrany = r;
                break;
            }
        seznam.tabulka.Zapamatovat_film(vybrany);
        Povolit_filtry();
        // An update run leaves the view as it was; after adding, the film is in the middle.
        if (aktualizace)
            mrizka->verticalScrollBar()->setValue(horni_radek_pred_ulohou);
    } else {
        Povolit_filtry();
    }
    mrizka->setColumnHidden(+Sloupec::zaskrtnuto, true);
    casovac_viditelnost.start();
}

void Hlavni_okno::Po_odeslani_hodnoceni()
{
    // Sending changes no film: the film selected last stays selected and the job has taken the
    // marks away. A rating given after playing a film was the end of watching it.
    Zapamatovat_film();
    Oznacit_sledovany_za_zhlednuty();
    Povolit_filtry();
    mrizka->setColumnHidden(+Sloupec::zaskrtnuto, true);
    detail->Obnovit_detail(mrizka->Aktualni_radek());
}

void Hlavni_okno::Zmenit_nazev(Sloupec cil)
{
    const int radek = mrizka->Aktualni_radek();
    if (radek >= 0 && !uloha->Bezi())
        zmenit_nazev_f->Aktivovat(radek, cil);
}

void Hlavni_okno::Zmenit_nazev_filmu(Sloupec cil, const std::optional<QString>& novy)
{
    const int radek = mrizka->Aktualni_radek();
    if (radek < 0)
        return;
    if (novy)
        seznam.tabulka.Nastavit_bunku(radek, cil, *novy);
    seznam.Prepnout_zmeneno(true, radek);
    // The new name may move the film: the list is sorted again and the film stays selected.
    Zapamatovat_film();
    seznam.tabulka.sort(+seznam.tabulka.Razeni_sloupec(), seznam.tabulka.Razeni());
    Povolit_filtry();
}
