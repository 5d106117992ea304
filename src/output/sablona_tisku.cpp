/*
 * Reads, restores and cuts the print template, and reads and writes the extra-data fragment; both
 * are kept as UTF-8 files of the data folder.
 */
#include "output/sablona_tisku.h"

#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"

#include <QFile>

namespace {

const QString prvek_dalsich_udaju = QStringLiteral("<div class=\"dalsi_udaje\"></div>");
const QString zacatek_filmu = QStringLiteral("<div class=\"film\">");

}  // namespace

QString Vestavena_sablona_tisku()
{
    QFile f(QStringLiteral(":/tisk_sablona.htm"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

QString Soubor_sablony_tisku()
{
    return Datova_slozka() + QStringLiteral("tisk-šablona.htm");
}

QString Pripravit_sablonu_tisku()
{
    QFile f(Soubor_sablony_tisku());
    if (f.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(f.readAll());
        // A file without the extra-data element is not used and is overwritten. The built-in text
        // is returned whether or not that write succeeds.
        if (text.contains(prvek_dalsich_udaju))
            return text;
    }
    const QString vestavena = Vestavena_sablona_tisku();
    Zapsat_cely_soubor(Soubor_sablony_tisku(), vestavena.toUtf8());
    return vestavena;
}

Sablona_tisku Rozdelit_sablonu_tisku(const QString& text)
{
    Sablona_tisku s;
    const QStringList radky = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    qsizetype i = 0;
    for (; i < radky.size() && !radky[i].contains(zacatek_filmu); ++i)
        s.hlavicka << radky[i];
    if (i == radky.size())
        return s;
    // Whatever else stands on the marker's line is not kept. Depth counts lines, not tags: a line
    // holding both "<div" and "</div>" leaves it unchanged, and the line that brings it to 0 ends
    // the block and is left out.
    s.film = zacatek_filmu;
    int hloubka = 1;
    for (++i; i < radky.size(); ++i) {
        const QString& radek = radky[i];
        if (radek.contains(QLatin1String("<div")))
            ++hloubka;
        if (radek.contains(QLatin1String("</div>")) && --hloubka < 1)
            break;
        s.film += radek;
    }
    for (++i; i < radky.size() && !radky[i].contains(QLatin1String("</html>")); ++i)
        s.pata << radky[i];
    return s;
}

QString Soubor_dalsich_udaju()
{
    return Datova_slozka() + QStringLiteral("další údaje.htm");
}

QString Nacist_dalsi_udaje()
{
    QFile f(Soubor_dalsich_udaju());
    if (f.open(QIODevice::ReadOnly))
        return QString::fromUtf8(f.readAll());
    // An existing but unreadable file is left as it is and gives empty text.
    if (!f.exists())
        Ulozit_dalsi_udaje(QString());
    return {};
}

bool Ulozit_dalsi_udaje(const QString& text)
{
    return Zapsat_cely_soubor(Soubor_dalsich_udaju(), text.toUtf8());
}
