/*
 * Builds the paths of a list's side files and reads and writes their entries, one to a line. It
 * also keeps the recent-lists string and derives the names shown for list paths.
 */
#include "list/vedlejsi_soubory.h"

#include "platforma/cesty.h"
#include "platforma/cteni_souboru.h"
#include "platforma/datova_slozka.h"
#include "platforma/zapis_souboru.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

QString Cesta_vedlejsiho_souboru(Vedlejsi_soubor druh, const QString& cesta_seznamu)
{
    QString slozka;
    switch (druh) {
    case Vedlejsi_soubor::sledovane_slozky: slozka = QStringLiteral("sledované složky/"); break;
    case Vedlejsi_soubor::ignorovane: slozka = QStringLiteral("ignorované/"); break;
    case Vedlejsi_soubor::ignorovane_neexistujici: slozka = QStringLiteral("ignorované neexistující/"); break;
    }
    return Datova_slozka() + slozka + Nazev_vedlejsiho_souboru(cesta_seznamu) + QStringLiteral(".dat");
}

QStringList Nacist_vedlejsi_soubor(const QString& cesta, bool* chyba)
{
    // A list's ignored files can run to many thousands of paths; a device or FIFO is never read.
    const std::optional<QByteArray> obsah = Precist_maly_soubor(cesta, 16 << 20);
    // Set only when the read failed yet the file exists, so a missing side file reads as empty.
    if (chyba)
        *chyba = !obsah && QFileInfo::exists(cesta);
    if (!obsah)
        return {};
    const QByteArray& data = *obsah;
    const auto kodovani = QStringConverter::encodingForData(data);
    QStringDecoder dekoder(kodovani.value_or(QStringConverter::Utf8));
    QString text = dekoder.decode(data);
    // A leading byte-order mark survives decoding as U+FEFF and would otherwise join the first
    // entry.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Lines end in CR LF as written; a file edited by hand may have bare LF.
    QStringList radky = text.split(u'\n');
    for (QString& r : radky)
        if (r.endsWith(u'\r'))
            r.chop(1);
    // The final line end leaves one empty piece after the split; empty lines inside the file stay
    // as entries.
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    return radky;
}

bool Zapsat_vedlejsi_soubor(const QString& cesta, const QStringList& polozky)
{
    QByteArray data("\xEF\xBB\xBF");
    for (const QString& p : polozky)
        data += p.toUtf8() + "\r\n";
    return Zapsat_cely_soubor(cesta, data);
}

QStringList Polozky_seznamu(const QString& seznamy)
{
    QStringList polozky = seznamy.split(u'|');
    // Empty pieces from the trailing "|" or doubled separators are dropped.
    polozky.removeAll(QString());
    return polozky;
}

QString Odebrat_ze_seznamu(const QString& seznamy, const QString& cesta)
{
    QStringList polozky = Polozky_seznamu(seznamy);
    polozky.removeAll(cesta);
    // Every kept path is followed by "|"; with none left the string is empty.
    return polozky.isEmpty() ? QString() : polozky.join(u'|') + u'|';
}

QString Posunout_na_zacatek(const QString& seznamy, const QString& cesta)
{
    return cesta + u'|' + Odebrat_ze_seznamu(seznamy, cesta);
}

QStringList Zobrazene_nazvy(const QStringList& cesty)
{
    QStringList nazvy;
    QHash<QString, int> pocty;
    for (const QString& c : cesty) {
        const QString jmeno = QFileInfo(c).fileName();
        // Four characters are cut, which removes a dot and a three-letter extension; a name
        // shorter than four becomes empty.
        nazvy << jmeno.left(qMax(0, jmeno.size() - 4));
        ++pocty[nazvy.last()];
    }
    for (qsizetype i = 0; i < nazvy.size(); ++i)
        if (pocty.value(nazvy[i]) > 1)
            nazvy[i] = cesty[i];
    return nazvy;
}
