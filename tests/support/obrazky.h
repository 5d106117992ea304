#pragma once
// Small pictures for tests.

#include <QBuffer>
#include <QImage>

// The bytes of a 4 × 4 picture of one colour in `format` ("PNG", "JPG", …).
inline QByteArray Obrazek_ve_formatu(const char* format, const QColor& barva = Qt::blue)
{
    QImage obrazek(4, 4, QImage::Format_RGB32);
    obrazek.fill(barva);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    obrazek.save(&b, format);
    return data;
}

inline QByteArray Png(const QColor& barva = Qt::blue) { return Obrazek_ve_formatu("PNG", barva); }
