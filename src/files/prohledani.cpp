/*
 * Searches the watched folders for videos that the list does not hold yet. The constructor gathers
 * the ignored paths and the lower-cased path of every list entry. Prohledat_slozku lists each
 * folder once, deals with its files and then recurses into its subfolders. Each candidate goes
 * through Preskocit, which checks it against the ignored paths (as written), the list paths and
 * the items already found (lower-cased). Pridat then adds the item, or records a path that cannot
 * be stored in nelze_pridat.
 */
#include "files/prohledani.h"

#include "files/soubory_filmu.h"
#include "list/seznam.h"
#include "platforma/pripojna_mista.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

QString Bez_oddelovace(const QString& slozka)
{
    // Only a trailing separator is dropped, and "/" itself stays. List entries such as ".../BDMV/"
    // thus match the found ".../BDMV".
    return slozka.endsWith(Oddelovac_cesty()) && slozka.size() > 1 ? slozka.chopped(1) : slozka;
}

}  // namespace

Prohledani::Prohledani(const Seznam& seznam)
    : ignorovane(seznam.ignorovane.cbegin(), seznam.ignorovane.cend())
{
    const Tabulka_filmu& t = seznam.tabulka;
    for (int r = 0; r < seznam.Pocet_filmu(); ++r)
        for (const Zaznam_souboru& z : Zaznamy_souboru(t.Bunka(r, Sloupec::files)))
            soubory_seznamu.insert(Bez_oddelovace(z.cesta).toLower());
}

bool Prohledani::Preskocit(const QString& polozka)
{
    // Ignored paths compare as written, with letter case.
    if (ignorovane.contains(polozka))
        return true;
    const QString klic = polozka.toLower();
    return nalezene_cesty.contains(klic) || soubory_seznamu.contains(klic);
}

void Prohledani::Pridat(Nalezena_polozka&& p)
{
    const QString cesta = p.Cesta();
    if (!Lze_ulozit_cestu(cesta)) {
        // Each path appears only once in nelze_pridat. Such a path does not enter nalezene_cesty,
        // so it is checked again when met again.
        if (!vysledek.nelze_pridat.contains(cesta))
            vysledek.nelze_pridat << cesta;
        return;
    }
    // Later files of the same item are skipped by this, e.g. the other .m2ts files of one disc.
    nalezene_cesty.insert(cesta.toLower());
    vysledek.nalezene.push_back(std::move(p));
}

void Prohledani::Prohledat_slozku(const QString& slozka)
{
    const QChar oddelovac = Oddelovac_cesty();
    const QString cesta = slozka.endsWith(oddelovac) ? slozka : slozka + oddelovac;
    const QString bez_oddelovace = cesta.chopped(1);
    const QString jmeno_slozky = Vzit_nazev_ze_slozky(cesta);
    // qMax keeps "/" for a folder right below the root: "/Film/" gives "/".
    const QString nad = bez_oddelovace.left(qMax(1, bez_oddelovace.lastIndexOf(oddelovac)));
    const bool v_bdmv = Vzit_nazev_ze_slozky(nad).startsWith(QLatin1String("BDMV"));

    // One listing: the files are dealt with as they come, the subfolders after them.
    QStringList podslozky;
    QDirIterator i(cesta, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    while (i.hasNext()) {
        i.next();
        const QFileInfo info = i.fileInfo();
        const QString nazev = info.fileName();
        if (info.isDir()) {
            // A link to a folder may lead back up the tree, or show the same film under a second path.
            if (!info.isSymLink())
                podslozky << nazev;
            continue;
        }
        if (Je_vynechany_ifo(nazev) || !Ma_video_koncovku(nazev))
            continue;
        // Inside a folder below BDMV, every file stands for the BDMV folder itself.
        const QString polozka = v_bdmv ? nad : cesta + nazev;
        if (Preskocit(polozka))
            continue;
        const QString velke = nazev.toUpper();
        if (velke == u"VIDEO_TS.IFO") {
            // A VIDEO_TS folder takes the name of its parent; otherwise the IFO's own folder names
            // the film.
            const QString film = jmeno_slozky.toUpper() == u"VIDEO_TS" ? Vzit_nazev_ze_slozky(nad) : jmeno_slozky;
            Pridat({film, QString(), bez_oddelovace});
        } else if (v_bdmv && velke.endsWith(u".M2TS") && jmeno_slozky.toUpper() == u"STREAM") {
            Pridat({Nazev_bluray(nad), QString(), nad});
        } else {
            const qsizetype tecka = nazev.lastIndexOf(u'.');
            Pridat({nazev.left(tecka), nazev.mid(tecka), cesta});
        }
    }
    // Subfolders are searched depth-first after the whole listing, each unless its path is
    // ignored.
    for (const QString& p : podslozky)
        if (!ignorovane.contains(cesta + p))
            Prohledat_slozku(cesta + p);
}

Vysledek_prohledani Prohledat_sledovane_slozky(const Seznam& seznam, Disky& disky)
{
    Prohledani p(seznam);
    for (const QString& slozka : seznam.sledovane_slozky)
        if (!seznam.ignorovane.contains(slozka) && disky.Dostupny(slozka) && QFileInfo(slozka).isDir())
            p.Prohledat_slozku(slozka);
    return std::move(p.vysledek);
}
