/*
 * Takes the stored columns' captions and the rows from the table, then writes them as a workbook,
 * either sorted by title or in the rows' table order.
 */
#include "list/snimek_seznamu.h"

#include "list/oprava_tabulky.h"
#include "list/razeni.h"
#include "list/xls.h"

#include <numeric>

Snimek_seznamu Vzit_snimek(const Tabulka_filmu& tabulka, bool podle_nazvu)
{
    Snimek_seznamu s;
    for (int c = 0; c < pocet_ulozenych_sloupcu; ++c)
        s.zahlavi << tabulka.Zahlavi(Sloupec_c(c));
    s.radky = tabulka.Radky();
    s.podle_nazvu = podle_nazvu;
    return s;
}

bool Zapsat_snimek(const QString& cil, const Snimek_seznamu& snimek, QString* chyba)
{
    std::vector<int> poradi;
    if (snimek.podle_nazvu) {
        poradi = Poradi_podle_sloupce(snimek.radky, Sloupec::title, false);
    } else {
        // Without the title flag the rows are written as they stand: indexes 0, 1, 2 and so on.
        poradi.resize(snimek.radky.size());
        std::iota(poradi.begin(), poradi.end(), 0);
    }
    return xls::Zapsat(cil, Radky_pro_list(snimek.zahlavi, snimek.radky, poradi), Pocet_sloupcu_listu(snimek.radky), chyba);
}
