#pragma once
// The film table as its workbook gets it, taken at one moment: written on a worker thread, it
// is not touched by the changes made meanwhile.

#include "list/tabulka_filmu.h"

struct Snimek_seznamu {
    QStringList zahlavi;  // the captions of the stored columns
    std::vector<Radek_filmu> radky;
    bool podle_nazvu = false;  // the file is kept sorted by title (no remembered order)
};

Snimek_seznamu Vzit_snimek(const Tabulka_filmu& tabulka, bool podle_nazvu);

// Writes the snapshot as a workbook to `cil`; any thread. False with the reason in `chyba`.
bool Zapsat_snimek(const QString& cil, const Snimek_seznamu& snimek, QString* chyba);
