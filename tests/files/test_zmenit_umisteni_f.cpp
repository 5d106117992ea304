// The dialog "Změnit umístění souborů" driven offscreen on real folders: the rows and their
// colours, a search that fills the new locations, "Změnit" rewriting and deleting entries, a
// search stopped by typing (nothing filled) and one restarted on another folder (its results
// only), the filter, the missing folder, and the closing that empties the dialog.
#include "files/zmenit_umisteni_souboru_f.h"
#include "list/seznam.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/skriptovane_otazky.h"
#include "support/soubory.h"
#include "zaklad/barva.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QPushButton* Tlacitko(QWidget* d, const QString& text)
{
    for (QPushButton* t : d->findChildren<QPushButton*>())
        if (t->text() == text)
            return t;
    qFatal("chybí tlačítko %s", qPrintable(text));
}

// Column 3 of every row, and whether the row is painted.
QStringList Nove_a_barvy(QTableWidget* m)
{
    QStringList v;
    for (int r = 0; r < m->rowCount(); ++r)
        v << m->item(r, 1)->text() + u'=' + m->item(r, 3)->text() + (m->item(r, 0)->background().style() == Qt::NoBrush ? "" : " lime");
    return v;
}

}  // namespace

class Test_zmenit_umisteni_f : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    std::optional<QTemporaryDir> koren;
    std::optional<Seznam> seznam;
    QString C(const QString& relativni) const { return koren->filePath(relativni); }

    // A was moved deep into the new tree, B is still in its place, C is gone, D's DVD moved.
    void Pripravit()
    {
        for (const char* s : {"Novy/2020/leto/A.mkv", "Stare/B.mkv", "Jiny/B.mkv", "Jiny/x/A.mkv",
                              "Novy/dvd/Film/VIDEO_TS/VIDEO_TS.IFO"})
            Zapsat_soubor(C(s), 1);
        std::vector<Radek_filmu> filmy(2);
        filmy[0][Sloupec::title] = "Jedna";
        filmy[0][Sloupec::files] = C("Stare/A.mkv") + " (1500)|" + C("Stare/B.mkv") + " (1)|";
        filmy[1][Sloupec::title] = "Dva";
        filmy[1][Sloupec::files] = C("Stare/C.mkv") + " (2)|" + C("Stare/Film/VIDEO_TS/VIDEO_TS.IFO") + " (9)|";
        seznam->tabulka.Nahradit_radky(filmy);
    }

private slots:
    void init()
    {
        Vychozi_nastaveni(nastaveni);
        koren.emplace();
        seznam.emplace(nastaveni);
        Pripravit();
    }
    void cleanup()
    {
        seznam.reset();
        koren.reset();
    }

    // Under a dark style the text of a lime row stays readable.
    void text_na_limetkove()
    {
        const QPalette puvodni = QApplication::palette();
        QPalette tmava = puvodni;
        tmava.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(tmava);
        Zmenit_umisteni_souboru_f d(*seznam);
        Na_dialog([&](QWidget* w) {
            auto* m = Prvek<QTableWidget>(w, "mrizka");
            const QColor pozadi = m->item(1, 0)->background().color();
            QCOMPARE(pozadi, QColor(0x00, 0xFF, 0x00));
            // Without a colour of its own the cell is drawn in the style's text colour.
            const QVariant vlastni = m->item(1, 0)->data(Qt::ForegroundRole);
            const QColor text = vlastni.isValid() ? vlastni.value<QBrush>().color() : m->palette().color(QPalette::Text);
            QVERIFY(Kontrast(text.rgb(), pozadi.rgb()) >= kontrast_textu);
            Tlacitko(w, "Zavřít")->click();
        });
        d.Zobrazit();
        QApplication::setPalette(puvodni);
    }

    void prohledat_a_zmenit()
    {
        Zmenit_umisteni_souboru_f d(*seznam);
        Na_dialog([&](QWidget* w) {
            auto* m = Prvek<QTableWidget>(w, "mrizka");
            auto* nove = Prvek<QLineEdit>(w, "nove");
            QCOMPARE(w->focusWidget(), nove);
            QCOMPARE(Nove_a_barvy(m), (QStringList{"A.mkv=", "B.mkv= lime", "C.mkv=", "Film/VIDEO_TS/VIDEO_TS.IFO="}));
            QCOMPARE(m->item(0, 2)->text(), C("Stare"));
            QCOMPARE(m->item(0, 2)->toolTip(), C("Stare"));
            QVERIFY(!Tlacitko(w, "Prohledat")->isEnabled());
            QVERIFY(!Tlacitko(w, "Změnit")->isEnabled());
            nove->setText(C("Novy/"));
            Tlacitko(w, "Prohledat")->click();
            QVERIFY(!Tlacitko(w, "Prohledat")->isEnabled());
            QTRY_VERIFY(Tlacitko(w, "Prohledat")->isEnabled());
            QVERIFY(!Prvek<QProgressBar>(w, "prubeh")->isVisible());
            QCOMPARE(Nove_a_barvy(m), (QStringList{"A.mkv=" + C("Novy/2020/leto"), "B.mkv= lime", "C.mkv=",
                                                   "Film/VIDEO_TS/VIDEO_TS.IFO=" + C("Novy/dvd")}));
            QVERIFY(Tlacitko(w, "Změnit")->hasFocus());
            Prvek<QCheckBox>(w, "smazat")->setChecked(true);
            Tlacitko(w, "Změnit")->click();
            // B is there and was not found elsewhere: it stays, and so does the dialog.
            QCOMPARE(Nove_a_barvy(m), (QStringList{"B.mkv= lime"}));
            QVERIFY(!Tlacitko(w, "Změnit")->isEnabled());
            QVERIFY(w->isVisible());
            Tlacitko(w, "Zavřít")->click();
        });
        d.Zobrazit();
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::files), C("Novy/2020/leto/A.mkv") + " (1500)|" + C("Stare/B.mkv") + " (1)|");
        QCOMPARE(seznam->tabulka.Bunka(1, Sloupec::files), C("Novy/dvd/Film/VIDEO_TS/VIDEO_TS.IFO") + " (9)|");
        QVERIFY(seznam->zmeneno);
        // Closed: empty, for the next time.
        QCOMPARE(d.findChild<QTableWidget*>("mrizka")->rowCount(), 0);
        QCOMPARE(d.findChild<QLineEdit*>("nove")->text(), QString());
    }

    // Typing in the path box stops the search: nothing is filled in. "Prohledat" pressed again
    // meanwhile restarts it on what the box holds then: that folder's results only.
    void zastavit_a_znovu_data()
    {
        QTest::addColumn<bool>("znovu");
        QTest::newRow("psaní zastaví") << false;
        QTest::newRow("psaní a Prohledat") << true;
    }
    void zastavit_a_znovu()
    {
        QFETCH(bool, znovu);
        Zmenit_umisteni_souboru_f d(*seznam);
        QSignalSpy nalezeno(&d.Hledani(), &Tnova_umisteni::nalezeno);
        Na_dialog([&](QWidget* w) {
            auto* m = Prvek<QTableWidget>(w, "mrizka");
            auto* nove = Prvek<QLineEdit>(w, "nove");
            nove->setText(C("Novy"));
            Tlacitko(w, "Prohledat")->click();
            // No event is served in between: the search has not even taken its rows yet.
            nove->setText(C("Jiny"));
            QVERIFY(Tlacitko(w, "Prohledat")->isEnabled());
            if (znovu)
                Tlacitko(w, "Prohledat")->click();
            QTRY_VERIFY(!d.Hledani().Hleda());
            QTRY_VERIFY(!Prvek<QProgressBar>(w, "prubeh")->isVisible());
            QCOMPARE(nalezeno.size(), int(znovu));
            const QStringList ocekavane = znovu ? QStringList{"A.mkv=" + C("Jiny/x"), "B.mkv=" + C("Jiny") + " lime", "C.mkv=",
                                                              "Film/VIDEO_TS/VIDEO_TS.IFO="}
                                                : QStringList{"A.mkv=", "B.mkv= lime", "C.mkv=", "Film/VIDEO_TS/VIDEO_TS.IFO="};
            QCOMPARE(Nove_a_barvy(m), ocekavane);
            QCOMPARE(Tlacitko(w, "Změnit")->isEnabled(), znovu);
            Tlacitko(w, "Zavřít")->click();
        });
        d.Zobrazit();
        QVERIFY(!seznam->zmeneno);
    }

    void filtr_a_chybejici_slozka()
    {
        Skriptovane_otazky otazky;
        Zmenit_umisteni_souboru_f d(*seznam);
        Na_dialog([&](QWidget* w) {
            auto* m = Prvek<QTableWidget>(w, "mrizka");
            Prvek<QLineEdit>(w, "nove")->setText(C("Neni"));
            Tlacitko(w, "Prohledat")->click();
            QCOMPARE(otazky.zaznamy.size(), 1);
            QCOMPARE(otazky.zaznamy[0].nazev_okna, "Prohledávání složky");
            QCOMPARE(otazky.zaznamy[0].text, "Daná složka neexistuje.");
            QCOMPARE(otazky.zaznamy[0].typ, Typ_zpravy::chyba);
            QVERIFY(!d.Hledani().Hleda());

            auto* filtr = Prvek<QLineEdit>(w, "filtr");
            filtr->setText("NIKDE");
            QVERIFY(!m->isEnabled());
            QVERIFY(!Tlacitko(w, "Prohledat")->isEnabled());
            // Letter case does not matter.
            filtr->setText(C("Stare").toUpper());
            QVERIFY(m->isEnabled());
            QVERIFY(!m->isRowHidden(0));
            Prvek<QCheckBox>(w, "jen_neexistujici")->setChecked(true);
            Prvek<QLineEdit>(w, "nove")->setText(C("Jiny"));
            Tlacitko(w, "Prohledat")->click();
            QTRY_VERIFY(Tlacitko(w, "Změnit a zavřít")->isEnabled());
            Tlacitko(w, "Změnit a zavřít")->click();
        });
        d.Zobrazit();
        QVERIFY(!d.isVisible());
        // B was found in Jiny too but is still in its place: only the missing A moved.
        QCOMPARE(seznam->tabulka.Bunka(0, Sloupec::files), C("Jiny/x/A.mkv") + " (1500)|" + C("Stare/B.mkv") + " (1)|");
    }
};

QTEST_MAIN(Test_zmenit_umisteni_f)
#include "test_zmenit_umisteni_f.moc"
