#pragma once
// Time for tests: a fixed clock and shortened network limits, each given back when it ends.

#include "fetch/http_klient.h"
#include "zaklad/hodiny.h"

class Pevne_hodiny {
public:
    explicit Pevne_hodiny(const QDateTime& cas) { Nastavit_hodiny([cas] { return cas; }); }
    ~Pevne_hodiny() { Nastavit_hodiny({}); }
    Pevne_hodiny(const Pevne_hodiny&) = delete;
    Pevne_hodiny& operator=(const Pevne_hodiny&) = delete;
};

// Every time limit and pause of the HTTP client multiplied by `meritko` until it ends, when the
// factor it found comes back (so one case can use other limits than the rest of its test).
class Zkraceny_cas {
public:
    explicit Zkraceny_cas(double meritko) : predtim(Meritko_casu()) { Nastavit_meritko_casu(meritko); }
    ~Zkraceny_cas() { Nastavit_meritko_casu(predtim); }
    Zkraceny_cas(const Zkraceny_cas&) = delete;
    Zkraceny_cas& operator=(const Zkraceny_cas&) = delete;

private:
    double predtim;
};
