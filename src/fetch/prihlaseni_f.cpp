/*
 * Dialog that asks for the ČSFD login and password and writes them into the settings' account
 * area. Once both boxes are filled, the Storno button becomes "OK" and Uložit is enabled. OK
 * stores the data and accepts. Uložit stores them, emits `ulozeno` and accepts. Nestahovat
 * switches off downloading the user's own ratings and rejects. Each time the dialog is shown, the
 * login is reloaded from the settings and the password box is emptied. Enter moves from the login
 * to the password, and from the password it clicks Storno/OK.
 */
#include "fetch/prihlaseni_f.h"

#include "nastaveni/spravce_nastaveni.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Prihlaseni_f::Prihlaseni_f(Spravce_nastaveni& n, QWidget* rodic) : QDialog(rodic), nastaveni(n)
{
    setWindowTitle(QStringLiteral("Přihlášení na ČSFD"));
    login = new QLineEdit(this);
    login->setObjectName(QStringLiteral("login"));
    heslo = new QLineEdit(this);
    heslo->setObjectName(QStringLiteral("heslo"));
    heslo->setEchoMode(QLineEdit::Password);
    tl_nestahovat = new QPushButton(QStringLiteral("Nestahovat"), this);
    tl_storno = new QPushButton(QStringLiteral("Storno"), this);
    tl_ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    for (QPushButton* b : {tl_nestahovat, tl_storno, tl_ulozit}) {
        // Object names are taken from the captions here, before `Zmena_udaju` runs, so the middle
        // button keeps the name "Storno" even while its caption reads "OK".
        b->setObjectName(b->text());
        // Without a default button, Enter reaches the boxes' event filter and is not taken by a
        // button.
        b->setAutoDefault(false);  // Enter is decided by the boxes
    }

    auto* pole = new QFormLayout;
    pole->addRow(QStringLiteral("Login:"), login);
    pole->addRow(QStringLiteral("Heslo:"), heslo);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(tl_nestahovat);
    tlacitka->addStretch();
    tlacitka->addWidget(tl_storno);
    tlacitka->addWidget(tl_ulozit);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Pokud chcete stáhnout svoje hodnocení z ČSFD:"), this));
    l->addLayout(pole);
    l->addLayout(tlacitka);

    login->installEventFilter(this);
    heslo->installEventFilter(this);
    connect(login, &QLineEdit::textChanged, this, &Prihlaseni_f::Zmena_udaju);
    connect(heslo, &QLineEdit::textChanged, this, &Prihlaseni_f::Zmena_udaju);
    // One button does both jobs, and its caption chooses which. Under "OK" it stores the data
    // first; under "Storno" it accepts without storing.
    connect(tl_storno, &QPushButton::clicked, this, [this] {
        if (tl_storno->text() == QStringLiteral("OK"))
            Prevzit();
        accept();
    });
    connect(tl_ulozit, &QPushButton::clicked, this, [this] {
        Prevzit();
        emit ulozeno();
        accept();
    });
    connect(tl_nestahovat, &QPushButton::clicked, this, [this] {
        // This choice is written to the settings before the dialog closes with reject, unlike the
        // two accepting buttons.
        nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [](Nastaveni_programu& n) { n.stahovat_moje_hodnoceni = false; });
        reject();
    });
    // Called once so that the buttons match the empty boxes before any typing.
    Zmena_udaju();
}

void Prihlaseni_f::showEvent(QShowEvent* e)
{
    login->setText(nastaveni->login);
    // The password is never shown from the settings; it must be typed each time.
    heslo->clear();
    QDialog::showEvent(e);
    // Focus is set after the base show, so that it lands on the now visible box.
    login->setFocus();
}

void Prihlaseni_f::Zmena_udaju()
{
    const bool vyplneno = !login->text().isEmpty() && !heslo->text().isEmpty();
    tl_storno->setText(vyplneno ? QStringLiteral("OK") : QStringLiteral("Storno"));
    tl_ulozit->setEnabled(vyplneno);
}

void Prihlaseni_f::Prevzit()
{
    // Texts are copied before `Zmenit` so that the callback works on plain values.
    const QString l = login->text(), h = heslo->text();
    nastaveni.Zmenit(Spravce_nastaveni::Oblast::ucty, [&](Nastaveni_programu& n) {
        n.login = l;
        n.heslo = h;
    });
}

bool Prihlaseni_f::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            if (o == login)
                heslo->setFocus();
            else
                tl_storno->click();
            // The key is consumed so that the dialog never handles this Enter itself.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
