#pragma once
// The add dialog's rows over an empty list, with a folder for the files a test adds and the
// scripted answerer for the questions they ask.

#include "fetch/pridavani.h"
#include "list/seznam.h"
#include "nastaveni/nastaveni_programu.h"
#include "support/skriptovane_otazky.h"

#include <QTemporaryDir>

struct Okoli_pridavani {
    QTemporaryDir slozka;
    Nastaveni_programu nastaveni;
    Seznam seznam{nastaveni};
    Pridavani p{seznam, nastaveni};
    Skriptovane_otazky otazky;
};
