// Copying 20 000 films to the clipboard through a formatted template, against building the same
// plain text with plain string replacements. The copy should stay within a small multiple of the
// plain text; a document that grows by quadratic appends would not.
#include "output/kopirovani.h"
#include "output/rtf.h"

#include <benchmark/benchmark.h>

namespace {

// Number of films in the generated table, in the row list from Vsechny and in the loop of
// Prosty_text, so all four benchmarks copy the same 20 000 films.
constexpr int filmu = 20000;

const Tabulka_filmu& Filmy()
{
    // Built on the first call and kept for the life of the process; later calls return the same
    // table, so only the first use pays for building it.
    static const Tabulka_filmu* t = [] {
        std::vector<Radek_filmu> radky;
        for (int i = 0; i < filmu; ++i) {
            Radek_filmu r;
            // Titles and directors carry Czech diacritics, so non-ASCII text goes through every
            // form of the copy.
            r[Sloupec::title] = QStringLiteral("Příliš žluťoučký film %1").arg(i);
            r[Sloupec::originalTitle] = QStringLiteral("Original Title %1").arg(i);
            // Years cycle through 1950 to 2019; for example i = 75 gives 1950 + 5 = 1955.
            r[Sloupec::year] = QString::number(1950 + i % 70);
            r[Sloupec::director] = QStringLiteral("Režisér Číslo %1").arg(i % 500);
            r[Sloupec::csfdRating] = QString::number(i % 100);
            r[Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/%1;https://www.imdb.com/title/tt%1/").arg(i);
            // Path, then the size in parentheses, then '|'. For i = 3 this is "/filmy/film 3.mkv
            // (3000009)|", which Prosty_text turns into the path and a size of "3MB".
            r[Sloupec::files] = QStringLiteral("/filmy/film %1.mkv (%2)|").arg(i).arg(qint64(i) * 1000003);
            r[Sloupec::vybrano] = QStringLiteral("0");
            radky.push_back(std::move(r));
        }
        auto* tabulka = new Tabulka_filmu;
        tabulka->Nahradit_radky(std::move(radky));
        return tabulka;
    }();
    return *t;
}

// Indices 0 to 19 999 in order, so every film is copied once and in table order.
std::vector<int> Vsechny()
{
    std::vector<int> r(filmu);
    for (int i = 0; i < filmu; ++i)
        r[size_t(i)] = i;
    return r;
}

// Shared by the formatted template and the plain-string loop, so both produce the same text.
const QString text_sablony = QStringLiteral("%nazev (%rok) – %originalni_nazev, %rezie, %csfd\n%cesta %velikost %adresa_csfd\n");

Sablona_schranky Formatovana_sablona()
{
    const Format_znaku tucne{QStringLiteral("Calibri"), 24, 0xC00000, true, false, false};
    const Format_znaku obycejne;
    Formatovany_text s;
    s.Pridat(QStringLiteral("%nazev"), tucne);
    // mid(6) drops the six characters of "%nazev", so the rest of the template, from " (%rok)" on,
    // takes the second format.
    s.Pridat(text_sablony.mid(6), obycejne);
    // The second text is the separator, the same "—\n" that Prosty_text puts between films.
    return {s, Formatovany_text(QStringLiteral("—\n"), tucne)};
}

// The clipboard's three forms, as Ctrl+C makes them.
void Kopie_do_schranky(benchmark::State& stav)
{
    // The template and rows are made outside the loop, so only the copy and its three forms are
    // timed.
    const Sablona_schranky s = Formatovana_sablona();
    const std::vector<int> radky = Vsechny();
    for (auto _ : stav) {
        const Obsah_schranky o = Obsah_pro_schranku(Zkopirovat_filmy(s, Filmy(), radky));
        // The three sizes are summed so that none of the forms can be optimised away.
        benchmark::DoNotOptimize(o.rtf.size() + o.html.size() + o.text.size());
    }
}

// Only the filled-in text with the formats, without writing RTF and HTML.
void Vyplneni_sablon(benchmark::State& stav)
{
    const Sablona_schranky s = Formatovana_sablona();
    const std::vector<int> radky = Vsechny();
    for (auto _ : stav)
        benchmark::DoNotOptimize(Zkopirovat_filmy(s, Filmy(), radky).Useky().size());
}

// Each form of a ready copy alone.
void Formy(benchmark::State& stav)
{
    // The copy is made once before the loop, so each iteration times only the writing of one form.
    const Formatovany_text kopie = Zkopirovat_filmy(Formatovana_sablona(), Filmy(), Vsechny());
    for (auto _ : stav) {
        // Argument 0 writes RTF, 1 writes HTML, and any other value takes the plain text.
        switch (stav.range(0)) {
        case 0: benchmark::DoNotOptimize(Zapsat_rtf(kopie).size()); break;
        case 1: benchmark::DoNotOptimize(Zapsat_html(kopie).size()); break;
        default: benchmark::DoNotOptimize(kopie.Text().size());
        }
    }
}

// The same text with the same nineteen replacements, in the same order, on plain strings.
void Prosty_text(benchmark::State& stav)
{
    const QStringList slova = Zastupne_symboly();
    for (auto _ : stav) {
        QString vysledek;
        for (int i = 0; i < filmu; ++i) {
            const Radek_filmu& r = Filmy().Radek(i);
            const QString& soubory = r[Sloupec::files];
            // Position of " (" in the files cell. The path ends there, and the size starts two
            // characters later.
            const qsizetype z = soubory.lastIndexOf(QStringLiteral(" ("));
            QString t = text_sablony;
            for (const QString& slovo : slova) {
                QString hodnota;
                // A placeholder not handled below keeps an empty value, so it is simply removed
                // from the text.
                if (slovo == u"%nazev")
                    hodnota = r[Sloupec::title];
                else if (slovo == u"%originalni_nazev")
                    hodnota = r[Sloupec::originalTitle];
                else if (slovo == u"%rezie")
                    hodnota = r[Sloupec::director];
                else if (slovo == u"%rok")
                    hodnota = r[Sloupec::year];
                else if (slovo == u"%csfd")
                    hodnota = r[Sloupec::csfdRating] + u'%';
                else if (slovo == u"%adresa_csfd")
                    hodnota = r[Sloupec::url].section(u';', 0, 0);
                else if (slovo == u"%cesta")
                    hodnota = soubory.left(z);
                else if (slovo == u"%velikost")
                    hodnota = QString::number((soubory.mid(z + 2).chopped(2).toLongLong() + 500000) / 1000000) + QStringLiteral("MB");
                // Each replacement scans the whole template again without regard to case, so a
                // film costs one scan per placeholder.
                t.replace(slovo, hodnota, Qt::CaseInsensitive);
            }
            vysledek += t;
            // Separator only between films: 20 000 films get 19 999 separators.
            if (i + 1 < filmu)
                vysledek += QStringLiteral("—\n");
        }
        benchmark::DoNotOptimize(vysledek.size());
    }
}

}  // namespace

BENCHMARK(Prosty_text)->Unit(benchmark::kMillisecond);
BENCHMARK(Vyplneni_sablon)->Unit(benchmark::kMillisecond);
// Runs three times, with arguments 0, 1 and 2, one for each form.
BENCHMARK(Formy)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Kopie_do_schranky)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
