#pragma once
// Reading a printed PDF back with poppler's tools (Debian poppler-utils), which we did not write.

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The text of one page, white space removed (pdftotext spaces drawn text its own way).
inline QString Text_strany_pdf(const QString& pdf, int strana)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {"-f", QString::number(strana), "-l", QString::number(strana), pdf, "-"});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The number of pages, 0 when the file is no PDF.
inline int Pocet_stran_pdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
