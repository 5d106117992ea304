#pragma once
// Every message box, question and file dialog of the program goes through this interface, so the
// core can ask without knowing about widgets. The program installs an implementation that shows
// real dialogs (callable from any thread), kinotrax-cli one that gives up, tests a scripted one.

#include <QString>
#include <QStringList>

enum class Typ_zpravy { zadna, varovani, chyba, informace, otazka };
enum class Tlacitka { ok, ano_ne, ano_ne_zrusit };
enum class Odpoved { ok, ano, ne, zrusit };

class Otazky {
public:
    virtual ~Otazky() = default;

    // The program's own message box with named buttons ("&" accelerators kept). Returns the
    // 0-based index of the pressed button; closing by the title bar presses `vychozi_zruseni`.
    // Texts use "\r" as their line break.
    virtual int Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                                const QStringList& nazvy_tlacitek, int vychozi_zruseni) = 0;

    // A standard box with OK, Yes/No or Yes/No/Cancel.
    virtual Odpoved Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy typ,
                              Tlacitka tlacitka) = 0;

    // File dialogs; an empty result means the user cancelled.
    virtual QString Soubor_k_otevreni(const QString& slozka, const QString& filtr) = 0;
    virtual QString Soubor_k_ulozeni(const QString& vychozi_cesta, const QString& filtr) = 0;
    // A folder picker starting in `slozka` (the current folder when it is empty), with the
    // window title `nazev` and the prompt `vyzva` above the folders.
    virtual QString Slozka_k_vyberu(const QString& slozka, const QString& nazev, const QString& vyzva) = 0;
};

// The installed implementation (never null once the program or a test has installed one).
Otazky& otazky();
void Nastavit_otazky(Otazky* o);

// The common retry question: error icon, Yes/No; true when the user wants to try again.
bool Zkusit_znovu(const QString& nazev_okna, const QString& text);
// An information or error box with OK.
void Oznamit(const QString& nazev_okna, const QString& text, Typ_zpravy typ);

// The save dialog until a name is settled: the name gets `pripona` (typed with it, it keeps it
// once); an existing file is taken only when the warning question `nazev_okna`/`otazka` is
// answered Yes, No opens the dialog again on that name. "" when the dialog is cancelled.
QString Zvolit_soubor_k_ulozeni(QString vychozi, const QString& filtr, const QString& pripona,
                                const QString& nazev_okna, const QString& otazka);

// Answers every question with its giving-up choice (No, Cancel, the default button, no file)
// and prints the text to stderr; used by kinotrax-cli and as the fallback before anything is set.
class Vzdavajici_otazky : public Otazky {
public:
    explicit Vzdavajici_otazky(bool tiche = false) : tiche(tiche) {}
    int Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                        const QStringList& nazvy_tlacitek, int vychozi_zruseni) override;
    Odpoved Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy typ, Tlacitka tlacitka) override;
    QString Soubor_k_otevreni(const QString& slozka, const QString& filtr) override;
    QString Soubor_k_ulozeni(const QString& vychozi_cesta, const QString& filtr) override;
    QString Slozka_k_vyberu(const QString& slozka, const QString& nazev, const QString& vyzva) override;

private:
    void Vypsat(const QString& nazev_okna, const QString& text) const;
    bool tiche;  // when the caller reports the outcome itself
};
