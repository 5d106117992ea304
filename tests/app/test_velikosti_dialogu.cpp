// Every dialog of the program opens whole on a 1280 × 800 screen.
#include "app/hlavni_okno.h"
#include "support/nastaveni_testu.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QTest>

class Test_velikosti_dialogu : public QObject {
    Q_OBJECT

private slots:
    void dialogy_se_vejdou()
    {
        Slozky_pripadu slozky;
        Spravce_nastaveni nastaveni;
        Vychozi_nastaveni(nastaveni);
        Skriptovane_otazky o;
        Hlavni_okno okno(nastaveni, false, {});
        // Room on a 1280 × 800 screen beside a 40 pixel panel, for the window with its title bar.
        const QSize obrazovka(1280 - 10, 800 - 40 - 30);
        QList<QDialog*> dialogy = okno.findChildren<QDialog*>();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && !dialogy.contains(d))
                dialogy << d;
        QVERIFY(dialogy.size() > 10);
        QStringList prilis_velke;
        for (QDialog* d : dialogy) {
            if (d->layout())
                d->layout()->activate();
            // The size a dialog opens with: what its layout asks for, within its own limits.
            const QSize velikost = d->sizeHint().expandedTo(d->minimumSize()).boundedTo(d->maximumSize());
            if (velikost.width() > obrazovka.width() || velikost.height() > obrazovka.height())
                prilis_velke << QString("%1: %2 × %3").arg(d->windowTitle()).arg(velikost.width()).arg(velikost.height());
        }
        QCOMPARE(prilis_velke, QStringList());
    }
};

QTEST_MAIN(Test_velikosti_dialogu)
#include "test_velikosti_dialogu.moc"
