#pragma once
// The add dialog "Přidat": files and folders (scanned, dropped, pasted) or a typed name are looked
// up on ČSFD by the download job, the user checks and corrects the four results of every row and
// adds the films. The rows and their rules live in `Pridavani`; this window shows them and asks
// the user what the model's operations leave open.

#include "fetch/pridavani.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class Uloha_stahovani;
class Vynechane_soubory_f;
enum class Druh_ulohy;
struct Nastaveni_programu;
class Spravce_nastaveni;

class Pridat_f : public QDialog {
    Q_OBJECT
public:
    Pridat_f(Pridavani& pridavani, Uloha_stahovani& uloha, Spravce_nastaveni& nastaveni, QWidget* rodic = nullptr);

    // Shows the dialog (the main window disables itself on `zobrazeno`).
    void Zobrazit();
    // Files dropped or pasted, on this dialog or (`z_jineho_okna`) on the main window.
    void Pridani_souboru(const QStringList& cesty, bool z_jineho_okna);
    // One row per file found by the watched-folders scan; `Vyhledat_filmy` follows.
    void Pridani_souboru_automaticky(const QString& cesta, const QString& nazev);
    // The batch search of every waiting row.
    void Vyhledat_filmy();

    // The buttons' actions.
    void Prohledat();
    void Vyhledat();
    void Odebrat();
    void Dalsi_vysledky();
    void Pridat_soubory(bool zavrit);
    void Zavrit_a_pridat();
    void Zavrit();
    void Vybrat_slozku();

    Vynechane_soubory_f& Vynechane() { return *vynechane; }

signals:
    void zobrazeno();
    // The dialog was hidden: the main window enables itself unless a job runs.
    void zavreno();
    // Dropped files from the main window keep it disabled while they are processed.
    void povolitHlavniOkno(bool povolit);

protected:
    // The job starts through these, so that a test can see what would start.
    virtual bool Spustit_hledani(bool davka);
    virtual bool Spustit_pridani(bool zavrit);

    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void Sestavit();
    Volby_hledani Volby() const;
    bool Radky_ze_souboru() const;
    void Povolit_tlacitka();
    void Zobrazit_sloty();
    void Zmena_serialu(bool zapnuto);
    void Zobrazit_vyber();
    void Nastavit_barvu_textu();
    void Zvolit_slot(int k);
    // Toggles a row's mark and remembers the new state for a drag with the right button.
    void Prepnout_oznaceni(int r);
    // The drag reached row r: every row passed since the last one gets the remembered state.
    void Tahnout_oznaceni(int r);
    void Po_uloze(Druh_ulohy druh);
    // Enter, Shift+Enter and Ctrl+Enter in the grid and on the radio buttons.
    bool Klavesa_enter(const QKeyEvent* e);
    bool Klavesa_mrizky(QKeyEvent* e);
    // The keys of the grid, the radio buttons and the boxes; true when taken.
    bool Klavesa(QObject* objekt, QKeyEvent* e);
    // Search passes until rows wait or nothing more can be found: when a pass adds nothing new
    // the user is told why and may search again. `pruchod` runs one pass, checking ignored
    // folders when asked.
    void Opakovat_hledani(const std::function<void(bool ignorovane)>& pruchod);
    enum class Dalsi_pruchod { zadny, znovu, bez_kontroly_slozek };
    Dalsi_pruchod Nepridan();
    // Several rows dropped on another window: films or a series? False when cancelled.
    bool Zeptat_se_na_serial();
    void Oznamit_nelze_pridat();
    // Files from a drop or the clipboard; a single list file (".xls") is not taken.
    void Vlozit_soubory(const QList<QUrl>& adresy);
    bool Vlozit_ze_schranky();

    Pridavani& pridavani;
    Uloha_stahovani& uloha;
    Spravce_nastaveni& spravce_nastaveni;
    const Nastaveni_programu& nastaveni;
    Vynechane_soubory_f* vynechane;

    QLabel* popis_umisteni;
    QLineEdit* filtr;
    QLineEdit* koncovky;
    QLineEdit* umisteni;
    QPushButton* tl_vybrat;
    QPushButton* tl_prohledat;
    QCheckBox* podle_slozky;
    QLabel* popis_kontroly;
    QTableView* mrizka;
    QLineEdit* hledani;
    QPushButton* tl_vyhledat;
    QPushButton* tl_odebrat;
    QPushButton* tl_dalsi;
    QLabel* nalezene;
    QLabel* nic_nenalezeno;
    QButtonGroup* skupina;
    std::array<QRadioButton*, 4> volby{};
    std::array<QLabel*, 4> nazvy{};
    std::array<QLabel*, 4> informace{};
    QCheckBox* serial;
    QPushButton* tl_zavrit;
    QPushButton* tl_pridat;
    QPushButton* tl_zavrit_a_pridat;
    QCheckBox* ignorovat_odebrane;
    QCheckBox* nazev_podle_souboru;

    QColor vychozi_text_vyberu;
    bool synchronizace = false;  // the grid follows the model's current row
    bool vybrat_prvni = true;    // no batch search since the dialog was cleared
    bool rezim_tazeni = true;    // a right-button drag marks (or unmarks) the rows it passes
    int posledni_tazeny = -1;    // the row the drag reached last
};
