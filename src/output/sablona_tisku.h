#pragma once
// The print template "tisk-šablona.htm" of the data folder and how the page generator cuts it.

#include <QString>
#include <QStringList>

// The built-in template (UTF-8, with a matching meta charset).
QString Vestavena_sablona_tisku();

// "tisk-šablona.htm" in the data folder.
QString Soubor_sablony_tisku();

// The text of the template to use: the data folder's file when it holds the element
// `<div class="dalsi_udaje"></div>`; otherwise the built-in template is written over it first
// (a missing file or one of an older kind is thus replaced). A file that cannot be written
// leaves the built-in text in use.
QString Pripravit_sablonu_tisku();

struct Sablona_tisku {
    QStringList hlavicka;  // the lines before the first line holding `<div class="film">`
    QString film;          // the film block on one line, without its closing "</div>"
    QStringList pata;      // the lines after the film block, up to the one holding "</html>"
};
Sablona_tisku Rozdelit_sablonu_tisku(const QString& text);

// "další údaje.htm" in the data folder: the user's HTML fragment placed beside every film. Read
// as UTF-8; a missing file is created empty.
QString Soubor_dalsich_udaju();
QString Nacist_dalsi_udaje();
bool Ulozit_dalsi_udaje(const QString& text);
