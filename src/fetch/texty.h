#pragma once
// Text helpers of the page parsers. Pages are cut as plain text by fixed markers; there is no
// HTML parser. Positions are 1-based (see zaklad/text.h).

#include <QByteArray>
#include <QString>
#include <QStringView>

// Repeatedly deletes the first "<" with everything up to the next ">"; a "<" without a ">" after
// it ends the stripping and stays.
QString Odstranit_HTML(const QString& s);
// Every `co` (not empty) replaced by `cim`, from the left, in one pass.
QString Nahradit_vse(const QString& s, QStringView co, QStringView cim);
// "&amp;" -> "&", then "&#039;" -> "'"; nothing else is decoded.
QString Nahradit_znaky(const QString& s);
// Walks back from the end over tags: "<br />" tags go, white space in front of a tag goes; stops
// at the first other character in front of a tag. Text after the last tag stays.
QString Odstranit_posledni_mezery(const QString& s);
// Accented Latin letters of the Czech and neighbouring alphabets -> base letters.
QString Odstranit_diakritiku(QString s);

// A bot-check page that the site may send instead of any requested page; it carries none of the
// markers and counts as a failed request, never as a page without data.
bool Je_kontrola_robota(const QString& stranka);

// A page body as the parsers read it.
QString Text_stranky(const QByteArray& telo);

// A name taken from a page or an address, reduced to a plain file name that stays inside the
// folder it is saved in: only the part after the last "/" or "\", no control characters, never
// "." or "..", nor a name that starts with a dot. Returns "" when nothing usable is left.
QString Bezpecne_jmeno_souboru(const QString& nazev);
