#pragma once
// The program's own message box: a text, an optional icon and a row of named buttons.

#include "zaklad/otazky.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

// The program's texts break lines with "\r"; Qt's widgets want "\n".
QString Text_s_radky(const QString& text);

class Zprava_f : public QDialog {
    Q_OBJECT
public:
    explicit Zprava_f(QWidget* rodic = nullptr);

    // Shows the message modally and returns the 0-based index of the pressed button; Esc and the
    // title bar's close button press `vychozi_zruseni`. The dialog can be shown again and again.
    int Zobrazit(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                 const QStringList& nazvy_tlacitek, int vychozi_zruseni);

    // Lays the dialog out for a message without showing it.
    void Pripravit(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                   const QStringList& nazvy_tlacitek, int vychozi_zruseni);

    QList<QPushButton*> Tlacitka() const { return tlacitka; }

    void reject() override;

private:
    void Stisknuto(int index);

    QLabel* ikona;
    QLabel* text;
    QList<QPushButton*> tlacitka;
    int vychozi_zruseni = -1;
    int vysledek = -1;
};
