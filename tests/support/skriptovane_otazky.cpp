/*
 * Each method records the program's question in zaznamy, then takes the front of the odpovedi
 * queue as its answer. Each kind of question has its own fallback for when the queue is empty, so
 * an unscripted question still gets recorded and then shows up when the test compares zaznamy or
 * Texty.
 */
#include "support/skriptovane_otazky.h"

namespace {
// An invalid QVariant tells the caller that the queue ran out, and each caller turns that into its
// own default.
QVariant Vzit(QList<QVariant>& odpovedi)
{
    return odpovedi.isEmpty() ? QVariant() : odpovedi.takeFirst();
}
}  // namespace

int Skriptovane_otazky::Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                                        const QStringList& nazvy_tlacitek, int vychozi_zruseni)
{
    zaznamy.append({QStringLiteral("zprava"), nazev_okna, text_zpravy, typ, Tlacitka::ok, nazvy_tlacitek, vychozi_zruseni, {}});
    const QVariant v = Vzit(odpovedi);
    // When no answer is left, it returns vychozi_zruseni exactly as passed in.
    return v.isValid() ? v.toInt() : vychozi_zruseni;
}

Odpoved Skriptovane_otazky::Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy typ, Tlacitka tlacitka)
{
    zaznamy.append({QStringLiteral("otazka"), nazev_okna, text, typ, tlacitka, {}, -1, {}});
    const QVariant v = Vzit(odpovedi);
    if (v.isValid())
        return v.value<Odpoved>();
    // When the queue is empty: Odpoved::ok for Tlacitka::ok, Odpoved::ne for Tlacitka::ano_ne, and
    // Odpoved::zrusit for any other set of buttons.
    return tlacitka == Tlacitka::ok ? Odpoved::ok : tlacitka == Tlacitka::ano_ne ? Odpoved::ne : Odpoved::zrusit;
}

QString Skriptovane_otazky::Soubor_k_otevreni(const QString& slozka, const QString& filtr)
{
    // The folder and the filter are joined with '|' into text, so a test checks both in one
    // string; an empty queue gives an empty path.
    zaznamy.append({QStringLiteral("otevrit"), QString(), slozka + u'|' + filtr, Typ_zpravy::zadna, Tlacitka::ok, {}, -1, {}});
    return Vzit(odpovedi).toString();
}

QString Skriptovane_otazky::Soubor_k_ulozeni(const QString& vychozi_cesta, const QString& filtr)
{
    zaznamy.append({QStringLiteral("ulozit"), QString(), vychozi_cesta + u'|' + filtr, Typ_zpravy::zadna, Tlacitka::ok, {}, -1, {}});
    return Vzit(odpovedi).toString();
}

QString Skriptovane_otazky::Slozka_k_vyberu(const QString& slozka, const QString& nazev, const QString& vyzva)
{
    zaznamy.append({QStringLiteral("slozka"), nazev, slozka, Typ_zpravy::zadna, Tlacitka::ok, {}, -1, vyzva});
    return Vzit(odpovedi).toString();
}

QStringList Skriptovane_otazky::Texty() const
{
    QStringList texty;
    for (const auto& z : zaznamy)
        texty << z.text;
    return texty;
}
