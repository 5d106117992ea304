#pragma once
// The detail panel under the main grid: the current film's title, poster, actors, plot, the
// user's note, its files and the buttons of its ČSFD and IMDb pages. It is rebuilt from the
// table on every change of the current row and holds nothing of its own beyond the controls.

#include "browse/tlacitko_stranky.h"
#include "list/seznam.h"

#include <QPushButton>
#include <QWidget>
#include <functional>

struct Nastaveni_programu;
class Spravce_nastaveni;
class Herci_f;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QUrl;

class Detail_f : public QWidget {
    Q_OBJECT
public:
    Detail_f(Seznam& seznam, Spravce_nastaveni& nastaveni, QWidget* rodic = nullptr);

    // The side bar this panel fills while it is open (may stay unset).
    void Pripojit_postranni_listu(Herci_f* lista);

    // Shows a table row (not a view row); -1 empties every control and disables the buttons.
    void Obnovit_detail(int radek_tabulky);
    int Radek() const { return radek; }

    // Scrolls the plot box to its end (smer = 0) or its start (smer = 1).
    void MemoScroll(int smer);
    // The previous (smer < 0) or next file in the file box, never beyond the first or last.
    void Posunout_soubor(int smer);
    // Whether the pointer is over the plot box; then Up and Down scroll it instead of the grid.
    bool Mys_nad_obsahem() const { return mys_nad_obsahem; }

    // Inverts `herci_s_fotkami`, shows or hides the side bar and the actors line, refreshes.
    void Prepnout_herce();
    // Captions, hints and visibility for the current `herci_s_fotkami` (also at start).
    void Nastavit_stav_herce();
    bool Herci_otevreni() const;

    // The default width of the note box beside the file box; the main window adds the surplus of
    // its layout.
    static constexpr int vychozi_sirka_poznamky = 215;
    void Nastavit_vychozi_sirku_poznamky(int sirka);
    void Vychozi_sirka_poznamky();

    QString Adresa_CSFD_filmu() const;
    QString Adresa_IMDb_filmu() const;

    // Detaches the file shown in the file box from the film (Delete there); with `smazat`
    // (Shift+Delete) a plain file is also deleted from disk.
    void Odebrat_soubor(bool smazat);

    // The file box's selected item, the film's current file; -1 when the box is empty.
    int Index_souboru() const;

    // Opens an address; replaceable so tests never start a browser.
    std::function<void(const QUrl&)> otevrit_adresu;

signals:
    // Enter or a double click in the file box: the film is to be played.
    void prehrat();
    // The panel shows another row, or the same one anew (its files may have changed).
    void obnoveno();
    // After a page opened from a left click and after Enter in the note box.
    void vratitFokus();
    // Ctrl+V in the note box while the clipboard holds a web address: nothing was pasted there.
    void vlozeniAdresy();
    // The side bar was opened or closed; the main window changes its width by sirka_listy_hercu.
    void postranniListaPrepnuta(bool otevrena);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Seznam& seznam;
    Spravce_nastaveni& spravce_nastaveni;
    const Nastaveni_programu& nastaveni;
    Herci_f* herci = nullptr;
    int radek = -1;
    bool mys_nad_obsahem = false;
    int sirka_poznamky = vychozi_sirka_poznamky;

    QLabel* nazev;
    QLabel* plakat;
    QLabel* popisek_hraji;
    QLabel* radek_hercu;
    QPushButton* prepnout_herce;
    QPlainTextEdit* obsah;
    QLabel* popisek_poznamky;
    QLineEdit* poznamka;
    QComboBox* soubory;
    QSplitter* rozdelovac;
    Tlacitko_stranky* csfd;
    Tlacitko_stranky* imdb;

    void Zmena_poznamky(const QString& text);
    void Naplnit_soubory();
    void Naplnit_radek_hercu();
    void Nacist_plakat();
    void Posun_rozdelovace();
    void Otevrit(const QString& adresa);
};
