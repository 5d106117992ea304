#pragma once
// The one owner of the running program's settings. Everybody reads them; a change goes through
// Zmenit, which tells the listeners which area of the settings changed, so no window has to be
// told by hand what another one wrote.

#include "nastaveni/nastaveni_programu.h"

#include <QObject>
#include <functional>

class Spravce_nastaveni : public QObject {
    Q_OBJECT
public:
    // The areas follow what the program redoes after a change, not the settings dialog's groups.
    enum class Oblast {
        seznamy,            // the recent lists and the list open at close
        start,              // what opens at start and what is remembered through the run
        okno,               // the window's place, size and state, the grid's sort at close
        sloupce,            // which columns the grid shows and their captions
        zdroj_hodnoceni,    // the one rating shown when both are not
        radek_pod_mysi,     // highlighting of the row under the mouse, its colour, moving to it
        ukladani,           // saving the list every few minutes
        zobrazeni_souboru,  // the files box: paths, sizes
        poradi_souboru,     // the order of a film's files
        hd,                 // the sizes from which a film or series counts as HD
        filtry,             // the filters' own settings: age in days, genre and country modes
        detail,             // the detail panel: the actors' side bar, the note's width
        pridavani,          // the add dialog's boxes and its last folder
        ucty,               // the ČSFD and web-application accounts
        vzhled,             // the visual style, taken at the next start
        chovani,            // read where used: missing files, updates, backups, autosave at close, ...
    };
    Q_ENUM(Oblast)

    explicit Spravce_nastaveni(const Nastaveni_programu& hodnoty = {}, QObject* rodic = nullptr);

    const Nastaveni_programu& operator*() const { return hodnoty; }
    const Nastaveni_programu* operator->() const { return &hodnoty; }

    // Applies `zmena` and announces `oblast` when the settings differ afterwards; a change that
    // changes nothing is not announced.
    void Zmenit(Oblast oblast, const std::function<void(Nastaveni_programu&)>& zmena);

signals:
    void zmeneno(Spravce_nastaveni::Oblast oblast);

private:
    Nastaveni_programu hodnoty;
};
