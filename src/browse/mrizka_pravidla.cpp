#include "browse/mrizka_pravidla.h"

#include "browse/umisteni_okna.h"
#include "nastaveni/nastaveni_programu.h"

#include <algorithm>

QString Zobrazeny_text(Sloupec s, const QString& t, bool zhlednuto_s_datem)
{
    switch (s) {
    case Sloupec::userRating: return {};  // drawn as stars
    case Sloupec::watched:
        if (!zhlednuto_s_datem || t.size() < 2)
            return QStringLiteral(" ");
        if (t.mid(4, 2) == u"00")
            return t.left(4);
        return t.mid(4, 2) + u'/' + t.left(4);
    case Sloupec::addedDate:
        if (t.size() < 2)
            return QStringLiteral(" ");
        return t.mid(6, 2) + u'/' + t.mid(4, 2) + u'/' + t.left(4);
    default: return t;
    }
}

int Zona_hodnoceni(int x)
{
    if (x < 8)
        return 0;
    if (x >= 106)
        return -1;
    return std::min(5, (x - 8) / 18 + 1);
}

Barva Prumerna_barva(Barva b)
{
    return Barva_rgb((Cervena(b) + 255) / 2, (Zelena(b) + 127) / 2, (Modra(b) + 127) / 2);
}

Barva Kontrastni_barva(Barva b)
{
    return 0.299 * Cervena(b) + 0.587 * Zelena(b) + 0.114 * Modra(b) < 127 ? bila : cerna;
}

namespace {
QString Procenta(const QString& hodnota)
{
    return hodnota.isEmpty() ? QStringLiteral("-") : hodnota + u'%';
}
}  // namespace

QString Napoveda_bunky(Sloupec s, const QString& t, const QString& druhe, const Nastaveni_programu& n, bool zahlavi)
{
    switch (s) {
    case Sloupec::title:
    case Sloupec::originalTitle:
    case Sloupec::genres:
    case Sloupec::director:
    case Sloupec::country:
    case Sloupec::length: return zahlavi ? QString() : t;
    case Sloupec::csfdRating:
    case Sloupec::imdbRating:
        if (zahlavi)
            return {};
        if (n.obe_hodnoceni)
            return t.isEmpty() ? QString() : t + u'%';
        return Procenta(t) + QStringLiteral(" (") + Procenta(druhe) + u')';
    case Sloupec::watched:
        if (n.zhlednuto_s_datem)
            return {};
        if (zahlavi)
            return QStringLiteral("Zhlédnuto");
        if (t.size() < 2)
            return QStringLiteral("-");
        return Zobrazeny_text(s, t, true);
    default: return +s >= +Sloupec::custom1 && !zahlavi ? t : QString();
    }
}

int Horni_radek_na_stred(int aktualni, int viditelnych, int pocet)
{
    if (pocet <= viditelnych)
        return -1;
    return std::clamp(aktualni - viditelnych / 2, 0, pocet - viditelnych);
}

Rozlozeni Spocitat_rozlozeni(const Nastaveni_programu& n, int sirka_klienta, bool postranni_lista)
{
    Rozlozeni r;
    int volitelne = 0;
    if (n.originalni_nazev)
        volitelne += 220;
    if (n.obe_hodnoceni)
        volitelne += 107;
    if (n.moje_hodnoceni)
        volitelne += 107;
    if (n.zhlednuto)
        volitelne += n.zhlednuto_s_datem ? 102 : 32;
    if (n.sloupec_pridano)
        volitelne += 62;
    for (bool b : {n.vlastni1, n.vlastni2, n.vlastni3, n.poznamka})
        if (b)
            volitelne += 100;
    const int lista = postranni_lista ? sirka_listy_hercu : 0;
    r.prirozena_sirka = 960 + volitelne + lista;

    const int prebytek = std::max(0, sirka_klienta - 944 - lista - volitelne);
    const int zakladni[5] = {220, 220, 160, 160, 167};
    const int textovych = n.originalni_nazev ? 5 : 4;
    int zbytek = prebytek % textovych;
    for (int c = 0; c < 5; ++c) {
        if (c == 1 && !n.originalni_nazev)
            continue;
        r.sirky_textu[c] = zakladni[c] + prebytek / textovych + (zbytek > 0 ? 1 : 0);
        if (zbytek > 0)
            --zbytek;
    }
    const int tlacitka[9] = {75, 50, 50, 50, 75, 75, 87, 75, 56};
    int zbytek_tlacitek = prebytek % 9;
    for (int t : tlacitka) {
        r.sirky_tlacitek << t + prebytek / 9 + (zbytek_tlacitek > 0 ? 1 : 0);
        if (zbytek_tlacitek > 0)
            --zbytek_tlacitek;
    }
    return r;
}
