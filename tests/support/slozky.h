#pragma once
// Temporary folders for tests. The data folder is made the program's data folder, so the
// settings, log, pictures and backups a test makes land in it and vanish with it.

#include "platforma/datova_slozka.h"
#include "support/soubory.h"

#include <QTemporaryDir>

class Docasna_datova_slozka : public QTemporaryDir {
public:
    Docasna_datova_slozka() { Nastavit_datovou_slozku(path()); }
};

// The folders of one test case: the data folder and a folder for the lists and files the case
// makes. A test keeps one in a std::optional, made in init() and dropped in cleanup(), so no case
// sees another's files.
struct Slozky_pripadu {
    Docasna_datova_slozka data;
    QTemporaryDir slozka;
};

// The error log of the data folder in use.
inline QByteArray Precist_log_chyb() { return Precist_soubor(Datova_slozka() + QStringLiteral("chyby.log")); }
