// The text rules of renaming: base names from titles, the suffix template with its placeholders
// and tidying, the common part of sibling names, and the checks of the dialog's texts, of the
// regular expression and of finished names.
#include "files/nazev_podle_sablony.h"

#include <QTest>

// Registers Udaje_media with Qt's meta-type system, so a QTest data column can hold it and QFETCH
// can read it back in pripona.
Q_DECLARE_METATYPE(Udaje_media)

namespace {

// The one film behind every row of pripona and ponechane. Its original title has a colon, so
// %druhy_nazev shows the base-name cleaning. Its genre has a " / ", and the "údaje filmu" row
// expects that slash to pass through %zanr untouched.
const Udaje_filmu film{"Vetřelec: Režisérská verze", "Alien: Director's Cut", "Sci-Fi / Horor", "1979", "117",
                       "89", "85"};
// Track fields, by the expectations below: format "AC-3" shows as DD, channel text "6" as 5.1, and
// language "cs" as CZ.
const Zvukova_stopa ac3_cz{"AC-3", "", "6", "cs"};
const Zvukova_stopa ac3_en_stereo{"AC-3", "", "2", "en"};
// A DTS track whose second field "MA / Core" turns its format into DTS-HDMA in the "DTS-HDMA a
// české kanály" row.
const Zvukova_stopa dts_ma_cz{"DTS", "MA / Core", "6", "cs"};

}  // namespace

class Test_nazev_podle_sablony : public QObject {
    Q_OBJECT

private slots:
    // Both a colon with a following space and a colon without one become the colon replacement
    // once, with no doubled space. Slash and backslash both take the slash replacement, and the
    // characters " * < > ? | are dropped outright.
    void zakladni_nazev_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("dvojtecka");
        QTest::addColumn<QString>("lomitko");
        QTest::addColumn<QString>("ocekavany");
        QTest::newRow("dvojtečka s mezerou") << "Alien: Director's Cut" << " - " << "-" << "Alien - Director's Cut";
        QTest::newRow("dvojtečka bez mezery") << "Alien:Director's Cut" << " - " << "-" << "Alien - Director's Cut";
        QTest::newRow("lomítko a zpětné lomítko") << "AC/DC\\Live" << " - " << "-" << "AC-DC-Live";
        // The space after the colon is absorbed into the replacement, so "Film: 1/2" gives
        // "Film_1+2" and not "Film_ 1+2".
        QTest::newRow("vlastní náhrady") << "Film: 1/2" << "_" << "+" << "Film_1+2";
        // "\"Co*\" <je> to? a|b" loses every forbidden character and keeps the spaces, which gives
        // "Co je to ab".
        QTest::newRow("znaky, které odpadnou") << "\"Co*\" <je> to? a|b" << " - " << "-" << "Co je to ab";
        QTest::newRow("prázdný") << "" << " - " << "-" << "";
    }
    void zakladni_nazev()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, dvojtecka);
        QFETCH(QString, lomitko);
        QFETCH(QString, ocekavany);
        // Every other option keeps its default, so only the two replacements vary between rows.
        Volby_prejmenovani v;
        v.nahradit_dvojtecku = dvojtecka;
        v.nahradit_lomitko = lomitko;
        QCOMPARE(Zakladni_nazev(nazev, v), ocekavany);
    }

    void pripona_data()
    {
        QTest::addColumn<QString>("sablona");
        QTest::addColumn<Udaje_media>("media");
        QTest::addColumn<QString>("ocekavana");
        const Udaje_media hd720_dd{1280, 720, {{"AC-3", "", "6", "cs"}}};
        // A non-empty suffix always starts with a space that separates it from the base name, so
        // this gives " (720p DD)".
        QTest::newRow("720p s AC-3") << "(%HD %audio_format)" << hd720_dd << " (720p DD)";
        // With width and height 0, %HD gives nothing, and the space it leaves after "(" is tidied
        // away.
        QTest::newRow("jen zvuk: mezera za závorkou odpadne")
            << "(%HD %audio_format)" << Udaje_media{0, 0, {ac3_cz}} << " (DD)";
        // With no audio track, %audio_format is not replaced and stays in the suffix as literal
        // text.
        QTest::newRow("bez zvuku zůstane značka")
            << "(%HD %audio_format)" << Udaje_media{1280, 720, {}} << " (720p %audio_format)";
        // %jazyky_kanaly_formaty writes language, channels and format of each track with nothing
        // between them, and puts one space between tracks: "CZ5.1DTS-HDMA EN2.0DD".
        QTest::newRow("DTS-HDMA a české kanály")
            << "%audio_format %jazyky_kanaly_formaty" << Udaje_media{1920, 1080, {dts_ma_cz, ac3_en_stereo}}
            << " DTS-HDMA CZ5.1DTS-HDMA EN2.0DD";
        // TrueHD wins over DTS even when DTS is the first track.
        QTest::newRow("TrueHD před DTS")
            << "%audio_format" << Udaje_media{0, 0, {{"DTS", "", "6", ""}, {"TrueHD", "", "8", ""}}} << " TrueHD";
        // DTS wins over AC-3 even though AC-3 comes first. Together with the row above, this fixes
        // an order of preference among formats.
        QTest::newRow("DTS před prvním")
            << "%audio_format" << Udaje_media{0, 0, {ac3_cz, {"DTS", "", "2", ""}}} << " DTS";
        // The word "Audio" is dropped from "MPEG Audio", which leaves " MPEG".
        QTest::newRow("formát bez slova Audio")
            << "%audio_format" << Udaje_media{0, 0, {{"MPEG Audio", "", "2", ""}}} << " MPEG";
        // Only the first track counts, and of its "8 / 6" only the first number does: 8 gives
        // "7.1", while the second track's 6 is ignored.
        QTest::newRow("kanály první stopy")
            << "%audio_kanaly" << Udaje_media{0, 0, {{"AAC", "", "8 / 6", ""}, ac3_cz}} << " 7.1";
        // Empty channel text gives "0.0" rather than leaving the placeholder in place.
        QTest::newRow("kanály, které nejsou číslo") << "%audio_kanaly" << Udaje_media{0, 0, {{"AAC", "", "", ""}}}
                                                    << " 0.0";
        // %jazyky_kanaly lists every track, repeats included (SK2.0 twice). %jazyky lists each
        // language once, in order of first appearance (SK CZ EN). %cz_sk puts CZ before SK even
        // though SK came first.
        QTest::newRow("jazyky bez opakování a CZ_SK seřazené")
            << "%jazyky_kanaly %jazyky %cz_sk"
            << Udaje_media{0, 0, {{"AAC", "", "2", "sk"}, ac3_cz, {"AAC", "", "1", "en"}, {"AAC", "", "2", "sk"}}}
            << " SK2.0 CZ5.1 EN1.0 SK2.0 SK CZ EN CZ SK";
        // The height decides, not the width: 1440x1080 is 1080p.
        QTest::newRow("HD podle výšky") << "%hd" << Udaje_media{1440, 1080, {}} << " 1080p";
        QTest::newRow("HD 720 podle výšky") << "%HD" << Udaje_media{960, 720, {}} << " 720p";
        // 720x576 is below 720p, so %HD is empty, and the brackets left empty are removed with it,
        // giving "".
        QTest::newRow("SD") << "(%HD)" << Udaje_media{720, 576, {}} << "";
        // The "x" between the two placeholders stays as literal text.
        QTest::newRow("šířka a výška") << "%sirkax%vyska" << Udaje_media{720, 576, {}} << " 720x576";
        // %CSFD and %IMDB get a "%" appended (89 becomes 89%), and the genre's slash stays.
        QTest::newRow("údaje filmu") << "%zanr, %rok, %delka min, %CSFD, %IMDB" << Udaje_media{}
                                      << " Sci-Fi / Horor, 1979, 117 min, 89%, 85%";
        // %druhy_nazev goes through the same cleaning as the base name: "Alien: Director's Cut"
        // becomes "Alien - Director's Cut".
        QTest::newRow("druhý název očištěný") << "(%druhy_nazev)" << Udaje_media{} << " (Alien - Director's Cut)";
        // Only the first occurrence of a placeholder is replaced; the second %rok stays as text.
        QTest::newRow("jen první výskyt") << "%rok %rok" << Udaje_media{} << " 1979 %rok";
        // An empty template gives an empty suffix even with full media data.
        QTest::newRow("prázdná šablona") << "" << udaje_720() << "";
    }
    void pripona()
    {
        QFETCH(QString, sablona);
        QFETCH(Udaje_media, media);
        QFETCH(QString, ocekavana);
        Volby_prejmenovani v;
        v.udaje = sablona;
        // The film and the path are the same for every row; the path is read only by %ponechane,
        // which these rows do not use.
        QCOMPARE(Pripona_nazvu(film, media, QStringLiteral("/f/x.mkv"), v), ocekavana);
    }

    // Width and height count only when the template asks for them, or for %HD.
    void rozmery_jen_na_pozadani()
    {
        Volby_prejmenovani v;
        v.udaje = QStringLiteral("%druhy_nazev");
        Udaje_filmu f = film;
        // The original title holds the literal text "%sirka", which %druhy_nazev brings into the
        // suffix.
        f.originalni_nazev = QStringLiteral("%sirka");
        // The brought-in %sirka is still replaced, but by 0 rather than the 1280 of udaje_720,
        // because the template itself asked for neither width nor %HD.
        QCOMPARE(Pripona_nazvu(f, udaje_720(), QStringLiteral("/f/x.mkv"), v), QStringLiteral(" 0"));
    }

    void ponechane_data()
    {
        QTest::addColumn<QString>("vyraz");
        QTest::addColumn<QString>("oddelovac");
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("ocekavana");
        // Every match of the expression in the file path is kept and joined with the separator:
        // "CZtit" and "ENdub".
        QTest::newRow("dvě shody") << "..tit|..dub" << " " << "/f/Film.CZtit.ENdub.avi" << " CZtit ENdub";
        QTest::newRow("vlastní oddělovač") << "..tit|..dub" << "+" << "/f/Film.CZtit.ENdub.avi" << " CZtit+ENdub";
        // Matching is case-sensitive: "..tit" does not match "CZTIT".
        QTest::newRow("rozlišuje velikost") << "..tit" << " " << "/f/Film.CZTIT.avi" << "";
        // "x*" also matches empty strings at every position in "axxb"; only the non-empty match
        // "xx" is kept.
        QTest::newRow("prázdné shody se neberou") << "x*" << " " << "/f/axxb.avi" << " xx";
        // An empty expression matches only empty strings, so nothing is kept and the suffix is "".
        QTest::newRow("prázdný výraz") << "" << " " << "/f/a.avi" << "";
    }
    void ponechane()
    {
        QFETCH(QString, vyraz);
        QFETCH(QString, oddelovac);
        QFETCH(QString, cesta);
        QFETCH(QString, ocekavana);
        Volby_prejmenovani v;
        v.udaje = QStringLiteral("%ponechane");
        v.ponechat = QRegularExpression(vyraz);
        v.oddelovac = oddelovac;
        // The media data is empty, because %ponechane reads only the path.
        QCOMPARE(Pripona_nazvu(film, {}, cesta, v), ocekavana);
    }

    void uklizeni_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ocekavany");
        // Each doubled separator (space, comma, dot, dash, underscore) collapses to one.
        QTest::newRow("zdvojené oddělovače") << "a  b,,c..d--e__f" << "a b,c.d-e_f";
        // Collapsing runs once and does not repeat: three spaces become two, not one.
        QTest::newRow("jeden průchod") << "a   b" << "a  b";
        QTest::newRow("mezery u závorek") << "( x )" << "(x)";
        QTest::newRow("pomlčky u závorek") << "(-x-)" << "(x)";
        // Spaces next to the brackets are tidied before the dashes, so in "(- x -)" only the
        // dashes go, and the spaces around x survive.
        QTest::newRow("mezery se uklízejí před pomlčkami") << "(- x -)" << "( x )";
        // The empty brackets are removed, and the two spaces around them are not collapsed
        // afterwards, which leaves "a  b".
        QTest::newRow("prázdné závorky") << "a () b" << "a  b";
        // Trailing separators of every kind are stripped from the end.
        QTest::newRow("oddělovače na konci") << "a -_., " << "a";
        // The space inside "( )" goes first; the brackets are then empty and go too, which leaves
        // "".
        QTest::newRow("jen závorky") << "( )" << "";
    }
    void uklizeni()
    {
        QFETCH(QString, text);
        QFETCH(QString, ocekavany);
        QCOMPARE(Uklidit_udaje(text), ocekavany);
    }

    void spolecna_cast_data()
    {
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QString>("ocekavana");
        // The longest text common to all names is kept, wherever it lies in them: "Film.CD".
        QTest::newRow("dvě CD") << QStringList{"Film.CD1", "Film.CD2"} << "Film.CD";
        // "S01E0" is not in "S01E10", so the common part stops at "S01E".
        QTest::newRow("díly seriálu") << QStringList{"S01E01", "S01E02", "S01E10"} << "S01E";
        // "ab" and "cd" are both common and both two characters long; the one found further left
        // in the first name, "ab", is chosen.
        QTest::newRow("nejlevější ze stejně dlouhých") << QStringList{"abxcd", "cdab"} << "ab";
        // The common part "Díl " is trimmed of its trailing space.
        QTest::newRow("ořízne mezery") << QStringList{"Díl 1", "Díl 2"} << "Díl";
        // With nothing in common, the first character of the first name is returned.
        QTest::newRow("nic společného: první znak") << QStringList{"abc", "xyz"} << "a";
        // Comparison is case-sensitive, so "FILM1" and "film2" share nothing, and the fallback
        // gives "F".
        QTest::newRow("rozlišuje velikost") << QStringList{"FILM1", "film2"} << "F";
        // A name only one character long gives an empty result, with no first-character fallback.
        QTest::newRow("jednoznakový název") << QStringList{"Film1", "2"} << "";
    }
    void spolecna_cast()
    {
        QFETCH(QStringList, nazvy);
        QFETCH(QString, ocekavana);
        QCOMPARE(Spolecna_cast(nazvy), ocekavana);
    }

    void kontroly_textu()
    {
        // The exact set of forbidden characters, checked one by one below.
        QCOMPARE(zakazane_znaky_nazvu, QStringLiteral("\"*/:<>?\\|"));
        for (const QChar z : zakazane_znaky_nazvu)
            QVERIFY2(!Lze_pouzit_v_nazvu(QStringLiteral("a") + z), qPrintable(QString(z)));
        // NUL is rejected too, though it is not in the set.
        QVERIFY(!Lze_pouzit_v_nazvu(QStringLiteral("a") + QChar(u'\0')));
        // Spaces, dashes, brackets, "%" and square brackets are all allowed.
        QVERIFY(Lze_pouzit_v_nazvu(QStringLiteral(" - (%HD) [x]")));

        // Empty, ".", "..", a name with a slash and a name with NUL are each rejected as a file
        // name.
        for (const QString& spatny : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
                                      QStringLiteral("a") + QChar(u'\0')})
            QVERIFY2(!Platny_nazev_souboru(spatny), qPrintable(spatny));
        QVERIFY(Platny_nazev_souboru(QStringLiteral("Alien - Director's Cut (720p).mkv")));

        // Chyba_vyrazu returns an error text for an unbalanced bracket, and std::nullopt both for
        // a valid expression and for an empty one.
        QVERIFY(Chyba_vyrazu(QStringLiteral("(..tit")).has_value());
        QVERIFY(Chyba_vyrazu(QStringLiteral("..tit|..dub")) == std::nullopt);
        QVERIFY(Chyba_vyrazu(QString()) == std::nullopt);
    }

private:
    // 1280x720 with one Czech AC-3 track.
    static Udaje_media udaje_720() { return {1280, 720, {ac3_cz}}; }
};

// Runs the tests with no GUI application object.
QTEST_GUILESS_MAIN(Test_nazev_podle_sablony)
#include "test_nazev_podle_sablony.moc"
