/*
 * Converts between a QTextDocument in a rich-text editor and Formatovany_text. Nastavit_dokument
 * writes each run with its character format. Text_dokumentu reads the fragments back, turning
 * breaks into "\n". Because the writer inserts "\n" as paragraph breaks and the reader emits one
 * only between blocks, a text survives a round trip.
 */
#include "output/dokument_sablony.h"

#include "output/mereni_textu.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

Format_znaku Format(const QTextCharFormat& f)
{
    const QFont pismo = f.font();
    Format_znaku z;
    z.pismo = pismo.family();
    // Point size is stored in half-points: 11 pt becomes 22, and 10.5 pt becomes 21.
    z.velikost = qRound(pismo.pointSizeF() * 2);
    if (f.foreground().style() != Qt::NoBrush)
        z.barva = f.foreground().color().rgb() & 0xFFFFFF;
    z.tucne = pismo.bold();
    z.kurziva = pismo.italic();
    z.podtrzeni = pismo.underline();
    return z;
}

QTextCharFormat Format_editoru(const Format_znaku& z)
{
    QTextCharFormat f;
    f.setFontFamilies({z.pismo});
    // Half-points back to points: 22 becomes 11.0.
    f.setFontPointSize(z.velikost / 2.0);
    if (z.barva != Format_znaku::automaticka)
        f.setForeground(QColor::fromRgb(z.barva));
    f.setFontWeight(z.tucne ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.kurziva);
    f.setFontUnderline(z.podtrzeni);
    return f;
}

}  // namespace

QFont Pismo_sablony()
{
    return Pismo_s_nahradou(QStringLiteral("Calibri"), QStringLiteral("Carlito"), 11);
}

void Nastavit_dokument(QTextDocument* d, const Formatovany_text& t)
{
    // The default font is set after clearing, so text without an explicit family still shows in
    // the template font.
    d->clear();
    d->setDefaultFont(Pismo_sablony());
    QTextCursor k(d);
    // The cursor's own format is the default one, so typing into an empty document uses the
    // template's default format and not Qt's.
    k.setCharFormat(Format_editoru(Format_znaku()));
    for (const Usek_textu& u : t.Useky())
        k.insertText(u.text, Format_editoru(u.format));
}

Formatovany_text Text_dokumentu(const QTextDocument* d)
{
    Formatovany_text t;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        // A line break inside a paragraph is a line break too.
        for (auto i = b.begin(); !i.atEnd(); ++i)
            t.Pridat(i.fragment().text().replace(QChar::LineSeparator, u'\n'), Format(i.fragment().charFormat()));
        // The paragraph break carries its format as the next paragraph's own.
        if (b.next().isValid())
            t.Pridat(QStringLiteral("\n"), Format(b.next().charFormat()));
    }
    return t;
}
