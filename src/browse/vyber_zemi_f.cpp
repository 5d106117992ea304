/*
 * The country dialog, with a single list that Nastavit_zeme refills whenever the names change.
 */
#include "browse/vyber_zemi_f.h"


#include <QListWidget>
#include <QSet>
#include <QVBoxLayout>

Vyber_zemi_f::Vyber_zemi_f(Spravce_nastaveni& nastaveni, QWidget* rodic)
    : Vyber_f(nastaveni, &Nastaveni_programu::pouze_vybrane_zeme, &Nastaveni_programu::vsechny_vybrane_zeme, rodic)
{
    setWindowTitle(QStringLiteral("Výběr zemí"));
    auto* rozlozeni = new QVBoxLayout;
    rozlozeni->addWidget(Pridat_seznam(QStringLiteral("zeme")));
    Dokoncit(rozlozeni);
}

void Vyber_zemi_f::Nastavit_zeme(const QStringList& jmena)
{
    // The checked names are read before the list is cleared, so the same names come back checked.
    const QStringList vybrane = Vybrane();
    const QSet<QString> drive(vybrane.begin(), vybrane.end());
    QListWidget* s = Seznam();
    s->clear();
    for (const QString& jmeno : jmena) {
        Pridat_polozku(s, jmeno, drive.contains(jmeno));
        // Each item also carries its name as a tooltip.
        s->item(s->count() - 1)->setToolTip(jmeno);
    }
}
