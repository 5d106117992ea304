/*
 * Helpers shared by the CLI commands. They load the settings from Kinotrax.ini in the data folder,
 * open a list with no interactive questions, and save a list only when it has changed.
 */
#include "cli/otevreni_seznamu.h"

#include "nastaveni/nastaveni_programu.h"
#include "platforma/datova_slozka.h"
#include "zaklad/otazky.h"

#include <QCoreApplication>
#include <QFileInfo>

Nastaveni_programu Nacist_nastaveni_programu(Hesla hesla)
{
    // The data folder has to be set before Datova_slozka() is read on the next lines.
    Nastavit_datovou_slozku(Urcit_datovou_slozku(QCoreApplication::applicationDirPath()));
    Nastaveni_programu nastaveni;
    // The settings read here start from the values a default-built Nastaveni_programu holds.
    Nacist_nastaveni(Datova_slozka() + QStringLiteral("Kinotrax.ini"), nastaveni, hesla);
    return nastaveni;
}

std::unique_ptr<Seznam> Otevrit(const QString& cesta, Spravce_nastaveni& nastaveni, QTextStream& err)
{
    auto seznam = std::make_unique<Seznam>(nastaveni);
    // Side files and backups are named after the list's full path.
    seznam->k_otevreni = QFileInfo(cesta).absoluteFilePath();
    // During opening, any question the list asks goes to this non-interactive answerer, not to a
    // user. It is removed right after.
    Vzdavajici_otazky tiche(true);
    Nastavit_otazky(&tiche);
    const auto vysledek = seznam->Otevrit_soubor();
    Nastavit_otazky(nullptr);
    if (vysledek == Seznam::Vysledek_otevreni::otevreno) {
        // As the program loads them after opening: a save writes them back (an empty list
        // would delete the files).
        seznam->Nacist_sledovane_slozky_a_ignorovane();
        return seznam;
    }
    // A missing file gets its own message. Any other failure gives the list's last error.
    const QString duvod =
        vysledek == Seznam::Vysledek_otevreni::chybi ? QStringLiteral("soubor neexistuje") : seznam->posledni_chyba;
    err << "kinotrax-cli: seznam " << cesta << " nelze otevřít: " << duvod << Qt::endl;
    return nullptr;
}

bool Ulozit(Seznam& seznam, QTextStream& err)
{
    // An unchanged list is not written and still counts as success. Only a failed automatic save
    // reports an error.
    if (!seznam.zmeneno || seznam.Ulozit(Rezim_ulozeni::automaticky))
        return true;
    err << "kinotrax-cli: seznam " << seznam.cesta << " nelze uložit: " << seznam.posledni_chyba << Qt::endl;
    return false;
}
