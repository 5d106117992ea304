/*
 * Builds the about box and routes its three buttons to signals. "Zavřít" rejects. "Průvodce"
 * rejects and then emits pruvodce. The version button emits zjistitVerzi until Zobrazit_stav
 * reports a newer version; from then on it emits aktualizovat. The box is shown modeless, and done
 * emits zavreno only when the box was actually on screen.
 */
#include "app/o_programu_f.h"

#include "app/informacni_okno.h"
#include "zaklad/sluzby.h"
#include "zaklad/verze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

O_programu_f::O_programu_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("O programu"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(Nadpis(QStringLiteral("Kinotrax"), 2.4, true, this));
    auto* verze = new QLabel(QStringLiteral("Verze: ") + Verze_s_datem(), this);
    verze->setObjectName(QStringLiteral("verze"));
    rozvrh->addWidget(verze);
    stav_verze = new QLabel(this);
    stav_verze->setObjectName(QStringLiteral("stav_verze"));
    rozvrh->addWidget(stav_verze);
    const QString web = Koren_webu();
    // %1 is the whole web root, used as the link target; %2 is its host, used as the link text and
    // as the mail domain.
    auto* autor = new QLabel(QStringLiteral("Osobní katalog filmů a seriálů s daty z ČSFD.<br>"
                                            "Web: <a href=\"%1\">%2</a><br>E-mail: <a href=\"mailto:info@%2\">info@%2</a>")
                                 .arg(web, Host_korene(web)),
                             this);
    autor->setObjectName(QStringLiteral("autor"));
    autor->setOpenExternalLinks(true);
    rozvrh->addWidget(autor);
    auto* tlacitka = new QHBoxLayout;
    tl_verze = new QPushButton(QStringLiteral("Zjistit verzi"), this);
    tl_verze->setObjectName(QStringLiteral("zjistit_verzi"));
    auto* tl_pruvodce = new QPushButton(QStringLiteral("Průvodce"), this);
    tl_zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    for (QPushButton* b : {tl_verze, tl_pruvodce, tl_zavrit})
        tlacitka->addWidget(b);
    rozvrh->addLayout(tlacitka);
    // The size is frozen at the layout's hint, widened to at least 380 px; the height is whatever
    // the content needs.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
    connect(tl_zavrit, &QPushButton::clicked, this, &QDialog::reject);
    // Rejecting first means the box is closed, and zavreno already emitted, before the receivers
    // of pruvodce run.
    connect(tl_pruvodce, &QPushButton::clicked, this, [this] {
        reject();
        emit pruvodce();
    });
    connect(tl_verze, &QPushButton::clicked, this, [this] {
        if (novejsi)
            emit aktualizovat();
        else
            emit zjistitVerzi();
    });
}

void O_programu_f::Zobrazit()
{
    Vystredit_na(this, parentWidget());
    show();
    tl_zavrit->setFocus();
}

void O_programu_f::Zobrazit_stav(Stav_verze stav)
{
    // novejsi is never reset, so once a newer version has been reported the button stays
    // "Aktualizovat". aktualni hides the button for the rest of this box's life. selhani changes
    // only the line, and nezjisteno changes nothing.
    switch (stav) {
    case Stav_verze::novejsi:
        stav_verze->setText(QStringLiteral("Verze není aktuální."));
        tl_verze->setText(QStringLiteral("Aktualizovat"));
        novejsi = true;
        break;
    case Stav_verze::aktualni:
        stav_verze->setText(QStringLiteral("Verze je aktuální."));
        tl_verze->hide();
        break;
    case Stav_verze::selhani: stav_verze->setText(QStringLiteral("Nepodařilo se zjistit aktuální verzi.")); break;
    case Stav_verze::nezjisteno: break;
    }
}

void O_programu_f::done(int vysledek)
{
    // Visibility is read before QDialog::done hides the box, so a done on a box that is already
    // hidden does not emit zavreno a second time.
    const bool bylo_videt = isVisible();
    QDialog::done(vysledek);
    if (bylo_videt)
        emit zavreno();
}
