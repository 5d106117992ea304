#pragma once
// Measuring how tall a paragraph of the printed page is: the text word-wrapped in Arial 7 pt (the
// metric-compatible Liberation Sans where Arial is missing) at 96 dpi. Word widths are kept, so
// a long list measures each distinct word once. One object per thread; no window is needed.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>

// The font `rodina` at `bodu` points; where the system lacks it, its metric-compatible `nahrada`.
QFont Pismo_s_nahradou(const QString& rodina, const QString& nahrada, qreal bodu);
// Arial 7 pt, Liberation Sans in its place.
QFont Pismo_tisku();

class Mereni_textu {
public:
    Mereni_textu();

    // The height in px of `predpona` followed by `text` broken into lines at blanks so that no
    // line is wider than `sirka` px (a single word wider than that takes as many lines as it
    // needs); 0 for no text. A prefix ends between words.
    int Vyska(QStringView text, qreal sirka, QStringView predpona = {}) const;
    // The height of one line.
    qreal Vyska_radku() const { return metriky.height(); }

private:
    qreal Sirka_slova(QStringView slovo) const;

    QImage platno;  // a 96 dpi device, so the size does not depend on the screen
    QFontMetricsF metriky;
    qreal mezera;
    mutable QHash<QString, qreal> sirky;
};
