#pragma once
// The multipart forms of the web application. A form is kept as a list of fields and made into a
// multipart body for each attempt, so a repeated request sends the same form again and the
// login can send the form as built so far.

#include <QByteArray>
#include <QString>
#include <QList>

class QHttpMultiPart;

struct Pole_formulare {
    QString nazev;
    QString hodnota;  // a text field
    QString soubor;   // a file field: the file's path ("" for a text field)
};

struct Formular {
    QList<Pole_formulare> pole;

    // A text field (8-bit transfer encoding, UTF-8).
    void Pridat_udaj(const QString& nazev, const QString& hodnota) { pole.append({nazev, hodnota, {}}); }
    // A plain file part, read when the form is sent.
    void Pridat_soubor(const QString& nazev, const QString& cesta) { pole.append({nazev, {}, cesta}); }
};

// The body of one request; the caller's client takes it over. Null when a file of the form can no
// longer be read.
QHttpMultiPart* Vytvorit_multipart(const Formular& formular);
