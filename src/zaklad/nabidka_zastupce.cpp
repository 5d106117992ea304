/*
 * Offers a desktop shortcut and keeps asking, with a retry question after each failed attempt,
 * until one is created or the user declines.
 */
#include "zaklad/nabidka_zastupce.h"

#include "platforma/datova_slozka.h"
#include "zaklad/otazky.h"

#include <QCoreApplication>

bool Nabidnout_zastupce(const Slozky_zastupce& slozky)
{
    const QString nazev = QStringLiteral("Vytvoření zástupce na ploše");
    for (;;) {
        const int volba = otazky().Zobrazit_zpravu(
            nazev,
            QStringLiteral("Chcete vytvořit zástupce na ploše?\rPokud máte omezená práva na počítači (např. ve škole či "
                           "v práci),\rtak je doporučeno vytvořit zástupce jen pro svůj účet."),
            Typ_zpravy::otazka, {QStringLiteral("&Ne"), QStringLiteral("Jen pro &svůj účet"), QStringLiteral("Pro &všechny účty")},
            0);
        // Index 0 is "Ne" and also the answer when the box is closed, so any answer but the two
        // account buttons declines.
        if (volba != 1 && volba != 2)
            return false;
        // Button 1 uses the user's own folder and button 2 the all-users folder; the program's
        // path and the data folder are passed along.
        if (Vytvorit_zastupce(volba == 1 ? slozky.muj_ucet : slozky.vsechny_ucty, QCoreApplication::applicationFilePath(),
                              Datova_slozka()))
            return true;
        if (!Zkusit_znovu(nazev, QStringLiteral("Nepodařilo se vytvořit zástupce. Přejete si to zkusit znovu?")))
            return false;
    }
}
