/*
 * Names, lists, reads and writes the template pairs of the data folder; each pair is a template
 * RTF file and its separator RTF file. Reading goes through Precist_maly_soubor, with a size cap,
 * and then Precist_rtf; writing goes through Zapsat_rtf.
 */
#include "output/sablony.h"

#include "output/rtf.h"
#include "platforma/cteni_souboru.h"
#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString vychozi_nazev = QStringLiteral("schránka");
const QString pripona_oddelovace = QStringLiteral("-oddělovač");
// A template with a picture of a few megabytes still opens; a file of this size is no template.
constexpr qint64 max_velikost_sablony = 64 << 20;

}  // namespace

QString Soubor_sablony(const QString& nazev) { return Datova_slozka() + nazev + QStringLiteral(".rtf"); }

QString Soubor_oddelovace(const QString& nazev) { return Soubor_sablony(nazev + pripona_oddelovace); }

QStringList Nazvy_sablon()
{
    QStringList nazvy;
    // Sorted as the Windows folder listing returns them; a Linux listing has no order of its own.
    const QStringList soubory = QDir(Datova_slozka())
                                    .entryList({QStringLiteral("*.rtf")}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QString& soubor : soubory) {
        // chopped(4) drops ".rtf". With "a.rtf" and "a-oddělovač.rtf" present, "a" is listed;
        // "a-oddělovač.rtf" itself, and a template without its separator, are left out.
        const QString nazev = soubor.chopped(4);
        if (!nazev.contains(pripona_oddelovace) && QFileInfo::exists(Soubor_oddelovace(nazev)))
            nazvy << nazev;
    }
    return nazvy;
}

std::optional<Formatovany_text> Nacist_soubor_sablony(const QString& cesta, QString* chyba)
{
    const std::optional<QByteArray> data = Precist_maly_soubor(cesta, max_velikost_sablony);
    if (!data) {
        if (chyba)
            *chyba = QStringLiteral("soubor nelze přečíst");
        return std::nullopt;
    }
    return Precist_rtf(*data, chyba);
}

std::optional<Sablona_schranky> Nacist_sablonu(const QString& nazev, QString* chyba)
{
    QString proc;
    auto sablona = Nacist_soubor_sablony(Soubor_sablony(nazev), &proc);
    // The separator is read only when the template was, and proc then holds the reason from
    // whichever read failed.
    auto oddelovac = sablona ? Nacist_soubor_sablony(Soubor_oddelovace(nazev), &proc) : std::nullopt;
    if (!oddelovac) {
        if (chyba)
            *chyba = proc;
        return std::nullopt;
    }
    return Sablona_schranky{std::move(*sablona), std::move(*oddelovac)};
}

bool Ulozit_sablonu(const QString& nazev, const Sablona_schranky& s)
{
    // The separator is not written when writing the template fails.
    return Zapsat_cely_soubor(Soubor_sablony(nazev), Zapsat_rtf(s.sablona))
           && Zapsat_cely_soubor(Soubor_oddelovace(nazev), Zapsat_rtf(s.oddelovac));
}

Sablona_schranky Sablona_nebo_vychozi(QString& nazev)
{
    if (auto s = Nacist_sablonu(nazev))
        return std::move(*s);
    nazev = vychozi_nazev;
    return Vychozi_sablona();
}

Sablona_schranky Pripravit_sablonu(QString& nazev)
{
    // Only the template file is checked. When the default separator alone is missing,
    // Sablona_nebo_vychozi returns the built-in default pair without writing it.
    if (!QFileInfo::exists(Soubor_sablony(vychozi_nazev)))
        Ulozit_sablonu(vychozi_nazev, Vychozi_sablona());
    return Sablona_nebo_vychozi(nazev);
}

bool Lze_pojmenovat_sablonu(const QString& nazev)
{
    // For example "", "a/b", ".hidden" and ".." are refused.
    return !nazev.isEmpty() && !nazev.contains(u'/') && !nazev.startsWith(u'.');
}
