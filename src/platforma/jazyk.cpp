/*
 * Sets up the process's character locale and Qt's Czech texts; both calls only add to what the
 * application already has.
 */
#include "platforma/jazyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>

void Nastavit_utf8_ctype()
{
    const char* ted = std::setlocale(LC_CTYPE, nullptr);
    // A locale already naming UTF-8 in either spelling, such as "en_US.UTF-8", is left alone.
    if (ted && (std::strstr(ted, "UTF-8") || std::strstr(ted, "utf8")))
        return;
    // Systems name the UTF-8 C locale "C.UTF-8" or "C.utf8", so both are tried.
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}

bool Nacist_ceske_preklady_qt()
{
    // Owned by the application, so it lives as long as the texts it gives.
    auto* preklad = new QTranslator(QCoreApplication::instance());
    if (!preklad->load(QLocale(QLocale::Czech), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted at once rather than being left to the
        // application.
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}
