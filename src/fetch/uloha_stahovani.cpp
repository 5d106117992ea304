#include "fetch/uloha_stahovani.h"

#include "fetch/pridavani.h"
#include "fetch/tvlakno.h"
#include "list/seznam.h"
#include "zaklad/sluzby.h"

#include <QCoreApplication>
#include <QRegularExpression>

Uloha_stahovani::Uloha_stahovani(Seznam& s, const Nastaveni_programu& n, Pridavani* p, QObject* rodic)
    : QObject(rodic), seznam(s), nastaveni(n), pridavani(p)
{
    casovac_cekani.setSingleShot(true);
    casovac_cekani.setInterval(180000);
    casovac_dokonceni.setSingleShot(true);
    casovac_dokonceni.setInterval(600);
    connect(&casovac_cekani, &QTimer::timeout, this, &Uloha_stahovani::Necekat);
    connect(&casovac_dokonceni, &QTimer::timeout, this, &Uloha_stahovani::Dokoncit);
    // A failed download shows the error state while its question is up.
    priznaky.nastavit_stav_prubehu = [this](Stav_prubehu stav) {
        QMetaObject::invokeMethod(this, [this, stav] { emit stavPrubehu(stav == Stav_prubehu::chyba ? 1 : 0); });
    };
}

Uloha_stahovani::~Uloha_stahovani()
{
    if (!vlakno)
        return;
    // The worker may be waiting for this thread; serve it until it has ended its item.
    priznaky.prerusit = true;
    while (!vlakno->wait(5))
        QCoreApplication::processEvents();
}

bool Uloha_stahovani::Spustit_aktualizaci()
{
    if (bezi || seznam.Pocet_filmu() == 0)
        return false;
    const int oznacenych = seznam.tabulka.Pocet_vybranych();
    druh = oznacenych > 0 ? Druh_ulohy::aktualizace_oznacene : Druh_ulohy::aktualizace_vse;
    celkem = oznacenych > 0 ? oznacenych : seznam.Pocet_filmu();
    fronta_adres.clear();
    vratit_do_hlavniho = true;
    return Aktivovat();
}

bool Uloha_stahovani::Spustit_pridani_z_adres(const QString& text)
{
    if (bezi)
        return false;
    QStringList nalezene;
    for (const QRegularExpressionMatch& m : Vzor_adresy_filmu().globalMatch(text))
        nalezene << m.captured();
    if (nalezene.isEmpty())
        return false;
    druh = Druh_ulohy::pridani_z_adres;
    celkem = int(nalezene.size());
    vysledky_adres.clear();
    fronta_adres.clear();
    for (const QString& a : nalezene) {
        fronta_adres << int(vysledky_adres.size());
        vysledky_adres.push_back({a, Vysledek_adresy::nepodarilo_se});
    }
    vratit_do_hlavniho = true;
    return Aktivovat();
}

bool Uloha_stahovani::Spustit_pridani_z_dialogu(bool zavrit)
{
    if (bezi || !pridavani || pridavani->Pocet_radku() == 0)
        return false;
    druh = Druh_ulohy::pridani_z_dialogu;
    celkem = pridavani->Pocet_radku();
    fronta_adres.clear();
    vratit_do_hlavniho = zavrit;
    pridavani->Vybrat_radek(0);
    return Aktivovat();
}

bool Uloha_stahovani::Spustit_hledani(bool davka)
{
    if (bezi || !pridavani || pridavani->Pocet_radku() == 0)
        return false;
    druh = davka ? Druh_ulohy::hledani_davka : Druh_ulohy::hledani_jedno;
    celkem = !davka || pridavani->Serial() ? 1 : pridavani->pocet_cekajicich;
    if (celkem <= 0)
        return false;
    vratit_do_hlavniho = false;
    return Aktivovat();
}

bool Uloha_stahovani::Aktivovat()
{
    zpracovano = 0;
    priznaky.prerusit = false;
    pozastavit = false;
    zastaveno = false;
    aktualizovano = selhalo = 0;
    pocet_filmu = seznam.Pocet_filmu();
    dalsi_oznaceny = 0;
    hledany_radek = -1;
    radek_serialu = -1;
    vybrana_adresa.clear();
    // The add dialog's "Seriál" box concerns only its own rows.
    const bool z_dialogu =
        druh == Druh_ulohy::pridani_z_dialogu || druh == Druh_ulohy::hledani_davka || druh == Druh_ulohy::hledani_jedno;
    serial = z_dialogu && pridavani->Serial();
    if (druh == Druh_ulohy::hledani_davka)
        pridavani->Seradit_podle_nazvu();
    bezi = true;
    emit tlacitkaPovolena(true);
    emit nazevOknaZmenen(QStringLiteral("Načítání dat"));
    emit spusteno();
    Spustit_beh();
    emit prubehZmenen(0);
    emit stavPrubehu(0);
    return true;
}

void Uloha_stahovani::Spustit_beh()
{
    if (vlakno && vlakno->isRunning()) {
        spustit_po_konci_behu = true;
        return;
    }
    vlakno = std::make_unique<Tvlakno>(*this);
    connect(vlakno.get(), &QThread::finished, this, &Uloha_stahovani::Beh_skoncil, Qt::QueuedConnection);
    vlakno->start();
}

void Uloha_stahovani::Beh_skoncil()
{
    if (vlakno && vlakno->isRunning())
        return;  // a stale notice of a run that was replaced
    if (spustit_po_konci_behu) {
        spustit_po_konci_behu = false;
        Spustit_beh();
        return;
    }
    if (!zastaveno && bezi)
        casovac_dokonceni.start();
}

void Uloha_stahovani::Pozastavit()
{
    if (bezi && !zastaveno)
        pozastavit = true;
}

void Uloha_stahovani::Pokracovat()
{
    emit nazevOknaZmenen(QStringLiteral("Načítání dat"));
    emit stavPrubehu(0);
    pozastavit = false;
    if (!zastaveno)
        return;
    zastaveno = false;
    if (celkem - zpracovano == 1)
        emit tlacitkaPovolena(false);
    Spustit_beh();
}

void Uloha_stahovani::Prerusit()
{
    if (!bezi)
        return;
    if (casovac_cekani.isActive()) {
        casovac_cekani.stop();
        emit cekaniSkoncilo();
    }
    pozastavit = false;
    if (zastaveno) {
        zastaveno = false;
        casovac_dokonceni.start();
        return;
    }
    if (casovac_dokonceni.isActive())
        return;  // the worker has ended already
    emit dokoncovani();
    priznaky.prerusit = true;
}

void Uloha_stahovani::Necekat()
{
    casovac_cekani.stop();
    emit cekaniSkoncilo();
    emit stavPrubehu(0);
    emit nazevOknaZmenen(QStringLiteral("Načítání dat"));
    if (zastaveno) {
        zastaveno = false;
        Spustit_beh();
    }
}

void Uloha_stahovani::Prerusit_cekani()
{
    emit stavPrubehu(0);
    Prerusit();
}

void Uloha_stahovani::Dokoncit()
{
    casovac_dokonceni.stop();
    bezi = false;
    const bool aktualizace = druh == Druh_ulohy::aktualizace_vse || druh == Druh_ulohy::aktualizace_oznacene;
    const bool hledani = druh == Druh_ulohy::hledani_davka || druh == Druh_ulohy::hledani_jedno;
    if (!hledani && seznam.Pocet_filmu() > 0) {
        Tabulka_filmu& t = seznam.tabulka;
        for (int r = 0; r < t.Pocet_filmu(); ++r) {
            if (!aktualizace) {
                // New rows get their check boxes.
                if (t.Bunka(r, Sloupec::watched).isEmpty())
                    t.Nastavit_bunku(r, Sloupec::watched, QStringLiteral("0"));
                if (t.Bunka(r, Sloupec::zaskrtnuto).isEmpty())
                    t.Nastavit_bunku(r, Sloupec::zaskrtnuto, QStringLiteral("0"));
            } else if (druh == Druh_ulohy::aktualizace_oznacene) {
                t.Nastavit_bunku(r, Sloupec::zaskrtnuto, QStringLiteral("0"));
                t.Nastavit_bunku(r, Sloupec::vybrano, QStringLiteral("0"));
            }
        }
        seznam.Prepnout_zmeneno(true, -1);
        t.sort(+t.Razeni_sloupec(), t.Razeni());
    }
    emit dokonceno(druh, vybrana_adresa);
    priznaky.prerusit = false;
}
