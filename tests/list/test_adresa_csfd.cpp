// The ČSFD address of a film: the first of the addresses in its cell.
#include "list/adresa_csfd.h"
#include "list/tabulka_filmu.h"

#include <QTest>

// Each row gives the text of the address cell and the address expected from it.
class Test_adresa_csfd : public QObject {
    Q_OBJECT
private slots:
    void adresa_csfd_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("bez ;") << "https://www.csfd.cz/film/9499" << "https://www.csfd.cz/film/9499";
        QTest::newRow("s IMDb") << "https://www.csfd.cz/film/9499;https://www.imdb.com/title/tt0133093/"
                                << "https://www.csfd.cz/film/9499";
        // Only the text before the first ";" counts: "a;b;c" gives "a", and the rest is dropped
        // however many separators follow.
        QTest::newRow("první ;") << "a;b;c" << "a";
        // An empty cell gives an empty address.
        QTest::newRow("prázdná") << "" << "";
    }
    void adresa_csfd()
    {
        QFETCH(QString, url);
        QFETCH(QString, vystup);
        Radek_filmu r;
        r[Sloupec::url] = url;
        // Both overloads, the one taking the whole row and the one taking the cell text, must give
        // the same result for every row.
        QCOMPARE(Adresa_CSFD(r), vystup);
        QCOMPARE(Adresa_CSFD(url), vystup);
    }
};

QTEST_GUILESS_MAIN(Test_adresa_csfd)
#include "test_adresa_csfd.moc"
