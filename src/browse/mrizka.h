#pragma once
// The main grid: the film table through the filter model, with its colours, own-rating stars,
// rating bars, watched check boxes, row marking by the right mouse button and sorting.

#include "list/seznam.h"

#include <QTableView>
#include <QTimer>
#include <functional>

class QSortFilterProxyModel;
class Radky_mrizky;
class Spravce_nastaveni;

class Mrizka : public QTableView {
    Q_OBJECT
public:
    // Follows the settings of the row under the mouse as they change.
    Mrizka(Seznam& seznam, Spravce_nastaveni& nastaveni, QSortFilterProxyModel* filtr, QWidget* rodic = nullptr);

    // Table rows (not view rows).
    int Radek_tabulky(const QModelIndex& i) const;
    // The grid's index of a table cell; invalid while the filter hides its row.
    QModelIndex Index_bunky(int radek_tabulky, Sloupec s) const;
    int Aktualni_radek() const;
    void Nastavit_aktualni_radek(int radek_tabulky);
    // Marks live in the film table; these set them the ways the user does.
    void Prepnout_oznaceni(int radek_tabulky);
    void Oznacit_vse(bool oznacit);

    // Colours derived from the hover colour of the settings.
    void Spocitat_barvy();
    int Radek_pod_mysi() const { return radek_pod_mysi; }
    int X_mysi() const { return x_mysi; }
    int Sloupec_pod_mysi() const { return sloupec_pod_mysi; }

    void Rolovat();
    void Vybrat_nahodny_film();
    // Where a cell of a table row is on the screen.
    QRect Bunka_na_obrazovce(int radek_tabulky, Sloupec s) const;
    // Fits the columns to the grid: every other column as wide as its caption and its usual
    // contents need (at least its designed width), the text columns sharing the rest.
    // Returns the grid's width (frame and vertical scroll bar included) with the text columns
    // at their bases, and at their least.
    struct Sirky_mrizky {
        int prirozena = 0;
        int nejmensi = 0;
    };
    Sirky_mrizky Rozvrhnout_sloupce();
    // The numeric filters stand above the columns between the country and the custom columns;
    // when a custom or note column is shown, those columns together are at least this wide.
    void Nastavit_sirku_ciselnych_filtru(int sirka) { sirka_ciselnych_filtru = sirka; }

    QColor barva_pod_mysi, barva_pod_mysi_oznaceny, text_pod_mysi, text_pod_mysi_oznaceny;
    QTimer casovac_dlouheho_stisku;  // 500 ms
    QTimer casovac_prekresleni;      // 10 ms
    QTimer casovac_prechodu;         // hover jump: 250/500/1000 ms
    // Up/Down go to the plot box while the pointer is over it: returns true when it took the key.
    std::function<bool(bool nahoru)> posun_obsahu;

signals:
    void kontextoveMenu(const QPoint& kde);
    void datumZhlednuti(int radek_tabulky);
    void vlastniSloupec(int radek_tabulky, Sloupec s);
    void aktualniRadekZmenen();
    // Space (with its modifiers) jumps to a range filter; a typed character starts the title filter.
    void skokNaFiltr(Qt::KeyboardModifiers modifikatory);
    void psaniNazvu(const QString& znak);
    // Left/Right: the previous or next file of the film in the file box.
    void posunSouboru(int smer);
    // A column moved or changed its width: what stands above the columns follows.
    void sloupceZmeneny();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Nastavit_oznaceni(int radek, bool oznacit);
    void Pohyb_mysi(int radek);
    void Dlouhy_stisk();
    void Otevrit_menu(const QPoint& pozice_v_mrizce);
    void Hodnotit(int radek, int x);
    void Zmenit_zhlednuto(int radek, bool zaskrtnuto);
    void Prechod_na_radek();
    void Prekreslit_pod_mysi();
    int Potrebna_sirka(Sloupec s) const;
    int Rozsirit_pod_ciselne_filtry();
    void Zapomenout_pristupne_bunky();

    Seznam& seznam;
    const Nastaveni_programu& nastaveni;
    QSortFilterProxyModel* filtr;
    Radky_mrizky* radky;
    int radek_pod_mysi = -1;
    int sloupec_pod_mysi = -1;
    int x_mysi = 0;
    int zbytek_kolecka = 0;  // a wheel's turn short of a notch (touchpads), added to the next
    bool rezim_oznacovani = true;
    int pocatecni_radek = -1;
    int posledni_radek = -1;
    QPoint pozice_stisku;
    bool insert_drzen = false;
    bool menu_povoleno = false;
    int posun_prechodu = -1;
    int prekresleny_radek = -1;
    bool rozvrhuje = false;
    int sirka_ciselnych_filtru = 0;
    int pod_filtry = 0;  // how much the numeric columns grew under their filters
};
