// The dialog "Export / Tisk" offscreen with the real web engine: the page shown with its working
// search box, two quick clicks on an option giving one page of the last state, printing to PDF
// with the header and footer on every page, saving the page as shown, "Další údaje" and closing
// during a generation. The main window's command outputs the marked films only.
#include "app/hlavni_okno.h"
#include "files/mediainfo.h"
#include "browse/mrizka.h"
#include "nastaveni/spravce_nastaveni.h"
#include "output/tisk_f.h"
#include "output/ttisk.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/pdf.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

std::vector<Radek_filmu> Filmy(int pocet, const QString& soubory = {})
{
    std::vector<Radek_filmu> filmy;
    for (int i = 0; i < pocet; ++i) {
        Radek_filmu r;
        r[Sloupec::title] = i == 1 ? QStringLiteral("Batman") : QStringLiteral("Film %1").arg(i);
        r[Sloupec::content] = QStringLiteral("Děj filmu. ").repeated(30);
        r[Sloupec::actors] = QStringLiteral("Herec A (1-a), Herec B (2-b)");
        r[Sloupec::files] = soubory;
        filmy.push_back(r);
    }
    return filmy;
}

// The result of a script in the shown page.
QVariant Skript(Tisk_f& d, const QString& skript)
{
    QVariant vysledek;
    bool hotovo = false;
    d.Nahled()->page()->runJavaScript(skript, [&](const QVariant& v) {
        vysledek = v;
        hotovo = true;
    });
    if (!QTest::qWaitFor([&] { return hotovo; }, 10000))
        qWarning("skript nedoběhl");
    return vysledek;
}

}  // namespace

class Test_tisk_f : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;
    int filmu = 3;
    QString soubory;

    std::unique_ptr<Tisk_f> Dialog()
    {
        auto d = std::make_unique<Tisk_f>(nastaveni, [this] { return Filmy(filmu, soubory); });
        return d;
    }
    // Shows the dialog and waits for its first page.
    static void Zobrazit(Tisk_f& d)
    {
        QSignalSpy zobrazeno(&d, &Tisk_f::zobrazeno);
        d.show();
        QVERIFY(zobrazeno.wait(60000));
    }

private slots:
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
        filmu = 3;
        soubory.clear();
    }
    void cleanup() { slozky.reset(); }

    // The page as a browser shows it: every film, and the search box hides those whose title
    // lacks the text.
    void nahled_a_hledani()
    {
        auto d = Dialog();
        Zobrazit(*d);
        QVERIFY(Prvek<QPushButton>(d.get(), "vytisknout")->isEnabled());
        QVERIFY(Prvek<QPushButton>(d.get(), "ulozit")->isEnabled());
        QCOMPARE(Prvek<QLineEdit>(d.get(), "zapati_uprostred")->text(), "&p / &P");
        QCOMPARE(Prvek<QLineEdit>(d.get(), "zapati_uprostred")->toolTip(), "&p / &P");
        QCOMPARE(Skript(*d, "document.querySelectorAll('.film, .film1').length").toInt(), 3);
        const QString viditelne = "Array.from(document.querySelectorAll('.film, .film1'))"
                                  ".filter(f => f.style.display != 'none').length";
        Skript(*d, "var h = document.getElementById('hledani'); h.value = 'bat';"
                   "h.dispatchEvent(new KeyboardEvent('keyup'));");
        QCOMPARE(Skript(*d, viditelne).toInt(), 1);
    }

    // Two quick clicks make one page, of the state after the second, also when the second comes
    // while the first page is being made.
    void dva_rychle_kliky_data()
    {
        QTest::addColumn<bool>("behem_generovani");
        QTest::newRow("hned po sobě") << false;
        QTest::newRow("během generování") << true;
    }
    void dva_rychle_kliky()
    {
        QFETCH(bool, behem_generovani);
        // Reading the media file for every film keeps the page long enough in the making.
        filmu = 300;
        soubory = QStringLiteral(KINOTRAX_FIXTURES "/media/hd720.mkv (1)|");
        Zapsat_soubor(Datova_slozka() + "další údaje.htm", "%HD");
        QVERIFY(Nacist_mediainfo());
        auto d = Dialog();
        Zobrazit(*d);
        QSignalSpy hotovo(&d->Generovani(), &Ttisk::hotovo);
        QSignalSpy prubeh(&d->Generovani(), &Ttisk::prubeh);
        QSignalSpy zobrazeno(d.get(), &Tisk_f::zobrazeno);
        auto* obsah = Prvek<QCheckBox>(d.get(), "obsah");
        obsah->click();
        QVERIFY(!nastaveni->tisk_obsah);
        QVERIFY(!Prvek<QPushButton>(d.get(), "vytisknout")->isEnabled());
        if (behem_generovani)
            QVERIFY(prubeh.wait(10000));
        obsah->click();
        QVERIFY(nastaveni->tisk_obsah);
        QVERIFY(zobrazeno.wait(60000));
        QTest::qWait(300);
        QCOMPARE(hotovo.size(), 1);
        QCOMPARE(Skript(*d, "document.querySelectorAll('p.obsah').length").toInt(), filmu);
        QCOMPARE(Skript(*d, "document.querySelector('.dalsi_udaje').innerHTML").toString(), "720p");
    }

    // Every printed page carries its header and footer, with the page number and count.
    void tisk_se_zahlavim_a_zapatim()
    {
        filmu = 40;
        auto d = Dialog();
        Zobrazit(*d);
        Prvek<QLineEdit>(d.get(), "zahlavi_vlevo")->setText("Vlevo &p");
        Prvek<QLineEdit>(d.get(), "zahlavi_vpravo")->setText("&P vpravo");
        Prvek<QLineEdit>(d.get(), "zapati_vlevo")->setText("Kinotrax");
        auto tiskarna = std::make_shared<QPrinter>(QPrinter::HighResolution);
        tiskarna->setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = slozky->slozka.filePath("tisk.pdf");
        tiskarna->setOutputFileName(pdf);
        std::optional<bool> vytisteno;
        d->Vytisknout_na(tiskarna, [&](bool ok) { vytisteno = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(vytisteno.has_value(), 60000);
        QVERIFY(*vytisteno);
        tiskarna.reset();
        const int stran = Pocet_stran_pdf(pdf);
        QVERIFY(stran > 1);
        // Each sheet on one paper, measured in the preview although it lays out only what is in
        // view.
        QCOMPARE(stran, QString::fromUtf8(Precist_soubor(Soubor_tisku())).count(QStringLiteral("<div class=\"film1\">")) + 1);
        for (int i = 1; i <= stran; ++i) {
            const QString text = Text_strany_pdf(pdf, i);
            for (const QString& kus : {QStringLiteral("Vlevo%1").arg(i), QStringLiteral("%1vpravo").arg(stran),
                                       QStringLiteral("Kinotrax"), QStringLiteral("%1/%2").arg(i).arg(stran)})
                QVERIFY2(text.contains(kus), qPrintable(text + " / " + kus));
        }
    }

    // The page is written as the browser holds it (a search hides films there); an existing
    // file is overwritten only after the question.
    void ulozeni()
    {
        auto d = Dialog();
        Zobrazit(*d);
        Skript(*d, "var h = document.getElementById('hledani'); h.value = 'bat';"
                   "h.dispatchEvent(new KeyboardEvent('keyup'));");
        Skriptovane_otazky o;
        const QString cil = slozky->slozka.filePath("export");
        o.odpovedi = {cil};
        Prvek<QPushButton>(d.get(), "ulozit")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cil + ".htm"), 10000);
        QCOMPARE(o.zaznamy.size(), 1);
        QCOMPARE(o.zaznamy[0].druh, "ulozit");
        const QString html = QString::fromUtf8(Precist_soubor(cil + ".htm"));
        QVERIFY(html.contains("<h1>Batman</h1>"));
        QCOMPARE(html.count("style=\"display: none;\""), 2);

        Zapsat_soubor(cil + ".htm", QByteArray("staré"));
        o.odpovedi = {cil + ".htm", QVariant::fromValue(Odpoved::ne), QString()};
        Prvek<QPushButton>(d.get(), "ulozit")->click();
        QCOMPARE(o.zaznamy.size(), 4);
        QCOMPARE(o.zaznamy[2].nazev_okna, "Přepis souboru");
        QCOMPARE(o.zaznamy[2].text, "Chcete soubor přepsat?");
        QCOMPARE(o.zaznamy[3].druh, "ulozit");
        QTest::qWait(300);
        QCOMPARE(Precist_soubor(cil + ".htm"), QByteArray("staré"));

        // A folder that cannot take the file: the retry question, No gives up.
        o.odpovedi = {slozky->slozka.filePath("neni/export"), QVariant::fromValue(Odpoved::ne)};
        Prvek<QPushButton>(d.get(), "ulozit")->click();
        QTRY_COMPARE_WITH_TIMEOUT(o.zaznamy.size(), 6, 10000);
        QCOMPARE(o.zaznamy[5].nazev_okna, "Export seznamu");
        QCOMPARE(o.zaznamy[5].text, "Nepodařilo se exportovat seznam. Přejete si to zkusit znovu?");
        QCOMPARE(o.zaznamy[5].typ, Typ_zpravy::chyba);
    }

    // Closing "Další údaje" makes the page again with the fragment, and keeps the fragment.
    void dalsi_udaje()
    {
        auto d = Dialog();
        Zobrazit(*d);
        QSignalSpy zobrazeno(d.get(), &Tisk_f::zobrazeno);
        Na_dialog([](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "Další údaje");
            Prvek<QPlainTextEdit>(dialog, "text")->setPlainText("<i>Vlastní</i>\nřádek");
            Prvek<QPushButton>(dialog, "zavrit")->click();
        });
        Prvek<QPushButton>(d.get(), "dalsi_udaje")->click();
        QVERIFY(zobrazeno.wait(60000));
        QCOMPARE(Skript(*d, "document.querySelector('.dalsi_udaje').innerHTML").toString(), "<i>Vlastní</i><br>řádek");
        QCOMPARE(Precist_soubor(Datova_slozka() + "další údaje.htm"), QByteArray("<i>Vlastní</i>\nřádek"));
    }

    // Closing the dialog while a page is being made drops it.
    void zavreni_prerusi()
    {
        auto d = Dialog();
        QSignalSpy hotovo(&d->Generovani(), &Ttisk::hotovo);
        QSignalSpy skonceno(&d->Generovani(), &Ttisk::skonceno);
        d->show();
        d->reject();
        QVERIFY(skonceno.wait(10000));
        QCOMPARE(hotovo.size(), 0);
        QVERIFY(!QFile::exists(Soubor_tisku()));
    }

    // The main window's command: with three films marked only those are output.
    void oznacene_filmy_z_hlavniho_okna()
    {
        QVector<QStringList> radky;
        for (const char* nazev : {"Amadeus", "Batman", "Cesta", "Dravci", "Eso"}) {
            QStringList r(26);
            r[0] = nazev;
            r[5] = "2000";
            radky << r;
        }
        Hlavni_okno okno(nastaveni, false, Zapsat_seznam(slozky->slozka.filePath("seznam.xls"), radky));
        okno.casovac_druha_faze.setInterval(0);
        Zobrazit_a_otevrit(okno);
        for (int r = 0; r < okno.seznam.Pocet_filmu(); ++r)
            if (QStringList({"Batman", "Dravci", "Eso"}).contains(okno.seznam.tabulka.Bunka(r, Sloupec::title))) {
                okno.Mrizka_filmu()->Nastavit_aktualni_radek(r);
                QTest::keyClick(okno.Mrizka_filmu(), Qt::Key_Insert);
            }
        QStringList nazvy;
        Na_dialog([&](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), "Export / Tisk");
            QCOMPARE(Prvek<QLineEdit>(dialog, "zahlavi_uprostred")->text(), "seznam");
            QVERIFY(QSignalSpy(okno.Dialog_tisk(), &Tisk_f::zobrazeno).wait(60000));
            const QString stranka = QString::fromUtf8(Precist_soubor(Soubor_tisku()));
            for (const QRegularExpressionMatch& m : QRegularExpression("<h1>(.*?)</h1>").globalMatch(stranka))
                nazvy << m.captured(1);
            Prvek<QPushButton>(dialog, "zavrit")->click();
        });
        okno.Polozka_menu("&Export / Tisk...")->trigger();
        QCOMPARE(nazvy, QStringList({"Batman", "Dravci", "Eso"}));
        QVERIFY(okno.Povoleno());
    }
};

QTEST_MAIN(Test_tisk_f)
#include "test_tisk_f.moc"
