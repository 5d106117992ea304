// Text helpers of the page parsers and the search name.
#include "fetch/csfd_hledani.h"
#include "fetch/procistit_nazev.h"
#include "fetch/texty.h"
#include "support/promenna.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The rules of the helpers done literally, one step at a time, as a reference.
QString Odstranit_HTML_doslova(QString s)
{
    // Restarts the search at the first '<' after every removal, so a tag is cut from its first '<'
    // to the next '>'. For "x<i>y<z" the "<i>" goes, then the '<' before z finds no '>' and the
    // loop stops with "xy<z".
    for (qsizetype z = s.indexOf(u'<'); z >= 0; z = s.indexOf(u'<')) {
        const qsizetype k = s.indexOf(u'>', z + 1);
        // A '<' with no later '>' ends the whole removal, and it stays as text together with
        // everything after it.
        if (k < 0)
            break;
        s.remove(z, k - z + 1);
    }
    return s;
}

QString Nahradit_znaky_doslova(QString s)
{
    // &amp; is replaced first, so "&amp;#039;" becomes "&#039;" and then "'". Each replace does
    // not rescan its own output, so "&amp;amp;" gives "&amp;".
    return s.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&#039;"), QStringLiteral("'"));
}

// Walks backwards over the tags at the end of the string. Each step takes the last tag before
// konec, drops it if it is exactly <br />, drops the whitespace before it, and moves on only while
// another '>' directly precedes. Text after the last tag is never looked at: for "x <b> <br /> "
// the br and the space before it go, then the space before <b>, giving "x<b> ".
QString Odstranit_posledni_mezery_doslova(QString s)
{
    for (qsizetype konec = s.size(); konec > 0;) {
        const qsizetype k = s.lastIndexOf(u'>', konec - 1);
        // A '>' with no '<' before it ends the walk.
        const qsizetype z = k < 0 ? -1 : s.lastIndexOf(u'<', k);
        if (z < 0)
            break;
        if (s.mid(z + 1, k - z - 1) == QStringLiteral("br /"))
            s.remove(z, k - z + 1);
        qsizetype mezery = 0;
        while (z - mezery > 0 && s.at(z - mezery - 1).isSpace())
            ++mezery;
        s.remove(z - mezery, mezery);
        konec = z - mezery;
        // Any non-tag character before the removed spaces stops the walk, so "a <br /> b <br />"
        // keeps its first br.
        if (konec == 0 || s.at(konec - 1) != u'>')
            break;
    }
    return s;
}

}  // namespace

class Test_texty : public QObject {
    Q_OBJECT
private slots:
    void odstranit_html_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("tučné písmeno") << "a<b>c</b>d" << "acd";
        QTest::newRow("osamělé <") << "a<b" << "a<b";
        QTest::newRow("< bez > ukončí odstraňování") << "x<i>y<z" << "xy<z";
        QTest::newRow("> bez <") << "a>b" << "a>b";
        QTest::newRow("prázdná značka") << "<>" << "";
        QTest::newRow("značka s atributy") << "(<a href=\"/tvurce/1-x/\">Mel</a>)" << "(Mel)";
        QTest::newRow("prázdný") << "" << "";
    }
    void odstranit_html()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(Odstranit_HTML(vstup), vystup);
    }

    void nahradit_znaky_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("obojí") << "Tom &amp; Jerry&#039;s" << "Tom & Jerry's";
        QTest::newRow("jeden průchod &amp;amp;") << "&amp;amp;" << "&amp;";
        QTest::newRow("&amp; a #039;") << "&amp;#039;" << "'";
        QTest::newRow("jiné entity zůstanou") << "&quot;&lt;" << "&quot;&lt;";
    }
    void nahradit_znaky()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(Nahradit_znaky(vstup), vystup);
    }

    void odstranit_posledni_mezery_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("mezery a dvě br") << "text  <br /><br />" << "text";
        QTest::newRow("mezera před jinou značkou") << "text <p>" << "text<p>";
        QTest::newRow("text za poslední značkou zůstane") << "x <b> <br /> " << "x<b> ";
        QTest::newRow("br uprostřed textu") << "a<br />  b" << "a  b";
        QTest::newRow("zastaví se u textu") << "a <br /> b <br />" << "a <br /> b";
        QTest::newRow("<br> bez lomítka zůstane") << "a <br>" << "a<br>";
        QTest::newRow("jen br") << "<br />" << "";
        QTest::newRow("bez značek") << "bez značek  " << "bez značek  ";
    }
    void odstranit_posledni_mezery()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(Odstranit_posledni_mezery(vstup), vystup);
    }

    // The helpers read a page in one pass; on many texts made of the pieces the rules react to,
    // they give what the rules done step by step give.
    void pomocniky_jako_pravidla()
    {
        // Besides whole tags and entities, the pieces hold their halves, such as "br /", "amp;"
        // and a lone '<' or '>'. Random joins then build tags and entities across piece
        // boundaries, as well as unclosed ones.
        const QStringList kusy = {"<", ">", "<b>", "</b>", "<br />", "br /", "&amp;", "&", "amp;", "#039;",
                                  "&#039;", " ", "\n", "x", "ž"};
        QRandomGenerator nahoda(13);
        // The fixed seed repeats the same 20000 strings on every run, each of 0 to 13 pieces,
        // since bounded(14) excludes 14.
        for (int pokus = 0; pokus < 20000; ++pokus) {
            QString t;
            for (int n = nahoda.bounded(14); n > 0; --n)
                t += kusy.at(nahoda.bounded(int(kusy.size())));
            QCOMPARE(Odstranit_HTML(t), Odstranit_HTML_doslova(t));
            QCOMPARE(Nahradit_vse(t, u"<b>", u"<"), QString(t).replace(QStringLiteral("<b>"), QStringLiteral("<")));
            QCOMPARE(Nahradit_znaky(t), Nahradit_znaky_doslova(t));
            QCOMPARE(Odstranit_posledni_mezery(t), Odstranit_posledni_mezery_doslova(t));
        }
    }

    void odstranit_diakritiku_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("čeština") << "Příliš žluťoučký kůň úpěl ďábelské ódy ŤĎŇĚŘŠČŽŮ"
                                 << "Prilis zlutoucky kun upel dabelske ody TDNERSCZU";
        QTest::newRow("Latin-1 rozsahy") << "ÀÄÈËÌÏÑÒÖÙÜÝàäèëìïñòöùüý" << "AAEEIINOOUUYaaeeiinoouuy";
        QTest::newRow("další") << "ĆćĹĺĽľŃńŐőŔŕŚśŨũŹź" << "CcLlLlNnOoRrSsUuZz";
        // The expected output leaves these letters as they are, among them Ű and ű, while Ő and ő
        // in the row above are mapped.
        QTest::newRow("nemapované zůstanou") << "ÅÆÇØßåæçøÿŰű×÷" << "ÅÆÇØßåæçøÿŰű×÷";
        QTest::newRow("ASCII") << "Matrix 1999 &+" << "Matrix 1999 &+";
    }
    void odstranit_diakritiku()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(Odstranit_diakritiku(vstup), vystup);
    }

    void procistit_nazev_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("Pelíšky") << "Pelíšky.1999.1080p" << "Pelíšky 1999";
        QTest::newRow("BluRay x264") << "Film.2010.1080p.BluRay.x264" << "Film 2010";
        QTest::newRow("velikost písmen") << "film.BLURAY.X264.hevc" << "film";
        // The expected "Film" keeps nothing of "5.1", so AAC5.1 must be removed as a whole rather
        // than as AAC.
        QTest::newRow("AAC5.1 před AAC") << "Film AAC5.1" << "Film";
        QTest::newRow("Web-Dl") << "Film.2020.WEB-DL.DDP5.1" << "Film 2020";
        QTest::newRow("remastered") << "Film Remastered 720p" << "Film";
        // Five dots end as two spaces, while three dots give one, so runs of spaces are not
        // collapsed to a single space.
        QTest::newRow("dvojité mezery jedním průchodem") << "A.....B" << "A  B";
        QTest::newRow("tři tečky") << "A...B" << "A B";
        QTest::newRow("prázdný") << "" << "";
    }
    void procistit_nazev()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(Procistit_nazev(vstup), vystup);
    }

    void adresa_hledani_data()
    {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("hledany");
        QTest::addColumn<QString>("dotaz");
        // The query differs from the search name: diacritics are stripped and spaces become '+'.
        QTest::newRow("Pelíšky") << "Pelíšky.1999.1080p" << "Pelíšky 1999" << "Pelisky+1999";
        QTest::newRow("&") << "Tom & Jerry" << "Tom & Jerry" << "Tom+%26+Jerry";
        // Hledany_nazev turns only the dot into a space here, while the query also turns '-' and
        // '_' into '+'.
        QTest::newRow("- _ .") << "Spider-Man_Far.From" << "Spider-Man_Far From" << "Spider+Man+Far+From";
        QTest::newRow("jiné znaky nekódované") << "Čtyři pokoje?" << "Čtyři pokoje?" << "Ctyri+pokoje?";
        // '#' and '%' are percent-encoded like '&', while the '?' in the row above stays as it is.
        QTest::newRow("# a %") << "Film #9 100%" << "Film #9 100%" << "Film+%239+100%25";
    }
    void adresa_hledani()
    {
        QFETCH(QString, nazev);
        QFETCH(QString, hledany);
        QFETCH(QString, dotaz);
        // The checks run inside S_promennou with KINOTRAX_CSFD_URL set to a local address, and the
        // expected query address starts with that value.
        S_promennou("KINOTRAX_CSFD_URL", "http://127.0.0.1:8123/", [&] {
            QCOMPARE(Hledany_nazev(nazev), hledany);
            QCOMPARE(Adresa_hledani(nazev), "http://127.0.0.1:8123/hledat/?q=" + dotaz);
        });
    }

    void bezpecne_jmeno_souboru_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("obyčejné") << "163579352_bf8737.jpg" << "163579352_bf8737.jpg";
        // Only the part after the last '/' or '\' is kept. Here that part, ".bashrc", gives an
        // empty name, as do ".", ".." and a trailing slash below.
        QTest::newRow("cesta nahoru") << "../../.bashrc" << "";
        QTest::newRow("cesta nahoru ke jménu") << "../../etc/passwd" << "passwd";
        QTest::newRow("zpětná lomítka") << "..\\..\\x.jpg" << "x.jpg";
        QTest::newRow("..") << ".." << "";
        QTest::newRow(".") << "." << "";
        QTest::newRow("končí lomítkem") << "a/" << "";
        QTest::newRow("řídicí znaky") << QString("a\nb\x01.jpg") << "ab.jpg";
        QTest::newRow("znaky zakázané ve Windows") << "C:x?y*<z>|\".jpg" << "Cxyz.jpg";
        QTest::newRow("prázdné") << "" << "";
    }
    void bezpecne_jmeno_souboru()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(Bezpecne_jmeno_souboru(vstup), vystup);
    }

    void kontrola_robota()
    {
        // The page comes from the shared fixtures folder; without it the test is skipped, not
        // failed.
        QFile f(QStringLiteral(KINOTRAX_SHARED_FIXTURES "/csfd/kontrola-robota.html"));
        if (!f.open(QIODevice::ReadOnly))
            QSKIP("Sdílené stránky ../shared/fixtures nejsou k dispozici.");
        QVERIFY(Je_kontrola_robota(Text_stranky(f.readAll())));
        // A short page with a Robot heading is not taken for the check page.
        QVERIFY(!Je_kontrola_robota(QStringLiteral("<h1>Robot</h1> nejste robot")));
    }
};

QTEST_GUILESS_MAIN(Test_texty)
#include "test_texty.moc"
