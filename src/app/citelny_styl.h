#pragma once
// Draws through a base style and makes plain to see what styles tend to draw faintly on some
// palettes: the edges of check boxes and radio buttons (ticked or not) and the keyboard focus.
// Colours come from the palette of what is drawn, so every palette gets its own readable ones.

#include <QProxyStyle>

class Citelny_styl : public QProxyStyle {
public:
    // Takes ownership of `zaklad`.
    explicit Citelny_styl(QStyle* zaklad);

    void drawPrimitive(PrimitiveElement prvek, const QStyleOption* volby, QPainter* p,
                       const QWidget* widget = nullptr) const override;
};
