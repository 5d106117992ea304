#pragma once
// Path rules that differ between Windows and POSIX paths. The native style is used by the program;
// the Windows style is kept so the rule stays testable with Windows paths.

#include <QString>

enum class Styl_cesty { windows, posix };

#ifdef Q_OS_WIN
constexpr Styl_cesty nativni_styl = Styl_cesty::windows;
#else
constexpr Styl_cesty nativni_styl = Styl_cesty::posix;
#endif

QChar Oddelovac_cesty(Styl_cesty styl = nativni_styl);

// The name under which a list's side files and backups are stored: the path without its last four
// characters (".xls"), every separator turned into "~"; in the Windows style the second character
// (the drive's ":") becomes "~" as well. C:\Filmy\seznam.xls -> C~~Filmy~seznam,
// /home/u/seznam.xls -> ~home~u~seznam. A name longer than `max_bajtu_nazvu` bytes (UTF-8) keeps
// its end and starts with "~", 8 hexadecimal digits of a hash of the whole name and "~", so that
// with a backup's time or a side file's extension it still fits a file name (255 bytes).
constexpr qsizetype max_bajtu_nazvu = 200;
QString Nazev_vedlejsiho_souboru(const QString& cesta_seznamu, Styl_cesty styl = nativni_styl);

// The reverse, for backup names: every "~" turned back into a separator (and the drive's ":"
// restored in the Windows style), ".xls" appended. A "~" that was part of the path is not recovered.
QString Cesta_seznamu_z_nazvu(const QString& nazev, Styl_cesty styl = nativni_styl);
