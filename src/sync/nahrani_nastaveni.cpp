/*
 * Uploads the display settings: the login form and the settings document are built on the GUI
 * thread, then the worker logs in and posts both to "/import-settings".
 */
#include "sync/ulohy_synchronizace.h"

#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/otazky.h"

void TnahraniNastaveni::Pripravit()
{
    formular = Prihlasovaci_udaje(false);
    dokument = Dokument_nastaveni(*stav.nastaveni);
}

void TnahraniNastaveni::Zpracovat()
{
    if (!Prihlasit(formular))
        return;
    Formular f = formular;
    f.Pridat_udaj(QStringLiteral("data"), Data_formulare(dokument));
    uspech = Odeslat(QStringLiteral("/import-settings"), f, texty_odeslani);
    if (uspech)
        Oznamit(QStringLiteral("Kinotrax"), QStringLiteral("Nastavení nahráno."), Typ_zpravy::informace);
}
