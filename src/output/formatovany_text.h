#pragma once
// Rich text as the clipboard templates need it: runs of text, each with its character format.
// Paragraph and line breaks are "\n" in the text. Small and flat on purpose: copying thousands of
// films fills a template per film, and a full document object per film would be far too slow.

#include <QString>
#include <vector>

struct Format_znaku {
    static constexpr quint32 automaticka = 0xFFFFFFFFu;  // the reader's default colour

    QString pismo = QStringLiteral("Calibri");
    int velikost = 22;                // half-points
    quint32 barva = automaticka;      // 0xRRGGBB
    bool tucne = false;
    bool kurziva = false;
    bool podtrzeni = false;

    bool operator==(const Format_znaku&) const = default;
};

struct Usek_textu {
    QString text;
    Format_znaku format;

    bool operator==(const Usek_textu&) const = default;
};

class Formatovany_text {
public:
    Formatovany_text() = default;
    explicit Formatovany_text(const QString& text, const Format_znaku& format = {}) { Pridat(text, format); }

    // Appends, joining a run of the same format to the last one.
    void Pridat(const QString& text, const Format_znaku& format);
    void Pridat(const Formatovany_text& t);
    // Room for `useku` runs, for a text that is about to grow by many appends.
    void Rezervovat(size_t useku) { useky.reserve(useku); }

    const std::vector<Usek_textu>& Useky() const { return useky; }
    // The text without formats.
    QString Text() const;
    bool Je_prazdny() const { return useky.empty(); }
    bool Konci_zalomenim() const { return !useky.empty() && useky.back().text.endsWith(u'\n'); }
    // Removes the line breaks at the end, with the runs they leave empty.
    void Odebrat_koncova_zalomeni();

    bool operator==(const Formatovany_text&) const = default;

private:
    std::vector<Usek_textu> useky;  // never an empty run
};

// Where `co` occurs in `text` from `od` on, ignoring case; -1 when nowhere.
qsizetype Najit_bez_velikosti(const QString& text, const QString& co, qsizetype od = 0);

// Replaces every occurrence of `co` (ignoring case, also inside words) by `cim`, searching on
// behind each inserted value; the value takes the format of the occurrence's first character.
void Nahradit(Formatovany_text& t, const QString& co, const QString& cim);
// The same where the caller keeps the text of `t` in `text`; both change together.
void Nahradit(Formatovany_text& t, QString& text, const QString& co, const QString& cim);
