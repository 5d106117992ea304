// The statistics of a big list: the actor count against one plain pass that splits the actor
// cells into names (the least any count must do), and the summary with the other tables. The list
// is made here: 20 000 films with 30 actors each, drawn from 60 000 names, the famous ones often.
#include "browse/statistika.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int filmu = 20000;
constexpr int hercu_ve_filmu = 30;
constexpr int ruznych_hercu = 60000;

const std::vector<Radek_filmu>& Filmy()
{
    static const std::vector<Radek_filmu> filmy = [] {
        const QStringList jmena{"Jan", "Petr", "Marie", "Jana", "Tomáš", "Eva", "Jiří", "Lucie", "Karel", "Věra"};
        const QStringList prijmeni{"Novák", "Svoboda", "Dvořák", "Černá", "Procházka", "Kučera", "Veselý", "Horák"};
        std::mt19937 nahoda(20);
        // A few actors play in many films, most in a few.
        std::geometric_distribution<int> herec(3.0 / ruznych_hercu);
        std::vector<Radek_filmu> f(filmu);
        for (int i = 0; i < filmu; ++i) {
            QStringList bunka;
            for (int h = 0; h < hercu_ve_filmu; ++h) {
                const int n = herec(nahoda) % ruznych_hercu;
                bunka << QStringLiteral("%1 %2 %3 (%4-herec-%4)")
                             .arg(jmena[n % jmena.size()], prijmeni[(n / 10) % prijmeni.size()])
                             .arg(n);
            }
            f[size_t(i)][Sloupec::actors] = bunka.join(QStringLiteral(", "));
            f[size_t(i)][Sloupec::year] = QString::number(1930 + i % 90);
            f[size_t(i)][Sloupec::genres] = QStringLiteral("Drama, Krimi");
            f[size_t(i)][Sloupec::country] = i % 3 ? QStringLiteral("Česko") : QStringLiteral("USA, Francie");
            f[size_t(i)][Sloupec::director] = QStringLiteral("Režisér %1").arg(i % 3000);
            f[size_t(i)][Sloupec::minLength] = f[size_t(i)][Sloupec::maxLength] = QString::number(80 + i % 60);
        }
        return f;
    }();
    return filmy;
}

std::vector<int> Vsechny_radky()
{
    std::vector<int> r(filmu);
    for (int i = 0; i < filmu; ++i)
        r[size_t(i)] = i;
    return r;
}

// The baseline: every name of every cell found once, without a copy.
void Rozdeleni_bunek(benchmark::State& stav)
{
    const QStringList bunky = Bunky_hercu(Filmy(), Vsechny_radky());
    for (auto _ : stav) {
        qsizetype jmen = 0;
        for (const QString& bunka : bunky)
            for (QStringView kus : QStringView(bunka).tokenize(u", ")) {
                const QStringView jmeno = kus.left(kus.indexOf(u" ("));
                benchmark::DoNotOptimize(jmeno.data());
                ++jmen;
            }
        benchmark::DoNotOptimize(jmen);
    }
}

// A pass that splits the actor cells into names as texts, each name a string of its own.
void Rozdeleni_na_retezce(benchmark::State& stav)
{
    const QStringList bunky = Bunky_hercu(Filmy(), Vsechny_radky());
    for (auto _ : stav)
        for (const QString& bunka : bunky)
            for (QStringView kus : QStringView(bunka).tokenize(u", "))
                benchmark::DoNotOptimize(kus.left(kus.indexOf(u" (")).toString());
}

// What the worker does: names counted through a hash, then the table in its default order.
void Cetnosti_hercu(benchmark::State& stav)
{
    const QStringList bunky = Bunky_hercu(Filmy(), Vsechny_radky());
    size_t ruznych = 0;
    for (auto _ : stav)
        ruznych = Spocitat_herce(bunky).size();
    stav.counters["herců"] = double(ruznych);
}

// The same without the final order: the counting alone.
void Pocitani_hercu_bez_razeni(benchmark::State& stav)
{
    const QStringList bunky = Bunky_hercu(Filmy(), Vsechny_radky());
    for (auto _ : stav) {
        Pocitadlo_cetnosti p;
        for (const QString& b : bunky)
            p.Pridat_herce(b);
        benchmark::DoNotOptimize(&p);
    }
}

// What the dialog computes as it opens: the summary and the other four tables.
void Souhrn_a_tabulky(benchmark::State& stav)
{
    const std::vector<int> radky = Vsechny_radky();
    for (auto _ : stav)
        benchmark::DoNotOptimize(
            Spocitat_statistiku(Filmy(), radky, Tri_stav::neurceno, Tri_stav::neurceno).souhrn.size());
}

}  // namespace

BENCHMARK(Rozdeleni_bunek)->Unit(benchmark::kMillisecond);
BENCHMARK(Rozdeleni_na_retezce)->Unit(benchmark::kMillisecond);
BENCHMARK(Cetnosti_hercu)->Unit(benchmark::kMillisecond);
BENCHMARK(Pocitani_hercu_bez_razeni)->Unit(benchmark::kMillisecond);
BENCHMARK(Souhrn_a_tabulky)->Unit(benchmark::kMillisecond);
