// Not a test: the pictures of the main window in each visual style that the README shows. The
// list given is opened in the window as a new user first sees it, painted offscreen and saved as
// vzhled-<style>.png; scripts/snimky_vzhledu.sh gives it a 1280×800 screen, a list and a data
// folder of its own.
#include "app/hlavni_okno.h"
#include "app/vzhled.h"
#include "fetch/texty.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/skriptovane_otazky.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("použití: snimky_vzhledu SEZNAM.xls SLOŽKA\n", stderr);
        return 2;
    }
    const QString seznam = QString::fromLocal8Bit(argv[1]);
    const QDir slozka(QString::fromLocal8Bit(argv[2]));
    Skriptovane_otazky otazky;  // a list that cannot be opened ends in a question nobody answers
    Spravce_nastaveni nastaveni;
    for (const QString& vzhled : Nazvy_vzhledu()) {
        nastaveni.Zmenit(Oblast::vzhled, [&](Nastaveni_programu& n) { n.vzhled = vzhled; });
        Hlavni_okno okno(nastaveni, false, seznam);
        okno.show();
        okno.Spousteni();
        const bool otevreno = QTest::qWaitFor([&] { return Seznam_otevren(okno); }, 10000) && okno.seznam.Pocet_filmu() > 0;
        const QString soubor = slozka.filePath(QStringLiteral("vzhled-%1.png").arg(Odstranit_diakritiku(vzhled).toLower()));
        if (!otevreno || !okno.grab().save(soubor)) {
            std::fprintf(stderr, "%s: nevzniklo\n", qPrintable(soubor));
            return 1;
        }
        std::printf("%s\n", qPrintable(soubor));
    }
    return 0;
}
