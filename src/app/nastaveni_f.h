#pragma once
// The dialog "Nastavení": edits the program's settings while the program runs. Every control
// writes its key at once through the settings' owner, which tells the rest of the program.

#include "list/sloupce.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/zastupce.h"

#include <QDialog>
#include <QTimer>

class QButtonGroup;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class Sablona_schranky_f;

class Nastaveni_f : public QDialog {
    Q_OBJECT
public:
    Nastaveni_f(Spravce_nastaveni& nastaveni, QWidget* rodic);

    // Set before the first show of the first run: closing then offers the desktop shortcut and
    // hands over with prvniSpusteniDokonceno() instead of zavreno().
    bool prvni_spusteni = false;
    // Where the desktop-shortcut offer writes.
    Slozky_zastupce slozky_zastupce = Systemove_slozky_zastupce();

    // The clipboard template's group: the current template pair.
    Sablona_schranky_f* Sablona() const { return sablona_schranky; }
    // The web application refused the login: the password box empties, and so does the stored
    // digest.
    void Vyprazdnit_heslo_webu();

    // Draws attention to the web-application account group: a green frame for 3000 ms.
    void Zvyraznit_webovy_ucet();
    QTimer casovac_zvyrazneni;

signals:
    // A "Zobrazovat" box changed the column's visibility; the main window widens (or narrows)
    // by `zmena_sirky` unless it is maximised. 0 when nothing visible changes width.
    void sloupecZmenen(Sloupec s, int zmena_sirky);
    // "Nahrát nastavení na Kinotrax" pressed.
    void nahratNastaveni();
    // The dialog closed (what changed meanwhile the settings' owner announced).
    void zavreno();
    // The dialog of the first run closed and the shortcut offer is done.
    void prvniSpusteniDokonceno();

public slots:
    void done(int vysledek) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Vytvorit();
    void Nacist();
    void Propojit();
    void Zobrazovat(bool Nastaveni_programu::*klic, bool zapnuto, Sloupec s, int sirka);
    template <class T>
    void Zapsat(Spravce_nastaveni::Oblast oblast, T Nastaveni_programu::*klic, const std::type_identity_t<T>& hodnota);
    void Pokud_neexistuje();
    void Zvolit_barvu();
    void Zmena_webu_hesla(const QString& text);

    Spravce_nastaveni& spravce_nastaveni;
    const Nastaveni_programu& nastaveni;

    // Marks cleared at each show.
    bool zmena_loginu = false;
    bool zmena_hesla = false;
    bool zprava_vzhledu = false;  // the restart message is shown once per run

    QRadioButton *po_spusteni_posledni, *po_spusteni_nabidnout;
    QCheckBox *pamatovat_filtry, *pamatovat_razeni, *pamatovat_pozici, *pamatovat_velikost;
    QRadioButton *soubory_od_nejmensich, *soubory_od_nejvetsich;
    QCheckBox *uprednostnit_prehrane, *zobrazovat_cestu, *zobrazovat_velikost;
    QSpinBox *hd_film, *hd_serial;
    QLineEdit *login, *heslo;
    QCheckBox *moje_hodnoceni, *stahovat_moje_hodnoceni;
    QCheckBox* oznacovat_radek;
    QPushButton* barvou;
    QComboBox* prechod;
    QFrame* ramecek_webu;
    QLineEdit *web_login, *web_heslo;
    QPushButton *registrovat, *nahrat;
    QCheckBox *originalni_nazev, *obe_hodnoceni, *zhlednuto, *zhlednuto_s_datem, *sloupec_pridano, *poznamka;
    QCheckBox* vlastni[3];
    QLineEdit* vlastni_nazev[3];
    QCheckBox *ulozit_pri_zavreni, *ukladat_prubezne, *oznacit_zhlednuty;
    QSpinBox* ukladat_po;
    QRadioButton *rolovat_pohled, *rolovat_film;
    QButtonGroup* pokud_neexistuje;
    QCheckBox *po_poslednim, *podminka_disk;
    QButtonGroup* aktualizace;
    QCheckBox *zalohovat, *vyzvat_k_ohodnoceni;
    QComboBox* vzhled;
    QGroupBox* sablona;
    Sablona_schranky_f* sablona_schranky;
    QPushButton *zastupce, *ok;
    QColorDialog* vyber_barvy;
};
