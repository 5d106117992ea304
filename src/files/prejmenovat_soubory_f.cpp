/*
 * Builds the dialog's controls and fills them from the settings once, in the constructor. "OK"
 * runs Potvrdit, which checks the texts, writes the options into the settings' behaviour area,
 * hides the dialog and emits spustit with options built from the settings plus the separator
 * field. "Storno", Escape or the close box only hide the dialog and emit zavreno. Since the dialog
 * is hidden rather than destroyed, it shows the last values entered when it opens again.
 */
#include "files/prejmenovat_soubory_f.h"

#include "files/tprejmenovavani.h"
#include "nastaveni/spravce_nastaveni.h"
#include "zaklad/otazky.h"
#include "zaklad/tlacitko_f.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The title of every error message this dialog reports.
const QString nazev_zprav = QStringLiteral("Přejmenování souborů");

}  // namespace

Prejmenovat_soubory_f::Prejmenovat_soubory_f(Spravce_nastaveni& n, QWidget* rodic) : QDialog(rodic), nastaveni(n)
{
    setWindowTitle(QStringLiteral("Přejmenovat soubory"));
    podle_nazvu = new QRadioButton(QStringLiteral("Podle názvu"), this);
    podle_originalniho = new QRadioButton(QStringLiteral("Podle originálního názvu"), this);
    dvojtecka = new QLineEdit(this);
    lomitko = new QLineEdit(this);
    slozka = new QCheckBox(QStringLiteral("Přejmenovat složku"), this);
    udaje = new QLineEdit(this);
    ponechat = new QLineEdit(this);
    oddelovac = new QLineEdit(this);
    // The separator of kept texts holds at most two characters.
    oddelovac->setMaxLength(2);
    auto* znacky = new QPlainTextEdit(this);
    znacky->setReadOnly(true);
    // Read-only: a reminder of the tags that the data template understands.
    znacky->setPlainText(QStringLiteral("%druhy_nazev %HD %sirka %vyska %audio_format %audio_kanaly %jazyky "
                                        "%jazyky_kanaly %jazyky_kanaly_formaty %CZ_SK %zanr %rok %delka %CSFD "
                                        "%IMDB %ponechane"));
    // Four text lines high.
    znacky->setMaximumHeight(znacky->fontMetrics().lineSpacing() * 4);

    const Nastaveni_programu& h = *nastaveni;
    (h.prejmenovat_podle_nazvu == 1 ? podle_originalniho : podle_nazvu)->setChecked(true);
    dvojtecka->setText(h.nahradit_dvojtecku);
    lomitko->setText(h.nahradit_lomitko);
    slozka->setChecked(h.prejmenovat_slozku);
    udaje->setText(h.prejmenovani_udaje);
    ponechat->setText(h.prejmenovani_ponechat);
    // The separator is no stored setting: each new dialog starts with one space.
    oddelovac->setText(QStringLiteral(" "));

    auto* nahrady = new QFormLayout;
    nahrady->addRow(QStringLiteral("Nahradit dvojtečku:"), dvojtecka);
    nahrady->addRow(QStringLiteral("Nahradit lomítko:"), lomitko);
    auto* l = new QVBoxLayout(this);
    l->addWidget(podle_nazvu);
    l->addWidget(podle_originalniho);
    l->addLayout(nahrady);
    l->addWidget(slozka);
    l->addWidget(new QLabel(QStringLiteral("Doplnit za název údaje:"), this));
    l->addWidget(udaje);
    l->addWidget(znacky);
    l->addWidget(new QLabel(QStringLiteral("Ponechat (regulární výrazy, např.: \"..tit|..dub\"):"), this));
    l->addWidget(ponechat);
    auto* oddelovace = new QFormLayout;
    oddelovace->addRow(QStringLiteral("Oddělovač ponechaných textů:"), oddelovac);
    l->addLayout(oddelovace);
    auto* tlacitka = new QHBoxLayout;
    QPushButton* ok = Tlacitko_dialogu(QStringLiteral("OK"), this);
    QPushButton* storno = Tlacitko_dialogu(QStringLiteral("Storno"), this);
    ok->setDefault(true);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    l->addLayout(tlacitka);
    setMinimumWidth(420);

    // "OK" does not accept the dialog; Potvrdit decides whether it hides.
    connect(ok, &QPushButton::clicked, this, &Prejmenovat_soubory_f::Potvrdit);
    // This goes to the overridden reject, which hides instead of closing.
    connect(storno, &QPushButton::clicked, this, &Prejmenovat_soubory_f::reject);
}

void Prejmenovat_soubory_f::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    (podle_originalniho->isChecked() ? podle_originalniho : podle_nazvu)->setFocus();
}

void Prejmenovat_soubory_f::reject()
{
    // The dialog is hidden, not closed, so its controls keep their values.
    hide();
    emit zavreno();
}

void Prejmenovat_soubory_f::Potvrdit()
{
    // The expression field is left out here, because it is checked as an expression; the first bad
    // field reports the error and stops.
    for (const QLineEdit* text : {dvojtecka, lomitko, udaje, oddelovac})
        if (!Lze_pouzit_v_nazvu(text->text())) {
            Oznamit(nazev_zprav, QStringLiteral("Název souboru nemůže obsahovat tyto znaky: ") + zakazane_znaky_nazvu,
                    Typ_zpravy::chyba);
            return;
        }
    if (const auto chyba = Chyba_vyrazu(ponechat->text())) {
        Oznamit(nazev_zprav, *chyba, Typ_zpravy::chyba);
        return;
    }
    // Only the stored options are written. The separator reaches the options directly in the emit
    // below.
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [this](Nastaveni_programu& n) {
        n.prejmenovat_podle_nazvu = podle_originalniho->isChecked() ? 1 : 0;
        n.nahradit_dvojtecku = dvojtecka->text();
        n.nahradit_lomitko = lomitko->text();
        n.prejmenovat_slozku = slozka->isChecked();
        n.prejmenovani_udaje = udaje->text();
        n.prejmenovani_ponechat = ponechat->text();
    });
    hide();
    emit spustit(Volby_z_nastaveni(*nastaveni, oddelovac->text()));
}
