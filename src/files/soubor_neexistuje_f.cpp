/*
 * Asks in a modal dialog what to do with a film's missing file. Zeptat_se writes the film and the
 * path into the label, runs the dialog and returns the answer that the clicked button stored.
 */
#include "files/soubor_neexistuje_f.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Soubor_neexistuje_f::Soubor_neexistuje_f(QWidget* rodic) : QDialog(rodic)
{
    // White on Windows; here the style's one palette, which keeps every text readable.
    setWindowTitle(QStringLiteral("Soubor neexistuje"));

    text = new QLabel(this);
    text->setObjectName(QStringLiteral("text"));
    text->setTextFormat(Qt::PlainText);
    QFont pismo = text->font();
    pismo.setPointSizeF(pismo.pointSizeF() * 1.25);
    text->setFont(pismo);

    auto* vrstva = new QVBoxLayout(this);
    vrstva->addWidget(text);
    auto* tlacitka = new QHBoxLayout;
    // Each button's position is its answer: the button at index i stores
    // Odpoved_neexistujiciho(i), so this order must follow the enumeration's values.
    const QString popisky[] = {"Odebrat soubor", "Odebrat film", "Odebrat všechny", "Nahradit",
                               "Nechat soubor",  "Nechat film",  "Nechat všechny"};
    for (int i = 0; i < 7; ++i) {
        auto* t = new QPushButton(popisky[i], this);
        t->setObjectName(popisky[i]);
        // Only "Odebrat soubor" is the default button, so Enter chooses it.
        t->setAutoDefault(i == 0);
        t->setDefault(i == 0);
        tlacitka->addWidget(t);
        connect(t, &QPushButton::clicked, this, [this, i] {
            odpoved = Odpoved_neexistujiciho(i);
            accept();
        });
    }
    vrstva->addLayout(tlacitka);
}

Odpoved_neexistujiciho Soubor_neexistuje_f::Zeptat_se(bool serial, const QString& nazev_filmu, const QString& cesta)
{
    text->setText((serial ? QStringLiteral("Seriál") : QStringLiteral("Film")) + QStringLiteral(": ") + nazev_filmu +
                  u'\n' + QStringLiteral("Soubor: ") + cesta);
    // The answer is reset before each question, so closing the window without a button gives
    // nechat_vsechny and never the previous answer.
    odpoved = Odpoved_neexistujiciho::nechat_vsechny;
    // The button is found by its object name, which is its label, so renaming a label would make
    // this lookup fail.
    findChild<QPushButton*>(QStringLiteral("Odebrat soubor"))->setFocus();
    exec();
    return odpoved;
}
