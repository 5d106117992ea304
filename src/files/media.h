#pragma once
// What MediaInfo tells about a film's files: the single values that renaming and printing use,
// and the full reports of the dialog "Média". Nothing else calls the library.

#include <QList>
#include <QString>

struct Zvukova_stopa {
    QString format;   // "AC-3", "DTS", …
    QString profil;   // the format's profile, often ""
    QString kanaly;   // "6", "2", …
    QString jazyk;    // the two-letter code ("cs", "en"), "" when untagged
    bool operator==(const Zvukova_stopa&) const = default;
};

struct Udaje_media {
    int sirka = 0;  // of the first video stream; 0 when there is none
    int vyska = 0;
    QList<Zvukova_stopa> zvuk;
    bool operator==(const Udaje_media&) const = default;
};

class Mediainfo;
// The values of the file open in `mi`.
Udaje_media Udaje_media_otevreneho(const Mediainfo& mi);
// The values of one file, read with this thread's own handle (each worker thread has one, made
// on its first call). Empty values when the library is not loaded or the file cannot be read.
Udaje_media Udaje_media_souboru(const QString& cesta);

// The file that reports for an entry's path: a Blu-ray's BDMV folder stands for the first
// "*.m2ts" of its STREAM folder (by name), anything else for itself.
QString Soubor_pro_media(const QString& cesta);

struct Zprava_media {
    QString cesta;   // the file reported on
    QString zprava;  // MediaInfo's full text report, empty or short for what it cannot read
};
// The reports on a film's files (column 19) in their order; entries whose file does not exist
// are left out. Needs the library loaded (otherwise the reports are empty).
QList<Zprava_media> Zpravy_media(const QString& soubory);
