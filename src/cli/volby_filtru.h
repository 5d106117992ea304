#pragma once
// "SEZNAM.xls [options]" of the verbs that work on the films the main window's filters pass: the
// options are its filter controls; an option not given is its control untouched.

#include "browse/filtr.h"

#include <QTextStream>
#include <optional>

struct Filtr_prikazu {
    QString cesta;
    Podminky_filtru podminky;
    std::optional<Rezim_vyberu> zanry_rezim, zeme_rezim;
    bool imdb = false;

    // The rating source and the dialogs' modes come from the settings unless given.
    Podminky_filtru Podminky(const Nastaveni_programu& nastaveni) const;
};

// `argumenty`: the verb, then the list and the options. Wrong arguments are reported on `err` as
// "kinotrax-cli VERB: …" (the caller adds the help); then nothing is returned.
std::optional<Filtr_prikazu> Cist_filtr_prikazu(const QStringList& argumenty, QTextStream& err);
