// Text helpers, the error log, the clock and the service addresses taken from the environment.
#include "support/promenna.h"
#include "support/slozky.h"
#include "zaklad/hodiny.h"
#include "zaklad/log_chyb.h"
#include "zaklad/sluzby.h"
#include "zaklad/text.h"

#include <QFile>
#include <QTest>
#include <QThread>

class Test_zaklad : public QObject {
    Q_OBJECT
private slots:
    // One table drives three functions. Positions are 1-based, and 0 means not found.
    void pozice_data()
    {
        QTest::addColumn<QString>("funkce");
        QTest::addColumn<QString>("co");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("vysledek");
        // In these rows the result counts from `od`. From 3, the rest of "a|b|c" is "b|c", and "|"
        // is its 2nd character. A start past the end gives 0.
        QTest::newRow("PosStart od 3") << "PosStart" << "|" << "a|b|c" << 3 << 2;
        QTest::newRow("PosStart za koncem") << "PosStart" << "x" << "abc" << 4 << 0;
        QTest::newRow("PosStart c od 2") << "PosStart" << "c" << "abc" << 2 << 2;
        QTest::newRow("PosStart na zacatku") << "PosStart" << "a" << "abc" << 1 << 1;
        QTest::newRow("PosStart nenalezeno") << "PosStart" << "z" << "abc" << 1 << 0;
        // `LastPos` gives the 1-based position of the last match, so the last "a" of "banana" is
        // at 6.
        QTest::newRow("LastPos") << "LastPos" << "a" << "banana" << 0 << 6;
        QTest::newRow("LastPos nic") << "LastPos" << "x" << "banana" << 0 << 0;
        QTest::newRow("CountPos") << "CountPos" << "an" << "banana" << 0 << 2;
        // Matches don't overlap, so "aa" is found twice in "aaaa", not three times. An empty
        // pattern counts as 0.
        QTest::newRow("CountPos neprekryvajici") << "CountPos" << "aa" << "aaaa a" << 0 << 2;
        QTest::newRow("CountPos prazdne") << "CountPos" << "" << "banana" << 0 << 0;
    }
    void pozice()
    {
        QFETCH(QString, funkce);
        QFETCH(QString, co);
        QFETCH(QString, s);
        QFETCH(int, od);
        QFETCH(int, vysledek);
        // `od` is passed only to `PosStart`. The other two functions ignore that column.
        const int v = funkce == "PosStart" ? PosStart(co, s, od) : funkce == "LastPos" ? LastPos(co, s) : CountPos(co, s);
        QCOMPARE(v, vysledek);
    }

    void log_chyb_ze_vice_vlaken()
    {
        // The log file is written into this temporary folder for as long as `dir` exists.
        Docasna_datova_slozka dir;
        // Fixing the clock makes the timestamp predictable. The 999 ms must not push the header to
        // 14:05:34.
        Nastavit_hodiny([] { return QDateTime(QDate(2026, 4, 18), QTime(14, 5, 33, 999)); });
        // The `\r` in the subject splits it into two CRLF-terminated lines in the log.
        QVERIFY(Zapsat_chybu("Stažení stránky\radresa: http://x", "Časový limit"));
        QList<QThread*> vlakna;
        // Four threads each write 50 entries, giving 200 in total. Counting whole entries checks
        // that concurrent writes never interleave inside an entry.
        for (int i = 0; i < 4; ++i) {
            vlakna << QThread::create([] {
                for (int j = 0; j < 50; ++j)
                    Zapsat_chybu("předmět", "chyba");
            });
            vlakna.last()->start();
        }
        for (auto* v : vlakna) {
            v->wait();
            delete v;
        }
        // Passing an empty function restores the real clock for the later tests.
        Nastavit_hodiny({});
        QFile log(dir.path() + "/chyby.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.startsWith("2026-04-18 14:05:33\r\nStažení stránky\r\nadresa: http://x\r\nČasový limit\r\n\r\n"));
        QCOMPARE(text.count("předmět\r\nchyba\r\n\r\n"), 200);
        // The first entry has 5 line ends: the time, two subject lines, the error and a blank
        // line. Each of the 200 later entries has 4: the time, subject, error and blank line. That
        // makes 805.
        QCOMPARE(text.count("\r\n"), 5 + 200 * 4);

        // Deleting the log must remove the file itself, not just empty it.
        Smazat_log_chyb();
        QVERIFY(!QFileInfo::exists(dir.path() + "/chyby.log"));
    }

    void zaokrouhleni_na_sekundy()
    {
        const QDateTime t(QDate(2026, 1, 2), QTime(12, 0, 0, 999));
        // Times are truncated, not rounded, so 999 ms becomes 0.
        QCOMPARE(Zaokrouhlit_na_sekundy(t), QDateTime(QDate(2026, 1, 2), QTime(12, 0, 0, 0)));
    }

    void sluzby_z_promennych()
    {
        // An empty value makes the function fall back to `VYCHOZI_CSFD`.
        S_promennou("KINOTRAX_CSFD_URL", QByteArray(), [] { QCOMPARE(Koren_CSFD(), QStringLiteral(VYCHOZI_CSFD)); });
        // A trailing slash is stripped, and here even two slashes are removed.
        S_promennou("KINOTRAX_CSFD_URL", "http://127.0.0.1:1/", [] { QCOMPARE(Koren_CSFD(), "http://127.0.0.1:1"); });
        S_promennou("KINOTRAX_CSFD_IMG_URL", "http://127.0.0.1:2", [] { QCOMPARE(Koren_CSFD_obrazky(), "http://127.0.0.1:2"); });
        S_promennou("KINOTRAX_CSFD_LOGIN_URL", "http://127.0.0.1:3", [] { QCOMPARE(Koren_CSFD_prihlaseni(), "http://127.0.0.1:3"); });
        S_promennou("KINOTRAX_IMDB_URL", "http://127.0.0.1:4//", [] { QCOMPARE(Koren_IMDb(), "http://127.0.0.1:4"); });
        S_promennou("KINOTRAX_WEB_URL", "http://127.0.0.1:5", [] { QCOMPARE(Koren_webu(), "http://127.0.0.1:5"); });
        // The list is split on ";" and spaces are trimmed. The empty item after the final ";" is
        // dropped, and each address loses its trailing slash.
        S_promennou("KINOTRAX_UPDATE_URLS", "http://127.0.0.1:6/; http://127.0.0.1:7;", [] {
            QCOMPARE(Adresy_aktualizaci(), QStringList({"http://127.0.0.1:6", "http://127.0.0.1:7"}));
        });
        // Only the host part remains, without the scheme.
        QCOMPARE(Host_korene("https://www.csfd.cz"), "www.csfd.cz");
    }
};

QTEST_GUILESS_MAIN(Test_zaklad)
#include "test_zaklad.moc"
