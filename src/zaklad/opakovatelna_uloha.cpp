#include "zaklad/opakovatelna_uloha.h"

#include <climits>

// One piece of work is one item; a restart asks for another.
class Opakovatelna_uloha::Prace : public Prace_ulohy {
public:
    explicit Prace(Opakovatelna_uloha& u) : u(u) {}

    Dalsi Vzit_dalsi() override
    {
        if (!dalsi)
            return Dalsi::konec;
        dalsi = false;
        u.vzit();
        return Dalsi::zpracovat;
    }
    void Zpracovat() override { u.pracovat(); }
    void Zapsat() override
    {
        if (!u.Pozadovano())
            u.predat();
        if (u.pozadavek == Pozadavek::znovu)
            dalsi = true;
        else
            u.bezi = false;
        u.pozadavek = Pozadavek::zadny;
    }
    QString Text_stavu(int, int) const override { return {}; }
    void Dokoncit() override { emit u.skonceno(); }

private:
    Opakovatelna_uloha& u;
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

Opakovatelna_uloha::Opakovatelna_uloha(std::function<void()> v, std::function<void()> p, std::function<void()> pr,
                                       QObject* rodic)
    : QObject(rodic), vzit(std::move(v)), pracovat(std::move(p)), predat(std::move(pr)), beh(preruseni, Volby())
{
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        if (std::exchange(spustit_po_konci, false))
            Spustit_beh();
    });
}

Opakovatelna_uloha::~Opakovatelna_uloha() { pozadavek = Pozadavek::prerusit; }

void Opakovatelna_uloha::Spustit()
{
    if (bezi)
        pozadavek = Pozadavek::znovu;
    else if (beh.Bezi())
        spustit_po_konci = true;
    else
        Spustit_beh();
}

void Opakovatelna_uloha::Prerusit()
{
    spustit_po_konci = false;
    if (bezi)
        pozadavek = Pozadavek::prerusit;
}

void Opakovatelna_uloha::Spustit_beh()
{
    // Set here rather than by the worker: a start right after this one already finds it set.
    bezi = true;
    // The runner counts items up to a total; this job ends when no more work is asked for.
    beh.Spustit(std::make_unique<Prace>(*this), INT_MAX);
}
