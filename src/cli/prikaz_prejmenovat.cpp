/*
 * Implements the prejmenovat verb. Precist parses the arguments into Argumenty, and Prejmenovat
 * lays them over the rename options taken from the program settings. It checks the names and the
 * keep expression before the list is opened. Then it renames each marked film, or every film when
 * none is marked, printing each move as it succeeds or fails. The list is saved only when some
 * film's record changed and the run was not dry.
 */
#include "cli/prikaz_prejmenovat.h"

#include "cli/otevreni_seznamu.h"
#include "cli/prikazy.h"
#include "files/mediainfo.h"
#include "files/operace_souboru.h"
#include "files/tprejmenovavani.h"
#include "nastaveni/spravce_nastaveni.h"

#include <optional>

namespace {

// sablona and ponechat stay empty when their option is absent; podle_nazvu is 0 for the title and
// 1 for the original title.
struct Argumenty {
    QString seznam;
    std::optional<QString> sablona, ponechat;
    int podle_nazvu = 0;
    bool slozky = false, nasucho = false;
};

// The reason when the arguments are wrong.
std::optional<QString> Precist(const QStringList& a, Argumenty& v)
{
    // Options may come in any order and a repeated option overwrites the earlier value; the single
    // non-option argument is the list path, and a second one is rejected as unknown.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& volba = a[i];
        if (volba == u"--slozky") {
            v.slozky = true;
        } else if (volba == u"--nasucho") {
            v.nasucho = true;
        } else if (volba == u"--sablona" || volba == u"--ponechat" || volba == u"--podle") {
            if (i + 1 >= a.size())
                return QStringLiteral("volba %1 potřebuje hodnotu").arg(volba);
            const QString& hodnota = a[++i];
            if (volba == u"--sablona")
                v.sablona = hodnota;
            else if (volba == u"--ponechat")
                v.ponechat = hodnota;
            else if (hodnota == u"originalniho" || hodnota == u"nazvu")
                v.podle_nazvu = hodnota == u"originalniho" ? 1 : 0;
            else
                return QStringLiteral("špatná hodnota volby --podle: %1 (nazvu nebo originalniho)").arg(hodnota);
        } else if (volba.startsWith(u"--") || !v.seznam.isEmpty()) {
            return QStringLiteral("neznámý argument ") + volba;
        } else {
            v.seznam = volba;
        }
    }
    if (v.seznam.isEmpty())
        return QStringLiteral("chybí seznam");
    // --sablona is required, but an empty value passes here.
    if (!v.sablona)
        return QStringLiteral("chybí --sablona");
    return std::nullopt;
}

}  // namespace

int Prejmenovat(const QStringList& a, QTextStream& out, QTextStream& err)
{
    const QString prikaz = QStringLiteral("prejmenovat");
    Argumenty arg;
    if (const auto chyba = Precist(a, arg))
        return Spatne_argumenty(prikaz, *chyba, err);

    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    Volby_prejmenovani volby = Volby_z_nastaveni(*nastaveni);
    volby.udaje = *arg.sablona;
    volby.podle_nazvu = arg.podle_nazvu;
    volby.prejmenovat_slozku = arg.slozky;
    if (arg.ponechat)
        volby.ponechat = QRegularExpression(*arg.ponechat);
    // The template and the two replacement strings from the settings are all checked, so a
    // forbidden character in the settings also stops the verb with exit 2.
    for (const QString& text : {volby.udaje, volby.nahradit_dvojtecku, volby.nahradit_lomitko})
        if (!Lze_pouzit_v_nazvu(text))
            return Spatne_argumenty(prikaz, QStringLiteral("Název souboru nemůže obsahovat tyto znaky: ") +
                                                zakazane_znaky_nazvu,
                                    err);
    // Checks the keep pattern whether it came from --ponechat or from the settings.
    if (const auto chyba = Chyba_vyrazu(volby.ponechat.pattern()))
        return Spatne_argumenty(prikaz, *chyba, err);
    // MediaInfo is needed only when the template has text to fill in; an empty template skips
    // loading it, so a missing library is not an error then.
    if (!volby.udaje.isEmpty() && !Nacist_mediainfo()) {
        err << "kinotrax-cli prejmenovat: knihovnu MediaInfo (libmediainfo) nelze načíst" << Qt::endl;
        return 1;
    }

    const auto seznam = Otevrit(arg.seznam, nastaveni, err);
    if (!seznam)
        return 1;
    // Starts from an unchanged list after opening; whether to save is decided by zmeneno below.
    seznam->Prepnout_zmeneno(false, -1);
    // The dry run swaps in a disk that only pretends the moves, while the rest of the loop stays
    // the same.
    const std::unique_ptr<Disk_prejmenovani> disk = arg.nasucho ? Disk_nanecisto() : Skutecny_disk();
    bool zmeneno = false, selhalo = false;
    for (const int radek : Oznacene_nebo_vsechny_filmy(*seznam)) {
        const Prejmenovani_filmu v = Prejmenovat_film(Vzit_film(*seznam, radek), volby, *disk, Prijmout_navrh);
        for (const Presun& p : v.presuny) {
            if (p.povedl)
                out << p.z << " → " << p.na << Qt::endl;
            else
                err << "kinotrax-cli prejmenovat: nelze přejmenovat " << p.z << " → " << p.na << Qt::endl;
            // One failed move makes the exit code 1, yet the remaining films are still processed
            // and the changed list is still saved.
            selhalo = selhalo || !p.povedl;
        }
        // The dry run keeps the list in step too, so that later films are looked for where the
        // pretended moves put them; it is never saved.
        zmeneno = Zapsat_film(*seznam, radek, v) || zmeneno;
    }
    if (zmeneno && !arg.nasucho && !Ulozit(*seznam, err))
        return 1;
    return selhalo ? 1 : 0;
}
