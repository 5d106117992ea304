#pragma once
// One replaceable clock for time stamps, ages and backup names, so tests can fix the time.

#include <QDateTime>
#include <functional>

QDateTime Ted();
void Nastavit_hodiny(std::function<QDateTime()> hodiny);  // an empty function restores the system clock

// The date-time with its milliseconds set to zero.
QDateTime Zaokrouhlit_na_sekundy(const QDateTime& cas);
