#pragma once
// The program's questions shown as real dialogs. Callable from any thread: a worker's question
// is handed to the GUI thread and the worker waits for the answer.

#include "zaklad/otazky.h"

#include <QPointer>
#include <QWidget>

// The program writes file filters as "description|pattern[|description|pattern…]" with patterns
// separated by ";"; Qt wants "description (pattern pattern);;…".
QString Qt_filtr(const QString& filtr);

class Dialogove_otazky : public Otazky {
public:
    // `rodic` is the main window the dialogs are centred on and modal to; it may be null.
    explicit Dialogove_otazky(QWidget* rodic = nullptr);

    int Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                        const QStringList& nazvy_tlacitek, int vychozi_zruseni) override;
    Odpoved Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy typ, Tlacitka tlacitka) override;
    QString Soubor_k_otevreni(const QString& slozka, const QString& filtr) override;
    QString Soubor_k_ulozeni(const QString& vychozi_cesta, const QString& filtr) override;
    QString Slozka_k_vyberu(const QString& slozka, const QString& nazev, const QString& vyzva) override;

private:
    QPointer<QWidget> rodic;
};
