// The choice among IMDb's title suggestions: the kind of title, the year within one, the first
// that fits, and answers that are not what the service sends.
#include "fetch/imdb_hledani.h"
#include "support/promenna.h"

#include <QTest>

class Test_imdb_hledani : public QObject {
    Q_OBJECT

private slots:
    void vyber_data()
    {
        QTest::addColumn<QByteArray>("odpoved");
        QTest::addColumn<int>("rok");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("id");  // "" = nothing fits
        // Two films, from 1999 and 2010, shared by the rows that test the year window.
        const QByteArray dva_roky = R"({"d":[{"id":"tt1","qid":"movie","y":1999},{"id":"tt2","qid":"movie","y":2010}]})";
        QTest::newRow("druhý kandidát má rok") << dva_roky << 2010 << false << "tt2";
        QTest::newRow("první kandidát má rok") << dva_roky << 1999 << false << "tt1";
        // A year off by one still fits: 2011 is one from 2010, so tt2 is chosen, while 1999 is
        // twelve away.
        QTest::newRow("rok o jeden níž") << dva_roky << 2011 << false << "tt2";
        QTest::newRow("rok o jeden výš") << dva_roky << 2009 << false << "tt2";
        // Two years off is too far: 2012 is two from 2010, so nothing fits.
        QTest::newRow("rok o dva vedle") << dva_roky << 2012 << false << "";
        QTest::newRow("film nebere seriál") << QByteArray(R"({"d":[{"id":"tt1","qid":"tvSeries","y":2010}]})") << 2010 << false << "";
        // With the series flag set, the movie of the same year is passed over for the mini-series.
        QTest::newRow("seriál nebere film") << QByteArray(R"({"d":[{"id":"tt1","qid":"movie","y":2010},{"id":"tt2","qid":"tvMiniSeries","y":2010}]})") << 2010 << true << "tt2";
        QTest::newRow("krátký film a video") << QByteArray(R"({"d":[{"id":"tt1","qid":"short","y":2010}]})") << 2010 << false << "tt1";
        QTest::newRow("bez roku") << QByteArray(R"({"d":[{"id":"tt1","qid":"movie"}]})") << 2010 << false << "";
        // A film year of 0 matches no candidate, even though both candidates carry a year.
        QTest::newRow("rok filmu neznámý") << dva_roky << 0 << false << "";
        // Only an id starting with "tt" counts as a title, so "nm1" is refused even with the right
        // kind and year.
        QTest::newRow("jméno místo titulu") << QByteArray(R"({"d":[{"id":"nm1","qid":"movie","y":2010}]})") << 2010 << false << "";
        QTest::newRow("cizí znaky v id") << QByteArray(R"({"d":[{"id":"tt1/../x","qid":"movie","y":2010}]})") << 2010 << false << "";
        QTest::newRow("d není pole") << QByteArray(R"({"d":{"id":"tt1"}})") << 2010 << false << "";
        QTest::newRow("není JSON") << QByteArray("<html></html>") << 2010 << false << "";
    }
    void vyber()
    {
        QFETCH(QByteArray, odpoved);
        QFETCH(int, rok);
        QFETCH(bool, serial);
        QFETCH(QString, id);
        S_promennou("KINOTRAX_IMDB_URL", "https://imdb.example", [&] {
            // The expected answer is the address given to S_promennou, then "/title/", the id and
            // "/"; it is a null QString when nothing fits.
            QCOMPARE(Vybrat_titul_imdb(odpoved, {QStringLiteral("X"), rok, serial}),
                     id.isEmpty() ? QString() : "https://imdb.example/title/" + id + "/");
        });
    }

    void adresa()
    {
        S_promennou("KINOTRAX_IMDB_SUGGEST_URL", "http://127.0.0.1:5/", [] {
            // The title is percent-encoded as UTF-8: é becomes %C3%A9, the colon %3A and the space
            // %20.
            QCOMPARE(Adresa_navrhu_imdb(QStringLiteral("Léon: The Professional")),
                     QStringLiteral("http://127.0.0.1:5/suggestion/titles/x/L%C3%A9on%3A%20The%20Professional.json"));
        });
    }
};

QTEST_GUILESS_MAIN(Test_imdb_hledani)
#include "test_imdb_hledani.moc"
