// The wire forms of the web application: dates, the documents sent and the answers read (and
// refused), the login answers with their Czech endings, poster names and how a row is known by
// its ČSFD number.
#include "list/tabulka_filmu.h"
#include "nastaveni/nastaveni_programu.h"
#include "support/obrazky.h"
#include "support/slozky.h"
#include "sync/dokumenty.h"
#include "sync/identita_filmu.h"
#include "sync/plakaty.h"
#include "sync/prihlaseni.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Each private slot is a Qt Test case. A slot ending in _data adds rows for the slot of the same
// name without that suffix, which then reads each row with QFETCH.
class Test_dokumenty : public QObject {
    Q_OBJECT

private slots:
    void data_v_obou_smerech()
    {
        // Datum_na_drat turns a 14-digit cell stamp YYYYMMDDhhmmss into the dashed wire form with
        // a space and colons. Text it cannot read passes through unchanged.
        QCOMPARE(Datum_na_drat(QStringLiteral("20260304050607")), QStringLiteral("2026-03-04 05:06:07"));
        QCOMPARE(Datum_na_drat(QStringLiteral("nesmysl")), QStringLiteral("nesmysl"));
        // Cas_z_drat reads the wire form into the same Cas_zmeny value that the cell stamp gives.
        // A bare eight-digit date counts as midnight: 20260304 becomes 20260304000000.
        QCOMPARE(Cas_z_drat(QStringLiteral("2026-03-04 17:06:07")), Cas_zmeny(20260304170607));
        QCOMPARE(Cas_z_drat(QStringLiteral("20260304")), Cas_zmeny(20260304000000));
        // Milliseconds are dropped: compared to the second.
        QCOMPARE(Cas_z_drat(QStringLiteral("2026-03-04 17:06:07.250")), Cas_zmeny(20260304170607));
        QCOMPARE(Cas_bunky(QStringLiteral("20260304170607")), Cas_zmeny(20260304170607));
        // Bunka_casu zero-pads to 14 digits, so the year-999 value gives 09990304170607.
        QCOMPARE(Bunka_casu(Cas_zmeny(9990304170607)), QStringLiteral("09990304170607"));
        // The stamps order as the times do.
        QVERIFY(*Cas_z_drat(QStringLiteral("2025-12-31 23:59:59")) < *Cas_z_drat(QStringLiteral("20260101")));
        // Each string breaks one rule: month 13, 30 February, hour 24, text that is no date, a
        // trailing character, slashes, a T separator, single-digit fields, or a letter in a bare
        // date. The string itself is the failure message.
        for (const char* vadne : {"2026-13-04 17:06:07", "2026-02-30 17:06:07", "2026-03-04 24:06:07", "včera",
                                  "2026-03-04 17:06:07x", "2026/03/04 17:06:07", "2026-03-04T17:06:07", "2026-3-4 17:06:07",
                                  "202603a4"})
            QVERIFY2(!Cas_z_drat(QString::fromUtf8(vadne)), vadne);
        // Cas_bunky needs all 14 digits and a real time, so 13 digits are refused and so is second
        // 60.
        QVERIFY(!Cas_bunky(QStringLiteral("2026030417060")));
        QVERIFY(!Cas_bunky(QStringLiteral("20260304170660")));
    }

    // The answer is "-" once the attempts are used up, otherwise one digit giving the attempts
    // left. The message's Czech endings follow the count: 1 gives pokus, 2 to 4 give pokusy, 0 and
    // 5 or more give pokusů.
    void prihlaseni_data()
    {
        QTest::addColumn<QByteArray>("odpoved");
        QTest::addColumn<QString>("text");
        QTest::newRow("vyčerpáno") << QByteArray("-")
                                   << QStringLiteral("Všechny pokusy o přihlášení byly vyčerpány.\rVynulování proběhne o půlnoci.");
        // konce and pocty run in parallel, so row i expects the ending konce[i] for the answer
        // pocty[i].
        const char* konce[] = {"á 0 pokusů", "á 1 pokus", "ají 2 pokusy", "ají 3 pokusy", "ají 4 pokusy", "á 5 pokusů", "á 9 pokusů"};
        const int pocty[] = {0, 1, 2, 3, 4, 5, 9};
        for (size_t i = 0; i < std::size(pocty); ++i)
            QTest::addRow("%d", pocty[i]) << QByteArray::number(pocty[i])
                                          << QStringLiteral("Neexistující účet či špatné heslo. Zbýv") +
                                                 QString::fromUtf8(konce[i]) + u'.';
        // Answers that are neither "-" nor one digit give an empty text: "ok", a two-digit number,
        // and an empty body.
        QTest::newRow("přihlášen") << QByteArray("ok") << QString();
        QTest::newRow("dvě číslice") << QByteArray("10") << QString();
        QTest::newRow("prázdná") << QByteArray() << QString();
    }
    void prihlaseni()
    {
        QFETCH(QByteArray, odpoved);
        QFETCH(QString, text);
        QCOMPARE(Chyba_prihlaseni(odpoved), text);
    }

    void dokument_nahrani_v_poradi_sloupcu()
    {
        // Every stored column holds b followed by its index, so the key order in the JSON can be
        // checked against the column order. The content holds a line break, quotes and a backslash
        // to test escaping.
        Film_k_nahrani f;
        for (int s = 0; s < pocet_ulozenych_sloupcu; ++s)
            f.radek.bunky[size_t(s)] = QStringLiteral("b%1").arg(s);
        f.radek[Sloupec::content] = QStringLiteral("řádek 1\nřádek \"2\"\\");
        f.radek[Sloupec::date] = QStringLiteral("20260304050607");
        // The second argument lists numbers to delete. They come after the movies as
        // moviesToDelete objects, each with an ID key.
        const QByteArray d = Dokument_nahrani({f}, {QStringLiteral("12"), QStringLiteral("123")});

        // Keys in the columns' order, the date in the wire form, the line break escaped.
        const QByteArray zacatek = "{\"movies\":[{\"title\":\"b0\",\"originalTitle\":\"b1\",\"genres\":\"b2\",\"director\":\"b3\"";
        QVERIFY2(d.startsWith(zacatek), d.constData());
        QVERIFY(d.contains("\"files\":\"b19\",\"poster\":\"b20\",\"url\":\"b21\",\"note\":\"b22\",\"hd\":\"b23\",\"serial\":\"b24\","
                           "\"date\":\"2026-03-04 05:06:07\"}]"));
        QVERIFY(d.endsWith(",\"moviesToDelete\":[{\"ID\":\"12\"},{\"ID\":\"123\"}]}"));
        // Data_formulare keeps the document on one line: the newline becomes backslash and n, and
        // quotes and backslashes are escaped as well.
        const QString data = Data_formulare(d);
        QVERIFY(!data.contains(u'\n'));
        QVERIFY(data.contains(QStringLiteral("řádek 1\\nřádek \\\"2\\\"\\\\")));
        // Parsing the document back shows that the escapes restore the original content, and that
        // each film object has exactly pocet_ulozenych_sloupcu keys.
        const QJsonObject o = QJsonDocument::fromJson(d).object();
        QCOMPARE(o.value("movies").toArray().at(0).toObject().value("content").toString(), f.radek[Sloupec::content]);
        QCOMPARE(o.value("movies").toArray().at(0).toObject().size(), pocet_ulozenych_sloupcu);

        // An empty list gives an empty object, not an object with an empty movies array.
        QCOMPARE(Pozadavek_exportu({}), QByteArray("{}"));
        QCOMPARE(Pozadavek_exportu({QStringLiteral("7"), QStringLiteral("8")}), QByteArray("{\"movies\":[{\"ID\":\"7\"},{\"ID\":\"8\"}]}"));
    }

    void dokument_nastaveni()
    {
        // Every value goes out as a string and booleans as "0" or "1". razeni_sloupec 5 becomes
        // sorting_column 6, razeni 1 becomes 2, prejit_na_radek_pod_mysi 2 becomes 3, and
        // hodnoceni 8 becomes rating 3. Custom names left unset go out as Vlastní 1 and Vlastní 2.
        Nastaveni_programu n;
        n.razeni_sloupec = 5;
        n.razeni = 1;
        n.prejit_na_radek_pod_mysi = 2;
        n.hodnoceni = 8;
        n.vlastni2 = true;
        n.vlastni3_nazev = QStringLiteral("Půjčeno");
        QCOMPARE(QString::fromUtf8(Dokument_nastaveni(n)),
                 QStringLiteral("{\"remember_filters\":\"1\",\"remember_sorting\":\"1\",\"sorting_column\":\"6\","
                                "\"sorting_direction\":\"2\",\"show_path\":\"0\",\"show_size\":\"0\",\"mark_row_under_cursor\":\"1\","
                                "\"go_to_row_under_cursor\":\"3\",\"original_title\":\"0\",\"rating\":\"3\",\"both_ratings\":\"0\","
                                "\"user_rating\":\"0\",\"watched\":\"0\",\"watched_date\":\"0\",\"added_date\":\"0\",\"custom_1\":\"0\","
                                "\"custom_2\":\"1\",\"custom_3\":\"0\",\"custom_1_name\":\"Vlastní 1\",\"custom_2_name\":\"Vlastní 2\","
                                "\"custom_3_name\":\"Půjčeno\",\"note\":\"0\"}"));
    }

    // Each row is malformed in one way: broken JSON, an array at the top, no movies, movies not an
    // array, a film that is not an object, a number where text belongs, a numeric csfdId or one
    // holding a path, no csfdId, or an unreadable date. Any one of these makes the whole read
    // fail.
    void odpovedi_ktere_se_neprecetou_data()
    {
        QTest::addColumn<QByteArray>("odpoved");
        QTest::newRow("ne JSON") << QByteArray("{\"movies\": [");
        QTest::newRow("pole místo objektu") << QByteArray("[]");
        QTest::newRow("bez movies") << QByteArray("{}");
        QTest::newRow("movies není pole") << QByteArray("{\"movies\": {}}");
        QTest::newRow("film není objekt") << QByteArray("{\"movies\": [\"1\"]}");
        QTest::newRow("číslo místo textu") << QByteArray("{\"movies\": [{\"csfdId\": \"1\", \"date\": \"\", \"title\": 5}]}");
        QTest::newRow("csfdId číslem") << QByteArray("{\"movies\": [{\"csfdId\": 1, \"date\": \"\"}]}");
        QTest::newRow("csfdId s cestou") << QByteArray("{\"movies\": [{\"csfdId\": \"../1\", \"date\": \"\"}]}");
        QTest::newRow("bez csfdId") << QByteArray("{\"movies\": [{\"date\": \"\"}]}");
        QTest::newRow("nečitelné datum") << QByteArray("{\"movies\": [{\"csfdId\": \"1\", \"date\": \"zítra\"}]}");
    }
    void odpovedi_ktere_se_neprecetou()
    {
        QFETCH(QByteArray, odpoved);
        QVERIFY(!Precist_kontrolu(odpoved));
        QVERIFY(!Precist_export(odpoved));
    }

    void precteny_export()
    {
        // The reader maps wire keys onto columns (genre goes into genres) and restores the line
        // break in content. Poster "1" becomes the plakat flag, and the eight-digit date is
        // widened to a 14-digit stamp.
        const auto filmy = Precist_export(
            "{\"movies\": [{\"csfdId\": \"123\", \"imdbId\": \"0001\", \"title\": \"Název\", \"genre\": \"Drama\","
            " \"content\": \"a\\nb\", \"poster\": \"1\", \"note\": \"n\", \"hd\": \"2\", \"serial\": \"0\", \"date\": \"20260304\","
            " \"files\": \"nečte se\"}, {\"csfdId\": \"7\", \"date\": \"\"}]}");
        QVERIFY(filmy);
        QCOMPARE(filmy->size(), size_t(2));
        const Stazeny_film& f = filmy->at(0);
        QCOMPARE(f.cislo, QStringLiteral("123"));
        QCOMPARE(f.bunky[+Sloupec::title], QStringLiteral("Název"));
        QCOMPARE(f.bunky[+Sloupec::genres], QStringLiteral("Drama"));
        QCOMPARE(f.bunky[+Sloupec::content], QStringLiteral("a\nb"));
        QVERIFY(f.plakat);
        QCOMPARE(f.datum, QStringLiteral("20260304000000"));
        // The second film has no poster key and an empty date, so plakat is false and datum stays
        // empty.
        QVERIFY(!filmy->at(1).plakat);
        QCOMPARE(filmy->at(1).datum, QString());
    }

    void cisla_filmu_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("cisla");
        // A number is taken only from a csfd.cz/film/ address where the digits end the address or
        // are followed by a dash and name or by ';' before the IMDb part. A slash right after the
        // digits, another host, or an empty address give no number.
        QTest::newRow("s názvem") << QStringLiteral("https://www.csfd.cz/film/123-nazev/") << QStringList{"123"};
        QTest::newRow("s IMDb") << QStringLiteral("https://www.csfd.cz/film/123;http://www.imdb.com/title/tt1/combined")
                                << QStringList{"123"};
        QTest::newRow("bez IMDb") << QStringLiteral("https://www.csfd.cz/film/123") << QStringList{"123"};
        QTest::newRow("12 není 123") << QStringLiteral("https://www.csfd.cz/film/12") << QStringList{"12"};
        QTest::newRow("lomítko za číslem") << QStringLiteral("https://www.csfd.cz/film/123/") << QStringList{};
        QTest::newRow("jiný server") << QStringLiteral("https://www.jinde.cz/film/123") << QStringList{};
        QTest::newRow("prázdná") << QString() << QStringList{};
    }
    void cisla_filmu()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, cisla);
        QCOMPARE(Cisla_filmu(url), cisla);
    }

    void index_najde_prvni_radek_cisla()
    {
        Tabulka_filmu t;
        for (const char* url : {"https://www.csfd.cz/film/12", "https://www.csfd.cz/film/123-x/", "https://www.csfd.cz/film/123"}) {
            Radek_filmu r;
            r[Sloupec::url] = QString::fromLatin1(url);
            t.Pridat_radek(r);
        }
        // Rows 1 and 2 both carry 123, and Najit returns the first of them. "1" finds nothing and
        // "12" finds only row 0, so a number never matches as the prefix of a longer one.
        const Index_filmu index(t);
        QCOMPARE(index.Najit(QStringLiteral("12")), 0);
        QCOMPARE(index.Najit(QStringLiteral("123")), 1);
        QCOMPARE(index.Najit(QStringLiteral("1")), -1);
        // This builds the address form that Cisla_filmu reads; the IMDb part with its tt prefix
        // follows ';' only when an id is given.
        QCOMPARE(Adresa_stazeneho_filmu(QStringLiteral("123"), {}), QStringLiteral("https://www.csfd.cz/film/123"));
        QCOMPARE(Adresa_stazeneho_filmu(QStringLiteral("123"), QStringLiteral("0001")),
                 QStringLiteral("https://www.csfd.cz/film/123;http://www.imdb.com/title/tt0001/combined"));
    }

    void nazvy_plakatu_data()
    {
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<QByteArray>("typ");
        QTest::addColumn<QString>("nazev");
        // Only known image types give a name, the number plus the extension for that type. An
        // unknown type, a path in the type or in the number, or an empty number give an empty
        // name.
        QTest::newRow("jpeg") << "123" << QByteArray("image/jpeg") << "123.jpg";
        QTest::newRow("png") << "123" << QByteArray("image/png") << "123.png";
        QTest::newRow("neznámý typ") << "123" << QByteArray("image/x-neznamy") << "";
        QTest::newRow("cesta v typu") << "123" << QByteArray("image/../../x") << "";
        QTest::newRow("stránka") << "123" << QByteArray("text/html") << "";
        QTest::newRow("cesta v čísle") << "../123" << QByteArray("image/png") << "";
        QTest::newRow("prázdné číslo") << "" << QByteArray("image/png") << "";
    }
    void nazvy_plakatu()
    {
        QFETCH(QString, cislo);
        QFETCH(QByteArray, typ);
        QFETCH(QString, nazev);
        QCOMPARE(Nazev_stazeneho_plakatu(cislo, typ), nazev);
    }

    // Told by the content: the formats a poster may have, not a page or text that starts alike.
    void plakat_podle_obsahu_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("obrazek");
        QTest::newRow("png") << Png() << true;
        QTest::newRow("jpeg") << Obrazek_ve_formatu("JPG") << true;
        QTest::newRow("bmp") << Obrazek_ve_formatu("BMP") << true;
        // The GIF and WebP rows hold only the format's opening bytes, and they still count as
        // posters. The text row starts with letters close to a signature and is refused.
        QTest::newRow("gif") << QByteArray("GIF89a\x04\x00\x04\x00\x80\x00\x00", 13) << true;
        QTest::newRow("webp") << QByteArray("RIFF\x24\x00\x00\x00WEBPVP8 ", 16) << true;
        QTest::newRow("stránka") << QByteArray("<html>not a picture</html>") << false;
        QTest::newRow("text") << QByteArray("BMW a GIF jsou slova") << false;
        QTest::newRow("prázdný") << QByteArray() << false;
    }
    void plakat_podle_obsahu()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, obrazek);
        QCOMPARE(Je_plakat(data), obrazek);
    }

    void plakat_je_obrazek_rozumne_velikosti()
    {
        QByteArray velky = Png();
        // A PNG followed by nejvetsi_plakat zero bytes is longer than the limit, so it is refused
        // even though it starts as a picture.
        velky.append(QByteArray(nejvetsi_plakat, '\0'));
        QVERIFY(!Je_plakat(velky));

        // The temporary data folder must exist before Ulozit_plakat, so that the posters land
        // under it and are removed with it.
        Docasna_datova_slozka data;
        QVERIFY(Ulozit_plakat(QStringLiteral("5.png"), Png()));
        QCOMPARE(Plakat_k_odeslani(QStringLiteral("5.png")), Slozka_obrazku_pro_test() + QStringLiteral("5.png"));
        // A file with content that is not a picture is not offered for sending. Neither is a name
        // with a path part, nor a file that does not exist.
        QVERIFY(Ulozit_plakat(QStringLiteral("6.png"), "<html>"));
        QCOMPARE(Plakat_k_odeslani(QStringLiteral("6.png")), QString());
        QCOMPARE(Plakat_k_odeslani(QStringLiteral("../5.png")), QString());
        QCOMPARE(Plakat_k_odeslani(QStringLiteral("chybi.png")), QString());
    }

private:
    // The folder is built from the data folder set at the time of the call, so it follows this
    // case's Docasna_datova_slozka.
    static QString Slozka_obrazku_pro_test() { return Datova_slozka() + QStringLiteral("obrázky/"); }
};

// The cases run under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(Test_dokumenty)
#include "test_dokumenty.moc"
