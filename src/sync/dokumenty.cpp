/*
 * Builds the upload, export-request and settings documents through Json_v_poradi so their keys
 * keep a fixed order, and reads the check and export answers through QJsonDocument. Both readers
 * first pass the answer through Filmy_odpovedi, which rejects it whole before any film is used,
 * and then turn each film's date text into a Cas_zmeny number. Dates move between three forms: the
 * 14-digit table cell, the wire text with dashes and colons, and the integer yyyymmddhhnnss.
 * Slozit_cas is the one place where the six fields are checked and packed.
 */
#include "sync/dokumenty.h"

#include "nastaveni/nastaveni_programu.h"
#include "sync/identita_filmu.h"
#include "sync/json_v_poradi.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

namespace {

// The film object's keys, in the order of columns 0-25.
const char* const klice_nahrani[pocet_ulozenych_sloupcu] = {
    "title",   "originalTitle", "genres",  "director", "country", "year",      "length",    "csfdRating", "imdbRating",
    "userRating", "watched",    "addedDate", "custom1", "custom2", "custom3",  "actors",    "minLength",  "maxLength",
    "content", "files",         "poster",  "url",      "note",    "hd",        "serial",    "date"};
// The downloaded film's keys of columns 0-18 ("genre" in this direction).
const char* const klice_stazeni[+Sloupec::content + 1] = {
    "title",   "originalTitle", "genre",  "director", "country", "year",    "length",  "csfdRating", "imdbRating",
    "userRating", "watched",    "addedDate", "custom1", "custom2", "custom3", "actors", "minLength", "maxLength",
    "content"};

// "klic": [{"ID": number}, ...]
void Pole_cisel(Json_v_poradi& j, const QString& klic, const QStringList& cisla)
{
    j.Zacatek_pole(klic);
    for (const QString& cislo : cisla) {
        j.Zacatek_objektu();
        j.Text(QStringLiteral("ID"), cislo);
        j.Konec_objektu();
    }
    j.Konec_pole();
}

// Flags go over the wire as the texts "1" and "0", not as JSON true and false.
QString Priznak(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The "movies" array of an answer whose films are objects of texts only.
std::optional<QJsonArray> Filmy_odpovedi(const QByteArray& odpoved)
{
    QJsonParseError chyba;
    const QJsonDocument d = QJsonDocument::fromJson(odpoved, &chyba);
    // A parse error, a root that is not an object, or a missing or non-array "movies" rejects the
    // answer.
    if (chyba.error != QJsonParseError::NoError || !d.isObject() || !d.object().value(QLatin1String("movies")).isArray())
        return std::nullopt;
    QJsonArray filmy = d.object().value(QLatin1String("movies")).toArray();
    // One bad film rejects the whole answer, so callers never get a partial list.
    for (const QJsonValue& f : filmy) {
        if (!f.isObject())
            return std::nullopt;
        const QJsonObject o = f.toObject();
        // Any value that is not a text rejects the answer, even under a key that is never read.
        for (auto i = o.begin(); i != o.end(); ++i)
            if (!i.value().isString())
                return std::nullopt;
        // A missing csfdId reads as an empty string, which Je_cislo_filmu rejects.
        if (!Je_cislo_filmu(o.value(QLatin1String("csfdId")).toString()))
            return std::nullopt;
    }
    return filmy;
}

// An empty date stays empty; anything else must be a date.
bool Precist_datum(const QString& text, std::optional<Cas_zmeny>& datum)
{
    // Reset first, so an empty or rejected date leaves nothing from an earlier film.
    datum.reset();
    if (text.isEmpty())
        return true;
    datum = Cas_z_drat(text);
    return datum.has_value();
}

// The number of `delka` digits at `od`; -1 when one is not a digit.
int Cislice(const QString& text, qsizetype od, qsizetype delka)
{
    int n = 0;
    // The caller must keep od + delka within the text; for the digits "2023" the loop gives 2023.
    for (qsizetype i = od; i < od + delka; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// The year, month, day, hour, minute and second at the given places of `text`.
std::optional<Cas_zmeny> Slozit_cas(const QString& text, const std::array<qsizetype, 6>& mista)
{
    const int r = Cislice(text, mista[0], 4), m = Cislice(text, mista[1], 2), d = Cislice(text, mista[2], 2);
    const int h = Cislice(text, mista[3], 2), mi = Cislice(text, mista[4], 2), s = Cislice(text, mista[5], 2);
    // A non-digit in the month, day or time fields gives -1, which these checks reject; QDate also
    // rejects days past the month's end, such as 2023-02-29.
    if (!QDate::isValid(r, m, d) || !QTime::isValid(h, mi, s))
        return std::nullopt;
    // Each field takes the next two decimal places: 2023-05-07 08:09:10 becomes 20230507080910, so
    // the integers order exactly as the times do.
    return ((((Cas_zmeny(r) * 100 + m) * 100 + d) * 100 + h) * 100 + mi) * 100 + s;
}

}  // namespace

std::optional<Cas_zmeny> Cas_bunky(const QString& bunka)
{
    // Only exactly 14 characters, with the fields at positions 0, 4, 6, 8, 10 and 12.
    if (bunka.size() != 14)
        return std::nullopt;
    return Slozit_cas(bunka, {0, 4, 6, 8, 10, 12});
}

// Zero-padded to 14 digits: the year 999 gives 9990101000000, written as "09990101000000".
QString Bunka_casu(Cas_zmeny cas) { return QString::number(cas).rightJustified(14, u'0'); }

QString Datum_na_drat(const QString& bunka)
{
    // A cell that is not a valid 14-digit time goes out unchanged, and an empty cell stays empty.
    if (!Cas_bunky(bunka))
        return bunka;
    // For example, "20230507080910" becomes "2023-05-07 08:09:10".
    return bunka.left(4) + u'-' + bunka.mid(4, 2) + u'-' + bunka.mid(6, 2) + u' ' + bunka.mid(8, 2) + u':' +
           bunka.mid(10, 2) + u':' + bunka.mid(12, 2);
}

std::optional<Cas_zmeny> Cas_z_drat(const QString& text)
{
    // An 8-character day such as "20230507" is padded to midnight and read as 20230507000000.
    if (text.size() == 8)
        return Slozit_cas(text + QStringLiteral("000000"), {0, 4, 6, 8, 10, 12});
    // "yyyy-mm-dd hh:nn:ss", milliseconds after it dropped.
    constexpr qsizetype delka = 19;
    // The text must have exactly 19 characters, or more only when a '.' follows the seconds;
    // "2023-05-07 08:09:10.123" is read, and nothing after the dot is looked at.
    if (text.size() < delka || (text.size() > delka && text.at(delka) != u'.'))
        return std::nullopt;
    // The separators must sit at fixed places; Slozit_cas then checks the digits at 0, 5, 8, 11,
    // 14 and 17.
    for (auto [misto, znak] : {std::pair{4, u'-'}, {7, u'-'}, {10, u' '}, {13, u':'}, {16, u':'}})
        if (text.at(misto) != znak)
            return std::nullopt;
    return Slozit_cas(text, {0, 5, 8, 11, 14, 17});
}

QByteArray Dokument_nahrani(const std::vector<Film_k_nahrani>& filmy, const QStringList& ke_smazani)
{
    Json_v_poradi j;
    j.Zacatek_objektu();
    j.Zacatek_pole(QStringLiteral("movies"));
    for (const Film_k_nahrani& f : filmy) {
        j.Zacatek_objektu();
        // Every stored column 0-25 goes out in the order of klice_nahrani, and only the date
        // column is rewritten to the wire form.
        for (int s = 0; s < pocet_ulozenych_sloupcu; ++s) {
            const QString& bunka = f.radek.bunky[size_t(s)];
            j.Text(QLatin1String(klice_nahrani[s]), Sloupec_c(s) == Sloupec::date ? Datum_na_drat(bunka) : bunka);
        }
        j.Konec_objektu();
    }
    j.Konec_pole();
    // moviesToDelete is written even when nothing is to be deleted, as an empty array.
    Pole_cisel(j, QStringLiteral("moviesToDelete"), ke_smazani);
    j.Konec_objektu();
    return j.Data();
}

QByteArray Pozadavek_exportu(const QStringList& cisla)
{
    Json_v_poradi j;
    j.Zacatek_objektu();
    // With no numbers, the request is just "{}".
    if (!cisla.isEmpty())
        Pole_cisel(j, QStringLiteral("movies"), cisla);
    j.Konec_objektu();
    return j.Data();
}

QByteArray Dokument_nastaveni(const Nastaveni_programu& n)
{
    Json_v_poradi j;
    j.Zacatek_objektu();
    j.Text(QStringLiteral("remember_filters"), Priznak(n.pamatovat_filtry));
    j.Text(QStringLiteral("remember_sorting"), Priznak(n.pamatovat_razeni));
    // The sorting column, the sorting direction and the go-to-row value are sent one higher than
    // stored, so a stored 0 goes out as "1".
    j.Text(QStringLiteral("sorting_column"), QString::number(n.razeni_sloupec + 1));
    j.Text(QStringLiteral("sorting_direction"), QString::number(n.razeni + 1));
    j.Text(QStringLiteral("show_path"), Priznak(n.zobrazovat_cestu));
    j.Text(QStringLiteral("show_size"), Priznak(n.zobrazovat_velikost));
    j.Text(QStringLiteral("mark_row_under_cursor"), Priznak(n.oznacovat_radek_pod_mysi));
    j.Text(QStringLiteral("go_to_row_under_cursor"), QString::number(n.prejit_na_radek_pod_mysi + 1));
    j.Text(QStringLiteral("original_title"), Priznak(n.originalni_nazev));
    // The rating is sent five lower than stored, so a stored 5 goes out as "0".
    j.Text(QStringLiteral("rating"), QString::number(n.hodnoceni - 5));
    j.Text(QStringLiteral("both_ratings"), Priznak(n.obe_hodnoceni));
    j.Text(QStringLiteral("user_rating"), Priznak(n.moje_hodnoceni));
    j.Text(QStringLiteral("watched"), Priznak(n.zhlednuto));
    j.Text(QStringLiteral("watched_date"), Priznak(n.zhlednuto_s_datem));
    j.Text(QStringLiteral("added_date"), Priznak(n.sloupec_pridano));
    j.Text(QStringLiteral("custom_1"), Priznak(n.vlastni1));
    j.Text(QStringLiteral("custom_2"), Priznak(n.vlastni2));
    j.Text(QStringLiteral("custom_3"), Priznak(n.vlastni3));
    j.Text(QStringLiteral("custom_1_name"), n.vlastni1_nazev);
    j.Text(QStringLiteral("custom_2_name"), n.vlastni2_nazev);
    j.Text(QStringLiteral("custom_3_name"), n.vlastni3_nazev);
    j.Text(QStringLiteral("note"), Priznak(n.poznamka));
    j.Konec_objektu();
    return j.Data();
}

QString Data_formulare(const QByteArray& dokument)
{
    return QString::fromUtf8(dokument).replace(u'\n', QStringLiteral("\\n"));
}

std::optional<std::vector<Film_kontroly>> Precist_kontrolu(const QByteArray& odpoved)
{
    // Filmy_odpovedi has already checked every film, so toObject and toString below meet only
    // objects and texts.
    const std::optional<QJsonArray> filmy = Filmy_odpovedi(odpoved);
    if (!filmy)
        return std::nullopt;
    std::vector<Film_kontroly> vysledek;
    vysledek.reserve(size_t(filmy->size()));
    for (const QJsonValue& f : *filmy) {
        const QJsonObject o = f.toObject();
        Film_kontroly k;
        k.cislo = o.value(QLatin1String("csfdId")).toString();
        // A date that cannot be read rejects the whole answer; an empty date leaves datum unset.
        if (!Precist_datum(o.value(QLatin1String("date")).toString(), k.datum))
            return std::nullopt;
        vysledek.push_back(std::move(k));
    }
    return vysledek;
}

std::optional<std::vector<Stazeny_film>> Precist_export(const QByteArray& odpoved)
{
    const std::optional<QJsonArray> filmy = Filmy_odpovedi(odpoved);
    if (!filmy)
        return std::nullopt;
    std::vector<Stazeny_film> vysledek;
    vysledek.reserve(size_t(filmy->size()));
    for (const QJsonValue& f : *filmy) {
        const QJsonObject o = f.toObject();
        // A missing key reads as an empty string.
        auto text = [&o](const char* klic) { return o.value(QLatin1String(klic)).toString(); };
        Stazeny_film s;
        s.cislo = text("csfdId");
        s.imdb = text("imdbId");
        // Columns 0-18 are filled from klice_stazeni, where the genre key is "genre" and not the
        // "genres" used for upload.
        for (size_t i = 0; i < s.bunky.size(); ++i)
            s.bunky[i] = text(klice_stazeni[i]);
        // Only the exact text "1" marks a poster; any other value, empty included, gives false.
        s.plakat = text("poster") == u"1";
        s.poznamka = text("note");
        s.hd = text("hd");
        s.serial = text("serial");
        std::optional<Cas_zmeny> datum;
        if (!Precist_datum(text("date"), datum))
            return std::nullopt;
        // The date is stored back in the table's 14-digit form, so "2023-05-07 08:09:10" becomes
        // "20230507080910"; an empty date stays empty.
        s.datum = datum ? Bunka_casu(*datum) : QString();
        vysledek.push_back(std::move(s));
    }
    return vysledek;
}
