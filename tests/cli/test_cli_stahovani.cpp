// kinotrax-cli pridat and aktualizovat against the fake ČSFD server: one line per address, the
// list saved with its backup, the counts of an update.
#include "list/vedlejsi_soubory.h"
#include "platforma/datova_slozka.h"
#include "support/falesny_server.h"
#include "support/sesit.h"
#include "support/spusteni_cli.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// One fake server serves the whole case. Every run gets its service variables, so kinotrax-cli
// fetches film pages and IMDb suggestions from it.
class Test_cli_stahovani : public QObject {
    Q_OBJECT

    Falesny_server server;
    QTemporaryDir xdg, slozka;

    // Absolute address of a film page on the fake server.
    QString Film(int cislo) const { return server.Adresa(QStringLiteral("/film/%1").arg(cislo)); }

    Vysledek_cli Spustit(const QStringList& argumenty)
    {
        return Spustit_cli(argumenty, xdg.path(), server.Promenne_sluzeb());
    }

    // A list with the given films (title, address).
    QString Seznam(const QList<QPair<QString, QString>>& filmy)
    {
        QVector<QStringList> radky;
        for (const auto& [nazev, adresa] : filmy) {
            QStringList r(26);
            r[0] = nazev;
            r[21] = adresa;
            radky << r;
        }
        return Zapsat_seznam(slozka.filePath(QStringLiteral("seznam.xls")), radky, QStringLiteral("záhlaví"));
    }

    QJsonArray Vypis(const QString& cesta)
    {
        const Vysledek_cli v = Spustit({"vypis", cesta});
        // A failed vypis gives an empty array, so the size checks fail instead of parsing stderr.
        return v.kod == 0 ? QJsonDocument::fromJson(v.out).array() : QJsonArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        // The title the fake film pages give every film added or updated from them.
        const QString stranka = QString(3000, u' ') + QStringLiteral("<h1>Film ze stránky</h1>");
        // Two films of one name, years apart, and a series of the later year.
        const QString navrhy = QStringLiteral(
            R"({"d":[{"id":"tt0133093","l":"Matrix","qid":"movie","y":1999},)"
            R"({"id":"tt0000007","l":"Matrix","qid":"tvSeries","y":2021},{"id":"tt10838180","l":"Matrix","qid":"movie","y":2021}]})");
        // Film(5) answers 404 and every other /film/ address gets the page, so pridat and
        // aktualizovat each meet one failure.
        server.Pravidla({QJsonObject{{"cesta", "/film/5"}, {"selhat", "404"}},
                         QJsonObject{{"cesta", "/film/*"}, {"telo", stranka}},
                         QJsonObject{{"cesta", "/suggestion/titles/x/Matrix.json"}, {"telo", navrhy}}});
    }

    void imdb_hledat_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("titul");  // printed after the IMDb root; "" = nothing printed
        // 2022 still picks the 2021 film, one year off. 2010 is eleven years from both films and
        // finds nothing (exit 1).
        QTest::newRow("starší film") << QStringList{"Matrix", "1999"} << 0 << "/title/tt0133093/";
        QTest::newRow("novější film") << QStringList{"Matrix", "2022"} << 0 << "/title/tt10838180/";
        // The series of 2021 is chosen only with --serial.
        QTest::newRow("seriál") << QStringList{"Matrix", "2021", "--serial"} << 0 << "/title/tt0000007/";
        QTest::newRow("žádný rok nesedí") << QStringList{"Matrix", "2010"} << 1 << "";
        QTest::newRow("neznámý název") << QStringList{"Nic", "1999"} << 1 << "";
        // A year that is not a number and an unknown option give exit 2 with nothing printed.
        QTest::newRow("rok není číslo") << QStringList{"Matrix", "loni"} << 2 << "";
        QTest::newRow("neznámá volba") << QStringList{"Matrix", "1999", "--film"} << 2 << "";
    }
    void imdb_hledat()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, titul);
        const Vysledek_cli v = Spustit(QStringList{"imdb-hledat"} + argumenty);
        QCOMPARE(v.kod, kod);
        // The IMDb root is the fake server, so the expected address is built with Adresa.
        QCOMPARE(QString::fromUtf8(v.out), titul.isEmpty() ? QString() : server.Adresa(titul) + u'\n');
    }

    void pridat()
    {
        const QString seznam = Seznam({{QStringLiteral("Už v seznamu"), Film(7)}});
        QVERIFY(!seznam.isEmpty());
        // Film(1) is new and Film(7) is already listed. Film(1) with a title slug counts as the
        // same film just added, Film(5) gets 404, and "nesmysl" is no address.
        const QStringList adresy{Film(1), Film(7), Film(1) + QStringLiteral("-nazev/"), Film(5), QStringLiteral("nesmysl")};
        const Vysledek_cli v = Spustit(QStringList{"pridat", seznam} + adresy);
        // Exit 1 because two addresses failed, though the added film is still saved.
        QCOMPARE(v.kod, 1);  // some address failed
        const QStringList radky = QString::fromUtf8(v.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(radky, QStringList({Film(1) + " pridan", Film(7) + " jiz v seznamu",
                                     Film(1) + "-nazev/ jiz v seznamu", Film(5) + " nepodarilo se",
                                     "nesmysl nepodarilo se"}));
        QVERIFY(v.err.contains("Nepodařilo se stáhnout data z ČSFD."));

        const QJsonArray filmy = Vypis(seznam);
        // One added film plus the one already there; the slugged duplicate was not added twice.
        QCOMPARE(filmy.size(), 2);
        QStringList nazvy;
        for (const QJsonValue& f : filmy)
            nazvy << f.toArray()[0].toString();
        QCOMPARE(nazvy, QStringList({"Film ze stránky", "Už v seznamu"}));
        // Saved as the program saves: the old file went to the backups first.
        QCOMPARE(QDir(xdg.path() + "/Kinotrax/zálohy").entryList({"*.xls"}, QDir::Files | QDir::Hidden).size(), 1);
    }

    void aktualizovat()
    {
        // B points at Film(5), so one update fails.
        const QString seznam = Seznam({{QStringLiteral("A"), Film(1)}, {QStringLiteral("B"), Film(5)}, {QStringLiteral("C"), Film(2)}});
        // The list's side files survive the save that follows the update.
        Nastavit_datovou_slozku(xdg.path() + QStringLiteral("/Kinotrax/"));
        const QString sledovane = Cesta_vedlejsiho_souboru(Vedlejsi_soubor::sledovane_slozky, seznam);
        const QString ignorovane = Cesta_vedlejsiho_souboru(Vedlejsi_soubor::ignorovane, seznam);
        for (const QString& s : {sledovane, ignorovane})
            QVERIFY(QDir().mkpath(QFileInfo(s).absolutePath()) && Zapsat_vedlejsi_soubor(s, {QStringLiteral("/filmy")}));
        const Vysledek_cli v = Spustit({"aktualizovat", seznam});
        QCOMPARE(v.kod, 1);
        // Two updated and one failed; the failure alone makes the exit code 1.
        QCOMPARE(QString::fromUtf8(v.out).trimmed(), QStringLiteral("aktualizovano 2, nepodarilo se 1"));
        const QJsonArray filmy = Vypis(seznam);
        QCOMPARE(filmy.size(), 3);
        for (const QJsonValue& f : filmy)
            QCOMPARE(f.toArray()[25].toString().isEmpty(), false);  // every film was stamped
        for (const QString& s : {sledovane, ignorovane})
            QCOMPARE(Nacist_vedlejsi_soubor(s), QStringList{QStringLiteral("/filmy")});
    }

    void spatne_argumenty()
    {
        // pridat without any address and aktualizovat without a list are usage errors.
        QCOMPARE(Spustit({"pridat", "seznam.xls"}).kod, 2);
        QCOMPARE(Spustit({"aktualizovat"}).kod, 2);
    }
};

QTEST_GUILESS_MAIN(Test_cli_stahovani)
#include "test_cli_stahovani.moc"
