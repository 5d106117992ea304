#include "browse/tcetnosti_hercu.h"

#include <climits>

// One count is one item; a restart asks for another.
class Tcetnosti_hercu::Prace : public Prace_ulohy {
public:
    explicit Prace(Tcetnosti_hercu& t) : t(t) {}

    Dalsi Vzit_dalsi() override
    {
        if (!pocitat)
            return Dalsi::konec;
        pocitat = false;
        bunky = t.bunky_hercu();
        return Dalsi::zpracovat;
    }
    void Zpracovat() override
    {
        herci = Spocitat_herce(bunky, [this] { return t.pozadavek != Pozadavek::zadny; });
    }
    void Zapsat() override
    {
        if (t.pozadavek == Pozadavek::zadny)
            emit t.spocitano(herci);
        if (t.pozadavek == Pozadavek::znovu)
            pocitat = true;
        else
            t.pocita = false;
        t.pozadavek = Pozadavek::zadny;
    }
    QString Text_stavu(int, int) const override { return {}; }
    void Dokoncit() override { emit t.skonceno(); }

private:
    Tcetnosti_hercu& t;
    bool pocitat = true;
    QStringList bunky;
    Cetnosti herci;
};

namespace {

Volby_behu Volby()
{
    Volby_behu v;
    v.dokonceni_ms = 0;
    return v;
}

}  // namespace

Tcetnosti_hercu::Tcetnosti_hercu(std::function<QStringList()> bunky, QObject* rodic)
    : QObject(rodic), bunky_hercu(std::move(bunky)), beh(preruseni, Volby())
{
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        if (std::exchange(spustit_po_konci, false))
            Spustit_beh();
    });
}

Tcetnosti_hercu::~Tcetnosti_hercu()
{
    // The runner lets a worker waiting for this thread go; its count is of no use any more.
    pozadavek = Pozadavek::prerusit;
}

void Tcetnosti_hercu::Spustit()
{
    if (pocita)
        pozadavek = Pozadavek::znovu;
    else if (beh.Bezi())
        spustit_po_konci = true;
    else
        Spustit_beh();
}

void Tcetnosti_hercu::Prerusit()
{
    spustit_po_konci = false;
    if (pocita && pozadavek == Pozadavek::zadny)
        pozadavek = Pozadavek::prerusit;
}

void Tcetnosti_hercu::Spustit_beh()
{
    // Set here rather than by the worker: an opening right after this one already finds it set.
    pocita = true;
    // The runner counts items up to a total; this job ends when no count is asked for.
    beh.Spustit(std::make_unique<Prace>(*this), INT_MAX);
}
