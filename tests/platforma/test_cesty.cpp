// Names of side files made from list paths and back, in both path styles.
#include "platforma/cesty.h"

#include <QTest>

class Test_cesty : public QObject {
    Q_OBJECT
private slots:
    void nazev_vedlejsiho_souboru_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("nazev");
        // Each path separator becomes a tilde and the extension is dropped; for a Windows path the
        // drive colon also becomes a tilde, so "C:\Filmy\seznam.xls" gives "C~~Filmy~seznam".
        QTest::newRow("win") << R"(C:\Filmy\seznam.xls)" << true << "C~~Filmy~seznam";
        QTest::newRow("win koren") << R"(D:\a.xls)" << true << "D~~a";
        QTest::newRow("posix") << "/home/u/seznam.xls" << false << "~home~u~seznam";
        QTest::newRow("posix česky") << "/home/u/Filmy čeština/můj.xls" << false << "~home~u~Filmy čeština~můj";
    }
    void nazev_vedlejsiho_souboru()
    {
        QFETCH(QString, cesta);
        QFETCH(bool, windows);
        QFETCH(QString, nazev);
        const Styl_cesty styl = windows ? Styl_cesty::windows : Styl_cesty::posix;
        QCOMPARE(Nazev_vedlejsiho_souboru(cesta, styl), nazev);
        // The name must turn back into exactly the same path, ".xls" included, so a side file
        // always leads back to its list.
        QCOMPARE(Cesta_seznamu_z_nazvu(nazev, styl), cesta);
    }

    // A name past a file name's limit keeps the list's own end and a hash that tells lists apart.
    void dlouha_cesta_se_zkrati()
    {
        // Six repetitions of a phrase full of two-byte Czech letters push the whole name past the
        // byte limit.
        const QString slozka = "/home/jan/" + QString("Žluťoučký kůň úpěl ďábelské ódy ").repeated(6);
        const QString a = Nazev_vedlejsiho_souboru(slozka + "a/" + "Příliš dlouhý seznam.xls", Styl_cesty::posix);
        const QString b = Nazev_vedlejsiho_souboru(slozka + "b/" + "Příliš dlouhý seznam.xls", Styl_cesty::posix);
        for (const QString& n : {a, b}) {
            // The limit is counted in UTF-8 bytes, not characters, because each Czech letter here
            // takes two bytes.
            QVERIFY2(n.toUtf8().size() <= max_bajtu_nazvu, qPrintable(n));
            QVERIFY(n.startsWith(u'~') && n.endsWith("~Příliš dlouhý seznam"));
            // A 24-byte suffix may still be added to the name, and the result must fit in 255
            // bytes.
            QVERIFY((n + "%2026-12-14-10-00-00.xls").toUtf8().size() <= 255);
        }
        // Folders "a" and "b" drop out of the shortened name, so only the hash keeps the two lists
        // apart.
        QVERIFY(a != b);
        // The same path must always give the same shortened name.
        QCOMPARE(Nazev_vedlejsiho_souboru(slozka + "a/" + "Příliš dlouhý seznam.xls", Styl_cesty::posix), a);
        // A name that fits is left as it was.
        QCOMPARE(Nazev_vedlejsiho_souboru("/home/u/seznam.xls", Styl_cesty::posix), QString("~home~u~seznam"));
    }

    void tilda_v_ceste_se_nevrati()
    {
        // A tilde inside the path cannot be told from a separator, so the way back turns "/a~b"
        // into "/a/b".
        QCOMPARE(Cesta_seznamu_z_nazvu(Nazev_vedlejsiho_souboru("/a~b/s.xls", Styl_cesty::posix), Styl_cesty::posix),
                 QString("/a/b/s.xls"));
        QCOMPARE(Cesta_seznamu_z_nazvu(Nazev_vedlejsiho_souboru(R"(C:\a~b\s.xls)", Styl_cesty::windows), Styl_cesty::windows),
                 QString(R"(C:\a\b\s.xls)"));
    }
};

QTEST_GUILESS_MAIN(Test_cesty)
#include "test_cesty.moc"
