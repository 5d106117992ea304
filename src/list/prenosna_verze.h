#pragma once
// The portable copy: the program's executable with a copy of its data folder, settings
// included, in a chosen folder. The settings lying beside the executable make the copy start
// portable.

#include <QString>

// Copies `program` (unless a file of its name is there), the lists beside it when it is not
// running portable, and everything in `datova_slozka` into `cil`, nothing that exists there
// being replaced; then makes the copy's `seznam` and `seznamy` relative to it, copying the
// other lists of `seznamy` beside it. False with the reason in `chyba` on a failure.
bool Vytvorit_prenosnou_verzi(const QString& cil, const QString& program, const QString& datova_slozka, QString& chyba);

// The part of `cesta` below one of the two folders (each given with its trailing separator), or
// `cesta` itself when it lies below neither.
QString Bez_slozky_programu(const QString& cesta, const QString& datova_slozka, const QString& slozka_programu);
