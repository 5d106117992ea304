/*
 * Runs the export verb. Otevrit_vybrane opens the list and its filtered rows. The data folder's
 * print template and the extra data then build the print page for those films. The page is written
 * as UTF-8 HTML to the single positional path. Only when --pdf was given is that written HTML file
 * then printed to PDF. The exit code is 0 on success, 1 when either file cannot be written, or
 * whatever non-zero code Otevrit_vybrane returned.
 */
#include "cli/prikaz_export.h"

#include "cli/prikazy.h"
#include "cli/volby_filtru.h"
#include "files/mediainfo.h"
#include "output/stranka_tisku.h"
#include "output/tisk_pdf.h"
#include "platforma/zapis_souboru.h"

int Exportovat(const QStringList& a, QTextStream&, QTextStream& err)
{
    const QString pdf_volba = QStringLiteral("--pdf");
    const QString bez_obrazku = QStringLiteral("--bez-obrazku"), bez_hercu = QStringLiteral("--bez-hercu"),
                  bez_obsahu = QStringLiteral("--bez-obsahu"), bez_strankovani = QStringLiteral("--bez-strankovani"),
                  originalni_nazev = QStringLiteral("--originalni-nazev");
    const Vybrane_filmy vybrane = Otevrit_vybrane(
        a, err,
        {.s_hodnotou = {pdf_volba},
         .prepinace = {bez_obrazku, bez_hercu, bez_obsahu, bez_strankovani, originalni_nazev},
         .argumentu = 1});
    if (vybrane.kod)
        return vybrane.kod;
    const QMap<QString, QString>& v = vybrane.volby.vlastni;
    // Each --bez-* switch turns its part off and --originalni-nazev turns one on; e.g. only
    // --bez-hercu gives {true, false, true, true, false}.
    const Volby_tisku volby{!v.contains(bez_obrazku), !v.contains(bez_hercu), !v.contains(bez_obsahu),
                            !v.contains(bez_strankovani), v.contains(originalni_nazev)};
    // Without the library the technical placeholders stay empty, as for missing files.
    Nacist_mediainfo();
    std::vector<Radek_filmu> filmy;
    filmy.reserve(vybrane.radky.size());
    // The films are copied in the order of vybrane.radky, which is the order they appear on the
    // page.
    for (int r : vybrane.radky)
        filmy.push_back(vybrane.seznam->tabulka.Radek(r));
    const QString stranka = Vytvorit_stranku_tisku(Rozdelit_sablonu_tisku(Pripravit_sablonu_tisku()),
                                                   Nacist_dalsi_udaje(), volby, filmy);
    // The one further argument requested above (argumentu = 1) is the HTML path.
    const QString htm = vybrane.volby.dalsi[0];
    if (!Zapsat_cely_soubor(htm, stranka.toUtf8())) {
        err << "kinotrax-cli export: soubor " << htm << " nelze zapsat" << Qt::endl;
        return 1;
    }
    // The PDF is printed from the HTML file just written, so a failed HTML write returns before
    // any PDF is attempted; the header and footer are derived from the list path.
    if (v.contains(pdf_volba) && !Ulozit_pdf(htm, v[pdf_volba], Vychozi_zahlavi_zapati(vybrane.volby.cesta))) {
        err << "kinotrax-cli export: soubor " << v[pdf_volba] << " nelze vytisknout" << Qt::endl;
        return 1;
    }
    return 0;
}
