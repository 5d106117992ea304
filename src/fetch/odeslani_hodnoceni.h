#pragma once
// The rating forms of a film's ČSFD rating page ("/recenze/"): the user's own rating (column 9)
// is set with the add form, an empty one removes the rating with the remove form.

#include <QByteArray>
#include <QString>
#include <optional>

// The form value of an own rating: its first digit 0 to 5 as "0", "20", … "100"; "" for anything else.
QString Hodnota_hodnoceni(const QString& moje_hodnoceni);

// The URL-encoded form to post for `moje_hodnoceni` (the cell of column 9), absent when the page
// has no such form. Add: _token_, _do, _value_; remove: _token_, _do.
std::optional<QByteArray> Formular_hodnoceni(const QString& stranka, const QString& moje_hodnoceni);
