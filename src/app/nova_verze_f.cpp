/*
 * Builds the modal "Nová verze" window: a heading, the version with its date, the release notes
 * from a built-in resource, a link to the web root and an OK button that accepts. Zobrazit sizes
 * the window to its content, centres it on the parent and runs it modally. Novinky is static, so
 * the notes can be read without building the window.
 */
#include "app/nova_verze_f.h"

#include "app/informacni_okno.h"
#include "zaklad/sluzby.h"
#include "zaklad/verze.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

Nova_verze_f::Nova_verze_f(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Nová verze"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(Nadpis(QStringLiteral("Nová verze nainstalována"), 1.8, false, this));
    auto* verze = new QLabel(QStringLiteral("Program Kinotrax byl aktualizován na verzi: ") + Verze_s_datem(), this);
    verze->setObjectName(QStringLiteral("verze"));
    rozvrh->addWidget(verze);
    auto* novinky = new QLabel(QStringLiteral("Novinky v této verzi: ") + Novinky(), this);
    novinky->setObjectName(QStringLiteral("novinky"));
    novinky->setWordWrap(true);
    rozvrh->addWidget(novinky);
    rozvrh->addWidget(Nadpis(QStringLiteral("Kinotrax má webovou verzi pro chytrou televizi či mobil."), 1, true, this));
    auto* odkaz = new QLabel(QStringLiteral("<a href=\"web\">Navštívit Kinotrax</a>"), this);
    odkaz->setObjectName(QStringLiteral("odkaz"));
    odkaz->setAlignment(Qt::AlignCenter);
    // The href value is never read: any activation of the link opens Koren_webu().
    connect(odkaz, &QLabel::linkActivated, this, [] { QDesktopServices::openUrl(QUrl(Koren_webu())); });
    rozvrh->addWidget(odkaz);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    rozvrh->addWidget(ok, 0, Qt::AlignCenter);
    setMinimumWidth(420);
}

QString Nova_verze_f::Novinky()
{
    QFile f(QStringLiteral(":/verze/novinky.txt"));
    // If the resource cannot be opened, the notes are an empty string and the label shows only its
    // prefix; otherwise the text is decoded as UTF-8 and trimmed at both ends.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

void Nova_verze_f::Zobrazit()
{
    // The size is fitted to the content first, so the centring below works with the real size
    // after the notes have wrapped.
    adjustSize();
    Vystredit_na(this, parentWidget());
    exec();
}
