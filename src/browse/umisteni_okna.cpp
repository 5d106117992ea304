#include "browse/umisteni_okna.h"

#include "nastaveni/nastaveni_programu.h"

#include <algorithm>

QSize Velikost_okna(const Nastaveni_programu& n, int vyska_obrazovky)
{
    const int navrzena_sirka = navrzena_velikost_okna.width() - (n.herci_s_fotkami ? 0 : sirka_listy_hercu);
    if (!n.pamatovat_velikost)
        return {navrzena_sirka, navrzena_velikost_okna.height()};
    const int sirka = n.velikost_x > 1083 ? n.velikost_x - 12 : navrzena_sirka;
    return {sirka, std::min(std::max(n.velikost_y, 560), vyska_obrazovky)};
}
