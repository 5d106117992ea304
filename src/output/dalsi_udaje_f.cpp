/*
 * Builds a modal dialog with an editable HTML box and, beside it, a read-only list of the print
 * placeholders. The box starts with the stored fragment. The overridden done saves the box's text
 * whenever the dialog closes, whichever way it is closed.
 */
#include "output/dalsi_udaje_f.h"

#include "output/sablona_tisku.h"
#include "output/stranka_tisku.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Dalsi_udaje_f::Dalsi_udaje_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Další údaje"));
    setModal(true);
    // The editor is filled from the stored fragment at construction, so each new dialog shows what
    // the last one saved.
    text = new QPlainTextEdit(Nacist_dalsi_udaje(), this);
    text->setObjectName(QStringLiteral("text"));
    // One placeholder per line; read-only so the list cannot be edited by mistake.
    auto* zastupci = new QPlainTextEdit(Zastupne_symboly_tisku().join(QLatin1Char('\n')), this);
    zastupci->setObjectName(QStringLiteral("zastupci"));
    zastupci->setReadOnly(true);
    zastupci->setMaximumWidth(180);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("zavrit"));
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);

    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(new QLabel(QStringLiteral("Tyto údaje budou vloženy vpravo. Formát je HTML."), this));
    vlevo->addWidget(text);
    auto* radek = new QHBoxLayout;
    radek->addLayout(vlevo, 1);
    radek->addWidget(zastupci);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addLayout(radek);
    hlavni->addWidget(zavrit, 0, Qt::AlignRight);
    resize(640, 360);
}

QString Dalsi_udaje_f::Text() const
{
    return text->toPlainText();
}

// accept, reject, Escape and closing the window all end in done, so saving here covers every way
// out, not just the Zavřít button.
void Dalsi_udaje_f::done(int vysledek)
{
    // Saved before the base class closes the dialog, while the editor still holds the text.
    Ulozit_dalsi_udaje(Text());
    QDialog::done(vysledek);
}
