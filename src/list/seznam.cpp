/*
 * Seznam is the open film list: it owns the table model, the list's path, the changed flag and
 * three side lists (watched folders, ignored, ignored nonexistent) kept in files beside the
 * workbook. Opening reads the workbook into rows, cleans and repairs them and replaces the table;
 * saving either runs in the foreground with a dialog, backups and retries, or hands a snapshot to
 * a background task. A version counter, bumped by changes to stored columns and to row structure,
 * lets a finished background save tell whether the list changed while it ran. Opening, new lists
 * and foreground saves first wait for a background save to end.
 */
#include "list/seznam.h"

#include "list/oprava_tabulky.h"
#include "list/ulozeni_na_pozadi.h"
#include "list/vedlejsi_soubory.h"
#include "list/xls.h"
#include "list/zalohy.h"
#include "nastaveni/nastaveni_programu.h"
#include "zaklad/beh_ulohy.h"
#include "zaklad/hodiny.h"
#include "zaklad/otazky.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Given to the save dialog as its default extension and file filter.
const QString pripona = QStringLiteral(".xls");
const QString filtr = QStringLiteral("xls|*.xls");

// One entry per side file: its kind, the member holding its entries, and the phrases put into its
// error messages.
struct Popis_vedlejsiho {
    Vedlejsi_soubor druh;
    QStringList Seznam::*polozky;
    QString slozka;   // "pro ...": whose folder could not be created
    QString soubor;   // "s ...": whose file could not be written or deleted
};

// In the order of Vedlejsi_soubor.
const Popis_vedlejsiho vedlejsi[] = {
    {Vedlejsi_soubor::sledovane_slozky, &Seznam::sledovane_slozky, QStringLiteral("pro sledované složky"),
     QStringLiteral("se sledovanými složkami")},
    {Vedlejsi_soubor::ignorovane, &Seznam::ignorovane, QStringLiteral("pro ignorované"), QStringLiteral("s ignorovanými")},
    {Vedlejsi_soubor::ignorovane_neexistujici, &Seznam::ignorovane_neexistujici,
     QStringLiteral("pro ignorované neexistující"), QStringLiteral("s ignorovanými neexistujícími")},
};

}  // namespace

Seznam::Seznam(Spravce_nastaveni& spravce, QObject* rodic) : QObject(rodic), spravce_nastaveni(spravce), nastaveni(*spravce)
{
    const Nastaveni_programu& n = nastaveni;
    // The remembered sort order is applied to every list opened in this run.
    if (n.pamatovat_razeni && n.razeni_sloupec >= 0 && n.razeni_sloupec < pocet_ulozenych_sloupcu)
        tabulka.Nastavit_razeni(Sloupec_c(n.razeni_sloupec), n.razeni != 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The captions name the rating columns, the watched column and the custom columns as set.
    connect(&spravce, &Spravce_nastaveni::zmeneno, this, [this](Spravce_nastaveni::Oblast o) {
        if (o == Spravce_nastaveni::Oblast::sloupce)
            tabulka.Nazvy_sloupcu(nastaveni);
    });
    // verze counts changes; only a comparison of two of its values matters, in Ulozeno_na_pozadi.
    auto zmena = [this] { ++verze; };
    // Only the top-left column of the changed range is checked: a change starting past the stored
    // columns, which the file does not keep, leaves verze alone.
    connect(&tabulka, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& od) {
        if (od.column() < pocet_ulozenych_sloupcu)
            ++verze;
    });
    connect(&tabulka, &QAbstractItemModel::rowsInserted, this, zmena);
    connect(&tabulka, &QAbstractItemModel::rowsRemoved, this, zmena);
    connect(&tabulka, &QAbstractItemModel::modelReset, this, zmena);
    connect(&tabulka, &QAbstractItemModel::layoutChanged, this, zmena);
}

// A save still running writes its file to the end.
Seznam::~Seznam() = default;

// Moves the path to the front of the remembered lists in the settings.
void Seznam::Na_zacatek_seznamu(const QString& cesta_seznamu)
{
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::seznamy,
                             [&](Nastaveni_programu& n) { n.seznamy = Posunout_na_zacatek(n.seznamy, cesta_seznamu); });
}

// A valid row gets its date column stamped with the current time as 14 digits, year to second; -1
// stamps nothing. Each call with stav true bumps verze even when the list is already changed, so a
// background save running now will not clear the flag. The signal fires only when the flag flips.
void Seznam::Prepnout_zmeneno(bool stav, int radek)
{
    if (radek >= 0 && radek < Pocet_filmu())
        tabulka.Nastavit_bunku(radek, Sloupec::date, Ted().toString(QStringLiteral("yyyyMMddhhmmss")));
    if (stav)
        ++verze;
    const bool zmena = zmeneno != stav;
    zmeneno = stav;
    if (zmena)
        emit zmenenoZmeneno(stav);
}

// The file name minus its last four characters, taken as ".xls": "Filmy.xls" gives "Filmy -
// Kinotrax". A list without a file or never saved shows only the program's name.
QString Seznam::Nazev_okna() const
{
    if (cesta.isEmpty() || nikdy_neulozeny)
        return QStringLiteral("Kinotrax");
    const QString jmeno = QFileInfo(cesta).fileName();
    return jmeno.left(qMax(0, jmeno.size() - 4)) + QStringLiteral(" - Kinotrax");
}

// Path and flags stay; callers set those themselves.
void Seznam::Vyprazdnit()
{
    tabulka.Vyprazdnit();
    sledovane_slozky.clear();
    ignorovane.clear();
    ignorovane_neexistujici.clear();
}

// A changed but empty list is dropped without asking; true lets the caller go on.
bool Seznam::Pred_nahrazenim()
{
    if (zmeneno && Pocet_filmu() > 0)
        return Ulozit(Rezim_ulozeni::pred_nahrazenim);
    return true;
}

// Waiting first lets a running save finish and report before the state is reset. The old path is
// kept, but nikdy_neulozeny makes the title plain, the save dialog offer only its folder, and
// background saving refuse.
void Seznam::Novy()
{
    Pockat_na_ulozeni();
    nikdy_neulozeny = true;
    Prepnout_zmeneno(false, -1);
    Vyprazdnit();
}

Seznam::Vysledek_otevreni Seznam::Otevrit_soubor()
{
    Pockat_na_ulozeni();
    // A missing file leaves the current table untouched; Resit_chybejici_seznam deals with that
    // case.
    if (!QFileInfo::exists(k_otevreni))
        return Vysledek_otevreni::chybi;
    Vyprazdnit();

    // The film rows are made as the sheet is read, so a big list is never held twice.
    Radky_ze_sesitu sesit;
    // Reading repeats until it succeeds or the user declines; the reason of the last failure is
    // kept in posledni_chyba.
    while (!xls::Precist(k_otevreni, sesit.Prijemce(), &posledni_chyba)) {
        if (!Zkusit_znovu(QStringLiteral("Otevření seznamu"),
                          QStringLiteral("Nepodařilo se otevřít seznam. Přejete si to zkusit znovu?"))) {
            // The empty table is not the previous list any more: saved under its path (autosave
            // would do it unasked) it would wipe that list out. It is a new list until named.
            nikdy_neulozeny = true;
            Prepnout_zmeneno(false, -1);
            return Vysledek_otevreni::neotevreno;
        }
    }
    posledni_chyba.clear();

    std::vector<Radek_filmu> radky = std::move(sesit.radky);
    // Rows without a title are removed and a watched "Y" turns into "0" before the repair below.
    Odmazat_prazdne_radky_a_udelat_opravu(radky);

    // The path changes only after a successful read.
    cesta = k_otevreni;
    Na_zacatek_seznamu(cesta);
    tabulka.Nazvy_sloupcu(nastaveni);
    nikdy_neulozeny = false;
    Prepnout_zmeneno(false, -1);
    Nacist_ignorovane_neexistujici();

    // Without a remembered order the list stays in its file's order, shown as sorted by title.
    if (!nastaveni.pamatovat_razeni)
        tabulka.Nastavit_razeni(Sloupec::title, Qt::AscendingOrder);
    // Repairs are counted before the table takes the rows; any repair marks the list changed
    // below, so it gets written back in the repaired form.
    const int opraveno = Opravit_bunky(radky);
    tabulka.Nahradit_radky(std::move(radky));
    // With a remembered order the rows are sorted once they are in the table.
    if (nastaveni.pamatovat_razeni)
        tabulka.sort(+tabulka.Razeni_sloupec(), tabulka.Razeni());
    if (opraveno > 0)
        Prepnout_zmeneno(true, -1);
    return Vysledek_otevreni::otevreno;
}

// Used when k_otevreni does not exist. The missing path is dropped from the remembered lists and
// k_otevreni falls to the first one left, or to an empty path when none remains.
Seznam::Volba_chybejiciho Seznam::Resit_chybejici_seznam()
{
    const QString chybejici = k_otevreni;
    const QVector<Zaloha> zalohy = Zalohy_seznamu(chybejici);
    spravce_nastaveni.Zmenit(Spravce_nastaveni::Oblast::seznamy,
                             [&](Nastaveni_programu& n) { n.seznamy = Odebrat_ze_seznamu(n.seznamy, chybejici); });
    k_otevreni = Polozky_seznamu(nastaveni.seznamy).value(0);

    const QString caption = QStringLiteral("Otevření seznamu");
    if (zalohy.isEmpty()) {
        const Odpoved o = otazky().Zeptat_se(
            caption, QStringLiteral("Seznam v daném umístění není (") + chybejici + QStringLiteral("). Přejete si otevřít jiný?"),
            Typ_zpravy::chyba, Tlacitka::ano_ne);
        return o == Odpoved::ano ? Volba_chybejiciho::otevrit_jiny : Volba_chybejiciho::nic;
    }
    // Button 0 is Cancel and the default, 1 restores, 2 opens another; any other result counts as
    // cancel.
    const int volba = otazky().Zobrazit_zpravu(
        caption,
        QStringLiteral("Seznam v daném umístění není (") + chybejici + QStringLiteral(").") + u'\r' +
            QStringLiteral("Byla však nalezena jeho záloha, přejete si jej obnovit či otevřít jiný?"),
        Typ_zpravy::chyba, {QStringLiteral("&Storno"), QStringLiteral("&Obnovit"), QStringLiteral("Otevřít &jiný")}, 0);
    if (volba == 2)
        return Volba_chybejiciho::otevrit_jiny;
    if (volba != 1)
        return Volba_chybejiciho::nic;
    // The first backup listed is copied back to the missing path.
    Zaloha nejnovejsi = zalohy.first();
    nejnovejsi.cesta_seznamu = chybejici;
    QString chyba;
    if (!Obnovit_zalohu(nejnovejsi, &chyba))
        Oznamit(QStringLiteral("Obnova zálohy"),
                QStringLiteral("Nepodařilo se nakopírovat zálohu na původní místo.\rChyba: %1").arg(chyba), Typ_zpravy::chyba);
    // k_otevreni returns to the missing path whether or not the copy succeeded, ready for the next
    // open.
    k_otevreni = chybejici;
    return Volba_chybejiciho::obnoveno;
}

// Without a dialog the current path, possibly empty; an empty result means no target. The dialog's
// default for a saved list is its path without the extension, "/d/Filmy.xls" → "/d/Filmy"; for a
// never-saved list only its folder.
QString Seznam::Zvolit_cil(bool s_dialogem)
{
    if (!s_dialogem)
        return cesta;
    QString vychozi;
    if (!cesta.isEmpty()) {
        const QFileInfo info(cesta);
        vychozi = nikdy_neulozeny ? info.absolutePath() + u'/'
                                  : info.absolutePath() + u'/' + info.fileName().left(qMax(0, info.fileName().size() - 4));
    }
    return Zvolit_soubor_k_ulozeni(vychozi, filtr, pripona, QStringLiteral("Přepis seznamu"),
                                   QStringLiteral("Chcete seznam přepsat?"));
}

// Rows are copied and cleaned only when some row needs it; the cleaned rows replace the table's
// own, so the view loses the same rows the file does.
Snimek_seznamu Seznam::Snimek_k_zapisu()
{
    const auto& radky = tabulka.Radky();
    if (std::any_of(radky.begin(), radky.end(), [](const Radek_filmu& r) {
            return r[Sloupec::title].isEmpty() || r[Sloupec::watched] == u"Y";
        })) {
        std::vector<Radek_filmu> opravene = radky;
        Odmazat_prazdne_radky_a_udelat_opravu(opravene);
        tabulka.Nahradit_radky(std::move(opravene));
    }
    // Without a remembered order the file is kept sorted by title; the view keeps its own order.
    return Vzit_snimek(tabulka, !nastaveni.pamatovat_razeni);
}

bool Seznam::Zapsat_sesit(const QString& cil) { return Zapsat_snimek(cil, Snimek_k_zapisu(), &posledni_chyba); }

void Seznam::Po_ulozeni()
{
    nikdy_neulozeny = false;
    Na_zacatek_seznamu(cesta);
    Ulozit_vedlejsi_soubory();
}

bool Seznam::Uklada_na_pozadi() const { return beh_ulozeni && beh_ulozeni->Bezi(); }

// Autosave never asks for a name, so a list without a file or never saved is not saved in the
// background; false also while another save runs.
bool Seznam::Ulozit_na_pozadi()
{
    if (Uklada_na_pozadi() || cesta.isEmpty() || nikdy_neulozeny)
        return false;
    Spustit_ulozeni_na_pozadi(nastaveni.zalohovat);
    return true;
}

void Seznam::Spustit_ulozeni_na_pozadi(bool zalohovat)
{
    // The task runner is made on first use and reused; its dokonceno signal leads to
    // Ulozeno_na_pozadi.
    if (!beh_ulozeni) {
        Volby_behu volby;
        volby.dokonceni_ms = 0;
        beh_ulozeni = std::make_unique<Beh_ulohy>(preruseni_ulozeni, volby);
        connect(beh_ulozeni.get(), &Beh_ulohy::dokonceno, this, &Seznam::Ulozeno_na_pozadi);
    }
    // Only the snapshot is taken on this thread, between the two signals; poZapisu is emitted
    // before the file is written.
    emit predZapisem();
    Snimek_seznamu snimek = Snimek_k_zapisu();
    emit poZapisu(Rezim_ulozeni::automaticky);
    // Read after the snapshot, so any change its cleanup made to the table counts as saved.
    verze_ukladana = verze;
    // A backup is asked for only when the file exists; ukladani points into the work that
    // beh_ulozeni now owns.
    auto prace = std::make_unique<Ulozeni_na_pozadi>(cesta, zalohovat && QFileInfo::exists(cesta) ? cesta : QString(),
                                                     std::move(snimek));
    ukladani = prace.get();
    beh_ulozeni->Spustit(std::move(prace), 1);
}

void Seznam::Ulozeno_na_pozadi()
{
    // The results are taken before ukladani is cleared.
    const Ulozeni_na_pozadi::Vysledek vysledek = ukladani->Vysledek_ulozeni();
    const QString chyba = ukladani->Chyba();
    ukladani = nullptr;
    switch (vysledek) {
    case Ulozeni_na_pozadi::Vysledek::ulozeno:
        // The flag is cleared only when nothing changed since the snapshot: verze_ukladana 7 and
        // an edit during the save (verze 8) leave the list changed.
        if (verze == verze_ukladana)
            Prepnout_zmeneno(false, -1);
        Po_ulozeni();
        break;
    case Ulozeni_na_pozadi::Vysledek::bez_zalohy: break;  // the user gave up: nothing was written
    case Ulozeni_na_pozadi::Vysledek::nezapsano:
        posledni_chyba = chyba;
        if (Zkusit_znovu(QStringLiteral("Uložení seznamu"),
                         QStringLiteral("Nepodařilo se uložit seznam. Přejete si to zkusit znovu?"))) {
            Spustit_ulozeni_na_pozadi(false);  // the backup is made already
            // Returning here leaves ulozenoNaPozadi to the end of the retried save, so it is
            // emitted once per outcome.
            return;
        }
        break;
    }
    emit ulozenoNaPozadi(vysledek == Ulozeni_na_pozadi::Vysledek::ulozeno);
}

// Returns whether a save was running. The event loop runs without user input until it ends; a
// retry started by Ulozeno_na_pozadi keeps it waiting.
bool Seznam::Pockat_na_ulozeni()
{
    if (!Uklada_na_pozadi())
        return false;
    while (Uklada_na_pozadi())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return true;
}

// False means cancelled or not written; true means written or deliberately left unsaved.
bool Seznam::Ulozit(Rezim_ulozeni rezim)
{
    // The autosave running now may have saved everything already.
    if (Pockat_na_ulozeni() && !zmeneno && rezim != Rezim_ulozeni::s_dialogem)
        return true;
    bool s_dialogem = rezim == Rezim_ulozeni::s_dialogem;
    // Before replacing or closing, the user is asked unless saving on close is allowed and the
    // list has been saved before; No returns true without writing, Cancel false.
    if (rezim == Rezim_ulozeni::pred_nahrazenim || rezim == Rezim_ulozeni::pri_zavreni) {
        if (!nastaveni.automaticky_ulozit_pri_zavreni || nikdy_neulozeny) {
            const Odpoved o = otazky().Zeptat_se(QStringLiteral("Uložení seznamu"), QStringLiteral("Chcete uložit seznam filmů?"),
                                                 Typ_zpravy::varovani, Tlacitka::ano_ne_zrusit);
            if (o == Odpoved::zrusit)
                return false;
            if (o == Odpoved::ne)
                return true;
            s_dialogem = true;
        }
    }
    if (!s_dialogem && cesta.isEmpty())
        s_dialogem = true;  // a list without a file can only be saved under a chosen name

    QStringList zalohovane;
    for (;;) {
        // With a dialog in use, each retry asks for the target again.
        const QString cil = Zvolit_cil(s_dialogem);
        if (cil.isEmpty())
            return false;
        // The backup keeps the previous saved state: once per save however often it is retried
        // (each backup prunes the oldest), and also of another list this one is saved over. A
        // file that cannot be backed up is not saved over.
        if (nastaveni.zalohovat) {
            // Both the current file (if saved before) and the chosen target are backed up; e.g.
            // saving A.xls as an existing B.xls backs up both. zalohovane keeps a retry from
            // backing up a file twice.
            for (const QString& stary : {nikdy_neulozeny ? QString() : cesta, cil}) {
                if (stary.isEmpty() || zalohovane.contains(stary) || !QFileInfo::exists(stary))
                    continue;
                if (!Vytvorit_zalohu(stary))
                    return false;
                Prorezat_zalohy(stary);
                zalohovane << stary;
            }
        }
        emit predZapisem();
        const bool zapsano = Zapsat_sesit(cil);
        if (zapsano) {
            // On close no poZapisu is emitted.
            if (rezim != Rezim_ulozeni::pri_zavreni)
                emit poZapisu(rezim);
            // The flag is cleared before cesta moves to the target, and Po_ulozeni then writes the
            // side files beside the new path.
            Prepnout_zmeneno(false, -1);
            cesta = cil;
            Po_ulozeni();
            return true;
        }
        if (rezim != Rezim_ulozeni::pri_zavreni)
            emit poZapisu(rezim);
        if (!Zkusit_znovu(QStringLiteral("Uložení seznamu"),
                          QStringLiteral("Nepodařilo se uložit seznam. Přejete si to zkusit znovu?")))
            return false;
    }
}

// An empty list deletes its file; a failure the user does not retry skips just that side file,
// while declining to retry a folder skips all the remaining ones. Every path returns true.
bool Seznam::Ulozit_vedlejsi_soubory()
{
    for (const Popis_vedlejsiho& p : vedlejsi) {
        const QString soubor = Cesta_vedlejsiho_souboru(p.druh, cesta);
        const QStringList& polozky = this->*p.polozky;
        if (polozky.isEmpty()) {
            while (QFileInfo::exists(soubor) && !QFile::remove(soubor))
                if (!Zkusit_znovu(QStringLiteral("Smazání souboru"),
                                  QStringLiteral("Nepodařilo se smazat soubor %1. Přejete si to zkusit znovu?").arg(p.soubor)))
                    break;
            continue;
        }
        while (!QDir().mkpath(QFileInfo(soubor).absolutePath()))
            if (!Zkusit_znovu(QStringLiteral("Vytvoření složky"),
                              QStringLiteral("Nepodařilo se vytvořit složku %1. Přejete si to zkusit znovu?").arg(p.slozka)))
                return true;  // the workbook is written; the rest of the side files wait for the next save
        while (!Zapsat_vedlejsi_soubor(soubor, polozky))
            if (!Zkusit_znovu(QStringLiteral("Uložení souboru"),
                              QStringLiteral("Nepodařilo se uložit soubor %1. Přejete si to zkusit znovu?").arg(p.soubor)))
                break;
    }
    return true;
}

// Autosave needs changes, a file saved before, at least one film, and neither the backups view nor
// a download running.
bool Seznam::Smi_automaticky_ulozit(bool zobrazeny_zalohy, bool bezi_stahovani) const
{
    return zmeneno && !nikdy_neulozeny && Pocet_filmu() > 0 && !zobrazeny_zalohy && !bezi_stahovani;
}

QStringList Seznam::Nacist_vedlejsi(Vedlejsi_soubor druh) const
{
    // vedlejsi is indexed by the enum's value, which is why its entries follow the order of
    // Vedlejsi_soubor.
    const Popis_vedlejsiho& p = vedlejsi[int(druh)];
    const QString soubor = Cesta_vedlejsiho_souboru(druh, cesta);
    for (;;) {
        bool chyba = false;
        // Declining a retry returns whatever the failed read gave.
        QStringList polozky = Nacist_vedlejsi_soubor(soubor, &chyba);
        if (!chyba || !Zkusit_znovu(QStringLiteral("Načtení souboru"),
                                    QStringLiteral("Nepodařilo se načíst soubor %1. Přejete si to zkusit znovu?").arg(p.soubor)))
            return polozky;
    }
}

void Seznam::Nacist_sledovane_slozky_a_ignorovane()
{
    sledovane_slozky = Nacist_vedlejsi(Vedlejsi_soubor::sledovane_slozky);
    ignorovane = Nacist_vedlejsi(Vedlejsi_soubor::ignorovane);
}

void Seznam::Nacist_ignorovane_neexistujici()
{
    ignorovane_neexistujici = Nacist_vedlejsi(Vedlejsi_soubor::ignorovane_neexistujici);
}
