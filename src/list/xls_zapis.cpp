// BIFF8 records of a workbook with one worksheet of text cells.
#include "list/xls_biff8.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <vector>

namespace xls::biff8 {

namespace {

constexpr quint16 xf_bunky = 15;

void U8(QByteArray& b, quint8 v)
{
    b.append(char(v));
}

void U16(QByteArray& b, quint16 v)
{
    const char c[2] = {char(v & 0xFF), char(v >> 8)};
    b.append(c, 2);
}

void U32(QByteArray& b, quint32 v)
{
    const char c[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    b.append(c, 4);
}

void Zapsat32(char* kam, quint32 v)
{
    kam[0] = char(v & 0xFF);
    kam[1] = char((v >> 8) & 0xFF);
    kam[2] = char((v >> 16) & 0xFF);
    kam[3] = char(v >> 24);
}

void Utf16(QByteArray& b, const QChar* znaky, qsizetype pocet)
{
    if constexpr (std::endian::native == std::endian::little) {
        b.append(reinterpret_cast<const char*>(znaky), pocet * 2);
    } else {
        for (qsizetype i = 0; i < pocet; ++i)
            U16(b, znaky[i].unicode());
    }
}

// Records as they are made: gathered in a buffer that goes out in whole records once it is large,
// or, without `zapsat`, only measured.
class Vystup_zaznamu {
public:
    Vystup_zaznamu(qint64 pozice, const Zapis_kusu* zapsat) : pred_(pozice), zapsat_(zapsat)
    {
        b.reserve(kus + max_dat + 4);
    }

    QByteArray b;
    // Where the stream is, the buffer included.
    qint64 Pozice() const { return pred_ + b.size(); }
    // Between records only.
    void Mezi_zaznamy()
    {
        if (b.size() >= kus)
            Odeslat();
    }
    bool Odeslat()
    {
        v_poradku_ = v_poradku_ && (!zapsat_ || (*zapsat_)(b.constData(), b.size()));
        pred_ += b.size();
        b.resize(0);
        return v_poradku_;
    }

private:
    static constexpr qsizetype kus = 256 * 1024;
    qint64 pred_;
    const Zapis_kusu* zapsat_;
    bool v_poradku_ = true;
};

// A record whose length is filled in when the next one starts.
class Rozepsany_zaznam {
public:
    explicit Rozepsany_zaznam(Vystup_zaznamu& v) : v_(v), b_(v.b) {}

    void Zacit(quint16 typ)
    {
        Uzavrit();
        v_.Mezi_zaznamy();
        zacatek_ = b_.size();
        U16(b_, typ);
        U16(b_, 0);
    }
    void Uzavrit()
    {
        if (zacatek_ < 0)
            return;
        const qsizetype delka = b_.size() - zacatek_ - 4;
        b_[zacatek_ + 2] = char(delka & 0xFF);
        b_[zacatek_ + 3] = char(delka >> 8);
        zacatek_ = -1;
    }
    int Volno() const { return max_dat - int(b_.size() - zacatek_ - 4); }
    // Offset inside the current record, its header included (what EXTSST wants).
    quint16 V_zaznamu() const { return quint16(b_.size() - zacatek_); }

private:
    Vystup_zaznamu& v_;
    QByteArray& b_;
    qsizetype zacatek_ = -1;
};

void Bof(QByteArray& b, quint16 druh)
{
    U16(b, zaznam_bof);
    U16(b, 16);
    U16(b, 0x0600);  // BIFF8
    U16(b, druh);
    U16(b, 0x0DBB);  // build and year of the Excel 97 that first wrote BIFF8
    U16(b, 0x07CC);
    U32(b, 0);
    U32(b, 0x06);
}

void Eof(QByteArray& b)
{
    U16(b, zaznam_eof);
    U16(b, 0);
}

void Font(QByteArray& b)
{
    static const QString nazev = QStringLiteral("Arial");
    U16(b, zaznam_font);
    U16(b, quint16(16 + nazev.size() * 2));
    U16(b, 200);     // 10 points
    U16(b, 0);       // no attributes
    U16(b, 0x7FFF);  // automatic colour
    U16(b, 400);     // normal weight
    U16(b, 0);       // no super/subscript
    U8(b, 0);        // no underline
    U8(b, 0);        // family
    U8(b, 0);        // character set
    U8(b, 0);
    U8(b, quint8(nazev.size()));
    U8(b, 1);  // UTF-16
    Utf16(b, nazev.constData(), nazev.size());
}

void Xf(QByteArray& b, quint16 font, bool stylu, quint8 atributy)
{
    U16(b, zaznam_xf);
    U16(b, 20);
    U16(b, font);
    U16(b, 0);                         // number format "General"
    U16(b, stylu ? 0xFFF5 : 0x0001);   // locked; a style XF has no parent, a cell XF has style 0
    U8(b, 0x20);                       // aligned to the bottom
    U8(b, 0);
    U8(b, 0);
    U8(b, atributy);
    U32(b, 0);  // no borders
    U32(b, 0);
    U16(b, 0x20C0);  // default pattern colours
}

void Globalni_zahlavi(QByteArray& b)
{
    Bof(b, 0x0005);

    U16(b, zaznam_codepage);
    U16(b, 2);
    U16(b, 1200);  // UTF-16

    U16(b, zaznam_window1);
    U16(b, 18);
    U16(b, 0);
    U16(b, 0);
    U16(b, 0x3A5C);
    U16(b, 0x23BE);
    U16(b, 0x0038);  // scroll bars and sheet tabs shown
    U16(b, 0);       // first sheet active
    U16(b, 0);
    U16(b, 1);       // one sheet selected
    U16(b, 600);     // tab bar width

    for (int i = 0; i < 4; ++i)
        Font(b);

    // The 15 style XFs Excel expects before any cell XF; font 4 does not exist in BIFF, so
    // fonts 1 and 2 stand in for the built-in heading styles.
    Xf(b, 0, true, 0x00);
    for (quint16 font : {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        Xf(b, font, true, 0xF4);
    Xf(b, 0, false, 0x00);

    U16(b, zaznam_style);
    U16(b, 4);
    U16(b, 0x8000);  // built-in style of XF 0
    U8(b, 0);        // "Normal"
    U8(b, 0xFF);
}

// Shared strings, split into CONTINUE records at max_dat bytes; EXTSST gets where every
// v_kosi-th string starts. Then the end of the globals.
bool Zapsat_sst(Vystup_zaznamu& v, const std::vector<QString>& retezce, quint32 odkazu)
{
    const quint32 pocet = quint32(retezce.size());
    const quint32 v_kosi = std::max<quint32>(8, (pocet + 127) / 128);
    std::vector<std::pair<quint32, quint16>> kose;
    kose.reserve((pocet + v_kosi - 1) / v_kosi);

    QByteArray& b = v.b;
    Rozepsany_zaznam z(v);
    z.Zacit(zaznam_sst);
    U32(b, odkazu);
    U32(b, pocet);
    // Characters of a string in a CONTINUE record (after the repeated flags byte), and in a fresh
    // record followed by one CONTINUE record, less one for a surrogate pair kept whole.
    constexpr qsizetype v_pokracovani = (max_dat - 1) / 2;
    constexpr qsizetype ve_dvou_zaznamech = (max_dat - 3) / 2 + v_pokracovani - 1;
    for (quint32 i = 0; i < pocet; ++i) {
        const QString& s = retezce[i];
        const qsizetype znaku = s.size();
        // A string header never straddles records. A string that would run over two record
        // boundaries from here but over one from a fresh record starts a fresh record: readers
        // built on freexl follow a string into one CONTINUE record only.
        const qsizetype odsud = (z.Volno() - 3) / 2 + v_pokracovani - 1;
        if (z.Volno() < 7 || (znaku > odsud && znaku <= ve_dvou_zaznamech))
            z.Zacit(zaznam_continue);
        if (i % v_kosi == 0)
            kose.emplace_back(quint32(v.Pozice()), z.V_zaznamu());
        U16(b, quint16(znaku));
        U8(b, 1);
        qsizetype hotovo = 0;
        for (;;) {
            qsizetype kus = std::min<qsizetype>(znaku - hotovo, z.Volno() / 2);
            // Readers decode each piece alone, so a surrogate pair stays in one piece.
            if (kus > 0 && hotovo + kus < znaku && s.at(hotovo + kus - 1).isHighSurrogate())
                --kus;
            Utf16(b, s.constData() + hotovo, kus);
            hotovo += kus;
            if (hotovo == znaku)
                break;
            z.Zacit(zaznam_continue);
            U8(b, 1);  // the continued piece repeats the flags byte
        }
    }
    z.Uzavrit();

    U16(b, zaznam_extsst);
    U16(b, quint16(2 + 8 * kose.size()));
    U16(b, quint16(v_kosi));
    for (const auto& [pozice, v_zaznamu] : kose) {
        U32(b, pozice);
        U16(b, v_zaznamu);
        U16(b, 0);
    }
    Eof(b);
    return v.Odeslat();
}

// A cell text as BIFF8 can hold it: longer texts are cut at 32 767 characters (never inside a
// surrogate pair), since a longer string would make a file Excel refuses.
QString Text_bunky(const QString& text)
{
    if (text.size() <= max_znaku_bunky)
        return text;
    qsizetype delka = max_znaku_bunky;
    if (text.at(delka - 1).isHighSurrogate())
        --delka;
    return text.left(delka);
}

}  // namespace

void Sestavit(const QVector<QStringList>& radky, int pocet_sloupcu, Proud& proud)
{
    const int pocet_radku = int(radky.size());
    pocet_sloupcu = std::max(0, pocet_sloupcu);

    // The sheet first: its cells number the shared strings in order of first use.
    QByteArray& l = proud.list;
    l.clear();
    l.reserve(64 + qsizetype(pocet_radku) * pocet_sloupcu * 14);
    Bof(l, 0x0010);
    U16(l, zaznam_dimensions);
    U16(l, 14);
    U32(l, 0);
    U32(l, quint32(pocet_radku));
    U16(l, 0);
    U16(l, quint16(pocet_sloupcu));
    U16(l, 0);

    // Short texts (genres, countries, years, ratings) repeat and are stored once; the long ones
    // (plots, actors, files) hardly ever do and are not worth hashing.
    constexpr qsizetype nejdelsi_sdileny = 64;
    QHash<QString, quint32> indexy;
    std::vector<QString>& retezce = proud.retezce;
    retezce.clear();
    quint32 odkazu = 0;
    for (int r = 0; r < pocet_radku; ++r) {
        const QStringList& radek = radky[r];
        int sloupcu = std::min(pocet_sloupcu, int(radek.size()));
        while (sloupcu > 0 && radek[sloupcu - 1].isEmpty())
            --sloupcu;
        int prvni = 0;
        while (prvni < sloupcu && radek[prvni].isEmpty())
            ++prvni;
        if (prvni == sloupcu)
            continue;
        // The row's first and last cell: a reader can tell from them that no cell went missing.
        U16(l, zaznam_row);
        U16(l, 16);
        U16(l, quint16(r));
        U16(l, quint16(prvni));
        U16(l, quint16(sloupcu));
        U16(l, 0x00FF);  // the default height
        U32(l, 0);
        U32(l, 0x0100u | quint32(xf_bunky) << 16);  // the default format, row height not changed
        for (int c = prvni; c < sloupcu; ++c) {
            const QString& text = radek[c];
            if (text.isEmpty())
                continue;
            quint32 index = quint32(retezce.size());
            if (text.size() > nejdelsi_sdileny) {
                retezce.push_back(Text_bunky(text));
            } else if (const auto it = indexy.constFind(text); it != indexy.constEnd()) {
                index = it.value();
            } else {
                retezce.push_back(text);
                indexy.insert(text, index);
            }
            ++odkazu;
            l.resize(l.size() + 14);
            char* p = l.data() + l.size() - 14;
            p[0] = char(zaznam_labelsst & 0xFF);
            p[1] = char(zaznam_labelsst >> 8);
            p[2] = 10;
            p[3] = 0;
            p[4] = char(r & 0xFF);
            p[5] = char(r >> 8);
            p[6] = char(c);
            p[7] = 0;
            p[8] = char(xf_bunky);
            p[9] = 0;
            Zapsat32(p + 10, index);
        }
    }
    indexy = {};
    proud.odkazu = odkazu;

    U16(l, zaznam_window2);
    U16(l, 18);
    U16(l, 0x06B6);  // grid, headers, zeros, outline symbols; the sheet selected and shown
    U16(l, 0);
    U16(l, 0);
    U16(l, 0x40);  // automatic grid colour
    U16(l, 0);
    U16(l, 0);
    U16(l, 0);
    U16(l, 0);
    U16(l, 0);
    Eof(l);

    QByteArray& g = proud.zacatek_globalnich;
    g.clear();
    Globalni_zahlavi(g);

    static const QString nazev_listu = QStringLiteral("List1");
    U16(g, zaznam_boundsheet);
    U16(g, quint16(8 + nazev_listu.size() * 2));
    const qsizetype pozice_listu = g.size();
    U32(g, 0);  // the sheet's offset, known once the globals are measured
    U8(g, 0);   // visible
    U8(g, 0);   // worksheet
    U8(g, quint8(nazev_listu.size()));
    U8(g, 1);
    Utf16(g, nazev_listu.constData(), nazev_listu.size());

    Vystup_zaznamu mereni(g.size(), nullptr);
    Zapsat_sst(mereni, retezce, odkazu);
    Zapsat32(g.data() + pozice_listu, quint32(mereni.Pozice()));

    // A stream under 4 096 bytes would go to the compound file's mini-stream, which some
    // readers handle badly; zeros after the last EOF are ignored.
    const qint64 celkem = mereni.Pozice() + l.size();
    if (celkem < 4096)
        l.append(QByteArray(4096 - celkem, '\0'));
}

bool Zapsat_proud(const Proud& proud, const Zapis_kusu& zapsat)
{
    const QByteArray& g = proud.zacatek_globalnich;
    if (!zapsat(g.constData(), g.size()))
        return false;
    Vystup_zaznamu v(g.size(), &zapsat);
    return Zapsat_sst(v, proud.retezce, proud.odkazu) && zapsat(proud.list.constData(), proud.list.size());
}

}  // namespace xls::biff8
