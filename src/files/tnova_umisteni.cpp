#include "files/tnova_umisteni.h"

#include "files/nova_umisteni.h"

#include <climits>
#include <optional>

// One search is one item; a restart asks for another.
class Tnova_umisteni::Prace : public Prace_ulohy {
public:
    explicit Prace(Tnova_umisteni& t) : t(t) {}

    Dalsi Vzit_dalsi() override
    {
        if (!hledat)
            return Dalsi::konec;
        hledat = false;
        zadani = t.zadani();
        emit t.zahajeno();
        return Dalsi::zpracovat;
    }
    void Zpracovat() override
    {
        vysledek = Najit_umisteni(
            zadani.koren, zadani.polozky, [this] { return t.pozadavek != Pozadavek::zadny; },
            [this](int procenta) { emit t.prubehZmenen(procenta); });
    }
    void Zapsat() override
    {
        if (t.pozadavek == Pozadavek::zadny && vysledek)
            emit t.nalezeno(*vysledek);
        if (t.pozadavek == Pozadavek::znovu)
            hledat = true;
        else
            t.hleda = false;
        t.pozadavek = Pozadavek::zadny;
    }
    QString Text_stavu(int, int) const override { return {}; }
    void Dokoncit() override { emit t.skonceno(); }

private:
    Tnova_umisteni& t;
    bool hledat = true;
    Zadani zadani;
    std::optional<QStringList> vysledek;
};

namespace {

Volby_behu Volby()
{
    Volby_behu v;
    v.dokonceni_ms = 0;
    return v;
}

}  // namespace

Tnova_umisteni::Tnova_umisteni(std::function<Zadani()> z, QObject* rodic)
    : QObject(rodic), zadani(std::move(z)), beh(preruseni, Volby())
{
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        if (std::exchange(spustit_po_konci, false))
            Spustit_beh();
    });
}

Tnova_umisteni::~Tnova_umisteni()
{
    // The runner lets a worker waiting for this thread go; the walk stops at its next folder.
    pozadavek = Pozadavek::zastavit;
}

void Tnova_umisteni::Prohledat()
{
    if (hleda)
        pozadavek = Pozadavek::znovu;
    else if (beh.Bezi())
        spustit_po_konci = true;
    else
        Spustit_beh();
}

void Tnova_umisteni::Zastavit()
{
    spustit_po_konci = false;
    if (hleda)
        pozadavek = Pozadavek::zastavit;
}

void Tnova_umisteni::Spustit_beh()
{
    // Set here rather than by the worker: a "Prohledat" right after this one already finds it set.
    hleda = true;
    // The runner counts items up to a total; this job ends when no search is asked for.
    beh.Spustit(std::make_unique<Prace>(*this), INT_MAX);
}
