// Opening and saving a big list as the program does. The list comes from KINOTRAX_BENCH_SEZNAM.
#include "app/nastaveni_programu.h"
#include "app/otazky.h"
#include "list/seznam.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Cesta_seznamu() { return qEnvironmentVariable("KINOTRAX_BENCH_SEZNAM"); }

// Read, empty rows removed, layout migrated, sorted, repaired, the model filled.
void Otevreni(benchmark::State& stav)
{
    Nastaveni_programu nastaveni;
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
    Nastaveni_programu nastaveni;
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

BENCHMARK(Otevreni)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Ulozeni)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
