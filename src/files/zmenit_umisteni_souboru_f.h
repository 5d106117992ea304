#pragma once
// The dialog "Změnit umístění souborů": the files of the marked films (or of all films), a search
// of a new folder tree for them on a worker, and "Změnit" rewriting the entries to where they
// were found. Nothing moves on disk; only the films' file entries change.

#include "files/nova_umisteni.h"
#include "files/tnova_umisteni.h"

#include <QDialog>

class Seznam;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class Zmenit_umisteni_souboru_f : public QDialog {
    Q_OBJECT
public:
    explicit Zmenit_umisteni_souboru_f(Seznam& seznam, QWidget* rodic = nullptr);

    // Fills the list with the files of the films in scope and shows the dialog modally.
    void Zobrazit();

    // "Prohledat", "Změnit" and "Změnit a zavřít".
    void Prohledat();
    void Zmenit(bool a_zavrit = false);

    const std::vector<Radek_umisteni>& Radky() const { return radky; }
    Tnova_umisteni& Hledani() { return hledani; }

signals:
    // "Změnit" changed films: the marks are cleared and the detail panel follows.
    void filmyZmeneny();

protected:
    void done(int vysledek) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Naplnit();
    void Filtrovat();
    // `Povolit`: the two change buttons follow whether there is anything to change.
    bool Povolit();
    void Zapsat_nalezene(const QStringList& umisteni);
    void Vybrat_slozku(QLineEdit* pole);
    Tnova_umisteni::Zadani Zadani_hledani();

    Seznam& seznam;
    std::vector<Radek_umisteni> radky;
    std::vector<size_t> hledane;  // the rows the running search looks for, in its order
    QTableWidget* mrizka;
    QLineEdit* filtr;
    QLineEdit* nove;
    QPushButton* vybrat_nove;
    QPushButton* prohledat;
    QCheckBox* jen_neexistujici;
    QCheckBox* smazat;
    QProgressBar* prubeh;
    QPushButton* zmenit;
    QPushButton* zmenit_a_zavrit;
    // Last among the members the worker reads: it stops and joins first.
    Tnova_umisteni hledani;
};
