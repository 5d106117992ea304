// The template files' RTF: files a word processor wrote, our own files read back, and files that
// are damaged or hostile.
#include "output/rtf.h"
#include "support/soubory.h"

#include <QTest>

// Registering the type lets Formatovany_text be a QTest data column and be read back with QFETCH
// in tam_a_zpet.
Q_DECLARE_METATYPE(Formatovany_text)

namespace {

// The arguments go into the braced initializer in this order, so they must match the order of
// Format_znaku's fields. The defaults leave the colour automatic and bold, italic and underline
// off.
Format_znaku Format(const QString& pismo, int velikost, quint32 barva = Format_znaku::automaticka, bool tucne = false,
                    bool kurziva = false, bool podtrzeni = false)
{
    return {pismo, velikost, barva, tucne, kurziva, podtrzeni};
}

// The run holding `text`, which must be the start of a run.
const Usek_textu* Usek(const Formatovany_text& t, const QString& text)
{
    // This is a first-match scan. If the text begins several runs, the earliest one is returned;
    // if it starts inside a run, nothing matches and the result is nullptr.
    for (const Usek_textu& u : t.Useky())
        if (u.text.startsWith(text))
            return &u;
    return nullptr;
}

// KINOTRAX_FIXTURES is pasted next to "/rtf/" as adjacent literals, so the macro must expand to a
// string literal.
QByteArray Fixture(const char* nazev) { return Precist_soubor(QStringLiteral(KINOTRAX_FIXTURES "/rtf/") + nazev); }

}  // namespace

class Test_rtf : public QObject {
    Q_OBJECT
private slots:
    void soubor_z_libreoffice()
    {
        // On failure Precist_rtf writes its reason here, and QVERIFY2 prints it so a failed parse
        // says why.
        QString chyba;
        const auto t = Precist_rtf(Fixture("formatovana.rtf"), &chyba);
        QVERIFY2(t, qPrintable(chyba));
        QCOMPARE(t->Text(), QStringLiteral("%nazev (%rok)\nRežie: %rezie – Příliš žluťoučký kůň úpěl ďábelské ódy\n"));
        const auto* nazev = Usek(*t, "%nazev");
        const auto* rok = Usek(*t, "%rok");
        const auto* rezie = Usek(*t, "Režie");
        const auto* cesky = Usek(*t, "Příliš");
        // All four runs are checked before any is dereferenced, because Usek gives nullptr when no
        // run starts with the text.
        QVERIFY(nazev && rok && rezie && cesky);
        // Each run has its own mix of font, size, colour and style, so runs swapped or merged by
        // the reader would fail here.
        QCOMPARE(nazev->format, Format("Liberation Serif", 28, 0xC00000, true));
        QCOMPARE(rok->format, Format("Liberation Sans", 22, Format_znaku::automaticka, false, true));
        QCOMPARE(rezie->format, Format("Liberation Sans", 18, 0x0000FF, false, false, true));
        QCOMPARE(cesky->format, Format("Liberation Sans", 22));
    }

    void obrazek_se_preskoci()
    {
        const auto t = Precist_rtf(Fixture("s_obrazkem.rtf"));
        QVERIFY(t);
        // Only the surrounding text is expected; none of the picture's data may show up as
        // characters.
        QCOMPARE(t->Text(), QStringLiteral("%nazev  %csfd\n"));
        QCOMPARE(Usek(*t, "%nazev")->format, Format("Liberation Sans", 24, Format_znaku::automaticka, true));
    }

    // Older files carry their letters as Windows-1250 bytes; a font's character set decides.
    void kodove_stranky_data()
    {
        // Each row gives raw RTF bytes and the plain text they must read as.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("1250 dokumentu") << QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                                      "\\f0\\fs20 P\\'f8\\'edli\\'9a \\'9elu\\'9dou\\'e8k\\'fd\\par}")
                                        << QStringLiteral("Příliš žluťoučký\n");
        QTest::newRow("sada 238 písma") << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset238 Arial;}}"
                                                      "\\f0 \\'e8}")
                                        << QStringLiteral("č");
        // This row has no \ansicpg, yet the escaped byte reads the same as under an explicit 1250
        // page.
        QTest::newRow("bez stránky je 1250") << QByteArray("{\\rtf1 \\'e8}") << QStringLiteral("č");
        QTest::newRow("\\u s náhradou") << QByteArray("{\\rtf1\\uc1 \\u268\\'c8\\u-3913?x}") << QStringLiteral("Č\uF0B7x");
        QTest::newRow("\\uc2") << QByteArray("{\\rtf1\\uc2 \\u268??x}") << QStringLiteral("Čx");
        QTest::newRow("znaky a symboly") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d\\tab e\\line f\\~g\\emdash}")
                                         << QStringLiteral("a{b}c\\d\te\nf\u00A0g\u2014");
        // A \* destination and an unknown control word vanish with their contents, \info is
        // skipped, and a field keeps only its \fldrslt text.
        QTest::newRow("neznámé skupiny a slova")
            << QByteArray("{\\rtf1 a{\\*\\neznamy b{c}}\\neznameslovo12 d{\\info{\\title t}}{\\field{\\*\\fldinst x}{\\fldrslt e}}}")
            << QStringLiteral("ade");
        // Reading stops at the brace that closes the outer group; the stray brace and text after
        // it are ignored, not reported.
        QTest::newRow("text za dokumentem") << QByteArray("{\\rtf1 a}}b{c") << QStringLiteral("a");
    }
    void kodove_stranky()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        const auto t = Precist_rtf(rtf);
        QVERIFY(t);
        QCOMPARE(t->Text(), text);
    }

    void tam_a_zpet_data()
    {
        QTest::addColumn<Formatovany_text>("text");
        Formatovany_text smiseny;
        smiseny.Pridat("%nazev", Format("Calibri", 22, Format_znaku::automaticka, true));
        smiseny.Pridat(" (%rok)\n", Format("Carlito", 28, 0x123456, false, true, true));
        smiseny.Pridat("Žluťoučký kůň € 日本 😀 {\\}\ttab\n", Format("Liberation Sans", 16, 0xFF0000));
        smiseny.Pridat("\n", Format("Calibri", 22));
        QTest::newRow("formáty a znaky") << smiseny;
        // The one-argument constructor and the empty text must survive the round trip too.
        QTest::newRow("výchozí šablona") << Formatovany_text("%nazev");
        QTest::newRow("výchozí oddělovač") << Formatovany_text("\n");
        QTest::newRow("prázdný") << Formatovany_text();
    }
    void tam_a_zpet()
    {
        QFETCH(Formatovany_text, text);
        QString chyba;
        const auto zpet = Precist_rtf(Zapsat_rtf(text), &chyba);
        QVERIFY2(zpet, qPrintable(chyba));
        // Plain text is compared first because QCOMPARE prints both strings; operator== then also
        // covers the formats.
        QCOMPARE(zpet->Text(), text.Text());
        QVERIFY(*zpet == text);
    }

    // Files that are no RTF or are damaged give a reason; hostile ones end quickly.
    void spatne_soubory_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("chyba");
        // An empty file, plain text and RTF that does not begin the file are all rejected as not
        // RTF.
        QTest::newRow("prázdný") << QByteArray() << "soubor není ve formátu RTF";
        QTest::newRow("text") << QByteArray("%nazev\n") << "soubor není ve formátu RTF";
        QTest::newRow("HTML") << QByteArray("<html>{\\rtf1}</html>") << "soubor není ve formátu RTF";
        // Each of these rows ends mid-file: inside a group, mid \', right after a backslash, or
        // inside a picture.
        QTest::newRow("useknutý") << QByteArray("{\\rtf1\\ansi {\\b %nazev") << "soubor je neúplný";
        QTest::newRow("useknutý v \\'") << QByteArray("{\\rtf1 \\'e") << "soubor je neúplný";
        QTest::newRow("useknutý za \\") << QByteArray("{\\rtf1 a\\") << "soubor je neúplný";
        QTest::newRow("useknutý v obrázku") << QByteArray("{\\rtf1 {\\pict 0a0b{") << "soubor je neúplný";
        // A \bin length past the end of the data counts as truncation.
        QTest::newRow("\\bin za konec") << QByteArray("{\\rtf1 {\\pict\\bin999999999 ab}}") << "soubor je neúplný";
        // The 100 000 open braces trip the depth limit. The 100 001 closing braces would close
        // them and the outer \rtf1 group.
        QTest::newRow("100 000 úrovní") << "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100001, '}')
                                       << "soubor má příliš hluboko vnořené skupiny";
    }
    void spatne_soubory()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, chyba);
        QString proc;
        QVERIFY(!Precist_rtf(rtf, &proc));
        QCOMPARE(proc, chyba);
    }

    // What a word processor may embed: megabytes of picture, deeply nested groups inside it and
    // raw bytes holding braces.
    void velke_a_vnorene_vlozene_objekty()
    {
        // 10 << 20 gives 10 485 760 bytes of picture data.
        const QByteArray obrazek = "{\\*\\shppict{\\pict\\pngblip " + QByteArray(10 << 20, 'a') + "}}";
        // The same 100 000 levels that fail in spatne_soubory must pass here, because they sit
        // inside a skipped \* destination.
        const QByteArray vnoreny = "{\\*\\obj" + QByteArray(100000, '{') + QByteArray(100000, '}') + "}";
        // \bin4 takes the four bytes after its space, "}}{{", as data; the final } then closes the
        // \pict group.
        const QByteArray binarni = "{\\pict\\bin4 }}{{}";
        const auto t = Precist_rtf("{\\rtf1 a" + obrazek + "b" + vnoreny + "c" + binarni + "d}");
        QVERIFY(t);
        QCOMPARE(t->Text(), QStringLiteral("abcd"));
    }
};

QTEST_GUILESS_MAIN(Test_rtf)
#include "test_rtf.moc"
