// Copying films from the main window: Ctrl+C and the grid's "&Kopírovat" put the shown or marked
// films on the clipboard through the current template, as rich text, HTML and plain text.
#include "app/hlavni_okno.h"
#include "app/nastaveni_f.h"
#include "browse/mrizka.h"
#include "output/dokument_sablony.h"
#include "output/rtf.h"
#include "output/sablona_schranky_f.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/slozky.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>

class Test_hlavni_okno_kopirovani : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    QString Seznam_s(const QStringList& nazvy)
    {
        QVector<QStringList> radky;
        for (qsizetype i = 0; i < nazvy.size(); ++i) {
            QStringList r(26, QString());
            r[+Sloupec::title] = nazvy[i];
            r[+Sloupec::year] = QString::number(1990 + i);
            radky << r;
        }
        return Zapsat_seznam(slozky->slozka.filePath("seznam.xls"), radky);
    }

    static void Otevrit(Hlavni_okno& okno)
    {
        okno.casovac_druha_faze.setInterval(0);
        Zobrazit_a_otevrit(okno);
    }

    static void Oznacit(Hlavni_okno& okno, const QStringList& nazvy)
    {
        for (int r = 0; r < okno.seznam.Pocet_filmu(); ++r)
            if (nazvy.contains(okno.seznam.tabulka.Bunka(r, Sloupec::title))) {
                okno.Mrizka_filmu()->Nastavit_aktualni_radek(r);
                QTest::keyClick(okno.Mrizka_filmu(), Qt::Key_Insert);
            }
    }

    static QString Text_schranky() { return QApplication::clipboard()->text(); }

private slots:
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
        QApplication::clipboard()->setText(QStringLiteral("předtím"));
    }
    void cleanup() { slozky.reset(); }

    // The default pair, written to the data folder at start: one title a line, nothing after the
    // last; the three forms hold the same text.
    void ctrl_c_s_vychozi_dvojici()
    {
        Hlavni_okno okno(nastaveni, false, Seznam_s({"Cesta", "Amadeus", "Batman & <Robin>"}));
        Otevrit(okno);
        QVERIFY(QFile::exists(Datova_slozka() + "schránka.rtf") && QFile::exists(Datova_slozka() + "schránka-oddělovač.rtf"));
        okno.Mrizka_filmu()->setFocus();
        QTest::keyClick(okno.Mrizka_filmu(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("Amadeus\nBatman & <Robin>\nCesta"));
        const auto rtf = Precist_rtf(data->data("text/rtf"));
        QVERIFY(rtf);
        QCOMPARE(rtf->Text(), data->text());
        QVERIFY(data->html().contains(QStringLiteral("Batman &amp; &lt;Robin&gt;")));
    }

    // Marked films take precedence over the shown ones; the menu item copies as Ctrl+C does,
    // through the template as the editor holds it, formats included.
    void oznacene_z_menu_se_sablonou_editoru()
    {
        Hlavni_okno okno(nastaveni, false, Seznam_s({"A", "B", "C"}));
        Otevrit(okno);
        Formatovany_text sablona;
        sablona.Pridat("%nazev", Format_znaku{"Calibri", 28, 0xFF0000, true, false, false});
        sablona.Pridat(" (%ROK)\n", Format_znaku());
        Sablona_schranky_f* s = okno.Dialog_nastaveni()->Sablona();
        s->Nastavit({sablona, Formatovany_text()});
        Oznacit(okno, {"C", "A"});
        okno.Polozka_kontextoveho_menu("&Kopírovat")->trigger();
        QCOMPARE(Text_schranky(), QStringLiteral("A (1990)\nC (1992)\n"));
        const auto rtf = Precist_rtf(QApplication::clipboard()->mimeData()->data("text/rtf"));
        QVERIFY(rtf);
        QCOMPARE(rtf->Useky()[0].text, QStringLiteral("A"));
        QCOMPARE(rtf->Useky()[0].format, sablona.Useky()[0].format);
    }

    // An empty template copies nothing, and a text box keeps Ctrl+C for its own text.
    void kdy_ctrl_c_nekopiruje()
    {
        Hlavni_okno okno(nastaveni, false, Seznam_s({"A", "B"}));
        Otevrit(okno);
        auto* nazev = okno.findChild<QLineEdit*>("nazev");
        QVERIFY(nazev);
        nazev->setFocus();
        QTest::keyClick(nazev, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Text_schranky(), QStringLiteral("předtím"));

        okno.Dialog_nastaveni()->Sablona()->Editor_sablony()->clear();
        okno.Mrizka_filmu()->setFocus();
        QTest::keyClick(okno.Mrizka_filmu(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Text_schranky(), QStringLiteral("předtím"));
        // The menu item copies what the empty template gives: the separator between the films.
        okno.Polozka_kontextoveho_menu("&Kopírovat")->trigger();
        QCOMPARE(Text_schranky(), QStringLiteral("\n"));
    }
};

QTEST_MAIN(Test_hlavni_okno_kopirovani)
#include "test_hlavni_okno_kopirovani.moc"
