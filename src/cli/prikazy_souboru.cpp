/*
 * Implements the file verbs prohledat, kontrola, umisteni and media. The first three open the list
 * with the program's settings through Otevrit and run the matching file module on it. kontrola and
 * a real umisteni then save the list through Ulozit, while prohledat only reports. media needs no
 * list and reads a single file through the MediaInfo library. Results go to out as indented JSON
 * or as "old → new" lines, and problems go to err.
 */
#include "cli/prikazy_souboru.h"

#include "cli/otevreni_seznamu.h"
#include "cli/prikazy.h"
#include "files/kontrola_souboru.h"
#include "files/media.h"
#include "files/mediainfo.h"
#include "files/nova_umisteni.h"
#include "files/prohledani.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/pripojna_mista.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

void Vypsat(const QJsonDocument& d, QTextStream& out)
{
    out << QString::fromUtf8(d.toJson(QJsonDocument::Indented));
    out.flush();
}

// Each path containing "|" is reported on its own line; in prohledat these do not change the exit
// code.
void Nelze_pridat(const QStringList& cesty, QTextStream& err)
{
    for (const QString& c : cesty)
        err << "kinotrax-cli: nelze přidat, cesta obsahuje znak \"|\": " << c << Qt::endl;
}

}  // namespace

int Prohledat(const QString& cesta, QTextStream& out, QTextStream& err)
{
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    const auto seznam = Otevrit(cesta, nastaveni, err);
    if (!seznam)
        return 1;
    Disky disky;
    const Vysledek_prohledani v = Prohledat_sledovane_slozky(*seznam, disky);
    QJsonArray pole;
    for (const Nalezena_polozka& p : v.nalezene)
        pole.append(QJsonObject{{"nazev", p.nazev}, {"pripona", p.pripona}, {"slozka", p.slozka}, {"cesta", p.Cesta()}});
    Nelze_pridat(v.nelze_pridat, err);
    Vypsat(QJsonDocument(pole), out);
    return 0;
}

int Kontrola(const QStringList& a, QTextStream& out, QTextStream& err)
{
    // Argument errors here print only the reason, without the usage, and still give exit 2.
    auto spatne = [&err](const QString& proc) {
        err << "kinotrax-cli kontrola: " << proc << Qt::endl;
        return 2;
    };
    QString cesta;
    std::optional<int> rezim;
    std::optional<bool> disk;
    // --rezim and --disk take the next argument as their value and may come in any order; any
    // other argument is the list path, and a second one is an error.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& volba = a[i];
        if (volba != u"--rezim" && volba != u"--disk") {
            if (volba.startsWith(u"--") || !cesta.isEmpty())
                return spatne(QStringLiteral("neznámý argument ") + volba);
            cesta = volba;
            continue;
        }
        if (i + 1 >= a.size())
            return spatne(QStringLiteral("volba %1 potřebuje hodnotu").arg(volba));
        const QString& hodnota = a[++i];
        if (volba == u"--disk" && (hodnota == u"ano" || hodnota == u"ne"))
            disk = hodnota == u"ano";
        else if (volba == u"--rezim" && (hodnota == u"0" || hodnota == u"1" || hodnota == u"2" || hodnota == u"3"))
            rezim = hodnota.toInt();
        else
            return spatne(QStringLiteral("špatná hodnota volby %1: %2").arg(volba, hodnota));
    }
    if (cesta.isEmpty())
        return spatne(QStringLiteral("chybí seznam"));

    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    // An option not given falls back to the settings: e.g. --disk ano without --rezim takes the
    // mode from pokud_neexistuje.
    const Volby_kontroly volby{Pokud_neexistuje(rezim.value_or(nastaveni->pokud_neexistuje)),
                               disk.value_or(nastaveni->pokud_neexistuje_podminka_disk)};
    if (volby.pokud_neexistuje == Pokud_neexistuje::zeptat_se)
        return spatne(QStringLiteral("režim 1 (zeptat se) nelze použít na příkazovém řádku; zvolte --rezim 0, 2 nebo 3"));
    // Since --rezim is limited to 0-3, this range check catches a value read from the settings.
    if (volby.pokud_neexistuje < Pokud_neexistuje::neodebirat || volby.pokud_neexistuje > Pokud_neexistuje::odebrat_i_film)
        return spatne(QStringLiteral("neznámý režim v nastavení; zvolte --rezim 0, 2 nebo 3"));
    const auto seznam = Otevrit(cesta, nastaveni, err);
    if (!seznam)
        return 1;
    // Only what the check changes makes the list be saved.
    seznam->Prepnout_zmeneno(false, -1);
    Disky disky;
    const Vysledek_kontroly v = Kontrola_souboru(*seznam, *nastaveni, volby, nullptr, disky);
    // Saved before the result is printed, so a failed save gives exit 1 and no JSON.
    if (!Ulozit(*seznam, err))
        return 1;
    Vypsat(QJsonDocument(QJsonObject{{"odebrane_soubory", QJsonArray::fromStringList(v.odebrane_soubory)},
                                     {"odebrane_filmy", QJsonArray::fromStringList(v.odebrane_filmy)},
                                     {"ponechane", QJsonArray::fromStringList(v.ponechane)},
                                     {"obnovene_velikosti", v.obnovene_velikosti}}),
           out);
    return 0;
}

int Umisteni(const QStringList& a, QTextStream& out, QTextStream& err)
{
    const bool nasucho = a.size() == 3 && a[2] == u"--nasucho";
    // Exactly the list and the folder, optionally followed by --nasucho; neither of the first two
    // may look like an option.
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && !nasucho) || a[0].startsWith(u"--") || a[1].startsWith(u"--"))
        return Spatne_argumenty(QStringLiteral("umisteni"), QStringLiteral("očekává SEZNAM.xls NOVA_SLOZKA [--nasucho]"), err);
    // The search root comes from a[1] through Koren_hledani and must be an existing folder before
    // the list is opened.
    const QString koren = Koren_hledani(a[1]);
    if (!QFileInfo(koren).isDir()) {
        err << "kinotrax-cli umisteni: složka " << a[1] << " neexistuje" << Qt::endl;
        return 1;
    }
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    const auto seznam = Otevrit(a[0], nastaveni, err);
    if (!seznam)
        return 1;
    // Only the missing files of all films are looked for.
    std::vector<Radek_umisteni> radky = Radky_umisteni(*seznam, Filmy_k_umisteni(*seznam));
    std::erase_if(radky, [](const Radek_umisteni& r) { return r.existuje; });
    QStringList polozky;
    for (const Radek_umisteni& r : radky)
        polozky << r.polozka;
    const QStringList nalezene = *Najit_umisteni(koren, polozky);
    // Each found location is paired with the row at the same index, since polozky was built in the
    // order of radky.
    for (size_t i = 0; i < radky.size(); ++i)
        radky[i].nove_umisteni = nalezene[qsizetype(i)];
    // A dry run changes the list in memory only, so it prints exactly what a real run does.
    seznam->Prepnout_zmeneno(false, -1);
    // Every change is printed, in a dry run as in a real one.
    for (const Zmena_umisteni& z : Zmenit_umisteni(*seznam, radky, {true, false, QString()}))
        out << z.stara_cesta << " → " << z.nova_cesta << '\n';
    out.flush();
    // The || stops at a dry run, so Ulozit is never called then; otherwise a failed save gives 1.
    return nasucho || Ulozit(*seznam, err) ? 0 : 1;
}

int Media(const QStringList& a, QTextStream& out, QTextStream& err)
{
    const bool json = a.size() == 2 && a[1] == u"--json";
    // Exactly one file path, optionally followed by --json; a first argument that looks like an
    // option is refused.
    if (a.isEmpty() || a[0].startsWith(u"--") || (a.size() == 2 && !json) || a.size() > 2)
        return Spatne_argumenty(QStringLiteral("media"), QStringLiteral("očekává SOUBOR [--json]"), err);
    const QString& cesta = a[0];
    // The library is loaded before the file is touched, so a missing library is reported even for
    // a missing file.
    if (!Nacist_mediainfo()) {
        err << "kinotrax-cli media: knihovnu MediaInfo (libmediainfo) nelze načíst" << Qt::endl;
        return 1;
    }
    const QFileInfo soubor(cesta);
    Mediainfo mi;
    if (!soubor.isFile() || !soubor.isReadable() || !mi.Otevrit(cesta)) {
        err << "kinotrax-cli media: soubor " << cesta
            << (soubor.exists() && !soubor.isFile() ? " není obyčejný soubor" : " nelze přečíst") << Qt::endl;
        return 1;
    }
    if (!json) {
        // Without --json the library's full report is printed as it is.
        out << mi.Zprava();
        out.flush();
        return 0;
    }
    const Udaje_media u = Udaje_media_otevreneho(mi);
    QJsonArray zvuk;
    for (const Zvukova_stopa& s : u.zvuk)
        zvuk.append(QJsonObject{{"format", s.format}, {"profil", s.profil}, {"kanaly", s.kanaly}, {"jazyk", s.jazyk}});
    // Only width, height and the audio tracks go into the JSON.
    Vypsat(QJsonDocument(QJsonObject{{"sirka", u.sirka}, {"vyska", u.vyska}, {"zvuk", zvuk}}), out);
    return 0;
}
