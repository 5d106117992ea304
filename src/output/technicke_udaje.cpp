/*
 * Turns the media data of a film's files into the texts of the printed page's technical
 * placeholders. Udaje_media_filmu gathers one record per existing file, and each placeholder
 * function reduces that list. Widths and heights are reduced by their maximum, audio formats by
 * Prednostni_format, and language, channel and format items by Polozky_stop, which collects
 * distinct non-empty texts over every audio stream of every file. Cz_sk builds on the result of
 * Jazyky.
 */
#include "output/technicke_udaje.h"

#include "files/soubory_filmu.h"
#include "files/technicke_hodnoty.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

// "AC-3" is written "DD", " Audio" is left out of names, and DTS Master Audio is "DTS-HDMA".
QString Format_stopy(const Zvukova_stopa& s)
{
    // This is checked before the AC-3 and " Audio" rules, so it wins: format "DTS" with profile
    // "MA…" gives "DTS-HDMA", while an empty profile falls through and stays "DTS".
    if (s.format == u"DTS" && s.profil.startsWith(QLatin1String("MA")))
        return QStringLiteral("DTS-HDMA");
    if (s.format == u"AC-3")
        return QStringLiteral("DD");
    return QString(s.format).remove(QLatin1String(" Audio"));
}

// Only the first character of "Channel(s)" is read.
int Pocet_kanalu(const Zvukova_stopa& s)
{
    // A value such as "10" reads as 1, and a non-digit first character gives 0 because toInt
    // fails.
    return s.kanaly.isEmpty() ? 0 : s.kanaly.left(1).toInt();
}

QString Jazyk_stopy(const Zvukova_stopa& s)
{
    // Both "cs" and "CS" become "CZ". An empty language stays empty, and Jazyky then drops it.
    const QString j = s.jazyk.toUpper();
    return j == u"CS" ? QStringLiteral("CZ") : j;
}

// The distinct non-empty texts that `polozka` makes of the audio streams, sorted, joined by a blank.
QString Polozky_stop(const QList<Udaje_media>& udaje, const std::function<QString(const Zvukova_stopa&)>& polozka)
{
    // The set removes duplicates across files; its order is unspecified, hence the sort below.
    QSet<QString> polozky;
    for (const Udaje_media& u : udaje)
        for (const Zvukova_stopa& s : u.zvuk)
            if (const QString p = polozka(s); !p.isEmpty())
                polozky.insert(p);
    QStringList serazene(polozky.cbegin(), polozky.cend());
    serazene.sort();
    return serazene.join(QLatin1Char(' '));
}

// The member pointer lets one loop serve both width and height. Starting at 0 means an empty list
// gives 0.
int Nejvetsi(const QList<Udaje_media>& udaje, int Udaje_media::*hodnota)
{
    int n = 0;
    for (const Udaje_media& u : udaje)
        n = std::max(n, u.*hodnota);
    return n;
}

QString Cislo_nebo_nic(int n)
{
    // Zero, from no files or no known size, gives "", so the placeholder disappears.
    return n > 0 ? QString::number(n) : QString();
}

}  // namespace

QList<Udaje_media> Udaje_media_filmu(const QString& soubory)
{
    QList<Udaje_media> udaje;
    for (const Zaznam_souboru& z : Zaznamy_souboru(soubory)) {
        const QString soubor = Soubor_pro_media(z.cesta);
        // Entries with no media path or no regular file behind it are skipped, so the list may be
        // shorter than the cell's entries, or empty.
        if (!soubor.isEmpty() && QFileInfo(soubor).isFile())
            udaje.append(Udaje_media_souboru(soubor));
    }
    return udaje;
}

QString Oznaceni_HD(const QList<Udaje_media>& udaje)
{
    // The two maxima are taken separately and may come from different files.
    return Oznaceni_HD(Nejvetsi(udaje, &Udaje_media::sirka), Nejvetsi(udaje, &Udaje_media::vyska));
}

QString Nejvetsi_sirka(const QList<Udaje_media>& udaje)
{
    return Cislo_nebo_nic(Nejvetsi(udaje, &Udaje_media::sirka));
}

QString Nejvetsi_vyska(const QList<Udaje_media>& udaje)
{
    return Cislo_nebo_nic(Nejvetsi(udaje, &Udaje_media::vyska));
}

QString Format_zvuku(const QList<Udaje_media>& udaje)
{
    QStringList formaty;
    for (const Udaje_media& u : udaje)
        for (const Zvukova_stopa& s : u.zvuk)
            formaty << Format_stopy(s);
    return Prednostni_format(formaty);
}

QString Kanaly_zvuku(const QList<Udaje_media>& udaje)
{
    // -1 marks that no file has audio, so the result is "". Only the first audio stream of each
    // file counts.
    int kanalu = -1;
    for (const Udaje_media& u : udaje)
        if (!u.zvuk.isEmpty())
            kanalu = std::max(kanalu, Pocet_kanalu(u.zvuk.front()));
    return kanalu < 0 ? QString() : Rozlozeni_kanalu(kanalu);
}

QString Jazyky_kanaly_formaty(const QList<Udaje_media>& udaje)
{
    return Polozky_stop(udaje, [](const Zvukova_stopa& s) {
        // For example, language "cs", channels "6" and format "AC-3" give "CZ" +
        // Rozlozeni_kanalu(6) + "DD".
        return Jazyk_stopy(s) + Rozlozeni_kanalu(Pocet_kanalu(s)) + Format_stopy(s);
    });
}

QString Jazyky_kanaly(const QList<Udaje_media>& udaje)
{
    return Polozky_stop(udaje,
                        [](const Zvukova_stopa& s) { return Jazyk_stopy(s) + Rozlozeni_kanalu(Pocet_kanalu(s)); });
}

QString Jazyky(const QList<Udaje_media>& udaje)
{
    return Polozky_stop(udaje, Jazyk_stopy);
}

QString Cz_sk(const QList<Udaje_media>& udaje)
{
    // Padding with blanks makes this a whole-item match, even at either end. For example, Jazyky
    // "EN SK" becomes " EN SK ", which gives "SK". The output order is always CZ, then SK.
    const QString jazyky = QLatin1Char(' ') + Jazyky(udaje) + QLatin1Char(' ');
    QStringList cz_sk;
    for (const char* j : {"CZ", "SK"})
        if (jazyky.contains(QLatin1Char(' ') + QLatin1String(j) + QLatin1Char(' ')))
            cz_sk << QLatin1String(j);
    return cz_sk.join(QLatin1Char(' '));
}
