// The film page parser on hostile pages: a plot of many tag pairs, a cast of many actors, many
// directors and genres, and the text helpers alone. Each grows by powers of four; the reported
// complexity must stay linear (400 000 tag pairs well under a second).
#include "fetch/csfd_film.h"
#include "fetch/texty.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// The header the parser skips, then the heading.
QString Zacatek_stranky() { return QString(2999, QLatin1Char(' ')) + QStringLiteral("<h1>Film</h1>"); }

QString Dej(qsizetype dvojic)
{
    return Zacatek_stranky() + QStringLiteral("<div class=\"plot-full\"><p>")
         + QStringLiteral("<b>slovo</b> ").repeated(dvojic) + QStringLiteral("</p></div>");
}

QString Odkazy(const QString& nadpis, qsizetype pocet)
{
    QString s = Zacatek_stranky() + nadpis;
    for (qsizetype i = 1; i <= pocet; ++i)
        s += QStringLiteral("<a href=\"/tvurce/%1-herec-%1/prehled/\">Herec %1</a>, ").arg(i);
    return s + QStringLiteral("\n</div>");
}

QString Zanry(qsizetype pocet)
{
    return Zacatek_stranky() + QStringLiteral("<div class=\"genres\">")
         + QStringLiteral("Drama <span class=\"bullet\"></span>").repeated(pocet) + QStringLiteral("Komedie</div>");
}

void Stranka(benchmark::State& stav, const QString& stranka)
{
    for (auto _ : stav)
        benchmark::DoNotOptimize(Precist_stranku_filmu(stranka, {}));
    stav.SetComplexityN(stav.range(0));
}

void Dej_stranky(benchmark::State& stav) { Stranka(stav, Dej(stav.range(0))); }
void Herci_stranky(benchmark::State& stav) { Stranka(stav, Odkazy(QStringLiteral("<h4>Hrají:</h4>\n"), stav.range(0))); }
// The names start 40 characters after "Režie:".
void Rezie_stranky(benchmark::State& stav) { Stranka(stav, Odkazy(QStringLiteral("Režie:") + QString(34, u' '), stav.range(0))); }
void Zanry_stranky(benchmark::State& stav) { Stranka(stav, Zanry(stav.range(0))); }

void Text(benchmark::State& stav, QString (*pomocnik)(const QString&), const QString& kus)
{
    const QString text = kus.repeated(stav.range(0));
    for (auto _ : stav)
        benchmark::DoNotOptimize(pomocnik(text));
    stav.SetComplexityN(stav.range(0));
}

void Znacky(benchmark::State& stav) { Text(stav, Odstranit_HTML, QStringLiteral("<i>a</i>")); }
void Entity(benchmark::State& stav) { Text(stav, Nahradit_znaky, QStringLiteral("a &amp; b&#039;")); }
void Mezery_na_konci(benchmark::State& stav) { Text(stav, Odstranit_posledni_mezery, QStringLiteral(" <p>")); }

void Velikosti(benchmark::internal::Benchmark* b)
{
    for (const int n : {6250, 25000, 100000, 400000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(Dej_stranky)->Apply(Velikosti);
BENCHMARK(Herci_stranky)->Apply(Velikosti);
BENCHMARK(Rezie_stranky)->Apply(Velikosti);
BENCHMARK(Zanry_stranky)->Apply(Velikosti);
BENCHMARK(Znacky)->Apply(Velikosti);
BENCHMARK(Entity)->Apply(Velikosti);
BENCHMARK(Mezery_na_konci)->Apply(Velikosti);

}  // namespace

BENCHMARK_MAIN();
