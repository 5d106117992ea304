/*
 * 1-based text position helpers over QString; an empty pattern gives 0.
 */
#include "zaklad/text.h"

int CountPos(const QString& co, const QString& s)
{
    if (co.isEmpty() || s.isEmpty())
        return 0;
    // Counts the characters removed and divides by the pattern length: "abab" without "ab" loses 4
    // characters, so 4/2 = 2.
    return int((s.size() - QString(s).remove(co).size()) / co.size());
}

int LastPos(const QString& co, const QString& s)
{
    if (co.isEmpty())
        return 0;
    return int(s.lastIndexOf(co)) + 1;
}

int PosStart(const QString& co, const QString& s, int od)
{
    if (co.isEmpty() || od < 1 || od > s.size())
        return 0;
    const qsizetype i = s.indexOf(co, od - 1);
    return i < 0 ? 0 : int(i - (od - 1)) + 1;
}
