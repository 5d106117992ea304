#include "list/razeni.h"

#include <QCollator>
#include <algorithm>
#include <variant>

namespace {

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

QCollator Ceska_kolace()
{
    QCollator kolace(QLocale(QLocale::Czech, QLocale::Czechia));
    kolace.setCaseSensitivity(Qt::CaseInsensitive);
    return kolace;
}

}  // namespace

QString Upravit_pro_razeni(const QString& nazev)
{
    // Most titles need no change: they are returned shared, without a copy.
    const auto uvozovka = [](QChar c) { return c == QChar(0x201E) || c == QChar(0x201C); };  // „ “
    qsizetype zacatek = 0;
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
    std::vector<int> plne, prazdne;
    plne.reserve(radky.size());
    for (size_t r = 0; r < radky.size(); ++r)
        (radky[r][s].isEmpty() ? prazdne : plne).push_back(int(r));

    // Keys are computed once per row; comparing precomputed keys keeps sorting 20 000 films quick.
    auto seradit = [&](auto klic, auto mensi) {
        using Klic = decltype(klic(0));
        std::vector<Klic> klice;
        klice.reserve(radky.size());
        for (size_t r = 0; r < radky.size(); ++r)
            klice.push_back(klic(int(r)));
        std::stable_sort(plne.begin(), plne.end(), [&](int a, int b) {
            return sestupne ? mensi(klice[size_t(b)], klice[size_t(a)]) : mensi(klice[size_t(a)], klice[size_t(b)]);
        });
    };

    switch (druh) {
    case Druh::nazev:
    case Druh::kolace: {
        const QCollator kolace = Ceska_kolace();
        seradit(
            [&](int r) {
                const QString& t = radky[size_t(r)][s];
                return kolace.sortKey(druh == Druh::nazev ? Upravit_pro_razeni(t) : t);
            },
            [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
        break;
    }
    case Druh::cislo:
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
