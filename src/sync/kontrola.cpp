/*
 * The check step of synchronisation logs in, posts the form to /check, and reads the server's film
 * numbers with their dates. It then compares them with the list and sorts films into those to
 * upload, to download, or to delete on the web. Pripravit empties the shared state, Zpracovat
 * talks only to the server and sets uspech on a readable answer, and Pouzit stamps unstamped rows
 * and picks the next step.
 */
#include "sync/ulohy_synchronizace.h"

#include "list/seznam.h"
#include "sync/identita_filmu.h"

void Tkontrola::Pripravit()
{
    stav.Vyprazdnit();
    formular = Prihlasovaci_udaje(true);
}

void Tkontrola::Zpracovat()
{
    QByteArray odpoved;
    if (!Prihlasit(formular) || !Odeslat(QStringLiteral("/check"), formular, {QStringLiteral("a se synchronizace"), QStringLiteral("Synchronizace")}, &odpoved))
        return;
    // Too short to hold even an empty document: the server could not answer.
    if (odpoved.size() < 2)
        return;
    std::optional<std::vector<Film_kontroly>> precteno = Precist_kontrolu(odpoved);
    if (!precteno)
        return;
    filmy = std::move(*precteno);
    uspech = true;
}

void Tkontrola::Pouzit()
{
    Seznam& seznam = stav.seznam;
    const Tabulka_filmu& t = seznam.tabulka;
    const Index_filmu index(t);
    for (const Film_kontroly& f : filmy) {
        const int r = index.Najit(f.cislo);
        // A server film that no row names is put both on the web deletion list and on the download
        // list.
        if (r < 0) {
            stav.ke_smazani << f.cislo;
            stav.ke_stazeni << f.cislo;
        } else {
            // A film never stamped (or with a stamp that cannot be read) counts as changed now.
            std::optional<Cas_zmeny> mistni = Cas_bunky(t.Bunka(r, Sloupec::date));
            if (!mistni) {
                seznam.Prepnout_zmeneno(true, r);
                mistni = Cas_bunky(t.Bunka(r, Sloupec::date));
            }
            // When the server is newer, the film is downloaded; when the row is newer or the
            // server gives no date, the row is uploaded; equal stamps do neither.
            if (f.datum && *mistni < *f.datum)
                stav.ke_stazeni << f.cislo;
            else if (!f.datum || *mistni > *f.datum)
                stav.k_nahrani << t.Bunka(r, Sloupec::url);
        }
        stav.videne.insert(f.cislo);
    }
    const QString znacka = Znacka_filmu();
    // Rows naming no number the server listed are uploaded, and this includes rows with no ČSFD
    // number at all.
    for (int r = 0; r < t.Pocet_filmu(); ++r) {
        const QStringList cisla = Cisla_filmu(t.Bunka(r, Sloupec::url), znacka);
        if (std::none_of(cisla.begin(), cisla.end(), [this](const QString& c) { return stav.videne.contains(c); }))
            stav.k_nahrani << t.Bunka(r, Sloupec::url);
    }

    using D = Stav_synchronizace::Dalsi;
    // Uploads and web deletions go before downloads.
    stav.dalsi = !stav.k_nahrani.isEmpty() || !stav.ke_smazani.isEmpty() ? D::nahrani
                 : !stav.ke_stazeni.isEmpty()                              ? D::stazeni
                                                                           : D::uspech;
}
