// The progress window "Načítání dat" and the wait window "Čekání" driving a real job against the
// fake ČSFD server: pause and resume by the button, the last item disabling the buttons, the wait
// window's "Nečekat", and Escape during an item showing "Dokončování".
#include "fetch/http_klient.h"
#include "fetch/nacitani_dat_f.h"
#include "fetch/uloha_stahovani.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/cas.h"
#include "support/falesny_server.h"
#include "support/okoli_ulohy.h"
#include "support/slozky.h"
#include "zaklad/prubeh_f.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Drives a real download job against a fake server serving film pages, and checks the progress
// window built on that job's run state. Before each test, a fresh job and a main widget are
// created, and the window is made a child of that widget. After each test, both are torn down.
// Each test starts the job from a space-separated address list, then reads back the window's
// title, buttons, bar and wait window, and the number of films that reached the list.
class Test_nacitani_dat_f : public QObject, Okoli_ulohy {
    Q_OBJECT

    Falesny_server server;
    Docasna_datova_slozka data;
    // A member, so the 0.01 setting stays in force for every test in the case.
    Zkraceny_cas cas{0.01};
    std::unique_ptr<QWidget> hlavni;
    Nacitani_dat_f* okno = nullptr;

    // Builds one address per film number, from od up to od + pocet - 1, each ending in a space;
    // Adresy(1, 3) yields the addresses of /film/1, /film/2 and /film/3 in a row.
    QString Adresy(int od, int pocet) const
    {
        QString text;
        for (int i = od; i < od + pocet; ++i)
            text += server.Adresa(QStringLiteral("/film/%1 ").arg(i));
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.Spustit(), qPrintable(server.chyba));
        server.Obsluhovat_sluzby();
        server.Pravidla({QJsonObject{{"cesta", "/film/*"}, {"telo", QString(3000, u' ') + QStringLiteral("<h1>Film</h1>")}}});
    }
    void init()
    {
        Vytvorit_ulohu();
        hlavni = std::make_unique<QWidget>();
        // The window is owned by hlavni through Qt parenting, so okno is a plain pointer and is
        // deleted when hlavni is reset.
        okno = new Nacitani_dat_f(uloha->Beh(), hlavni.get());
    }
    void cleanup()
    {
        // The window was built on uloha->Beh(), so it is destroyed before the job it refers to.
        hlavni.reset();
        Zrusit_ulohu();
    }

    void pozastavit_a_pokracovat()
    {
        QVERIFY(uloha->Spustit_pridani_z_adres(Adresy(1, 3)));
        QVERIFY(okno->isVisible());
        QCOMPARE(okno->windowTitle(), QStringLiteral("Načítání dat"));
        QPushButton* pozastavit = okno->Pozastavit();
        pozastavit->click();
        QCOMPARE(pozastavit->text(), QStringLiteral("Pokračovat"));
        // Pausing only shows once the run reports Zastaveno; the bar then reads 33 on a 0–100
        // scale, which is one finished film out of three (100 / 3, rounded down).
        QTRY_VERIFY_WITH_TIMEOUT(uloha->Beh().Zastaveno(), 20000);
        QCOMPARE(okno->windowTitle(), QStringLiteral("Načítání dat (pozastaveno)"));
        QCOMPARE(okno->Stav_prubehu(), 2);
        QCOMPARE(okno->Pruh()->maximum(), 100);
        QCOMPARE(okno->Pruh()->value(), 33);

        // The spy exists before resuming, so a finish that comes quickly is still caught.
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        pozastavit->click();
        QCOMPARE(pozastavit->text(), QStringLiteral("Pozastavit"));
        QCOMPARE(okno->windowTitle(), QStringLiteral("Načítání dat"));
        QVERIFY(konec.wait(20000));
        // After the job ends the window is hidden, but its widgets keep the state from the last
        // item.
        QVERIFY(!okno->isVisible());
        // The last item had both buttons disabled.
        QVERIFY(!okno->Prerusit()->isEnabled());
        QVERIFY(!pozastavit->isEnabled());
        QCOMPARE(okno->Stav()->text(), QStringLiteral("Probíhá načítání dat o filmu (3/3)"));
        QCOMPARE(seznam->Pocet_filmu(), 3);
    }

    void jedna_polozka_bezi()
    {
        // One film: the bar runs until it is done rather than standing at 0 %.
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        QVERIFY(uloha->Spustit_pridani_z_adres(Adresy(1, 1)));
        // With a single film, a maximum of 0 makes QProgressBar show a busy indicator instead of a
        // fixed percentage.
        QCOMPARE(okno->Pruh()->maximum(), 0);
        QVERIFY(konec.wait(20000));
        // A longer job counts its films again.
        QVERIFY(uloha->Spustit_pridani_z_adres(Adresy(2, 2)));
        // The same window switches back to a 0–100 scale when a second job has two films.
        QCOMPARE(okno->Pruh()->maximum(), 100);
        QVERIFY(konec.wait(20000));
    }

    void cekani_necekat()
    {
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        // Sixty-one films, starting at /film/100, are enough for the wait window to appear within
        // the 60 s allowed below.
        QVERIFY(uloha->Spustit_pridani_z_adres(Adresy(100, 61)));
        Cekani_f* cekani = okno->Cekani();
        QTRY_VERIFY_WITH_TIMEOUT(cekani->isVisible(), 60000);
        QCOMPARE(cekani->windowTitle(), QStringLiteral("Čekání"));
        QVERIFY(!okno->isEnabled());  // no pausing while waiting
        QCOMPARE(cekani->Pruh()->maximum(), 180);
        QCOMPARE(cekani->Pruh()->value(), 0);
        QTest::keyClick(cekani, Qt::Key_Escape);  // as "Nečekat"
        // Escape hides the wait window and re-enables the progress window, and the job still
        // finishes all 61 films.
        QVERIFY(!cekani->isVisible());
        QVERIFY(okno->isEnabled());
        QVERIFY(konec.wait(20000));
        QCOMPARE(seznam->Pocet_filmu(), 61);
    }

    void minimalizace_minimalizuje_program()
    {
        hlavni->show();
        QVERIFY(uloha->Spustit_pridani_z_adres(Adresy(300, 2)));
        // Minimizing the progress window should also minimize the main widget, which is shown
        // first so it has a state to change.
        okno->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(hlavni->isMinimized());
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        QVERIFY(konec.wait(20000));
    }

    void escape_behem_polozky()
    {
        QSignalSpy konec(uloha.get(), &Uloha_stahovani::dokonceno);
        QVERIFY(uloha->Spustit_pridani_z_adres(Adresy(200, 5)));
        QTest::keyClick(okno, Qt::Key_Escape);
        QVERIFY(!okno->isVisible());
        Prubeh_f* dokoncovani = nullptr;
        // The "Dokončování" window is looked up by title among the main widget's children, because
        // the test keeps no pointer to it.
        for (Prubeh_f* p : hlavni->findChildren<Prubeh_f*>())
            if (p->windowTitle() == QStringLiteral("Dokončování"))
                dokoncovani = p;
        QVERIFY(dokoncovani && dokoncovani->isVisible());
        QVERIFY(konec.wait(20000));
        QVERIFY(!dokoncovani->isVisible());
        // Escape stops the run part-way, so at most the film already in progress reaches the list.
        QVERIFY(seznam->Pocet_filmu() <= 1);
    }
};

QTEST_MAIN(Test_nacitani_dat_f)
#include "test_nacitani_dat_f.moc"
