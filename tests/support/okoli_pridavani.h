#pragma once
// The add dialog's rows over an empty list, with a folder for the files a test adds and the
// scripted answerer for the questions they ask.

#include "fetch/pridavani.h"
#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/skriptovane_otazky.h"

#include <QTemporaryDir>

#include <map>

struct Okoli_pridavani {
    // `velikost_souboru`: the size of the files the test makes, as the films' entries give it.
    explicit Okoli_pridavani(qint64 velikost_souboru) : velikost_souboru(velikost_souboru) {}

    QString Cesta(const QString& relativni) const { return slozka.path() + u'/' + relativni; }
    // A film row owning the given files (paths in the folder).
    void Film(const QString& nazev, const QStringList& soubory)
    {
        Radek_filmu r;
        r[Sloupec::title] = nazev;
        for (const QString& s : soubory)
            r[Sloupec::files] += Text_zaznamu(Cesta(s), velikost_souboru) + u'|';
        seznam.tabulka.Pridat_radek(r);
    }
    // Films from "file=film" items, each film owning its files.
    void Filmy(const QStringList& soubory_filmu)
    {
        std::map<QString, QStringList> filmy;
        for (const QString& v : soubory_filmu)
            filmy[v.section(u'=', 1)] << v.section(u'=', 0, 0);
        for (const auto& [film, jeho] : filmy)
            Film(film, jeho);
    }

    // The rows of the add dialog's table that carry the mark.
    QList<int> Oznacene() const
    {
        QList<int> r;
        for (int i = 0; i < p.Pocet_radku(); ++i)
            if (p.Oznaceny(i))
                r << i;
        return r;
    }

    const qint64 velikost_souboru;
    QTemporaryDir slozka;
    Spravce_nastaveni nastaveni;
    Seznam seznam{nastaveni};
    Pridavani p{seznam, *nastaveni};
    Skriptovane_otazky otazky;
};
