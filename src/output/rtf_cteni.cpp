/*
 * Reads an RTF byte stream in one pass into formatted text. Each '{' pushes a copy of the current
 * Stav and each '}' restores it, so formatting set inside a group ends with the group. Destination
 * words switch where the group's content goes: the font table fills pisma, the colour table fills
 * barvy, and skipped destinations discard everything. Text bytes pass through Bajt, which decodes
 * bytes above 127 with the code page of the font or the document, and then through Znak, which
 * gathers characters in kus until the format changes and Vyprazdnit appends them to vysledek.
 * Reading ends at the brace that closes the outermost group.
 */
#include "output/rtf.h"

#include <QStringDecoder>
#include <array>
#include <cctype>
#include <map>
#include <utility>

namespace {

// Deeper nesting is no document a word processor writes; each level costs a copy of the state.
constexpr int max_hloubka = 1000;

// Where the characters of the current group go.
enum class Cil { text, tabulka_pisem, tabulka_barev, preskocit };

// The state one group level owns; copied on '{' and restored on '}'.
struct Stav {
    Cil cil = Cil::text;
    Format_znaku format;
    int pismo = -1;  // \f of the text, or of the font table's entry being read
    int uc = 1;      // fallback characters behind \uN
};

struct Pismo {
    QString nazev;
    int kodova_stranka = 0;  // 0: the document's
};

// The Windows code page of a font's \fcharset; 0 for the document's own.
int Kodova_stranka_sady(int sada)
{
    // Example: \fcharset238 maps to 1250; any charset not listed gives 0 and so falls back to the
    // document's page.
    static const std::map<int, int> stranky{{0, 1252},   {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},
                                            {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}};
    const auto i = stranky.find(sada);
    return i == stranky.end() ? 0 : i->second;
}

// Destinations whose content is never text of the document.
bool Preskocit_cil(QByteArrayView slovo)
{
    static const char* const cile[] = {"stylesheet", "info",    "pict",     "object",  "header",   "headerl",
                                       "headerr",    "headerf", "footer",   "footerl", "footerr",  "footerf",
                                       "footnote",   "fldinst", "xe",       "tc",      "listtable", "listoverridetable",
                                       "revtbl",     "rsidtbl", "generator", "themedata", "colorschememapping",
                                       "latentstyles", "datastore", "nonshppict", "shp",   "annotation",
                                       "atnid",      "atnauthor", "bkmkstart", "bkmkend", "template"};
    for (const char* c : cile)
        if (slovo == c)
            return true;
    return false;
}

class Cteni {
public:
    explicit Cteni(const QByteArray& data) : d(data) {}

    std::optional<Formatovany_text> Cist(QString* chyba);

private:
    void Slovo(QByteArrayView slovo, bool ma_parametr, int parametr);
    void Znak(char16_t z);
    void Bajt(unsigned char b);
    void Vyprazdnit();
    void Nastavit_pismo(int cislo);
    const std::array<char16_t, 128>& Tabulka(int stranka);

    const QByteArray& d;
    qsizetype i = 0;
    std::vector<Stav> zasobnik;
    Stav s;
    bool hvezdicka = false;  // \* before the next control word
    int preskocit_znaku = 0;  // fallback characters of the last \uN still to pass over
    int stranka_dokumentu = 1250;
    int vychozi_pismo = -1;
    std::map<int, Pismo> pisma;
    std::vector<quint32> barvy;
    quint32 barva_cervena = 0, barva_zelena = 0, barva_modra = 0;
    bool barva_zadana = false;
    QString nazev_pisma;
    std::map<int, std::array<char16_t, 128>> tabulky;
    Formatovany_text vysledek;
    QString kus;  // text of `format_kusu` not yet added
    Format_znaku format_kusu;
};

const std::array<char16_t, 128>& Cteni::Tabulka(int stranka)
{
    // One 128-entry table per code page, for bytes 128 to 255. It is built on first use and kept
    // in a std::map, whose references stay valid as more pages are added.
    auto it = tabulky.find(stranka);
    if (it != tabulky.end())
        return it->second;
    std::array<char16_t, 128> t;
    QStringDecoder dekoder(QByteArray("windows-" + QByteArray::number(stranka)));
    if (!dekoder.isValid() && stranka != 1250)
        return Tabulka(1250);
    for (int b = 0; b < 128; ++b) {
        const char bajt = char(b + 128);
        const QString z = dekoder.decode(QByteArrayView(&bajt, 1));
        // A byte that does not decode to exactly one UTF-16 unit becomes '?'.
        t[size_t(b)] = z.size() == 1 ? z[0].unicode() : u'?';
    }
    return tabulky.emplace(stranka, t).first->second;
}

void Cteni::Vyprazdnit()
{
    // May append an empty chunk, for example when the format changes before any text.
    vysledek.Pridat(kus, format_kusu);
    kus.clear();
}

void Cteni::Znak(char16_t z)
{
    if (s.cil == Cil::tabulka_pisem) {
        nazev_pisma += QChar(z);
        return;
    }
    if (s.cil != Cil::text)
        return;
    // A change of format closes the chunk, so "ab\b c" yields "ab" in plain format and then "c" in
    // bold.
    if (!(s.format == format_kusu)) {
        Vyprazdnit();
        format_kusu = s.format;
    }
    kus += QChar(z);
}

void Cteni::Bajt(unsigned char b)
{
    if (preskocit_znaku > 0) {
        --preskocit_znaku;
        return;
    }
    if (s.cil == Cil::tabulka_barev) {
        if (b == ';') {
            // Each ';' closes an entry, packed as red << 16 | green << 8 | blue, so
            // "\red255\green0\blue0;" gives 0xFF0000. An entry with no component, such as the
            // usual leading ";", is the automatic colour.
            barvy.push_back(barva_zadana ? barva_cervena << 16 | barva_zelena << 8 | barva_modra
                                         : Format_znaku::automaticka);
            barva_cervena = barva_zelena = barva_modra = 0;
            barva_zadana = false;
        }
        return;
    }
    if (s.cil == Cil::tabulka_pisem && b == ';') {
        // The name belongs to the entry whose \f number came last.
        pisma[s.pismo].nazev = nazev_pisma.trimmed();
        nazev_pisma.clear();
        return;
    }
    if (b < 128) {
        Znak(char16_t(b));
        return;
    }
    int stranka = stranka_dokumentu;
    // Only document text uses its font's charset; names in the font table are decoded with the
    // document's page.
    if (s.cil == Cil::text) {
        const auto p = pisma.find(s.pismo);
        if (p != pisma.end() && p->second.kodova_stranka)
            stranka = p->second.kodova_stranka;
    }
    Znak(Tabulka(stranka)[b - 128]);
}

void Cteni::Nastavit_pismo(int cislo)
{
    s.pismo = cislo;
    const auto p = pisma.find(cislo);
    // An unknown font number, or one without a name, keeps the previous family.
    if (p != pisma.end() && !p->second.nazev.isEmpty())
        s.format.pismo = p->second.nazev;
}

void Cteni::Slovo(QByteArrayView slovo, bool ma_parametr, int parametr)
{
    // A \* applies only to the control word right after it; every word clears it.
    const bool byla_hvezdicka = std::exchange(hvezdicka, false);
    if (s.cil == Cil::preskocit)
        return;
    // A destination: the group's content goes elsewhere, or nowhere.
    if (slovo == "fonttbl") {
        s.cil = Cil::tabulka_pisem;
        return;
    }
    if (slovo == "colortbl") {
        s.cil = Cil::tabulka_barev;
        return;
    }
    // fonttbl and colortbl are tested first, so they are read even after \*.
    if (byla_hvezdicka || Preskocit_cil(slovo)) {
        s.cil = Cil::preskocit;
        return;
    }
    // A word without a parameter counts as 1, so \b turns bold on and \b0 turns it off.
    const int p = ma_parametr ? parametr : 1;
    if (s.cil == Cil::tabulka_pisem) {
        if (slovo == "f")
            s.pismo = p;
        else if (slovo == "fcharset")
            pisma[s.pismo].kodova_stranka = Kodova_stranka_sady(p);
        return;
    }
    if (s.cil == Cil::tabulka_barev) {
        const quint32 slozka = quint32(qBound(0, p, 255));
        if (slovo == "red")
            barva_cervena = slozka;
        else if (slovo == "green")
            barva_zelena = slozka;
        else if (slovo == "blue")
            barva_modra = slozka;
        else
            return;
        barva_zadana = true;
        return;
    }
    if (slovo == "u") {
        Znak(char16_t(p & 0xFFFF));
        preskocit_znaku = s.uc;
        return;
    }
    if (slovo == "par" || slovo == "line" || slovo == "sect" || slovo == "page") {
        Znak(u'\n');
    } else if (slovo == "tab") {
        Znak(u'\t');
    } else if (slovo == "plain") {
        const Format_znaku vychozi;
        s.format = vychozi;
        // velikost keeps the \fs value as given (half-points), so 24 is 12 pt, which is also the
        // starting size.
        s.format.velikost = 24;
        Nastavit_pismo(vychozi_pismo);
    } else if (slovo == "f") {
        Nastavit_pismo(p);
    } else if (slovo == "fs") {
        // Sizes outside 1 to 3276 are ignored.
        if (p > 0 && p <= 3276)
            s.format.velikost = p;
    } else if (slovo == "cf") {
        // Index 0, or an index past the table, gives the automatic colour.
        s.format.barva = p > 0 && size_t(p) < barvy.size() ? barvy[size_t(p)] : Format_znaku::automaticka;
    } else if (slovo == "b") {
        s.format.tucne = p != 0;
    } else if (slovo == "i") {
        s.format.kurziva = p != 0;
    } else if (slovo == "ulnone") {
        s.format.podtrzeni = false;
    } else if (slovo.startsWith("ul") && slovo != "ulc") {
        s.format.podtrzeni = p != 0;
    } else if (slovo == "uc") {
        s.uc = qBound(0, p, 10);
    } else if (slovo == "ansicpg") {
        stranka_dokumentu = p;
    } else if (slovo == "deff") {
        vychozi_pismo = p;
    } else {
        static const std::pair<const char*, char16_t> znaky[] = {
            {"emdash", u'\u2014'},    {"endash", u'\u2013'},    {"lquote", u'\u2018'}, {"rquote", u'\u2019'},
            {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"bullet", u'\u2022'}};
        // Any other control word is ignored.
        for (const auto& [nazev, znak] : znaky)
            if (slovo == nazev)
                Znak(znak);
    }
}

std::optional<Formatovany_text> Cteni::Cist(QString* chyba)
{
    auto chybne = [chyba](const QString& proc) -> std::optional<Formatovany_text> {
        if (chyba)
            *chyba = proc;
        return std::nullopt;
    };
    // The data must begin with '{', so the stack is never empty when the first '}' pops it.
    if (!d.startsWith("{\\rtf"))
        return chybne(QStringLiteral("soubor není ve formátu RTF"));
    s.format.velikost = 24;
    // Groups inside a skipped destination are only counted, never pushed, so they cost no state
    // copy and do not count toward max_hloubka.
    int preskakovana_hloubka = 0;  // groups opened inside a passed-over destination
    const qsizetype n = d.size();
    while (i < n) {
        const unsigned char c = uchar(d[i++]);
        if (c == '{') {
            if (s.cil == Cil::preskocit) {
                ++preskakovana_hloubka;
                continue;
            }
            if (zasobnik.size() >= max_hloubka)
                return chybne(QStringLiteral("soubor má příliš hluboko vnořené skupiny"));
            zasobnik.push_back(s);
            preskocit_znaku = 0;
        } else if (c == '}') {
            if (preskakovana_hloubka > 0) {
                --preskakovana_hloubka;
                continue;
            }
            const Cil byl = s.cil;
            // The last font name is stored even when its ';' is missing.
            if (byl == Cil::tabulka_pisem && !nazev_pisma.trimmed().isEmpty()) {  // the last name may lack its ";"
                pisma[s.pismo].nazev = nazev_pisma.trimmed();
                nazev_pisma.clear();
            }
            s = zasobnik.back();
            zasobnik.pop_back();
            preskocit_znaku = 0;
            hvezdicka = false;
            if (zasobnik.empty())
                break;  // the document's group ended; what follows is not part of it
            // Text before any \f is in the default font, known once the font table is read.
            if (byl == Cil::tabulka_pisem && s.cil == Cil::text && s.pismo < 0)
                Nastavit_pismo(vychozi_pismo);
        } else if (c == '\\') {
            if (i >= n)
                break;
            const unsigned char z = uchar(d[i]);
            if (std::isalpha(z)) {
                const qsizetype od = i;
                // Letters past 32 end the word, and the rest is read as text.
                while (i < n && i - od < 32 && std::isalpha(uchar(d[i])))
                    ++i;
                const QByteArrayView slovo(d.constData() + od, i - od);
                bool ma_parametr = false, zaporny = false;
                long long parametr = 0;
                if (i < n && d[i] == '-' && i + 1 < n && std::isdigit(uchar(d[i + 1]))) {
                    zaporny = true;
                    ++i;
                }
                // All digits are consumed but only the first 10 are kept; 12345678901 reads as
                // 1234567890 and is then clamped to 2147483647.
                for (int cifer = 0; i < n && std::isdigit(uchar(d[i])); ++cifer, ++i) {
                    ma_parametr = true;
                    if (cifer < 10)
                        parametr = parametr * 10 + (d[i] - '0');
                }
                if (i < n && d[i] == ' ')
                    ++i;
                parametr = qBound(-2147483647LL, zaporny ? -parametr : parametr, 2147483647LL);
                if (slovo == "bin") {
                    // Raw bytes follow; they may hold any brace.
                    i += std::min<long long>(std::max(0LL, parametr), n - i);
                    continue;
                }
                if (preskakovana_hloubka == 0)
                    Slovo(slovo, ma_parametr, int(parametr));
                continue;
            }
            ++i;
            if (preskakovana_hloubka > 0 || s.cil == Cil::preskocit)
                continue;
            if (z == '\'') {
                // An escape cut short by the end of the data stops reading, which the
                // unclosed-group check then reports.
                if (i + 2 > n)
                    break;
                bool ok = false;
                const int hodnota = QByteArray(d.constData() + i, 2).toInt(&ok, 16);
                i += 2;
                // Invalid hex consumes its two bytes and adds nothing.
                if (ok)
                    Bajt(uchar(hodnota));
            } else if (z == '*') {
                hvezdicka = true;
            } else if (z == '\\' || z == '{' || z == '}') {
                // Escaped braces and backslashes are literal bytes, so they also count as fallback
                // characters and can be part of font names.
                Bajt(z);
            } else if (z == '~') {
                Znak(u'\u00A0');
            } else if (z == '_') {
                Znak(u'\u2011');
            } else if (z == '\n' || z == '\r') {
                // A backslash before a line break is a paragraph break; any other control symbol
                // is ignored.
                Znak(u'\n');
            }
        } else if (c == '\r' || c == '\n') {
            // Raw line breaks in RTF are layout only, never text.
            continue;
        } else if (preskakovana_hloubka == 0 && s.cil != Cil::preskocit) {
            Bajt(c);
        }
    }
    // Reached without the outermost group having closed.
    if (!zasobnik.empty() || preskakovana_hloubka > 0)
        return chybne(QStringLiteral("soubor je neúplný"));
    // Appends the text still held in kus.
    Vyprazdnit();
    return std::move(vysledek);
}

}  // namespace

std::optional<Formatovany_text> Precist_rtf(const QByteArray& data, QString* chyba)
{
    // A fresh reader for each call, so no state carries over between documents.
    return Cteni(data).Cist(chyba);
}
