/*
 * Parses and builds column 19 cells, which hold entries "path (size)", each ended by "|", and
 * reads files and sizes from disk for new entries. Readers split a cell at "|" and cut each entry
 * at its last " (", so a path may itself contain " (". Writers either append, for a series or an
 * empty cell, or insert by size through Vlozit_zaznam, which Usporadat also uses to rebuild a
 * film's whole cell. The disk helpers give a DVD or a Blu-ray copy one entry that carries its
 * folder's total size.
 */
#include "files/soubory_filmu.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

// Filtr_video_souboru splits this at ";", while Ma_video_koncovku searches it as one text.
const QString video_koncovky = QStringLiteral(
    ".3g2;.3gp;.amv;.asf;.avi;.dat;.dif;.divx;.dv;.f4v;.flv;.ifo;.iso;.m2ts;.m4v;.mjpg;.mjpeg;.mkv;.mod;.mov;"
    ".mp4;.mpeg;.mpg;.mpv;.mts;.mtv;.ogm;.ogv;.qt;.rm;.rmvb;.swf;.tod;.tp;.trp;.ts;.vob;.webm;.wmv;.xvid");

namespace {

const QLatin1String zavorka(" (");

// The entry texts of a cell, each without its "|".
QList<QStringView> Texty_zaznamu(const QString& bunka)
{
    QList<QStringView> texty;
    for (QStringView t : QStringView(bunka).tokenize(u'|', Qt::SkipEmptyParts))
        texty << t;
    return texty;
}

QStringView Cesta_z_textu(QStringView zaznam)
{
    // For "a (b) (12)" the last " (" gives the path "a (b)". An entry without " (" is all path,
    // and its size is 0.
    const qsizetype z = zaznam.lastIndexOf(zavorka);
    return z < 0 ? zaznam : zaznam.left(z);
}

qint64 Velikost_z_textu(QStringView zaznam)
{
    const qsizetype z = zaznam.lastIndexOf(zavorka);
    if (z < 0)
        return 0;
    // Skips " (" and drops one closing ")". For "x.mkv (1500)" this gives 1500; text that is not a
    // number gives 0.
    QStringView cislo = zaznam.mid(z + 2);
    if (cislo.endsWith(u')'))
        cislo.chop(1);
    return cislo.toLongLong();
}

// The name of a file: the text after the last separator.
QString Nazev_souboru(const QString& cesta, QChar oddelovac)
{
    // Without a separator, lastIndexOf gives -1, so the whole path is the name.
    return cesta.mid(cesta.lastIndexOf(oddelovac) + 1);
}

QString Nadrazena_slozka(const QString& cesta, QChar oddelovac)
{
    const qsizetype i = cesta.lastIndexOf(oddelovac);
    return i < 0 ? QString() : cesta.left(i);
}

// The extension with its dot, "" without one.
QString Koncovka(const QString& nazev)
{
    const qsizetype tecka = nazev.lastIndexOf(u'.');
    return tecka < 0 ? QString() : nazev.mid(tecka);
}

}  // namespace

qint64 MB_zaokrouhlene(qint64 bajty)
{
    // Halves away from zero, as the count was always rounded.
    return bajty >= 0 ? (bajty + 500000) / 1000000 : -((-bajty + 500000) / 1000000);
}

std::vector<Zaznam_souboru> Zaznamy_souboru(const QString& bunka)
{
    std::vector<Zaznam_souboru> zaznamy;
    for (QStringView t : Texty_zaznamu(bunka))
        zaznamy.push_back({Cesta_z_textu(t).toString(), Velikost_z_textu(t)});
    return zaznamy;
}

QString Cesta_zaznamu(const QString& zaznam)
{
    QStringView text(zaznam);
    // One trailing "|" is dropped first, so "a.mkv (5)|" and "a.mkv (5)" both give "a.mkv".
    if (text.endsWith(u'|'))
        text.chop(1);
    return Cesta_z_textu(text).toString();
}

QString Text_zaznamu(const QString& cesta, qint64 velikost)
{
    return cesta + zavorka + QString::number(velikost) + u')';
}

bool Lze_ulozit_cestu(const QString& cesta) { return !cesta.contains(u'|'); }

namespace {

// Views into the path, so that a walk over many thousands of files copies nothing.
QStringView Nazev_v_ceste(QStringView cesta) { return cesta.mid(cesta.lastIndexOf(Oddelovac_cesty()) + 1); }

QStringView Koncovka_nazvu(QStringView nazev)
{
    const qsizetype tecka = nazev.lastIndexOf(u'.');
    return tecka < 0 ? QStringView() : nazev.mid(tecka);
}

}  // namespace

bool Ma_video_koncovku(const QString& nazev_souboru, const QString& koncovky)
{
    const QStringView koncovka = Koncovka_nazvu(Nazev_v_ceste(nazev_souboru));
    // The name is taken first, so a dot in a folder name is never read as the extension.
    // "Film.MKV" gives ".mkv", which matches; a name without a dot fails.
    return !koncovka.isEmpty() && koncovky.contains(koncovka.toString().toLower());
}

bool Je_vynechany_ifo(const QString& nazev_souboru)
{
    const QStringView nazev = Nazev_v_ceste(nazev_souboru);
    // VIDEO_TS.IFO is kept because it stands for the whole DVD.
    return Koncovka_nazvu(nazev).compare(QLatin1String(".IFO"), Qt::CaseInsensitive) == 0 &&
           nazev.compare(QLatin1String("VIDEO_TS.IFO"), Qt::CaseInsensitive) != 0;
}

QString Filtr_video_souboru()
{
    QStringList vzory{QStringLiteral("index.bdmv")};
    for (const QString& k : video_koncovky.split(u';', Qt::SkipEmptyParts))
        vzory << u'*' + k;
    return QStringLiteral("video formáty|") + vzory.join(u';');
}

bool Je_DVD(const QString& slozka, Styl_cesty styl)
{
    // For "…/Film/VIDEO_TS/", the path ends with the separator and the 8 characters before it are
    // "VIDEO_TS".
    return slozka.endsWith(Oddelovac_cesty(styl)) && QStringView(slozka).chopped(1).endsWith(u"VIDEO_TS");
}

QString Odstranit_DVD_slozku(const QString& slozka, Styl_cesty styl)
{
    // The 10 characters removed are "VIDEO_TS" and the separators on both sides, so
    // "/a/Film/VIDEO_TS/" becomes "/a/Film".
    return Je_DVD(slozka, styl) ? slozka.left(slozka.size() - 10) : slozka;
}

QString Odstranit_DVD_soubor(const QString& soubor)
{
    // The 13 characters are "VIDEO_TS.IFO" and the separator before it, so
    // "/a/Film/VIDEO_TS/VIDEO_TS.IFO" becomes "/a/Film/VIDEO_TS". qMax turns a bare "VIDEO_TS.IFO"
    // into "".
    if (soubor.endsWith(QLatin1String("VIDEO_TS.IFO")))
        return soubor.left(qMax(0, soubor.size() - 13));
    return soubor;
}

QStringList Polozky_souboru(const QString& bunka, bool s_cestou, bool s_velikosti, Styl_cesty styl)
{
    const QChar oddelovac = Oddelovac_cesty(styl);
    QStringList polozky;
    for (const Zaznam_souboru& z : Zaznamy_souboru(bunka)) {
        QString text = Odstranit_DVD_soubor(z.cesta);
        // The trailing separator is dropped so that a folder's name, not "", is taken below.
        if (text.endsWith(oddelovac))
            text.chop(1);
        if (!s_cestou)
            text = Nazev_souboru(text, oddelovac);
        if (s_velikosti)
            text += QStringLiteral(" (%1MB)").arg(z.velikost / 1000000);
        polozky << text;
    }
    return polozky;
}

Misto_zaznamu Misto_polozky(const QString& bunka, int index)
{
    int polozka = 0;
    // konec counts the piece's "|". A piece that is only "|" is an empty piece and is not counted.
    // In "||a|", index 0 gives {2, 2}. A negative index skips the loop and gives od = -1.
    for (qsizetype od = 0; index >= 0 && od < bunka.size();) {
        qsizetype konec = bunka.indexOf(u'|', od);
        konec = konec < 0 ? bunka.size() : konec + 1;
        if (konec - od > 1 || bunka[od] != u'|') {  // not an empty piece
            if (polozka == index)
                return {od, konec - od};
            ++polozka;
        }
        od = konec;
    }
    return {};
}

QString Aktualni_soubor(const QString& bunka, int index)
{
    const Misto_zaznamu m = Misto_polozky(bunka, index);
    return m.od < 0 ? QString() : bunka.mid(m.od, m.delka);
}

qint64 Velikost_slozky(const QString& slozka)
{
    qint64 soucet = 0;
    const QFileInfoList polozky =
        QDir(slozka).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& i : polozky) {
        // Hidden and system files are listed and counted, but names beginning with "." are still
        // skipped.
        if (i.fileName().startsWith(u'.'))
            continue;
        if (i.isDir()) {
            // A link to a folder could lead back up the tree.
            if (!i.isSymLink())
                soucet += Velikost_slozky(i.filePath());
        } else {
            soucet += i.size();
        }
    }
    return soucet;
}

QString Velikost_souboru(const QString& soubor)
{
    const QFileInfo i(soubor);
    return i.exists() ? QString::number(i.size()) : QStringLiteral("0");
}

QString Vzit_nazev_ze_slozky(const QString& cesta)
{
    QString c = cesta;
    if (c.endsWith(Oddelovac_cesty()))
        c.chop(1);
    return Nazev_souboru(c, Oddelovac_cesty());
}

QString Nazev_bluray(const QString& slozka_bdmv)
{
    constexpr qint64 max_radek_bluray = 64 * 1024;
    const QChar oddelovac = Oddelovac_cesty();
    QString bdmv = slozka_bdmv;
    if (bdmv.endsWith(oddelovac))
        bdmv.chop(1);
    QFile xml(bdmv + QStringLiteral("/META/DL/bdmt_eng.xml").replace(u'/', oddelovac));
    if (xml.open(QIODevice::ReadOnly)) {
        // Only the first line is wanted; a huge or binary file without line breaks is not read whole.
        QString radek = QString::fromUtf8(xml.readLine(max_radek_bluray));
        while (radek.endsWith(u'\n') || radek.endsWith(u'\r'))
            radek.chop(1);
        // The line "<di:name>Film</di:name>" gives "Film". If no "</" follows, the rest of the
        // line is taken.
        const qsizetype od = radek.indexOf(QLatin1String("name>"));
        if (od >= 0) {
            const qsizetype zacatek = od + 5;
            const qsizetype konec = radek.indexOf(QLatin1String("</"), zacatek);
            return konec < 0 ? radek.mid(zacatek) : radek.mid(zacatek, konec - zacatek);
        }
    }
    // The folder above BDMV names the disc: "/d/Film/BDMV" gives "Film".
    return Vzit_nazev_ze_slozky(Nadrazena_slozka(bdmv, oddelovac));
}

QString Zaznam_vybraneho_souboru(const QString& cesta, const QStringList& ignorovane)
{
    const QChar oddelovac = Oddelovac_cesty();
    const QFileInfo info(cesta);
    if (info.isDir()) {
        QString slozka = cesta;
        if (slozka.endsWith(oddelovac))
            slozka.chop(1);
        return Text_zaznamu(slozka, Velikost_slozky(slozka));
    }
    const QString nazev = Nazev_souboru(cesta, oddelovac);
    if (Je_vynechany_ifo(nazev) || !Ma_video_koncovku(nazev))
        return {};
    const QString slozka = Nadrazena_slozka(cesta, oddelovac);
    const QString nad_slozkou = Nadrazena_slozka(slozka, oddelovac);
    // Every file of a Blu-ray's structure stands for the whole disc.
    const bool bluray = Vzit_nazev_ze_slozky(nad_slozkou).startsWith(QLatin1String("BDMV"));
    const QString polozka = bluray ? nad_slozkou : cesta;
    if (ignorovane.contains(polozka))
        return {};
    return Zaznam_nalezeneho_souboru(cesta);
}

QString Zaznam_nalezeneho_souboru(const QString& cesta)
{
    const QChar oddelovac = Oddelovac_cesty();
    const QString nazev = Nazev_souboru(cesta, oddelovac);
    const QString slozka = Nadrazena_slozka(cesta, oddelovac);
    const QString nad_slozkou = Nadrazena_slozka(slozka, oddelovac);
    // Only an .m2ts file in a STREAM folder under BDMV becomes the disc; other files below BDMV
    // keep their own entry.
    if (Vzit_nazev_ze_slozky(nad_slozkou).startsWith(QLatin1String("BDMV")) && Koncovka(nazev).toUpper() == u".M2TS" &&
        Vzit_nazev_ze_slozky(slozka).toUpper() == u"STREAM")
        return Text_zaznamu(nad_slozkou, Velikost_slozky(nad_slozkou));
    if (nazev.toUpper() == u"VIDEO_TS.IFO")
        return Text_zaznamu(cesta, Velikost_slozky(slozka));
    return Text_zaznamu(cesta, QFileInfo(cesta).size());
}

QString Vlozit_zaznam(const QString& bunka, const QString& novy, bool serial, int razeni_souboru)
{
    if (bunka.isEmpty() || serial)
        return bunka + novy + u'|';
    const qint64 v = Velikost_z_textu(novy);
    qsizetype od = 0;
    while (od < bunka.size()) {
        qsizetype konec = bunka.indexOf(u'|', od);
        if (konec < 0)
            konec = bunka.size();
        const qint64 u = Velikost_z_textu(QStringView(bunka).mid(od, konec - od));
        // razeni 1 keeps sizes descending and razeni 0 keeps them ascending. Only a strictly
        // smaller or larger size stops the search, so equal sizes go after the existing ones. With
        // razeni 1, inserting "c (5)" into "a (9)|b (3)|" gives "a (9)|c (5)|b (3)|".
        if ((razeni_souboru == 1 && u < v) || (razeni_souboru == 0 && u > v))
            return bunka.left(od) + novy + u'|' + bunka.mid(od);
        od = konec + 1;
    }
    QString vysledek = bunka;
    // A cell without a trailing "|" gets one before the new entry is appended.
    if (!vysledek.endsWith(u'|'))
        vysledek += u'|';
    return vysledek + novy + u'|';
}

namespace {

// The number of files before the first "x" of column 6; the rest of the cell stays. A length
// without "x" ("60", or none) holds no count and keeps its value.
QString Delka_s_poctem(const QString& delka, qsizetype pocet)
{
    const qsizetype x = delka.indexOf(u'x');
    return x < 0 ? delka : QString::number(pocet) + delka.mid(x);
}

}  // namespace

Usporadane_soubory Usporadat(const QString& soubory, const QString& delka, bool serial, int razeni_souboru)
{
    const qsizetype prvni = soubory.indexOf(u'|');
    // A "|" before the last character means more than one entry; "a (1)|" alone is left as it is.
    const bool vice = prvni >= 0 && prvni != soubory.size() - 1;
    if (serial) {
        if (!vice)
            return {soubory, Delka_s_poctem(delka, soubory.isEmpty() ? 0 : 1)};
        QStringList zaznamy = soubory.split(u'|', Qt::SkipEmptyParts);
        // Uses Czech collation without case; stable_sort keeps the stored order of entries that
        // compare equal.
        QCollator kolace{QLocale(QLocale::Czech, QLocale::Czechia)};
        kolace.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(zaznamy.begin(), zaznamy.end(),
                         [&kolace](const QString& a, const QString& b) { return kolace.compare(a, b) < 0; });
        return {zaznamy.join(u'|') + u'|', Delka_s_poctem(delka, zaznamy.size())};
    }
    if (!vice)
        return {soubory, delka};
    QString nove;
    // The cell is rebuilt from empty. Since equal sizes go after existing ones, entries of equal
    // size keep their stored order.
    for (QStringView t : Texty_zaznamu(soubory))
        nove = Vlozit_zaznam(nove, t.toString(), false, razeni_souboru);
    return {nove, delka};
}

int Pocet_HD(const QString& soubory, bool serial, int HD_film_min, int HD_serial_min)
{
    int pocet = 0;
    for (QStringView t : Texty_zaznamu(soubory)) {
        // A DVD's VIDEO_TS.IFO never makes a film HD.
        if (!serial && t.mid(qMax<qsizetype>(0, t.lastIndexOf(u'.'))).toString().toLower().contains(QLatin1String("ifo")))
            continue;
        if (MB_zaokrouhlene(Velikost_z_textu(t)) >= (serial ? HD_serial_min : HD_film_min))
            ++pocet;
    }
    return pocet;
}
