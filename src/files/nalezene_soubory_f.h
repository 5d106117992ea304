#pragma once
// The dialog "Nalezené soubory": what the scan of the watched folders found. Names can be edited
// (the file or folder is renamed on disk), items moved to another folder or ignored, and the rest
// handed over to the add dialog.

#include "files/prohledani.h"

#include <QDialog>

class Seznam;
class QTableWidget;
class Oznacovani_nazvu;

class Nalezene_soubory_f : public QDialog {
    Q_OBJECT
public:
    explicit Nalezene_soubory_f(Seznam& seznam, QWidget* rodic = nullptr);

    // Shows the found items (non-modally).
    void Zobrazit(std::vector<Nalezena_polozka> polozky);
    const std::vector<Nalezena_polozka>& Polozky() const { return polozky; }
    QTableWidget* Mrizka() const { return mrizka; }

    // "Odebrat": the marked rows, or the selected one, go to the ignored list and leave the list.
    void Odebrat();
    // "Změnit umístění" of the selected row.
    void Zmenit_umisteni();
    // The name of a row edited to `novy`: renamed on disk (with the retry question); false when
    // the edit is to be rejected.
    bool Prejmenovat(int radek, const QString& novy);

signals:
    // "Přidat": the items to hand over to the add dialog, in order.
    void pridat(const std::vector<Nalezena_polozka>& polozky);
    void zavreno();

protected:
    void done(int vysledek) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Naplnit();
    void Pridat();

    Seznam& seznam;
    std::vector<Nalezena_polozka> polozky;
    QTableWidget* mrizka;
    Oznacovani_nazvu* oznaceni;
};
