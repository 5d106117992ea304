#pragma once
// The dialog "Export / Tisk": the printed page of the films made in the background (Ttisk) and
// shown as a web browser shows it, the output options, the header and footer texts, printing
// through the print dialog and saving the page as shown.

#include "output/tisk_pdf.h"
#include "output/ttisk.h"

#include <QDialog>
#include <memory>

class Dalsi_udaje_f;
class QCheckBox;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QWebEngineView;
class Spravce_nastaveni;

class Tisk_f : public QDialog {
    Q_OBJECT
public:
    // `filmy` gives, on the GUI thread, the films to output at that moment.
    Tisk_f(Spravce_nastaveni& nastaveni, std::function<std::vector<Radek_filmu>()> filmy, QWidget* rodic = nullptr);
    ~Tisk_f() override;

    // Shows the dialog modally for the list `seznam` (its name goes in the header) and returns
    // when it is closed.
    void Otevrit(const QString& seznam);

    Zahlavi_zapati Texty() const;
    // The page as shown, printed onto `tiskarna` with the header and footer ("Vytisknout" after
    // the print dialog); `hotovo` is told whether it was printed.
    void Vytisknout_na(std::shared_ptr<QPrinter> tiskarna, std::function<void(bool)> hotovo = {});
    // "Uložit" without the dialogs: the page as shown into `soubor`; `hotovo` is told whether it
    // was written.
    void Ulozit_do(const QString& soubor, std::function<void(bool)> hotovo = {});

    Ttisk& Generovani() { return ttisk; }
    QWebEngineView* Nahled() const { return nahled; }

    void done(int vysledek) override;

signals:
    // The new page is shown.
    void zobrazeno();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Generovat();
    void Hotovo(bool zapsano);
    void Vytisknout();
    void Ulozit();

    Spravce_nastaveni& nastaveni;
    std::function<std::vector<Radek_filmu>()> filmy;
    Dalsi_udaje_f* dalsi_udaje;
    QCheckBox* volby[5];
    QLineEdit* zahlavi[3];
    QLineEdit* zapati[3];
    QWebEngineView* nahled;
    QProgressBar* prubeh;
    QPushButton* vytisknout;
    QPushButton* ulozit;
    QString seznam;
    bool zobrazen = false;
    Ttisk ttisk;
};
