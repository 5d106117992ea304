#pragma once
// One folder's entries straight from the file system, in listing order, with no look at each
// entry beyond what the listing tells: for walks of trees of tens of thousands of files.

#include <QString>

#include <functional>

enum class Druh_polozky { soubor, slozka, odkaz_na_slozku };

// Calls `polozka` for every entry of the folder except "." and "..", hidden ones included. An
// entry that is neither a file nor a folder (a broken link, a device, a pipe) is left out; a
// link counts as what it points to, a link to a folder as `odkaz_na_slozku`. False when the
// folder cannot be read.
bool Vypsat_slozku(const QString& slozka, const std::function<void(const QString& nazev, Druh_polozky druh)>& polozka);
