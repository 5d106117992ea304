/*
 * Renames one film's files by running Prejmenovani over its entries against a Disk_prejmenovani.
 * Skutecny moves items on the real disk, while Nanecisto only records pretended moves and maps
 * every later query back through them, so a dry run sees the state the earlier moves would leave.
 * Provest walks the entries in order: a DVD entry renames the folder of its VIDEO_TS, a BDMV entry
 * the folder holding BDMV, and any other file optionally its folder, then the file alone or with
 * its siblings. Every attempted move passes through Presunout into vysledek.presuny. An entry's
 * path changes only after its move succeeds, and the per-entry flags in hotovo keep siblings
 * renamed as a group from being handled again.
 */
#include "files/prejmenovani.h"

#include "files/media.h"
#include "platforma/cesty.h"
#include "platforma/pripojna_mista.h"
#include "platforma/presun_slozky.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

// Lower case only; each extension is appended to the video's stem after its dot, so a file named
// ".SRT" is found only where the file system ignores letter case.
const QStringList titulkove_koncovky = {QStringLiteral("ass"), QStringLiteral("idx"), QStringLiteral("sbt"),
                                        QStringLiteral("smi"), QStringLiteral("srt"), QStringLiteral("sub"),
                                        QStringLiteral("ssa")};

namespace {

QString Nazev(const QString& cesta) { return QFileInfo(cesta).fileName(); }
QString Rodic(const QString& cesta) { return QFileInfo(cesta).path(); }

QString Spojit(const QString& slozka, const QString& nazev)
{
    // For a root such as "/", this gives "/name" rather than "//name".
    return slozka.endsWith(Oddelovac_cesty()) ? slozka + nazev : slozka + Oddelovac_cesty() + nazev;
}

// `cesta` is `slozka` or lies somewhere below it.
bool Pod(const QString& cesta, const QString& slozka)
{
    // The added separator keeps "/a/bc" from counting as below "/a/b".
    return cesta == slozka || cesta.startsWith(slozka.endsWith(Oddelovac_cesty()) ? slozka : slozka + Oddelovac_cesty());
}

// The extension with its dot, "" when the name has none.
QString Koncovka(const QString& nazev)
{
    // The last dot counts, so "a.b.mkv" gives ".mkv".
    const qsizetype tecka = nazev.lastIndexOf(u'.');
    return tecka < 0 ? QString() : nazev.mid(tecka);
}

class Skutecny : public Disk_prejmenovani {
public:
    bool Je_soubor(const QString& cesta) const override { return QFileInfo(cesta).isFile(); }
    bool Je_slozka(const QString& cesta) const override { return QFileInfo(cesta).isDir(); }
    bool Je_koren(const QString& slozka) const override
    {
        // The drive list is built on the first root query and reused afterwards; it is mutable
        // because Je_koren is const.
        if (!disky)
            disky.emplace();
        return QFileInfo(slozka).isRoot() || disky->Koren_disku(slozka) == slozka;
    }
    // QFile::rename refuses a taken name; a change of letter case on a file system that ignores
    // it takes a way of its own.
    bool Presunout_soubor(const QString& z, const QString& na) override
    {
        return Ta_sama_polozka(z, na) ? Zmenit_zapis_nazvu(z, na) : QFile::rename(z, na);
    }
    bool Presunout_slozku(const QString& z, const QString& na) override { return ::Presunout_slozku(z, na); }

private:
    // Empty until Je_koren first needs it.
    mutable std::optional<Disky> disky;
};

// Replays moves only in its own list: queries about a path first undo the pretended moves, then
// ask the real disk.
class Nanecisto : public Disk_prejmenovani {
public:
    bool Je_soubor(const QString& cesta) const override
    {
        const auto c = Skutecna(cesta);
        return c && disk.Je_soubor(*c);
    }
    bool Je_slozka(const QString& cesta) const override
    {
        const auto c = Skutecna(cesta);
        return c && disk.Je_slozka(*c);
    }
    QString Cesta_na_disku(const QString& cesta) const override { return Skutecna(cesta).value_or(QString()); }
    bool Je_koren(const QString& slozka) const override
    {
        const auto c = Skutecna(slozka);
        return c && disk.Je_koren(*c);
    }
    bool Presunout_soubor(const QString& z, const QString& na) override { return Predstirat(z, na, false); }
    bool Presunout_slozku(const QString& z, const QString& na) override { return Predstirat(z, na, true); }

private:
    // The real place of what the pretended moves put at `cesta`; none when they took it away.
    std::optional<QString> Skutecna(QString cesta) const
    {
        // The moves are undone from the latest one back. A path at or below a move's target is
        // rewritten to the source's prefix. A path at or below a source that was moved away, and
        // that no later move filled again, no longer exists. Example: after "/f/A"→"/f/B", a query
        // for "/f/B/x.mkv" becomes "/f/A/x.mkv", and one for "/f/A/x.mkv" gives nullopt.
        for (auto p = presuny.rbegin(); p != presuny.rend(); ++p) {
            if (Pod(cesta, p->na))
                cesta = p->z + cesta.mid(p->na.size());
            else if (Pod(cesta, p->z))
                return std::nullopt;
        }
        return cesta;
    }
    bool Predstirat(const QString& z, const QString& na, bool slozka)
    {
        const auto cil = Skutecna(na), zdroj = Skutecna(z);
        // A change of letter case on a file system that ignores it finds the item itself there;
        // another hard link to it under another name stays a taken name.
        const bool volno = !cil || !QFileInfo::exists(*cil) ||
                           (zdroj && Nazev(*zdroj).compare(Nazev(*cil), Qt::CaseInsensitive) == 0 && Ta_sama_polozka(*zdroj, *cil));
        // The source is checked through the pretended view, so an item that an earlier pretended
        // move took away cannot be moved again.
        if (!volno || !(slozka ? Je_slozka(z) : Je_soubor(z)))
            return false;
        // Kept in order, because Skutecna depends on that order.
        presuny.push_back({z, na, true});
        return true;
    }

    Skutecny disk;
    std::vector<Presun> presuny;
};

// The renaming of one film, entry by entry.
class Prejmenovani {
public:
    // The base name is computed once for the whole film. film.ignorovano is read at each entry's
    // index, so it needs one flag per entry.
    Prejmenovani(const Film_k_prejmenovani& f, const Volby_prejmenovani& v, Disk_prejmenovani& d, const Vyber_casti& vy)
        : film(f), volby(v), disk(d), vyber(vy), zaklad(Zakladni_nazev_filmu(f.udaje, v)),
          hotovo(f.zaznamy.size(), false)
    {
        vysledek.zaznamy = f.zaznamy;
    }

    Prejmenovani_filmu Provest()
    {
        // With no base name, the result keeps the entries as they were, with hotovo false and no
        // moves.
        if (zaklad.isEmpty())
            return vysledek;
        auto& zaznamy = vysledek.zaznamy;
        // Once Přerušit sets prerusit, the loop stops after the current entry, and the later
        // entries are left untouched.
        for (size_t i = 0; i < zaznamy.size() && !vysledek.prerusit; ++i) {
            if (hotovo[i] || film.ignorovano[i])
                continue;
            // This is a copy, because renaming a folder rewrites the paths in zaznamy, this
            // entry's included.
            const QString cesta = zaznamy[i].cesta;
            if (cesta.endsWith(QLatin1String("VIDEO_TS.IFO"))) {
                if (!disk.Je_soubor(cesta))
                    continue;
                // Example: "/f/Film/VIDEO_TS/VIDEO_TS.IFO" renames "/f/Film"; an IFO lying outside
                // a VIDEO_TS folder renames its own folder.
                QString slozka = Rodic(cesta);
                if (Nazev(slozka) == u"VIDEO_TS")
                    slozka = Rodic(slozka);
                Prejmenovat_slozku(slozka);
            } else if (Vzit_nazev_ze_slozky(cesta).startsWith(QLatin1String("BDMV"))) {
                if (!disk.Je_slozka(cesta))
                    continue;
                // The folder holding BDMV, also when the entry ends with a separator.
                Prejmenovat_slozku(Rodic(cesta.endsWith(Oddelovac_cesty()) ? cesta.chopped(1) : cesta));
            } else {
                if (!disk.Je_soubor(cesta))
                    continue;
                // The folder goes first. Prejmenovat_soubor then reads the entry's path from
                // vysledek.zaznamy, which the folder rename has already rewritten.
                if (volby.prejmenovat_slozku)
                    Prejmenovat_slozku(Rodic(cesta));
                // A false return means "Přeskočit" or "Přerušit" was chosen in the choice of the
                // name part; the entry stays not done.
                if (!Prejmenovat_soubor(i))
                    continue;
            }
            // This is set whether or not a move succeeded; a failed move shows only in presuny.
            hotovo[i] = true;
        }
        // True as soon as any entry was dealt with.
        vysledek.hotovo = std::find(hotovo.begin(), hotovo.end(), true) != hotovo.end();
        return std::move(vysledek);
    }

private:
    QString Pripona(const QString& cesta) const
    {
        // Media data is read only when the data template is non-empty. It is read at the disk
        // path, so a dry run reads the file where it really lies.
        const Udaje_media media = volby.udaje.isEmpty() ? Udaje_media() : Udaje_media_souboru(disk.Cesta_na_disku(cesta));
        return Pripona_nazvu(film.udaje, media, cesta, volby);
    }

    // `z` gets the name `nazev` in its own folder; the name is checked first, as a name from the
    // template may hold a separator.
    bool Presunout(const QString& z, const QString& nazev, bool slozka)
    {
        const QString na = Spojit(Rodic(z), nazev);
        // A name that is not a valid file name never reaches the disk, but it is still recorded as
        // a failed move.
        const bool povedl = Platny_nazev_souboru(nazev) &&
                            (slozka ? disk.Presunout_slozku(z, na) : disk.Presunout_soubor(z, na));
        vysledek.presuny.append({z, na, povedl, slozka});
        return povedl;
    }

    // The folder gets the base name within its parent; every entry below it follows. A drive's
    // root is never renamed.
    void Prejmenovat_slozku(const QString& slozka)
    {
        const QString nova = Spojit(Rodic(slozka), zaklad);
        // Nothing is recorded when the folder already has the base name. Nothing is done either
        // for a root or a failed move, and the entries keep their paths.
        if (nova == slozka || disk.Je_koren(slozka) || !Presunout(slozka, zaklad, true))
            return;
        // The call stands first, so the entries are moved even when zmeneno is already true.
        vysledek.zmeneno = Presunout_zaznamy(vysledek.zaznamy, slozka, nova) || vysledek.zmeneno;
    }

    // A video file gets `novy_nazev` in its folder, and its subtitles follow.
    void Prejmenovat_video(size_t i, const QString& novy_nazev)
    {
        Zaznam_souboru& zaznam = vysledek.zaznamy[i];
        const QString z = zaznam.cesta, na = Spojit(Rodic(z), novy_nazev);
        // An unchanged name causes no move and adds nothing to presuny.
        if (z == na || !Presunout(z, novy_nazev, false))
            return;
        zaznam.cesta = na;
        vysledek.zmeneno = true;
        // Callers build novy_nazev ending with the old extension. Example: "Old.mkv"→"Title.mkv"
        // gives the stems "Old." and "Title.", so "Old.srt" becomes "Title.srt".
        const QString koncovka = Koncovka(Nazev(z));
        // A video file without an extension has no subtitles looked for.
        if (koncovka.isEmpty())
            return;
        const QString z_kmen = z.chopped(koncovka.size()) + u'.';
        const QString novy_kmen = novy_nazev.chopped(koncovka.size()) + u'.';
        for (const QString& t : titulkove_koncovky)
            if (disk.Je_soubor(z_kmen + t) && Presunout(z_kmen + t, novy_kmen + t, false))
                // Subtitles kept as an entry of their own follow there too.
                for (Zaznam_souboru& titulky : vysledek.zaznamy)
                    if (titulky.cesta == z_kmen + t)
                        titulky.cesta = vysledek.presuny.last().na;
    }

    // An ordinary file, alone or with its siblings; false when it was left for later.
    bool Prejmenovat_soubor(size_t i)
    {
        const auto& zaznamy = vysledek.zaznamy;
        const QString slozka = Rodic(zaznamy[i].cesta);
        const QString koncovka = Koncovka(Nazev(zaznamy[i].cesta));
        // The group holds this entry plus the later entries that are not done and not ignored, and
        // that share its folder and its exact extension; earlier entries never join.
        std::vector<size_t> skupina{i};
        for (size_t j = i + 1; j < zaznamy.size(); ++j)
            if (!hotovo[j] && !film.ignorovano[j] && Rodic(zaznamy[j].cesta) == slozka &&
                Koncovka(Nazev(zaznamy[j].cesta)) == koncovka)
                skupina.push_back(j);
        if (skupina.size() == 1) {
            // Example: base "Film", empty suffix and ".mkv" give "Film.mkv".
            Prejmenovat_video(i, zaklad + Pripona(zaznamy[i].cesta) + koncovka);
            return true;
        }

        QStringList nazvy;
        for (const size_t k : skupina)
            nazvy << Nazev(zaznamy[k].cesta).chopped(koncovka.size());
        // When Ma_jednoznakovy_nazev holds, nobody is asked. The default choice (ok, empty part)
        // then prefixes every old name.
        const Volba_casti volba = Ma_jednoznakovy_nazev(nazvy) ? Volba_casti{} : vyber(nazvy, Spolecna_cast(nazvy));
        // Both Přerušit and Přeskočit return false, so entry i stays not done.
        if (volba.tlacitko == Volba_casti::Tlacitko::prerusit)
            vysledek.prerusit = true;
        if (volba.tlacitko != Volba_casti::Tlacitko::ok)
            return false;
        for (const size_t k : skupina) {
            const QString cesta = zaznamy[k].cesta;
            // A sibling missing on disk is skipped and stays not done; entry i was already checked
            // in Provest.
            if (k != i && !disk.Je_soubor(cesta))
                continue;
            const QString novy_zacatek = zaklad + Pripona(cesta);
            QString novy;
            if (volba.cast.isEmpty()) {
                // Example: base "Film" with no suffix turns "CD1.avi" into "Film CD1.avi".
                novy = novy_zacatek + u' ' + Nazev(cesta);
            } else {
                QString kmen = Nazev(cesta).chopped(koncovka.size());
                // Only the first occurrence is replaced. Example: with the part "Matrix", "Matrix
                // cd1.avi" becomes "Film cd1.avi". A name without the part keeps its name, so
                // Prejmenovat_video does nothing for it.
                if (const qsizetype od = kmen.indexOf(volba.cast); od >= 0)
                    kmen.replace(od, volba.cast.size(), novy_zacatek);
                novy = kmen + koncovka;
            }
            Prejmenovat_video(k, novy);
            // Each sibling is marked done even when its move failed, so Provest skips it later.
            hotovo[k] = true;
        }
        return true;
    }

    // These references point to the caller's objects; they hold because a Prejmenovani lives only
    // within Prejmenovat_film.
    const Film_k_prejmenovani& film;
    const Volby_prejmenovani& volby;
    Disk_prejmenovani& disk;
    const Vyber_casti& vyber;
    const QString zaklad;
    std::vector<bool> hotovo;
    Prejmenovani_filmu vysledek;
};

}  // namespace

std::unique_ptr<Disk_prejmenovani> Skutecny_disk() { return std::make_unique<Skutecny>(); }
std::unique_ptr<Disk_prejmenovani> Disk_nanecisto() { return std::make_unique<Nanecisto>(); }

bool Presunout_zaznamy(std::vector<Zaznam_souboru>& zaznamy, const QString& z, const QString& na)
{
    bool presunuto = false;
    for (Zaznam_souboru& zaznam : zaznamy)
        if (Pod(zaznam.cesta, z)) {
            // Example: with z "/f/Old" and na "/f/New", "/f/Old/a.mkv" becomes "/f/New/a.mkv",
            // while "/f/Older/b.mkv" stays.
            zaznam.cesta = na + zaznam.cesta.mid(z.size());
            presunuto = true;
        }
    return presunuto;
}

Volba_casti Prijmout_navrh(const QStringList&, const QString& spolecna)
{
    // The names are ignored; the proposed part is taken with "OK".
    return {Volba_casti::Tlacitko::ok, spolecna};
}

Prejmenovani_filmu Prejmenovat_film(const Film_k_prejmenovani& film, const Volby_prejmenovani& volby,
                                    Disk_prejmenovani& disk, const Vyber_casti& vyber)
{
    return Prejmenovani(film, volby, disk, vyber).Provest();
}
