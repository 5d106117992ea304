#include "zaklad/barva.h"

#include <algorithm>
#include <cmath>

namespace {

double Slozka_jasu(int kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Relativni_jas(Barva b)
{
    return 0.2126 * Slozka_jasu(Cervena(b)) + 0.7152 * Slozka_jasu(Zelena(b)) + 0.0722 * Slozka_jasu(Modra(b));
}

Barva Smes(Barva od, Barva k, double podil)
{
    const auto kanal = [podil](int a, int b) { return int(std::lround(a + (b - a) * podil)); };
    return Barva_rgb(kanal(Cervena(od), Cervena(k)), kanal(Zelena(od), Zelena(k)), kanal(Modra(od), Modra(k)));
}

}  // namespace

double Kontrast(Barva a, Barva b)
{
    const double jas_a = Relativni_jas(a), jas_b = Relativni_jas(b);
    return (std::max(jas_a, jas_b) + 0.05) / (std::min(jas_a, jas_b) + 0.05);
}

Barva Citelna_barva(Barva barva, Barva pozadi, double minimum)
{
    if (Kontrast(barva, pozadi) >= minimum)
        return barva;
    // The contrast need not grow steadily on the way (a colour may pass the background's
    // brightness), so the mixes are tried in small steps; the first that reads is the nearest.
    constexpr int kroku = 64;
    for (int krok = 1; krok <= kroku; ++krok)
        for (Barva konec : {cerna, bila}) {
            const Barva smes = Smes(barva, konec, double(krok) / kroku);
            if (Kontrast(smes, pozadi) >= minimum)
                return smes;
        }
    return Kontrast(cerna, pozadi) >= Kontrast(bila, pozadi) ? cerna : bila;
}
