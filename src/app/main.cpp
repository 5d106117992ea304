/*
 * Starts the program. It answers --version without a GUI, then sets the icon, the locale and the
 * Qt translations, reads the settings and builds the main window. It also installs the wheel
 * filter and the dialog-based question service before running the event loop.
 */
#include "app/dialogove_otazky.h"
#include "app/hlavni_okno.h"
#include "app/kolecko_na_sipky.h"
#include "nastaveni/spravce_nastaveni.h"
#include "nastaveni/spusteni.h"
#include "platforma/jazyk.h"
#include "zaklad/verze.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // Answered before any window system is needed.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Kinotrax %s\n", Verze_s_datem().toUtf8().constData());
        return 0;
    }
    QApplication app(argc, argv);
    // The desktop finds the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("kinotrax"));
    QIcon ikona;
    for (int velikost : {16, 32, 48, 256})
        ikona.addFile(QStringLiteral(":/ikona/kinotrax-%1.png").arg(velikost));
    QApplication::setWindowIcon(ikona);
    Nastavit_utf8_ctype();
    Nacist_ceske_preklady_qt();
    Nastaveni_programu precteno;
    // Pripravit_start fills `precteno` and reports whether this is the first start.
    const bool prvni_spusteni = Pripravit_start(QCoreApplication::applicationDirPath(), precteno);
    Spravce_nastaveni nastaveni(precteno);
    const QStringList argumenty = app.arguments();
    Hlavni_okno okno(nastaveni, prvni_spusteni, argumenty.value(1));
    // The filter holds a reference into `nastaveni`, which is declared earlier and so outlives it.
    Kolecko_na_sipky kolecko(*nastaveni);
    app.installEventFilter(&kolecko);
    Dialogove_otazky otazky(&okno);
    Nastavit_otazky(&otazky);
    okno.show();
    okno.Zkontrolovat_verzi();
    okno.Spousteni();
    const int vysledek = app.exec();
    // Cleared before `otazky` is destroyed at the end of main.
    Nastavit_otazky(nullptr);
    return vysledek;
}
