#pragma once
// The main window: the command buttons, the program menu, the film grid and the list's lifecycle
// (start-up choice of the list, opening in stages, saving, autosave, closing).

#include "app/prikazy_okna.h"
#include "fetch/uloha_stahovani.h"
#include "list/seznam.h"

#include <optional>
#include <QMainWindow>
#include <QTimer>
#include <functional>

struct Nastaveni_programu;
class Spravce_nastaveni;
class QPushButton;
class Mrizka;
class Filtr_mrizky;
class Filtry_f;
class Detail_f;
class Herci_f;
class QMenu;
class Otevrit_seznam_f;
class Zalohy_f;
class Prubeh_f;
class Nastaveni_f;
class Pridavani;
class Pridat_f;
class Nacitani_dat_f;
class Statistika_f;
class Synchronizace;
class Synchronizace_f;
class Sledovane_slozky_f;
class Nalezene_soubory_f;
class Soubor_neexistuje_f;
class Ignorovane_neexistujici_f;
class Zmenit_umisteni_souboru_f;
class Ohodnoceni_f;
class Media_f;
class Tisk_f;
class Aktualizace_programu;
class Nova_verze_f;
class O_programu_f;
class Pruvodce_f;
class Zmenit_nazev_f;
class Prihlaseni_f;
class Prejmenovat_soubory_f;
class Prejmenovavani_f;
class Vyber_casti_nazvu_f;
class Tprejmenovavani;

class Hlavni_okno : public QMainWindow {
    Q_OBJECT
public:
    // `prvni_spusteni`: no settings file existed. `argument`: the command-line argument, if any.
    Hlavni_okno(Spravce_nastaveni& nastaveni, bool prvni_spusteni, const QString& argument, QWidget* rodic = nullptr);
    ~Hlavni_okno() override;

    Seznam seznam;

    // Which list to open after start.
    void Spousteni();
    // After the window is shown and before `Spousteni`: the window "Nová verze" after an update,
    // otherwise the new-version check as the settings ask.
    void Zkontrolovat_verzi();

    void Novy_seznam();
    void Otevrit(bool automaticky);
    bool Ulozit(Rezim_ulozeni rezim);
    void Zobrazit_otevrit_seznam();
    void Zobrazit_zalohy();

    void Povolit(bool vse);
    void Zakazat();
    void Vycistit(bool filtry);
    // Switches the row filter on with the current conditions and returns to the remembered film.
    void Povolit_filtry();
    void Zapamatovat_film();

    // `Prohledat_sledovane_slozky`: the found items in their dialog, or (unless automatic) the
    // question whether to open the watched folders.
    void Prohledat_sledovane_slozky(bool automaticky);
    // `Kontrola_souboru` with the settings' policy, asking through "Soubor neexistuje".
    void Kontrola_souboru();
    // "Ode&brat soubory/filmy chybějící na disku": the check, then films without files go.
    void Odebrat_chybejici();

    // Column visibility from the settings.
    void Viditelnost_sloupcu();
    // Column and button widths from the window width.
    void Zmenit_velikosti();

    // Removes the marked films, or the selected one when none is marked; with `smazat_soubory`
    // (after a question) their plain files are deleted from disk too.
    void Odebrat(bool smazat_soubory);
    // Lets the user pick a file for the selected film and attaches it; true when attached.
    bool Pridani_souboru();

    // Puts the shown films, or the marked ones, on the clipboard through the current template.
    void Kopirovat();

    // Playing: a file opens in the desktop's default application, a Blu-ray's index.bdmv in the
    // player registered for Matroska video. Tests replace both, so that no player ever starts.
    struct Prehravac {
        std::function<void(const QString& soubor)> otevrit;
        std::function<void(const QString& index_bdmv)> prehrat_bluray;
    };
    Prehravac prehravac;
    // "Přehrát", Enter and a double click in the file box: the selected film's current file.
    void Prehrat();
    // The played film is watched this month, and the watched-date filter lets it stay in sight.
    void Oznacit_sledovany_za_zhlednuty();
    // "&Média tohoto filmu (Control + I)": MediaInfo's reports on the selected film's files.
    void Media_filmu();
    // "Pře&jmenovat soubory": the dialog "Přejmenovat soubory" for the marked films (or all),
    // unless they have no files or the MediaInfo library cannot be had.
    void Prejmenovat_soubory();

    // The window counts as disabled while a dialog or the opening of a list is under way.
    bool Povoleno() const;

    // Controls by their captions, for the tests.
    QPushButton* Tlacitko(const QString& popisek) const;
    QAction* Polozka_menu(const QString& popisek) const;
    QAction* Polozka_kontextoveho_menu(const QString& popisek) const;
    Mrizka* Mrizka_filmu() const { return mrizka; }
    Filtry_f* Filtry() const { return filtry; }
    Detail_f* Detail() const { return detail; }
    Otevrit_seznam_f* Dialog_otevrit() const { return otevrit_f; }
    Zalohy_f* Dialog_zalohy() const { return zalohy_f; }
    Nastaveni_f* Dialog_nastaveni() const { return nastaveni_f; }
    Pridat_f* Dialog_pridat() const { return pridat_f; }
    Sledovane_slozky_f* Dialog_sledovane() const { return sledovane_f; }
    Nalezene_soubory_f* Dialog_nalezene() const { return nalezene_f; }
    Soubor_neexistuje_f* Dialog_soubor_neexistuje() const { return soubor_neexistuje_f; }
    Ignorovane_neexistujici_f* Dialog_ignorovane_neexistujici() const { return ignorovane_neexistujici_f; }
    Nacitani_dat_f* Okno_nacitani() const { return nacitani_f; }
    Zmenit_nazev_f* Dialog_zmenit_nazev() const { return zmenit_nazev_f; }
    Prihlaseni_f* Dialog_prihlaseni() const { return prihlaseni_f; }
    Statistika_f* Dialog_statistika() const { return statistika_f; }
    Uloha_stahovani* Uloha() const { return uloha; }
    Synchronizace* Synchronizace_webu() const { return synchronizace; }
    Synchronizace_f* Dialog_synchronizace() const { return synchronizace_f; }
    Ohodnoceni_f* Dialog_ohodnoceni() const { return ohodnoceni_f; }
    Media_f* Dialog_media() const { return media_f; }
    Tisk_f* Dialog_tisk() const { return tisk_f; }
    Aktualizace_programu* Aktualizace() const { return aktualizace; }
    Nova_verze_f* Okno_nova_verze() const { return nova_verze_f; }
    O_programu_f* Dialog_o_programu() const { return o_programu_f; }
    Pruvodce_f* Dialog_pruvodce() const { return pruvodce_f; }
    Prejmenovat_soubory_f* Dialog_prejmenovat() const { return prejmenovat_f; }
    Prejmenovavani_f* Okno_prejmenovavani() const { return prejmenovavani_f; }
    Vyber_casti_nazvu_f* Dialog_vyber_casti() const { return vyber_casti_f; }
    Tprejmenovavani* Prejmenovavani() const { return prejmenovavani; }
    QTimer casovac_otevrit;         // 1 ms: opens the list to open
    QTimer casovac_otevrit_dialog;  // 250 ms: "Otevřít seznam"
    QTimer casovac_druha_faze;      // 1900 ms
    QTimer casovac_treti_faze;      // 100 ms
    QTimer casovac_viditelnost;     // 1 ms
    QTimer casovac_ukladani;        // autosave
    QTimer casovac_rozlozeni;       // 5000 ms after a theme change: the columns laid out again
    QTimer casovac_zavreni;         // 100 ms: closes the window that waited for a synchronisation or download
    QTimer casovac_pruvodce;        // 250 ms: the wizard
    QTimer casovac_zhlednuti;       // after playing, 90 % of the shortest length: watched or rated

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Vytvorit_ovladani();
    void Vytvorit_klavesy();
    void Propojit_nastaveni();
    void Zmenit_sirku_okna(int zmena_sirky);
    // The text filter boxes above their columns.
    void Umistit_filtry();
    void Umistit_okno();
    void Druha_faze();
    void Treti_faze();
    void Automaticky_ulozit();
    void Prijmout_soubory(const QStringList& soubory);
    void Povolit_okno(bool povolit);
    // The commands' enabled states from the facts they depend on; called whenever one changes.
    Stav_okna Stav() const;
    void Obnovit_prikazy();
    void Aktualizovat_titulek();
    bool Zapsat_nastaveni_pri_zavreni();

    // Removing films and attaching files: the commands, Delete in the grid, and what follows the
    // settings dialog when it changed the HD thresholds or the files' order.
    void Propojit_soubory();
    void Pocet_vybranych_zmenen(int pocet);
    void Po_zavreni_nastaveni();

    // The statistics of the shown films and the years their chart chooses.
    void Propojit_statistiku();
    // Watched folders, found files and missing files: their dialogs and commands.
    void Propojit_slozky();
    // "Změnit &umístění souborů" and its dialog.
    void Propojit_umisteni();

    // The download job: the update and add commands, pasting, the window around a job.
    void Propojit_stahovani();
    // Copying films: the grid's menu item and Ctrl+C.
    void Propojit_kopirovani();
    void Vlozit();
    void Pridat_soubory_z_jineho_okna(const QStringList& soubory);
    void Po_uloze(Druh_ulohy druh, const QString& adresa);
    void Po_uloze_se_seznamem(Druh_ulohy druh, const QString& adresa);
    void Po_odeslani_hodnoceni();
    // "Změnit &název" / "Změnit originální náze&v" of the selected film, and their dialog's "OK".
    void Zmenit_nazev(Sloupec cil);
    void Zmenit_nazev_filmu(Sloupec cil, const std::optional<QString>& novy);

    // The synchronisation with the web application: the command, its dialog, the settings upload
    // and the close that waits for the chain.
    void Propojit_synchronizaci();
    void Synchronizovat();
    void Po_synchronizaci(bool v_poradku);

    // Playing, the watched timer, the rating it offers and the dialog "Média".
    void Propojit_prehravani();
    void Zhlednuto();
    // A mouse move over the window's own surface, not over one of its controls.
    bool Mys_nad_plochou(QObject* o, QEvent* e) const;
    // The program's own update, the portable copy, the wizard, the about box and the first run.
    void Propojit_aktualizaci();
    // "Export / Tisk": the dialog over the marked films, or the shown ones when none is marked.
    void Propojit_tisk();
    void Export_tisk();
    // The shown rows of the table in the grid's order.
    std::vector<int> Zobrazene_radky() const;
    // Renaming files by the template: the command, its dialogs and the worker.
    void Propojit_prejmenovani();
    void Po_prejmenovani();
    void Vytvorit_prenosnou_verzi();

    Spravce_nastaveni& spravce_nastaveni;
    const Nastaveni_programu& nastaveni;
    Prikazy_okna prikazy;
    bool filmy_zobrazeny = false;    // see Stav_okna
    bool oznaceni_zruseno = false;
    bool prvni_spusteni;
    QString argument;
    Mrizka* mrizka = nullptr;
    QMenu* menu_mrizky = nullptr;
    Filtr_mrizky* filtr = nullptr;
    Filtry_f* filtry = nullptr;
    Detail_f* detail = nullptr;
    Herci_f* herci = nullptr;
    QMenu* menu_dalsi = nullptr;
    QList<QPushButton*> horni_tlacitka;  // in the order of Prikazy_okna::horni_rada
    QPushButton* tl_dalsi = nullptr;
    QPushButton* tl_prehrat = nullptr;
    Otevrit_seznam_f* otevrit_f = nullptr;
    Zalohy_f* zalohy_f = nullptr;
    Prubeh_f* otevirani_f = nullptr;
    Nastaveni_f* nastaveni_f = nullptr;
    bool akceleratory_pridany = false;
    Pridavani* pridavani = nullptr;
    Uloha_stahovani* uloha = nullptr;
    Nacitani_dat_f* nacitani_f = nullptr;
    Pridat_f* pridat_f = nullptr;
    Zmenit_nazev_f* zmenit_nazev_f = nullptr;
    Prihlaseni_f* prihlaseni_f = nullptr;
    // The ČSFD login data are written at exit: set when a login name was stored at start, by
    // "Uložit" of the login dialog and by the settings dialog; cleared when ČSFD refuses them.
    bool ulozit_prihlaseni = false;
    Statistika_f* statistika_f = nullptr;
    Sledovane_slozky_f* sledovane_f = nullptr;
    Nalezene_soubory_f* nalezene_f = nullptr;
    Soubor_neexistuje_f* soubor_neexistuje_f = nullptr;
    Ignorovane_neexistujici_f* ignorovane_neexistujici_f = nullptr;
    Zmenit_umisteni_souboru_f* zmenit_umisteni_f = nullptr;
    int horni_radek_pred_ulohou = 0;
    QString adresa_pred_ulohou;       // the film selected when an update began
    bool novy_seznam_pred_ulohou = false;  // an add job began on a list without films
    bool zavrit_po_uloze = false;
    Synchronizace* synchronizace = nullptr;
    Synchronizace_f* synchronizace_f = nullptr;
    bool zavrit_po_synchronizaci = false;  // the window is hidden and waits for the web jobs
    int prehrany_radek = -1;  // the table row played last in this run
    Ohodnoceni_f* ohodnoceni_f = nullptr;
    Media_f* media_f = nullptr;
    Tisk_f* tisk_f = nullptr;
    Aktualizace_programu* aktualizace = nullptr;
    Nova_verze_f* nova_verze_f = nullptr;
    O_programu_f* o_programu_f = nullptr;
    Pruvodce_f* pruvodce_f = nullptr;
    Prejmenovat_soubory_f* prejmenovat_f = nullptr;
    Prejmenovavani_f* prejmenovavani_f = nullptr;
    Vyber_casti_nazvu_f* vyber_casti_f = nullptr;
    Tprejmenovavani* prejmenovavani = nullptr;
    bool zavrit_po_prejmenovani = false;  // the window closes once the renaming has stopped
    // Changed while the settings dialog was open; the films follow when it closes.
    bool zmena_hd = false;
    bool zmena_poradi = false;
};
