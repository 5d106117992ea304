// The list workbook: what we write must read back in xlrd and in our reader, what xlwt writes must
// read in ours, and bad files and failed saves must leave nothing broken behind.
#include "list/xls.h"
#include "support/limit_velikosti.h"
#include "support/soubory.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using Tabulka = QVector<QStringList>;

namespace {

// Dumps the first sheet as a JSON array of rows, as xlrd sees it.
const char* const skript_xlrd = R"(
import json, sys, xlrd
kniha = xlrd.open_workbook(sys.argv[1])
listy = kniha.sheet_by_index(0)
json.dump([[listy.cell_value(r, c) for c in range(listy.ncols)] for r in range(listy.nrows)], sys.stdout)
)";

// Writes a workbook from a JSON description: rows of cells, each null or [type, value] with the
// type s(tring), i(nt), f(loat), d(ate), dt (date and time), c(as, a time of day) or r(ich text,
// a list of [text, bold] pieces).
const char* const skript_xlwt = R"(
import datetime, json, sys, xlwt
popis = json.load(open(sys.argv[1], encoding='utf-8'))
kniha = xlwt.Workbook(encoding='utf-8')
kniha.dates_1904 = popis['1904']
listy = kniha.add_sheet('Filmy')
styly = {'d': xlwt.easyxf(num_format_str='YYYY-MM-DD'),
         'dt': xlwt.easyxf(num_format_str='YYYY-MM-DD hh:mm:ss'),
         'c': xlwt.easyxf(num_format_str='hh:mm:ss')}
for r, radek in enumerate(popis['radky']):
    for c, bunka in enumerate(radek):
        if bunka is None:
            continue
        druh, hodnota = bunka
        if druh == 's':
            listy.write(r, c, hodnota)
        elif druh == 'i':
            listy.write(r, c, int(hodnota))
        elif druh == 'f':
            listy.write(r, c, float(hodnota))
        elif druh == 'd':
            listy.write(r, c, datetime.datetime.strptime(hodnota, '%Y-%m-%d').date(), styly[druh])
        elif druh == 'dt':
            listy.write(r, c, datetime.datetime.strptime(hodnota, '%Y-%m-%d %H:%M:%S'), styly[druh])
        elif druh == 'c':
            listy.write(r, c, datetime.datetime.strptime(hodnota, '%H:%M:%S').time(), styly[druh])
        elif druh == 'r':
            tucne = xlwt.Font()
            tucne.bold = True
            listy.write_rich_text(r, c, [(text, tucne) if tucny else text for text, tucny in hodnota])
kniha.save(sys.argv[2])
)";

QString Bunka(const Tabulka& t, int r, int c)
{
    return r < t.size() && c < t[r].size() ? t[r][c] : QString();
}

// Compares cell by cell. `presne`: the same number of rows and every row `sloupcu` cells long
// (or none, a row without cells);
// otherwise cells missing on either side count as empty (xlrd drops empty trailing ones).
void Porovnat(const Tabulka& ziskana, const Tabulka& ocekavana, bool presne, int sloupcu = 0)
{
    if (presne) {
        QCOMPARE(ziskana.size(), ocekavana.size());
        for (const QStringList& radek : ziskana)
            QVERIFY2(radek.isEmpty() || radek.size() == sloupcu, qPrintable(QString::number(radek.size())));
    }
    qsizetype radku = std::max(ziskana.size(), ocekavana.size());
    qsizetype sirka = 0;
    for (const Tabulka* t : {&ziskana, &ocekavana})
        for (const QStringList& radek : *t)
            sirka = std::max(sirka, radek.size());
    for (int r = 0; r < radku; ++r) {
        for (int c = 0; c < sirka; ++c) {
            const QString a = Bunka(ziskana, r, c);
            const QString b = Bunka(ocekavana, r, c);
            if (a == b)
                continue;
            qsizetype i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i])
                ++i;
            QFAIL(qPrintable(QStringLiteral("buňka %1,%2: délka %3 místo %4, liší se od znaku %5: „%6“ místo „%7“")
                                 .arg(r).arg(c).arg(a.size()).arg(b.size()).arg(i)
                                 .arg(a.mid(std::max<qsizetype>(0, i - 10), 30), b.mid(std::max<qsizetype>(0, i - 10), 30))));
        }
    }
}

QString Text(QRandomGenerator& nahoda, qsizetype delka, bool cesky)
{
    static const QString latinka = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJ äöüéàç ,.;");
    static const QString cestina = QStringLiteral("ěščřžýáíéůúďťň ĚŠČŘŽÝÁÍÉŮÚ abcdefgh „“");
    const QString& abeceda = cesky ? cestina : latinka;
    QString s;
    s.reserve(delka);
    for (qsizetype i = 0; i < delka; ++i)
        s += abeceda[nahoda.bounded(int(abeceda.size()))];
    return s;
}

void Ulozit(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(obsah), obsah.size());
}

QStringList Polozky(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void U16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}

void Zaznam(QByteArray& b, quint16 typ, const QByteArray& data)
{
    U16(b, typ);
    U16(b, quint16(data.size()));
    b.append(data);
}

QByteArray Slova(std::initializer_list<quint16> slova)
{
    QByteArray b;
    for (quint16 v : slova)
        U16(b, v);
    return b;
}

// An Excel 5.0/95 Workbook stream (code page 1250), the kind only freexl reads: "Název", "Rok" /
// "Pelíšky", 1999 / "Kolja", 2.5. DIMENSIONS declares `radku` rows.
QByteArray Proud_excelu_95(quint16 radku)
{
    auto bof = [](quint16 druh) { return Slova({0x0500, druh, 0x0DBB, 0x07CC}); };
    auto label = [](quint16 r, quint16 c, const QByteArray& text) {
        return Slova({r, c, 15, quint16(text.size())}) + text;
    };
    auto number = [](quint16 r, quint16 c, double v) {
        QByteArray b = Slova({r, c, 15});
        quint64 bity;
        std::memcpy(&bity, &v, 8);
        for (int i = 0; i < 8; ++i)
            b.append(char(bity >> (8 * i)));
        return b;
    };
    QByteArray globalni;
    Zaznam(globalni, 0x0809, bof(0x0005));
    Zaznam(globalni, 0x0042, Slova({1250}));
    const QByteArray nazev = "List1";
    QByteArray list_zaznam = Slova({0, 0}) + QByteArray("\0\0", 2) + char(nazev.size()) + nazev;
    const qsizetype pozice = globalni.size() + 4;
    Zaznam(globalni, 0x0085, list_zaznam);
    Zaznam(globalni, 0x000A, {});
    const quint32 offset = quint32(globalni.size());
    for (int i = 0; i < 4; ++i)
        globalni[pozice + i] = char(offset >> (8 * i));

    QByteArray list;
    Zaznam(list, 0x0809, bof(0x0010));
    Zaznam(list, 0x0200, Slova({0, radku, 0, 2, 0}));
    Zaznam(list, 0x0204, label(0, 0, "N\xE1zev"));
    Zaznam(list, 0x0204, label(0, 1, "Rok"));
    Zaznam(list, 0x0204, label(1, 0, "Pel\xED\x9Aky"));
    Zaznam(list, 0x0203, number(1, 1, 1999));
    Zaznam(list, 0x0204, label(2, 0, "Kolja"));
    Zaznam(list, 0x0203, number(2, 1, 2.5));
    Zaznam(list, 0x000A, {});
    return globalni + list;
}

// BIFF8 beginning-of-stream record data of a globals (0x0005) or sheet (0x0010) substream.
QByteArray Bof_biff8(quint16 druh) { return Slova({0x0600, druh, 0x0DBB, 0x07CC, 0, 0, 6, 0}); }

// A BIFF8 LABEL record's data: row, column, no format, an 8-bit text.
QByteArray Label(quint16 r, quint16 c, const QByteArray& text)
{
    return Slova({r, c, 0, quint16(text.size())}) + char(0) + text;
}

// The globals substream of a BIFF8 workbook with one sheet "List1" that follows right after it;
// `zaznamy` go between its BOF and the sheet's BOUNDSHEET.
QByteArray Globalni_biff8(const QByteArray& zaznamy = {})
{
    QByteArray globalni;
    Zaznam(globalni, 0x0809, Bof_biff8(0x0005));
    globalni += zaznamy;
    const qsizetype pozice = globalni.size() + 4;
    Zaznam(globalni, 0x0085, Slova({0, 0, 0}) + QByteArray("\x05\x00List1", 7));
    Zaznam(globalni, 0x000A, {});
    const quint32 offset = quint32(globalni.size());
    for (int i = 0; i < 4; ++i)
        globalni[pozice + i] = char(offset >> (8 * i));
    return globalni;
}

// A BIFF8 Workbook stream with the cell records xlwt never writes, as Excel does: a UTF-16 and an
// 8-bit LABEL, MULRK (integer, hundredths, float, a date in built-in format 14), BOOLERR, FORMULAs
// with a number, a text (its STRING record after a shared formula's), a logical value and an error,
// and a chart embedded in the sheet; no DIMENSIONS, so the cells give the size.
QByteArray Proud_excelu_97()
{
    auto xf = [](quint16 format) { return Slova({0, format}) + QByteArray(16, '\0'); };
    auto rk = [](quint16 xf, quint32 hodnota) { return Slova({xf, quint16(hodnota & 0xFFFF), quint16(hodnota >> 16)}); };
    QByteArray formaty;
    Zaznam(formaty, 0x00E0, xf(0));
    Zaznam(formaty, 0x00E0, xf(14));
    const QByteArray globalni = Globalni_biff8(formaty);

    const QString pelisky = QStringLiteral("Pelíšky");
    QByteArray utf16 = Slova({0, 0, 0, quint16(pelisky.size())}) + char(1);
    for (QChar z : pelisky)
        U16(utf16, z.unicode());
    QByteArray list;
    Zaznam(list, 0x0809, Bof_biff8(0x0010));
    Zaznam(list, 0x0204, utf16);
    Zaznam(list, 0x00BD, Slova({0, 1}) + rk(0, 1999u << 2 | 2) + rk(0, 250u << 2 | 3) + rk(0, 0x3FE00000u)
                             + rk(1, 43968u << 2 | 2) + Slova({4}));
    Zaznam(list, 0x0205, Slova({1, 0, 0}) + QByteArray("\x01\x00", 2));
    // Formulas as a spreadsheet saves them: the last result, then the tokens ("=2000+24").
    auto formula = [](quint16 c, const QByteArray& vysledek) {
        return Slova({1, c, 0}) + vysledek + Slova({0, 0, 0, 7}) + QByteArray("\x1E\xD0\x07\x1E\x18\x00\x03", 7);
    };
    auto zvlastni = [](quint8 druh, quint8 hodnota) { return QByteArray(1, char(druh)) + '\0' + char(hodnota) + QByteArray(3, '\0') + "\xFF\xFF"; };
    Zaznam(list, 0x0006, formula(1, QByteArray::fromHex("0000000000A09F40")));  // 2024.0
    Zaznam(list, 0x0204, Slova({1, 2, 0, 5}) + QByteArray("\0Kolja", 6));
    Zaznam(list, 0x0006, formula(3, zvlastni(2, 0x07)));  // #DIV/0!
    Zaznam(list, 0x0006, formula(4, zvlastni(1, 1)));
    Zaznam(list, 0x0006, formula(5, zvlastni(0, 0)));
    Zaznam(list, 0x04BC, QByteArray(10, '\0'));  // a shared formula's record may come between
    Zaznam(list, 0x0207, Slova({3}) + QByteArray("\x01T\0\x59\x01i\0", 7));  // "Tři" in UTF-16
    Zaznam(list, 0x0809, Bof_biff8(0x0020));
    Zaznam(list, 0x0204, Slova({5, 5, 0, 4}) + QByteArray("\0graf", 5));
    Zaznam(list, 0x000A, {});
    Zaznam(list, 0x000A, {});
    return globalni + list;
}

// A BIFF8 Workbook stream whose DIMENSIONS declares 4 rows by 2 columns and whose cells come out of
// row order, as a file need not keep them in it: rows are handed over before all their cells came.
QByteArray Proud_bez_poradi()
{
    QByteArray list;
    Zaznam(list, 0x0809, Bof_biff8(0x0010));
    Zaznam(list, 0x0200, Slova({0, 0, 4, 0, 0, 2, 0}));
    Zaznam(list, 0x0204, Label(0, 0, "A"));
    Zaznam(list, 0x0204, Label(2, 0, "C"));
    Zaznam(list, 0x0204, Label(1, 1, "pozde"));
    Zaznam(list, 0x0204, Label(0, 1, "B"));
    Zaznam(list, 0x0204, Label(3, 1, "D"));
    Zaznam(list, 0x000A, {});
    return Globalni_biff8() + list;
}

// A chart sheet listed before the worksheet, as a workbook with a chart on its own sheet has it.
QByteArray Proud_s_grafem_napred()
{
    QByteArray globalni;
    Zaznam(globalni, 0x0809, Bof_biff8(0x0005));
    const qsizetype graf = globalni.size() + 4;
    Zaznam(globalni, 0x0085, Slova({0, 0}) + QByteArray("\x00\x02\x05\x00Graf1", 9));
    const qsizetype list = globalni.size() + 4;
    Zaznam(globalni, 0x0085, Slova({0, 0}) + QByteArray("\x00\x00\x05\x00List1", 9));
    Zaznam(globalni, 0x000A, {});
    QByteArray grafu, listu;
    Zaznam(grafu, 0x0809, Bof_biff8(0x0020));
    Zaznam(grafu, 0x000A, {});
    Zaznam(listu, 0x0809, Bof_biff8(0x0010));
    Zaznam(listu, 0x0204, Label(0, 0, "Film"));
    Zaznam(listu, 0x000A, {});
    for (const auto& [misto, offset] : {std::pair{graf, globalni.size()}, std::pair{list, globalni.size() + grafu.size()}})
        for (int i = 0; i < 4; ++i)
            globalni[misto + i] = char(quint32(offset) >> (8 * i));
    return globalni + grafu + listu;
}

// Our compound file with its Workbook stream overwritten in place. libgsf writes the stream right
// after the 512-byte header; the rest of the old stream is zeroed (a zero record ends the stream
// for freexl).
void Vymenit_proud(const QString& cesta, const QByteArray& proud)
{
    QVector<QStringList> vypln{{QString(6000, QChar(u'x'))}};
    QVERIFY(xls::Zapsat(cesta, vypln, 1));
    QByteArray soubor = Precist_soubor(cesta);
    QVERIFY(soubor.mid(512, 6) == QByteArray("\x09\x08\x10\x00\x00\x06", 6));
    QVERIFY(proud.size() < 6000);
    soubor.replace(512, proud.size(), proud);
    soubor.replace(512 + proud.size(), 6000 - proud.size(), QByteArray(6000 - proud.size(), '\0'));
    Ulozit(cesta, soubor);
}

// Replaces the first occurrence of `co` in the file with `cim` of the same length.
void Prepsat(const QString& cesta, const QByteArray& co, const QByteArray& cim)
{
    QByteArray soubor = Precist_soubor(cesta);
    const qsizetype i = soubor.indexOf(co);
    QVERIFY2(i >= 0, "vzor v souboru nenalezen");
    soubor.replace(i, cim.size(), cim);
    Ulozit(cesta, soubor);
}

}  // namespace

class Test_xls : public QObject {
    Q_OBJECT

    QString bez_pythonu_;  // why xlrd/xlwt cannot be used, empty when they can

    void Spustit_python(const char* skript, const QStringList& argumenty, QByteArray* vystup = nullptr)
    {
        QProcess python;
        python.start(QStringLiteral(KINOTRAX_PYTHON), QStringList{QStringLiteral("-c"), QString::fromUtf8(skript)} + argumenty);
        QVERIFY2(python.waitForStarted(), KINOTRAX_PYTHON " se nespustil");
        QVERIFY(python.waitForFinished(120000));
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 python.readAllStandardError().constData());
        if (vystup)
            *vystup = python.readAllStandardOutput();
    }

    Tabulka Precist_xlrd(const QString& cesta)
    {
        QByteArray json;
        Spustit_python(skript_xlrd, {cesta}, &json);
        Tabulka t;
        const QJsonDocument dokument = QJsonDocument::fromJson(json);
        if (!dokument.isArray())
            return t;
        for (const QJsonValue& radek : dokument.array()) {
            QStringList bunky;
            for (const QJsonValue& bunka : radek.toArray())
                bunky << bunka.toString();
            t << bunky;
        }
        return t;
    }

    // Our reading of a file, checked for the shape the interface promises.
    Tabulka Precist(const QString& cesta, int sloupcu)
    {
        xls::List list;
        QString chyba;
        const bool precteno = xls::Precist(cesta, list, &chyba);
        [&] {
            QVERIFY2(precteno, qPrintable(chyba));
            QCOMPARE(list.pocet_sloupcu, sloupcu);
            for (const QStringList& radek : list.radky)
                QVERIFY2(radek.isEmpty() || radek.size() == sloupcu, qPrintable(QString::number(radek.size())));
        }();
        return list.radky;
    }

    // Reads with our reader and compares with what the file should hold.
    void Overit_cteni(const QString& cesta, const Tabulka& ocekavane, int sloupcu)
    {
        const Tabulka nase = Precist(cesta, sloupcu);
        if (!QTest::currentTestFailed())
            Porovnat(nase, ocekavane, true, sloupcu);
    }

private slots:
    void initTestCase()
    {
        QProcess python;
        python.start(QStringLiteral(KINOTRAX_PYTHON), {QStringLiteral("-c"), QStringLiteral("import xlrd, xlwt")});
        if (!python.waitForStarted())
            bez_pythonu_ = QStringLiteral(KINOTRAX_PYTHON " nelze spustit");
        else if (!python.waitForFinished(60000) || python.exitCode() != 0)
            bez_pythonu_ = QStringLiteral("chybí python3-xlrd nebo python3-xlwt");
    }

    void zapis_a_cteni_data()
    {
        QTest::addColumn<Tabulka>("radky");
        QTest::addColumn<int>("sloupcu");
        QTest::addColumn<Tabulka>("ocekavane");

        const Tabulka znaky{
            {"Název", "Poznámka", "Žánr"},
            {"ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ ďťň", "„české uvozovky“, \"rovné\" a 'jednoduché'", "Drama | Komedie"},
            {"tabulátor\tuvnitř", "řádek\ndruhý", "windows\r\nřádek"},
            {" mezery okolo ", "🎬 a ½ a €", "x"},
        };
        QTest::newRow("české znaky a oddělovače") << znaky << 3 << znaky;

        // 26 columns with the last header cells empty, an empty row, a short row and one longer
        // than the table (cells past the last column are not written).
        QStringList zahlavi;
        for (int c = 0; c < 26; ++c)
            zahlavi << (c < 20 ? QStringLiteral("Sloupec %1").arg(c) : QString());
        QStringList dlouhy_radek = zahlavi;
        dlouhy_radek << "navíc" << "ještě";
        Tabulka mezery{zahlavi, QStringList(26), {"Pelíšky", "", "1999"}, dlouhy_radek};
        Tabulka mezery_ocekavane{zahlavi, QStringList(26), QStringList{"Pelíšky", "", "1999"} + QStringList(23), zahlavi};
        QTest::newRow("prázdné buňky a 26 sloupců") << mezery << 26 << mezery_ocekavane;

        const Tabulka zahlavi_jen{{"Název", "Rok"}};
        QTest::newRow("jen záhlaví") << zahlavi_jen << 2 << zahlavi_jen;
        const Tabulka nejvic_radku(65536, QStringList{"Kolja"});
        QTest::newRow("65 536 řádků") << nejvic_radku << 1 << nejvic_radku;
        QTest::newRow("prázdná tabulka") << Tabulka() << 26 << Tabulka();

        QRandomGenerator nahoda(1);
        Tabulka tisice{zahlavi};
        for (int r = 1; r < 4000; ++r) {
            QStringList radek;
            for (int c = 0; c < 26; ++c) {
                if (c == 0)
                    radek << Text(nahoda, 15, true);
                else if (c == 1)
                    radek << QString::number(1950 + nahoda.bounded(70));
                else if (c == 5)
                    radek << Text(nahoda, 200 + nahoda.bounded(400), r % 2);
                else
                    radek << (nahoda.bounded(3) ? QStringLiteral("ano") : QString());
            }
            tisice << radek;
        }
        QTest::newRow("tisíce řádků") << tisice << 26 << tisice;

        // Texts crossing record boundaries many times over, UTF-16 pieces of Latin-1 and Czech
        // texts alike, and a surrogate pair that falls on the first boundary.
        Tabulka dlouhe{{QStringLiteral("x") + QString::fromUtf8("🎬").repeated(5000), "krátký"}};
        for (int i = 0; i < 40; ++i)
            dlouhe << QStringList{Text(nahoda, 3000 + nahoda.bounded(6001), i % 2), QString::number(i)};
        QTest::newRow("dlouhé texty přes CONTINUE") << dlouhe << 2 << dlouhe;

        // Past 32 767 characters a cell is cut, never between the halves of a surrogate pair.
        const QString dlouhy = Text(nahoda, 40000, true);
        const QString s_dvojici = QString(32766, QChar(u'a')) + QString::fromUtf8("🎬") + QStringLiteral("b");
        QTest::newRow("text delší než 32 767 znaků")
            << Tabulka{{dlouhy, s_dvojici}} << 2 << Tabulka{{dlouhy.left(32767), QString(32766, QChar(u'a'))}};
    }

    // Ours to ours and ours to xlrd, in a folder and file named in Czech.
    void zapis_a_cteni()
    {
        QFETCH(Tabulka, radky);
        QFETCH(int, sloupcu);
        QFETCH(Tabulka, ocekavane);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Filmy čeština"));
        const QString cesta = dir.filePath("Filmy čeština/můj seznam ěšč.xls");

        QString chyba;
        QVERIFY2(xls::Zapsat(cesta, radky, sloupcu, &chyba), qPrintable(chyba));
        QCOMPARE(Polozky(dir.filePath("Filmy čeština")), QStringList{"můj seznam ěšč.xls"});
        // The Workbook stream is never small enough for the compound file's mini-stream: the
        // header counts no mini allocation table sectors.
        QCOMPARE(Precist_soubor(cesta).mid(0x40, 4), QByteArray(4, '\0'));
        const Tabulka nase = Precist(cesta, sloupcu);
        if (QTest::currentTestFailed())
            return;
        Porovnat(nase, ocekavane, true, sloupcu);
        if (QTest::currentTestFailed())
            return;

        if (!bez_pythonu_.isEmpty())
            QSKIP(qPrintable(bez_pythonu_));
        const Tabulka xlrd = Precist_xlrd(cesta);
        if (QTest::currentTestFailed())
            return;
        Porovnat(xlrd, ocekavane, false);
    }

    void cteni_xlwt_data()
    {
        QTest::addColumn<bool>("od_1904");
        QTest::addColumn<QJsonArray>("popis");
        QTest::addColumn<int>("sloupcu");
        QTest::addColumn<Tabulka>("ocekavane");

        auto s = [](const QString& t) { return QJsonArray{"s", t}; };
        auto h = [](const char* druh, const QJsonValue& v) { return QJsonArray{druh, v}; };
        const QJsonArray cisla{
            QJsonArray{s("Název"), s("Rok"), s("Hodnocení"), s("Viděno"), s("Přidáno"), s("Délka")},
            QJsonArray{s("Pelíšky"), h("i", 1999), h("f", 2.5), h("d", "2020-05-17"), h("dt", "2021-03-04 05:06:07"),
                       h("c", "01:56:00")},
            QJsonArray{s("Kolja"), h("i", -42), h("f", 0.1), h("f", 1e20), h("f", 1.0 / 3), h("f", 123456789012.0)},
            QJsonArray{s("Tmavomodrý svět"), h("i", 1000000), h("f", -3.75),
                       h("r", QJsonArray{QJsonArray{"Tučně ", true}, QJsonArray{"obyčejně", false}}), QJsonValue(),
                       h("f", 1e-7)},
        };
        const Tabulka cisla_text{
            {"Název", "Rok", "Hodnocení", "Viděno", "Přidáno", "Délka"},
            {"Pelíšky", "1999", "2.5", "2020-05-17", "2021-03-04 05:06:07", "01:56:00"},
            {"Kolja", "-42", "0.1", "1e+20", "0.3333333333333333", "123456789012"},
            {"Tmavomodrý svět", "1000000", "-3.75", "Tučně obyčejně", "", "1e-07"},
        };
        QTest::newRow("text, čísla a data") << false << cisla << 6 << cisla_text;
        QTest::newRow("data od roku 1904") << true << cisla << 6 << cisla_text;

        // xlwt splits shared strings wherever a record fills up and writes Latin-1 texts in
        // 8 bits; the long ones run over several CONTINUE records. The rich text above is
        // followed by these, so its formatting runs must be skipped exactly.
        QRandomGenerator nahoda(2);
        for (const auto& [nazev, od, do_, radku] : {std::tuple{"texty různých délek", 1, 3000, 60},
                                                   std::tuple{"texty přes několik záznamů", 8000, 20000, 15}}) {
            QJsonArray popis = cisla;
            Tabulka text = cisla_text;
            for (int r = 0; r < radku; ++r) {
                QJsonArray radek;
                QStringList radek_text;
                for (int c = 0; c < 6; ++c) {
                    const QString t = Text(nahoda, od + nahoda.bounded(do_ - od + 1), (r + c) % 2);
                    radek << s(t);
                    radek_text << t;
                }
                popis << radek;
                text << radek_text;
            }
            QTest::newRow(nazev) << false << popis << 6 << text;
        }
    }

    void cteni_xlwt()
    {
        QFETCH(bool, od_1904);
        QFETCH(QJsonArray, popis);
        QFETCH(int, sloupcu);
        QFETCH(Tabulka, ocekavane);
        if (!bez_pythonu_.isEmpty())
            QSKIP(qPrintable(bez_pythonu_));
        QTemporaryDir dir;
        const QString json = dir.filePath("popis.json");
        Ulozit(json, QJsonDocument(QJsonObject{{"1904", od_1904}, {"radky", popis}}).toJson(QJsonDocument::Compact));
        const QString cesta = dir.filePath("z xlwt.xls");
        Spustit_python(skript_xlwt, {json, cesta});
        if (QTest::currentTestFailed())
            return;
        Overit_cteni(cesta, ocekavane, sloupcu);
    }

    // Workbook streams made by hand for what our writer and xlwt never produce.
    void rucne_sestavene_proudy_data()
    {
        QTest::addColumn<QByteArray>("proud");
        QTest::addColumn<Tabulka>("ocekavane");
        QTest::addColumn<int>("sloupcu");
        // Excel 5.0/95 workbooks are left to freexl.
        QTest::newRow("Excel 95") << Proud_excelu_95(3)
                                  << Tabulka{{"Název", "Rok"}, {"Pelíšky", "1999"}, {"Kolja", "2.5"}} << 2;
        QTest::newRow("záznamy Excelu 97") << Proud_excelu_97()
                                           << Tabulka{{"Pelíšky", "1999", "2.5", "0.5", "2020-05-17", ""},
                                                      {"1", "2024", "Kolja", "", "1", "Tři"}}
                                           << 6;
        QTest::newRow("buňky mimo pořadí řádků") << Proud_bez_poradi()
                                                 << Tabulka{{"A", "B"}, {"", "pozde"}, {"C", ""}, {"", "D"}} << 2;
        QTest::newRow("graf před listem") << Proud_s_grafem_napred() << Tabulka{{"Film"}} << 1;
    }
    void rucne_sestavene_proudy()
    {
        QFETCH(QByteArray, proud);
        QFETCH(Tabulka, ocekavane);
        QFETCH(int, sloupcu);
        QTemporaryDir dir;
        const QString cesta = dir.filePath("sešit ěšč.xls");
        Vymenit_proud(cesta, proud);
        if (QTest::currentTestFailed())
            return;
        Overit_cteni(cesta, ocekavane, sloupcu);
    }

    void spatny_vstup_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("chyba");
        const QString neni_sesit = QStringLiteral("soubor není sešit Excelu 97-2003");
        const QString poskozen = QStringLiteral("sešit je poškozen");
        QTest::newRow("neexistuje") << "neexistuje" << "soubor neexistuje";
        QTest::newRow("složka") << "složka" << "soubor nelze otevřít";
        QTest::newRow("prázdný soubor") << "prázdný" << neni_sesit;
        QTest::newRow("text") << "text" << neni_sesit;
        QTest::newRow("složený soubor bez sešitu") << "bez sešitu" << neni_sesit;
        QTest::newRow("jen hlavička složeného souboru") << "zkrácený na 600 B" << QString();
        QTest::newRow("zkrácený na polovinu") << "zkrácený na polovinu" << QString();
        QTest::newRow("bez listu") << "bez listu" << "sešit neobsahuje žádný list";
        QTest::newRow("chráněný heslem") << "heslo" << "sešit je chráněn heslem";
        // freexl "opens" such a file without a handle; our reader refuses it the same way.
        QTest::newRow("DIMENSIONS menší než buňky") << "malé DIMENSIONS" << poskozen;
        QTest::newRow("Excel 95, DIMENSIONS menší než buňky") << "malé DIMENSIONS 95" << poskozen;
        // A record of fixed size with another length: reading on from inside it could end early.
        QTest::newRow("LABELSST s jinou délkou") << "délka LABELSST" << poskozen;
        // Without DIMENSIONS a cell past the format's 256 columns would widen every row to it.
        QTest::newRow("bez DIMENSIONS buňka ve sloupci 65535") << "sloupec 65535" << poskozen;
    }

    // Every bad file is refused with a reason, and never crashes the reader.
    void spatny_vstup()
    {
        QFETCH(QString, druh);
        QFETCH(QString, chyba);
        QTemporaryDir dir;
        QString cesta = dir.filePath("seznam.xls");
        const Tabulka tri_radky{{"Název", "Rok"}, {"Pelíšky", "1999"}, {QString(5000, QChar(u'ř')), "1996"}};
        if (druh == "neexistuje") {
            cesta = dir.filePath("není.xls");
        } else if (druh == "složka") {
            QVERIFY(QDir(dir.path()).mkdir("seznam.xls"));
        } else if (druh == "prázdný") {
            Ulozit(cesta, {});
        } else if (druh == "text") {
            Ulozit(cesta, "Název\tRok\nPelíšky\t1999\n");
        } else if (druh.startsWith("zkrácený")) {
            QVERIFY(xls::Zapsat(cesta, tri_radky, 2));
            const QByteArray cely = Precist_soubor(cesta);
            Ulozit(cesta, cely.left(druh.endsWith("600 B") ? 600 : cely.size() / 2));
        } else if (druh == "bez sešitu") {
            // A compound file of another program, here ours with the stream renamed.
            QVERIFY(xls::Zapsat(cesta, tri_radky, 2));
            Prepsat(cesta, QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16), QByteArray("D\0o\0c\0u", 7));
        } else if (druh == "bez listu") {
            // An empty sheet whose BOUNDSHEET record is turned into an unknown record.
            QVERIFY(xls::Zapsat(cesta, {}, 2));
            Prepsat(cesta, QByteArray("\x85\x00\x12\x00", 4), QByteArray("\x00\x00", 2));
        } else if (druh == "heslo") {
            QVERIFY(xls::Zapsat(cesta, tri_radky, 2));
            Prepsat(cesta, QByteArray("\x42\x00\x02\x00\xB0\x04", 6), QByteArray("\x2F\x00", 2));
        } else if (druh == "malé DIMENSIONS") {
            QVERIFY(xls::Zapsat(cesta, tri_radky, 2));
            Prepsat(cesta, QByteArray("\x00\x02\x0E\x00\x00\x00\x00\x00\x03\x00", 10),
                    QByteArray("\x00\x02\x0E\x00\x00\x00\x00\x00\x01\x00", 10));
        } else if (druh == "délka LABELSST") {
            QVERIFY(xls::Zapsat(cesta, tri_radky, 2));
            Prepsat(cesta, QByteArray("\xFD\x00\x0A\x00", 4), QByteArray("\xFD\x00\x8A\x00", 4));
        } else if (druh == "malé DIMENSIONS 95") {
            Vymenit_proud(cesta, Proud_excelu_95(1));
        } else if (druh == "sloupec 65535") {
            QByteArray list;
            Zaznam(list, 0x0809, Bof_biff8(0x0010));
            Zaznam(list, 0x0204, Label(65535, 65535, "x"));
            Zaznam(list, 0x000A, {});
            Vymenit_proud(cesta, Globalni_biff8() + list);
        }
        if (QTest::currentTestFailed())
            return;

        xls::List list;
        QString duvod;
        QVERIFY(!xls::Precist(cesta, list, &duvod));
        if (chyba.isEmpty())
            QVERIFY(!duvod.isEmpty());
        else
            QCOMPARE(duvod, chyba);
    }

    void prepsani_existujiciho()
    {
        QTemporaryDir dir;
        const QString cesta = dir.filePath("seznam.xls");
        QVERIFY(xls::Zapsat(cesta, Tabulka(300, QStringList{QString(2000, QChar(u'x')), "starý"}), 2));
        const Tabulka nova{{"Název"}, {"Kolja"}};
        QVERIFY(xls::Zapsat(cesta, nova, 1));
        QCOMPARE(Polozky(dir.path()), QStringList{"seznam.xls"});
        Overit_cteni(cesta, nova, 1);
    }

    void nepovedeny_zapis_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("chybí složka") << "chybí složka" << "soubor nelze vytvořit";
        QTest::newRow("cíl je složka") << "cíl je složka" << "soubor nelze vytvořit";
        QTest::newRow("příliš mnoho řádků") << "řádky" << "sešit Excelu 97-2003 pojme nejvýš 65 536 řádků";
        QTest::newRow("příliš mnoho sloupců") << "sloupce" << "sešit Excelu 97-2003 pojme nejvýš 256 sloupců";
        // Tests run as root, where permissions do not stop a write; a file size limit does, in
        // the middle of the file as a full disk would.
        QTest::newRow("zápis přerušený uprostřed") << "limit" << "soubor nelze zapsat";
    }

    // A failed save reports why and leaves the folder exactly as it was.
    void nepovedeny_zapis()
    {
        QFETCH(QString, druh);
        QFETCH(QString, chyba);
        QTemporaryDir dir;
        const QString puvodni = dir.filePath("seznam.xls");
        QVERIFY(xls::Zapsat(puvodni, {{"Název"}, {"Pelíšky"}}, 1));
        const QByteArray puvodni_obsah = Precist_soubor(puvodni);
        QVERIFY(QDir(dir.path()).mkdir("složka.xls"));
        const QStringList polozky = Polozky(dir.path());

        QString cesta = puvodni;
        Tabulka radky;
        for (int r = 0; r < 200; ++r)
            radky << QStringList{QString(2000, QChar(u'ž')) + QString::number(r), "Kolja"};
        int sloupcu = 2;
        QString duvod;
        bool zapsano;
        if (druh == "limit") {
            const Limit_velikosti limit(64 * 1024);
            zapsano = xls::Zapsat(cesta, radky, sloupcu, &duvod);
        } else {
            if (druh == "chybí složka")
                cesta = dir.filePath("není/seznam.xls");
            else if (druh == "cíl je složka")
                cesta = dir.filePath("složka.xls");
            else if (druh == "řádky")
                radky = Tabulka(65537, QStringList{"Kolja"});
            else if (druh == "sloupce")
                sloupcu = 257;
            zapsano = xls::Zapsat(cesta, radky, sloupcu, &duvod);
        }
        QVERIFY(!zapsano);
        QCOMPARE(duvod, chyba);
        QCOMPARE(Precist_soubor(puvodni), puvodni_obsah);
        QCOMPARE(Polozky(dir.path()), polozky);
        QVERIFY(Polozky(dir.filePath("složka.xls")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test_xls)
#include "test_xls.moc"
