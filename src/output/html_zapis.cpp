#include "output/rtf.h"

QString Zapsat_html(const Formatovany_text& t)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><div style=\"white-space:pre-wrap\">");
    for (const Usek_textu& u : t.Useky()) {
        const Format_znaku& f = u.format;
        html += QStringLiteral("<span style=\"font-family:&quot;%1&quot;;font-size:%2pt")
                    .arg(QString(f.pismo).remove(u'"').remove(u'\\').toHtmlEscaped(), QString::number(f.velikost / 2.0));
        if (f.barva != Format_znaku::automaticka)
            html += QStringLiteral(";color:#%1").arg(f.barva, 6, 16, QChar(u'0'));
        if (f.tucne)
            html += QStringLiteral(";font-weight:bold");
        if (f.kurziva)
            html += QStringLiteral(";font-style:italic");
        if (f.podtrzeni)
            html += QStringLiteral(";text-decoration:underline");
        html += QStringLiteral("\">");
        html += u.text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
        html += QStringLiteral("</span>");
    }
    html += QStringLiteral("</div></body></html>");
    return html;
}
