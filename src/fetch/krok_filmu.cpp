#include "fetch/krok_filmu.h"

#include "fetch/imdb.h"
#include "fetch/imdb_hledani.h"
#include "fetch/texty.h"
#include "fetch/tvurce.h"
#include "list/adresa_csfd.h"
#include "platforma/datova_slozka.h"
#include "zaklad/otazky.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <memory>

namespace {

const QString okno_slozky = QStringLiteral("Vytvoření složky");

// Pictures come as JPEG or PNG bytes; an HTML page in their place (the bot check, an error page)
// must not end up saved under a picture's name.
bool Je_obrazek(const QByteArray& data)
{
    for (char c : data) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c != '<';
    }
    return false;
}

bool Zajistit_slozku(const QString& slozka, const QString& text)
{
    while (!QDir().mkpath(slozka))
        if (!Zkusit_znovu(okno_slozky, text))
            return false;
    return true;
}

// Writes a new file; an existing one is never replaced, and a failed write leaves nothing behind.
void Ulozit_jednou(const QString& cesta, const QByteArray& data, const QString& nazev_okna, const QString& text)
{
    for (;;) {
        QFile soubor(cesta);
        if (soubor.exists())
            return;
        if (soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool ok = soubor.write(data) == data.size() && soubor.flush();
            soubor.close();
            if (ok)
                return;
            soubor.remove();
        } else if (soubor.exists()) {
            return;
        }
        if (!Zkusit_znovu(nazev_okna, text))
            return;
    }
}

void Stahnout_plakat(Http_klient& klient, const Vysledek_stranky_filmu& stranka, Vysledek_kroku_filmu& vysledek,
                     Priznaky_ulohy* uloha)
{
    if (stranka.cesta_plakatu.isEmpty())
        return;
    Pozadavek_stahovani pozadavek = Pozadavek_plakatu(stranka.cesta_plakatu);
    pozadavek.je_pozadovana_stranka = Je_obrazek;
    QByteArray data;
    if (!Stahnout_s_opakovanim(klient, stranka.adresa_plakatu, pozadavek, data, uloha))
        return;
    vysledek[Sloupec::poster] = stranka.soubor_plakatu;
    if (!Zajistit_slozku(Slozka_obrazku(),
                         QStringLiteral("Nepodařilo se vytvořit složku pro obrázky. Přejete si to zkusit znovu?")))
        return;
    Ulozit_jednou(Slozka_obrazku() + stranka.soubor_plakatu, data, QStringLiteral("Uložení obrázku"),
                  QStringLiteral("Nepodařilo se uložit obrázek. Přejete si to zkusit znovu?"));
}

// Photos of actors that have none yet. Every failure of the profile page or the photo is silent.
// A film may list thousands of actors: the job's Abort ends the walk at any request, and the
// profiles keep the pace of the job's films.
void Stahnout_fotky_hercu(const QList<Herec_filmu>& herci, Priznaky_ulohy* uloha)
{
    const std::atomic<bool>* preruseni = uloha ? &uloha->prerusit : nullptr;
    const auto prerusena = [preruseni] { return preruseni && preruseni->load(); };
    // Photo numbers already on disk, whatever their extension.
    QSet<QString> ulozena;
    for (const QString& nazev : QDir(Slozka_fotek_hercu()).entryList(QDir::Files)) {
        if (const qsizetype tecka = nazev.indexOf(u'.'); tecka > 0)
            ulozena.insert(nazev.left(tecka));
    }
    std::unique_ptr<Http_klient> klient;  // one client for this film's actors, made when needed
    int profilu_bez_cekani = 0;
    for (const Herec_filmu& herec : herci) {
        if (herec.cislo_tvurce.isEmpty() || herec.adresa_profilu.isEmpty() || ulozena.contains(herec.cislo_tvurce))
            continue;
        if (profilu_bez_cekani == polozek_bez_cekani) {
            if (!Pockat_na_csfd(preruseni))
                return;
            profilu_bez_cekani = 0;
        }
        if (prerusena())
            return;
        if (!klient) {
            klient = std::make_unique<Http_klient>(Profil_klienta::csfd);
            klient->Nastavit_preruseni(preruseni);
        }
        ++profilu_bez_cekani;
        const Odpoved_http profil = klient->Get(herec.adresa_profilu);
        if (!profil.uspech)
            continue;
        const Vysledek_tvurce tvurce = Precist_stranku_tvurce(Text_stranky(profil.data));
        if (!tvurce.ziskana || !tvurce.ma_fotku)
            continue;
        const QString soubor = Soubor_fotky_herce(herec.cislo_tvurce, tvurce.pripona);
        if (soubor.isEmpty())
            continue;
        if (prerusena())
            return;
        const Odpoved_http fotka = klient->Get(tvurce.adresa_fotky);
        if (!fotka.uspech || !Je_obrazek(fotka.data))
            continue;
        if (!Zajistit_slozku(Slozka_obrazku(),
                             QStringLiteral("Nepodařilo se vytvořit složku pro obrázky. Přejete si to zkusit znovu?"))
            || !Zajistit_slozku(Slozka_fotek_hercu(),
                                QStringLiteral("Nepodařilo se vytvořit složku pro fotky herců. Přejete si to zkusit znovu?")))
            continue;
        Ulozit_jednou(Slozka_fotek_hercu() + soubor, fotka.data, QStringLiteral("Uložení fotky"),
                      QStringLiteral("Nepodařilo se uložit fotku herce. Přejete si to zkusit znovu?"));
        ulozena.insert(herec.cislo_tvurce);
    }
}

void Stahnout_hodnoceni_imdb(const QString& adresa_imdb, const QString& url, Vysledek_kroku_filmu& vysledek,
                             Priznaky_ulohy* uloha)
{
    Http_klient imdb(Profil_klienta::imdb);
    const QString adresa = Adresa_imdb_ke_stazeni(adresa_imdb);
    Pozadavek_stahovani pozadavek = Pozadavek_stranky_imdb(adresa);
    pozadavek.je_pozadovana_stranka = [](const QByteArray& d) { return Precist_hodnoceni_imdb(Text_stranky(d)).ziskana; };
    QByteArray data;
    if (!Stahnout_s_opakovanim(imdb, adresa, pozadavek, data, uloha)) {
        // The address is dropped with the page, so a later update looks for it again.
        vysledek[Sloupec::url] = Adresa_CSFD(url);
        return;
    }
    const Vysledek_imdb hodnoceni = Precist_hodnoceni_imdb(Text_stranky(data));
    if (hodnoceni.ziskana)
        vysledek[Sloupec::imdbRating] = hodnoceni.hodnoceni;
}

// The film as IMDb's title suggestions are asked for it: its original title, else its title, the
// page's year and kind.
Hledany_titul_imdb Hledany_titul(const Vysledek_stranky_filmu& stranka, const Volby_stranky_filmu& volby)
{
    Hledany_titul_imdb h;
    h.nazev = stranka[Sloupec::originalTitle].value_or(volby.originalni_nazev);
    if (h.nazev.trimmed().isEmpty())
        h.nazev = stranka[Sloupec::title].value_or(volby.nazev);
    h.rok = stranka[Sloupec::year].value_or(QString()).toInt();
    h.serial = stranka.serial();
    return h;
}

}  // namespace

QString Slozka_obrazku() { return Datova_slozka() + QStringLiteral("obrázky/"); }
QString Slozka_fotek_hercu() { return Slozka_obrazku() + QStringLiteral("herci/"); }

Vysledek_kroku_filmu Stahnout_film(Http_klient& klient, const Vstup_kroku_filmu& vstup, Priznaky_ulohy* uloha)
{
    Vysledek_kroku_filmu vysledek;
    Volby_stranky_filmu volby = vstup.volby;
    if (vstup.zdroj_nazvu)
        volby.nazev = *vstup.zdroj_nazvu;

    const QString adresa = Adresa_stranky_filmu(volby.url, volby.prihlasen);
    Pozadavek_stahovani pozadavek = Pozadavek_stranky_filmu(adresa);
    pozadavek.je_pozadovana_stranka = [&volby](const QByteArray& d) {
        return Precist_stranku_filmu(Text_stranky(d), volby).ziskana;
    };
    QByteArray data;
    if (!Stahnout_s_opakovanim(klient, adresa, pozadavek, data, uloha))
        return vysledek;
    const Vysledek_stranky_filmu stranka = Precist_stranku_filmu(Text_stranky(data), volby);
    if (!stranka.ziskana)
        return vysledek;

    vysledek.ziskana = true;
    if (vstup.zdroj_nazvu)
        vysledek[Sloupec::title] = *vstup.zdroj_nazvu;
    for (size_t i = 0; i < stranka.bunky.size(); ++i)
        if (stranka.bunky[i])
            vysledek.bunky[i] = stranka.bunky[i];
    vysledek.serial = stranka.serial();

    Stahnout_plakat(klient, stranka, vysledek, uloha);
    Stahnout_fotky_hercu(stranka.herci, uloha);
    QString adresa_imdb = stranka.adresa_imdb;
    if (adresa_imdb.isEmpty() && volby.hledat_imdb && !(uloha && uloha->prerusit)) {
        // Today's ČSFD pages link no IMDb title: the address found is kept in column 21 like a
        // linked one, so later updates read the rating without asking again.
        Http_klient navrhy(Profil_klienta::imdb);
        adresa_imdb = Najit_titul_imdb(navrhy, Hledany_titul(stranka, volby));
        if (!adresa_imdb.isEmpty())
            vysledek[Sloupec::url] = volby.url + QLatin1Char(';') + adresa_imdb;
    }
    if (!adresa_imdb.isEmpty())
        Stahnout_hodnoceni_imdb(adresa_imdb, vysledek[Sloupec::url].value_or(volby.url), vysledek, uloha);
    vysledek[Sloupec::vybrano] = QStringLiteral("0");
    return vysledek;
}
