/*
 * Writes Formatovany_text as an HTML document for the clipboard. Each run becomes a span with an
 * inline style, inside a pre-wrap div that keeps spaces. Styles are built once per distinct format
 * and reused for later runs.
 */
#include "output/rtf.h"

#include <utility>
#include <vector>

QString Zapsat_html(const Formatovany_text& t)
{
    // A size guess: each run's text plus about 120 characters of span markup, and 200 more for the
    // frame.
    qsizetype delka = 0;
    for (const Usek_textu& u : t.Useky())
        delka += u.text.size() + 120;
    QString html;
    html.reserve(delka + 200);
    html += QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><div style=\"white-space:pre-wrap\">");
    // A copy repeats a few formats many times; each one's style is made once.
    std::vector<std::pair<Format_znaku, QString>> styly;
    auto styl = [&styly](const Format_znaku& f) -> const QString& {
        for (const auto& [format, text] : styly)
            if (format == f)
                return text;
        // Quotes and backslashes are removed from the family name so it cannot end the CSS string;
        // the rest is HTML-escaped.
        QString s = QStringLiteral("<span style=\"font-family:&quot;") +
                    QString(f.pismo).remove(u'"').remove(u'\\').toHtmlEscaped() + QStringLiteral("&quot;;font-size:") +
                    QString::number(f.velikost / 2.0) + QStringLiteral("pt");
        if (f.barva != Format_znaku::automaticka)
            s += QStringLiteral(";color:#%1").arg(f.barva, 6, 16, QChar(u'0'));
        if (f.tucne)
            s += QStringLiteral(";font-weight:bold");
        if (f.kurziva)
            s += QStringLiteral(";font-style:italic");
        if (f.podtrzeni)
            s += QStringLiteral(";text-decoration:underline");
        s += QStringLiteral("\">");
        // The new style is stored so a later run with an equal format finds it in the loop above.
        return styly.emplace_back(f, s).second;
    };
    for (const Usek_textu& u : t.Useky()) {
        html += styl(u.format);
        // Characters are escaped one at a time, and "\n" becomes <br> so line breaks survive in
        // readers that ignore pre-wrap.
        for (const QChar z : u.text) {
            switch (z.unicode()) {
            case u'<': html += QStringLiteral("&lt;"); break;
            case u'>': html += QStringLiteral("&gt;"); break;
            case u'&': html += QStringLiteral("&amp;"); break;
            case u'"': html += QStringLiteral("&quot;"); break;
            case u'\n': html += QStringLiteral("<br>"); break;
            default: html += z;
            }
        }
        html += QStringLiteral("</span>");
    }
    html += QStringLiteral("</div></body></html>");
    return html;
}
