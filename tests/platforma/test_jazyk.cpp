// Qt's own dialogs and buttons speak Czech like the rest of the program.
#include "platforma/jazyk.h"

#include <QCoreApplication>
#include <QTest>

class Test_jazyk : public QObject {
    Q_OBJECT
private slots:
    void ceske_texty_qt_data()
    {
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<QString>("anglicky");
        QTest::addColumn<QString>("cesky");
        // Each row holds a Qt context, its English source text and the Czech text that Qt's
        // catalogue should return.
        QTest::newRow("tlačítko") << "QPlatformTheme" << "Cancel" << "Zrušit";
        QTest::newRow("dialog souborů") << "QFileDialog" << "Look in:" << "Hledat v:";
        QTest::newRow("nabídka textového pole") << "QLineEdit" << "&Paste" << "&Vložit";
    }
    void ceske_texty_qt()
    {
        QFETCH(QString, kontext);
        QFETCH(QString, anglicky);
        QFETCH(QString, cesky);
        // The value is static, so the catalogue loads once for all rows; if it is missing, every
        // row fails with this hint.
        static const bool nacteno = Nacist_ceske_preklady_qt();
        QVERIFY2(nacteno, "Qt's Czech catalogue (qt6-translations-l10n) is not installed");
        // Without a loaded translator, translate returns the English text unchanged, so the
        // comparison fails.
        QCOMPARE(QCoreApplication::translate(qPrintable(kontext), qPrintable(anglicky)), cesky);
    }
};

QTEST_GUILESS_MAIN(Test_jazyk)
#include "test_jazyk.moc"
