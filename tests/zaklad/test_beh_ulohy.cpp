// The job runner with a tiny job kind (numbers squared on the worker): the order of items and
// the threads of their steps, pause and continue, abort during an item, the runs of at most N
// items with the wait between them, and destroying the runner while its worker waits for the GUI
// thread.
#include "zaklad/beh_ulohy.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <semaphore>

namespace {

// What the tiny job did; it outlives the job, which the runner owns.
struct Zaznam {
    QList<int> zapsane;
    int vzato = 0;
    int dokonceno = 0;
    bool spatne_vlakno = false;
    std::counting_semaphore<100> brana{100};  // open: one item passes per token
    std::counting_semaphore<100> zpracovano{0};  // released whenever the worker ended an item

    void Zavrit_branu()
    {
        while (brana.try_acquire()) {
        }
    }
};

// Items 1…n, squared by the worker; the gate holds the worker inside an item when closed.
struct Ctverce : Prace_ulohy {
    Ctverce(int pocet, Zaznam& z) : z(z)
    {
        for (int i = 1; i <= pocet; ++i)
            fronta << i;
    }

    Zaznam& z;
    QList<int> fronta;
    int polozka = 0;
    int vysledek = 0;

    static bool Na_gui() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

    Dalsi Vzit_dalsi() override
    {
        z.spatne_vlakno |= !Na_gui();
        if (fronta.isEmpty())
            return Dalsi::konec;
        ++z.vzato;
        polozka = fronta.takeFirst();
        return Dalsi::zpracovat;
    }
    void Zpracovat() override
    {
        z.spatne_vlakno |= Na_gui();
        z.brana.acquire();
        vysledek = polozka * polozka;
        z.zpracovano.release();
    }
    void Zapsat() override
    {
        z.spatne_vlakno |= !Na_gui();
        z.zapsane << vysledek;
    }
    QString Text_stavu(int dalsi, int celkem) const override { return QStringLiteral("%1/%2").arg(dalsi).arg(celkem); }
    void Dokoncit() override { ++z.dokonceno; }
};

QList<int> Ctverce_do(int n)
{
    QList<int> v;
    for (int i = 1; i <= n; ++i)
        v << i * i;
    return v;
}

}  // namespace

class Test_beh_ulohy : public QObject {
    Q_OBJECT

    std::atomic<bool> prerusit{false};

    std::unique_ptr<Beh_ulohy> Beh(int polozek_v_behu = 0, int cekani_ms = 600000)
    {
        Volby_behu v;
        v.polozek_v_behu = polozek_v_behu;
        v.cekani_ms = cekani_ms;
        v.dokonceni_ms = 1;
        v.nazev_okna = QStringLiteral("Úloha");
        return std::make_unique<Beh_ulohy>(prerusit, v);
    }

private slots:
    void polozky_po_poradi_na_svych_vlaknech()
    {
        auto beh = Beh();
        Zaznam c;
        auto prace = std::make_unique<Ctverce>(5, c);
        QSignalSpy stavy(beh.get(), &Beh_ulohy::stavZmenen);
        QSignalSpy prubeh(beh.get(), &Beh_ulohy::prubehZmenen);
        QSignalSpy tlacitka(beh.get(), &Beh_ulohy::tlacitkaPovolena);
        QSignalSpy konec(beh.get(), &Beh_ulohy::dokonceno);
        QVERIFY(beh->Spustit(std::move(prace), 5));
        QVERIFY(beh->Bezi());
        Zaznam jiny;
        QVERIFY(!beh->Spustit(std::make_unique<Ctverce>(1, jiny), 1));  // one job at a time
        QVERIFY(konec.wait(10000));
        QCOMPARE(c.zapsane, Ctverce_do(5));
        QVERIFY(!c.spatne_vlakno);
        QCOMPARE(c.dokonceno, 1);
        QVERIFY(!beh->Bezi());
        QCOMPARE(beh->Zpracovano(), 5);
        QStringList texty;
        for (const QList<QVariant>& s : stavy)
            texty << s.first().toString();
        QCOMPARE(texty, (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"}));
        QCOMPARE(prubeh.last().first().toInt(), 100);
        // The last item disables the buttons.
        QCOMPARE(tlacitka.first().first().toBool(), true);
        QCOMPARE(tlacitka.last().first().toBool(), false);
    }

    void konec_pred_poctem()
    {
        // Two items of the five foreseen: the job ends complete.
        auto beh = Beh();
        Zaznam c;
        QSignalSpy prubeh(beh.get(), &Beh_ulohy::prubehZmenen);
        QSignalSpy konec(beh.get(), &Beh_ulohy::dokonceno);
        QVERIFY(beh->Spustit(std::make_unique<Ctverce>(2, c), 5));
        QVERIFY(konec.wait(10000));
        QCOMPARE(c.zapsane, Ctverce_do(2));
        QCOMPARE(prubeh.last().first().toInt(), 100);
    }

    void pozastaveni_a_pokracovani()
    {
        auto beh = Beh();
        Zaznam c;
        auto prace = std::make_unique<Ctverce>(4, c);
        c.Zavrit_branu();
        QSignalSpy nazvy(beh.get(), &Beh_ulohy::nazevOknaZmenen);
        QSignalSpy stav(beh.get(), &Beh_ulohy::stavPrubehu);
        QSignalSpy konec(beh.get(), &Beh_ulohy::dokonceno);
        QVERIFY(beh->Spustit(std::move(prace), 4));
        QCOMPARE(nazvy.last().first().toString(), QStringLiteral("Úloha"));
        QTRY_COMPARE(c.vzato, 1);
        beh->Pozastavit();  // while item 1 is under way
        c.brana.release();
        QTRY_VERIFY(beh->Zastaveno());
        QCOMPARE(nazvy.last().first().toString(), QStringLiteral("Úloha (pozastaveno)"));
        QCOMPARE(stav.last().first().toInt(), 2);
        // The item under way was finished and counted, nothing else was taken.
        QCOMPARE(c.zapsane, QList<int>{1});
        QCOMPARE(beh->Zpracovano(), 1);
        QCOMPARE(c.vzato, 1);
        QVERIFY(!beh->casovac_dokonceni.isActive());
        QVERIFY(beh->Bezi());

        c.brana.release(3);
        beh->Pokracovat();
        QCOMPARE(nazvy.last().first().toString(), QStringLiteral("Úloha"));
        QCOMPARE(stav.last().first().toInt(), 0);
        QVERIFY(konec.wait(10000));
        QCOMPARE(c.zapsane, Ctverce_do(4));
    }

    void preruseni_po_polozce()
    {
        auto beh = Beh();
        Zaznam c;
        auto prace = std::make_unique<Ctverce>(3, c);
        c.Zavrit_branu();
        QSignalSpy dokoncovani(beh.get(), &Beh_ulohy::dokoncovani);
        QSignalSpy konec(beh.get(), &Beh_ulohy::dokonceno);
        QVERIFY(beh->Spustit(std::move(prace), 3));
        QTRY_COMPARE(c.vzato, 1);
        beh->Prerusit();
        QCOMPARE(dokoncovani.size(), 1);
        QVERIFY(prerusit);
        c.brana.release(3);
        QVERIFY(konec.wait(10000));
        // The current item is written but not counted; no other item is taken.
        QCOMPARE(c.zapsane, QList<int>{1});
        QCOMPARE(c.vzato, 1);
        QCOMPARE(beh->Zpracovano(), 0);
        QVERIFY(!prerusit);  // cleared for the next job

        // A paused job ends at once, without "Dokončování".
        Zaznam d;
        auto druha = std::make_unique<Ctverce>(3, d);
        QVERIFY(beh->Spustit(std::move(druha), 3));
        beh->Pozastavit();
        QTRY_VERIFY(beh->Zastaveno());
        beh->Prerusit();
        QVERIFY(konec.wait(10000));
        QCOMPARE(dokoncovani.size(), 1);
        QCOMPARE(d.dokonceno, 1);
        QCOMPARE(d.zapsane, QList<int>{1});
    }

    void behy_po_n_polozkach_data()
    {
        QTest::addColumn<int>("polozek");
        QTest::addColumn<int>("cekani");
        QTest::addColumn<bool>("prerusit_cekani");
        QTest::newRow("7 položek po 3, Nečekat") << 7 << 2 << false;
        QTest::newRow("přesně 3 bez čekání") << 3 << 0 << false;
        QTest::newRow("Přerušit načítání") << 4 << 1 << true;
    }
    void behy_po_n_polozkach()
    {
        QFETCH(int, polozek);
        QFETCH(int, cekani);
        QFETCH(bool, prerusit_cekani);
        auto beh = Beh(3);
        Zaznam c;
        auto prace = std::make_unique<Ctverce>(polozek, c);
        QSignalSpy zacatky(beh.get(), &Beh_ulohy::cekaniZacalo);
        QSignalSpy konce(beh.get(), &Beh_ulohy::cekaniSkoncilo);
        QSignalSpy konec(beh.get(), &Beh_ulohy::dokonceno);
        QVERIFY(beh->Spustit(std::move(prace), polozek));
        for (int i = 1; i <= cekani; ++i) {
            QVERIFY(zacatky.size() == i || zacatky.wait(10000));
            QVERIFY(beh->Ceka());
            QVERIFY(beh->Zastaveno());
            QCOMPARE(beh->Zpracovano(), 3 * i);
            QCOMPARE(c.vzato, 3 * i);  // the next run waits
            if (prerusit_cekani) {
                beh->Prerusit_cekani();
                break;
            }
            beh->Necekat();
            QVERIFY(!beh->Ceka());
            QCOMPARE(konce.size(), i);
        }
        QVERIFY(konec.wait(10000));
        QCOMPARE(zacatky.size(), cekani);
        QCOMPARE(c.zapsane, Ctverce_do(prerusit_cekani ? 3 : polozek));
    }

    void casovac_cekani_nececka()
    {
        auto beh = Beh(2, 5);
        Zaznam c;
        auto prace = std::make_unique<Ctverce>(3, c);
        QSignalSpy konce(beh.get(), &Beh_ulohy::cekaniSkoncilo);
        QSignalSpy konec(beh.get(), &Beh_ulohy::dokonceno);
        QVERIFY(beh->Spustit(std::move(prace), 3));
        QVERIFY(konec.wait(10000));
        QCOMPARE(konce.size(), 1);
        QCOMPARE(c.zapsane, Ctverce_do(3));
    }

    void zruseni_kdyz_vlakno_ceka_na_gui()
    {
        auto beh = Beh();
        Zaznam c;
        auto prace = std::make_unique<Ctverce>(3, c);
        c.Zavrit_branu();
        QVERIFY(beh->Spustit(std::move(prace), 3));
        QTRY_COMPARE(c.vzato, 1);
        // From here this thread serves no events: the worker ends its item and waits to write.
        c.brana.release();
        c.zpracovano.acquire();
        QThread::msleep(20);
        beh.reset();
        QCOMPARE(c.zapsane, QList<int>{});
        // The step it waited for is gone with the runner.
        QTest::qWait(20);
        QCOMPARE(prerusit.load(), true);
        prerusit = false;
    }
};

QTEST_GUILESS_MAIN(Test_beh_ulohy)
#include "test_beh_ulohy.moc"
