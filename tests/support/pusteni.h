#pragma once
// Drags files onto a widget and drops them there, as a file manager would.

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

inline void Pustit(QWidget* cil, const QStringList& soubory)
{
    QMimeData mime;
    QList<QUrl> adresy;
    for (const QString& s : soubory)
        adresy << QUrl::fromLocalFile(s);
    mime.setUrls(adresy);
    QDragEnterEvent vstup(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cil, &vstup);
    QDropEvent pust(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cil, &pust);
}
