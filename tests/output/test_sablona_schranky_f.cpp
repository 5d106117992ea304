// The template group of the settings dialog and its two dialogs, driven offscreen: preparing the
// editors at start, the formatting controls and keys, saving under a name and opening or
// deleting a pair.
#include "nastaveni/spravce_nastaveni.h"
#include "output/dokument_sablony.h"
#include "output/nazev_sablony_f.h"
#include "output/otevrit_sablonu_f.h"
#include "output/rtf.h"
#include "output/sablona_schranky_f.h"
#include "output/sablony.h"
#include "support/okna.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "support/soubory.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// A bold format that tells saved templates apart from the default one.
const Format_znaku tucne{QStringLiteral("Calibri"), 22, Format_znaku::automaticka, true, false, false};

// This returns the first button with exactly this text; a missing button aborts the test binary
// through qFatal.
QPushButton* Tlacitko(QWidget* d, const QString& text)
{
    for (QPushButton* t : d->findChildren<QPushButton*>())
        if (t->text() == text)
            return t;
    qFatal("tlačítko chybí");
}

}  // namespace

class Test_sablona_schranky_f : public QObject {
    Q_OBJECT
    std::optional<Docasna_datova_slozka> data;
    // The settings outlive each test, so init calls Nazev to put the template name back to
    // "schránka".
    Spravce_nastaveni nastaveni;

    void Nazev(const QString& n)
    {
        // Only the sablona field of the chovani area is changed.
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [&n](Nastaveni_programu& h) { h.sablona = n; });
    }

private slots:
    void init()
    {
        // The folder must exist before Nazev stores a setting that refers to a template in it.
        data.emplace();
        Nazev("schránka");
    }
    void cleanup() { data.reset(); }

    void priprava_pri_startu()
    {
        Ulozit_sablonu("Moje", {Formatovany_text("%rok", tucne), Formatovany_text("--")});
        Nazev("Moje");
        {
            // The block scope destroys the first dialog before the second one is built.
            Sablona_schranky_f s(nastaveni, nullptr);
            // Building the dialog writes the "schránka" pair even while "Moje" is the chosen
            // template.
            QVERIFY(QFile::exists(Soubor_sablony("schránka")) && QFile::exists(Soubor_oddelovace("schránka")));
            QVERIFY(s.Sablona().sablona == Formatovany_text("%rok", tucne));
            QCOMPARE(s.Sablona().oddelovac.Text(), QStringLiteral("--"));
            QCOMPARE(nastaveni->sablona, QStringLiteral("Moje"));
        }
        // Removing only the separator leaves "Moje" incomplete, so the next dialog falls back to
        // "schránka" with "%nazev" and "\n".
        QFile::remove(Soubor_oddelovace("Moje"));
        Sablona_schranky_f s(nastaveni, nullptr);
        QCOMPARE(nastaveni->sablona, QStringLiteral("schránka"));
        QCOMPARE(s.Sablona().sablona.Text(), QStringLiteral("%nazev"));
        QCOMPARE(s.Sablona().oddelovac.Text(), QStringLiteral("\n"));
    }

    // What a word processor wrote survives the editor unchanged.
    void editor_drzi_formaty()
    {
        const auto t = Precist_rtf(Precist_soubor(QStringLiteral(KINOTRAX_FIXTURES "/rtf/formatovana.rtf")));
        QVERIFY(t);
        Sablona_schranky_f s(nastaveni, nullptr);
        // Nastavit followed by Sablona must give back equal runs, so formats survive the editor.
        s.Nastavit({*t, Formatovany_text("\n")});
        QVERIFY(s.Sablona().sablona == *t);
        QVERIFY(s.Sablona().oddelovac == Formatovany_text("\n"));
    }

    void formatovani_vyberu()
    {
        Sablona_schranky_f s(nastaveni, nullptr);
        // The dialog is shown so that focus and key clicks reach the editor.
        s.show();
        QTextEdit* e = s.Editor_sablony();
        e->setFocus();
        QTextCursor k = e->textCursor();
        k.setPosition(0);
        k.setPosition(2, QTextCursor::KeepAnchor);  // "%n"
        e->setTextCursor(k);
        // Ctrl+B sets bold on the selection and must also check the "tucne" button.
        QTest::keyClick(e, Qt::Key_B, Qt::ControlModifier);
        QVERIFY(Prvek<QPushButton>(&s, "tucne")->isChecked());
        QTest::keyClick(e, Qt::Key_I, Qt::ControlModifier);
        Prvek<QPushButton>(&s, "podtrzene")->click();
        auto* velikost = Prvek<QComboBox>(&s, "velikost");
        // The box shows half the stored size: choosing 14 stores 28, as checked below.
        QCOMPARE(velikost->currentText(), QStringLiteral("11"));
        velikost->setCurrentText("14");
        // setCurrentText does not emit textActivated, which Qt emits only on user interaction, so
        // the signal is emitted by hand.
        emit velikost->textActivated("14");
        QCOMPARE(e->toPlainText(), QStringLiteral("%nazev"));  // Ctrl+I typed no tab
        const Formatovany_text t = s.Sablona().sablona;
        // The selection splits the text into the formatted "%n" and the rest, which keeps
        // Format_znaku().
        QCOMPARE(t.Useky().size(), size_t(2));
        QCOMPARE(t.Useky()[0].text, QStringLiteral("%n"));
        QCOMPARE(t.Useky()[0].format, (Format_znaku{"Calibri", 28, Format_znaku::automaticka, true, true, true}));
        QCOMPARE(t.Useky()[1].format, Format_znaku());
        // Ctrl+B again clears bold.
        QTest::keyClick(e, Qt::Key_B, Qt::ControlModifier);
        // The selection is still "%n", so a second Ctrl+B clears bold on that run.
        QVERIFY(!s.Sablona().sablona.Useky()[0].format.tucne);
    }

    // Every font name in its own font at 10 points, as tall as that font's text plus 3 pixels.
    void seznam_pisem()
    {
        Sablona_schranky_f s(nastaveni, nullptr);
        auto* pismo = Prvek<QFontComboBox>(&s, "pismo");
        QVERIFY(pismo->count() > 0);
        QStyleOptionViewItem volby;
        // The option font is large so that a delegate using it instead of the item's own font
        // would fail.
        volby.font = QFont(QStringLiteral("Sans"), 30);
        // Only the first and the last font are measured.
        for (int i : {0, pismo->count() - 1}) {
            const QModelIndex index = pismo->model()->index(i, 0);
            QFont f(pismo->itemText(i));
            f.setPointSize(10);
            QCOMPARE(pismo->itemDelegate()->sizeHint(volby, index).height(), QFontMetrics(f).height() + 3);
        }
    }

    void ulozeni_pod_nazvem()
    {
        // Records every question asked in zaznamy and answers them in order from odpovedi.
        Skriptovane_otazky o;
        Sablona_schranky_f s(nastaveni, nullptr);
        s.Nastavit({Formatovany_text("%rok", tucne), Formatovany_text("|")});
        Nazev_sablony_f* d = s.Dialog_nazev();
        d->show();
        auto* nazev = Prvek<QLineEdit>(d, "nazev");
        QCOMPARE(nazev->text(), QStringLiteral("schránka"));
        QPushButton* ok = Tlacitko(d, "OK");
        nazev->clear();
        // An empty name disables OK.
        QVERIFY(!ok->isEnabled());

        // Names that would leave the data folder or hide the file are refused.
        for (const char* spatny : {"../ven", "a/b", ".skryta"}) {
            nazev->setText(QString::fromUtf8(spatny));
            ok->click();
            QVERIFY(d->isVisible());
        }
        QCOMPARE(o.zaznamy.size(), 3);
        QCOMPARE(o.zaznamy[0].nazev_okna, QStringLiteral("Název šablony"));
        QVERIFY(!QFile::exists(Datova_slozka() + "../ven.rtf") && !QFile::exists(Datova_slozka() + ".skryta.rtf"));

        // An existing name asks first; No keeps the dialog open and the file as it was.
        nazev->setText("schránka");
        // One answer is queued per click: No for the first, Yes for the second.
        o.odpovedi = {QVariant::fromValue(Odpoved::ne), QVariant::fromValue(Odpoved::ano)};
        ok->click();
        QVERIFY(d->isVisible());
        QCOMPARE(o.zaznamy.last().nazev_okna, QStringLiteral("Přepis šablony"));
        QCOMPARE(o.zaznamy.last().text, QStringLiteral("Chcete šablonu přepsat?"));
        // After No, the saved file still holds the default "%nazev".
        QCOMPARE(Nacist_sablonu("schránka")->sablona.Text(), QStringLiteral("%nazev"));
        ok->click();
        QVERIFY(!d->isVisible());
        QVERIFY(Nacist_sablonu("schránka")->sablona == Formatovany_text("%rok", tucne));
        QCOMPARE(Nacist_sablonu("schránka")->oddelovac.Text(), QStringLiteral("|"));

        d->show();
        // A new name asks nothing and makes that name the chosen template.
        nazev->setText("Nová");
        ok->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(nastaveni->sablona, QStringLiteral("Nová"));
        QVERIFY(Nacist_sablonu("Nová"));
    }

    void otevreni_a_smazani()
    {
        Skriptovane_otazky o;
        Sablona_schranky_f s(nastaveni, nullptr);
        // "Druhá" is saved after the main dialog is built and must still appear when the open
        // dialog is shown.
        Ulozit_sablonu("Druhá", {Formatovany_text("%rezie"), Formatovany_text("+")});
        Otevrit_sablonu_f* d = s.Dialog_otevrit();
        d->show();
        auto* seznam = Prvek<QListWidget>(d, "seznam");
        auto* nahled = Prvek<QTextEdit>(d, "nahled");
        QCOMPARE(seznam->count(), 2);
        QCOMPARE(seznam->item(0)->text(), QStringLiteral("Druhá"));
        // The preview follows the current row.
        QCOMPARE(nahled->toPlainText(), QStringLiteral("%rezie"));
        seznam->setCurrentRow(1);
        QCOMPARE(nahled->toPlainText(), QStringLiteral("%nazev"));
        seznam->setCurrentRow(0);
        // Opening loads both files into the editors and stores the name in the settings.
        Tlacitko(d, "Otevřít")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(nastaveni->sablona, QStringLiteral("Druhá"));
        QCOMPARE(s.Sablona().sablona.Text(), QStringLiteral("%rezie"));
        QCOMPARE(s.Sablona().oddelovac.Text(), QStringLiteral("+"));

        // Deleting leaves the separator; after the last name the dialog only closes.
        d->show();
        // Two Yes answers are queued, one for the Delete key and one for the Smazat button.
        o.odpovedi = {QVariant::fromValue(Odpoved::ano), QVariant::fromValue(Odpoved::ano)};
        QTest::keyClick(seznam, Qt::Key_Delete);
        QCOMPARE(o.zaznamy.last().text, QStringLiteral("Opravdu si přejete šablonu smazat?"));
        QCOMPARE(o.zaznamy.last().nazev_okna, QStringLiteral("Smazání šablony"));
        // Only the template file goes; the separator file stays.
        QVERIFY(!QFile::exists(Soubor_sablony("Druhá")) && QFile::exists(Soubor_oddelovace("Druhá")));
        QCOMPARE(seznam->count(), 1);
        Tlacitko(d, "Smazat")->click();
        // With the list empty, the list and Smazat are disabled and the preview is cleared.
        QCOMPARE(seznam->count(), 0);
        QVERIFY(!Tlacitko(d, "Smazat")->isEnabled());
        QVERIFY(!seznam->isEnabled());
        QCOMPARE(nahled->toPlainText(), QString());
        Tlacitko(d, "Zavřít")->click();
        QVERIFY(!d->isVisible());
    }
};

QTEST_MAIN(Test_sablona_schranky_f)
#include "test_sablona_schranky_f.moc"
