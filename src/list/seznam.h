#pragma once
// The open film list: the film table, its file, the dirty and never-saved flags and its side
// lists. Opening and saving with every question they ask; the main window adds the stages,
// the enabling of controls and the filters around these steps.

#include "list/snimek_seznamu.h"
#include "list/tabulka_filmu.h"
#include "list/vedlejsi_soubory.h"

#include "nastaveni/spravce_nastaveni.h"

#include <QObject>

#include <atomic>
#include <memory>

class Beh_ulohy;
class Ulozeni_na_pozadi;

enum class Rezim_ulozeni { s_dialogem = 0, pred_nahrazenim = 1, automaticky = 2, pri_zavreni = 3 };

class Seznam : public QObject {
    Q_OBJECT
public:
    explicit Seznam(Spravce_nastaveni& nastaveni, QObject* rodic = nullptr);
    ~Seznam() override;

    Tabulka_filmu tabulka;
    QString cesta;       // the current list file; a new list keeps the previous one until saved
    QString k_otevreni;  // the list to open next
    bool nikdy_neulozeny = false;
    bool zmeneno = false;
    QStringList sledovane_slozky, ignorovane, ignorovane_neexistujici;
    QString posledni_chyba;  // why the last import failed

    int Pocet_filmu() const { return tabulka.Pocet_filmu(); }

    // Sets the dirty flag; with a row, stamps that row's change time.
    void Prepnout_zmeneno(bool stav, int radek);

    // "Kinotrax" for a new list, else the file name without folder and extension + " - Kinotrax".
    QString Nazev_okna() const;

    // Before the list is replaced by another or a new one: a dirty list with films is saved
    // (with its question). False when the user cancelled or the save failed.
    bool Pred_nahrazenim();

    // Empties the table for a new, never-saved list.
    void Novy();

    enum class Vysledek_otevreni { otevreno, neotevreno, chybi };
    // Imports `k_otevreni` into the table: the retry question on failure, empty rows removed,
    // older layouts migrated, the recent lists updated, rows sorted and cells repaired.
    Vysledek_otevreni Otevrit_soubor();

    enum class Volba_chybejiciho { nic, otevrit_jiny, obnoveno };
    // A list to open that is not on disk: it leaves the recent lists and the user may restore its
    // newest backup (then it is back at its place and `k_otevreni` names it) or open another.
    Volba_chybejiciho Resit_chybejici_seznam();

    // Saves in the given mode; false when the user cancelled or the save failed, true otherwise
    // (also when the user chose not to save).
    bool Ulozit(Rezim_ulozeni rezim);

    // Writes the table as a workbook to `cil` (empty rows removed first; without a remembered sort
    // order the file is sorted by title). False with `posledni_chyba` set on failure.
    bool Zapsat_sesit(const QString& cil);

    // The autosave: the table as it stands now is written over the list's file on a worker
    // thread while the window goes on; the list stays dirty when it changed meanwhile. A failed
    // write asks to retry. False when no save was started (one runs, or the list has no file).
    bool Ulozit_na_pozadi();
    bool Uklada_na_pozadi() const;
    // Until a save on the worker thread has ended (serving its questions); true when one ran.
    bool Pockat_na_ulozeni();

    // Whether the autosave timer may save now.
    bool Smi_automaticky_ulozit(bool zobrazeny_zalohy, bool bezi_stahovani) const;

    // The watched-folder and ignored side files, and the ignored-missing one.
    void Nacist_sledovane_slozky_a_ignorovane();
    void Nacist_ignorovane_neexistujici();

signals:
    void zmenenoZmeneno(bool zmeneno);
    // Around writing the workbook: the main window unfilters the grid before (so every row is
    // written) and filters it again after.
    void predZapisem();
    void poZapisu(Rezim_ulozeni rezim);
    // A save on the worker thread has ended.
    void ulozenoNaPozadi(bool ulozeno);

private:
    QString Zvolit_cil(bool s_dialogem);
    // Empty rows removed and "Y" repaired in the table, then the snapshot to write.
    Snimek_seznamu Snimek_k_zapisu();
    void Spustit_ulozeni_na_pozadi(bool zalohovat);
    void Ulozeno_na_pozadi();
    // After a successful write of the current list.
    void Po_ulozeni();
    // No films and no side-file entries.
    void Vyprazdnit();
    bool Ulozit_vedlejsi_soubory();
    // A side file of this list, with the retry question when it is there but cannot be read.
    QStringList Nacist_vedlejsi(Vedlejsi_soubor druh) const;
    // The list opened or saved last comes first among the recent lists.
    void Na_zacatek_seznamu(const QString& cesta_seznamu);

    Spravce_nastaveni& spravce_nastaveni;
    const Nastaveni_programu& nastaveni;

    // Counts the changes of the table and the side lists: a save on the worker thread clears
    // the dirty flag only when none came while it wrote.
    quint64 verze = 0;
    quint64 verze_ukladana = 0;
    std::atomic<bool> preruseni_ulozeni{false};
    std::unique_ptr<Beh_ulohy> beh_ulozeni;
    Ulozeni_na_pozadi* ukladani = nullptr;  // the runner's current item
};
