// The login dialog "Přihlášení na ČSFD": what it shows, Enter in its boxes, and what each way of
// leaving it does to the stored login data and the own-ratings download.
#include "fetch/prihlaseni_f.h"
#include "nastaveni/spravce_nastaveni.h"
#include "support/nastaveni_testu.h"
#include "support/slozky.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Each test works on real settings held by a Spravce_nastaveni inside a temporary data folder;
// init() sets those settings to a known logged-out state.
class Test_prihlaseni_f : public QObject {
    Q_OBJECT

    Docasna_datova_slozka data;
    Spravce_nastaveni nastaveni;

private slots:
    void init()
    {
        // Settings go back to their defaults first, so changes left by the previous row are gone.
        Vychozi_nastaveni(nastaveni);
        // Every row starts with the stored name "divak", no password and the own-ratings download
        // on.
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) {
            n.login = QStringLiteral("divak");
            n.heslo.clear();
            n.stahovat_moje_hodnoceni = true;
        });
    }

    void zobrazeni_a_enter()
    {
        Prihlaseni_f dialog(nastaveni, nullptr);
        // This text is set before show(); the check below shows that it is cleared when the dialog
        // appears.
        dialog.Heslo()->setText(QStringLiteral("zbytek"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The stored name is offered, the password never.
        QCOMPARE(dialog.Login()->text(), QStringLiteral("divak"));
        QCOMPARE(dialog.Heslo()->text(), QString());
        QCOMPARE(dialog.Heslo()->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.focusWidget(), dialog.Login());
        // While the password box is empty, the cancel button reads "Storno" and "Uložit" is
        // disabled.
        QCOMPARE(dialog.Storno()->text(), QStringLiteral("Storno"));
        QVERIFY(!dialog.Ulozit()->isEnabled());

        // Return in the name box moves focus to the password box and leaves the dialog open.
        QTest::keyClick(dialog.Login(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), dialog.Heslo());
        QTest::keyClicks(dialog.Heslo(), QStringLiteral("tajne"));
        // Once a password is typed, the same button reads "OK" and "Uložit" is enabled.
        QCOMPARE(dialog.Storno()->text(), QStringLiteral("OK"));
        QVERIFY(dialog.Ulozit()->isEnabled());
        // Enter in the password box is "OK": the data are taken for this run.
        QTest::keyClick(dialog.Heslo(), Qt::Key_Enter);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(nastaveni->heslo, QStringLiteral("tajne"));
    }

    void odchod_data()
    {
        QTest::addColumn<QString>("jak");
        QTest::addColumn<bool>("vyplnit");
        QTest::addColumn<QString>("heslo");       // stored afterwards
        QTest::addColumn<bool>("ulozeno");        // "Uložit": kept at exit
        QTest::addColumn<bool>("stahovat");       // the own-ratings download stays on
        QTest::newRow("Storno") << "Storno" << false << "" << false << true;
        // The row named "OK" clicks the Storno button, which reads "OK" once the boxes are filled:
        // the data are taken without being saved.
        QTest::newRow("OK") << "Storno" << true << "heslo" << false << true;
        QTest::newRow("Uložit") << "Uložit" << true << "heslo" << true << true;
        // "Nestahovat" turns the download off and keeps the typed name and password out of the
        // settings.
        QTest::newRow("Nestahovat") << "Nestahovat" << true << "" << false << false;
        // Escape discards the filled boxes, just as Storno does when they are empty.
        QTest::newRow("Escape") << "Escape" << true << "" << false << true;
    }
    void odchod()
    {
        QFETCH(QString, jak);
        QFETCH(bool, vyplnit);
        QFETCH(QString, heslo);
        QFETCH(bool, ulozeno);
        QFETCH(bool, stahovat);
        Prihlaseni_f dialog(nastaveni, nullptr);
        QSignalSpy ulozit(&dialog, &Prihlaseni_f::ulozeno);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (vyplnit) {
            dialog.Login()->setText(QStringLiteral("jiny"));
            dialog.Heslo()->setText(QStringLiteral("heslo"));
        }
        if (jak == u"Escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton*>(jak)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(nastaveni->heslo, heslo);
        // In these rows the new name "jiny" is kept exactly when the password is kept.
        QCOMPARE(nastaveni->login, heslo.isEmpty() ? QStringLiteral("divak") : QStringLiteral("jiny"));
        // Only "Uložit" emits ulozeno, and it emits it once.
        QCOMPARE(ulozit.size(), ulozeno ? 1 : 0);
        QCOMPARE(nastaveni->stahovat_moje_hodnoceni, stahovat);
    }
};

QTEST_MAIN(Test_prihlaseni_f)
#include "test_prihlaseni_f.moc"
