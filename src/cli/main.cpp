#include "cli/prikazy.h"
#include "platforma/jazyk.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

namespace {

// The export measures text and prints through the web engine, which need a GUI application
// (offscreen unless a platform is asked for); every other verb does with a plain one.
std::unique_ptr<QCoreApplication> Aplikace(int& argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "export") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> app = Aplikace(argc, argv);
    Nastavit_utf8_ctype();
    QTextStream out(stdout), err(stderr);
    const int kod = Spustit_prikaz(app->arguments().mid(1), out, err);
    // A full disk or a closed pipe: the output is incomplete, which is no success.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << "kinotrax-cli: výstup nelze zapsat" << Qt::endl;
        return 1;
    }
    return kod;
}
