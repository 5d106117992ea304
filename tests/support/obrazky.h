#pragma once
// Small pictures for tests.

#include <QBuffer>
#include <QImage>

// The bytes of a 4 × 4 PNG of one colour.
inline QByteArray Png(const QColor& barva = Qt::blue)
{
    QImage obrazek(4, 4, QImage::Format_RGB32);
    obrazek.fill(barva);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    obrazek.save(&b, "PNG");
    return data;
}
