#pragma once
// The template group of the settings dialog: the template and separator editors with their
// formatting controls, the placeholder list, and the dialogs that open and save template pairs.
// The editors are the one copy of the current pair: every copy reads them as they stand.

#include "output/kopirovani.h"

#include <QWidget>

class QComboBox;
class QFontComboBox;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class Spravce_nastaveni;
class Otevrit_sablonu_f;
class Nazev_sablony_f;

class Sablona_schranky_f : public QWidget {
    Q_OBJECT
public:
    // Prepares the pair as at start (the default pair is written when the data folder has none).
    Sablona_schranky_f(Spravce_nastaveni& nastaveni, QWidget* rodic);

    Sablona_schranky Sablona() const;
    // The template editor holds no text: Ctrl+C then copies nothing.
    bool Prazdna() const;
    void Nastavit(const Sablona_schranky& s);

    QTextEdit* Editor_sablony() const { return sablona; }
    QTextEdit* Editor_oddelovace() const { return oddelovac; }
    Otevrit_sablonu_f* Dialog_otevrit() const { return otevrit_f; }
    Nazev_sablony_f* Dialog_nazev() const { return nazev_f; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Pouzit(const QTextCharFormat& f);
    void Ukazat_format(const QTextCharFormat& f);
    void Otevrit_dialog(QDialog* d);

    Spravce_nastaveni& nastaveni;
    QTextEdit* sablona;
    QTextEdit* oddelovac;
    QTextEdit* aktivni;
    QPushButton *otevrit, *ulozit, *barva, *tucne, *kurziva, *podtrzene;
    QFontComboBox* pismo;
    QComboBox* velikost;
    Otevrit_sablonu_f* otevrit_f;
    Nazev_sablony_f* nazev_f;
};
