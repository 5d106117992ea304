#include "zaklad/opakovana_uloha.h"

#include <climits>

// One item at a time; a request to make it again asks for another.
class Opakovana_uloha::Prace : public Prace_ulohy {
public:
    explicit Prace(Opakovana_uloha& u) : u(u) {}

    Dalsi Vzit_dalsi() override
    {
        if (!dalsi || u.pozadavek == Pozadavek::prerusit) {
            u.pracuje = false;
            u.pozadavek = Pozadavek::zadny;
            return Dalsi::konec;
        }
        dalsi = false;
        // What is taken now holds every change asked for so far; a request made while it is
        // being taken still counts.
        u.pozadavek = Pozadavek::zadny;
        u.kroky.vzit();
        return Dalsi::zpracovat;
    }
    void Zpracovat() override { u.kroky.zpracovat(); }
    void Zapsat() override
    {
        if (u.pozadavek == Pozadavek::zadny)
            u.kroky.zapsat();
        if (u.pozadavek == Pozadavek::znovu)
            dalsi = true;
        else
            u.pracuje = false;
        u.pozadavek = Pozadavek::zadny;
    }
    QString Text_stavu(int, int) const override { return {}; }
    void Dokoncit() override { emit u.skonceno(); }

private:
    Opakovana_uloha& u;
    bool dalsi = true;
};

namespace {

Volby_behu Volby()
{
    Volby_behu v;
    v.dokonceni_ms = 0;
    return v;
}

}  // namespace

Opakovana_uloha::Opakovana_uloha(Kroky k, QObject* rodic) : QObject(rodic), kroky(std::move(k)), beh(preruseni, Volby())
{
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        if (std::exchange(spustit_po_konci, false))
            Spustit_beh();
    });
}

Opakovana_uloha::~Opakovana_uloha()
{
    // The runner lets a worker waiting for this thread go; its result is of no use any more.
    pozadavek = Pozadavek::prerusit;
}

void Opakovana_uloha::Spustit()
{
    if (pracuje)
        pozadavek = Pozadavek::znovu;
    else if (beh.Bezi())
        spustit_po_konci = true;
    else
        Spustit_beh();
}

void Opakovana_uloha::Prerusit(bool i_znovu)
{
    spustit_po_konci = false;
    if (pracuje && (i_znovu || pozadavek == Pozadavek::zadny))
        pozadavek = Pozadavek::prerusit;
}

void Opakovana_uloha::Spustit_beh()
{
    // Set here rather than by the worker: a start right after this one already finds it set.
    pracuje = true;
    // The runner counts items up to a total; this job ends when nothing more is asked for.
    beh.Spustit(std::make_unique<Prace>(*this), INT_MAX);
}
