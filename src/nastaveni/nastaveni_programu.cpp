#include "nastaveni/nastaveni_programu.h"

#include "nastaveni/tajemstvi.h"
#include "platforma/cteni_souboru.h"
#include "platforma/zapis_souboru.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <variant>

namespace {
using N = Nastaveni_programu;

const QString nase_sekce = QStringLiteral("hlavní");
// Far more than any settings file holds; anything bigger is not one.
constexpr qint64 max_velikost_nastaveni = 1 << 20;
const QString klic_hesla = QStringLiteral("heslo");
const QString klic_webu = QStringLiteral("kinotrax_com_heslo");
const QByteArray bom("\xEF\xBB\xBF");

struct Klic {
    const char* nazev;
    std::variant<bool N::*, int N::*, QString N::*, quint32 N::*> clen;  // quint32: a "$BBGGRR" colour
    bool (*zapsat)(const N&) = nullptr;  // null: always written
    bool v_uvozovkach = false;           // so that leading and trailing blanks survive
};

// The keys in the order they are written. The credentials are not here: they go to the store.
const Klic klice[] = {
    {"seznam", &N::seznam},
    {"seznamy", &N::seznamy},
    {"nestahovat_verzi", &N::nestahovat_verzi},
    {"hodnoceni", &N::hodnoceni},
    {"vybrat_seznam", &N::vybrat_seznam},
    {"pamatovat_filtry", &N::pamatovat_filtry},
    {"pamatovat_razeni", &N::pamatovat_razeni},
    {"razeni", &N::razeni},
    {"razeni_sloupec", &N::razeni_sloupec},
    {"razeni_souboru", &N::razeni_souboru},
    {"uprednostnit_prehrane", &N::uprednostnit_prehrane},
    {"zobrazovat_cestu", &N::zobrazovat_cestu},
    {"zobrazovat_velikost", &N::zobrazovat_velikost},
    {"pamatovat_pozici", &N::pamatovat_pozici},
    {"pozice_x", &N::pozice_x, [](const N& n) { return n.pamatovat_pozici; }},
    {"pozice_y", &N::pozice_y, [](const N& n) { return n.pamatovat_pozici; }},
    {"pamatovat_velikost", &N::pamatovat_velikost},
    {"velikost_x", &N::velikost_x},
    {"velikost_y", &N::velikost_y, [](const N& n) { return n.pamatovat_velikost; }},
    {"stav_okna", &N::stav_okna, [](const N& n) { return n.pamatovat_velikost; }},
    {"HD_film_min", &N::HD_film_min},
    {"HD_serial_min", &N::HD_serial_min},
    {"stahovat_moje_hodnoceni", &N::stahovat_moje_hodnoceni},
    {"login", &N::login, [](const N& n) { return !n.login.isEmpty(); }},
    {"moje_hodnoceni", &N::moje_hodnoceni},
    {"oznacovat_radek_pod_mysi", &N::oznacovat_radek_pod_mysi},
    {"barva_radku_pod_mysi", &N::barva_radku_pod_mysi},
    {"prejit_na_radek_pod_mysi", &N::prejit_na_radek_pod_mysi},
    {"kinotrax_com_login", &N::kinotrax_com_login},
    {"sablona", &N::sablona},
    {"originalni_nazev", &N::originalni_nazev},
    {"obe_hodnoceni", &N::obe_hodnoceni},
    {"zhlednuto", &N::zhlednuto},
    {"zhlednuto_s_datem", &N::zhlednuto_s_datem},
    {"sloupec_pridano", &N::sloupec_pridano},
    {"stari_do", &N::stari_do},
    {"vlastni1", &N::vlastni1},
    {"vlastni1_nazev", &N::vlastni1_nazev},
    {"vlastni2", &N::vlastni2},
    {"vlastni2_nazev", &N::vlastni2_nazev},
    {"vlastni3", &N::vlastni3},
    {"vlastni3_nazev", &N::vlastni3_nazev},
    {"poznamka", &N::poznamka},
    {"herci_s_fotkami", &N::herci_s_fotkami},
    {"automaticky_ulozit_pri_zavreni", &N::automaticky_ulozit_pri_zavreni},
    {"automaticky_ukladat_prubezne", &N::automaticky_ukladat_prubezne},
    {"automaticky_ukladat_po", &N::automaticky_ukladat_po},
    {"automaticky_oznacit_zhlednuty", &N::automaticky_oznacit_zhlednuty},
    {"rolovat", &N::rolovat},
    {"pokud_neexistuje", &N::pokud_neexistuje},
    {"pokud_neexistuje_podminka_disk", &N::pokud_neexistuje_podminka_disk},
    {"aktualizace", &N::aktualizace},
    {"zalohovat", &N::zalohovat},
    {"vyzvat_k_ohodnoceni", &N::vyzvat_k_ohodnoceni},
    {"vzhled", &N::vzhled},
    {"poznamka_zmena_sirky", &N::poznamka_zmena_sirky},
    {"filmy_hledat_podle_nazvu_slozky", &N::filmy_hledat_podle_nazvu_slozky},
    {"ignorovat_odebrane", &N::ignorovat_odebrane},
    {"nazev_podle_souboru", &N::nazev_podle_souboru},
    {"pouze_vybrane_zanry", &N::pouze_vybrane_zanry},
    {"vsechny_vybrane_zanry", &N::vsechny_vybrane_zanry},
    {"pouze_vybrane_zeme", &N::pouze_vybrane_zeme},
    {"vsechny_vybrane_zeme", &N::vsechny_vybrane_zeme},
    {"tisk_obrazek", &N::tisk_obrazek},
    {"tisk_hraji", &N::tisk_hraji},
    {"tisk_obsah", &N::tisk_obsah},
    {"tisk_strankovani", &N::tisk_strankovani},
    {"tisk_originalni_nazev", &N::tisk_originalni_nazev},
    {"prejmenovat_podle_nazvu", &N::prejmenovat_podle_nazvu},
    {"nahradit_dvojtecku", &N::nahradit_dvojtecku, nullptr, true},
    {"nahradit_lomitko", &N::nahradit_lomitko, nullptr, true},
    {"prejmenovat_slozku", &N::prejmenovat_slozku},
    {"prejmenovani_udaje", &N::prejmenovani_udaje},
    {"prejmenovani_ponechat", &N::prejmenovani_ponechat},
    {"posledni_verze", &N::posledni_verze},
    {"umisteni_posledni_slozky_s_filmy", &N::umisteni_posledni_slozky_s_filmy},
    {"neukladat_originalni_nazev", &N::neukladat_originalni_nazev,
     [](const N& n) { return n.neukladat_originalni_nazev; }},
    // Written only when switched off, so a file of the default settings keeps its shape.
    {"hledat_imdb", &N::hledat_imdb, [](const N& n) { return !n.hledat_imdb; }},
};

QString Dekodovat(const QByteArray& data)
{
    if (data.startsWith(bom))
        return QString::fromUtf8(data.sliced(bom.size()));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(data);
    if (!utf8.hasError())
        return text;
    // Files from the Windows version are in its ANSI code page; Qt without ICU lacks it.
    QStringDecoder ansi("windows-1250", QStringConverter::Flag::Stateless);
    if (ansi.isValid())
        return ansi(data);
    return QString::fromLatin1(data);
}

QStringList Radky(const QString& text)
{
    QStringList radky = text.split(u'\n');
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    for (QString& r : radky)
        if (r.endsWith(u'\r'))
            r.chop(1);
    return radky;
}

// For a section header line ("[name]", surrounding blanks already trimmed): whether it is ours.
bool Je_nase_sekce(QStringView radek)
{
    qsizetype konec = radek.indexOf(u']');
    if (konec < 0)
        konec = radek.size();
    return radek.sliced(1, konec - 1).trimmed().compare(nase_sekce, Qt::CaseInsensitive) == 0;
}

// Windows reading rules: one pair of enclosing quotes, single or double, goes.
QString Bez_uvozovek(QStringView hodnota)
{
    if (hodnota.size() >= 2 && (hodnota.front() == u'"' || hodnota.front() == u'\'')
        && hodnota.back() == hodnota.front())
        hodnota = hodnota.sliced(1, hodnota.size() - 2);
    return hodnota.toString();
}

// The keys of the first section [hlavní], names lower-cased; the first occurrence of a key wins.
QHash<QString, QString> Hodnoty(const QStringList& radky)
{
    QHash<QString, QString> hodnoty;
    bool v_nasi = false;
    for (const QString& r : radky) {
        const QStringView radek = QStringView(r).trimmed();
        if (radek.startsWith(u'[')) {
            if (v_nasi)
                break;
            v_nasi = Je_nase_sekce(radek);
            continue;
        }
        const qsizetype rovnitko = radek.indexOf(u'=');
        if (!v_nasi || rovnitko < 0)
            continue;
        const QString klic = radek.first(rovnitko).trimmed().toString().toLower();
        if (!klic.isEmpty() && !hodnoty.contains(klic))
            hodnoty.insert(klic, Bez_uvozovek(radek.sliced(rovnitko + 1).trimmed()));
    }
    return hodnoty;
}

void Precist(const QString& text, bool& hodnota)
{
    bool ok = false;
    const int cislo = text.toInt(&ok);
    if (ok)
        hodnota = cislo != 0;
}

void Precist(const QString& text, int& hodnota)
{
    bool ok = false;
    const int cislo = text.toInt(&ok);
    if (ok)
        hodnota = cislo;
}

// The text is read as "$" + text, a hexadecimal number; toUInt alone would also take "0x" or a sign.
void Precist(const QString& text, quint32& barva)
{
    if (text.isEmpty() || text.size() > 8)
        return;
    for (const QChar c : text) {
        const char16_t z = c.unicode();
        if (!((z >= u'0' && z <= u'9') || (z >= u'a' && z <= u'f') || (z >= u'A' && z <= u'F')))
            return;
    }
    barva = text.toUInt(nullptr, 16);
}

void Precist(const QString& text, QString& hodnota) { hodnota = text; }

QString Text(bool hodnota) { return hodnota ? QStringLiteral("1") : QStringLiteral("0"); }
QString Text(int hodnota) { return QString::number(hodnota); }
QString Text(quint32 barva) { return QStringLiteral("%1").arg(barva, 6, 16, QChar(u'0')).toUpper(); }
// A line break would end the line and split the value into a key of its own.
QString Text(const QString& hodnota)
{
    QString t = hodnota;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

QStringList Nase_radky(const N& n)
{
    QStringList radky{u'[' + nase_sekce + u']'};
    for (const Klic& k : klice) {
        if (k.zapsat && !k.zapsat(n))
            continue;
        QString hodnota = std::visit([&n](auto clen) { return Text(n.*clen); }, k.clen);
        if (k.v_uvozovkach)
            hodnota = u'"' + hodnota + u'"';
        radky << QString::fromLatin1(k.nazev) + u'=' + hodnota;
    }
    return radky;
}
}  // namespace

bool Nacist_nastaveni(const QString& cesta, Nastaveni_programu& n, Hesla hesla)
{
    n = Nastaveni_programu{};
    const std::optional<QByteArray> obsah = Precist_maly_soubor(cesta, max_velikost_nastaveni);
    if (!obsah)
        return false;
    const QHash<QString, QString> hodnoty = Hodnoty(Radky(Dekodovat(*obsah)));

    for (const Klic& k : klice) {
        const auto it = hodnoty.constFind(QString::fromLatin1(k.nazev).toLower());
        if (it != hodnoty.cend())
            std::visit([&n, &it](auto clen) { Precist(*it, n.*clen); }, k.clen);
    }
    // Older versions separated the recent lists by ";".
    n.seznamy.replace(u';', u'|');
    // Anything but ČSFD selects IMDb. Numbers out of their ranges (a hand-edited file) are
    // brought into them: a zero autosave interval would save without pause.
    if (n.hodnoceni != 7)
        n.hodnoceni = 8;
    n.automaticky_ukladat_po = std::clamp(n.automaticky_ukladat_po, 1, 60);
    n.HD_film_min = std::clamp(n.HD_film_min, 1000, 50000);
    n.HD_serial_min = std::clamp(n.HD_serial_min, 500, 25000);

    // A file from an older version may still hold the credentials in clear text: they win until
    // the next write moves them to the store.
    if (const auto it = hodnoty.constFind(klic_hesla); it != hodnoty.cend())
        n.heslo = *it;
    else if (!n.login.isEmpty() && hesla == Hesla::nacist)  // without a login the password is never stored
        n.heslo = Nacist_tajemstvi(klic_hesla);
    if (const auto it = hodnoty.constFind(klic_webu); it != hodnoty.cend())
        n.kinotrax_com_heslo = *it;
    else if (hesla == Hesla::nacist)
        n.kinotrax_com_heslo = Nacist_tajemstvi(klic_webu);
    return true;
}

bool Zapsat_nastaveni(const QString& cesta, const Nastaveni_programu& n)
{
    // The credentials go to the store whatever happens to the file.
    Ulozit_tajemstvi(klic_hesla, n.login.isEmpty() ? QString() : n.heslo);
    Ulozit_tajemstvi(klic_webu, n.kinotrax_com_heslo);

    // Other sections stay; ours is replaced whole where it was, or added at the end.
    QStringList stare;
    if (QFileInfo::exists(cesta)) {
        const std::optional<QByteArray> obsah = Precist_maly_soubor(cesta, max_velikost_nastaveni);
        if (!obsah)
            return false;
        stare = Radky(Dekodovat(*obsah));
    }
    QStringList radky;
    bool v_nasi = false;
    bool zapsano = false;
    for (const QString& r : stare) {
        const QStringView radek = QStringView(r).trimmed();
        if (radek.startsWith(u'[')) {
            v_nasi = Je_nase_sekce(radek);
            if (v_nasi && !zapsano) {
                radky << Nase_radky(n);
                zapsano = true;
            }
        }
        if (!v_nasi)
            radky << r;
    }
    if (!zapsano)
        radky << Nase_radky(n);

    const QByteArray data = bom + (radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return Zapsat_cely_soubor(cesta, data);
}
