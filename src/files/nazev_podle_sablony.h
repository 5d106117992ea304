#pragma once
// New file names made from a film's title: the base name with the title's forbidden characters
// replaced, the suffix built from the template's placeholders and tidied, and the common part of
// the names of a film's files lying side by side. Pure text rules; the files themselves are
// renamed in files/prejmenovani.h.

#include "files/media.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

struct Volby_prejmenovani {
    int podle_nazvu = 0;  // 0 = title, 1 = original title
    QString nahradit_dvojtecku = QStringLiteral(" - ");
    QString nahradit_lomitko = QStringLiteral("-");
    bool prejmenovat_slozku = false;
    QString udaje;                 // the suffix template
    QRegularExpression ponechat;   // what %ponechane keeps from the path
    QString oddelovac = QStringLiteral(" ");  // between the kept texts
};

// The characters no file name may hold, in the order the dialog's message lists them.
extern const QString zakazane_znaky_nazvu;
// A text of the dialog (a replacement, the template, the separator) holds none of them.
bool Lze_pouzit_v_nazvu(const QString& text);
// The last look at a finished file name before anything is renamed: not empty, not "." or "..",
// no separator and no NUL (a genre "Drama / Komedie" or a kept piece of the path can bring one).
bool Platny_nazev_souboru(const QString& nazev);

// The expression for %ponechane; the compiler's message when it does not compile, so that a run
// never starts with an expression that silently keeps nothing.
std::optional<QString> Chyba_vyrazu(const QString& vyraz);

// What the placeholders take from the film row.
struct Udaje_filmu {
    QString nazev, originalni_nazev, zanr, rok, delka, csfd, imdb;
};

// A title turned into a name that every file system takes: quotes and asterisks go, slashes and
// backslashes become the slash replacement, colons the colon replacement, < > ? and | go.
QString Zakladni_nazev(const QString& nazev, const Volby_prejmenovani& volby);
// The title of the chosen column as a base name.
QString Zakladni_nazev_filmu(const Udaje_filmu& film, const Volby_prejmenovani& volby);

// The filled template tidied: doubled separators made single, separators inside brackets at
// their edges dropped, empty brackets removed and separators at the end cut off.
QString Uklidit_udaje(QString text);
// The template filled for one file (its full path and what MediaInfo read from it) and tidied;
// "" when that leaves nothing, else one blank followed by it.
QString Pripona_nazvu(const Udaje_filmu& film, const Udaje_media& media, const QString& cesta,
                      const Volby_prejmenovani& volby);

// The part the names of sibling files share, proposed for replacing: the longest piece of the
// first name (shorter than it, at least 2 characters, leftmost first) found in every other name;
// else the first name's first character; blanks trimmed. Empty when any name is one character.
QString Spolecna_cast(const QStringList& nazvy);
// Any name is one character long: the common part is empty and nobody is asked.
bool Ma_jednoznakovy_nazev(const QStringList& nazvy);
