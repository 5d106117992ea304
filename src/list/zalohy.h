#pragma once
// Backups of lists in the data folder's "zálohy/": a byte-for-byte copy of the list file made
// before it is saved over, named after the list and the time, at most three kept per list.

#include <QDateTime>
#include <QString>
#include <QVector>

struct Zaloha {
    QString nazev;          // the backup's file name without ".xls"
    QString cas;            // "yyyy-mm-dd-hh-nn-ss"
    QString cesta_seznamu;  // the list it belongs to
};

QString Slozka_zaloh();
QString Cesta_zalohy(const Zaloha& z);

// The backup file name (without ".xls") of a list at a time.
QString Nazev_zalohy(const QString& cesta_seznamu, const QDateTime& cas);
// A backup parsed from its file name; false when the file is not a backup.
bool Rozlozit_nazev_zalohy(const QString& nazev_souboru, Zaloha& z);

// All backups, in the folder's name order.
QVector<Zaloha> Nacist_zalohy();
// The backups of one list, newest first.
QVector<Zaloha> Zalohy_seznamu(const QString& cesta_seznamu);

// Copies the list file into a new backup, asking to retry on failure; false when none was made.
bool Vytvorit_zalohu(const QString& cesta_seznamu);
// Deletes the oldest backups of a list beyond the newest three, without asking.
void Prorezat_zalohy(const QString& cesta_seznamu);
// Copies a backup over its list's path, creating the folder when needed. On failure returns false
// with the system's error text.
bool Obnovit_zalohu(const Zaloha& z, QString* chyba);
