#pragma once
// The JSON documents exchanged with the web application and the forms of their values: the film
// objects of an upload, the export request, the settings document, and the check and export
// answers, which are read whole and checked before anything of them is used.

#include "list/tabulka_filmu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct Nastaveni_programu;

// Dates. The table stamps a film's change "yyyymmddhhnnss"; the wire form is
// "yyyy-mm-dd hh:nn:ss", and a server text of 8 characters "yyyymmdd" is that day at 00:00:00.
// A read date is the number yyyymmddhhnnss, which orders as the times do, to the second (the
// lists are big, and QDateTime reads and compares local times slowly).
using Cas_zmeny = qint64;
std::optional<Cas_zmeny> Cas_bunky(const QString& bunka);
QString Bunka_casu(Cas_zmeny cas);
QString Datum_na_drat(const QString& bunka);
std::optional<Cas_zmeny> Cas_z_drat(const QString& text);

// An upload film, with the index of its address among those to upload (its poster's field).
struct Film_k_nahrani {
    int poradi = 0;
    Radek_filmu radek;
};
// {"movies": [film objects], "moviesToDelete": [{"ID": number}]}.
QByteArray Dokument_nahrani(const std::vector<Film_k_nahrani>& filmy, const QStringList& ke_smazani);
// {"movies": [{"ID": number}]}, or {} when nothing is asked for.
QByteArray Pozadavek_exportu(const QStringList& cisla);
QByteArray Dokument_nastaveni(const Nastaveni_programu& n);
// The document as the form's "data" field: its text with every line feed written as "\n".
QString Data_formulare(const QByteArray& dokument);

// One film of the check answer. An empty server date is older than any change.
struct Film_kontroly {
    QString cislo;
    std::optional<Cas_zmeny> datum;
};
// One film of the export answer: columns 0-18, the poster flag and columns 22-25.
struct Stazeny_film {
    QString cislo, imdb;
    std::array<QString, +Sloupec::content + 1> bunky;
    bool plakat = false;
    QString poznamka, hd, serial;
    QString datum;  // "yyyymmddhhnnss", or empty
};

// The answers; nullopt when an answer is not a JSON object with a "movies" array of objects whose
// values are texts, when a film number is not made of digits or a date cannot be read.
std::optional<std::vector<Film_kontroly>> Precist_kontrolu(const QByteArray& odpoved);
std::optional<std::vector<Stazeny_film>> Precist_export(const QByteArray& odpoved);
