#pragma once
// The dialog "Změnit název" / "Změnit originální název": the names under which ČSFD knows the
// selected film, each with its country's flag (read by the titles job of the download machinery),
// or a name of the user's own.

#include "list/sloupce.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class Uloha_stahovani;
enum class Druh_ulohy;

class Zmenit_nazev_f : public QDialog {
    Q_OBJECT
public:
    Zmenit_nazev_f(Uloha_stahovani& uloha, QWidget* rodic);

    // Shows the dialog for the film in table row `radek`, changing column `cil` (title or
    // original title), and starts reading the film's names.
    void Aktivovat(int radek, Sloupec cil);
    Sloupec Cil() const { return cil; }

    QTableWidget* Nazvy() const { return nazvy; }
    QLineEdit* Vlastni() const { return vlastni; }
    QPushButton* Ok() const { return ok; }

    // "OK": the own name when one is typed, else the selected name (none when the list is empty).
    void Potvrdit();

signals:
    void zobrazeno();
    void zavreno();
    // "OK": the main window writes the name into column `cil` of the selected film (nothing when
    // absent), re-sorts the list and marks it changed.
    void zmenit(Sloupec cil, const std::optional<QString>& novy);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void Po_uloze(Druh_ulohy druh);

    Uloha_stahovani& uloha;
    QTableWidget* nazvy;
    QLineEdit* vlastni;
    QPushButton* ok;
    Sloupec cil = Sloupec::title;
};
