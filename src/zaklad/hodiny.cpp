/*
 * A replaceable clock: Ted returns the installed function's time when one is set and the system's
 * local time otherwise.
 */
#include "zaklad/hodiny.h"

namespace {
std::function<QDateTime()>& Zdroj()
{
    // A function-local static, so it exists before its first use from any other static.
    static std::function<QDateTime()> zdroj;
    return zdroj;
}
}  // namespace

QDateTime Ted()
{
    const auto& zdroj = Zdroj();
    return zdroj ? zdroj() : QDateTime::currentDateTime();
}

void Nastavit_hodiny(std::function<QDateTime()> hodiny) { Zdroj() = std::move(hodiny); }

QDateTime Zaokrouhlit_na_sekundy(const QDateTime& cas)
{
    QDateTime vysledek = cas;
    const QTime t = cas.time();
    vysledek.setTime(QTime(t.hour(), t.minute(), t.second(), 0));
    return vysledek;
}
