// The visual styles: their names, palettes and the colours the grid takes from them.
#include "app/vzhled.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

class Test_vzhled : public QObject {
    Q_OBJECT
private slots:
    void vzhledy()
    {
        QCOMPARE(Nazvy_vzhledu().size(), 3);
        QCOMPARE(Nazvy_vzhledu().mid(0, 2), (QStringList{"Windows", "Auric"}));
        QVERIFY(Nastavit_vzhled(QStringLiteral("Windows")));
        const QPalette systemova = QApplication::palette();
        QCOMPARE(QApplication::style()->objectName(), QStringLiteral("fusion"));
        Barvy_vzhledu b = Barvy_aktualniho_vzhledu();
        QCOMPARE(b.text_pruhu, QColor(Qt::black));
        QCOMPARE(b.konec_pruhu, systemova.color(QPalette::Base));
        QCOMPARE(b.text_vyberu, systemova.color(QPalette::HighlightedText));

        for (const QString& nazev : Nazvy_vzhledu().mid(1)) {
            QVERIFY(Nastavit_vzhled(nazev));
            QCOMPARE(Aktualni_vzhled(), nazev);
            const QPalette p = QApplication::palette();
            QVERIFY(p.color(QPalette::Window) != systemova.color(QPalette::Window));
            b = Barvy_aktualniho_vzhledu();
            QCOMPARE(b.text_pruhu, QColor(Qt::white));
            QCOMPARE(b.konec_pruhu, p.color(QPalette::Base));
            QCOMPARE(b.text_vyberu, p.color(QPalette::HighlightedText));
            // An unknown name keeps the style.
            QVERIFY(!Nastavit_vzhled(QStringLiteral("Neznámý")));
            QCOMPARE(Aktualni_vzhled(), nazev);
            QCOMPARE(QApplication::palette().color(QPalette::Window), p.color(QPalette::Window));
        }
        const QColor auric_okno = (Nastavit_vzhled(QStringLiteral("Auric")), QApplication::palette().color(QPalette::Window));
        QVERIFY(Nastavit_vzhled(Nazvy_vzhledu()[2]));
        QVERIFY(QApplication::palette().color(QPalette::Window) != auric_okno);

        QVERIFY(Nastavit_vzhled(QStringLiteral("Windows")));
        QCOMPARE(QApplication::palette().color(QPalette::Window), systemova.color(QPalette::Window));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), systemova.color(QPalette::Highlight));
        QVERIFY(qApp->styleSheet().isEmpty());
    }
};

QTEST_MAIN(Test_vzhled)
#include "test_vzhled.moc"
