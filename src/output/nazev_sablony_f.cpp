/*
 * Asks for a name and saves, under that name, the template pair that `aktualni` returns. When the
 * dialog is shown, the field takes the template name kept in the settings, and OK is enabled only
 * while the field has text. Ok checks the name, asks before overwriting an existing file, saves,
 * and lets the user retry a failed save. Only after a successful save does it store the name in
 * the settings and close the dialog.
 */
#include "output/nazev_sablony_f.h"

#include "nastaveni/spravce_nastaveni.h"
#include "output/sablony.h"
#include "zaklad/otazky.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Nazev_sablony_f::Nazev_sablony_f(Spravce_nastaveni& nastaveni, std::function<Sablona_schranky()> aktualni, QWidget* rodic)
    : QDialog(rodic), nastaveni(nastaveni), aktualni(std::move(aktualni))
{
    setObjectName(QStringLiteral("nazev_sablony_f"));
    setWindowTitle(QStringLiteral("Název šablony"));
    setModal(true);
    nazev = new QLineEdit(this);
    nazev->setObjectName(QStringLiteral("nazev"));
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(storno);
    tlacitka->addWidget(ok);
    auto* v = new QVBoxLayout(this);
    v->addWidget(nazev);
    v->addLayout(tlacitka);
    setMinimumWidth(300);

    connect(nazev, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An empty name cannot be confirmed; the tooltip repeats the whole name.
        ok->setEnabled(!t.isEmpty());
        nazev->setToolTip(t);
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &Nazev_sablony_f::Ok);
}

void Nazev_sablony_f::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    nazev->setText(nastaveni->sablona);
    // Set directly as well, so the button and tooltip match the filled-in name as soon as the
    // dialog opens.
    ok->setEnabled(!nazev->text().isEmpty());
    nazev->setToolTip(nazev->text());
    nazev->setFocus();
}

void Nazev_sablony_f::Ok()
{
    const QString n = nazev->text();
    // The name is a file of the data folder: it may not point elsewhere nor hide the file.
    if (!Lze_pojmenovat_sablonu(n)) {
        Oznamit(QStringLiteral("Název šablony"), QStringLiteral("Název šablony nesmí obsahovat „/“ ani začínat tečkou."),
                Typ_zpravy::varovani);
        return;
    }
    // Each retry checks for the file again, so the overwrite question can return. Refusing it, or
    // refusing a retry, leaves the dialog open with nothing saved.
    for (;;) {
        if (QFileInfo::exists(Soubor_sablony(n)) &&
            otazky().Zeptat_se(QStringLiteral("Přepis šablony"), QStringLiteral("Chcete šablonu přepsat?"),
                               Typ_zpravy::varovani, Tlacitka::ano_ne) != Odpoved::ano)
            return;
        if (Ulozit_sablonu(n, aktualni()))
            break;
        if (!Zkusit_znovu(QStringLiteral("Uložení šablony"),
                          QStringLiteral("Nepodařilo se uložit šablonu. Přejete si to zkusit znovu?")))
            return;
    }
    // Reached only after a successful save.
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [&n](Nastaveni_programu& h) { h.sablona = n; });
    accept();
}
