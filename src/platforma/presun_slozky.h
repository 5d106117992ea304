#pragma once
// Moving a folder with everything in it: a rename where the file system allows it, otherwise a
// copy that is checked against the original before the original is deleted.

#include <QString>

// Moves `zdroj` to `cil` (which must not exist). False when it could not be moved; the original
// is then left as it was and no partial copy remains.
bool Presunout_slozku(const QString& zdroj, const QString& cil);
// The copy-then-delete way alone, as a move to another file system takes it.
bool Kopirovat_a_smazat_slozku(const QString& zdroj, const QString& cil);
