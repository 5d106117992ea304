#pragma once
// What the genre and country dialogs share: check-box lists toggled by a click or Space,
// "Označit vše" / "Odznačit vše", "OK", and the two mode boxes kept in the settings.

#include "browse/filtr.h"
#include "nastaveni/spravce_nastaveni.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;

class Vyber_f : public QDialog {
    Q_OBJECT
public:
    // The two settings hold the modes: "Pouze vybrané", "Všechny vybrané".
    using Rezim_v_nastaveni = bool Nastaveni_programu::*;
    Vyber_f(Spravce_nastaveni& nastaveni, Rezim_v_nastaveni pouze_vybrane, Rezim_v_nastaveni vsechny_vybrane, QWidget* rodic);

    // The checked names in the lists' order (list after list).
    QStringList Vybrane() const;
    void Oznacit_vse(bool oznacit);
    Rezim_vyberu Rezim() const;
    // The mode boxes again from the settings (after the settings dialog).
    void Nacist_rezim();

protected:
    // Lists are added by the dialogs; the buttons and mode boxes come after them.
    QListWidget* Pridat_seznam(const QString& jmeno_objektu);
    void Pridat_polozku(QListWidget* seznam, const QString& text, bool zaskrtnuta);
    const std::vector<QListWidget*>& Seznamy() const { return seznamy; }
    void Dokoncit(QLayout* seznamy_rozlozeni);
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Prepnout(QListWidgetItem* polozka);
    void Zapsat_rezim();

    Spravce_nastaveni& nastaveni;
    Rezim_v_nastaveni pouze;
    Rezim_v_nastaveni vsechny;
    QCheckBox* pouze_box = nullptr;
    QCheckBox* vsechny_box = nullptr;
    std::vector<QListWidget*> seznamy;
};
