#pragma once
// Makes the C library's character type UTF-8 (media library paths are wide strings converted
// through it; in the C locale a path with "í" would fail). Call after the Qt application exists.
void Nastavit_utf8_ctype();
