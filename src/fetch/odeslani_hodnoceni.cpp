/*
 * Sends the user's own ratings from the film table to ČSFD, one film at a time, over a logged-in
 * client. For each row it loads the film's rating page, builds the add or remove form from the
 * page text with Formular_hodnoceni, and posts it; a row whose page or form cannot be had is
 * passed over. Zacatek_behu must log in first. Vzit_dalsi picks rows and sets `adresa` and
 * `moje_hodnoceni` for Zpracovat, and Dokoncit clears the marks of every row.
 */
#include "fetch/odeslani_hodnoceni.h"

#include "fetch/druhy_stahovani.h"
#include "fetch/http_klient.h"
#include "fetch/prihlaseni_csfd.h"
#include "fetch/texty.h"
#include "list/adresa_csfd.h"
#include "list/seznam.h"

#include <QThread>

namespace {

// The add form waits a moment after the page, as a person clicking a star would.
constexpr int cekani_pred_hodnocenim_ms = 1000;

// The text from 15 characters after the start of `znacka` (at or after `od`) to the next quote.
std::optional<QString> Hodnota_za(const QString& s, const QString& znacka, qsizetype od = 0)
{
    const qsizetype z = s.indexOf(znacka, od);
    if (z < 0)
        return std::nullopt;
    const qsizetype zacatek = z + 15;
    const qsizetype konec = s.indexOf(u'"', zacatek);
    // Without a closing quote, the rest of the string is taken.
    return s.mid(zacatek, konec < 0 ? -1 : konec - zacatek);
}

}  // namespace

QString Hodnota_hodnoceni(const QString& moje_hodnoceni)
{
    // Example: "3" gives 60 and "0" gives "0"; a first character that is not a digit, or a digit
    // above 5, gives "".
    const int hvezdicek = moje_hodnoceni.isEmpty() ? -1 : moje_hodnoceni.at(0).digitValue();
    return hvezdicek >= 0 && hvezdicek <= 5 ? QString::number(hvezdicek * 20) : QString();
}

std::optional<QByteArray> Formular_hodnoceni(const QString& stranka, const QString& moje_hodnoceni)
{
    if (moje_hodnoceni.isEmpty()) {
        const qsizetype f = stranka.indexOf(QLatin1String("frm-starRating-removeRating-form"));
        if (f < 0)
            return std::nullopt;
        // The token is looked for only at or after the form's marker, so a token earlier in the
        // page is not taken.
        const auto token = Hodnota_za(stranka, QStringLiteral("token_"), f);
        if (!token)
            return std::nullopt;
        return Formular_url({{"_token_", *token}, {"_do", QStringLiteral("starRating-removeRating-form-submit")}});
    }
    const qsizetype f = stranka.indexOf(QLatin1String("frm-starRating-addRating-form"));
    const QString hodnota = Hodnota_hodnoceni(moje_hodnoceni);
    if (f < 0 || hodnota.isEmpty())
        return std::nullopt;
    const auto token = Hodnota_za(stranka, QStringLiteral("token_"), f);
    // Finds the star whose data-rating begins with the form value; the search starts from the top
    // of the page.
    const qsizetype hvezda = stranka.indexOf(QStringLiteral("data-rating=\"") + hodnota);
    if (!token || hvezda < 0)
        return std::nullopt;
    const auto odkaz = Hodnota_za(stranka.mid(hvezda + 50), QStringLiteral("addRating-form="));
    if (!odkaz)
        return std::nullopt;
    return Formular_url({{"_token_", *token}, {"_do", QStringLiteral("starRating-addRating-form-submit")}, {"_value_", *odkaz}});
}

Todeslat_hodnoceni::Todeslat_hodnoceni(Stav_stahovani& stav, int vybrany)
    : Druh_stahovani(stav, Druh_ulohy::odeslani_hodnoceni), vybrany(vybrany)
{
}

bool Todeslat_hodnoceni::Zacatek_behu()
{
    klient = std::make_unique<Http_klient>(Profil_klienta::prohlizec);
    const Vysledek_prihlaseni v = Prihlasit_na_csfd(*klient, stav.login, stav.heslo, Prihlasuje::odesilani, &stav.priznaky);
    // Zopakovat counts as refused as well, and it also asks for a new login.
    stav.prihlaseni_odmitnuto = v == Vysledek_prihlaseni::odmitnuto || v == Vysledek_prihlaseni::zopakovat;
    stav.prihlasit_znovu = v == Vysledek_prihlaseni::zopakovat;
    // Without a login nothing is sent.
    return v == Vysledek_prihlaseni::prihlasen;
}

Prace_ulohy::Dalsi Todeslat_hodnoceni::Vzit_dalsi()
{
    const Tabulka_filmu& t = stav.seznam.tabulka;
    radek = -1;
    // There are three modes: one given row, handled only as the first item; the marked rows from
    // `dalsi` on; or, with nothing marked, every row from `dalsi` on. Example: with rows 2 and 5
    // marked, the calls give 2, then 5, then the end.
    if (vybrany >= 0) {
        radek = stav.beh.Zpracovano() == 0 ? vybrany : -1;
    } else if (t.Pocet_vybranych() > 0) {
        for (int r = dalsi; r < t.Pocet_filmu() && radek < 0; ++r)
            if (t.Oznaceny(r))
                radek = r;
    } else {
        radek = dalsi;
    }
    if (radek < 0 || radek >= t.Pocet_filmu())
        return Dalsi::konec;
    dalsi = radek + 1;
    stav.vybrat_radek(radek);
    adresa = Adresa_CSFD(t.Radek(radek)) + QStringLiteral("/recenze/");
    moje_hodnoceni = t.Bunka(radek, Sloupec::userRating);
    return Dalsi::zpracovat;
}

void Todeslat_hodnoceni::Zpracovat()
{
    QByteArray stranka;
    if (!Stahnout_s_opakovanim(*klient, adresa, Pozadavek_stranky_hodnoceni(adresa), stranka, &stav.priznaky))
        return;
    const std::optional<QByteArray> formular = Formular_hodnoceni(Text_stranky(stranka), moje_hodnoceni);
    if (!formular)
        return;
    // Only adding waits; a removal is posted at once.
    if (!moje_hodnoceni.isEmpty())
        QThread::msleep(Skutecny_cas(cekani_pred_hodnocenim_ms));
    QByteArray odpoved;
    // Only a successful post counts in `aktualizovano`.
    if (Stahnout_s_opakovanim(*klient, adresa, Pozadavek_odeslani_hodnoceni(*formular, moje_hodnoceni.isEmpty()), odpoved,
                              &stav.priznaky))
        ++stav.aktualizovano;
}

QString Todeslat_hodnoceni::Text_stavu(int dalsi_polozka, int celkem) const
{
    if (celkem < 2)
        return QStringLiteral("Probíhá odesílání hodnocení");
    return QStringLiteral("Probíhá odesílání hodnocení (%1/%2)").arg(dalsi_polozka).arg(celkem);
}

void Todeslat_hodnoceni::Dokoncit()
{
    Tabulka_filmu& t = stav.seznam.tabulka;
    for (int r = 0; r < t.Pocet_filmu(); ++r) {
        // Runs whatever the outcome and clears both mark columns in every row.
        t.Nastavit_bunku(r, Sloupec::zaskrtnuto, QStringLiteral("0"));
        t.Nastavit_bunku(r, Sloupec::vybrano, QStringLiteral("0"));
    }
}
