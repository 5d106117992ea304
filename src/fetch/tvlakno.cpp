/*
 * Runs the download job's items on a worker thread. run() calls Hledat, Aktualizovat or Pridat
 * once per item, chosen by the job's kind, then counts the item and checks for a pause or the
 * per-run limit. Each item method reads what it needs from the film table or the add dialog in a
 * Na_gui step, downloads and parses outside it, and writes the result back in a second Na_gui
 * step. State carried from item to item lives in the Uloha_stahovani: the counters, the row
 * searched last, the next marked row, the series row and the address queue. Po_pridani folds rows
 * or addresses naming the film just handled into that item, counting each one.
 */
#include "fetch/tvlakno.h"

#include "fetch/csfd_film.h"
#include "fetch/csfd_hledani.h"
#include "fetch/http_klient.h"
#include "fetch/krok_filmu.h"
#include "fetch/pridavani.h"
#include "fetch/texty.h"
#include "fetch/uloha_stahovani.h"
#include "files/operace_souboru.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/hodiny.h"
#include "zaklad/na_gui.h"
#include "zaklad/sluzby.h"

#include <cmath>

namespace {

namespace SP = Sloupec_pridani;

// A film address without its slug: ".../film/123-nazev/" -> ".../film/123".
QString Bez_nazvu(const QString& adresa)
{
    // The first "-" anywhere in the address is taken as the start of the slug; an address without
    // one comes back whole.
    const qsizetype pomlcka = adresa.indexOf(QLatin1Char('-'));
    return pomlcka < 0 ? adresa : adresa.left(pomlcka);
}

// The row of the film with this address: column 21 ends with its "/film/123" part, or holds it
// in front of the IMDb address.
int Najit_film(const Tabulka_filmu& tabulka, const QString& adresa)
{
    // Only the part after the site root is compared, so ".../film/123" looks for "/film/123"; an
    // address that is just the root matches no row.
    const QString cast = adresa.mid(Koren_CSFD().size());
    if (cast.isEmpty())
        return -1;
    const QString pred_imdb = cast + QLatin1Char(';');
    // A row whose cell ends with the part wins over any row that merely holds it before a ";",
    // even one higher up.
    for (int r = 0; r < tabulka.Pocet_filmu(); ++r)
        if (tabulka.Bunka(r, Sloupec::url).endsWith(cast))
            return r;
    for (int r = 0; r < tabulka.Pocet_filmu(); ++r)
        if (tabulka.Bunka(r, Sloupec::url).contains(pred_imdb))
            return r;
    return -1;
}

// Packs what the page step needs from the row: its current names and address and the setting
// against storing the original name; aktualizace is true for updates and false for a newly added
// row.
Volby_stranky_filmu Volby_radku(const Radek_filmu& radek, const Nastaveni_programu& nastaveni, bool aktualizace)
{
    Volby_stranky_filmu volby;
    volby.aktualizace = aktualizace;
    volby.neukladat_originalni_nazev = nastaveni.neukladat_originalni_nazev;
    volby.nazev = radek[Sloupec::title];
    volby.originalni_nazev = radek[Sloupec::originalTitle];
    volby.url = radek[Sloupec::url];
    return volby;
}

}  // namespace

void Tvlakno::run()
{
    Uloha_stahovani& u = uloha;
    Http_klient klient(Profil_klienta::csfd);
    const bool hledani = u.druh == Druh_ulohy::hledani_davka || u.druh == Druh_ulohy::hledani_jedno;
    const bool aktualizace = u.druh == Druh_ulohy::aktualizace_vse || u.druh == Druh_ulohy::aktualizace_oznacene;
    int filmu_v_behu = 0;
    // Besides the counter, a false item result, an abort, a pause request or the per-run film
    // limit with items left end the run.
    while (u.zpracovano < u.celkem) {
        // A series gets its own text, a job of one item shows no counter, otherwise the second of
        // five reads "(2/5)"; once the last item starts, the buttons are disabled.
        Na_gui(&u, [&u] {
            const int dalsi = u.zpracovano + 1, celkem = u.celkem;
            emit u.stavZmenen(u.serial    ? QStringLiteral("Probíhá načítání dat o seriálu")
                              : celkem < 2 ? QStringLiteral("Probíhá načítání dat o filmu")
                                           : QStringLiteral("Probíhá načítání dat o filmu (%1/%2)").arg(dalsi).arg(celkem));
            if (dalsi == celkem)
                emit u.tlacitkaPovolena(false);
        });
        const bool dal = hledani ? Hledat(klient) : aktualizace ? Aktualizovat(klient) : Pridat(klient);
        // An aborted item is not counted, since the break comes before Zapocitat_polozku.
        if (!dal || u.priznaky.prerusit)
            break;
        ++filmu_v_behu;
        Na_gui(&u, [this] { Zapocitat_polozku(); });
        // Decided on the GUI thread, where "Pokračovat" clears the request: no click is lost.
        const bool pozastaveno = Na_gui(&u, [&u] {
            if (!u.pozastavit)
                return false;
            // The request is consumed here, so the next run does not pause at once; zastaveno and
            // progress state 2 show the pause.
            u.pozastavit = false;
            u.zastaveno = true;
            emit u.nazevOknaZmenen(QStringLiteral("Načítání dat (pozastaveno)"));
            emit u.stavPrubehu(2);
            return true;
        });
        if (pozastaveno)
            break;
        // With items left after filmu_v_behu films in this run, the run pauses itself and starts
        // the wait timer; the counter is local, so every new run gets the full count again.
        if (u.zpracovano < u.celkem && filmu_v_behu == Uloha_stahovani::filmu_v_behu) {
            Na_gui(&u, [&u] {
                u.zastaveno = true;
                emit u.nazevOknaZmenen(QStringLiteral("Načítání dat (pozastaveno)"));
                emit u.stavPrubehu(2);
                u.casovac_cekani.start();
                emit u.cekaniZacalo();
            });
            break;
        }
    }
}

void Tvlakno::Zapocitat_polozku()
{
    ++uloha.zpracovano;
    // Rounded percent done: 2 of 3 gives 66.7, shown as 67; max(1, …) keeps a zero total from
    // dividing by zero.
    emit uloha.prubehZmenen(int(std::lround(uloha.zpracovano * 100.0 / std::max(1, int(uloha.celkem)))));
}

bool Tvlakno::Hledat(Http_klient& klient)
{
    Uloha_stahovani& u = uloha;
    Pridavani& p = *u.pridavani;
    const bool davka = u.druh == Druh_ulohy::hledani_davka;
    int radek = -1;
    QString nazev, hledany;
    const bool je_co = Na_gui(&u, [&] {
        if (davka) {
            // Rows of the same name as the one searched last share its results: one request each.
            int akt = u.hledany_radek;
            // Only adjacent rows are compared, so equal names must sit next to each other. Copied
            // rows are not counted, so a later call can find no waiting row before zpracovano
            // reaches celkem, and its false then ends the run.
            while (akt >= 0 && akt + 1 < p.Pocet_radku() && p.Bunka(akt + 1, SP::nazev) == p.Bunka(akt, SP::nazev)) {
                // The cells from nalezeny up to, but not including, zvoleny are copied, and zbytek
                // too; the copy is then neither waiting nor marked and leaves the waiting count.
                for (int s = SP::nalezeny; s < SP::zvoleny; ++s)
                    p.Nastavit_bunku(akt + 1, s, p.Bunka(akt, s));
                p.Nastavit_bunku(akt + 1, SP::zbytek, p.Bunka(akt, SP::zbytek));
                p.Nastavit_bunku(akt + 1, SP::ceka, QStringLiteral("0"));
                p.Nastavit_bunku(akt + 1, SP::oznacen, QStringLiteral("0"));
                p.Zazelenat(akt + 1);
                --p.pocet_cekajicich;
                ++akt;
            }
            for (int r = 0; r < p.Pocet_radku() && radek < 0; ++r)
                if (p.Bunka(r, SP::ceka) == QLatin1String("1"))
                    radek = r;
            if (radek < 0)
                return false;
            p.Nastavit_bunku(radek, SP::ceka, QStringLiteral("0"));
            --p.pocet_cekajicich;
            u.hledany_radek = radek;
            nazev = p.Bunka(radek, SP::nazev);
        } else {
            // Single search: the result row, searched by the text typed for it, or by its name
            // when nothing was typed.
            radek = p.Vysledkovy_radek();
            nazev = p.hledany_text.isEmpty() ? p.Bunka(radek, SP::nazev) : p.hledany_text;
        }
        p.Vybrat_radek(radek);
        p.Zazelenat(radek);
        hledany = Hledany_nazev(nazev);
        p.Nastavit_bunku(radek, SP::hledany, hledany);
        return true;
    });
    if (!je_co)
        return false;

    const QString adresa = Adresa_hledani(nazev);
    Pozadavek_stahovani pozadavek = Pozadavek_vyhledavani(adresa);
    // The download accepts a page only when the results parser gets something out of it for this
    // searched name.
    pozadavek.je_pozadovana_stranka = [&hledany](const QByteArray& d) {
        return Precist_vysledky_hledani(Text_stranky(d), hledany).ziskana;
    };
    QByteArray data;
    // A failed download or a page with nothing found still returns true: the item is counted and
    // the run goes on, with the row's result cells unchanged.
    if (!Stahnout_s_opakovanim(klient, adresa, pozadavek, data, &u.priznaky))
        return true;
    const Vysledek_hledani vysledek = Precist_vysledky_hledani(Text_stranky(data), hledany);
    if (!vysledek.nalezeno)
        return true;
    Na_gui(&u, [&] {
        // All four slots are written, empty ones included, so nothing from an earlier search of
        // this row stays.
        for (int k = 0; k < 4; ++k) {
            const Vysledek_hledani_slot& slot = vysledek.sloty[size_t(k)];
            p.Nastavit_bunku(radek, SP::Nazev_slotu(k), slot.nazev);
            p.Nastavit_bunku(radek, SP::Jiny_nazev_slotu(k), slot.jiny_nazev);
            p.Nastavit_bunku(radek, SP::Info_slotu(k), slot.info);
            p.Nastavit_bunku(radek, SP::Adresa_slotu(k), slot.adresa);
        }
        if (vysledek.vybrany)
            p.Nastavit_bunku(radek, SP::zvoleny, QString::number(*vysledek.vybrany));
        p.Nastavit_bunku(radek, SP::zbytek, vysledek.zbytek);
        if (p.soubory) {
            p.Vybrat_radek(radek);
            p.Priradit_film(davka ? 1 : 2);
            p.Zazelenat(radek);
            p.Zmenit();
        }
    });
    return true;
}

bool Tvlakno::Aktualizovat(Http_klient& klient)
{
    Uloha_stahovani& u = uloha;
    Tabulka_filmu& t = u.seznam.tabulka;
    int radek = -1;
    Vstup_kroku_filmu vstup;
    const bool je_co = Na_gui(&u, [&] {
        // Update all: the row is the item counter, so row 0 first, then row 1, and so on.
        if (u.druh == Druh_ulohy::aktualizace_vse) {
            radek = u.zpracovano;
        } else {
            // The next marked row below the last one: a row whose page failed stays marked and
            // must not be taken again.
            for (int r = u.dalsi_oznaceny; r < t.Pocet_filmu() && radek < 0; ++r)
                if (t.Oznaceny(r))
                    radek = r;
            u.dalsi_oznaceny = radek + 1;
        }
        if (radek < 0 || radek >= t.Pocet_filmu())
            return false;
        emit u.vybratRadek(radek);
        // The date is stamped before the download, so a failed update still records when it was
        // tried.
        t.Nastavit_bunku(radek, Sloupec::date, Ted().toString(QStringLiteral("yyyyMMddhhmmss")));
        vstup.volby = Volby_radku(t.Radek(radek), u.nastaveni, true);
        return true;
    });
    if (!je_co)
        return false;
    // Success writes the cells and counts aktualizovano; failure only counts selhalo and leaves
    // the other cells as they were.
    const Vysledek_kroku_filmu vysledek = Stahnout_film(klient, vstup, &u.priznaky);
    Na_gui(&u, [&] {
        if (vysledek.ziskana) {
            Zapsat_film(radek, vysledek);
            ++u.aktualizovano;
        } else {
            ++u.selhalo;
        }
    });
    return true;
}

bool Tvlakno::Pridat(Http_klient& klient)
{
    Uloha_stahovani& u = uloha;
    Tabulka_filmu& t = u.seznam.tabulka;
    const bool z_dialogu = u.druh == Druh_ulohy::pridani_z_dialogu;
    QString adresa;
    int radek = -1;
    Vstup_kroku_filmu vstup;
    // The GUI step chooses: konec ends the run, hotovo counts the item without a download, cist
    // downloads the page for a new row.
    enum class Krok { konec, hotovo, cist } krok = Na_gui(&u, [&] {
        Pridavani* p = u.pridavani;
        QString soubor, nazev_vysledku;
        if (z_dialogu) {
            if (p->Pocet_radku() == 0)
                return Krok::konec;
            adresa = p->Zvolena_adresa(0);
            soubor = p->Bunka(0, SP::soubor);
            // The name in the result slot row 0 chose; it becomes a name source for the page step
            // below.
            nazev_vysledku = p->Bunka(0, SP::Nazev_slotu(p->Bunka(0, SP::zvoleny).toInt()));
            if (adresa.isEmpty() && !u.serial) {
                // A row without a chosen result is skipped.
                p->Odebrat_radek(0);
                if (p->Pocet_radku() > 0)
                    p->Zazelenat(0);
                return Krok::hotovo;
            }
        } else {
            adresa = u.vysledky_adres[size_t(u.fronta_adres.first())].adresa;
        }
        // The slug is dropped before the lookup and before the address is stored, so
        // "…/film/123-a/" and "…/film/123-b/" meet as one film.
        adresa = Bez_nazvu(adresa);
        const int nalezeny = Najit_film(t, adresa);
        // Once a successful download has set radek_serialu, a series adds each further item to the
        // row of its first episode.
        const bool dalsi_dil = u.serial && u.radek_serialu >= 0;
        if (nalezeny >= 0 || dalsi_dil) {
            const int cil = nalezeny >= 0 ? nalezeny : u.radek_serialu;
            emit u.vybratRadek(cil);
            if (z_dialogu) {
                // Attach instead of adding; rows that chose the same film go along.
                for (;;) {
                    Pripojit_soubor_prvniho_radku(cil);
                    // Stops one short of celkem, because run counts the current item after this
                    // step. Row 1 follows only when it found the same result, except in a series,
                    // where every row attaches.
                    if (u.zpracovano + 1 >= u.celkem || p->Pocet_radku() < 2)
                        break;
                    if (!u.serial && p->Bunka(1, SP::nalezeny) != p->Bunka(0, SP::nalezeny))
                        break;
                    p->Odebrat_radek(0);
                    p->Zazelenat(0);
                    Zapocitat_polozku();
                }
                if (u.serial || t.Bunka(cil, Sloupec::serial) == QLatin1String("1"))
                    Usporadat_soubory(u.seznam, u.nastaveni, cil);
            } else {
                u.vysledky_adres[size_t(u.fronta_adres.first())].vysledek = Uloha_stahovani::Vysledek_adresy::jiz_v_seznamu;
            }
            u.vybrana_adresa = t.Bunka(cil, Sloupec::url);
            Po_pridani(adresa, cil);
            return Krok::hotovo;
        }

        Radek_filmu novy;
        if (!soubor.isEmpty()) {
            // The file list cell holds each file followed by "|".
            novy[Sloupec::files] = soubor + QLatin1Char('|');
            Neignorovat(u.seznam, Cesta_zaznamu(soubor));
        }
        const QDateTime ted = Ted();
        novy[Sloupec::addedDate] = ted.toString(QStringLiteral("yyyyMMdd"));
        novy[Sloupec::date] = ted.toString(QStringLiteral("yyyyMMddhhmmss"));
        novy[Sloupec::url] = adresa;
        t.Pridat_radek(novy);
        radek = t.Pocet_filmu() - 1;
        ++u.pocet_filmu;
        emit u.vybratRadek(radek);
        vstup.volby = Volby_radku(t.Radek(radek), u.nastaveni, false);
        if (z_dialogu) {
            // Name source for the page step: the file name when that setting is on and a file
            // exists, otherwise the chosen result's name; jobs from addresses set none.
            if (!soubor.isEmpty() && u.nastaveni.nazev_podle_souboru)
                vstup.zdroj_nazvu = Nazev_ze_souboru(soubor);
            else if (!nazev_vysledku.isEmpty())
                vstup.zdroj_nazvu = nazev_vysledku;
        }
        return Krok::cist;
    });
    if (krok == Krok::konec)
        return false;
    if (krok == Krok::hotovo)
        return true;

    const Vysledek_kroku_filmu vysledek = Stahnout_film(klient, vstup, &u.priznaky);
    Na_gui(&u, [&] {
        if (vysledek.ziskana) {
            Zapsat_film(radek, vysledek);
            // The first episode added becomes the row later episodes attach to.
            if (u.serial && u.radek_serialu < 0)
                u.radek_serialu = radek;
            u.vybrana_adresa = t.Bunka(radek, Sloupec::url);
            if (!z_dialogu)
                u.vysledky_adres[size_t(u.fronta_adres.first())].vysledek = Uloha_stahovani::Vysledek_adresy::pridan;
            Po_pridani(adresa, radek);
        } else {
            // A failed download removes the row it added. Po_pridani gets -1, so no other dialog
            // row hands it files, and the address's result is left unchanged.
            t.Odebrat_radky({radek});
            --u.pocet_filmu;
            Po_pridani(adresa, -1);
        }
    });
    return true;
}

void Tvlakno::Zapsat_film(int radek, const Vysledek_kroku_filmu& vysledek)
{
    Uloha_stahovani& u = uloha;
    Tabulka_filmu& t = u.seznam.tabulka;
    // Only cells the page step filled are written; an empty optional leaves the row's cell as it
    // was.
    for (int s = 0; s < pocet_sloupcu; ++s)
        if (const std::optional<QString>& bunka = vysledek.bunky[size_t(s)])
            t.Nastavit_bunku(radek, Sloupec_c(s), *bunka);
    if (vysledek.serial)
        Usporadat_soubory(u.seznam, u.nastaveni, radek);
    Zkontrolovat_HD(u.seznam, u.nastaveni, radek);
    u.seznam.Prepnout_zmeneno(true, radek);
}

void Tvlakno::Pripojit_soubor_prvniho_radku(int radek)
{
    Uloha_stahovani& u = uloha;
    const QString soubor = u.pridavani->Bunka(0, SP::soubor);
    // A row without a file changes nothing, not even the ignore list.
    if (soubor.isEmpty())
        return;
    Pridat_soubor(u.seznam, u.nastaveni, soubor, radek);
    Neignorovat(u.seznam, Cesta_zaznamu(soubor));
}

void Tvlakno::Po_pridani(const QString& adresa, int radek)
{
    Uloha_stahovani& u = uloha;
    if (u.druh == Druh_ulohy::pridani_z_dialogu) {
        Pridavani& p = *u.pridavani;
        // Row 0 is the item just handled.
        if (p.Pocet_radku() > 0)
            p.Odebrat_radek(0);
        // Other rows that chose the same film give it their files.
        for (int r = 0; radek >= 0 && r < p.Pocet_radku();) {
            // Rows are compared with their slug dropped, like adresa. After a removal r stays put,
            // because the next row has moved into it.
            if (Bez_nazvu(p.Zvolena_adresa(r)) == adresa && !p.Zvolena_adresa(r).isEmpty()) {
                if (r > 0)
                    p.Vybrat_radek(r);
                const QString soubor = p.Bunka(r, SP::soubor);
                if (!soubor.isEmpty()) {
                    Pridat_soubor(u.seznam, u.nastaveni, soubor, radek);
                    Neignorovat(u.seznam, Cesta_zaznamu(soubor));
                }
                p.Odebrat_radek(r);
                Zapocitat_polozku();
            } else {
                ++r;
            }
        }
        if (p.Pocet_radku() > 0)
            p.Zazelenat(0);
        return;
    }
    // Add from addresses: the same address further on is the same film.
    using Vysledek = Uloha_stahovani::Vysledek_adresy;
    // The head leaves the queue. Its result decides every later copy of the same address: a
    // failure is shared, anything else makes them jiz_v_seznamu. Each copy is counted and removed,
    // so it never becomes an item of its own.
    const Vysledek prvni = u.vysledky_adres[size_t(u.fronta_adres.takeFirst())].vysledek;
    for (qsizetype i = 0; i < u.fronta_adres.size();) {
        Uloha_stahovani::Adresa_ulohy& dalsi = u.vysledky_adres[size_t(u.fronta_adres[i])];
        if (Bez_nazvu(dalsi.adresa) != adresa) {
            ++i;
            continue;
        }
        dalsi.vysledek = prvni == Vysledek::nepodarilo_se ? prvni : Vysledek::jiz_v_seznamu;
        u.fronta_adres.removeAt(i);
        Zapocitat_polozku();
    }
}
