/*
 * Works out the main window's starting size from the saved settings and places windows on the
 * screen. Na_obrazovce is the clamp that every placing function ends in, so each result lies on
 * the screen.
 */
#include "browse/umisteni_okna.h"

#include "nastaveni/nastaveni_programu.h"

#include <algorithm>

QSize Velikost_okna(const Nastaveni_programu& n, QSize nejmensi, QSize obrazovka)
{
    const int navrzena_sirka = navrzena_velikost_okna.width() - (n.herci_s_fotkami ? 0 : sirka_listy_hercu);
    QSize velikost(navrzena_sirka, navrzena_velikost_okna.height());
    if (n.pamatovat_velikost)
        velikost = {n.velikost_x > 1083 ? n.velikost_x - 12 : navrzena_sirka, std::max(n.velikost_y, 560)};
    // The maximum is applied first and the screen limit last, so on a small screen the screen size
    // wins over `nejmensi`.
    return velikost.expandedTo(nejmensi).boundedTo(obrazovka);
}

QPoint Na_stred(QSize okno, const QRect& obrazovka)
{
    const QPoint stred(obrazovka.left() + (obrazovka.width() - okno.width()) / 2,
                       obrazovka.top() + (obrazovka.height() - okno.height()) / 2);
    return Na_obrazovce(QRect(stred, okno), obrazovka);
}

QPoint Na_obrazovce(const QRect& okno, const QRect& obrazovka)
{
    // A QRect's right() is left + width - 1, hence the + 1. std::max is applied last, so a window
    // wider than the screen ends at the screen's left edge.
    const int x = std::max(obrazovka.left(), std::min(okno.left(), obrazovka.right() + 1 - okno.width()));
    const int y = std::max(obrazovka.top(), std::min(okno.top(), obrazovka.bottom() + 1 - okno.height()));
    return {x, y};
}

QPoint Mimo_okno(const QRect& okno, const QRect& prekazka, const QRect& obrazovka)
{
    if (!okno.intersects(prekazka))
        return Na_obrazovce(okno, obrazovka);
    // This checks whether the window fits between the obstacle's bottom and the screen's bottom.
    // If it does not, the window goes above the obstacle and keeps its own left.
    const bool dole_misto = prekazka.bottom() + 1 + okno.height() <= obrazovka.bottom() + 1;
    const QPoint kde(okno.left(), dole_misto ? prekazka.bottom() + 1 : prekazka.top() - okno.height());
    return Na_obrazovce(QRect(kde, okno.size()), obrazovka);
}

QPoint U_bunky(const QRect& bunka, QSize okno, const QRect& obrazovka)
{
    return Mimo_okno(QRect(bunka.topLeft(), okno), bunka, obrazovka);
}
