/*
 * Widget-free rules for the detail panel and actor bar: Jmena_hercu strips the parenthesised parts
 * of the actors cell, Radek_hercu_pro cuts the resulting names to the line's width and moves the
 * rest into a hint (wrapping with Zalomit_u_carek), the address helpers split or build page
 * addresses, and the highlight helpers turn the actor filter text into Textovy_vzor patterns.
 */
#include "browse/detail_pravidla.h"

#include "zaklad/sluzby.h"

#include <QRegularExpression>

QString Cislo_tvurce(const QString& klic)
{
    const qsizetype pomlcka = klic.indexOf(QLatin1Char('-'));
    return pomlcka < 0 ? klic : klic.left(pomlcka);
}

QString Jmena_hercu(const QString& bunka)
{
    QString text;
    text.reserve(bunka.size());
    qsizetype od = 0;
    // Each " (" up to the next ")" is dropped, so "A (1), B (2)" gives "A, B"; an unclosed " ("
    // ends the loop and the rest is kept as written.
    while (true) {
        const qsizetype zavorka = bunka.indexOf(QLatin1String(" ("), od);
        if (zavorka < 0)
            break;
        const qsizetype konec = bunka.indexOf(QLatin1Char(')'), zavorka + 2);
        if (konec < 0)
            break;
        text += QStringView(bunka).mid(od, zavorka - od);
        od = konec + 1;
    }
    text += QStringView(bunka).mid(od);
    return text;
}

namespace {

// Breaks the text after commas into lines of at most `delka` characters; a part longer than
// that stays whole on its own line.
QString Zalomit_u_carek(const QString& text, int delka)
{
    QStringList radky;
    QString radek;
    qsizetype od = 0;
    while (od < text.size()) {
        qsizetype carka = text.indexOf(QLatin1Char(','), od);
        const qsizetype konec = carka < 0 ? text.size() : carka + 1;
        const QString kus = text.mid(od, konec - od);
        // A line is closed only when it already holds text, so a piece longer than delka still
        // lands whole.
        if (!radek.isEmpty() && radek.size() + kus.size() > delka) {
            radky << radek;
            radek.clear();
        }
        radek += kus;
        od = konec;
    }
    if (!radek.isEmpty())
        radky << radek;
    // A new line starts at the name, not at the blank after the comma.
    for (qsizetype i = 1; i < radky.size(); ++i)
        while (radky[i].startsWith(QLatin1Char(' ')))
            radky[i].remove(0, 1);
    return radky.join(QLatin1Char('\n'));
}

}  // namespace

Radek_hercu Radek_hercu_pro(const QString& bunka, int sirka)
{
    const QString jmena = Jmena_hercu(bunka);
    // 16 names at 778 px and one more per 40 px; at 858 px, n = 18.
    const int n = 16 + (sirka - 778) / 40;
    // Fewer than n commas means at most n names, so the whole line fits and the hint stays empty.
    if (jmena.count(QLatin1Char(',')) < n)
        return {jmena, {}};
    qsizetype carka = -1;
    for (int i = 0; i < n; ++i)
        carka = jmena.indexOf(QLatin1Char(','), carka + 1);
    Radek_hercu r;
    if (carka < 0) {  // n <= 0 on a very narrow line
        r.text = QStringLiteral("...");
        r.napoveda = QStringLiteral("...") + jmena;
        return r;
    }
    // Wrapped at 150 characters for 778 px, one more per 5 px.
    r.text = Zalomit_u_carek(jmena.left(carka) + QStringLiteral("..."), (sirka - 778) / 5 + 150);
    QString zbytek = jmena.mid(carka + 1);
    if (zbytek.startsWith(QLatin1Char(' ')))
        zbytek.remove(0, 1);
    r.napoveda = QStringLiteral("...") + zbytek;
    return r;
}

QString Adresa_IMDb(const QString& url)
{
    // Without ";" there is no IMDb address.
    const qsizetype i = url.indexOf(QLatin1Char(';'));
    return i < 0 ? QString() : url.mid(i + 1);
}

QString Adresa_IMDb_ke_kopirovani(const QString& url)
{
    return Adresa_IMDb(url).remove(QStringLiteral("combined"));
}

QString Adresa_tvurce(const QString& klic)
{
    return Koren_CSFD() + QStringLiteral("/tvurce/") + klic + QLatin1Char('/');
}

std::vector<Textovy_vzor> Vzory_zvyrazneni(const QString& text_filtru)
{
    std::vector<Textovy_vzor> vzory;
    // Static, so the expression is built once.
    static const QRegularExpression oddelovace(QStringLiteral("[,+]"));
    for (const QString& kus : text_filtru.split(oddelovace)) {
        const QString jmeno = kus.trimmed();
        if (!jmeno.isEmpty())
            vzory.emplace_back(jmeno);
    }
    return vzory;
}

bool Jmeno_zvyrazneno(const QString& jmeno, const std::vector<Textovy_vzor>& vzory)
{
    for (const Textovy_vzor& v : vzory)
        if (v.Obsazen_v(jmeno))
            return true;
    return false;
}
