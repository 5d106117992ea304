#pragma once
// The dialog "Statistika": the summary and the frequency tables of the films the main grid shows,
// with the actors counted in the background, and the page "Grafy". Closing it aborts the count and
// empties it.

#include "browse/filtr.h"
#include "browse/statistika.h"

#include <QDialog>
#include <functional>

class Grafy_f;
class Model_cetnosti;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class Tcetnosti_hercu;

// The films the main grid shows and its HD and series boxes.
struct Zobrazene_filmy {
    const std::vector<Radek_filmu>* filmy = nullptr;
    std::vector<int> radky;
    Tri_stav hd = Tri_stav::neurceno;
    Tri_stav serial = Tri_stav::neurceno;
};

class Statistika_f : public QDialog {
    Q_OBJECT
public:
    enum Tabulka { zanry, zeme, reziseri, herci, roky, pocet_tabulek };

    // `zobrazene` is asked at every opening, and again by the actor count when it counts anew.
    Statistika_f(std::function<Zobrazene_filmy()> zobrazene, QWidget* rodic);
    ~Statistika_f() override;

    // "S&tatistika", F8.
    void Otevrit();

    QPlainTextEdit* Souhrn() const { return souhrn; }
    Model_cetnosti* Model(Tabulka t) const { return modely[t]; }
    QTableView* Pohled(Tabulka t) const { return pohledy[t]; }
    QLineEdit* Filtr_reziseru() const { return filtr_reziseru; }
    QLineEdit* Filtr_hercu() const { return filtr_hercu; }
    QTabWidget* Stranky() const { return stranky; }
    Grafy_f* Grafy() const { return grafy; }
    Tcetnosti_hercu& Pocitani_hercu() const { return *pocitani; }

signals:
    void zobrazeno();
    void zavreno();
    // A column of the year chart was clicked: the main window filters these years.
    void rokyVybrany(int od, int az);

protected:
    void done(int vysledek) override;

private:
    void Prijmout_herce(const Cetnosti& herci);
    QLineEdit* Filtr_nad(Tabulka t, const QString& jmeno);

    std::function<Zobrazene_filmy()> zobrazene;
    QStringList radky_souhrnu;
    QPlainTextEdit* souhrn;
    Model_cetnosti* modely[pocet_tabulek] = {};
    QTableView* pohledy[pocet_tabulek] = {};
    QLineEdit* filtr_reziseru = nullptr;
    QLineEdit* filtr_hercu = nullptr;
    QTabWidget* stranky;
    Grafy_f* grafy;
    Tcetnosti_hercu* pocitani;
};
