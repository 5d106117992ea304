// Reading the BIFF8 Workbook stream ourselves, record by record.
#include "list/xls_biff8.h"

#include <QDate>
#include <QHash>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace xls::biff8 {

void Pripravit_gsf()
{
    static std::once_flag jednou;
    std::call_once(jednou, [] {
        gsf_init();
        // A damaged file is reported by the reader itself, in one Czech line; the library's own
        // complaints about it (some without a domain of their own) would only clutter it.
        for (const char* oblast : {"libgsf", "libgsf:msole", static_cast<const char*>(nullptr)})
            g_log_set_handler(oblast, GLogLevelFlags(G_LOG_LEVEL_MASK & ~G_LOG_LEVEL_ERROR),
                              [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

namespace {

// The data size of the records whose size is fixed; any other size means the file is damaged
// (and the reader would go on from the middle of a record). -1 = not fixed.
qsizetype Pevna_delka(quint16 typ)
{
    switch (typ) {
    case zaznam_eof: return 0;
    case zaznam_datemode: return 2;
    case zaznam_xf: return 20;
    case zaznam_dimensions: return 14;
    case zaznam_labelsst: return 10;
    case zaznam_number: return 14;
    case zaznam_rk: return 10;
    case zaznam_boolerr: return 8;
    case zaznam_row: return 16;
    case zaznam_blank: return 6;
    default: return -1;
    }
}

quint16 Cist16(const uchar* p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 Cist32(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

double Cist_double(const uchar* p)
{
    quint64 bity = 0;
    for (int i = 7; i >= 0; --i)
        bity = bity << 8 | p[i];
    return std::bit_cast<double>(bity);
}

void Pridat_utf16(QString& s, const uchar* p, qsizetype znaku)
{
    const qsizetype stara = s.size();
    s.resize(stara + znaku);
    char16_t* cil = reinterpret_cast<char16_t*>(s.data() + stara);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(cil, p, size_t(znaku) * 2);
    } else {
        for (qsizetype i = 0; i < znaku; ++i)
            cil[i] = char16_t(Cist16(p + 2 * i));
    }
}

// The Workbook stream of a compound file.
class Kniha {
public:
    explicit Kniha(const QByteArray& nazev)
    {
        Pripravit_gsf();
        soubor_ = gsf_input_stdio_new(nazev.constData(), nullptr);
        if (soubor_)
            ole_ = gsf_infile_msole_new(soubor_, nullptr);
        if (ole_)
            proud_ = gsf_infile_child_by_name(ole_, "Workbook");
    }
    ~Kniha()
    {
        if (proud_)
            g_object_unref(proud_);
        if (ole_)
            g_object_unref(ole_);
        if (soubor_)
            g_object_unref(soubor_);
    }
    Kniha(const Kniha&) = delete;
    Kniha& operator=(const Kniha&) = delete;

    // False when the file is no compound file libgsf can read.
    bool Otevrena() const { return ole_ != nullptr; }
    GsfInput* Proud() const { return proud_; }
    // Whether the directory names a stream, whether or not it can be opened.
    bool Ma_proud(const char* jmeno) const
    {
        for (int i = 0, n = ole_ ? gsf_infile_num_children(ole_) : 0; i < n; ++i)
            if (const char* j = gsf_infile_name_by_index(ole_, i); j && std::strcmp(j, jmeno) == 0)
                return true;
        return false;
    }

private:
    GsfInput* soubor_ = nullptr;
    GsfInfile* ole_ = nullptr;
    GsfInput* proud_ = nullptr;
};

// The strings of an SST record and its CONTINUE records, fed one record at a time. A string
// may run over any number of records; each continued piece starts with its own flags byte.
class Sst {
public:
    // False when the records break the format.
    bool Zaznam(const uchar* d, qsizetype n)
    {
        qsizetype p = 0;
        if (prvni_) {
            prvni_ = false;
            if (n < 8)
                return false;
            odkazu_ = Cist32(d);
            pocet_ = Cist32(d + 4);
            p = 8;
            retezce_.reserve(std::min<quint32>(pocet_, 1u << 20));
        } else if (zbyva_znaku_ > 0) {
            if (n < 1)
                return false;
            siroky_ = d[0] & 0x01;
            p = 1;
            if (!Znaky(d, n, p))
                return false;
            if (zbyva_znaku_ > 0)
                return true;
            Dokoncit();
        }
        Preskocit_navic(n, p);
        while (p < n && quint32(retezce_.size()) < pocet_) {
            // Header: characters, flags, then the sizes of formatting runs and phonetic data
            // that follow the characters; a header never straddles records.
            if (n - p < 3)
                return false;
            const quint16 znaku = Cist16(d + p);
            const quint8 priznaky = d[p + 2];
            p += 3;
            zbyva_navic_ = 0;
            if (priznaky & 0x08) {
                if (n - p < 2)
                    return false;
                zbyva_navic_ += 4u * Cist16(d + p);
                p += 2;
            }
            if (priznaky & 0x04) {
                if (n - p < 4)
                    return false;
                zbyva_navic_ += Cist32(d + p);
                p += 4;
            }
            zbyva_znaku_ = znaku;
            siroky_ = priznaky & 0x01;
            aktualni_ = QString();
            aktualni_.reserve(znaku);
            if (!Znaky(d, n, p))
                return false;
            if (zbyva_znaku_ > 0)
                return true;
            Dokoncit();
            Preskocit_navic(n, p);
        }
        return true;
    }

    // Whether every string the record announced came, each whole.
    bool Uplna() const { return zbyva_znaku_ == 0 && quint32(retezce_.size()) == pocet_; }
    // How many cells of the workbook refer to a string.
    quint32 Odkazu() const { return odkazu_; }
    std::vector<QString>& Retezce() { return retezce_; }

private:
    bool Znaky(const uchar* d, qsizetype n, qsizetype& p)
    {
        qsizetype k;
        if (siroky_) {
            k = std::min<qsizetype>(zbyva_znaku_, (n - p) / 2);
            Pridat_utf16(aktualni_, d + p, k);
            p += 2 * k;
        } else {
            k = std::min<qsizetype>(zbyva_znaku_, n - p);
            aktualni_.append(QLatin1String(reinterpret_cast<const char*>(d + p), k));
            p += k;
        }
        zbyva_znaku_ -= quint32(k);
        // A string goes on in the next record only from the very end of this one.
        return zbyva_znaku_ == 0 || p == n;
    }
    void Dokoncit() { retezce_.push_back(std::move(aktualni_)); }
    void Preskocit_navic(qsizetype n, qsizetype& p)
    {
        const qsizetype k = std::min<qsizetype>(zbyva_navic_, n - p);
        p += k;
        zbyva_navic_ -= quint32(k);
    }

    bool prvni_ = true;
    quint32 odkazu_ = 0;
    quint32 pocet_ = 0;
    quint32 zbyva_znaku_ = 0;  // of the string being read
    quint32 zbyva_navic_ = 0;
    bool siroky_ = false;
    QString aktualni_;
    std::vector<QString> retezce_;
};

// Records of the Workbook stream, read through a buffer rather than loaded whole: a list of
// 20 000 films is tens of megabytes.
class Zaznamy {
public:
    explicit Zaznamy(GsfInput* vstup) : vstup_(vstup), buf_(1 << 18) {}

    // The next record; its data stay valid until the next call. False at the end of the
    // stream, at a record cut short and at one whose size no record of its type has.
    bool Dalsi(quint16& typ, const uchar*& data, qsizetype& delka)
    {
        if (!Mit(4))
            return false;
        const uchar* p = buf_.data() + zacatek_;
        typ = Cist16(p);
        delka = Cist16(p + 2);
        const qsizetype pevna = Pevna_delka(typ);
        if (delka > max_dat || (pevna >= 0 && delka != pevna) || !Mit(4 + delka))
            return false;
        data = buf_.data() + zacatek_ + 4;
        zacatek_ += 4 + delka;
        return true;
    }

    bool Skocit(qint64 pozice)
    {
        if (pozice >= pozice_bufu_ && pozice <= pozice_bufu_ + konec_) {
            zacatek_ = qsizetype(pozice - pozice_bufu_);
            return true;
        }
        if (pozice < 0 || pozice > gsf_input_size(vstup_) || gsf_input_seek(vstup_, pozice, G_SEEK_SET))
            return false;
        pozice_bufu_ = pozice;
        zacatek_ = konec_ = 0;
        return true;
    }

private:
    bool Mit(qsizetype bajtu)
    {
        if (konec_ - zacatek_ >= bajtu)
            return true;
        std::memmove(buf_.data(), buf_.data() + zacatek_, size_t(konec_ - zacatek_));
        pozice_bufu_ += zacatek_;
        konec_ -= zacatek_;
        zacatek_ = 0;
        const qsizetype k = qsizetype(std::min<gsf_off_t>(gsf_off_t(buf_.size()) - konec_, gsf_input_remaining(vstup_)));
        if (k > 0 && !gsf_input_read(vstup_, size_t(k), buf_.data() + konec_))
            return false;
        konec_ += std::max<qsizetype>(k, 0);
        return konec_ >= bajtu;
    }

    GsfInput* vstup_;
    std::vector<uchar> buf_;
    qint64 pozice_bufu_ = 0;  // stream offset of buf_[0]
    qsizetype zacatek_ = 0;
    qsizetype konec_ = 0;
};

// An XLUnicodeString (16-bit length) at the start of `d`: the bytes it takes, or -1 when it does
// not fit in `n`.
qsizetype Text_zaznamu(const uchar* d, qsizetype n, QString& text)
{
    if (n < 3)
        return -1;
    const quint16 znaku = Cist16(d);
    const quint8 priznaky = d[2];
    qsizetype p = 3 + ((priznaky & 0x08) ? 2 : 0) + ((priznaky & 0x04) ? 4 : 0);
    const qsizetype bajtu = (priznaky & 0x01) ? 2 * qsizetype(znaku) : znaku;
    if (p + bajtu > n)
        return -1;
    text.clear();
    if (priznaky & 0x01)
        Pridat_utf16(text, d + p, znaku);
    else
        text = QString::fromLatin1(reinterpret_cast<const char*>(d + p), znaku);
    return p + bajtu;
}

enum class Druh_cisla { cislo, datum, datum_cas, cas };

// Whether a number format shows a date or a time, told by its letters as freexl does.
Druh_cisla Druh_formatu(const QString& format)
{
    int y = 0, m = 0, d = 0, h = 0, s = 0;
    for (QChar z : format) {
        switch (z.toLower().unicode()) {
        case 'y': ++y; break;
        case 'm': ++m; break;
        case 'd': ++d; break;
        case 'h': ++h; break;
        case 's': ++s; break;
        default: break;
        }
    }
    if (y && m && d && h)
        return Druh_cisla::datum_cas;
    if ((y && m) || (m && d))
        return Druh_cisla::datum;
    if ((h && m) || (m && s))
        return Druh_cisla::cas;
    return Druh_cisla::cislo;
}

struct Formaty {
    std::vector<quint16> formaty_xf;
    QHash<quint16, Druh_cisla> vlastni;
    bool od_1904 = false;

    Druh_cisla Druh(quint16 xf) const
    {
        if (xf >= formaty_xf.size())
            return Druh_cisla::cislo;
        const quint16 format = formaty_xf[xf];
        if (format >= 14 && format <= 17)
            return Druh_cisla::datum;
        if ((format >= 18 && format <= 21) || (format >= 45 && format <= 47))
            return Druh_cisla::cas;
        if (format == 22)
            return Druh_cisla::datum_cas;
        return vlastni.value(format, Druh_cisla::cislo);
    }
};

// A serial day number as a date. In the 1900 system Excel counts a 29 February 1900 (day 60).
QString Datum(qint64 den, bool od_1904)
{
    QDate datum;
    if (od_1904)
        datum = QDate(1904, 1, 1).addDays(den);
    else if (den == 60)
        return QStringLiteral("1900-02-29");
    else
        datum = den < 60 ? QDate(1899, 12, 31).addDays(std::max<qint64>(den, 1)) : QDate(1899, 12, 30).addDays(den);
    return datum.toString(QStringLiteral("yyyy-MM-dd"));
}

QString Cas(qint64 sekund)
{
    return QStringLiteral("%1:%2:%3")
        .arg(sekund / 3600, 2, 10, QLatin1Char('0'))
        .arg(sekund / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(sekund % 60, 2, 10, QLatin1Char('0'));
}

QString Text_hodnoty(double hodnota, quint16 xf, const Formaty& formaty)
{
    const Druh_cisla druh = formaty.Druh(xf);
    // Beyond 9999-12-31 no date is meant.
    if (druh == Druh_cisla::cislo || !(hodnota >= 0.0 && hodnota < 2958466.0))
        return Text_cisla(hodnota);
    // A date shows the day the value falls in; a time is rounded to the second, and 23:59:59.6
    // is midnight of the next day.
    const qint64 sekund = std::llround(hodnota * 86400.0);
    switch (druh) {
    case Druh_cisla::datum: return Datum(qint64(hodnota), formaty.od_1904);
    case Druh_cisla::datum_cas: return Datum(sekund / 86400, formaty.od_1904) + u' ' + Cas(sekund % 86400);
    case Druh_cisla::cas: return Cas(sekund % 86400);
    case Druh_cisla::cislo: break;
    }
    return Text_cisla(hodnota);
}

double Hodnota_rk(quint32 rk)
{
    double v;
    if (rk & 0x02)
        v = double(qint32(rk) >> 2);
    else
        v = std::bit_cast<double>(quint64(rk & 0xFFFFFFFCu) << 32);
    if (rk & 0x01)
        v /= 100.0;
    return v;
}

// The cells of a worksheet. With a DIMENSIONS record every row goes to the receiver as soon as a
// cell of a later row arrives; without one the table grows with its cells and goes whole at the
// end, when its width is known. Rows hold only the cells up to their last one, and the rows after
// the last cell are not handed over: memory follows the cells, not the declared range.
class Tabulka {
public:
    explicit Tabulka(const Prijemce_radku& prijemce) : prijemce_(prijemce) {}

    // Only the range declared before the first cell counts.
    bool Rozmery(quint32 radku, quint32 sloupcu)
    {
        if (pevne_ || !radky_.isEmpty())
            return true;
        if (radku > quint32(max_radku) || sloupcu > quint32(max_sloupcu))
            return false;
        pevne_ = true;
        radku_ = int(radku);
        sloupcu_ = int(sloupcu);
        prijemce_.rozmery(radku_, sloupcu_);
        return true;
    }

    // False for a cell outside the declared range, which freexl refuses as well, and for a second
    // cell in the same place.
    bool Bunka(quint16 radek, quint16 sloupec, QString text)
    {
        if (!Obsadit(radek, sloupec))
            return false;
        if (!pevne_) {
            // Without a declared range the cells make it, within the format's bounds: a cell
            // claiming column 65535 would otherwise widen every row to that.
            if (sloupec >= max_sloupcu)
                return false;
            if (radek >= radky_.size())
                radky_.resize(radek + 1);
            sloupcu_ = std::max(sloupcu_, sloupec + 1);
            if (sloupec >= radky_[radek].size())
                radky_[radek].resize(sloupec + 1);
            radky_[radek][sloupec] = std::move(text);
            return true;
        }
        if (radek >= radku_ || sloupec >= sloupcu_)
            return false;
        if (radek < aktualni_) {
            prijemce_.pozdni(radek, sloupec, std::move(text));
            return true;
        }
        Odeslat_po(radek);
        if (sloupec >= radek_.size())
            radek_.resize(sloupec + 1);
        radek_[sloupec] = std::move(text);
        return true;
    }

    // A cell without a value (only formatted): it has its place but gives no text.
    bool Prazdna(quint16 radek, quint16 sloupec) { return Obsadit(radek, sloupec); }

    // A ROW record: the row's cells span the columns from `prvni` up to before `za_posledni`.
    void Radek(quint16 radek, quint16 prvni, quint16 za_posledni) { rozpeti_.push_back({radek, prvni, za_posledni}); }

    // Whether the cells fill what the ROW records say: a cell whose place or kind got damaged
    // leaves its row's first or last column empty.
    bool Sedi_rozpeti() const
    {
        for (const Rozpeti& r : rozpeti_) {
            if (r.radek >= obsazeno_.size())
                continue;
            const auto& bity = obsazeno_[r.radek];
            int prvni = -1, posledni = -1;
            for (int i = 0; i < 4; ++i) {
                if (bity[size_t(i)] == 0)
                    continue;
                if (prvni < 0)
                    prvni = 64 * i + std::countr_zero(bity[size_t(i)]);
                posledni = 64 * i + 63 - std::countl_zero(bity[size_t(i)]);
            }
            if (prvni >= 0 && (prvni != r.prvni || posledni + 1 != r.za_posledni))
                return false;
        }
        return true;
    }

    void Dokoncit()
    {
        if (pevne_) {
            Odeslat_po(std::min(radku_, int(obsazeno_.size())));
            return;
        }
        prijemce_.rozmery(int(radky_.size()), sloupcu_);
        for (QStringList& radek : radky_)
            prijemce_.radek(std::move(radek));
        radky_.clear();
    }

private:
    // Marks the place taken; false when it is outside the format's columns or taken already.
    bool Obsadit(quint16 radek, quint16 sloupec)
    {
        if (sloupec >= max_sloupcu)
            return false;
        if (radek >= obsazeno_.size())
            obsazeno_.resize(size_t(radek) + 1);
        quint64& slovo = obsazeno_[radek][sloupec / 64];
        const quint64 bit = quint64(1) << (sloupec % 64);
        if (slovo & bit)
            return false;
        slovo |= bit;
        return true;
    }

    // Hands over every row before `radek`, rows without cells as empty ones.
    void Odeslat_po(int radek)
    {
        while (aktualni_ < radek && aktualni_ < radku_) {
            prijemce_.radek(std::exchange(radek_, QStringList()));
            ++aktualni_;
        }
    }

    struct Rozpeti {
        quint16 radek, prvni, za_posledni;
    };

    const Prijemce_radku& prijemce_;
    std::vector<std::array<quint64, 4>> obsazeno_;  // the columns taken in each row, one bit each
    std::vector<Rozpeti> rozpeti_;
    QVector<QStringList> radky_;  // without DIMENSIONS only
    QStringList radek_;           // the row being filled
    int aktualni_ = 0;
    int radku_ = 0;
    int sloupcu_ = 0;
    bool pevne_ = false;
};

}  // namespace

Chyba Precist_sami(const QByteArray& nazev, const Prijemce_radku& prijemce)
{
    Kniha kniha(nazev);
    if (!kniha.Otevrena())
        return Chyba::poskozen;
    GsfInput* vstup = kniha.Proud();
    // Only an Excel 5.0/95 workbook (its "Book" stream) goes on to freexl, which is not safe on a
    // damaged container; a compound file with neither stream holds no workbook.
    if (!vstup) {
        if (kniha.Ma_proud("Workbook"))
            return Chyba::poskozen;
        return kniha.Ma_proud("Book") ? Chyba::jiny_format : Chyba::neni_sesit;
    }
    Zaznamy zaznamy(vstup);
    quint16 typ;
    const uchar* d;
    qsizetype n;
    // A stream that starts with anything but a beginning record is damaged, not another format.
    if (!zaznamy.Dalsi(typ, d, n) || (typ & 0xF0FF) != 0x0009 || n < 4)
        return Chyba::poskozen;
    if (typ != zaznam_bof || Cist16(d) != 0x0600)
        return Chyba::jiny_format;

    Formaty formaty;
    Sst sst;
    qint64 list = -1;
    int listu = 0;
    bool sst_bylo = false;
    bool v_sst = false;
    bool konec = false;
    while (!konec && zaznamy.Dalsi(typ, d, n)) {
        konec = typ == zaznam_eof;
        if (typ != zaznam_continue)
            v_sst = false;
        switch (typ) {
        case zaznam_filepass: return Chyba::heslo;
        case zaznam_datemode:
            if (n >= 2)
                formaty.od_1904 = Cist16(d) == 1;
            break;
        case zaznam_format: {
            QString format;
            if (n >= 2 && Text_zaznamu(d + 2, n - 2, format) >= 0)
                formaty.vlastni.insert(Cist16(d), Druh_formatu(format));
            break;
        }
        case zaznam_xf:
            if (n >= 4)
                formaty.formaty_xf.push_back(Cist16(d + 2));
            break;
        case zaznam_boundsheet:
            ++listu;
            // The first worksheet: a chart or macro sheet before it is no list.
            if (list < 0 && n >= 6 && d[5] == 0)
                list = Cist32(d);
            break;
        case zaznam_sst:
            if (sst_bylo || !sst.Zaznam(d, n))
                return Chyba::poskozen;
            sst_bylo = v_sst = true;
            break;
        case zaznam_continue:
            if (v_sst && !sst.Zaznam(d, n))
                return Chyba::poskozen;
            break;
        default: break;
        }
    }
    if (!konec || (sst_bylo && !sst.Uplna()))
        return Chyba::poskozen;
    if (list < 0)
        return Chyba::bez_listu;
    if (!zaznamy.Skocit(list) || !zaznamy.Dalsi(typ, d, n) || typ != zaznam_bof)
        return Chyba::poskozen;

    std::vector<QString> retezce = std::move(sst.Retezce());
    quint32 odkazu = 0;  // cells that refer to a shared string
    Tabulka tabulka(prijemce);
    int vnoreni = 0;  // a chart or other substream embedded in the sheet
    std::optional<std::pair<quint16, quint16>> ceka_text;  // a formula whose text result follows
    konec = false;
    while (!konec && zaznamy.Dalsi(typ, d, n)) {
        if (typ == zaznam_bof) {
            ++vnoreni;
            continue;
        }
        if (typ == zaznam_eof) {
            konec = vnoreni == 0;
            --vnoreni;
            continue;
        }
        if (vnoreni > 0)
            continue;
        if (typ == zaznam_string) {
            // The text a formula gave, in the record right after it; one too long for a record
            // of its own leaves the cell empty.
            QString text;
            if (ceka_text && Text_zaznamu(d, n, text) >= 0 && !tabulka.Bunka(ceka_text->first, ceka_text->second, std::move(text)))
                return Chyba::poskozen;
            ceka_text.reset();
            continue;
        }
        // Only the records of the formula itself may stand between it and its text.
        if (typ != zaznam_continue && typ != zaznam_shrfmla && typ != zaznam_array && typ != zaznam_table)
            ceka_text.reset();
        if (n < 6)
            continue;
        const quint16 r = Cist16(d);
        const quint16 c = Cist16(d + 2);
        bool v_poradku = true;
        switch (typ) {
        case zaznam_dimensions: v_poradku = tabulka.Rozmery(Cist32(d + 4), Cist16(d + 10)); break;
        case zaznam_labelsst: {
            const quint32 index = Cist32(d + 6);
            v_poradku = index < retezce.size() && tabulka.Bunka(r, c, retezce[index]);
            ++odkazu;
            break;
        }
        case zaznam_label: {
            QString text;
            v_poradku = Text_zaznamu(d + 6, n - 6, text) == n - 6 && tabulka.Bunka(r, c, std::move(text));
            break;
        }
        case zaznam_number:
            v_poradku = tabulka.Bunka(r, c, Text_hodnoty(Cist_double(d + 6), Cist16(d + 4), formaty));
            break;
        case zaznam_rk:
            v_poradku = tabulka.Bunka(r, c, Text_hodnoty(Hodnota_rk(Cist32(d + 6)), Cist16(d + 4), formaty));
            break;
        case zaznam_mulrk: {
            // Row, first column, then (XF, RK) pairs, then the last column.
            const qsizetype bunek = (n - 6) / 6;
            v_poradku = bunek > 0 && (n - 6) % 6 == 0 && c + bunek - 1 == Cist16(d + n - 2);
            for (qsizetype i = 0; i < bunek && v_poradku; ++i) {
                const uchar* b = d + 4 + 6 * i;
                v_poradku = tabulka.Bunka(r, quint16(c + i), Text_hodnoty(Hodnota_rk(Cist32(b + 2)), Cist16(b), formaty));
            }
            break;
        }
        case zaznam_row: tabulka.Radek(r, c, Cist16(d + 4)); break;
        case zaznam_blank: v_poradku = tabulka.Prazdna(r, c); break;
        case zaznam_mulblank: {
            // Row, first column, an XF per cell, then the last column.
            const qsizetype bunek = (n - 6) / 2;
            v_poradku = bunek > 0 && n % 2 == 0 && c + bunek - 1 == Cist16(d + n - 2);
            for (qsizetype i = 0; i < bunek && v_poradku; ++i)
                v_poradku = tabulka.Prazdna(r, quint16(c + i));
            break;
        }
        case zaznam_boolerr:
            // A logical value or an error code alike becomes 1 or 0, as freexl has it.
            v_poradku = tabulka.Bunka(r, c, d[6] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case zaznam_formula:
            // Row, column, XF, the last result, flags, a cache field, then the formula's size and
            // its tokens. The result is what the cell shows.
            v_poradku = n >= 22 && 22 + qsizetype(Cist16(d + 20)) <= n;
            if (v_poradku && Cist16(d + 12) != 0xFFFF) {
                v_poradku = tabulka.Bunka(r, c, Text_hodnoty(Cist_double(d + 6), Cist16(d + 4), formaty));
            } else if (v_poradku) {
                switch (d[6]) {
                case 0: ceka_text.emplace(r, c); break;
                case 1: v_poradku = tabulka.Bunka(r, c, d[8] != 0 ? QStringLiteral("1") : QStringLiteral("0")); break;
                default: break;  // an error or an empty text: nothing shows
                }
            }
            break;
        default: break;
        }
        if (!v_poradku)
            return Chyba::poskozen;
    }
    // In a workbook of one sheet every reference the strings announced is in that sheet; fewer
    // means cells were lost (a damaged record type reads as a record of another kind).
    if (!konec || (listu == 1 && odkazu < sst.Odkazu()) || !tabulka.Sedi_rozpeti())
        return Chyba::poskozen;
    tabulka.Dokoncit();
    return Chyba::zadna;
}

QString Text_cisla(double cislo)
{
    if (cislo == 0.0)
        return QStringLiteral("0");
    if (std::trunc(cislo) == cislo && std::fabs(cislo) < 1e15)
        return QString::number(qint64(cislo));
    char text[32];
    const auto [konec, chyba] = std::to_chars(text, text + sizeof text, cislo);
    if (chyba != std::errc())
        return QString::number(cislo, 'g', 17);
    return QString::fromLatin1(text, konec - text);
}

}  // namespace xls::biff8
