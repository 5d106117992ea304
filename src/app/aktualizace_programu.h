#pragma once
// The program's own update: the new-version check with its question, the download of the new
// executable beside the program with its progress for the window title, and the hand-over to
// the script when the program closes.

#include "fetch/nova_verze.h"
#include "fetch/taktualizace.h"

#include <QObject>
#include <QString>

class Spravce_nastaveni;

class Aktualizace_programu : public QObject {
    Q_OBJECT
public:
    // `program`: the executable that a downloaded version replaces.
    Aktualizace_programu(Spravce_nastaveni& nastaveni, const QString& program, QObject* rodic = nullptr);

    Stav_verze Stav() const { return stav; }

    // `Zjistit_novou_verzi`: the check, then by the setting `aktualizace` the download or the
    // question "Je k dispozici nová verze programu...".
    void Zjistit_novou_verzi();
    // `Aktualizovat_program`: starts the download, unless one runs or is done already. Where the
    // program's folder is not the user's to write, it only says who updates the program.
    void Aktualizovat_program();

    // What the window title shows after the list's title: the download's progress or its end.
    QString Pripona_titulku() const { return pripona; }

    // The close sequence's step: true when the window may close (the script was started when a
    // new version is ready); false while the download runs: the close waits for it, and
    // `zavritPoStazeni` asks for the close again once it has ended.
    bool Pri_zavreni();

    Taktualizace& Stahovani() { return stahovani; }
    // Where the downloaded executable is written: "Kinotrax.tmp" beside the program.
    QString Stazeny_soubor() const;

signals:
    void stavZmenen(Stav_verze stav);
    void titulekZmenen();
    void zavritPoStazeni();

private:
    void Nastavit_stav(Stav_verze s);
    void Nastavit_pripona(const QString& p);
    // Tells instead of downloading where the program may not replace itself; true when it may.
    bool Lze_stahnout() const;

    Spravce_nastaveni& nastaveni;
    QString program;
    Stav_verze stav;
    int host = 0;  // the update host the check ended on, where the download starts
    bool zahajeno = false;
    bool ceka_zavreni = false;
    QString pripona;
    Taktualizace stahovani;
};
