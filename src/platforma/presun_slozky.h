#pragma once
// Moving a folder with everything in it: a rename where the file system allows it, otherwise a
// copy that is checked against the original before the original is deleted.

#include <QString>

// Moves `zdroj` to `cil`, which must not exist unless it is `zdroj` itself under another
// spelling (a change of letter case on a file system that ignores it). False when it could not
// be moved; the original is then left as it was and no partial copy remains.
bool Presunout_slozku(const QString& zdroj, const QString& cil);
// True when both paths name the same directory entry (links are not followed).
bool Ta_sama_polozka(const QString& a, const QString& b);
// `cil` names `zdroj` itself under another spelling, as a change of letter case does on a file
// system that ignores it. A rename does nothing there, so the item goes through a free temporary
// name in its folder. False when it keeps its old spelling, also when `cil` is another hard link
// to the same file.
bool Zmenit_zapis_nazvu(const QString& zdroj, const QString& cil);
// The copy-then-delete way alone, as a move to another file system takes it.
bool Kopirovat_a_smazat_slozku(const QString& zdroj, const QString& cil);
