#pragma once
// The rules of playing a film that need no window: how long the watched timer waits, the order
// of a film's files after one was played first, and marking the played film watched.

#include <QDate>
#include <QString>

class Seznam;

// The watched timer's interval in milliseconds from column 16 `minLength`: 90 % of the minutes,
// rounded up; one minute when the cell holds no number of minutes.
int Interval_zhlednuti_ms(const QString& min_delka);

// Column 19 with the file box's item `index` moved to the front: that entry, then those that
// stood before it, then those after it. The cell is unchanged when there is no such item.
QString Presunout_na_zacatek(const QString& soubory, int index);

// Column 10 `watched` of the row becomes the month of `dnes` ("yyyymm") and the row is marked
// changed. Nothing happens for a row the list does not have.
void Oznacit_zhlednuty(Seznam& seznam, int radek, const QDate& dnes);
