/*
 * Runs the kopirovat command. It parses the filter options together with --sablona and --format,
 * and loads the template. It then opens the list, keeps the rows that pass the filters and prints
 * the clipboard content in the chosen format. Bad arguments go through Spatne_argumenty, and a
 * template or list that fails to load gives 1.
 */
#include "cli/kopirovani.h"

#include "cli/otevreni_seznamu.h"
#include "cli/prikazy.h"
#include "cli/volby_filtru.h"
#include "output/kopirovani.h"
#include "output/sablony.h"

int Kopirovat(const QStringList& a, QTextStream& out, QTextStream& err)
{
    const QString sablona_volba = QStringLiteral("--sablona"), format_volba = QStringLiteral("--format");
    QString chyba;
    // An empty result means bad arguments, and chyba holds the reason.
    const auto volby = Cist_volby_filtru(a, {.s_hodnotou = {sablona_volba, format_volba}, .prepinace = {}}, chyba);
    if (!volby)
        return Spatne_argumenty(a[0], chyba, err);
    // The format defaults to text. Any value other than text, html or rtf is refused.
    const QString format = volby->vlastni.value(format_volba, QStringLiteral("text"));
    if (format != u"text" && format != u"html" && format != u"rtf")
        return Spatne_argumenty(a[0], QStringLiteral("špatná hodnota volby --format: ") + format, err);
    // Whether --sablona was given is checked apart from its value, so an empty name still counts
    // as named and goes through the name check.
    const bool pojmenovana = volby->vlastni.contains(sablona_volba);
    QString nazev = volby->vlastni.value(sablona_volba);
    if (pojmenovana && !Lze_pojmenovat_sablonu(nazev))
        return Spatne_argumenty(a[0], QStringLiteral("špatný název šablony: ") + nazev, err);

    Spravce_nastaveni nastaveni(Nacist_nastaveni_programu());
    // A named pair must be there; the setting's pair falls back to the default one, as at start.
    Sablona_schranky sablona;
    if (pojmenovana) {
        const auto s = Nacist_sablonu(nazev, &chyba);
        if (!s) {
            err << "kinotrax-cli: šablonu " << nazev << " nelze načíst: " << chyba << Qt::endl;
            return 1;
        }
        sablona = *s;
    } else {
        nazev = nastaveni->sablona;
        // This is not an error: a missing or broken template from the settings becomes the default
        // one.
        sablona = Sablona_nebo_vychozi(nazev);
    }
    const auto seznam = Otevrit(volby->cesta, nastaveni, err);
    if (!seznam)
        return 1;
    // Radky_ke_kopirovani gets both the table and the rows that passed the filters, so both decide
    // what is copied.
    const std::vector<int> radky =
        Radky_ke_kopirovani(seznam->tabulka, Radky_po_filtru(*seznam, *volby, *nastaveni));
    const Obsah_schranky obsah = Obsah_pro_schranku(Zkopirovat_filmy(sablona, seznam->tabulka, radky));
    if (format == u"rtf")
        out << QString::fromLatin1(obsah.rtf);
    else
        out << (format == u"html" ? obsah.html : obsah.text);
    // Flushing before returning keeps any output from being lost when the command ends.
    out.flush();
    return 0;
}
