/*
 * Collects video items for the add dialog from folders and user-chosen files. `Hledat_soubory`
 * runs one `Hledani` over the given paths in order: folders go through `Slozka` recursively, files
 * go through `Soubor`. `Soubor` folds a DVD's or a Blu-ray's files into one item each, passes over
 * items the dialog has already, and lists items that the list holds or that are ignored as
 * skipped, each once. Everything else becomes a found row. The search's own copy of the dialog's
 * paths grows as rows are found, so a path met twice in one search is added only once.
 */
#include "files/hledani_souboru.h"

#include "files/soubory_filmu.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QRegularExpression Regularni_maska(const QString& maska)
{
    // Each `*` becomes `.*`, each `?` becomes `.`, and every other character is escaped, so
    // "film?.avi" becomes `film.\.avi`.
    auto prevest = [](QStringView m) {
        QString vzor;
        for (QChar z : m) {
            if (z == u'*')
                vzor += QLatin1String(".*");
            else if (z == u'?')
                vzor += u'.';
            else
                vzor += QRegularExpression::escape(QString(z));
        }
        return vzor;
    };
    // A mask such as "a.*" becomes `a(?:\..*)?`, which takes "a" and "a.mkv" but not "ab".
    QString vzor;
    // "*.*" takes names without a dot as well.
    if (maska.endsWith(QLatin1String(".*")))
        vzor = prevest(QStringView(maska).chopped(2)) + QLatin1String("(?:\\..*)?");
    else
        vzor = prevest(maska);
    // Anchoring makes the mask match the whole name rather than a part of it.
    return QRegularExpression(QRegularExpression::anchoredPattern(vzor),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// This is the folder's parent path, for example "/a/b" gives "/a".
QString Nadrazena_slozka(const QString& slozka) { return QFileInfo(slozka).path(); }

QString Bez_posledni_koncovky(const QString& nazev)
{
    // Only the last extension goes: "film.cd1.avi" gives "film.cd1", and a name without a dot
    // stays unchanged.
    const qsizetype tecka = nazev.lastIndexOf(u'.');
    return tecka < 0 ? nazev : nazev.left(tecka);
}

bool Je_ve_slozce_videa(const QString& slozka)
{
    // True when the name `Vzit_nazev_ze_slozky` takes from the folder is VIDEO_TS, in any letter
    // case.
    return Vzit_nazev_ze_slozky(slozka).toUpper() == QLatin1String("VIDEO_TS");
}

// One search: what it found so far and the items it counted.
class Hledani {
public:
    // The dialog's paths are copied so this search can add to them; `zadani` is held by reference
    // and must outlive the object, as it does inside `Hledat_soubory`.
    Hledani(const Zadani_hledani_souboru& z) : zadani(z), v_dialogu(z.v_dialogu), vzor(Regularni_maska(z.maska)) {}

    void Slozka(const QString& slozka, bool kontrolovat_slozky);
    void Soubor(const QFileInfo& soubor, bool ignorovane, bool kontrolovat_slozky);
    Vysledek_hledani_souboru vysledek;

private:
    void Vynechat(const QString& polozka, const QString& nazev, int film);

    const Zadani_hledani_souboru& zadani;
    QSet<QString> v_dialogu;
    QSet<QString> zapocitane;  // a disc's many files are one item
    const QRegularExpression vzor;
};

void Hledani::Slozka(const QString& slozka, bool kontrolovat_slozky)
{
    const QDir d(slozka);
    // Files are handled before subfolders, each group in name order, hidden and system entries
    // included. A file must match the mask, must not be an IFO that `Je_vynechany_ifo` excludes,
    // and must have one of the listed extensions.
    for (const QFileInfo& soubor : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString nazev = soubor.fileName();
        if (!vzor.match(nazev).hasMatch() || Je_vynechany_ifo(nazev) || !Ma_video_koncovku(nazev, zadani.koncovky))
            continue;
        Soubor(soubor, true, kontrolovat_slozky);
    }
    for (const QFileInfo& podslozka :
         d.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // A link to a folder could lead back up the tree.
        if (podslozka.isSymLink() || zadani.ignorovane.contains(podslozka.absoluteFilePath()))
            continue;
        // The recursion passes `kontrolovat_slozky` down unchanged.
        Slozka(podslozka.absoluteFilePath(), kontrolovat_slozky);
    }
}

void Hledani::Soubor(const QFileInfo& soubor, bool ignorovane, bool kontrolovat_slozky)
{
    const QString cesta = soubor.absoluteFilePath();
    // A path that cannot be stored is reported once in `nelze_pridat` and goes no further.
    if (!Lze_ulozit_cestu(cesta)) {
        if (!vysledek.nelze_pridat.contains(cesta))
            vysledek.nelze_pridat << cesta;
        return;
    }
    const QString slozka = soubor.absolutePath();
    const QString nad = Nadrazena_slozka(slozka);
    const QString nazev_souboru = soubor.fileName();
    // A Blu-ray is one item, its BDMV folder, whichever of its stream files is met.
    const bool bluray = Vzit_nazev_ze_slozky(nad).startsWith(QLatin1String("BDMV"));
    const bool dvd = nazev_souboru.toUpper() == QLatin1String("VIDEO_TS.IFO");
    // The other files of a DVD's VIDEO_TS folder belong to the disc its VIDEO_TS.IFO stands for.
    if (!dvd && Je_ve_slozce_videa(slozka) && QFileInfo::exists(slozka + QStringLiteral("/VIDEO_TS.IFO")))
        return;
    const QString polozka = bluray ? nad : cesta;
    // An item the dialog has already is passed over without being counted as skipped.
    if (v_dialogu.contains(polozka.toLower()))
        return;

    // The display name of a skipped item: for a DVD, the folder holding VIDEO_TS (or the IFO's own
    // folder); for a Blu-ray, `Nazev_bluray` of the BDMV folder; otherwise the file name.
    auto nazev_vynechaneho = [&] {
        if (dvd)
            return Vzit_nazev_ze_slozky(Je_ve_slozce_videa(slozka) ? nad : slozka);
        if (bluray)
            return Nazev_bluray(nad);
        return nazev_souboru;
    };
    // A match in the list is checked before the ignored list, so an item that is both in the list
    // and ignored is skipped with its film row.
    if (const int film = zadani.soubory_seznamu.value(polozka.toLower(), -1); film >= 0) {
        Vynechat(polozka, nazev_vynechaneho(), film);
        return;
    }
    // The ignored list applies only to files met in folders. With `kontrolovat_slozky`, the file's
    // own folder being on the list is enough; otherwise only the item's own path counts. Both
    // checks compare whole paths exactly.
    if (ignorovane && ((kontrolovat_slozky && zadani.ignorovane.contains(slozka)) || zadani.ignorovane.contains(polozka))) {
        Vynechat(polozka, nazev_vynechaneho(), -1);
        return;
    }

    const QString zaznam = Zaznam_nalezeneho_souboru(cesta);
    QString nazev;
    // Only an M2TS file in a STREAM folder takes the Blu-ray name; other Blu-ray files fall to the
    // general naming below.
    if (bluray && soubor.suffix().toUpper() == QLatin1String("M2TS") &&
        Vzit_nazev_ze_slozky(slozka).toUpper() == QLatin1String("STREAM"))
        nazev = Nazev_bluray(nad);
    else if (dvd)
        nazev = Vzit_nazev_ze_slozky(Je_ve_slozce_videa(slozka) ? nad : slozka);
    else
        nazev = zadani.podle_nazvu_slozky ? Vzit_nazev_ze_slozky(slozka) : Bez_posledni_koncovky(nazev_souboru);
    // The lower-cased path that `Cesta_zaznamu` reads from the entry is added, so the check above
    // passes over a later item with that same path.
    v_dialogu.insert(Cesta_zaznamu(zaznam).toLower());
    vysledek.nalezene.push_back({nazev, zaznam, polozka});
}

void Hledani::Vynechat(const QString& polozka, const QString& nazev, int film)
{
    // An item is listed as skipped only once, however many of its files are met.
    if (zapocitane.contains(polozka))
        return;
    zapocitane.insert(polozka);
    // `nalezenych_pred` keeps the skipped item's place relative to the found rows.
    vysledek.vynechane.push_back({nazev, polozka, film, int(vysledek.nalezene.size())});
}

}  // namespace

// The mask is compiled again on every call.
bool Odpovida_masce(const QString& nazev, const QString& maska) { return Regularni_maska(maska).match(nazev).hasMatch(); }

Vysledek_hledani_souboru Hledat_soubory(const Zadani_hledani_souboru& zadani)
{
    Hledani h(zadani);
    // A path that is neither a folder nor a file, such as one that no longer exists, is passed
    // over silently.
    for (const QString& cesta : zadani.cesty) {
        const QFileInfo polozka(cesta);
        if (polozka.isDir()) {
            h.Slozka(polozka.absoluteFilePath(), zadani.kontrolovat_slozky);
        } else if (polozka.isFile()) {
            // A chosen file needs only the filter in its complete base name ("film.cd1" for
            // "film.cd1.avi") and a listed extension; an empty filter is contained in every name.
            if (polozka.completeBaseName().contains(zadani.filtr, Qt::CaseInsensitive) &&
                Ma_video_koncovku(polozka.fileName(), zadani.koncovky))
                h.Soubor(polozka, false, false);
        }
    }
    return std::move(h.vysledek);
}
