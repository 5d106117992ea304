#pragma once
// The template pairs kept in the data folder: name + ".rtf" the template, name + "-oddělovač.rtf"
// its separator.

#include "output/kopirovani.h"

#include <QString>
#include <optional>

QString Soubor_sablony(const QString& nazev);
QString Soubor_oddelovace(const QString& nazev);

// The names of the complete pairs; a name holding "-oddělovač" is a separator's, never a template.
QStringList Nazvy_sablon();

// One template file; none, with the reason in `chyba`, when it cannot be read or is no template.
std::optional<Formatovany_text> Nacist_soubor_sablony(const QString& cesta, QString* chyba = nullptr);
// Both files of a pair.
std::optional<Sablona_schranky> Nacist_sablonu(const QString& nazev, QString* chyba = nullptr);
bool Ulozit_sablonu(const QString& nazev, const Sablona_schranky& s);

// The pair named `nazev` when it can be read, else the default pair, and `nazev` becomes "schránka".
Sablona_schranky Sablona_nebo_vychozi(QString& nazev);
// The pair at start: the default pair is written first when "schránka.rtf" is missing, then as
// Sablona_nebo_vychozi.
Sablona_schranky Pripravit_sablonu(QString& nazev);

// A name that stays a file of the data folder: no separator, no hidden or relative name.
bool Lze_pojmenovat_sablonu(const QString& nazev);
