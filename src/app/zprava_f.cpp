/*
 * Builds and runs the program's message box. Pripravit lays out an optional standard icon, a
 * plain-text label and a centred row of buttons, then fixes the window's size from the text and
 * the row and centres it. Zobrazit calls Pripravit, runs the dialog modally and returns
 * `vysledek`. A button's click stores that button's index and accepts; reject stores the cancel
 * index. The buttons are deleted and rebuilt on each Pripravit, so one dialog serves message after
 * message.
 */
#include "app/zprava_f.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
// Fixed geometry of the box, in pixels.
constexpr int okraj = 8;
constexpr int velikost_ikony = 32;
constexpr int x_textu = 48;
constexpr int vyska_tlacitka = 25;
constexpr int mezera_tlacitek = 6;

// The caption as it is drawn: single "&" marks the accelerator, "&&" is a literal "&".
QString Bez_akceleratoru(const QString& nazev)
{
    QString vysledek;
    vysledek.reserve(nazev.size());
    // A marked character is copied and its "&" is dropped: "&Ano" gives "Ano", "A&&B" gives "A&B",
    // and a lone "&" at the very end gives nothing.
    for (qsizetype i = 0; i < nazev.size(); ++i) {
        if (nazev[i] == u'&') {
            if (++i == nazev.size())
                break;
        }
        vysledek += nazev[i];
    }
    return vysledek;
}

// Only `zadna` has no standard icon. Pripravit hides the icon for it and never asks here, so
// SP_CustomBase is not drawn.
QStyle::StandardPixmap Ikona_typu(Typ_zpravy typ)
{
    switch (typ) {
    case Typ_zpravy::varovani: return QStyle::SP_MessageBoxWarning;
    case Typ_zpravy::chyba: return QStyle::SP_MessageBoxCritical;
    case Typ_zpravy::informace: return QStyle::SP_MessageBoxInformation;
    case Typ_zpravy::otazka: return QStyle::SP_MessageBoxQuestion;
    case Typ_zpravy::zadna: break;
    }
    return QStyle::SP_CustomBase;
}
}  // namespace

QString Text_s_radky(const QString& text)
{
    QString vysledek = text;
    // "\r\n" must go first, or it would become two breaks: "a\r\nb" gives "a\nb" and not "a\n\nb".
    vysledek.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    vysledek.replace(u'\r', u'\n');
    return vysledek;
}

Zprava_f::Zprava_f(QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Zprava_f");
    setModal(true);

    ikona = new QLabel(this);
    ikona->setObjectName("ikona");
    ikona->setGeometry(okraj, okraj, velikost_ikony, velikost_ikony);

    text = new QLabel(this);
    text->setObjectName("text");
    text->setTextFormat(Qt::PlainText);
    QFont pismo = text->font();
    pismo.setPointSize(10);
    text->setFont(pismo);
}

void Zprava_f::Pripravit(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                         const QStringList& nazvy_tlacitek, int vychozi)
{
    setWindowTitle(nazev_okna);
    // `vysledek` starts as the cancel index, so this is the answer unless a button or reject
    // stores another.
    vychozi_zruseni = vychozi;
    vysledek = vychozi;

    if (typ == Typ_zpravy::zadna) {
        ikona->clear();
        ikona->hide();
    } else {
        ikona->setPixmap(style()->standardIcon(Ikona_typu(typ), nullptr, this).pixmap(velikost_ikony, velikost_ikony));
        ikona->show();
    }

    text->setText(Text_s_radky(text_zpravy));
    text->resize(text->sizeHint());
    text->move(x_textu, okraj);
    // The text area is at least as tall as the icon, so the buttons always sit below both.
    const int vyska_textu = qMax(text->height(), velikost_ikony);

    // The buttons from the last message are deleted, and their connections go with them.
    qDeleteAll(tlacitka);
    tlacitka.clear();
    int sirka_rady = 0;
    for (int i = 0; i < nazvy_tlacitek.size(); ++i) {
        auto* tlacitko = new QPushButton(nazvy_tlacitek[i], this);
        tlacitko->setObjectName(QStringLiteral("tlacitko_%1").arg(i));
        // Width is the caption's drawn width plus 8 px. It is measured without the accelerator
        // marks, which are never drawn.
        tlacitko->resize(tlacitko->fontMetrics().horizontalAdvance(Bez_akceleratoru(nazvy_tlacitek[i])) + 8,
                         vyska_tlacitka);
        // The lambda keeps its own copy of `i`, so each button reports its own 0-based index.
        connect(tlacitko, &QPushButton::clicked, this, [this, i] { Stisknuto(i); });
        if (i > 0)
            sirka_rady += mezera_tlacitek;
        sirka_rady += tlacitko->width();
        tlacitka << tlacitko;
    }
    // An index outside the row, such as -1, makes no button the default.
    if (vychozi >= 0 && vychozi < tlacitka.size())
        tlacitka[vychozi]->setDefault(true);

    const int sirka_textu = text->width() + 56;
    // Text width 200 gives sirka_textu 256. A row 150 wide takes width 256; a row 300 wide takes
    // width 314.
    const int sirka = sirka_rady < sirka_textu ? sirka_textu : sirka_rady + 14;
    setFixedSize(sirka, vyska_textu + 47);

    // The row is centred: width 256 and a row 150 wide put the first button at x 53.
    int x = (sirka - sirka_rady) / 2;
    for (QPushButton* tlacitko : std::as_const(tlacitka)) {
        tlacitko->move(x, vyska_textu + 15);
        tlacitko->show();
        x += tlacitko->width() + mezera_tlacitek;
    }
    if (!tlacitka.isEmpty())
        tlacitka.last()->setFocus();

    // Centred on the main window, or on the screen when there is none.
    QRect ramec;
    if (parentWidget())
        ramec = parentWidget()->window()->frameGeometry();
    else if (const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen())
        ramec = obrazovka->availableGeometry();
    // With neither a parent nor a screen the frame stays invalid and the box keeps its position.
    if (ramec.isValid())
        move(ramec.x() + (ramec.width() - sirka) / 2, ramec.y() + (ramec.height() - height()) / 2);
}

int Zprava_f::Zobrazit(const QString& nazev_okna, const QString& text_zpravy, Typ_zpravy typ,
                       const QStringList& nazvy_tlacitek, int vychozi)
{
    Pripravit(nazev_okna, text_zpravy, typ, nazvy_tlacitek, vychozi);
    // exec's own return value is not used. The button index was stored by Stisknuto or reject.
    exec();
    return vysledek;
}

void Zprava_f::Stisknuto(int index)
{
    vysledek = index;
    accept();
}

void Zprava_f::reject()
{
    // Esc and the title bar's close button both land here.
    vysledek = vychozi_zruseni;
    QDialog::reject();
}
