/*
 * Adds films to the film table one item at a time, from either the add dialog or a list of
 * addresses. In Pridani_filmu, Vzit_dalsi takes an item from the subclass's Vzit_polozku, then
 * reuses an existing or serial row or appends a new row and prepares the input. Zpracovat
 * downloads the film, and Zapsat writes it or removes the row. The subclasses say where items come
 * from, and in Film_v_seznamu, Film_pridan and Po_pridani they say how items pointing to the same
 * film are folded together.
 */
#include "fetch/druhy_stahovani.h"

#include "fetch/csfd_film.h"
#include "fetch/pridavani.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/hodiny.h"
#include "zaklad/sluzby.h"

namespace {

// The row of the film with this address: column 21 ends with its "/film/123" part, or holds it
// in front of the IMDb address.
int Najit_film(const Tabulka_filmu& tabulka, const QString& adresa)
{
    // Example: the root plus "/film/123" leaves "/film/123"; a cell with "/film/123;" followed by
    // an IMDb address is found by the second loop.
    const QString cast = adresa.mid(Koren_CSFD().size());
    if (cast.isEmpty())
        return -1;
    const QString pred_imdb = cast + QLatin1Char(';');
    // An ending match anywhere in the table wins over any match in front of an IMDb address.
    for (int r = 0; r < tabulka.Pocet_filmu(); ++r)
        if (tabulka.Bunka(r, Sloupec::url).endsWith(cast))
            return r;
    for (int r = 0; r < tabulka.Pocet_filmu(); ++r)
        if (tabulka.Bunka(r, Sloupec::url).contains(pred_imdb))
            return r;
    return -1;
}

}  // namespace

Prace_ulohy::Dalsi Pridani_filmu::Vzit_dalsi()
{
    Polozka polozka;
    if (const Dalsi d = Vzit_polozku(polozka); d != Dalsi::zpracovat)
        return d;
    Tabulka_filmu& t = stav.seznam.tabulka;
    adresa = Bez_nazvu(polozka.adresa);
    const int nalezeny = Najit_film(t, adresa);
    // In serial mode, once one part has made a row, every later item joins that row without a
    // download.
    const bool dalsi_dil = stav.serial && radek_serialu >= 0;
    if (nalezeny >= 0 || dalsi_dil) {
        const int cil = nalezeny >= 0 ? nalezeny : radek_serialu;
        stav.vybrat_radek(cil);
        Film_v_seznamu(cil);
        stav.vybrana_adresa = t.Bunka(cil, Sloupec::url);
        Po_pridani(cil);
        return Dalsi::hotovo;
    }

    Radek_filmu novy;
    if (!polozka.soubor.isEmpty()) {
        novy[Sloupec::files] = polozka.soubor + QLatin1Char('|');
        Neignorovat(stav.seznam, Cesta_zaznamu(polozka.soubor));
    }
    const QDateTime ted = Ted();
    novy[Sloupec::addedDate] = ted.toString(QStringLiteral("yyyyMMdd"));
    novy[Sloupec::date] = ted.toString(QStringLiteral("yyyyMMddhhmmss"));
    novy[Sloupec::url] = adresa;
    t.Pridat_radek(novy);
    radek = t.Pocet_filmu() - 1;
    stav.vybrat_radek(radek);
    vstup.volby = Volby(t.Radek(radek));
    // Cleared so that the previous item's title is not carried over to this one.
    vstup.zdroj_nazvu.reset();
    if (!polozka.soubor.isEmpty() && stav.nastaveni.nazev_podle_souboru)
        vstup.zdroj_nazvu = Nazev_ze_souboru(polozka.soubor);
    else if (!polozka.nazev_vysledku.isEmpty())
        vstup.zdroj_nazvu = polozka.nazev_vysledku;
    return Dalsi::zpracovat;
}

void Pridani_filmu::Zpracovat() { vysledek = Stahnout_film(*klient, vstup, &stav.priznaky); }

void Pridani_filmu::Zapsat()
{
    Tabulka_filmu& t = stav.seznam.tabulka;
    if (vysledek.ziskana) {
        Zapsat_film(radek, vysledek);
        // The first film that succeeds in serial mode becomes the row that later parts join.
        if (stav.serial && radek_serialu < 0)
            radek_serialu = radek;
        stav.vybrana_adresa = t.Bunka(radek, Sloupec::url);
        Film_pridan();
        Po_pridani(radek);
    } else {
        // A film that was not obtained leaves no row behind.
        t.Odebrat_radky({radek});
        Po_pridani(-1);
    }
}

Prace_ulohy::Dalsi Pridani_z_dialogu::Vzit_polozku(Polozka& polozka)
{
    Pridavani& p = *stav.pridavani;
    if (p.Pocet_radku() == 0)
        return Dalsi::konec;
    polozka.adresa = p.Zvolena_adresa(0);
    polozka.soubor = p.Soubor(0);
    polozka.nazev_vysledku = p.Nazev_zvoleneho(0);
    if (polozka.adresa.isEmpty() && !stav.serial) {
        // A row without a chosen result is skipped.
        p.Odebrat_radek(0);
        if (p.Pocet_radku() > 0)
            p.Zazelenat(0);
        return Dalsi::hotovo;
    }
    return Dalsi::zpracovat;
}

void Pridani_z_dialogu::Pripojit_soubor(const QString& soubor, int radek)
{
    if (soubor.isEmpty())
        return;
    Pridat_soubor(stav.seznam, stav.nastaveni, soubor, radek);
    Neignorovat(stav.seznam, Cesta_zaznamu(soubor));
}

void Pridani_z_dialogu::Film_v_seznamu(int cil)
{
    // Attach instead of adding; rows that chose the same film go along.
    Pridavani& p = *stav.pridavani;
    for (;;) {
        Pripojit_soubor(p.Soubor(0), cil);
        // Stops at the job's last item or the dialog's last row. Otherwise, outside serial mode,
        // only a next row that found the same film goes along, and each one counts as a processed
        // item; row 0 is left for Po_pridani.
        if (stav.beh.Zpracovano() + 1 >= stav.beh.Celkem() || p.Pocet_radku() < 2)
            break;
        if (!stav.serial && p.Nalezeny(1) != p.Nalezeny(0))
            break;
        p.Odebrat_radek(0);
        p.Zazelenat(0);
        stav.beh.Zapocitat_polozku();
    }
    // Files are re-sorted in serial mode, or when column 24 of the row holds "1".
    if (stav.serial || stav.seznam.tabulka.Bunka(cil, Sloupec::serial) == QLatin1String("1"))
        Usporadat_soubory(stav.seznam, stav.nastaveni, cil);
}

void Pridani_z_dialogu::Po_pridani(int radek)
{
    Pridavani& p = *stav.pridavani;
    if (p.Pocet_radku() > 0)
        p.Odebrat_radek(0);
    // Other rows that chose the same film give it their files.
    for (int r = 0; radek >= 0 && r < p.Pocet_radku();) {
        // `r` advances only when the row stays, so a removed row's successor is not skipped. A
        // failed film (`radek` -1) collects nothing.
        if (Bez_nazvu(p.Zvolena_adresa(r)) == adresa && !p.Zvolena_adresa(r).isEmpty()) {
            if (r > 0)
                p.Vybrat_radek(r);
            Pripojit_soubor(p.Soubor(r), radek);
            p.Odebrat_radek(r);
            stav.beh.Zapocitat_polozku();
        } else {
            ++r;
        }
    }
    if (p.Pocet_radku() > 0)
        p.Zazelenat(0);
}

Pridani_z_adres::Pridani_z_adres(Stav_stahovani& stav) : Pridani_filmu(stav, Druh_ulohy::pridani_z_adres)
{
    // Addresses are handled in list order, as indices into vysledky_adres.
    for (int i = 0; i < int(stav.vysledky_adres.size()); ++i)
        fronta << i;
}

// The queue must not be empty.
Adresa_ulohy& Pridani_z_adres::Prvni() { return stav.vysledky_adres[size_t(fronta.first())]; }

Prace_ulohy::Dalsi Pridani_z_adres::Vzit_polozku(Polozka& polozka)
{
    if (fronta.isEmpty())
        return Dalsi::konec;
    polozka.adresa = Prvni().adresa;
    return Dalsi::zpracovat;
}

void Pridani_z_adres::Film_v_seznamu(int) { Prvni().vysledek = Vysledek_adresy::jiz_v_seznamu; }

void Pridani_z_adres::Film_pridan() { Prvni().vysledek = Vysledek_adresy::pridan; }

void Pridani_z_adres::Po_pridani(int)
{
    // The same address further on is the same film.
    const Vysledek_adresy prvni = Prvni().vysledek;
    // The first item leaves the queue only after its result was read. Later copies of its address
    // then get nepodarilo_se if it failed, or jiz_v_seznamu otherwise, even when the first was
    // just added.
    fronta.removeFirst();
    for (qsizetype i = 0; i < fronta.size();) {
        Adresa_ulohy& dalsi = stav.vysledky_adres[size_t(fronta[i])];
        if (Bez_nazvu(dalsi.adresa) != adresa) {
            ++i;
            continue;
        }
        dalsi.vysledek = prvni == Vysledek_adresy::nepodarilo_se ? prvni : Vysledek_adresy::jiz_v_seznamu;
        fronta.removeAt(i);
        stav.beh.Zapocitat_polozku();
    }
}
