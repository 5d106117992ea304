#include "output/mereni_textu.h"

#include <QFontDatabase>
#include <cmath>

namespace {

QImage Platno_96_dpi()
{
    QImage i(1, 1, QImage::Format_RGB32);
    constexpr int bodu_na_metr = 3780;  // 96 dpi
    i.setDotsPerMeterX(bodu_na_metr);
    i.setDotsPerMeterY(bodu_na_metr);
    return i;
}

}  // namespace

QFont Pismo_s_nahradou(const QString& rodina, const QString& nahrada, qreal bodu)
{
    if (!QFontDatabase::hasFamily(rodina))
        QFont::insertSubstitution(rodina, nahrada);
    QFont f(rodina);
    f.setPointSizeF(bodu);
    return f;
}

QFont Pismo_tisku()
{
    return Pismo_s_nahradou(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), 7);
}

Mereni_textu::Mereni_textu()
    : platno(Platno_96_dpi()), metriky(Pismo_tisku(), &platno), mezera(metriky.horizontalAdvance(QLatin1Char(' ')))
{
}

qreal Mereni_textu::Sirka_slova(QStringView slovo) const
{
    // Looked up through a view of the text, so a word met again costs no copy.
    const auto i = sirky.constFind(QString::fromRawData(slovo.data(), slovo.size()));
    if (i != sirky.cend())
        return *i;
    const QString s = slovo.toString();
    return *sirky.insert(s, metriky.horizontalAdvance(s));
}

int Mereni_textu::Vyska(QStringView text, qreal sirka, QStringView predpona) const
{
    int radku = 0;
    qreal radek = 0;  // the width of the line being filled
    bool prazdny = true;
    for (QStringView cast : {predpona, text}) {
        for (QStringView slovo : cast.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qreal s = Sirka_slova(slovo);
            if (!prazdny && radek + mezera + s <= sirka) {
                radek += mezera + s;
                continue;
            }
            // The word starts a line; one too wide for any line runs over as many as it fills.
            const int celych = s > sirka ? int(std::ceil(s / sirka)) : 1;
            radku += celych;
            radek = s - (celych - 1) * sirka;
            prazdny = false;
        }
    }
    return int(std::ceil(radku * metriky.height()));
}
