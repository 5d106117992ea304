#pragma once
// A scripted answerer for tests: records every question exactly and answers from a queue.
// A question that finds the queue empty fails the test's expectations by answering
// with the giving-up choice and being recorded like any other.

#include "zaklad/otazky.h"

#include <QList>
#include <QVariant>

struct Zaznam_otazky {
    QString druh;  // "zprava", "otazka", "otevrit", "ulozit", "slozka"
    QString nazev_okna;
    QString text;
    Typ_zpravy typ = Typ_zpravy::zadna;
    Tlacitka tlacitka = Tlacitka::ok;
    QStringList nazvy_tlacitek;
    int vychozi_zruseni = -1;
    QString vyzva;  // the folder picker's prompt
};

class Skriptovane_otazky : public Otazky {
public:
    Skriptovane_otazky() { Nastavit_otazky(this); }
    ~Skriptovane_otazky() override { Nastavit_otazky(nullptr); }

    // Answers in the order they will be asked: an int for Zobrazit_zpravu, an Odpoved for
    // Zeptat_se, a QString for the file dialogs.
    QList<QVariant> odpovedi;
    QList<Zaznam_otazky> zaznamy;

    int Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                        const QStringList& nazvy_tlacitek, int vychozi_zruseni) override;
    Odpoved Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy typ, Tlacitka tlacitka) override;
    QString Soubor_k_otevreni(const QString& slozka, const QString& filtr) override;
    QString Soubor_k_ulozeni(const QString& vychozi_cesta, const QString& filtr) override;
    // Recorded with the title as `nazev_okna` and the starting folder as `text`.
    QString Slozka_k_vyberu(const QString& slozka, const QString& nazev, const QString& vyzva) override;

    // Texts of the questions asked so far, in order.
    QStringList Texty() const;
};

Q_DECLARE_METATYPE(Odpoved)
