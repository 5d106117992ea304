#pragma once
// Runs `f` with an environment variable set (or unset for a null value), then restores it.

#include <QByteArray>
#include <QtGlobal>

template <typename F>
void S_promennou(const char* nazev, const QByteArray& hodnota, F f)
{
    const bool byla = qEnvironmentVariableIsSet(nazev);
    const QByteArray puvodni = qgetenv(nazev);
    if (hodnota.isNull())
        qunsetenv(nazev);
    else
        qputenv(nazev, hodnota);
    f();
    if (byla)
        qputenv(nazev, puvodni);
    else
        qunsetenv(nazev);
}
