#include "output/ttisk.h"

#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"

#include <climits>

QString Soubor_tisku()
{
    return Datova_slozka() + QStringLiteral("tisk.htm");
}

// One page is one item; a restart asks for another.
class Ttisk::Prace : public Prace_ulohy {
public:
    explicit Prace(Ttisk& t) : t(t) {}

    Dalsi Vzit_dalsi() override
    {
        if (!generovat || t.pozadavek == Pozadavek::prerusit) {
            t.generuje = false;
            t.pozadavek = Pozadavek::zadny;
            return Dalsi::konec;
        }
        generovat = false;
        // What is taken now already holds every change asked for so far.
        t.pozadavek = Pozadavek::zadny;
        z = t.zadani();
        return Dalsi::zpracovat;
    }
    void Zpracovat() override
    {
        const int celkem = int(z.filmy.size());
        const QString stranka = Vytvorit_stranku_tisku(Rozdelit_sablonu_tisku(Pripravit_sablonu_tisku()), z.dalsi_udaje,
                                                       z.volby, z.filmy, [this, celkem](int hotovo) {
                                                           emit t.prubeh(hotovo, celkem);
                                                           return t.pozadavek == Pozadavek::zadny;
                                                       });
        zapsano = t.pozadavek == Pozadavek::zadny && Zapsat_cely_soubor(Soubor_tisku(), stranka.toUtf8());
    }
    void Zapsat() override
    {
        if (t.pozadavek == Pozadavek::zadny)
            emit t.hotovo(zapsano);
        if (t.pozadavek == Pozadavek::znovu)
            generovat = true;
        else
            t.generuje = false;
        t.pozadavek = Pozadavek::zadny;
    }
    QString Text_stavu(int, int) const override { return {}; }
    void Dokoncit() override { emit t.skonceno(); }

private:
    Ttisk& t;
    bool generovat = true;
    Zadani_tisku z;
    bool zapsano = false;
};

namespace {

Volby_behu Volby()
{
    Volby_behu v;
    v.dokonceni_ms = 0;
    return v;
}

}  // namespace

Ttisk::Ttisk(std::function<Zadani_tisku()> z, QObject* rodic) : QObject(rodic), zadani(std::move(z)), beh(preruseni, Volby())
{
    connect(&beh, &Beh_ulohy::dokonceno, this, [this] {
        if (std::exchange(spustit_po_konci, false))
            Spustit_beh();
    });
}

Ttisk::~Ttisk()
{
    // The runner lets a worker waiting for this thread go; its page is of no use any more.
    pozadavek = Pozadavek::prerusit;
}

void Ttisk::Spustit()
{
    if (generuje)
        pozadavek = Pozadavek::znovu;
    else if (beh.Bezi())
        spustit_po_konci = true;
    else
        Spustit_beh();
}

void Ttisk::Prerusit()
{
    spustit_po_konci = false;
    if (generuje)
        pozadavek = Pozadavek::prerusit;
}

void Ttisk::Spustit_beh()
{
    generuje = true;
    beh.Spustit(std::make_unique<Prace>(*this), INT_MAX);
}
