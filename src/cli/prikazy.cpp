#include "cli/prikazy.h"

#include "app/nastaveni_programu.h"
#include "app/otazky.h"
#include "list/seznam.h"
#include "platforma/datova_slozka.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

namespace {

const char* const napoveda =
    "Použití: kinotrax-cli PŘÍKAZ [ARGUMENTY]\n"
    "\n"
    "Příkazy:\n"
    "  vypis SEZNAM.xls             vypíše filmy seznamu jako pole JSON (sloupce 0-25)\n"
    "  preved VSTUP.xls VYSTUP.xls  otevře seznam a uloží jej jako program do nového sešitu\n";

int Spatne_argumenty(QTextStream& err)
{
    err << napoveda;
    return 2;
}

// Opens the list as the program does right after start: settings from the data folder, the
// remembered sort order, migration and repairs. Failures are reported on one line.
std::unique_ptr<Seznam> Otevrit(const QString& cesta, Nastaveni_programu& nastaveni, QTextStream& err)
{
    Nastavit_datovou_slozku(Urcit_datovou_slozku(QCoreApplication::applicationDirPath()));
    Nacist_nastaveni(Datova_slozka() + QStringLiteral("Kinotrax.ini"), nastaveni);
    auto seznam = std::make_unique<Seznam>(nastaveni);
    seznam->k_otevreni = cesta;
    Vzdavajici_otazky tiche(true);
    Nastavit_otazky(&tiche);
    const auto vysledek = seznam->Otevrit_soubor();
    Nastavit_otazky(nullptr);
    if (vysledek == Seznam::Vysledek_otevreni::otevreno)
        return seznam;
    const QString duvod =
        vysledek == Seznam::Vysledek_otevreni::chybi ? QStringLiteral("soubor neexistuje") : seznam->posledni_chyba;
    err << "kinotrax-cli: seznam " << cesta << " nelze otevřít: " << duvod << Qt::endl;
    return nullptr;
}

int Vypis(const QString& cesta, QTextStream& out, QTextStream& err)
{
    Nastaveni_programu nastaveni;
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

int Preved(const QString& vstup, const QString& vystup, QTextStream& err)
{
    Nastaveni_programu nastaveni;
    const auto seznam = Otevrit(vstup, nastaveni, err);
    if (!seznam)
        return 1;
    if (!seznam->Zapsat_sesit(vystup)) {
        err << "kinotrax-cli: seznam " << vystup << " nelze uložit: " << seznam->posledni_chyba << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace

int Spustit_prikaz(const QStringList& a, QTextStream& out, QTextStream& err)
{
    if (a.isEmpty() || a[0] == u"--help" || a[0] == u"-h") {
        out << napoveda;
        return 0;
    }
    if (a[0] == u"vypis" && a.size() == 2)
        return Vypis(a[1], out, err);
    if (a[0] == u"preved" && a.size() == 3)
        return Preved(a[1], a[2], err);
    return Spatne_argumenty(err);
}
