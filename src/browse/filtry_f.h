#pragma once
// The filter strip above the main grid: one control per filtered column. It only gathers the
// controls' values into Podminky_filtru; the main window hands them to Filtr_mrizky.

#include "browse/filtr.h"
#include "browse/rozsahy.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <array>
#include <functional>

struct Nastaveni_programu;
class Spravce_nastaveni;
class QLabel;
class QRadioButton;
class Vyber_zanru_f;
class Vyber_zemi_f;

// A bound box: at most as many digits as its maximum has, right click restores the default.
class Mez_box : public QSpinBox {
    Q_OBJECT
public:
    Mez_box(Druh_meze druh, bool horni, QWidget* rodic);
    int Vychozi() const { return vychozi; }
    void Obnovit_vychozi() { setValue(vychozi); }
    // True while a typed key is being handled (as opposed to the arrows, a click or the wheel).
    bool Pise() const { return pise; }
    bool skok = false;                                       // Space with these modifiers moves to "Do"
    Qt::KeyboardModifiers skok_mezernikem = Qt::NoModifier;

signals:
    void napsano();  // every edit by typing
    void enter();
    void mezernik();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int vychozi;
    int cislic;
    bool pise = false;
};

// A text filter box: its hint shows its text, a middle click clears it.
class Filtr_edit : public QLineEdit {
    Q_OBJECT
public:
    Filtr_edit(const QString& jmeno_objektu, bool s_klavesami, QWidget* rodic);

signals:
    void enter();
    void vlozeniAdresy();  // Ctrl+V of an address: the main window takes it

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool s_klavesami;
};

// The read-only genre or country box: a click or a typed key opens its dialog.
class Vyber_edit : public QLineEdit {
    Q_OBJECT
public:
    Vyber_edit(const QString& jmeno_objektu, QWidget* rodic);

signals:
    void otevrit();
    void vymazat();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// Undetermined → checked → unchecked → undetermined.
class Tri_stav_box : public QCheckBox {
    Q_OBJECT
public:
    Tri_stav_box(const QString& jmeno_objektu, QWidget* rodic);
    Tri_stav Stav() const;
    void Nastavit_stav(Tri_stav s);

protected:
    void nextCheckState() override;
};

class Filtry_f : public QWidget {
    Q_OBJECT
public:
    enum class Par { rok, delka, hodnoceni, hodnoceni2, moje, zhlednuto_mesic, zhlednuto_rok };

    explicit Filtry_f(Spravce_nastaveni& nastaveni, QWidget* rodic = nullptr);

    Podminky_filtru Podminky() const { return podminky; }

    // Opening a list (or starting an empty one): keep the filters or reset every control.
    void Vycistit(bool pamatovat_filtry);
    // Shows the optional controls by the settings and takes the settings the conditions depend on.
    void Zobrazit_volitelne();
    // The actor box belongs to the actor side bar.
    void Zobrazit_herce(bool zobrazit);
    // Country cells of the list (or names); the country dialog offers each name once.
    void Nastavit_zeme(const QStringList& bunky);
    // Asked for the country cells each time the country dialog opens.
    void Nastavit_zdroj_zemi(std::function<QStringList()> zdroj) { zdroj_zemi = std::move(zdroj); }
    // A film watched in a year above the boxes' maximum (the year changed while running).
    void Zajistit_rok_zhlednuti(int rok);
    // F12: the other of "&ČSFD" and "&IMDb", as if it were chosen.
    void Prepnout_zdroj_hodnoceni();
    // Years chosen elsewhere (a column of the statistics' chart): both year boxes, one change.
    void Nastavit_roky(int od, int az);
    // Space shortcuts of the main window: the "Od" box of a pair.
    void Skocit_na(Par par);
    // The text boxes above their grid columns: each `useky` entry is where a column (the
    // title's with the original title's when shown) begins and how wide it is, in the strip's
    // coordinates, in the order of `textove_boxy`. The numeric controls follow after the
    // country box.
    struct Usek {
        int x = 0;
        int sirka = 0;
        bool operator==(const Usek&) const = default;
    };
    static constexpr std::array<std::pair<Sloupec, Sloupec>, 8> sloupce_boxu{{
        {Sloupec::title, Sloupec::originalTitle},
        {Sloupec::genres, Sloupec::genres},
        {Sloupec::director, Sloupec::director},
        {Sloupec::country, Sloupec::country},
        {Sloupec::custom1, Sloupec::custom1},
        {Sloupec::custom2, Sloupec::custom2},
        {Sloupec::custom3, Sloupec::custom3},
        {Sloupec::note, Sloupec::note},
    }};
    void Umistit_nad_sloupce(const std::array<Usek, sloupce_boxu.size()>& useky);
    // How much room the shown numeric controls need between the country column and the next
    // column with a text box (the custom columns, the note).
    int Sirka_ciselnych_filtru() const;

    Mez_box* Od(Par par) const { return pary[size_t(par)].od; }
    Mez_box* Do(Par par) const { return pary[size_t(par)].az; }
    // The typing delay of a "Do" box (2000 ms, restarted by each keystroke).
    QTimer* Casovac(Par par) { return &pary[size_t(par)].casovac; }
    Vyber_zanru_f* Dialog_zanru() const { return zanry_f; }
    Vyber_zemi_f* Dialog_zemi() const { return zeme_f; }
    QLineEdit* Box_hercu() const { return herci; }

signals:
    void podminkyZmeneny();
    void doMrizky();              // Enter: the grid takes the focus
    void vlozeniAdresy();         // Ctrl+V of an address in the title, director or actor box

private:
    struct Par_boxu {
        Druh_meze druh{};
        Mez_box* od = nullptr;
        Mez_box* az = nullptr;
        int Podminky_filtru::*p_od = nullptr;
        int Podminky_filtru::*p_az = nullptr;
        QTimer casovac;
    };

    QWidget* Vytvorit_par(Par par, Druh_meze druh, const QString& jmeno, int Podminky_filtru::*p_od,
                          int Podminky_filtru::*p_az);
    void Zmena_od(Par par);
    void Zmena_do(Par par);
    void Pouzit_do(Par par);
    void Zapsat_par(Par par);
    void Spojit_hodnoceni(Par zmeneny);
    void Zmeneno();
    void Zavren_vyber(bool zanry);
    void Otevrit_vyber(bool zanry);
    void Vymazat_vyber(bool zanry);
    Filtr_edit* Textovy_box(const QString& jmeno, bool s_klavesami, QString Podminky_filtru::*cil);
    void Umistit_textove_boxy();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:

    Spravce_nastaveni& spravce_nastaveni;
    const Nastaveni_programu& nastaveni;
    Podminky_filtru podminky;
    std::array<Par_boxu, 7> pary;
    int davka = 0;  // while above zero, changes are announced once at the end
    bool zmeneno_v_davce = false;

    Filtr_edit *nazev = nullptr, *rezie = nullptr, *herci = nullptr;
    Filtr_edit *vlastni[3] = {}, *poznamka = nullptr;
    Vyber_edit *zanry = nullptr, *zeme = nullptr;
    std::array<Usek, sloupce_boxu.size()> useky;
    Vyber_zanru_f* zanry_f = nullptr;
    Vyber_zemi_f* zeme_f = nullptr;
    std::function<QStringList()> zdroj_zemi;
    Tri_stav_box *hd = nullptr, *serial = nullptr, *zhlednuto = nullptr;
    QLabel *hd_popis = nullptr, *serial_popis = nullptr, *zhlednuto_popis = nullptr;
    QCheckBox *spojit = nullptr, *stari = nullptr;
    Mez_box* stari_dni = nullptr;
    QLabel* dni = nullptr;
    QRadioButton *csfd = nullptr, *imdb = nullptr;
    QWidget *hodnoceni2_skupina = nullptr, *moje_skupina = nullptr, *zhlednuto_mesic_skupina = nullptr,
            *zhlednuto_rok_skupina = nullptr;
};
