#pragma once
// What the found-files dialog does on disk with a found item: giving it a new name and moving it
// to another folder. A disc is renamed and moved as its film folder.

#include "files/prohledani.h"

// Characters a typed name may not contain: # % & * / : < > ? \ { | } and NUL.
bool Je_zakazany_znak(QChar znak);
QString Odstranit_zakazane_znaky(const QString& nazev);

// The folder that stands for a disc: the folder holding BDMV, or a DVD's film folder (the folder
// above VIDEO_TS); for an ordinary file its folder without the trailing separator.
QString Slozka_filmu(const Nalezena_polozka& p);

// Gives the item the new name on disk (a file keeps its extension; a disc's film folder is
// renamed in its parent folder) and updates the row. False when the disk refused; nothing changes.
bool Prejmenovat_polozku(Nalezena_polozka& p, const QString& novy_nazev);
// Moves the item into `slozka`: a file under its name, a disc's film folder as `slozka` + its
// name in the list. Nothing is overwritten. False when it could not be moved; nothing changes.
bool Presunout_polozku(Nalezena_polozka& p, const QString& slozka);
