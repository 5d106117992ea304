#include "sync/ulohy_synchronizace.h"

#include "list/seznam.h"
#include "sync/identita_filmu.h"
#include "sync/plakaty.h"

void Tstazeni::Pripravit()
{
    formular = Prihlasovaci_udaje(true);
    pozadavek = Pozadavek_exportu(stav.ke_stazeni);
}

void Tstazeni::Zpracovat()
{
    if (!Prihlasit(formular))
        return;
    Formular f = formular;
    f.Pridat_udaj(QStringLiteral("data"), Data_formulare(pozadavek));
    QByteArray odpoved;
    if (!Odeslat(QStringLiteral("/export"), f, texty_stazeni, &odpoved))
        return;
    std::optional<std::vector<Stazeny_film>> precteno = Precist_export(odpoved);
    if (!precteno)
        return;
    filmy = std::move(*precteno);
    uspech = true;

    // Posters: a picture of a known type and sane size is stored; anything else leaves the film's
    // poster as it was. Once the user gave up a poster request, no further one is made.
    plakaty.assign(filmy.size(), QString());
    bool vzdano = false;
    for (size_t i = 0; i < filmy.size() && !vzdano; ++i) {
        if (!filmy[i].plakat)
            continue;
        Formular f;
        f.Pridat_udaj(QStringLiteral("csfdId"), filmy[i].cislo);
        QByteArray obrazek, typ;
        if (!Odeslat(QStringLiteral("/download-poster"), f, texty_stazeni, &obrazek, &typ)) {
            vzdano = true;
            continue;
        }
        const QString nazev = Nazev_stazeneho_plakatu(filmy[i].cislo, typ);
        if (!nazev.isEmpty() && Je_plakat(obrazek) && Ulozit_plakat(nazev, obrazek))
            plakaty[i] = nazev;
    }
    // A poster request the user gave up fails the synchronisation; the films still come in.
    selhani_plakatu = vzdano;
}

void Tstazeni::Pouzit()
{
    Seznam& seznam = stav.seznam;
    Tabulka_filmu& t = seznam.tabulka;
    Index_filmu index(t);
    for (size_t i = 0; i < filmy.size(); ++i) {
        const Stazeny_film& f = filmy[i];
        int r = index.Najit(f.cislo);
        if (r < 0) {
            Radek_filmu novy;
            novy[Sloupec::zaskrtnuto] = QStringLiteral("0");
            novy[Sloupec::vybrano] = QStringLiteral("0");
            t.Pridat_radek(novy);
            r = t.Pocet_filmu() - 1;
            index.Pridat(f.cislo, r);
        }
        for (size_t s = 0; s < f.bunky.size(); ++s)
            t.Nastavit_bunku(r, Sloupec_c(int(s)), f.bunky[s]);
        if (!plakaty[i].isEmpty()) {
            t.Nastavit_bunku(r, Sloupec::poster, plakaty[i]);
            ++stav.plakatu;
        }
        t.Nastavit_bunku(r, Sloupec::url, Adresa_stazeneho_filmu(f.cislo, f.imdb));
        t.Nastavit_bunku(r, Sloupec::note, f.poznamka);
        t.Nastavit_bunku(r, Sloupec::hd, f.hd);
        t.Nastavit_bunku(r, Sloupec::serial, f.serial);
        t.Nastavit_bunku(r, Sloupec::date, f.datum);
    }
    stav.stazeno += int(filmy.size());
    // The films carry the server's change times; the list is changed all the same.
    if (!filmy.empty())
        seznam.Prepnout_zmeneno(true, -1);
    stav.dalsi = selhani_plakatu ? Stav_synchronizace::Dalsi::selhani : Stav_synchronizace::Dalsi::uspech;
}
