// The main window's side of the program's own update, the portable copy, the wizard, the about
// box and the first-run sequence wizard → settings → shortcut offer → add dialog.
#include "app/hlavni_okno.h"

#include "app/aktualizace_programu.h"
#include "app/nastaveni_f.h"
#include "app/nova_verze_f.h"
#include "app/o_programu_f.h"
#include "app/pruvodce_f.h"
#include "fetch/pridat_f.h"
#include "list/prenosna_verze.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/datova_slozka.h"
#include "zaklad/otazky.h"
#include "zaklad/verze.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

void Hlavni_okno::Propojit_aktualizaci()
{
    // Also wires nastaveni_f and pridat_f, so both must exist before this runs. Each dialog
    // disables the window when it opens, and its close or finish signal enables it again.
    aktualizace = new Aktualizace_programu(spravce_nastaveni, QCoreApplication::applicationFilePath(), this);
    nova_verze_f = new Nova_verze_f(this);
    o_programu_f = new O_programu_f(this);
    pruvodce_f = new Pruvodce_f(this);
    casovac_pruvodce.setSingleShot(true);
    casovac_pruvodce.setInterval(250);

    connect(aktualizace, &Aktualizace_programu::titulekZmenen, this, &Hlavni_okno::Aktualizovat_titulek);
    // The window closes 100 ms after the update object asks for it, through the shared close
    // timer.
    connect(aktualizace, &Aktualizace_programu::zavritPoStazeni, &casovac_zavreni, qOverload<>(&QTimer::start));
    connect(aktualizace, &Aktualizace_programu::stavZmenen, o_programu_f, &O_programu_f::Zobrazit_stav);
    // The about box gets the current state once here; later changes reach it through stavZmenen.
    o_programu_f->Zobrazit_stav(aktualizace->Stav());

    connect(prikazy.prenosna_verze, &QAction::triggered, this, &Hlavni_okno::Vytvorit_prenosnou_verzi);
    connect(prikazy.o_programu, &QAction::triggered, this, [this] {
        Povolit_okno(false);
        o_programu_f->Zobrazit();
    });
    connect(o_programu_f, &O_programu_f::zavreno, this, [this] { Povolit_okno(true); });
    connect(o_programu_f, &O_programu_f::zjistitVerzi, aktualizace, &Aktualizace_programu::Zjistit_novou_verzi);
    connect(o_programu_f, &O_programu_f::aktualizovat, aktualizace, &Aktualizace_programu::Aktualizovat_program);
    // The wizard opens 250 ms later through the single-shot timer, not directly from the about
    // box's signal.
    connect(o_programu_f, &O_programu_f::pruvodce, this, [this] {
        Povolit_okno(false);
        casovac_pruvodce.start();
    });

    connect(&casovac_pruvodce, &QTimer::timeout, this, [this] {
        Povolit_okno(false);
        // Passing prvni_spusteni lets the wizard behave differently on the first run.
        pruvodce_f->Zobrazit(prvni_spusteni);
    });
    // Minimising the wizard enables the main window again and minimises it with the wizard.
    connect(pruvodce_f, &Pruvodce_f::minimalizovano, this, [this] {
        Povolit_okno(true);
        showMinimized();
    });
    connect(pruvodce_f, &Pruvodce_f::zavreno, this, [this](bool dokoncen) {
        if (prvni_spusteni && dokoncen) {
            // The settings dialog continues the first run; its end offers the shortcut.
            nastaveni_f->prvni_spusteni = true;
            // The settings command is triggered rather than the dialog being shown directly, so
            // its usual handling runs. The window stays disabled until prvniSpusteniDokonceno
            // arrives.
            prikazy.nastaveni->trigger();
            return;
        }
        // Any other close of the wizard ends the first-run mode, so a later wizard close never
        // leads into the settings.
        prvni_spusteni = false;
        Povolit_okno(true);
    });
    // The last step of the first run: the window is enabled and the add dialog is offered.
    connect(nastaveni_f, &Nastaveni_f::prvniSpusteniDokonceno, this, [this] {
        prvni_spusteni = false;
        Povolit_okno(true);
        pridat_f->Zobrazit();
    });
}

// On the first run neither the "Nová verze" window nor the check appears. Otherwise the check runs
// only for setting values below 2; for example, 0 or 1 checks and 2 does not.
void Hlavni_okno::Zkontrolovat_verzi()
{
    if (prvni_spusteni)
        return;
    // The first start of a new version says what is new instead of looking for a newer one.
    if (Je_novejsi_verze(Vestavena_verze(), nastaveni.posledni_verze))
        nova_verze_f->Zobrazit();
    else if (nastaveni.aktualizace < 2)
        aktualizace->Zjistit_novou_verzi();
}

void Hlavni_okno::Vytvorit_prenosnou_verzi()
{
    const QString slozka = otazky().Slozka_k_vyberu(QDir::currentPath(), QStringLiteral("Vytvoření přenosné verze"),
                                                    QStringLiteral("Vyberte složku pro přenosnou verzi:"));
    // An empty folder means the choice was cancelled.
    if (slozka.isEmpty())
        return;
    QString chyba;
    // Creation repeats until it succeeds or the user declines the retry. A decline returns without
    // any further message.
    while (!::Vytvorit_prenosnou_verzi(slozka, QCoreApplication::applicationFilePath(), Datova_slozka(), chyba))
        if (!Zkusit_znovu(QStringLiteral("Vytvoření přenosné verze"),
                          QStringLiteral("Nepodařilo se vytvořit přenosnou verzi. Přejete si to zkusit znovu?")))
            return;
    Oznamit(QStringLiteral("Vytvoření přenosné verze"), QStringLiteral("Přenosná verze byla vytvořena v umístění: ") + slozka,
            Typ_zpravy::informace);
}
