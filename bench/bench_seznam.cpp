// Opening, saving and filtering a big list as the program does. The list comes from
// KINOTRAX_BENCH_SEZNAM.
#include "browse/filtr_mrizky.h"
#include "list/oprava_tabulky.h"
#include "list/razeni.h"
#include "list/seznam.h"
#include "list/snimek_seznamu.h"
#include "list/xls_biff8.h"
#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/otazky.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <numeric>

namespace {

QString Cesta_seznamu() { return qEnvironmentVariable("KINOTRAX_BENCH_SEZNAM"); }

// Read, empty rows removed, layout migrated, sorted, repaired, the model filled.
void Otevreni(benchmark::State& stav)
{
    Spravce_nastaveni nastaveni;
    for (auto _ : stav) {
        Seznam seznam(nastaveni);
        seznam.k_otevreni = Cesta_seznamu();
        if (seznam.Otevrit_soubor() != Seznam::Vysledek_otevreni::otevreno)
            stav.SkipWithError("seznam nelze otevřít");
        benchmark::DoNotOptimize(seznam.Pocet_filmu());
    }
}

// Writing the workbook of an open list.
void Ulozeni(benchmark::State& stav)
{
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.k_otevreni = Cesta_seznamu();
    if (seznam.Otevrit_soubor() != Seznam::Vysledek_otevreni::otevreno)
        stav.SkipWithError("seznam nelze otevřít");
    QTemporaryDir slozka;
    const QString cil = slozka.filePath(QStringLiteral("ulozeny.xls"));
    for (auto _ : stav)
        if (!seznam.Zapsat_sesit(cil))
            stav.SkipWithError("seznam nelze uložit");
}

// Where a save goes: the table's rows for the sheet, then the workbook's records in memory.
void Ulozeni_radky_listu(benchmark::State& stav)
{
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.k_otevreni = Cesta_seznamu();
    if (seznam.Otevrit_soubor() != Seznam::Vysledek_otevreni::otevreno)
        stav.SkipWithError("seznam nelze otevřít");
    for (auto _ : stav) {
        const Snimek_seznamu s = Vzit_snimek(seznam.tabulka, false);
        std::vector<int> poradi(s.radky.size());
        std::iota(poradi.begin(), poradi.end(), 0);
        benchmark::DoNotOptimize(Radky_pro_list(s.zahlavi, s.radky, poradi));
    }
}

void Ulozeni_zaznamy(benchmark::State& stav)
{
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.k_otevreni = Cesta_seznamu();
    if (seznam.Otevrit_soubor() != Seznam::Vysledek_otevreni::otevreno)
        stav.SkipWithError("seznam nelze otevřít");
    const Snimek_seznamu s = Vzit_snimek(seznam.tabulka, false);
    std::vector<int> poradi(s.radky.size());
    std::iota(poradi.begin(), poradi.end(), 0);
    const QVector<QStringList> radky = Radky_pro_list(s.zahlavi, s.radky, poradi);
    for (auto _ : stav) {
        xls::biff8::Proud proud;
        xls::biff8::Sestavit(radky, Pocet_sloupcu_listu(s.radky), proud);
        benchmark::DoNotOptimize(proud.retezce.size());
    }
}

// The autosave as the window runs it: the longest time the GUI thread's event loop went
// unserved while the list was saved on the worker thread (counter "pauza_ms").
void Automaticke_ulozeni(benchmark::State& stav)
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("seznam.xls"));
    QFile::copy(Cesta_seznamu(), cesta);
    Spravce_nastaveni nastaveni;
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [](Nastaveni_programu& n) { n.zalohovat = false; });
    Seznam seznam(nastaveni);
    seznam.k_otevreni = cesta;
    if (seznam.Otevrit_soubor() != Seznam::Vysledek_otevreni::otevreno)
        stav.SkipWithError("seznam nelze otevřít");
    qint64 nejdelsi = 0;
    for (auto _ : stav) {
        seznam.Prepnout_zmeneno(true, 0);
        QEventLoop smycka;
        QObject::connect(&seznam, &Seznam::ulozenoNaPozadi, &smycka, &QEventLoop::quit);
        QElapsedTimer od_posledniho;
        QTimer tik;
        tik.setInterval(1);
        QObject::connect(&tik, &QTimer::timeout, [&] { nejdelsi = std::max(nejdelsi, od_posledniho.restart()); });
        od_posledniho.start();
        tik.start();
        QTimer::singleShot(0, &seznam, [&] {
            nejdelsi = std::max(nejdelsi, od_posledniho.restart());
            if (!seznam.Ulozit_na_pozadi())
                smycka.quit();
            nejdelsi = std::max(nejdelsi, od_posledniho.restart());
        });
        smycka.exec();
    }
    stav.counters["pauza_ms"] = double(nejdelsi);
}

// Filters after one keystroke in the title box: the typed text grows by one letter each time.
const QStringList uhozy{"n", "no", "noc", "noc ", "noc l", "noc lá", "noc lás"};

std::vector<Radek_filmu> Otevrene_radky(benchmark::State& stav)
{
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.k_otevreni = Cesta_seznamu();
    if (seznam.Otevrit_soubor() != Seznam::Vysledek_otevreni::otevreno)
        stav.SkipWithError("seznam nelze otevřít");
    return seznam.tabulka.Radky();
}

// 0: only the title typed; 1: a condition of every kind set as well, each letting many films through.
Podminky_filtru Podminky_po_uhozu(int vse, const QString& nazev)
{
    Podminky_filtru p;
    p.nazev = nazev;
    if (vse) {
        p.rezie = "a";
        p.herci = "e, o";
        p.zanry = {"Drama", "Krimi", "Komedie", "Thriller"};
        p.zeme = {"USA", "Česko", "Francie", "Německo"};
        p.rok_od = 1940;
        p.delka_od = 80;
        p.delka_do = 200;
        p.hodnoceni_od = 20;
        p.moje_od = 1;
        p.hd = Tri_stav::zaskrtnuto;
        p.serial = Tri_stav::nezaskrtnuto;
        p.zhlednuto_s_datem = true;
        p.zhlednuto_rok_od = 2000;
    }
    return p;
}

// Preparing the conditions and testing every film, as the grid's filter model does it.
void Filtr_po_uhozu(benchmark::State& stav)
{
    const auto radky = Otevrene_radky(stav);
    qsizetype uhoz = 0;
    for (auto _ : stav) {
        const Pripraveny_filtr filtr(Podminky_po_uhozu(int(stav.range(0)), uhozy[uhoz++ % uhozy.size()]));
        benchmark::DoNotOptimize(Radky_ktere_projdou(radky, filtr));
    }
}

// The same through the grid's filter model over the film table (the proxy's own mapping included).
void Filtr_mrizky_po_uhozu(benchmark::State& stav)
{
    Tabulka_filmu tabulka;
    tabulka.Nahradit_radky(Otevrene_radky(stav));
    Filtr_mrizky mrizka;
    mrizka.setSourceModel(&tabulka);
    qsizetype uhoz = 0;
    for (auto _ : stav) {
        mrizka.Nastavit_podminky(Podminky_po_uhozu(int(stav.range(0)), uhozy[uhoz++ % uhozy.size()]));
        benchmark::DoNotOptimize(mrizka.rowCount());
    }
}

// For comparison: one case-insensitive search of the typed text in every title.
void Prosty_pruchod_nazvu(benchmark::State& stav)
{
    const auto radky = Otevrene_radky(stav);
    qsizetype uhoz = 0;
    for (auto _ : stav) {
        const QString& text = uhozy[uhoz++ % uhozy.size()];
        int projde = 0;
        for (const Radek_filmu& r : radky)
            projde += r[Sloupec::title].contains(text, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(projde);
    }
}

// Sorting by title (cleaned, Czech collation, empty cells last) and by a numeric column, against
// sorting the same titles with a plain QString::compare.
void Razeni(benchmark::State& stav)
{
    const std::vector<Radek_filmu> radky = Otevrene_radky(stav);
    const Sloupec s = stav.range(0) ? Sloupec::csfdRating : Sloupec::title;
    for (auto _ : stav)
        benchmark::DoNotOptimize(Poradi_podle_sloupce(radky, s, false));
}

void Prosty_sort_nazvu(benchmark::State& stav)
{
    const std::vector<Radek_filmu> radky = Otevrene_radky(stav);
    for (auto _ : stav) {
        std::vector<int> poradi(radky.size());
        for (size_t i = 0; i < poradi.size(); ++i)
            poradi[i] = int(i);
        std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) {
            return QString::compare(radky[size_t(a)][Sloupec::title], radky[size_t(b)][Sloupec::title]) < 0;
        });
        benchmark::DoNotOptimize(poradi);
    }
}

BENCHMARK(Otevreni)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Ulozeni)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Ulozeni_radky_listu)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Ulozeni_zaznamy)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Automaticke_ulozeni)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Filtr_po_uhozu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Filtr_mrizky_po_uhozu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Prosty_pruchod_nazvu)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Razeni)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Prosty_sort_nazvu)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Vzdavajici_otazky tiche(true);
    Nastavit_otazky(&tiche);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
