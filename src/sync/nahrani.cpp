/*
 * The upload step: Pripravit copies the rows picked by the check, Zpracovat sends them with their
 * posters to /import, and Pouzit adds to the counts and picks the next step.
 */
#include "sync/ulohy_synchronizace.h"

#include "list/seznam.h"
#include "sync/plakaty.h"

#include <QFileInfo>

void Tnahrani::Pripravit()
{
    Seznam& seznam = stav.seznam;
    QHash<QString, int> podle_adresy;
    podle_adresy.reserve(seznam.Pocet_filmu());
    // Walking from the last row down leaves each address mapped to its first row.
    for (int r = seznam.Pocet_filmu() - 1; r >= 0; --r)
        podle_adresy.insert(seznam.tabulka.Bunka(r, Sloupec::url), r);
    filmy.clear();
    for (int i = 0; i < stav.k_nahrani.size(); ++i) {
        const int r = podle_adresy.value(stav.k_nahrani.at(i), -1);
        if (r < 0)
            continue;  // removed since the check
        if (seznam.tabulka.Bunka(r, Sloupec::date).isEmpty())
            seznam.Prepnout_zmeneno(true, r);
        // i is the film's place in k_nahrani, which later becomes the number in its poster field's
        // name.
        filmy.push_back({i, seznam.tabulka.Radek(r)});
    }
    ke_smazani = stav.ke_smazani;
    const QDateTime zmena = QFileInfo(seznam.cesta).lastModified();
    // The day the list file was last modified, or empty when that cannot be read.
    datum_seznamu = zmena.isValid() ? zmena.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    formular = Prihlasovaci_udaje(true);
}

void Tnahrani::Zpracovat()
{
    // The posters first, as the document is built, then the rest of the form.
    Formular f;
    for (const Film_k_nahrani& film : filmy) {
        const QString plakat = Plakat_k_odeslani(film.radek[Sloupec::poster]);
        if (!plakat.isEmpty())
            f.Pridat_soubor(QStringLiteral("poster_%1").arg(film.poradi), plakat);
    }
    const QByteArray dokument = Dokument_nahrani(filmy, ke_smazani);
    // The poster parts come before the login fields, the date and the data.
    f.pole += formular.pole;
    f.Pridat_udaj(QStringLiteral("date"), datum_seznamu);
    f.Pridat_udaj(QStringLiteral("data"), Data_formulare(dokument));
    uspech = Prihlasit(f) && Odeslat(QStringLiteral("/import"), f, texty_odeslani);
}

void Tnahrani::Pouzit()
{
    stav.nahrano += int(filmy.size());
    stav.smazano_na_webu += int(ke_smazani.size());
    stav.dalsi = stav.ke_stazeni.isEmpty() ? Stav_synchronizace::Dalsi::uspech : Stav_synchronizace::Dalsi::stazeni;
}
