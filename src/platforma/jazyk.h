#pragma once
// Makes the C library's character type UTF-8 (media library paths are wide strings converted
// through it; in the C locale a path with "í" would fail). Call after the Qt application exists.
void Nastavit_utf8_ctype();

// Qt's own texts (file dialogs, standard buttons, context menus of text boxes) in Czech, from the
// system's Qt translations; the program's own texts are Czech already. False when the catalogue
// is not installed, and the dialogs then stay English.
bool Nacist_ceske_preklady_qt();
