// Damaged copies of a saved list: each one is either refused as damaged or read whole. A reader
// that stops early at bytes that look like the end would open a fragment of the list, and the next
// save would replace the list with it.
#include "list/xls.h"
#include "support/sesit.h"
#include "support/soubory.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int pocet_filmu = 50;

// Films with the kinds of text a list holds: Czech letters, long plots that run over several
// records, numbers kept as text, empty cells.
QVector<QStringList> Filmy()
{
    QVector<QStringList> filmy;
    for (int i = 0; i < pocet_filmu; ++i) {
        QStringList f(26);
        f[0] = QStringLiteral("Pelíšky %1").arg(i);
        f[2] = QString::number(1990 + i % 30);
        f[3] = QStringLiteral("Komedie / Drama");
        f[5] = QStringLiteral("Česko");
        f[9] = QStringLiteral("Děj filmu číslo %1 — ").arg(i).repeated(1 + i % 40);
        f[12] = i % 3 ? QString() : QStringLiteral("Jiří Macháček, Bolek Polívka");
        filmy << f;
    }
    return filmy;
}

// Films read from the file, or -1 when the reader refused it.
int Precteno_filmu(const QString& cesta)
{
    xls::List list;
    if (!xls::Precist(cesta, list))
        return -1;
    int filmu = 0;
    for (qsizetype r = 1; r < list.radky.size(); ++r)
        filmu += !list.radky[r].value(0).isEmpty();
    return filmu;
}

}  // namespace

class Test_poskozene_sesity : public QObject {
    Q_OBJECT
    QTemporaryDir vyrobene;

private slots:
    void initTestCase()
    {
        QProcess python;
        python.start(QStringLiteral(KINOTRAX_PYTHON),
                     {QStringLiteral(KINOTRAX_FIXTURES "/sesity/generuj.py"), vyrobene.path()});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    }

    // The workbooks the generator writes (each described there): refused as damaged, or read with
    // what they hold, the memory following the cells present rather than the declared range.
    void vyrobene_sesity_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<int>("radku");  // -1: refused as damaged
        QTest::addColumn<QStringList>("posledni_radek");
        for (const char* poskozeny : {"labelsst_jina_delka", "zaznam_pres_konec", "bunka_mimo_dimenze", "bunka_dvakrat",
                                      "radek_bez_prvni_bunky", "chybi_odkaz", "bez_bof"})
            QTest::newRow(poskozeny) << poskozeny << -1 << QStringList();
        QStringList daleko(256);
        daleko[255] = "x";
        QTest::newRow("bunka_65535_255") << "bunka_65535_255" << 65536 << daleko;
        QTest::newRow("dimenze_65536x256") << "dimenze_65536x256" << 3 << QStringList{"", "", "", "x"};
        QTest::newRow("vzorce") << "vzorce" << 2 << QStringList{"2024", "Tři", "1", "", "konec"};
    }
    void vyrobene_sesity()
    {
        QFETCH(QString, soubor);
        QFETCH(int, radku);
        QFETCH(QStringList, posledni_radek);
        int precteno = 0;
        qsizetype bunek = 0;
        QStringList posledni;
        const xls::Prijemce_radku prijemce{[](int, int) {},
                                           [&](QStringList&& r) {
                                               ++precteno;
                                               bunek += r.size();
                                               posledni = r;
                                           },
                                           [](int, int, QString&&) {}};
        QString chyba;
        const bool ok = xls::Precist(vyrobene.filePath(soubor + ".xls"), prijemce, &chyba);
        if (radku < 0) {
            QVERIFY(!ok);
            QCOMPARE(chyba, QStringLiteral("sešit je poškozen"));
            return;
        }
        QVERIFY2(ok, qPrintable(chyba));
        QCOMPARE(precteno, radku);
        QCOMPARE(posledni, posledni_radek);
        QVERIFY2(bunek <= 1 + 256, qPrintable(QString::number(bunek)));  // the header and the far row
    }

    void poskozeny_seznam_neni_otevren_s_chybejicimi_filmy_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::newRow("zkrácení") << "zkrácení";
        QTest::newRow("změněný bajt") << "bajt";
    }

    void poskozeny_seznam_neni_otevren_s_chybejicimi_filmy()
    {
        QFETCH(QString, druh);
        QTemporaryDir slozka;
        const QString puvodni = Zapsat_seznam(slozka.filePath("seznam.xls"), Filmy());
        QVERIFY(!puvodni.isEmpty());
        QCOMPARE(Precteno_filmu(puvodni), pocet_filmu);
        const QByteArray cely = Precist_soubor(puvodni);
        const QString cesta = slozka.filePath("poškozený.xls");

        // Every cut through the workbook stream, or a changed byte at every third offset and at
        // random ones, each with another value.
        QVector<QByteArray> kopie;
        QRandomGenerator nahoda(20261214);
        if (druh == "zkrácení") {
            for (qsizetype delka = 0; delka < cely.size(); delka += delka < 1024 ? 1 : 7)
                kopie << cely.left(delka);
        } else {
            for (qsizetype i = 0; i < cely.size(); i += 3) {
                QByteArray k = cely;
                k[i] = char(k[i] ^ (1 + nahoda.bounded(255)));
                kopie << k;
            }
        }
        int odmitnuto = 0;
        for (const QByteArray& k : kopie) {
            Zapsat_soubor(cesta, k);
            const int filmu = Precteno_filmu(cesta);
            if (filmu < 0)
                ++odmitnuto;
            else if (filmu != pocet_filmu)
                QFAIL(qPrintable(QStringLiteral("%1 filmů z %2 v kopii o %3 B (první rozdíl na %4)")
                                     .arg(filmu)
                                     .arg(pocet_filmu)
                                     .arg(k.size())
                                     .arg(std::mismatch(k.begin(), k.end(), cely.begin(), cely.end()).first - k.begin())));
        }
        // The damage is found, not only survived (most changed bytes are letters of the texts).
        QVERIFY2(odmitnuto > kopie.size() / 20, qPrintable(QStringLiteral("%1 z %2").arg(odmitnuto).arg(kopie.size())));
    }
};

QTEST_GUILESS_MAIN(Test_poskozene_sesity)
#include "test_poskozene_sesity.moc"
