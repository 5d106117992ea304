#pragma once
// The technical placeholders of the printed page, from what MediaInfo tells about a film's files.

#include "files/media.h"

#include <QList>
#include <QString>

// The values of every existing file of a column 19 cell (a Blu-ray folder stands for its first
// stream file); files that do not exist are left out.
QList<Udaje_media> Udaje_media_filmu(const QString& soubory);

// "%HD": "1080p" or "720p" by the widest video, else by the tallest; else "".
QString Oznaceni_HD(const QList<Udaje_media>& udaje);
// "%sirka", "%vyska": the largest over the files, "" when none.
QString Nejvetsi_sirka(const QList<Udaje_media>& udaje);
QString Nejvetsi_vyska(const QList<Udaje_media>& udaje);
// "%audio_format": "DTS-HDMA", else "TrueHD", else "DTS", else the first format met.
QString Format_zvuku(const QList<Udaje_media>& udaje);
// "%audio_kanaly": the most channels among the files' first audio streams, as "2.0" or "5.1".
QString Kanaly_zvuku(const QList<Udaje_media>& udaje);
// "%jazyky_kanaly_formaty" ("CZ5.1DD"), "%jazyky_kanaly" ("CZ5.1"), "%jazyky" ("CZ EN"): distinct
// items sorted and joined by a blank.
QString Jazyky_kanaly_formaty(const QList<Udaje_media>& udaje);
QString Jazyky_kanaly(const QList<Udaje_media>& udaje);
QString Jazyky(const QList<Udaje_media>& udaje);
// "%CZ_SK": "CZ" and/or "SK".
QString Cz_sk(const QList<Udaje_media>& udaje);
