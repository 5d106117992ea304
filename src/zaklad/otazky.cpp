/*
 * Holds the process-wide Otazky implementation and the helpers built on it. While none is
 * installed, or after null is installed, every call goes to a built-in Vzdavajici_otazky that
 * prints to stderr and returns each question's giving-up answer.
 */
#include "zaklad/otazky.h"

#include <QFileInfo>
#include <QTextStream>
#include <atomic>

namespace {
Vzdavajici_otazky vychozi;
// Atomic, so a worker calling otazky() reads either the old or the new pointer whole; the pointer
// is only stored, never deleted here.
std::atomic<Otazky*> nainstalovane{nullptr};
}  // namespace

Otazky& otazky()
{
    Otazky* o = nainstalovane.load();
    return o ? *o : vychozi;
}

void Nastavit_otazky(Otazky* o) { nainstalovane.store(o); }

bool Zkusit_znovu(const QString& nazev_okna, const QString& text)
{
    return otazky().Zeptat_se(nazev_okna, text, Typ_zpravy::chyba, Tlacitka::ano_ne) == Odpoved::ano;
}

void Oznamit(const QString& nazev_okna, const QString& text, Typ_zpravy typ)
{
    otazky().Zeptat_se(nazev_okna, text, typ, Tlacitka::ok);
}

void Vzdavajici_otazky::Vypsat(const QString& nazev_okna, const QString& text) const
{
    if (tiche)
        return;
    QTextStream err(stderr);
    // Box texts break lines with "\r"; each becomes a space, so one message prints as one line.
    err << nazev_okna << ": " << QString(text).replace(u'\r', u' ') << Qt::endl;
}

int Vzdavajici_otazky::Zobrazit_zpravu(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy,
                                       const QStringList&, int vychozi_zruseni)
{
    Vypsat(nazev_okna, text_zpravy);
    return vychozi_zruseni;
}

Odpoved Vzdavajici_otazky::Zeptat_se(const QString& nazev_okna, const QString& text, Typ_zpravy, Tlacitka tlacitka)
{
    Vypsat(nazev_okna, text);
    switch (tlacitka) {
    case Tlacitka::ok: return Odpoved::ok;
    // Yes/No gives up with No, Yes/No/Cancel with Cancel.
    case Tlacitka::ano_ne: return Odpoved::ne;
    case Tlacitka::ano_ne_zrusit: return Odpoved::zrusit;
    }
    return Odpoved::ne;
}

QString Vzdavajici_otazky::Soubor_k_otevreni(const QString&, const QString&) { return {}; }
QString Vzdavajici_otazky::Soubor_k_ulozeni(const QString&, const QString&) { return {}; }
QString Vzdavajici_otazky::Slozka_k_vyberu(const QString&, const QString&, const QString&) { return {}; }

QString Zvolit_soubor_k_ulozeni(QString vychozi, const QString& filtr, const QString& pripona,
                                const QString& nazev_okna, const QString& otazka)
{
    for (;;) {
        QString nazev = otazky().Soubor_k_ulozeni(vychozi, filtr);
        if (nazev.isEmpty())
            return {};
        // Removing and then adding the suffix leaves exactly one: "a.csv" stays "a.csv", and "a"
        // becomes "a.csv".
        if (nazev.endsWith(pripona))
            nazev.chop(pripona.size());
        nazev += pripona;
        if (!QFileInfo::exists(nazev)
            || otazky().Zeptat_se(nazev_okna, otazka, Typ_zpravy::varovani, Tlacitka::ano_ne) == Odpoved::ano)
            return nazev;
        // Answering No to the overwrite question opens the dialog again on the name just chosen.
        vychozi = nazev;
    }
}
