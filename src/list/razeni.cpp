/*
 * Orders film table rows by one column: each column maps to a comparison kind, one key is computed
 * per row, and row indices are stably sorted by those keys with empty cells appended after. Title
 * and text columns use Klice_kolace, which builds ICU Czech sort keys for the two halves of the
 * rows on two threads into contiguous buffers. Upravit_pro_razeni strips leading dots and Czech
 * quotes from titles before they are keyed.
 */
#include "list/razeni.h"

#include <QCollator>
#include <unicode/ucol.h>

#include <cstring>
#include <algorithm>
#include <thread>
#include <array>
#include <variant>

namespace {

// How a column's cells compare; Poradi_podle_sloupce picks its key and comparison by this.
enum class Druh { nazev, kolace, cislo, znaky, automaticky };

Druh Druh_sloupce(Sloupec s)
{
    switch (s) {
    case Sloupec::title:
    case Sloupec::originalTitle: return Druh::nazev;
    case Sloupec::genres:
    case Sloupec::director:
    case Sloupec::country: return Druh::kolace;
    case Sloupec::csfdRating:
    case Sloupec::imdbRating: return Druh::cislo;
    case Sloupec::userRating:
    case Sloupec::watched: return Druh::znaky;
    default: return Druh::automaticky;
    }
}

std::optional<double> Cislo(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

}  // namespace

QCollator Ceska_kolace()
{
    QCollator kolace(QLocale(QLocale::Czech, QLocale::Czechia));
    kolace.setCaseSensitivity(Qt::CaseInsensitive);
    return kolace;
}

// The main thread keys texts 0 … pulka − 1 and a second thread pulka … pocet − 1; e.g. pocet 5
// gives pulka 2, halves of 2 and 3. The join before the constructor returns keeps the lambda's
// references to pocet and text valid and makes casti[1] visible here.
Klice_kolace::Klice_kolace(size_t pocet, const std::function<QString(size_t)>& text) : pulka(pocet / 2)
{
    std::thread druha([&] { casti[1] = Klicovat(pulka, pocet, text); });
    casti[0] = Klicovat(0, pulka, text);
    druha.join();
}

// Keys are packed one after another in cast.data and found by offset in zacatky, so growing the
// buffer leaves earlier keys valid. Secondary strength ignores case but keeps accents.
Klice_kolace::Cast Klice_kolace::Klicovat(size_t od, size_t do_, const std::function<QString(size_t)>& text_klice)
{
    Cast cast;
    UErrorCode chyba = U_ZERO_ERROR;
    UCollator* kolace = ucol_open("cs_CZ", &chyba);
    ucol_setAttribute(kolace, UCOL_STRENGTH, UCOL_SECONDARY, &chyba);
    cast.zacatky.reserve(do_ - od);
    // A first guess of 32 bytes per text; e.g. 1000 texts start with 32 000 bytes.
    cast.data.resize((do_ - od) * 32);
    size_t konec = 0;
    for (size_t r = od; r < do_; ++r) {
        const QString text = text_klice(r);
        const auto* znaky = reinterpret_cast<const UChar*>(text.utf16());
        for (;;) {
            // ucol_getSortKey takes an int32_t capacity, so the free space is capped at INT32_MAX.
            const int32_t volno = int32_t(std::min<size_t>(cast.data.size() - konec, INT32_MAX));
            const int32_t delka = ucol_getSortKey(kolace, znaky, int32_t(text.size()),
                                                  reinterpret_cast<uint8_t*>(cast.data.data() + konec), volno);
            // The returned length is what the key needs; when it exceeds the free space the buffer
            // grows to at least double and the same text is keyed again, e.g. 10 bytes free with a
            // 40-byte key at offset 31 990 of 32 000 grows it to 64 000.
            if (delka <= volno) {
                cast.zacatky.push_back(konec);
                konec += size_t(delka);
                break;
            }
            cast.data.resize(std::max(cast.data.size() * 2, konec + size_t(delka)));
        }
    }
    ucol_close(kolace);
    return cast;
}

const char* Klice_kolace::Klic(size_t r) const
{
    // Rows below pulka sit in the first half at their own index, the rest in the second at r −
    // pulka; e.g. with pulka 2 row 3 is entry 1 of casti[1].
    const Cast& c = casti[r < pulka ? 0 : 1];
    return c.data.data() + c.zacatky[r < pulka ? r : r - pulka];
}

QString Upravit_pro_razeni(const QString& nazev)
{
    // Most titles need no change: they are returned shared, without a copy.
    const auto uvozovka = [](QChar c) { return c == QChar(0x201E) || c == QChar(0x201C); };  // „ “
    qsizetype zacatek = 0;
    // Only leading dots are skipped: "...Pelíšky" becomes "Pelíšky", while dots inside a title
    // stay.
    while (zacatek < nazev.size() && nazev[zacatek] == u'.')
        ++zacatek;
    if (zacatek == 0 && std::none_of(nazev.cbegin(), nazev.cend(), uvozovka))
        return nazev;
    QString vysledek = nazev.mid(zacatek);
    vysledek.removeIf(uvozovka);
    return vysledek;
}

std::vector<int> Poradi_podle_sloupce(const std::vector<Radek_filmu>& radky, Sloupec s, bool sestupne)
{
    const Druh druh = Druh_sloupce(s);
    // Empty cells are set aside and appended after the sort in their original order, so they end
    // up last in either direction.
    std::vector<int> plne, prazdne;
    plne.reserve(radky.size());
    for (size_t r = 0; r < radky.size(); ++r)
        (radky[r][s].isEmpty() ? prazdne : plne).push_back(int(r));

    // Keys are computed once per row; comparing precomputed keys keeps sorting 20 000 films quick.
    auto seradit = [&](auto klic, auto mensi) {
        using Klic = decltype(klic(0));
        // Keys are indexed by row number, so one is made for every row, empty ones included.
        std::vector<Klic> klice;
        klice.reserve(radky.size());
        for (size_t r = 0; r < radky.size(); ++r)
            klice.push_back(klic(int(r)));
        // Descending swaps the arguments rather than negating the result, so equal keys still keep
        // their original order under stable_sort.
        std::stable_sort(plne.begin(), plne.end(), [&](int a, int b) {
            return sestupne ? mensi(klice[size_t(b)], klice[size_t(a)]) : mensi(klice[size_t(a)], klice[size_t(b)]);
        });
    };

    switch (druh) {
    case Druh::nazev:
    case Druh::kolace: {
        const bool nazev = druh == Druh::nazev;
        const Klice_kolace klice(radky.size(), [&](size_t r) {
            // Titles are cleaned before keying; genres, directors and countries are keyed as they
            // stand.
            return nazev ? Upravit_pro_razeni(radky[r][s]) : radky[r][s];
        });
        // The key is the row index itself; the comparison looks up that row's collation key.
        seradit([&](int r) { return r; }, [&](int a, int b) { return klice.Mensi(size_t(a), size_t(b)); });
        break;
    }
    case Druh::cislo:
        // A rating that is not a number sorts as 0.
        seradit([&](int r) { return Cislo(radky[size_t(r)][s]).value_or(0.0); },
                [](double a, double b) { return a < b; });
        break;
    case Druh::znaky:
        seradit([&](int r) { return radky[size_t(r)][s]; },
                [](const QString& a, const QString& b) { return a < b; });
        break;
    case Druh::automaticky: {
        const QCollator kolace = Ceska_kolace();
        // Numbers sort before texts and among themselves by value.
        using Klic = std::variant<double, QCollatorSortKey>;
        seradit(
            [&](int r) -> Klic {
                const QString& t = radky[size_t(r)][s];
                if (auto c = Cislo(t))
                    return *c;
                return kolace.sortKey(t);
            },
            [](const Klic& a, const Klic& b) {
                // A number (index 0) is below any text (index 1); descending reverses this as
                // well, putting texts first.
                if (a.index() != b.index())
                    return a.index() < b.index();
                if (a.index() == 0)
                    return std::get<0>(a) < std::get<0>(b);
                return std::get<1>(a).compare(std::get<1>(b)) < 0;
            });
        break;
    }
    }
    plne.insert(plne.end(), prazdne.begin(), prazdne.end());
    return plne;
}
