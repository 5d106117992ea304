#pragma once
// The dialog "Přejmenovat soubory": which title names the files, the replacements of the colon
// and the slash, folder renaming, the suffix template, the expression of kept texts and their
// separator. "OK" checks the texts and hands the options over; the renaming itself runs on the
// worker behind "Přejmenovávání".

#include "files/nazev_podle_sablony.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class Spravce_nastaveni;

class Prejmenovat_soubory_f : public QDialog {
    Q_OBJECT
public:
    // The controls take the settings' values here, once; "OK" writes them back.
    Prejmenovat_soubory_f(Spravce_nastaveni& nastaveni, QWidget* rodic);

    // "OK" (also Enter): a text holding a character no file name may hold, or an expression that
    // does not compile, is reported and nothing starts; otherwise the settings take the options,
    // the dialog hides and `spustit` follows.
    void Potvrdit();

    QRadioButton* Podle_nazvu() const { return podle_nazvu; }
    QRadioButton* Podle_originalniho() const { return podle_originalniho; }
    QLineEdit* Dvojtecka() const { return dvojtecka; }
    QLineEdit* Lomitko() const { return lomitko; }
    QCheckBox* Slozka() const { return slozka; }
    QLineEdit* Udaje() const { return udaje; }
    QLineEdit* Ponechat() const { return ponechat; }
    QLineEdit* Oddelovac() const { return oddelovac; }

signals:
    void spustit(const Volby_prejmenovani& volby);
    // "Storno", Escape or the close box.
    void zavreno();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    Spravce_nastaveni& nastaveni;
    QRadioButton* podle_nazvu;
    QRadioButton* podle_originalniho;
    QLineEdit* dvojtecka;
    QLineEdit* lomitko;
    QCheckBox* slozka;
    QLineEdit* udaje;
    QLineEdit* ponechat;
    QLineEdit* oddelovac;
};
