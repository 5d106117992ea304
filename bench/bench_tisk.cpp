// Generating the printed page of 20 000 films (without posters, with actors, plot and page
// breaks), against writing the same amount of text with a plain string builder: the template's
// pieces and the values appended one after another. The page should stay within a small
// multiple of that; quadratic string handling or a text layout per block would not. The films
// and values are made before the clock runs; every generation measures its words afresh, as a
// user's does.
#include "list/herci.h"
#include "output/stranka_tisku.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int filmu = 20000;

const std::vector<Radek_filmu>& Filmy()
{
    static const std::vector<Radek_filmu> filmy = [] {
        const QStringList slova = QStringLiteral(
            "příběh muž žena město noc válka láska tajemství cesta domů rodina přítel zrada pomsta "
            "život smrt naděje strach moře hory les vesnice škola práce peníze policie vrah detektiv")
                                      .split(u' ');
        std::vector<Radek_filmu> v;
        for (int i = 0; i < filmu; ++i) {
            Radek_filmu r;
            r[Sloupec::title] = QStringLiteral("Příliš žluťoučký film %1").arg(i);
            r[Sloupec::originalTitle] = QStringLiteral("Original Title %1").arg(i);
            r[Sloupec::genres] = QStringLiteral("Drama / Krimi / Thriller");
            r[Sloupec::country] = QStringLiteral("Česko / Slovensko");
            r[Sloupec::year] = QString::number(1950 + i % 70);
            r[Sloupec::length] = QString::number(80 + i % 60);
            r[Sloupec::director] = QStringLiteral("Režisér Číslo %1").arg(i % 500);
            r[Sloupec::csfdRating] = QString::number(i % 100);
            r[Sloupec::imdbRating] = QString::number((i * 7) % 100);
            QStringList herci;
            for (int h = 0; h < 25; ++h)
                herci << QStringLiteral("Herec Příjmení%1 (%1-herec-prijmeni)").arg((i + h * 31) % 3000);
            r[Sloupec::actors] = herci.join(QStringLiteral(", "));
            QStringList dej;
            for (int s = 0; s < 80; ++s)
                dej << slova[(i + s * 7) % slova.size()];
            r[Sloupec::content] = dej.join(u' ') + u'.';
            v.push_back(std::move(r));
        }
        return v;
    }();
    return filmy;
}

void Stranka(benchmark::State& stav)
{
    const Sablona_tisku s = Rozdelit_sablonu_tisku(Vestavena_sablona_tisku());
    const std::vector<Radek_filmu>& filmy = Filmy();
    qsizetype delka = 0;
    for (auto _ : stav) {
        const QString stranka = Vytvorit_stranku_tisku(s, QString(), Volby_tisku(), filmy);
        delka = stranka.size();
        benchmark::DoNotOptimize(stranka.constData());
    }
    stav.counters["znaku"] = double(delka);
}

// The values as the page shows them, made beforehand: the plain builder only appends.
const std::vector<QStringList>& Hodnoty()
{
    static const std::vector<QStringList> hodnoty = [] {
        std::vector<QStringList> v;
        for (const Radek_filmu& f : Filmy()) {
            QStringList jmena;
            for (const Herec& h : Herci_z_bunky(f[Sloupec::actors], 20))
                jmena << h.jmeno;
            v.push_back({f[Sloupec::title], f[Sloupec::genres], f[Sloupec::country], f[Sloupec::year],
                         f[Sloupec::length], f[Sloupec::director], f[Sloupec::csfdRating] + u'%',
                         f[Sloupec::imdbRating] + u'%', jmena.join(QStringLiteral(", ")) + QStringLiteral("..."),
                         f[Sloupec::content]});
        }
        return v;
    }();
    return hodnoty;
}

// The same text: the template's head, the film block's pieces with the values between them, the
// template's end.
void Prosty_text(benchmark::State& stav)
{
    const Sablona_tisku s = Rozdelit_sablonu_tisku(Vestavena_sablona_tisku());
    const QStringList kusy = s.film.split(QStringLiteral("\">"));
    const std::vector<QStringList>& hodnoty = Hodnoty();
    qsizetype delka = 0;
    for (auto _ : stav) {
        QString text = s.hlavicka.join(u'\n');
        for (const QStringList& h : hodnoty) {
            for (qsizetype i = 0; i < kusy.size(); ++i) {
                text += kusy[i];
                if (i < h.size())
                    text += h[i];
            }
            text += QStringLiteral("</div>\n");
        }
        text += s.pata.join(u'\n');
        delka = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    stav.counters["znaku"] = double(delka);
}

}  // namespace

BENCHMARK(Stranka)->Unit(benchmark::kMillisecond);
BENCHMARK(Prosty_text)->Unit(benchmark::kMillisecond);
