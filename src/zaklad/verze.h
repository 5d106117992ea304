#pragma once
// The program's own version: seven digits "yymmddb", the release date and a build digit.

#include <QString>

// The version built into the program (from the project's version in CMake).
QString Vestavena_verze();

// "2604181" → "2604181 (18/04/2026)".
QString Verze_s_datem(const QString& verze = Vestavena_verze());

// Whether `verze` is a newer version number than `nez`; a text that is not a number never is.
bool Je_novejsi_verze(const QString& verze, const QString& nez);
