#pragma once
// The rich-text files of the clipboard templates (RTF) and the forms the clipboard takes.
// The reader knows the subset a template needs: the font and colour tables, font, size, colour,
// bold, italic, underline, paragraphs and line breaks, \uN escapes with their fallbacks and
// \'xx code-page escapes. Every other group and control word is passed over, never shown.

#include "output/formatovany_text.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The text of an RTF file; none, with the reason in `chyba`, when the data is no RTF, ends
// before its groups close or nests its groups deeper than any word processor writes them.
std::optional<Formatovany_text> Precist_rtf(const QByteArray& data, QString* chyba = nullptr);

// An RTF document of the text (Windows-1250 with \uN escapes for the rest).
QByteArray Zapsat_rtf(const Formatovany_text& t);

// An HTML document of the text, each line a paragraph of its own.
QString Zapsat_html(const Formatovany_text& t);
