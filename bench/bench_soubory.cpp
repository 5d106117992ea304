// The scan of watched folders and the search for files moved to a new place against
// `find TREE -type f`, and the file check of a big list against a plain stat of its paths, side
// by side on the same tree with a warm cache. The tree has 50 000 files in 5 000 folders (4 video
// files and 6 others in each, every name carrying its folder's number); 30 000 of its files
// belong to 20 000 films (10 000 with two files, 10 000 with one), the list the scan and the
// check are given, so the scan finds the other 10 000 video files. For the search the same films
// have their files in a folder that no longer exists, and all 30 000 are looked for in the tree.
#include "files/kontrola_souboru.h"
#include "files/nova_umisteni.h"
#include "files/prohledani.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "nastaveni/spravce_nastaveni.h"
#include "platforma/pripojna_mista.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

constexpr int slozek = 5000;
const char* const nazvy[] = {"film.mkv", "druhy.avi", "treti.mp4", "ctvrty.mkv", "obal.jpg",
                             "info.nfo", "titulky.srt", "popis.txt", "nahled.png", "zvuk.ac3"};

struct Strom {
    QTemporaryDir koren;
    QStringList soubory_filmu;  // 30 000 paths
    std::vector<Radek_filmu> filmy;
    std::vector<Radek_filmu> presunute;  // the same films with their files elsewhere before

    Strom()
    {
        QStringList vsechny;
        for (int s = 0; s < slozek; ++s) {
            // 50 folders of 100, each a folder of films.
            const QString slozka = koren.filePath(QStringLiteral("skupina%1/film%2").arg(s / 100).arg(s));
            QDir().mkpath(slozka);
            for (const char* n : nazvy) {
                QString nazev = QString::fromLatin1(n);
                const QString cesta = slozka + u'/' + nazev.insert(nazev.indexOf(u'.'), QString::number(s));
                QFile f(cesta);
                if (!f.open(QIODevice::WriteOnly))
                    qFatal("nelze vytvořit strom");
                vsechny << cesta;
            }
        }
        // Six of the ten files of every folder are attached; two video files of each are new.
        for (int i = 0; i < vsechny.size(); ++i)
            if (i % 10 < 2 || (i % 10 >= 4 && i % 10 < 8))
                soubory_filmu << vsechny[i];
        for (qsizetype i = 0; i < soubory_filmu.size();) {
            Radek_filmu r;
            r[Sloupec::title] = QStringLiteral("Film %1").arg(filmy.size());
            const int pocet = filmy.size() < 10000 ? 2 : 1;
            for (int k = 0; k < pocet; ++k)
                r[Sloupec::files] += Text_zaznamu(soubory_filmu[i++], 0) + u'|';
            filmy.push_back(r);
            r[Sloupec::files].replace(koren.path(), koren.path() + QStringLiteral("-stare"));
            presunute.push_back(r);
        }
    }
};

Strom& Strom_testu()
{
    static Strom s;
    return s;
}

void Find(benchmark::State& stav)
{
    const QString koren = Strom_testu().koren.path();
    for (auto _ : stav) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("find"), {koren, QStringLiteral("-type"), QStringLiteral("f")});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            stav.SkipWithError("find selhal");
    }
}

void Prohledani_sledovanych(benchmark::State& stav)
{
    Strom& strom = Strom_testu();
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.tabulka.Nahradit_radky(strom.filmy);
    seznam.sledovane_slozky = {strom.koren.path()};
    std::size_t nalezeno = 0;
    for (auto _ : stav) {
        // One index of the list's files per scan, as the program builds it.
        Disky disky;
        nalezeno = Prohledat_sledovane_slozky(seznam, disky).nalezene.size();
    }
    stav.counters["nalezeno"] = double(nalezeno);
}

void Stat(benchmark::State& stav)
{
    std::vector<QByteArray> cesty;
    for (const QString& c : Strom_testu().soubory_filmu)
        cesty.push_back(QFile::encodeName(c));
    for (auto _ : stav)
        for (const QByteArray& c : cesty) {
            struct stat s;
            benchmark::DoNotOptimize(::stat(c.constData(), &s));
        }
}

void Kontrola_seznamu(benchmark::State& stav)
{
    Strom& strom = Strom_testu();
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.tabulka.Nahradit_radky(strom.filmy);
    const Volby_kontroly volby{Pokud_neexistuje::odebrat_i_film, true};
    int ponechanych = 0;
    for (auto _ : stav) {
        Disky disky;
        ponechanych = int(Kontrola_souboru(seznam, *nastaveni, volby, nullptr, disky).ponechane.size());
    }
    if (seznam.Pocet_filmu() != int(strom.filmy.size()) || ponechanych != 0)
        stav.SkipWithError("kontrola něco změnila");
}

void Nova_umisteni(benchmark::State& stav)
{
    Strom& strom = Strom_testu();
    Spravce_nastaveni nastaveni;
    Seznam seznam(nastaveni);
    seznam.tabulka.Nahradit_radky(strom.presunute);
    qsizetype nalezeno = 0;
    for (auto _ : stav) {
        // As the dialog and kinotrax-cli umisteni do it: the rows of all films, then one search.
        QStringList polozky;
        for (const Radek_umisteni& r : Radky_umisteni(seznam, Filmy_k_umisteni(seznam)))
            polozky << r.polozka;
        const auto umisteni = Najit_umisteni(strom.koren.path(), polozky);
        nalezeno = umisteni ? polozky.size() - umisteni->count(QString()) : 0;
    }
    stav.counters["nalezeno"] = double(nalezeno);
    if (nalezeno != strom.soubory_filmu.size())
        stav.SkipWithError("hledání nenašlo všechny soubory");
}

}  // namespace

BENCHMARK(Find)->Unit(benchmark::kMillisecond);
BENCHMARK(Prohledani_sledovanych)->Unit(benchmark::kMillisecond);
BENCHMARK(Nova_umisteni)->Unit(benchmark::kMillisecond);
BENCHMARK(Stat)->Unit(benchmark::kMillisecond);
BENCHMARK(Kontrola_seznamu)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
