/*
 * Implements the run list behind Formatovany_text and case-insensitive replacement inside it.
 * Pridat keeps the runs free of empty pieces and merges neighbours of equal format. Nahradit walks
 * the original runs once with a position and a run iterator that only move forward, building a new
 * run list.
 */
#include "output/formatovany_text.h"

void Formatovany_text::Pridat(const QString& text, const Format_znaku& format)
{
    // Skipping empty text keeps the rule that no run is empty.
    if (text.isEmpty())
        return;
    if (!useky.empty() && useky.back().format == format)
        useky.back().text += text;
    else
        useky.push_back({text, format});
}

// Going through Pridat merges the seam: if this text ends and `t` starts with the same format,
// they become one run.
void Formatovany_text::Pridat(const Formatovany_text& t)
{
    for (const Usek_textu& u : t.useky)
        Pridat(u.text, u.format);
}

// Example: runs "ab\n" and "\r\n" lose the second run entirely, then the first is cut to "ab".
void Formatovany_text::Odebrat_koncova_zalomeni()
{
    while (!useky.empty()) {
        QString& text = useky.back().text;
        qsizetype konec = text.size();
        while (konec > 0 && (text[konec - 1] == u'\n' || text[konec - 1] == u'\r'))
            --konec;
        if (konec > 0) {
            text.truncate(konec);
            return;
        }
        useky.pop_back();
    }
}

QString Formatovany_text::Text() const
{
    qsizetype delka = 0;
    for (const Usek_textu& u : useky)
        delka += u.text.size();
    QString text;
    text.reserve(delka);
    for (const Usek_textu& u : useky)
        text += u.text;
    return text;
}

// Example: in "a %Název%", searching "%název%" finds '%' at 2, and the seven characters from there
// compare equal ignoring case, giving 2.
qsizetype Najit_bez_velikosti(const QString& text, const QString& co, qsizetype od)
{
    // A first character without case of its own ("%") is found by the fast plain search; only
    // there is the rest compared ignoring case.
    if (co.isEmpty() || co[0].toCaseFolded() != co[0] || co[0].toUpper() != co[0])
        return text.indexOf(co, od, Qt::CaseInsensitive);
    const QStringView hledane(co);
    // The loop stops once fewer than co.size() characters remain after a candidate, so mid never
    // runs short.
    for (qsizetype i = text.indexOf(co[0], od); i >= 0 && i + co.size() <= text.size(); i = text.indexOf(co[0], i + 1))
        if (QStringView(text).mid(i, co.size()).compare(hledane, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Nahradit(Formatovany_text& t, const QString& co, const QString& cim)
{
    QString text = t.Text();
    Nahradit(t, text, co, cim);
}

void Nahradit(Formatovany_text& t, QString& text, const QString& co, const QString& cim)
{
    // An empty `co` leaves the text unchanged; a search for it would match at every position.
    if (co.isEmpty())
        return;
    qsizetype zasah = Najit_bez_velikosti(text, co);
    if (zasah < 0)
        return;

    // One walk over the runs: text before a hit is kept, the hit gives way to the value.
    Formatovany_text novy;
    qsizetype pozice = 0;  // in `text`
    auto usek = t.Useky().begin();
    qsizetype zacatek_useku = 0;
    // Moves the run iterator forward until its run covers `kam`. Callers only ever pass positions
    // that grow and stay inside the text.
    auto prejit_k = [&](qsizetype kam) {  // the run holding position `kam`
        while (zacatek_useku + usek->text.size() <= kam) {
            zacatek_useku += usek->text.size();
            ++usek;
        }
    };
    auto zkopirovat_do = [&](qsizetype kam) {
        while (pozice < kam) {
            prejit_k(pozice);
            // The copy is clipped at the run's end, so text spanning several runs keeps each run's
            // format.
            const qsizetype konec = std::min(kam, zacatek_useku + usek->text.size());
            novy.Pridat(usek->text.mid(pozice - zacatek_useku, konec - pozice), usek->format);
            pozice = konec;
        }
    };
    while (zasah >= 0) {
        zkopirovat_do(zasah);
        prejit_k(zasah);
        // The value takes the format of the run holding the hit's first character; an empty `cim`
        // adds nothing.
        novy.Pridat(cim, usek->format);
        // The search resumes after the hit in the original text, so the inserted value is never
        // searched again. Example: "%a% %a%" with "%a%" to "x" gives hits at 0 and 4 and the
        // result "x x".
        pozice = zasah + co.size();
        zasah = Najit_bez_velikosti(text, co, pozice);
    }
    // Copies whatever follows the last hit; nothing happens when the hit ended the text.
    zkopirovat_do(text.size());
    t = std::move(novy);
    // Refreshes the caller's `text` so it matches the new runs for the next replacement.
    text = t.Text();
}
