// The search worker of changing file locations on real folders: a search hands back what it
// found, a stop asked for during it hands back nothing, and a restart asked for during it gives
// the results of what the dialog holds then (the new folder), never a mix with the old one.
#include "files/tnova_umisteni.h"
#include "support/soubory.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class Test_tnova_umisteni : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> koren;

    QString C(const QString& relativni) const { return koren->filePath(relativni); }

private slots:
    void init()
    {
        koren.emplace();
        for (const char* s : {"Stary/a/A.mkv", "Stary/b/B.mkv", "Novy/x/y/A.mkv"})
            Zapsat_soubor(C(s), 1);
    }
    void cleanup() { koren.reset(); }

    // How a search that runs is interrupted: not at all, by a stop, by a restart.
    void hledani_data()
    {
        QTest::addColumn<QString>("pozadavek");
        QTest::addColumn<QList<QStringList>>("nalezeno");
        QTest::addColumn<int>("zahajeno");
        // Folders relative to the temporary root.
        QTest::newRow("dohledá") << "" << QList<QStringList>{{"Stary/a", "Stary/b"}} << 1;
        QTest::newRow("zastavit") << "zastavit" << QList<QStringList>{} << 1;
        QTest::newRow("znovu") << "znovu" << QList<QStringList>{{"Novy/x/y", ""}} << 2;
        QTest::newRow("znovu, pak zastavit") << "znovu, zastavit" << QList<QStringList>{} << 1;
    }
    void hledani()
    {
        QFETCH(QString, pozadavek);
        QFETCH(QList<QStringList>, nalezeno);
        QFETCH(int, zahajeno);
        QString slozka = C("Stary");
        std::unique_ptr<Tnova_umisteni> t;
        // The dialog's state is read as each search starts; the requests come while it runs, as
        // the user's typing and pressing would.
        t = std::make_unique<Tnova_umisteni>([&] {
            Tnova_umisteni::Zadani z{slozka, {"A.mkv", "B.mkv"}};
            slozka = C("Novy");
            for (const QString& p : pozadavek.split(", ", Qt::SkipEmptyParts))
                p == u"znovu" ? t->Prohledat() : t->Zastavit();
            pozadavek.clear();
            return z;
        });
        QSignalSpy nalezene(t.get(), &Tnova_umisteni::nalezeno);
        QSignalSpy zahajene(t.get(), &Tnova_umisteni::zahajeno);
        QSignalSpy skoncene(t.get(), &Tnova_umisteni::skonceno);
        t->Prohledat();
        QVERIFY(t->Hleda());
        QTRY_COMPARE(skoncene.size(), 1);
        QVERIFY(!t->Hleda());
        QList<QStringList> v;
        for (const QList<QVariant>& n : nalezene) {
            v << n[0].toStringList();
            v.last().replaceInStrings(koren->path() + u'/', QString());
        }
        QCOMPARE(v, nalezeno);
        QCOMPARE(zahajene.size(), zahajeno);

        // The next search starts afresh.
        t->Prohledat();
        QTRY_COMPARE(skoncene.size(), 2);
        QCOMPARE(nalezene.last()[0].toStringList(), (QStringList{C("Novy/x/y"), QString()}));
    }

    void prohledat_kdyz_konci()
    {
        // A search asked for while the last worker still ends runs after it.
        Tnova_umisteni t([this] { return Tnova_umisteni::Zadani{C("Stary"), {"B.mkv"}}; });
        QSignalSpy nalezene(&t, &Tnova_umisteni::nalezeno);
        QSignalSpy skoncene(&t, &Tnova_umisteni::skonceno);
        t.Prohledat();
        t.Zastavit();
        QTRY_VERIFY(!t.Hleda());
        t.Prohledat();
        QTRY_COMPARE(nalezene.size(), 1);
        QCOMPARE(nalezene[0][0].toStringList(), QStringList{C("Stary/b")});
        QTRY_COMPARE(skoncene.size(), 2);
    }
};

QTEST_GUILESS_MAIN(Test_tnova_umisteni)
#include "test_tnova_umisteni.moc"
