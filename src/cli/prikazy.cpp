/*
 * Holds the usage text and the dispatcher of kinotrax-cli. Spustit_prikaz matches the first
 * argument together with the argument count and hands the rest to a verb function, defined here or
 * in another cli module. The list verbs open the list with the program's settings through Otevrit.
 * The page verbs read a saved HTML page, run the same parser the download steps use, and print
 * JSON or a single line. Usage errors send the help to the error stream with exit 2, and runtime
 * failures print one line and give 1.
 */
#include "cli/prikazy.h"

#include "cli/kopirovani.h"
#include "cli/otevreni_seznamu.h"
#include "cli/prikazy_souboru.h"
#include "cli/prikazy_stahovani.h"
#include "cli/prikaz_prejmenovat.h"
#include "cli/prikaz_statistika.h"
#include "cli/prikazy_synchronizace.h"
#include "cli/volby_filtru.h"

#include "fetch/csfd_film.h"
#include "fetch/csfd_hledani.h"
#include "fetch/http_klient.h"
#include "fetch/imdb.h"
#include "fetch/nova_verze.h"
#include "fetch/imdb_hledani.h"
#include "fetch/texty.h"
#include "fetch/tvurce.h"
#include "list/seznam.h"
#include "list/zalohy.h"
#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/otazky.h"
#include "zaklad/verze.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// Printed to out with exit 0 for a help request and to err with exit 2 for wrong arguments; it
// lists the verbs Spustit_prikaz accepts.
const char* const napoveda =
    "Použití: kinotrax-cli PŘÍKAZ [ARGUMENTY]\n"
    "       kinotrax-cli --version       vypíše verzi programu\n"
    "\n"
    "Příkazy:\n"
    "  vypis SEZNAM.xls             vypíše filmy seznamu jako pole JSON (sloupce 0-25)\n"
    "  preved VSTUP.xls VYSTUP.xls  otevře seznam a uloží jej jako program do nového sešitu\n"
    "  filtr SEZNAM.xls [VOLBY]     vypíše názvy filmů, které projdou filtry hlavního okna\n"
    "      --nazev, --rezie, --herci, --vlastni1, --vlastni2, --vlastni3, --poznamka TEXT\n"
    "      --zanry A,B,... [--zanry-rezim jeden|vsechny|pouze]\n"
    "      --zeme A,B,... [--zeme-rezim jeden|vsechny|pouze]\n"
    "      --rok, --delka, --hodnoceni [--imdb], --moje OD-DO\n"
    "      --hd, --serial, --zhlednuto ano|ne\n"
    "  statistika SEZNAM.xls [VOLBY filtru]\n"
    "                               vypíše statistiku filmů, které projdou filtry, jako JSON\n"
    "  kopirovat SEZNAM.xls [VOLBY filtru] [--sablona NÁZEV] [--format text|html|rtf]\n"
    "                               vypíše, co Ctrl+C vloží do schránky pro filmy, které projdou\n"
    "                               filtry, podle šablony datové složky (bez volby podle nastavení)\n"
    "  export SEZNAM.xls VYSTUP.htm [VOLBY filtru] [--bez-obrazku] [--bez-hercu] [--bez-obsahu]\n"
    "         [--bez-strankovani] [--originalni-nazev] [--pdf VYSTUP.pdf]\n"
    "                               zapíše stránku tisku filmů, které projdou filtry, v pořadí\n"
    "                               seznamu podle tiskové šablony datové složky; s --pdf ji i vytiskne\n"
    "                               do PDF se záhlavím (název seznamu) a zápatím (strana / stran)\n"
    "  csfd-film STRÁNKA.html [--prihlasen]\n"
    "                               přečte uloženou stránku filmu z ČSFD a vypíše buňky jako JSON\n"
    "  csfd-hledat STRÁNKA.html \"NÁZEV\"\n"
    "                               přečte uložené výsledky hledání názvu a vypíše je jako JSON\n"
    "  csfd-adresa \"NÁZEV\"          vypíše adresu hledání názvu na ČSFD\n"
    "  csfd-tvurce STRÁNKA.html     vypíše cestu fotky z uložené stránky tvůrce, nebo \"bez fotky\"\n"
    "  imdb STRÁNKA.html            vypíše hodnocení z uložené stránky IMDb (sloupec 8)\n"
    "  imdb-hledat NÁZEV ROK [--serial]\n"
    "                               najde titul v návrzích IMDb (adresa KINOTRAX_IMDB_SUGGEST_URL) a\n"
    "                               vypíše jeho adresu; když žádný nesedí, skončí kódem 1\n"
    "  pridat SEZNAM.xls ADRESA...  přidá filmy podle adres na ČSFD a seznam uloží; ke každé adrese\n"
    "                               vypíše \"pridan\", \"jiz v seznamu\" nebo \"nepodarilo se\"\n"
    "  aktualizovat SEZNAM.xls      aktualizuje všechny filmy z ČSFD a seznam uloží\n"
    "  synchronizovat SEZNAM.xls [--jen-kontrola]\n"
    "                               synchronizuje seznam s webovou aplikací Kinotrax, seznam uloží a\n"
    "                               vypíše JSON {nahrano, smazano_na_webu, stazeno, plakatu}; s\n"
    "                               --jen-kontrola jen porovná a vypíše, kolik filmů by se přeneslo\n"
    "                               (adresa KINOTRAX_WEB_URL, účet z nastavení nebo KINOTRAX_WEB_LOGIN\n"
    "                               a KINOTRAX_WEB_HESLO)\n"
    "  prohledat SEZNAM.xls         prohledá sledované složky seznamu a vypíše nalezené soubory\n"
    "                               jako pole JSON (nazev, pripona, slozka, cesta); nic nemění\n"
    "  kontrola SEZNAM.xls [--rezim 0|2|3] [--disk ano|ne]\n"
    "                               zkontroluje soubory filmů (0 neodebírat, 2 odebrat soubor,\n"
    "                               3 odebrat i film; --disk: jen na připojeném disku), vypíše\n"
    "                               výsledek jako JSON a změněný seznam uloží\n"
    "  umisteni SEZNAM.xls NOVA_SLOZKA [--nasucho]\n"
    "                               najde chybějící soubory filmů ve stromu složky NOVA_SLOZKA, vypíše\n"
    "                               řádky \"stará cesta → nová cesta\", záznamy přepíše a seznam uloží;\n"
    "                               s --nasucho jen vypíše, co by změnil\n"
    "  media SOUBOR [--json]        vypíše úplnou zprávu knihovny MediaInfo o souboru; s --json\n"
    "                               JSON {sirka, vyska, zvuk: [{format, profil, kanaly, jazyk}]}\n"
    "  prejmenovat SEZNAM.xls --sablona \"ÚDAJE\" [--podle originalniho] [--slozky] [--ponechat REGEX]\n"
    "              [--nasucho]      přejmenuje soubory všech filmů podle názvu (nebo originálního\n"
    "                               názvu) s údaji podle šablony (%HD, %audio_format, %rok ...);\n"
    "                               --slozky přejmenuje i složky, --ponechat nechá v názvu shody\n"
    "                               výrazu (%ponechane); vypíše řádky \"stará cesta → nová cesta\"\n"
    "                               a změněný seznam uloží; s --nasucho jen vypíše, co by udělal\n"
    "  nova-verze                   zjistí verzi na aktualizačním serveru (KINOTRAX_UPDATE_URLS) a vypíše\n"
    "                               JSON {verze, na_serveru, novejsi}\n"
    "Příkazy pridat a aktualizovat skončí kódem 1, když se některý film nepodařilo načíst,\n"
    "synchronizovat, když se synchronizace nezdařila, prejmenovat, když některý soubor nešlo\n"
    "přejmenovat (cílový název už existuje).\n";

// Usage without a reason, for a call that matches no verb and argument count; the public overload
// below prints its reason first and then calls this one.
int Spatne_argumenty(QTextStream& err)
{
    err << napoveda;
    return 2;
}


// Prints every film's stored columns 0 to pocet_ulozenych_sloupcu - 1 as one compact JSON array
// per line inside an outer array. The separator is written before each film. Two films give "[",
// newline, the first array, comma, newline, the second array, newline, "]", newline. An empty list
// gives "[]" and a newline.
int Vypis(const QString& cesta, QTextStream& out, QTextStream& err)
{
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    const auto seznam = Otevrit(cesta, nastaveni, err);
    if (!seznam)
        return 1;
    // One film at a time, so a big list is never held twice in memory.
    out << '[';
    const int filmu = seznam->Pocet_filmu();
    for (int r = 0; r < filmu; ++r) {
        QJsonArray bunky;
        for (int c = 0; c < pocet_ulozenych_sloupcu; ++c)
            bunky.append(seznam->tabulka.Bunka(r, Sloupec_c(c)));
        out << (r ? ",\n" : "\n") << QString::fromUtf8(QJsonDocument(bunky).toJson(QJsonDocument::Compact));
    }
    out << (filmu ? "\n]\n" : "]\n");
    out.flush();
    return 0;
}

// Opens vstup with the program's settings, so the same migration and repairs apply as on start,
// and writes the result as a workbook at vystup.
int Preved(const QString& vstup, const QString& vystup, QTextStream& err)
{
    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    const auto seznam = Otevrit(vstup, nastaveni, err);
    if (!seznam)
        return 1;
    // Like a save over another list: what was there goes to the backups first, and without its
    // backup it is not replaced (the retry question has gone to the error output).
    const QString cil = QFileInfo(vystup).absoluteFilePath();
    // A backup is made only when backups are on in the settings and the target exists;
    // Prorezat_zalohy runs only after that backup succeeded.
    if (nastaveni->zalohovat && QFileInfo::exists(cil)) {
        if (!Vytvorit_zalohu(cil))
            return 1;
        Prorezat_zalohy(cil);
    }
    if (!seznam->Zapsat_sesit(vystup)) {
        // The reason given is the list's posledni_chyba after the failed write.
        err << "kinotrax-cli: seznam " << vystup << " nelze uložit: " << seznam->posledni_chyba << Qt::endl;
        return 1;
    }
    return 0;
}

// The titles of the films that pass the filters, one a line.
int Filtr(const QStringList& a, QTextStream& out, QTextStream& err)
{
    // Otevrit_vybrane parses the filter options and opens the list; a non-zero kod is returned
    // unchanged as the exit code.
    const Vybrane_filmy vybrane = Otevrit_vybrane(a, err);
    if (vybrane.kod)
        return vybrane.kod;
    // Rows are printed in the order Otevrit_vybrane gives them.
    for (int r : vybrane.radky)
        out << vybrane.seznam->tabulka.Bunka(r, Sloupec::title) << '\n';
    out.flush();
    return 0;
}

// A saved page as the download steps read a body; failures are reported on one line.
std::optional<QString> Nacist_stranku(const QString& cesta, QTextStream& err)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) {
        err << "kinotrax-cli: stránku " << cesta << " nelze přečíst: " << f.errorString() << Qt::endl;
        return std::nullopt;
    }
    // The whole file is read at once and turned into text by Text_stranky.
    return Text_stranky(f.readAll());
}

// Reports a page that did not parse as the expected kind. When Je_kontrola_robota recognises a
// robot check, the message says so. Otherwise it names the expected kind, e.g. "není to stránka
// filmu". Always returns 1.
int Neziskana(const QString& cesta, const QString& stranka, const QString& co, QTextStream& err)
{
    err << "kinotrax-cli: stránka " << cesta << " nebyla získána: "
        << (Je_kontrola_robota(stranka) ? QStringLiteral("místo ní přišla kontrola robota")
                                        : QStringLiteral("není to ") + co)
        << Qt::endl;
    return 1;
}

// Indented JSON, flushed at once.
void Vypsat_json(const QJsonDocument& d, QTextStream& out)
{
    out << QString::fromUtf8(d.toJson(QJsonDocument::Indented));
    out.flush();
}

// Parses a saved film page and prints the columns it found plus the poster path and IMDb address;
// with --prihlasen the page is read as a signed-in one, including the user's own rating.
int Csfd_film(const QString& cesta, bool prihlasen, QTextStream& out, QTextStream& err)
{
    const auto stranka = Nacist_stranku(cesta, err);
    if (!stranka)
        return 1;
    const Nastaveni_programu nastaveni = Nacist_nastaveni_programu();

    // Add mode for an empty row whose title comes from the page.
    Volby_stranky_filmu volby;
    volby.prihlasen = prihlasen;
    volby.cist_moje_hodnoceni = prihlasen;
    // The setting to skip the original title is honoured here as in the program.
    volby.neukladat_originalni_nazev = nastaveni.neukladat_originalni_nazev;
    const Vysledek_stranky_filmu v = Precist_stranku_filmu(*stranka, volby);
    if (!v.ziskana)
        return Neziskana(cesta, *stranka, QStringLiteral("stránka filmu"), err);

    // Fixed mapping of result columns to JSON keys; a column the result does not hold is left out
    // of the object rather than written empty.
    static const std::pair<Sloupec, const char*> klice[] = {
        {Sloupec::title, "title"},         {Sloupec::originalTitle, "originalTitle"},
        {Sloupec::genres, "genres"},       {Sloupec::director, "director"},
        {Sloupec::country, "country"},     {Sloupec::year, "year"},
        {Sloupec::length, "length"},       {Sloupec::csfdRating, "csfdRating"},
        {Sloupec::userRating, "userRating"}, {Sloupec::actors, "actors"},
        {Sloupec::minLength, "minLength"}, {Sloupec::maxLength, "maxLength"},
        {Sloupec::content, "content"},     {Sloupec::serial, "serial"}};
    QJsonObject o;
    for (const auto& [sloupec, klic] : klice)
        if (const auto& hodnota = v[sloupec])
            o.insert(QLatin1String(klic), *hodnota);
    // These two keys are always present, even with empty strings.
    o.insert(QStringLiteral("posterPath"), v.cesta_plakatu);
    o.insert(QStringLiteral("imdbAddress"), v.adresa_imdb);
    Vypsat_json(QJsonDocument(o), out);
    return 0;
}

int Csfd_hledat(const QString& cesta, const QString& nazev, QTextStream& out, QTextStream& err)
{
    const auto stranka = Nacist_stranku(cesta, err);
    if (!stranka)
        return 1;
    // Hledany_nazev prepares the searched title for matching; an unparsed page and a page without
    // any match are both reported as not obtained.
    const Vysledek_hledani v = Precist_vysledky_hledani(*stranka, Hledany_nazev(nazev));
    if (!v.ziskana || !v.nalezeno)
        return Neziskana(cesta, *stranka, QStringLiteral("stránka výsledků"), err);
    QJsonArray sloty;
    for (const Vysledek_hledani_slot& s : v.sloty)
        sloty.append(QJsonObject{{"name", s.nazev}, {"otherName", s.jiny_nazev},
                                 {"info", s.info}, {"address", s.adresa}});
    // A row starts with slot 0 chosen; the year in the name may choose another.
    const QJsonObject o{{"slots", sloty}, {"chosen", v.vybrany.value_or(0)}, {"more", !v.zbytek.isEmpty()}};
    Vypsat_json(QJsonDocument(o), out);
    return 0;
}

int Csfd_tvurce(const QString& cesta, QTextStream& out, QTextStream& err)
{
    const auto stranka = Nacist_stranku(cesta, err);
    if (!stranka)
        return 1;
    const Vysledek_tvurce v = Precist_stranku_tvurce(*stranka);
    if (!v.ziskana)
        return Neziskana(cesta, *stranka, QStringLiteral("stránka tvůrce"), err);
    // A creator page without a photo prints the literal text "bez fotky", so the output is one
    // line either way.
    out << (v.ma_fotku ? v.cesta_fotky : QStringLiteral("bez fotky")) << Qt::endl;
    return 0;
}

int Imdb(const QString& cesta, QTextStream& out, QTextStream& err)
{
    const auto stranka = Nacist_stranku(cesta, err);
    if (!stranka)
        return 1;
    // The rating is printed as the parser returns it, on one line.
    const Vysledek_imdb v = Precist_hodnoceni_imdb(*stranka);
    if (!v.ziskana)
        return Neziskana(cesta, *stranka, QStringLiteral("stránka IMDb"), err);
    out << v.hodnoceni << Qt::endl;
    return 0;
}

// The version check without its question: a failed round of attempts is a failure.
int Nova_verze(QTextStream& out, QTextStream& err)
{
    QString na_serveru;
    int host = 0;
    // host is filled in by the call but not printed.
    if (!Zjistit_verzi_na_serveru(na_serveru, host, false)) {
        err << "kinotrax-cli nova-verze: verzi na aktualizačním serveru se nepodařilo zjistit" << Qt::endl;
        return 1;
    }
    // novejsi compares the server version against the built-in one.
    const QJsonObject vysledek{{"verze", Vestavena_verze()},
                               {"na_serveru", na_serveru},
                               {"novejsi", Je_novejsi_verze(na_serveru, Vestavena_verze())}};
    // Compact JSON on one line, unlike the indented output of the other JSON verbs.
    out << QJsonDocument(vysledek).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

// Only reached with 3 or 4 arguments, so a[1] and a[2] exist; a[0] is the verb, used as the name
// in the error message.
int Imdb_hledat(const QStringList& a, QTextStream& out, QTextStream& err)
{
    bool ok = false;
    // The year must parse as a positive integer: "1999" passes, while "0" or "199x" gives exit 2;
    // a fourth argument must be exactly --serial.
    const int rok = a[2].toInt(&ok);
    if (!ok || rok <= 0 || (a.size() == 4 && a[3] != u"--serial"))
        return Spatne_argumenty(a[0], QStringLiteral("čekám NÁZEV ROK [--serial]"), err);
    Http_klient klient(Profil_klienta::imdb);
    // The series flag is set by the presence of the fourth argument alone.
    const QString adresa = Najit_titul_imdb(klient, {a[1], rok, a.size() == 4});
    // An empty address means no suggestion matched.
    if (adresa.isEmpty()) {
        err << "kinotrax-cli imdb-hledat: žádný titul nesedí\n";
        return 1;
    }
    out << adresa << Qt::endl;
    return 0;
}

}  // namespace

// E.g. prikaz "umisteni" prints "kinotrax-cli umisteni: " and the reason, then the full usage, and
// gives 2.
int Spatne_argumenty(const QString& prikaz, const QString& proc, QTextStream& err)
{
    err << "kinotrax-cli " << prikaz << ": " << proc << '\n';
    return Spatne_argumenty(err);
}

// Checks are tried in order, and most test the verb together with its argument count. A known verb
// with the wrong count therefore falls through to the final usage with exit 2. filtr, kopirovat
// and statistika get the whole argument list. kontrola, umisteni, media and prejmenovat get the
// list without the verb and check it themselves.
int Spustit_prikaz(const QStringList& a, QTextStream& out, QTextStream& err)
{
    // No arguments count as a help request: usage on out with exit 0, unlike a wrong call.
    if (a.isEmpty() || a[0] == u"--help" || a[0] == u"-h") {
        out << napoveda;
        return 0;
    }
    // --version with anything after it falls through to the usage.
    if (a[0] == u"--version" && a.size() == 1) {
        out << "Kinotrax " << Verze_s_datem() << Qt::endl;
        return 0;
    }
    if (a[0] == u"vypis" && a.size() == 2)
        return Vypis(a[1], out, err);
    if (a[0] == u"preved" && a.size() == 3)
        return Preved(a[1], a[2], err);
    if (a[0] == u"filtr")
        return Filtr(a, out, err);
    if (a[0] == u"kopirovat")
        return Kopirovat(a, out, err);
    if (a[0] == u"statistika")
        return Statistika_seznamu(a, out, err);
    if (a[0] == u"csfd-film" && a.size() == 2)
        return Csfd_film(a[1], false, out, err);
    // The only accepted third argument is --prihlasen; any other falls through to the usage.
    if (a[0] == u"csfd-film" && a.size() == 3 && a[2] == u"--prihlasen")
        return Csfd_film(a[1], true, out, err);
    if (a[0] == u"csfd-hledat" && a.size() == 3)
        return Csfd_hledat(a[1], a[2], out, err);
    // The search address is built from the name alone, with no page or list involved.
    if (a[0] == u"csfd-adresa" && a.size() == 2) {
        out << Adresa_hledani(a[1]) << Qt::endl;
        return 0;
    }
    if (a[0] == u"csfd-tvurce" && a.size() == 2)
        return Csfd_tvurce(a[1], out, err);
    if (a[0] == u"imdb" && a.size() == 2)
        return Imdb(a[1], out, err);
    if (a[0] == u"imdb-hledat" && (a.size() == 3 || a.size() == 4))
        return Imdb_hledat(a, out, err);
    // pridat needs the list and at least one address; every argument after the list is passed on
    // as an address.
    if (a[0] == u"pridat" && a.size() >= 3)
        return Pridat_z_adres(a[1], a.mid(2), out, err);
    if (a[0] == u"prohledat" && a.size() == 2)
        return Prohledat(a[1], out, err);
    if (a[0] == u"nova-verze" && a.size() == 1)
        return Nova_verze(out, err);
    if (a[0] == u"kontrola")
        return Kontrola(a.mid(1), out, err);
    if (a[0] == u"umisteni")
        return Umisteni(a.mid(1), out, err);
    if (a[0] == u"media")
        return Media(a.mid(1), out, err);
    if (a[0] == u"prejmenovat")
        return Prejmenovat(a.mid(1), out, err);
    if (a[0] == u"aktualizovat" && a.size() == 2)
        return Aktualizovat_vse(a[1], out, err);
    if (a[0] == u"synchronizovat" && a.size() == 2)
        return Synchronizovat(a[1], false, out, err);
    // The only accepted third argument is --jen-kontrola, which runs the comparison without
    // transferring.
    if (a[0] == u"synchronizovat" && a.size() == 3 && a[2] == u"--jen-kontrola")
        return Synchronizovat(a[1], true, out, err);
    return Spatne_argumenty(err);
}
