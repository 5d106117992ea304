// The visual styles: their names, "Windows" as the desktop's own look, readable palettes and
// widgets that follow a style applied after they were made.
#include "app/vzhled.h"
#include "browse/herci_f.h"
#include "zaklad/barva.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

class Test_vzhled : public QObject {
    Q_OBJECT

    // What the application started with, before any style was applied.
    QString puvodni_styl;
    QPalette puvodni_paleta;

private slots:
    void initTestCase()
    {
        puvodni_styl = QApplication::style()->name();
        puvodni_paleta = QApplication::palette();
    }

    void nazvy()
    {
        QCOMPARE(Nazvy_vzhledu(), (QStringList{"Windows", "Auric", "Půlnoc"}));
        QVERIFY(Aktualni_vzhled().isEmpty());
        for (const QString& nazev : Nazvy_vzhledu()) {
            QVERIFY(Nastavit_vzhled(nazev));
            QCOMPARE(Aktualni_vzhled(), nazev);
            // An unknown name keeps the style.
            const QColor okno = QApplication::palette().color(QPalette::Window);
            QVERIFY(!Nastavit_vzhled(QStringLiteral("Neznámý")));
            QCOMPARE(Aktualni_vzhled(), nazev);
            QCOMPARE(QApplication::palette().color(QPalette::Window), okno);
        }
    }

    // "Windows" is the style and palette the application started with, whatever came before it;
    // the other two are Fusion with dark palettes of their own.
    void windows_je_vzhled_plochy()
    {
        QVERIFY(Nastavit_vzhled(QStringLiteral("Auric")));
        QVERIFY(Nastavit_vzhled(QStringLiteral("Windows")));
        const auto* styl = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(styl);
        QCOMPARE(styl->baseStyle()->name(), puvodni_styl);
        const QPalette p = QApplication::palette();
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
                          QPalette::ButtonText, QPalette::Highlight})
            QCOMPARE(p.color(QPalette::Active, role), puvodni_paleta.color(QPalette::Active, role));
        QVERIFY(qApp->styleSheet().isEmpty());

        for (const QString& nazev : {QStringLiteral("Auric"), QStringLiteral("Půlnoc")}) {
            QVERIFY(Nastavit_vzhled(nazev));
            QCOMPARE(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name(), QStringLiteral("fusion"));
            QVERIFY(Kontrast(QApplication::palette().color(QPalette::Window).rgb(), bila) > 10);
        }
    }

    // Each text colour reads on its background in every group, disabled captions included, even
    // where the desktop's palette pairs them weakly (Fusion's grey disabled texts).
    void citelne_palety()
    {
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> dvojice[] = {
            {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button},
            {QPalette::Text, QPalette::Base},         {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::PlaceholderText, QPalette::Base}, {QPalette::ToolTipText, QPalette::ToolTipBase}};
        for (const QString& nazev : Nazvy_vzhledu()) {
            QVERIFY(Nastavit_vzhled(nazev));
            const QPalette p = QApplication::palette();
            for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (const auto& [text, pozadi] : dvojice)
                    QVERIFY2(Kontrast(p.color(skupina, text).rgb(), p.color(skupina, pozadi).rgb()) >= kontrast_textu,
                             qPrintable(QStringLiteral("%1: %2 %3").arg(nazev).arg(skupina).arg(text)));
        }
    }

    // Widgets made under one style take the next one applied, whether they were shown yet or
    // not: the actor side bar and a password box too, which once kept the first palette through
    // style sheets of their own.
    void existujici_prvky_prevezmou_paletu()
    {
        QVERIFY(Nastavit_vzhled(QStringLiteral("Auric")));
        QWidget okno;
        auto* rozlozeni = new QVBoxLayout(&okno);
        auto* heslo = new QLineEdit(&okno);
        heslo->setEchoMode(QLineEdit::Password);
        const QList<QWidget*> prvky{new QLabel(QStringLiteral("Poznámka:"), &okno), heslo, new QPushButton(QStringLiteral("OK"), &okno),
                                    new QTableView(&okno), new Herci_f(&okno)};
        for (QWidget* w : prvky)
            rozlozeni->addWidget(w);
        for (const QString& nazev : {QStringLiteral("Windows"), QStringLiteral("Půlnoc"), QStringLiteral("Auric")}) {
            QVERIFY(Nastavit_vzhled(nazev));
            if (!okno.isVisible()) {
                okno.show();
                QVERIFY(QTest::qWaitForWindowExposed(&okno));
            }
            QApplication::processEvents();
            QList<QWidget*> vsechny = prvky;
            for (QWidget* w : prvky)
                vsechny << w->findChildren<QWidget*>();
            for (QWidget* w : vsechny)
                for (auto skupina : {QPalette::Active, QPalette::Disabled})
                    for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button})
                        QVERIFY2(w->palette().color(skupina, role) == QApplication::palette().color(skupina, role),
                                 qPrintable(QStringLiteral("%1: %2 %3").arg(nazev, w->metaObject()->className()).arg(role)));
        }
    }
};

QTEST_MAIN(Test_vzhled)
#include "test_vzhled.moc"
