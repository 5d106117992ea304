// The filter conditions one by one, their conjunction, the settings they take and the grid's
// filter model.
#include "browse/filtr_mrizky.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/hodiny.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <functional>

// Registering these enum types lets QTest::addColumn and QFETCH carry them in the data tables;
// without it the typed columns in the *_data slots would not compile.
Q_DECLARE_METATYPE(Sloupec)
Q_DECLARE_METATYPE(Tri_stav)
Q_DECLARE_METATYPE(Rezim_vyberu)

namespace {

// A film that passes every default condition (a film without a year never passes).
Radek_filmu Film(std::initializer_list<std::pair<Sloupec, QString>> bunky = {})
{
    // The title and year are set first so a bare row passes the defaults, whose year bounds reject
    // a missing year.
    Radek_filmu r;
    r[Sloupec::title] = QStringLiteral("Film");
    r[Sloupec::year] = QStringLiteral("2000");
    // Pairs are applied after the defaults and in order, so a later pair overwrites an earlier
    // one; passing {Sloupec::year, ""} is how a test removes the year.
    for (const auto& [s, text] : bunky)
        r[s] = text;
    return r;
}

// A new Pripraveny_filtr is prepared on every call; kombinace and mrizka instead prepare once and
// test many rows.
bool Projde(const Radek_filmu& film, const Podminky_filtru& p) { return Film_projde(film, Pripraveny_filtr(p)); }

// Returns a reference to the text field for a column, so data-driven rows can set any text
// condition from one Sloupec value. Every column not listed, note included, falls to poznamka.
QString& Text_filtru(Podminky_filtru& p, Sloupec s)
{
    switch (s) {
    case Sloupec::director: return p.rezie;
    case Sloupec::actors: return p.herci;
    case Sloupec::custom1: return p.vlastni1;
    case Sloupec::custom2: return p.vlastni2;
    case Sloupec::custom3: return p.vlastni3;
    default: return p.poznamka;
    }
}

// The time of day is fixed at 10:30; it is used both for stubbing the clock and for day-based
// expectations.
QDateTime Den(int rok, int mesic, int den) { return QDateTime(QDate(rok, mesic, den), QTime(10, 30)); }

}  // namespace

// QTest runs each private slot as a test function, feeding the rows of a slot named X_data into
// slot X one row at a time.
class Test_filtr : public QObject {
    Q_OBJECT
private slots:
    // QTest calls cleanup after every test function; passing an empty function to Nastavit_hodiny
    // here keeps a fixed "now" set by stari, vychozi or mrizka from reaching later tests.
    void cleanup() { Nastavit_hodiny({}); }

    // Rows pin down the title condition: the text may match the title or the original title
    // anywhere inside it, letter case is ignored even for Czech letters, diacritics are
    // significant, ? stands for one character and * for any run.
    void nazev_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("originalni");
        QTest::addColumn<bool>("projde");
        QTest::newRow("prázdný text") << "" << "" << "" << true;
        QTest::newRow("začátek názvu") << "bat" << "Batman" << "" << true;
        QTest::newRow("konec originálu") << "bat" << "Netopýr" << "The Bat" << true;
        QTest::newRow("ani jeden") << "bat" << "Netopýr" << "Vampire" << false;
        // "b?t" matches "Bat" inside "Batman", with ? standing for the 'a'.
        QTest::newRow("? v názvu") << "b?t" << "Batman" << "" << true;
        QTest::newRow("? v originálu") << "b?t" << "Netopýr" << "The Bat" << true;
        // Between b and "man" in "Batman" lie two characters, but ? takes exactly one, so "b?man"
        // fails.
        QTest::newRow("? je právě jeden znak") << "b?man" << "Batman" << "" << false;
        QTest::newRow("?? dva znaky") << "b??man" << "Batman" << "" << true;
        QTest::newRow("* prázdný úsek") << "bat*man" << "Batman" << "" << true;
        QTest::newRow("* libovolný úsek") << "b*n" << "Batman" << "" << true;
        // * does not reorder pieces: "bat" comes before "man" in the cell, so "man*bat" fails.
        QTest::newRow("* zachová pořadí") << "man*bat" << "Batman" << "" << false;
        QTest::newRow("samotná *") << "*" << "Cokoli" << "" << true;
        // A trailing ? needs one more character after "man", and "Batman" ends there.
        QTest::newRow("? na konci") << "man?" << "Batman" << "" << false;
        QTest::newRow("české velké a malé") << "žluťoučký kůň" << "ŽLUŤOUČKÝ KŮŇ úpěl" << "" << true;
        QTest::newRow("velké v textu") << "ŘÍŠE" << "Říše snů" << "" << true;
        QTest::newRow("diakritika platí") << "kun" << "Kůň" << "" << false;
        QTest::newRow("diakritika platí obráceně") << "kůň" << "Kun" << "" << false;
        QTest::newRow("? za písmeno s háčkem") << "k?ň" << "Kůň" << "" << true;
        // Per the row name, a character outside the BMP counts as one character for ?, even though
        // it takes two UTF-16 units in a QString.
        QTest::newRow("? za znak mimo BMP") << "a?b" << QString::fromUtf8("a\xF0\x9F\x8E\xAC" "b") << "" << true;
        // The leading quote of the cell is not counted, so nothing precedes "bat" and "?bat"
        // fails; the next row shows the same for the original title.
        QTest::newRow("úvodní uvozovka se nepočítá") << "?bat" << "\"Batman\"" << "" << false;
        QTest::newRow("úvodní uvozovka originálu") << "\"" << "Film" << "\"Batman" << false;
        QTest::newRow("uvozovka uvnitř platí") << "\"" << "Batman \"1989\"" << "" << true;
        // Spaces around the cell are ignored in the same way, while the space inside "Návrat
        // Batmana" at the next row does count as the character before "bat".
        QTest::newRow("okrajové mezery buňky") << "?bat" << "  Batman " << "" << false;
        QTest::newRow("mezera uvnitř") << "?bat" << "Návrat Batmana" << "" << true;
        // With both cells empty, a non-empty text such as "?" has nothing to match and fails.
        QTest::newRow("prázdné buňky, text") << "?" << "" << "" << false;
    }
    // Only p.nazev is changed, so every other condition keeps its default and the helper's year
    // lets the row through them.
    void nazev()
    {
        QFETCH(QString, text);
        QFETCH(QString, nazev);
        QFETCH(QString, originalni);
        QFETCH(bool, projde);
        Podminky_filtru p;
        p.nazev = text;
        QCOMPARE(Projde(Film({{Sloupec::title, nazev}, {Sloupec::originalTitle, originalni}}), p), projde);
    }

    // Director and actors: pieces separated by commas, each must be in the cell.
    void lide_data()
    {
        QTest::addColumn<Sloupec>("sloupec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<bool>("projde");
        const QString rezie = "Miloš Forman, Ivan Passer";
        const QString herci = "Rudolf Hrušínský (1234-rudolf-hrusinsky), Jiří Sovák (567-jiri-sovak)";
        QTest::newRow("režisér") << Sloupec::director << "forman" << rezie << true;
        QTest::newRow("dva režiséři") << Sloupec::director << "forman, passer" << rezie << true;
        QTest::newRow("dva, jen jeden točil") << Sloupec::director << "forman,menzel" << rezie << false;
        // Pieces are trimmed and empty ones dropped, leaving just "forman".
        QTest::newRow("prázdné kusy") << Sloupec::director << " , forman ,, " << rezie << true;
        // A text made only of commas and spaces has no pieces, so it restricts nothing even
        // against an empty cell.
        QTest::newRow("jen čárky") << Sloupec::director << " , " << "" << true;
        QTest::newRow("kus s mezerou uvnitř") << Sloupec::director << "ivan pass" << rezie << true;
        QTest::newRow("? v kusu") << Sloupec::director << "milo? f" << rezie << true;
        QTest::newRow("* v kusu") << Sloupec::director << "miloš*passer" << rezie << true;
        // "milos" does not match "Miloš": diacritics count here too.
        QTest::newRow("diakritika") << Sloupec::director << "milos" << rezie << false;
        QTest::newRow("prázdná buňka") << Sloupec::director << "forman" << "" << false;
        QTest::newRow("herec") << Sloupec::actors << "HRUŠÍNSKÝ" << herci << true;
        QTest::newRow("hrají spolu") << Sloupec::actors << "sovák, hrušínský" << herci << true;
        QTest::newRow("nehrají spolu") << Sloupec::actors << "sovák, brodský" << herci << false;
    }
    // The second comparison puts the cell into the other people column. The condition then passes
    // only when it has no pieces: for " , ", removing the commas and trimming gives an empty
    // string and the row passes; for "forman" the tested column is empty and the row fails.
    void lide()
    {
        QFETCH(Sloupec, sloupec);
        QFETCH(QString, text);
        QFETCH(QString, bunka);
        QFETCH(bool, projde);
        Podminky_filtru p;
        Text_filtru(p, sloupec) = text;
        QCOMPARE(Projde(Film({{sloupec, bunka}}), p), projde);
        // The text tests only its own column.
        QCOMPARE(Projde(Film({{sloupec == Sloupec::director ? Sloupec::actors : Sloupec::director, bunka}}), p),
                 QString(text).remove(u',').trimmed().isEmpty());
    }

    // The three custom columns and the note are matched as one whole text, with no splitting on
    // commas.
    void vlastni_a_poznamka_data()
    {
        QTest::addColumn<Sloupec>("sloupec");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<bool>("projde");
        for (Sloupec s : {Sloupec::custom1, Sloupec::custom2, Sloupec::custom3, Sloupec::note}) {
            // Row names get the column's number from +s so the four columns' rows can be told
            // apart.
            const QByteArray n = QByteArray::number(+s);
            QTest::newRow(n + " obsahuje") << s << "dvd" << "Půjčeno, DVD u Petra" << true;
            QTest::newRow(n + " neobsahuje") << s << "blu" << "Půjčeno, DVD u Petra" << false;
            QTest::newRow(n + " prázdný text") << s << "" << "" << true;
            // "dvd, petra" is one pattern including the comma and space, and that sequence does
            // not occur in "DVD u Petra".
            QTest::newRow(n + " čárka je znak") << s << "dvd, petra" << "DVD u Petra" << false;
            QTest::newRow(n + " vzor") << s << "p?jč*petr" << "Půjčeno, DVD u Petra" << true;
        }
    }
    // The loop moves the cell to each other free-text column, checking that a condition tests only
    // its own column: it passes only when the text is empty.
    void vlastni_a_poznamka()
    {
        QFETCH(Sloupec, sloupec);
        QFETCH(QString, text);
        QFETCH(QString, bunka);
        QFETCH(bool, projde);
        Podminky_filtru p;
        Text_filtru(p, sloupec) = text;
        QCOMPARE(Projde(Film({{sloupec, bunka}}), p), projde);
        for (Sloupec jiny : {Sloupec::custom1, Sloupec::custom2, Sloupec::custom3, Sloupec::note})
            if (jiny != sloupec)
                QCOMPARE(Projde(Film({{jiny, bunka}}), p), text.isEmpty());
    }

    // The rows fix the modes: jeden needs at least one selected item in the cell, vsechny needs
    // every selected item, and pouze needs exactly the selected set in any order.
    void vyber_data()
    {
        QTest::addColumn<Sloupec>("sloupec");
        QTest::addColumn<QStringList>("vybrane");
        QTest::addColumn<Rezim_vyberu>("rezim");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<bool>("projde");
        // The short names shorten the rows; p here is a Rezim_vyberu, not conditions.
        const auto j = Rezim_vyberu::jeden, v = Rezim_vyberu::vsechny, p = Rezim_vyberu::pouze;
        const auto z = Sloupec::genres;
        const QStringList dk{"Drama", "Krimi"};
        // An empty selection restricts nothing, even in the pouze mode and with an empty cell.
        QTest::newRow("nic vybráno") << z << QStringList() << p << "" << true;
        QTest::newRow("jeden: oba") << z << dk << j << "Drama, Krimi" << true;
        QTest::newRow("jeden: jen krimi") << z << dk << j << "Krimi, Thriller" << true;
        QTest::newRow("jeden: žádný") << z << dk << j << "Komedie" << false;
        QTest::newRow("jeden: prázdná buňka") << z << dk << j << "" << false;
        QTest::newRow("všechny: oba") << z << dk << v << "Thriller, Krimi, Drama" << true;
        QTest::newRow("všechny: jen jeden") << z << dk << v << "Drama" << false;
        QTest::newRow("pouze: přesně") << z << dk << p << "Drama, Krimi" << true;
        QTest::newRow("pouze: obráceně") << z << dk << p << "Krimi, Drama" << true;
        QTest::newRow("pouze: navíc thriller") << z << dk << p << "Drama, Krimi, Thriller" << false;
        QTest::newRow("pouze: chybí jeden") << z << dk << p << "Drama" << false;
        QTest::newRow("velikost písmen platí") << z << QStringList{"drama"} << j << "Drama" << false;
        // Items compare as whole comma-separated entries, case-sensitively, so "Drama" is not
        // found inside "Melodrama".
        QTest::newRow("celý název, ne část") << z << QStringList{"Drama"} << j << "Melodrama" << false;
        const auto c = Sloupec::country;
        QTest::newRow("země jeden") << c << QStringList{"Česko", "USA"} << j << "USA, Francie" << true;
        QTest::newRow("země všechny") << c << QStringList{"Česko", "USA"} << v << "USA, Francie" << false;
        QTest::newRow("země pouze") << c << QStringList{"Velká Británie"} << p << "Velká Británie" << true;
        QTest::newRow("země pouze navíc") << c << QStringList{"Česko"} << p << "Česko, Slovensko" << false;
        // Whole-entry matching again: "Súdán" is not found in "Jižní Súdán".
        QTest::newRow("Súdán není Jižní Súdán") << c << QStringList{"Súdán"} << j << "Jižní Súdán" << false;
        QTest::newRow("Německo a Západní Německo") << c << QStringList{"Německo"} << p << "Západní Německo" << false;
    }
    // Genres and countries have separate lists and modes; the ternaries select which pair of
    // fields to write.
    void vyber()
    {
        QFETCH(Sloupec, sloupec);
        QFETCH(QStringList, vybrane);
        QFETCH(Rezim_vyberu, rezim);
        QFETCH(QString, bunka);
        QFETCH(bool, projde);
        Podminky_filtru p;
        // Both ternary branches are lvalues of one type, so the result can be assigned to.
        const bool zanry = sloupec == Sloupec::genres;
        (zanry ? p.zanry : p.zeme) = vybrane;
        (zanry ? p.zanry_rezim : p.zeme_rezim) = rezim;
        QCOMPARE(Projde(Film({{sloupec, bunka}}), p), projde);
        // The other dialog's mode does not matter.
        (zanry ? p.zeme_rezim : p.zanry_rezim) = Rezim_vyberu::pouze;
        // The other dialog has no selection, so even its strictest mode leaves the result
        // unchanged.
        QCOMPARE(Projde(Film({{sloupec, bunka}}), p), projde);
    }

    // Year bounds are inclusive, the cell is trimmed before parsing, and a cell that is not a
    // number fails.
    void rok_data()
    {
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<bool>("projde");
        QTest::newRow("uvnitř") << 1990 << 2000 << "1995" << true;
        QTest::newRow("dolní mez") << 1990 << 2000 << "1990" << true;
        QTest::newRow("horní mez") << 1990 << 2000 << "2000" << true;
        QTest::newRow("pod") << 1990 << 2000 << "1989" << false;
        QTest::newRow("nad") << 1990 << 2000 << "2001" << false;
        QTest::newRow("bez roku") << 1990 << 2000 << "" << false;
        // A blank cell is not read as year 0: it fails even when the lower bound is 0.
        QTest::newRow("bez roku, meze od 0") << 0 << 2000 << " " << false;
        QTest::newRow("mezery") << 1990 << 2000 << " 1995 " << true;
        QTest::newRow("není číslo") << 1990 << 2000 << "1995?" << false;
    }
    void rok()
    {
        QFETCH(int, od);
        QFETCH(int, do_);
        QFETCH(QString, rok);
        QFETCH(bool, projde);
        Podminky_filtru p;
        p.rok_od = od;
        p.rok_do = do_;
        QCOMPARE(Projde(Film({{Sloupec::year, rok}}), p), projde);
    }

    // A film carries a length range from its shortest to its longest version, and it passes when
    // that range overlaps the filter's range, touching included.
    void delka_data()
    {
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        QTest::addColumn<QString>("nejkratsi");
        QTest::addColumn<QString>("nejdelsi");
        QTest::addColumn<bool>("projde");
        // With both ends unknown the length condition does not apply.
        QTest::newRow("neznámá") << 50 << 55 << "" << "" << true;
        QTest::newRow("rozsah obsahuje meze") << 50 << 55 << "45" << "60" << true;
        QTest::newRow("dotyk nahoře") << 60 << 90 << "45" << "60" << true;
        QTest::newRow("dotyk dole") << 30 << 45 << "45" << "60" << true;
        QTest::newRow("celý pod") << 61 << 90 << "45" << "60" << false;
        QTest::newRow("celý nad") << 1 << 44 << "45" << "60" << false;
        // A missing end acts as unbounded: with only the longest length of 60 known, 70-100 fails
        // because 60 < 70, while 50-100 passes.
        QTest::newRow("jen nejdelší, krátká") << 70 << 100 << "" << "60" << false;
        QTest::newRow("jen nejdelší, stačí") << 50 << 100 << "" << "60" << true;
        // Symmetrically, with only the shortest length of 45, 1-40 fails and 1-45 passes.
        QTest::newRow("jen nejkratší, dlouhá") << 1 << 40 << "45" << "" << false;
        QTest::newRow("jen nejkratší, stačí") << 1 << 45 << "45" << "" << true;
        // A non-numeric end fails even inside a range as wide as 1-5520.
        QTest::newRow("není číslo") << 1 << 5520 << "90" << "x" << false;
    }
    // The displayed length cell "1 (9999)" would pass or fail rows differently if it were read, so
    // leaving the results unchanged shows it is ignored.
    void delka()
    {
        QFETCH(int, od);
        QFETCH(int, do_);
        QFETCH(QString, nejkratsi);
        QFETCH(QString, nejdelsi);
        QFETCH(bool, projde);
        Podminky_filtru p;
        p.delka_od = od;
        p.delka_do = do_;
        // Column 6 holds only what is displayed; the lengths are in 16 and 17.
        QCOMPARE(Projde(Film({{Sloupec::minLength, nejkratsi}, {Sloupec::maxLength, nejdelsi},
                              {Sloupec::length, "1 (9999)"}}),
                        p),
                 projde);
    }

    // zdroj_hodnoceni picks which rating column is checked against 70-100 when obe is false; the
    // other rating is then ignored.
    void hodnoceni_data()
    {
        QTest::addColumn<Sloupec>("zdroj");
        QTest::addColumn<bool>("obe");
        QTest::addColumn<QString>("csfd");
        QTest::addColumn<QString>("imdb");
        QTest::addColumn<bool>("projde");
        // The first pair 70-100, the second 50-60.
        const auto c = Sloupec::csfdRating, i = Sloupec::imdbRating;
        // An empty rating passes, like an unknown length.
        QTest::newRow("bez hodnocení") << c << false << "" << "" << true;
        // The bounds are inclusive: 69 and 101 fail, while 70 and 100 pass.
        QTest::newRow("69") << c << false << "69" << "" << false;
        QTest::newRow("70") << c << false << "70" << "" << true;
        QTest::newRow("100") << c << false << "100" << "" << true;
        QTest::newRow("101") << c << false << "101" << "" << false;
        QTest::newRow("není číslo") << c << false << "7x" << "" << false;
        QTest::newRow("ČSFD, IMDb nevadí") << c << false << "80" << "10" << true;
        QTest::newRow("zdroj IMDb") << i << false << "10" << "78" << true;
        QTest::newRow("zdroj IMDb pod") << i << false << "90" << "69" << false;
        QTest::newRow("zdroj IMDb prázdné") << i << false << "10" << "" << true;
        // With obe set, both ratings are tested; rows with the ČSFD source check ČSFD against
        // 70-100 and IMDb against 50-60.
        QTest::newRow("obě projdou") << c << true << "75" << "55" << true;
        QTest::newRow("obě, druhé nad") << c << true << "75" << "61" << false;
        QTest::newRow("obě, první pod") << i << true << "69" << "55" << false;
        QTest::newRow("obě prázdná") << i << true << "" << "" << true;
        // An empty second rating still passes when both are required.
        QTest::newRow("obě, druhé prázdné") << c << true << "70" << "" << true;
    }
    void hodnoceni()
    {
        QFETCH(Sloupec, zdroj);
        QFETCH(bool, obe);
        QFETCH(QString, csfd);
        QFETCH(QString, imdb);
        QFETCH(bool, projde);
        Podminky_filtru p;
        p.zdroj_hodnoceni = zdroj;
        p.obe_hodnoceni = obe;
        p.hodnoceni_od = 70;
        p.hodnoceni_do = 100;
        p.hodnoceni2_od = 50;
        p.hodnoceni2_do = 60;
        QCOMPARE(Projde(Film({{Sloupec::csfdRating, csfd}, {Sloupec::imdbRating, imdb}}), p), projde);
    }

    // Bounds are inclusive and an empty cell passes, but "0" is a real rating that a lower bound
    // of 1 rejects.
    void moje_hodnoceni_data()
    {
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("do_");
        QTest::addColumn<QString>("hodnoceni");
        QTest::addColumn<bool>("projde");
        QTest::newRow("nehodnoceno") << 4 << 5 << "" << true;
        QTest::newRow("odpad ve výchozích") << 0 << 5 << "0" << true;
        QTest::newRow("odpad od 1") << 1 << 5 << "0" << false;
        QTest::newRow("3 pod") << 4 << 5 << "3" << false;
        QTest::newRow("4") << 4 << 5 << "4" << true;
        QTest::newRow("5 nad") << 0 << 4 << "5" << false;
    }
    void moje_hodnoceni()
    {
        QFETCH(int, od);
        QFETCH(int, do_);
        QFETCH(QString, hodnoceni);
        QFETCH(bool, projde);
        Podminky_filtru p;
        p.moje_od = od;
        p.moje_do = do_;
        QCOMPARE(Projde(Film({{Sloupec::userRating, hodnoceni}}), p), projde);
    }

    // HD, series, and watched without dates.
    void tri_stavy_data()
    {
        QTest::addColumn<Sloupec>("sloupec");
        QTest::addColumn<Tri_stav>("stav");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<bool>("projde");
        const auto n = Tri_stav::neurceno, z = Tri_stav::zaskrtnuto, x = Tri_stav::nezaskrtnuto;
        for (Sloupec s : {Sloupec::hd, Sloupec::serial, Sloupec::watched})
            for (const char* hodnota : {"", "0", "1", "x"})
                QTest::newRow(QByteArray::number(+s) + " neurčeno '" + hodnota + "'") << s << n << hodnota << true;
        // zaskrtnuto needs a non-zero number, so HD "2" passes, while "0", an empty cell and "x"
        // fail.
        QTest::newRow("HD 2") << Sloupec::hd << z << "2" << true;
        QTest::newRow("HD 0") << Sloupec::hd << z << "0" << false;
        QTest::newRow("HD prázdné") << Sloupec::hd << z << "" << false;
        QTest::newRow("HD není číslo") << Sloupec::hd << z << "x" << false;
        // nezaskrtnuto needs a number equal to 0; the cell is trimmed first, and an empty cell is
        // not taken as 0.
        QTest::newRow("ne HD 0") << Sloupec::hd << x << " 0 " << true;
        QTest::newRow("ne HD 1") << Sloupec::hd << x << "1" << false;
        QTest::newRow("ne HD prázdné") << Sloupec::hd << x << "" << false;
        QTest::newRow("seriál 1") << Sloupec::serial << z << "1" << true;
        QTest::newRow("seriál 0") << Sloupec::serial << z << "0" << false;
        QTest::newRow("seriál prázdné") << Sloupec::serial << z << "" << false;
        QTest::newRow("film 0") << Sloupec::serial << x << "0" << true;
        QTest::newRow("film 1") << Sloupec::serial << x << "1" << false;
        QTest::newRow("film prázdné") << Sloupec::serial << x << "" << false;
        QTest::newRow("zhlédnuto 1") << Sloupec::watched << z << "1" << true;
        // Without date bounds, a year-month value counts simply as watched.
        QTest::newRow("zhlédnuto s datem") << Sloupec::watched << z << "201903" << true;
        QTest::newRow("zhlédnuto 0") << Sloupec::watched << z << "0" << false;
        QTest::newRow("nezhlédnuto 0") << Sloupec::watched << x << "0" << true;
        QTest::newRow("nezhlédnuto 1") << Sloupec::watched << x << "1" << false;
        QTest::newRow("nezhlédnuto datum") << Sloupec::watched << x << "201903" << false;
    }
    // The nested ternary writes the state into the field of the row's column.
    void tri_stavy()
    {
        QFETCH(Sloupec, sloupec);
        QFETCH(Tri_stav, stav);
        QFETCH(QString, bunka);
        QFETCH(bool, projde);
        Podminky_filtru p;
        (sloupec == Sloupec::hd ? p.hd : sloupec == Sloupec::serial ? p.serial : p.zhlednuto) = stav;
        QCOMPARE(Projde(Film({{sloupec, bunka}}), p), projde);
    }

    // With the date condition on, a watched cell YYYYMM is compared by month with the inclusive
    // bounds.
    void zhlednuto_s_datem_data()
    {
        QTest::addColumn<Tri_stav>("stav");
        QTest::addColumn<QString>("bunka");
        QTest::addColumn<bool>("projde");
        // Bounds March 2019 to February 2020.
        const auto n = Tri_stav::neurceno, z = Tri_stav::zaskrtnuto, x = Tri_stav::nezaskrtnuto;
        QTest::newRow("květen 2019") << z << "201905" << true;
        QTest::newRow("březen 2019") << z << "201903" << true;
        QTest::newRow("únor 2020") << z << "202002" << true;
        QTest::newRow("únor 2019") << z << "201902" << false;
        QTest::newRow("březen 2020") << z << "202003" << false;
        // Month 00 means only the year is known; it passes when that year lies within 2019-2020,
        // even though the month range stops at February 2020.
        QTest::newRow("rok 2019 bez měsíce") << z << "201900" << true;
        QTest::newRow("rok 2020 bez měsíce") << z << "202000" << true;
        QTest::newRow("rok 2018 bez měsíce") << z << "201800" << false;
        QTest::newRow("rok 2021 bez měsíce") << z << "202100" << false;
        // "1", watched without a date, still passes when zaskrtnuto, while "0", an empty cell and
        // a five-digit value fail.
        QTest::newRow("1") << z << "1" << true;
        QTest::newRow("0") << z << "0" << false;
        QTest::newRow("prázdné") << z << "" << false;
        QTest::newRow("pět číslic") << z << "20195" << false;
        QTest::newRow("neurčeno 0") << n << "0" << true;
        QTest::newRow("neurčeno prázdné") << n << "" << true;
        // With dates on, an empty cell passes nezaskrtnuto, unlike the HD and series rows above.
        QTest::newRow("nezaškrtnuto prázdné") << x << "" << true;
        QTest::newRow("neurčeno 1") << n << "1" << true;
        QTest::newRow("neurčeno v mezích") << n << "201905" << true;
        // Even under neurceno, a dated value outside the bounds fails.
        QTest::newRow("neurčeno mimo meze") << n << "201902" << false;
        QTest::newRow("nezaškrtnuto 0") << x << "0" << true;
        QTest::newRow("nezaškrtnuto v mezích") << x << "201905" << false;
        QTest::newRow("nezaškrtnuto 1") << x << "1" << false;
    }
    // zhlednuto_s_datem switches the date bounds on; without it only the tri-state check of
    // tri_stavy applies.
    void zhlednuto_s_datem()
    {
        QFETCH(Tri_stav, stav);
        QFETCH(QString, bunka);
        QFETCH(bool, projde);
        Podminky_filtru p;
        p.zhlednuto_s_datem = true;
        p.zhlednuto = stav;
        p.zhlednuto_rok_od = 2019;
        p.zhlednuto_mesic_od = 3;
        p.zhlednuto_rok_do = 2020;
        p.zhlednuto_mesic_do = 2;
        QCOMPARE(Projde(Film({{Sloupec::watched, bunka}}), p), projde);
    }

    // With the age condition on, the added date YYYYMMDD must be at most dni days before today,
    // inclusive.
    void stari_data()
    {
        QTest::addColumn<QDateTime>("ted");
        QTest::addColumn<bool>("zapnuto");
        QTest::addColumn<int>("dni");
        QTest::addColumn<QString>("pridano");
        QTest::addColumn<bool>("projde");
        const QDateTime prosinec = Den(2024, 12, 12);
        // 12 December minus 7 days is 5 December, so the 5th passes and the 4th fails.
        QTest::newRow("5. prosince") << prosinec << true << 7 << "20241205" << true;
        QTest::newRow("4. prosince") << prosinec << true << 7 << "20241204" << false;
        QTest::newRow("dnes") << prosinec << true << 7 << "20241212" << true;
        QTest::newRow("bez data") << prosinec << true << 7 << "" << false;
        QTest::newRow("vypnuto, bez data") << prosinec << false << 7 << "" << true;
        QTest::newRow("vypnuto, staré") << prosinec << false << 7 << "20000101" << true;
        QTest::newRow("0 dní, dnes") << prosinec << true << 0 << "20241212" << true;
        QTest::newRow("0 dní, včera") << prosinec << true << 0 << "20241211" << false;
        // 2024 is a leap year: 3 March minus 3 days is 29 February, so the 28th fails.
        QTest::newRow("přes přestupný únor") << Den(2024, 3, 3) << true << 3 << "20240229" << true;
        QTest::newRow("přes přestupný únor, 28.") << Den(2024, 3, 3) << true << 3 << "20240228" << false;
        // 2 January 2025 minus 28 days is 5 December 2024, crossing the year boundary.
        QTest::newRow("přes rok") << Den(2025, 1, 2) << true << 28 << "20241205" << true;
        QTest::newRow("přes rok, 4.") << Den(2025, 1, 2) << true << 28 << "20241204" << false;
    }
    // The clock is stubbed before Projde, which prepares the filter and so reads "now" during that
    // call.
    void stari()
    {
        QFETCH(QDateTime, ted);
        QFETCH(bool, zapnuto);
        QFETCH(int, dni);
        QFETCH(QString, pridano);
        QFETCH(bool, projde);
        Nastavit_hodiny([ted] { return ted; });
        Podminky_filtru p;
        p.stari = zapnuto;
        p.stari_dni = dni;
        QCOMPARE(Projde(Film({{Sloupec::addedDate, pridano}}), p), projde);
    }

    // The defaults read the clock when the conditions are constructed, so the stub must come
    // first: both upper year bounds become 2024.
    void vychozi()
    {
        Nastavit_hodiny([] { return Den(2024, 6, 1); });
        const Podminky_filtru p;
        QCOMPARE(p.rok_do, 2024);
        QCOMPARE(p.zhlednuto_rok_do, 2024);
        // Each value sits at an edge of its default range, so the defaults must allow ratings 0
        // and 100, my rating 0 and the year 1888.
        const Radek_filmu plny = Film({{Sloupec::genres, "Drama"},      {Sloupec::minLength, "90"},
                                       {Sloupec::maxLength, "120"},     {Sloupec::csfdRating, "0"},
                                       {Sloupec::imdbRating, "100"},    {Sloupec::userRating, "0"},
                                       {Sloupec::watched, "201903"},    {Sloupec::hd, "1"},
                                       {Sloupec::serial, "0"},          {Sloupec::addedDate, "20240101"},
                                       {Sloupec::year, "1888"}});
        QVERIFY(Projde(plny, p));
        QVERIFY(Projde(Film(), p));
        // The year bounds are 1888 and this year even when untouched.
        QVERIFY(!Projde(Film({{Sloupec::year, ""}}), p));
        // 2025 is past the stubbed current year of 2024, so it fails.
        QVERIFY(!Projde(Film({{Sloupec::year, "2025"}}), p));
        QVERIFY(!Projde(Film({{Sloupec::year, "1887"}}), p));
    }

    // Every combination of conditions passes exactly the films that pass each of them alone.
    void kombinace()
    {
        using Uprava = std::function<void(Podminky_filtru&)>;
        const std::vector<Uprava> podminky{
            [](Podminky_filtru& p) { p.nazev = "b?t"; },
            [](Podminky_filtru& p) { p.rezie = "burton"; },
            [](Podminky_filtru& p) { p.zanry = {"Akční"}; },
            [](Podminky_filtru& p) { p.rok_od = 1990; },
            [](Podminky_filtru& p) { p.hodnoceni_od = 70; },
            [](Podminky_filtru& p) { p.hd = Tri_stav::zaskrtnuto; },
            [](Podminky_filtru& p) { p.zhlednuto = Tri_stav::nezaskrtnuto; },
            [](Podminky_filtru& p) { p.herci = "keaton"; },
        };
        const std::vector<Radek_filmu> filmy{
            Film({{Sloupec::title, "Batman"}, {Sloupec::director, "Tim Burton"}, {Sloupec::genres, "Akční"},
                  {Sloupec::year, "1989"}, {Sloupec::csfdRating, "78"}, {Sloupec::hd, "1"},
                  {Sloupec::watched, "0"}, {Sloupec::actors, "Michael Keaton (1-m)"}}),
            Film({{Sloupec::title, "Návrat Batmana"}, {Sloupec::director, "Tim Burton"},
                  {Sloupec::genres, "Akční, Fantasy"}, {Sloupec::year, "1992"}, {Sloupec::csfdRating, "72"},
                  {Sloupec::hd, "2"}, {Sloupec::watched, "0"}, {Sloupec::actors, "Michael Keaton (1-m)"}}),
            Film({{Sloupec::title, "Netopýr"}, {Sloupec::originalTitle, "The Bat"},
                  {Sloupec::director, "Crane Wilbur"}, {Sloupec::genres, "Horor"}, {Sloupec::year, "1959"},
                  {Sloupec::hd, "0"}, {Sloupec::watched, "1"}}),
            Film({{Sloupec::title, "Ed Wood"}, {Sloupec::director, "Tim Burton"}, {Sloupec::genres, "Drama"},
                  {Sloupec::year, "1994"}, {Sloupec::csfdRating, "85"}, {Sloupec::hd, "1"},
                  {Sloupec::watched, "200501"}}),
            Film({{Sloupec::title, "Beetlejuice"}, {Sloupec::director, "Tim Burton"},
                  {Sloupec::genres, "Komedie"}, {Sloupec::year, "1988"}, {Sloupec::csfdRating, "69"},
                  {Sloupec::watched, "0"}, {Sloupec::actors, "Michael Keaton (1-m)"}}),
            Film({{Sloupec::title, "Bitva"}, {Sloupec::genres, "Akční, Válečný"}, {Sloupec::year, "2001"},
                  {Sloupec::hd, "3"}, {Sloupec::watched, "0"}}),
        };
        // samostatne[i][f] records whether film f passes condition i alone.
        std::vector<std::vector<bool>> samostatne;
        for (const Uprava& u : podminky) {
            Podminky_filtru p;
            u(p);
            std::vector<bool> vysledky;
            for (const Radek_filmu& f : filmy)
                vysledky.push_back(Projde(f, p));
            // Each condition alone lets some films through and stops others.
            QVERIFY(std::count(vysledky.begin(), vysledky.end(), true) > 0);
            QVERIFY(std::count(vysledky.begin(), vysledky.end(), false) > 0);
            samostatne.push_back(vysledky);
        }
        // Bit i of the mask applies podminky[i], giving 2^8 = 256 combinations, mask 0 included,
        // which must pass every film. For mask 5 (bits 0 and 2, title and genres), Batman passes
        // both alone and must pass; Netopýr matches the title through "The Bat" but is Horor, so
        // it must fail.
        for (unsigned maska = 0; maska < (1u << podminky.size()); ++maska) {
            Podminky_filtru p;
            for (size_t i = 0; i < podminky.size(); ++i)
                if (maska & (1u << i))
                    podminky[i](p);
            // One prepared filter serves all six films of a combination.
            const Pripraveny_filtr filtr(p);
            for (size_t f = 0; f < filmy.size(); ++f) {
                bool ocekavano = true;
                for (size_t i = 0; i < podminky.size(); ++i)
                    if (maska & (1u << i))
                        ocekavano = ocekavano && samostatne[i][f];
                // The message names the mask and film title so a failure shows which combination
                // broke.
                QVERIFY2(Film_projde(filmy[f], filtr) == ocekavano,
                         qPrintable(QStringLiteral("maska %1, film %2").arg(maska).arg(filmy[f][Sloupec::title])));
            }
        }
    }

    // The actor text is split on commas, trimmed, and its empty piece dropped, leaving two
    // patterns in text order, each able to test one actors cell.
    void vzory_hercu()
    {
        Podminky_filtru p;
        p.herci = " sovák, ,hrušínský ";
        const Pripraveny_filtr f(p);
        QCOMPARE(f.Vzory_hercu().size(), size_t(2));
        QVERIFY(f.Vzory_hercu()[0].Obsazen_v(u"Jiří Sovák (567-jiri-sovak)"));
        QVERIFY(!f.Vzory_hercu()[0].Obsazen_v(u"Rudolf Hrušínský (1234-rudolf-hrusinsky)"));
        QVERIFY(f.Vzory_hercu()[1].Obsazen_v(u"Rudolf Hrušínský (1234-rudolf-hrusinsky)"));
    }

    // A list longer than the read-ahead, the passing rows in their order.
    void radky_ktere_projdou()
    {
        std::vector<Radek_filmu> filmy;
        std::vector<int> ocekavane;
        for (int r = 0; r < 3 * filmu_predem + 1; ++r) {
            // Every third row passes, plus row 3*filmu_predem-1, which leaves 2 when divided by 3
            // and so is never already counted; it adds a passing row near the end.
            const bool projde = r % 3 == 0 || r == 3 * filmu_predem - 1;
            filmy.push_back(Film({{Sloupec::title, QStringLiteral("%1 %2").arg(projde ? "Kůň" : "Koza").arg(r)}}));
            if (projde)
                ocekavane.push_back(r);
        }
        Podminky_filtru p;
        p.nazev = "kůň";
        QCOMPARE(Radky_ktere_projdou(filmy, Pripraveny_filtr(p)), ocekavane);
        // An empty list yields an empty result.
        QCOMPARE(Radky_ktere_projdou({}, Pripraveny_filtr(p)), std::vector<int>());
    }

    void podminky_z_nastaveni()
    {
        Nastaveni_programu n;
        // Default settings must map to the default conditions, compared with ==.
        Podminky_filtru p = Podminky_z_nastaveni(n);
        QCOMPARE(p, Podminky_filtru());

        // The expectations after the second mapping follow: hodnoceni 8 must select IMDb as the
        // source, and stari_do fills stari_dni without switching the age condition on.
        n.hodnoceni = 8;
        n.obe_hodnoceni = true;
        n.zhlednuto_s_datem = true;
        n.stari_do = 14;
        n.vsechny_vybrane_zanry = true;
        n.pouze_vybrane_zeme = true;
        n.vsechny_vybrane_zeme = true;  // disabled while "Pouze vybrané" is checked
        p = Podminky_z_nastaveni(n);
        QCOMPARE(p.zdroj_hodnoceni, Sloupec::imdbRating);
        QVERIFY(p.obe_hodnoceni);
        QVERIFY(p.zhlednuto_s_datem);
        QCOMPARE(p.stari_dni, 14);
        QVERIFY(!p.stari);
        QCOMPARE(p.zanry_rezim, Rezim_vyberu::vsechny);
        // When pouze_vybrane_zeme is set, the countries mode is pouze even though
        // vsechny_vybrane_zeme is also set.
        QCOMPARE(p.zeme_rezim, Rezim_vyberu::pouze);
    }

    // The grid model is the filtering proxy over a Tabulka_filmu. Its conditions change only
    // through Nastavit_podminky, Zapnout_filtr and Vypnout_filtr; cell edits wait for the next
    // Zapnout_filtr, while added rows are filtered at once.
    void mrizka()
    {
        Tabulka_filmu tabulka;
        tabulka.Nahradit_radky({Film({{Sloupec::title, "Batman"}, {Sloupec::url, "a"}}),
                                Film({{Sloupec::title, "Amadeus"}, {Sloupec::url, "b"}}),
                                Film({{Sloupec::title, "Netopýr"}, {Sloupec::originalTitle, "The Bat"}}),
                                Film({{Sloupec::title, "Hoří, má panenko"}, {Sloupec::addedDate, "20240530"}})});
        Filtr_mrizky mrizka;
        // The tester is attached before the source is set, so it checks the model's invariants
        // through every change below and fails the test through QtTest.
        QAbstractItemModelTester tester(&mrizka, QAbstractItemModelTester::FailureReportingMode::QtTest);
        mrizka.setSourceModel(&tabulka);
        // shown lists the titles of the visible rows in the order of the proxy.
        auto shown = [&] {
            QStringList nazvy;
            for (int r = 0; r < mrizka.rowCount(); ++r)
                nazvy << mrizka.index(r, +Sloupec::title).data().toString();
            return nazvy;
        };
        // An unfiltered grid shows every column and every row in source order.
        QCOMPARE(mrizka.columnCount(), pocet_sloupcu);
        QCOMPARE(shown(), QStringList({"Batman", "Amadeus", "Netopýr", "Hoří, má panenko"}));

        // One change of the conditions re-tests every row at once; the current film stays current
        // when it still passes.
        const QPersistentModelIndex netopyr = mrizka.index(2, +Sloupec::title);
        const QPersistentModelIndex amadeus = mrizka.index(1, +Sloupec::title);
        // The spies count how the proxy reports the refilter: one layoutChanged and no
        // rowsRemoved.
        QSignalSpy layout(&mrizka, &QAbstractItemModel::layoutChanged);
        QSignalSpy odebrano(&mrizka, &QAbstractItemModel::rowsRemoved);
        Podminky_filtru p;
        p.nazev = "bat";
        mrizka.Nastavit_podminky(p);
        QCOMPARE(layout.count(), 1);
        QCOMPARE(odebrano.count(), 0);
        QCOMPARE(mrizka.Podminky(), p);
        QCOMPARE(shown(), QStringList({"Batman", "Netopýr"}));
        // Visible row 1 maps back to source row 2, and the persistent index on that row has
        // followed it from row 2 to row 1.
        QCOMPARE(mrizka.mapToSource(mrizka.index(1, 0)).row(), 2);
        QCOMPARE(netopyr.row(), 1);
        QCOMPARE(netopyr.data().toString(), QString("Netopýr"));
        // The Amadeus row is filtered out, so its persistent index is no longer valid.
        QVERIFY(!amadeus.isValid());

        // A changed cell moves no row under the user: it is tested when the filter applies again.
        tabulka.Nastavit_bunku(1, Sloupec::originalTitle, "Batalion");
        tabulka.Nastavit_bunku(0, Sloupec::year, "");
        QCOMPARE(shown(), QStringList({"Batman", "Netopýr"}));
        QCOMPARE(netopyr.row(), 1);
        mrizka.Zapnout_filtr();
        QCOMPARE(shown(), QStringList({"Amadeus", "Netopýr"}));

        // Switched off every row shows; the conditions stay and apply again when it is on.
        mrizka.Vypnout_filtr();
        // With the filter off, all four rows show, and setting conditions while off leaves them
        // all visible.
        QVERIFY(!mrizka.Zapnuty());
        QCOMPARE(mrizka.rowCount(), 4);
        p.nazev = "";
        p.stari = true;
        p.stari_dni = 3;
        Nastavit_hodiny([] { return Den(2024, 6, 1); });
        mrizka.Nastavit_podminky(p);
        QCOMPARE(mrizka.rowCount(), 4);
        // On 1 June 2024 with 3 days, the cutoff is 29 May, so only the row added on 30 May
        // passes; the others have no added date.
        mrizka.Zapnout_filtr();
        QCOMPARE(shown(), QStringList({"Hoří, má panenko"}));
        // Switching on again counts the age from the current day.
        Nastavit_hodiny([] { return Den(2024, 6, 3); });
        // On 3 June the cutoff becomes 31 May, so the same row now fails and nothing shows.
        mrizka.Zapnout_filtr();
        QCOMPARE(mrizka.rowCount(), 0);

        // Rows added to the table are filtered as they come.
        p.stari = false;
        p.rezie = "forman";
        // The filter is on here, so the new conditions apply at once: the existing rows have no
        // director and all drop out.
        mrizka.Nastavit_podminky(p);
        // Each added row is tested on arrival, so only the one whose director matches appears.
        tabulka.Pridat_radek(Film({{Sloupec::title, "Vlasy"}, {Sloupec::director, "Miloš Forman"}}));
        tabulka.Pridat_radek(Film({{Sloupec::title, "Pelíšky"}, {Sloupec::director, "Jan Hřebejk"}}));
        QCOMPARE(shown(), QStringList({"Vlasy"}));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication without a GUI and runs the test; since the
// Q_OBJECT class is in a .cpp file, the moc output has to be included below it.
QTEST_GUILESS_MAIN(Test_filtr)
#include "test_filtr.moc"
