// The module of "kinotrax-cli export". The page measures text and is printed through the web
// engine, which need a GUI application (offscreen unless a platform is asked for).
#include "cli/prikaz_export.h"
#include "cli/provedeni_prikazu.h"

#include <QGuiApplication>

extern "C" Q_DECL_EXPORT int kinotrax_export(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication aplikace(argc, argv);
    return Provest_prikaz(aplikace, Exportovat);
}
