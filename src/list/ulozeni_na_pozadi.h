#pragma once
// Saving a list on a worker thread, as one item of the job runner: the backup of the file it
// replaces, then the workbook of a snapshot of the table.

#include "list/snimek_seznamu.h"
#include "zaklad/beh_ulohy.h"

class Ulozeni_na_pozadi : public Prace_ulohy {
public:
    enum class Vysledek { ulozeno, bez_zalohy, nezapsano };

    // `zalohovat`: the file to back up first (empty: none).
    Ulozeni_na_pozadi(QString cil, QString zalohovat, Snimek_seznamu snimek);

    Dalsi Vzit_dalsi() override;
    void Zpracovat() override;
    void Zapsat() override {}
    QString Text_stavu(int, int) const override { return {}; }

    // Once the runner has finished.
    Vysledek Vysledek_ulozeni() const { return vysledek; }
    const QString& Chyba() const { return chyba; }

private:
    QString cil, zalohovat;
    Snimek_seznamu snimek;
    bool vzato = false;
    Vysledek vysledek = Vysledek::nezapsano;
    QString chyba;
};
