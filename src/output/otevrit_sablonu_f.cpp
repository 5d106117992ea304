/*
 * Lists the saved template names from Nazvy_sablon, shows the selected one's rich text in a
 * read-only preview, and opens or deletes it. The list is reloaded each time the dialog is shown.
 * With no templates, the list, preview and delete button are disabled, and the open button becomes
 * Zavřít, which, with no current item to open, rejects the dialog. Through the event filter, Enter
 * and Delete in the list or preview act as the two buttons.
 */
#include "output/otevrit_sablonu_f.h"

#include "nastaveni/spravce_nastaveni.h"
#include "output/dokument_sablony.h"
#include "output/sablony.h"
#include "zaklad/otazky.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

Otevrit_sablonu_f::Otevrit_sablonu_f(Spravce_nastaveni& nastaveni, QWidget* rodic) : QDialog(rodic), nastaveni(nastaveni)
{
    setObjectName(QStringLiteral("otevrit_sablonu_f"));
    setWindowTitle(QStringLiteral("Otevřít šablonu pro filmy kopírované do schránky"));
    setModal(true);
    seznam = new QListWidget(this);
    seznam->setObjectName(QStringLiteral("seznam"));
    nahled = new QTextEdit(this);
    nahled->setObjectName(QStringLiteral("nahled"));
    nahled->setReadOnly(true);
    nahled->setFont(QFont(QStringLiteral("Tahoma"), 8));
    smazat = new QPushButton(QStringLiteral("Smazat"), this);
    otevrit = new QPushButton(QStringLiteral("Otevřít"), this);
    // Neither button becomes the default one on focus, so Enter in the list or preview is left to
    // the event filter.
    for (QPushButton* t : {smazat, otevrit})
        t->setAutoDefault(false);
    auto* vedle = new QHBoxLayout;
    vedle->addWidget(seznam, 1);
    vedle->addWidget(nahled, 2);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(smazat);
    tlacitka->addWidget(otevrit);
    auto* v = new QVBoxLayout(this);
    v->addLayout(vedle);
    v->addLayout(tlacitka);
    resize(560, 300);

    // The filter sees these widgets' keys before they do.
    for (QWidget* w : {static_cast<QWidget*>(seznam), static_cast<QWidget*>(nahled)})
        w->installEventFilter(this);
    connect(seznam, &QListWidget::currentRowChanged, this, &Otevrit_sablonu_f::Nahled);
    connect(seznam, &QListWidget::itemDoubleClicked, this, &Otevrit_sablonu_f::Otevrit);
    connect(otevrit, &QPushButton::clicked, this, &Otevrit_sablonu_f::Otevrit);
    connect(smazat, &QPushButton::clicked, this, &Otevrit_sablonu_f::Smazat);
}

void Otevrit_sablonu_f::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Nacteni_sablon();
}

void Otevrit_sablonu_f::Nacteni_sablon()
{
    seznam->clear();
    const QStringList nazvy = Nazvy_sablon();
    if (nazvy.isEmpty()) {
        Bez_sablon();
        return;
    }
    seznam->addItems(nazvy);
    seznam->setEnabled(true);
    nahled->setEnabled(true);
    smazat->setEnabled(true);
    otevrit->setText(QStringLiteral("Otevřít"));
    // clear() left no current row, so the first entry is selected explicitly.
    seznam->setCurrentRow(0);
    seznam->setFocus();
    Nahled();
}

void Otevrit_sablonu_f::Bez_sablon()
{
    seznam->setEnabled(false);
    smazat->setEnabled(false);
    otevrit->setText(QStringLiteral("Zavřít"));
    nahled->clear();
    nahled->setEnabled(false);
}

void Otevrit_sablonu_f::Nahled()
{
    const QListWidgetItem* i = seznam->currentItem();
    // No current item, or a file that cannot be read, gives an empty preview.
    const auto t = i ? Nacist_soubor_sablony(Soubor_sablony(i->text())) : std::nullopt;
    Nastavit_dokument(nahled->document(), t.value_or(Formatovany_text()));
}

void Otevrit_sablonu_f::Otevrit()
{
    const QListWidgetItem* i = seznam->currentItem();
    // With an empty list the button reads Zavřít, and this closes the dialog as cancelled.
    if (!i || seznam->count() == 0) {
        reject();
        return;
    }
    const QString nazev = i->text();
    // The name is stored before loading, so it stays in the settings even when the load fails; the
    // dialog is accepted either way.
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::chovani, [&nazev](Nastaveni_programu& n) { n.sablona = nazev; });
    QString chyba;
    const auto s = Nacist_sablonu(nazev, &chyba);
    if (!s)
        Oznamit(QStringLiteral("Otevření šablony"), QStringLiteral("Šablonu %1 nelze načíst: %2.").arg(nazev, chyba),
                Typ_zpravy::chyba);
    else
        emit otevrena(*s);
    accept();
}

void Otevrit_sablonu_f::Smazat()
{
    const QListWidgetItem* i = seznam->currentItem();
    if (!i)
        return;
    if (otazky().Zeptat_se(QStringLiteral("Smazání šablony"), QStringLiteral("Opravdu si přejete šablonu smazat?"),
                           Typ_zpravy::otazka, Tlacitka::ano_ne) != Odpoved::ano) {
        seznam->setFocus();
        return;
    }
    // The separator stays; without its template the name is no longer listed.
    QFile::remove(Soubor_sablony(i->text()));
    delete seznam->takeItem(seznam->currentRow());
    if (seznam->count() == 0) {
        Bez_sablon();
        return;
    }
    // The first remaining entry is selected and previewed.
    seznam->setCurrentRow(0);
    Nahled();
    seznam->setFocus();
}

bool Otevrit_sablonu_f::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Otevrit();
            // Returning true keeps the key from the widget itself.
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            Smazat();
            return true;
        }
        // Select All is swallowed, so it does nothing in the list or the preview.
        if (k->matches(QKeySequence::SelectAll))
            return true;
    }
    return QDialog::eventFilter(o, e);
}
