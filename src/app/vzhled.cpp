#include "app/vzhled.h"

#include "app/citelny_styl.h"
#include "zaklad/citelna_barva.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

const QString systemovy = QStringLiteral("Windows");
const QString auric = QStringLiteral("Auric");
const QString pulnoc = QStringLiteral("Půlnoc");
QString aktualni;

struct Vzhled_plochy {
    QString styl;
    QPalette paleta;
};

// The style and palette the application started with: the desktop's own where the platform has a
// theme, Fusion with its standard palette otherwise. Taken before the program changes either.
const Vzhled_plochy& Puvodni_vzhled()
{
    static const Vzhled_plochy puvodni{QApplication::style()->name(), QApplication::palette()};
    return puvodni;
}

struct Barvy_palety {
    QColor okno, text_okna, zaklad, druhy_zaklad, text, tlacitko, text_tlacitka, vyber, text_vyberu, odkaz, zakazany;
};

QPalette Paleta(const Barvy_palety& b)
{
    QPalette p;
    auto vsude = [&p](QPalette::ColorRole role, const QColor& barva) {
        for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(skupina, role, barva);
    };
    vsude(QPalette::Window, b.okno);
    vsude(QPalette::WindowText, b.text_okna);
    vsude(QPalette::Base, b.zaklad);
    vsude(QPalette::AlternateBase, b.druhy_zaklad);
    vsude(QPalette::Text, b.text);
    vsude(QPalette::Button, b.tlacitko);
    vsude(QPalette::ButtonText, b.text_tlacitka);
    vsude(QPalette::BrightText, b.vyber.lighter(140));
    vsude(QPalette::Highlight, b.vyber);
    vsude(QPalette::HighlightedText, b.text_vyberu);
    vsude(QPalette::ToolTipBase, b.tlacitko);
    vsude(QPalette::ToolTipText, b.text_tlacitka);
    vsude(QPalette::Link, b.odkaz);
    vsude(QPalette::LinkVisited, b.odkaz.darker(120));
    vsude(QPalette::PlaceholderText, b.zakazany);
    vsude(QPalette::Light, b.tlacitko.lighter(150));
    vsude(QPalette::Midlight, b.tlacitko.lighter(125));
    vsude(QPalette::Mid, b.tlacitko.darker(130));
    vsude(QPalette::Dark, b.tlacitko.darker(160));
    vsude(QPalette::Shadow, QColor(0, 0, 0));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, b.zakazany);
    p.setColor(QPalette::Disabled, QPalette::Highlight, b.tlacitko);
    // Disabled buttons sink into the window, so their dimmed captions still read there.
    p.setColor(QPalette::Disabled, QPalette::Button, b.okno.darker(125));
    return p;
}

// Warm gold on dark brown.
const Barvy_palety barvy_auric{
    QColor(0x3A, 0x2E, 0x22), QColor(0xF0, 0xE0, 0xB8), QColor(0x2A, 0x21, 0x18), QColor(0x3F, 0x32, 0x26),
    QColor(0xF3, 0xE6, 0xC4), QColor(0x4A, 0x3A, 0x28), QColor(0xF0, 0xE0, 0xB8), QColor(0xC8, 0x9B, 0x3C),
    QColor(0x1E, 0x15, 0x0C), QColor(0xE0, 0xB0, 0x50), QColor(0xB4, 0xA4, 0x82)};

// Night blue with a bright blue selection.
const Barvy_palety barvy_pulnoc{
    QColor(0x1F, 0x26, 0x33), QColor(0xDC, 0xE3, 0xEE), QColor(0x16, 0x1C, 0x26), QColor(0x22, 0x2A, 0x38),
    QColor(0xE4, 0xEA, 0xF3), QColor(0x2A, 0x34, 0x45), QColor(0xDC, 0xE3, 0xEE), QColor(0x2C, 0x64, 0xB8),
    QColor(0xFF, 0xFF, 0xFF), QColor(0x6F, 0xA8, 0xFF), QColor(0xA0, 0xAB, 0xBE)};

// Each text colour of the palette made readable on the background it is drawn on, in every group
// (disabled captions too): a desktop palette may pair them too weakly.
QPalette Citelna_paleta(QPalette p)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> dvojice[] = {
        {QPalette::WindowText, QPalette::Window},      {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},              {QPalette::Text, QPalette::AlternateBase},
        {QPalette::PlaceholderText, QPalette::Base},   {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Link, QPalette::Base},
        {QPalette::LinkVisited, QPalette::Base}};
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto& [text, pozadi] : dvojice)
            p.setColor(skupina, text, Citelna(p.color(skupina, text), p.color(skupina, pozadi)));
    return p;
}

}  // namespace

QStringList Nazvy_vzhledu() { return {systemovy, auric, pulnoc}; }

bool Nastavit_vzhled(const QString& nazev_vzhledu)
{
    const Vzhled_plochy& plocha = Puvodni_vzhled();
    const Barvy_palety* barvy = nullptr;
    if (nazev_vzhledu == auric)
        barvy = &barvy_auric;
    else if (nazev_vzhledu == pulnoc)
        barvy = &barvy_pulnoc;
    else if (nazev_vzhledu != systemovy)
        return false;
    const QString fusion = QStringLiteral("Fusion");
    QStyle* zaklad = QStyleFactory::create(barvy ? fusion : plocha.styl);
    QApplication::setStyle(new Citelny_styl(zaklad ? zaklad : QStyleFactory::create(fusion)));
    // Widgets that exist already take the new palette with the events it sends; none holds a
    // palette of its own (no style sheets, which would keep the first one).
    QApplication::setPalette(Citelna_paleta(barvy ? Paleta(*barvy) : plocha.paleta));
    aktualni = nazev_vzhledu;
    return true;
}

QString Aktualni_vzhled() { return aktualni; }
