#include "output/rtf.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Windows-1250 bytes of the characters it has beyond ASCII, for readers that know no \uN.
const std::unordered_map<char16_t, char>& Bajty_1250()
{
    // Built on first use. Each byte 128–255 is decoded alone. A byte that yields more than one
    // character, or only the replacement character, gets no entry, so its character falls back to
    // '?'.
    static const std::unordered_map<char16_t, char> bajty = [] {
        std::unordered_map<char16_t, char> b;
        QStringDecoder dekoder("windows-1250");
        for (int i = 128; i < 256; ++i) {
            const char bajt = char(i);
            const QString z = dekoder.decode(QByteArrayView(&bajt, 1));
            if (z.size() == 1 && z[0] != QChar::ReplacementCharacter)
                b.emplace(z[0].unicode(), bajt);
        }
        return b;
    }();
    return bajty;
}

void Zapsat_text(QByteArray& rtf, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    const auto& bajty = Bajty_1250();
    for (qsizetype i = 0; i < text.size();) {
        // Plain ASCII goes over in one piece.
        qsizetype konec = i;
        // The run stops at a control character, at anything beyond ASCII, or at one of the three
        // RTF special characters; each of those is handled singly below.
        while (konec < text.size()) {
            const char16_t z = text[konec].unicode();
            if (z < 0x20 || z >= 0x80 || z == u'\\' || z == u'{' || z == u'}')
                break;
            ++konec;
        }
        if (konec > i) {
            rtf += QStringView(text).mid(i, konec - i).toLatin1();
            i = konec;
            continue;
        }
        // Control characters other than newline and tab match no branch and are written as
        // nothing. The \r of a CRLF therefore disappears, and the \n alone becomes \par.
        const char16_t z = text[i++].unicode();
        if (z == u'\n') {
            rtf += "\\par\n";
        } else if (z == u'\t') {
            rtf += "\\tab ";
        } else if (z == u'\\' || z == u'{' || z == u'}') {
            rtf += '\\';
            rtf += char(z);
        } else if (z >= 0x80) {
            rtf += "\\u";
            rtf += QByteArray::number(qint16(z));
            const auto b = bajty.find(z);
            if (b == bajty.end()) {
                rtf += '?';
            } else {
                rtf += "\\'";
                rtf += hex[uchar(b->second) >> 4];
                rtf += hex[uchar(b->second) & 15];
            }
        }
    }
}

}  // namespace

QByteArray Zapsat_rtf(const Formatovany_text& t)
{
    // The default font first, so that \deff0 names it.
    QStringList pisma{Format_znaku().pismo};
    std::vector<quint32> barvy;
    for (const Usek_textu& u : t.Useky()) {
        if (!pisma.contains(u.format.pismo))
            pisma << u.format.pismo;
        if (u.format.barva != Format_znaku::automaticka && std::find(barvy.begin(), barvy.end(), u.format.barva) == barvy.end())
            barvy.push_back(u.format.barva);
    }

    qsizetype delka = 0;
    for (const Usek_textu& u : t.Useky())
        delka += u.text.size() + 40;
    QByteArray rtf;
    // A rough size: each segment's text plus 40 bytes of control words, a quarter more for
    // escapes, and 1000 for the tables. Three segments of 100 characters give 420 + 105 + 1000 =
    // 1525 bytes.
    rtf.reserve(delka + delka / 4 + 1000);
    rtf += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
    for (qsizetype f = 0; f < pisma.size(); ++f) {
        rtf += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset238 ";
        // A semicolon ends a font table entry, so it is removed from the name.
        Zapsat_text(rtf, QString(pisma[f]).remove(u';'));
        rtf += ";}";
    }
    rtf += "}\n{\\colortbl;";
    for (quint32 b : barvy)
        rtf += "\\red" + QByteArray::number(b >> 16 & 255) + "\\green" + QByteArray::number(b >> 8 & 255) + "\\blue" +
               QByteArray::number(b & 255) + ';';
    rtf += "}\n\\pard";
    // A copy repeats a few formats many times; each one's control words are made once.
    std::vector<std::pair<Format_znaku, QByteArray>> slova;
    // Every segment's font and non-automatic colour was collected above, so indexOf and find
    // always succeed here; colour indexes start at 1 because the table opens with an empty
    // automatic entry. The returned reference points into slova and is used before the next call,
    // whose emplace_back may move the elements.
    auto slova_formatu = [&](const Format_znaku& f) -> const QByteArray& {
        for (const auto& [format, s] : slova)
            if (format == f)
                return s;
        QByteArray s = "\\plain\\f" + QByteArray::number(pisma.indexOf(f.pismo)) + "\\fs" + QByteArray::number(f.velikost);
        if (f.barva != Format_znaku::automaticka)
            s += "\\cf" + QByteArray::number(std::find(barvy.begin(), barvy.end(), f.barva) - barvy.begin() + 1);
        if (f.tucne)
            s += "\\b";
        if (f.kurziva)
            s += "\\i";
        if (f.podtrzeni)
            s += "\\ul";
        s += ' ';
        return slova.emplace_back(f, s).second;
    };
    for (const Usek_textu& u : t.Useky()) {
        rtf += slova_formatu(u.format);
        Zapsat_text(rtf, u.text);
    }
    rtf += "}\n";
    return rtf;
}
