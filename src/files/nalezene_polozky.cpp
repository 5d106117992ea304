/*
 * Does on disk what the found-files dialog asks for a found item: it checks typed names, renames
 * items and moves them, then updates the item's fields. An ordinary file is `slozka` (ending in a
 * separator) + `nazev` + `pripona`. A disc whose `slozka` ends in BDMV or VIDEO_TS is renamed and
 * moved as the folder above it, and `slozka` is then rebuilt under the new place.
 */
#include "files/nalezene_polozky.h"

#include "files/soubory_filmu.h"
#include "platforma/presun_slozky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString zakazane = QStringLiteral("#%&*/:<>?\\{|}");

bool Je_bluray(const Nalezena_polozka& p) { return p.slozka.endsWith(QLatin1String("BDMV")); }
bool Je_ve_video_ts(const Nalezena_polozka& p) { return p.slozka.endsWith(QLatin1String("VIDEO_TS")); }

// A disc's folder in the row after its film folder became `film`.
QString Slozka_disku(const Nalezena_polozka& p, const QString& film)
{
    const QChar o = Oddelovac_cesty();
    if (Je_bluray(p))
        return film + o + QStringLiteral("BDMV");
    // A disc folder that is neither BDMV nor VIDEO_TS is itself the film folder.
    return Je_ve_video_ts(p) ? film + o + QStringLiteral("VIDEO_TS") : film;
}

QString Nadrazena(const QString& cesta) { return cesta.left(cesta.lastIndexOf(Oddelovac_cesty())); }

}  // namespace

// A null QChar counts as forbidden, as does each listed character.
bool Je_zakazany_znak(QChar znak) { return znak.isNull() || zakazane.contains(znak); }

QString Odstranit_zakazane_znaky(const QString& nazev)
{
    QString v = nazev;
    v.removeIf(Je_zakazany_znak);
    return v;
}

QString Slozka_filmu(const Nalezena_polozka& p)
{
    // An ordinary file's `slozka` ends in a separator, which is dropped here.
    if (!p.Disk())
        return p.slozka.chopped(1);
    return Je_bluray(p) || Je_ve_video_ts(p) ? Nadrazena(p.slozka) : p.slozka;
}

bool Prejmenovat_polozku(Nalezena_polozka& p, const QString& novy_nazev)
{
    // Rejects a name that the filter would change, as well as "." and "..". The item is left as it
    // was.
    if (novy_nazev.isEmpty() || novy_nazev != Odstranit_zakazane_znaky(novy_nazev) || novy_nazev == u"." ||
        novy_nazev == u"..")
        return false;
    if (!p.Disk()) {
        const QString cil = p.slozka + novy_nazev + p.pripona;
        // The target must not exist yet. On any failure `p` keeps its old name.
        if (QFileInfo::exists(cil) || !QFile::rename(p.Cesta(), cil))
            return false;
        p.nazev = novy_nazev;
        return true;
    }
    const QString film = Slozka_filmu(p);
    const QString cil = Nadrazena(film) + Oddelovac_cesty() + novy_nazev;
    // Example: for `slozka` "/F/Film/BDMV" and the name "Nový", "/F/Film" is renamed to "/F/Nový".
    if (QFileInfo::exists(cil) || !QDir().rename(film, cil))
        return false;
    // The rebuilt `slozka` is "/F/Nový/BDMV", which keeps the disc's inner folder.
    p.slozka = Slozka_disku(p, cil);
    p.nazev = novy_nazev;
    return true;
}

bool Presunout_polozku(Nalezena_polozka& p, const QString& slozka)
{
    QString kam = slozka;
    // Trailing separators are dropped, but a one-character path such as a root "/" is kept.
    while (kam.size() > 1 && kam.endsWith(Oddelovac_cesty()))
        kam.chop(1);
    if (!QFileInfo(kam).isDir())
        return false;
    if (!p.Disk()) {
        const QString cil = kam + Oddelovac_cesty() + p.nazev + p.pripona;
        if (QFileInfo::exists(cil) || !QFile::rename(p.Cesta(), cil))
            return false;
        p.slozka = kam + Oddelovac_cesty();
        return true;
    }
    // The disc's film folder is named after the item's listed name, with forbidden characters
    // removed.
    const QString cil = kam + Oddelovac_cesty() + Odstranit_zakazane_znaky(p.nazev);
    if (!Presunout_slozku(Slozka_filmu(p), cil))
        return false;
    // `slozka` is updated only after the folder has moved.
    p.slozka = Slozka_disku(p, cil);
    return true;
}
