#pragma once
// Small text helpers; positions are 1-based, 0 means "not found".

#include <QString>

// Number of non-overlapping occurrences of `co` in `s`.
int CountPos(const QString& co, const QString& s);
// Position of the last occurrence of `co` in `s`.
int LastPos(const QString& co, const QString& s);
// Position of `co` in the part of `s` starting at character `od`, counted from `od` (1 = at `od`).
int PosStart(const QString& co, const QString& s, int od);
