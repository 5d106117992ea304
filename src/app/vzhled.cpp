#include "app/vzhled.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace {

const QString systemovy = QStringLiteral("Windows");
const QString auric = QStringLiteral("Auric");
const QString pulnoc = QStringLiteral("Půlnoc");
QString aktualni;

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
    return p;
}

// Warm gold on dark brown.
const Barvy_palety barvy_auric{
    QColor(0x3A, 0x2E, 0x22), QColor(0xF0, 0xE0, 0xB8), QColor(0x2A, 0x21, 0x18), QColor(0x3F, 0x32, 0x26),
    QColor(0xF3, 0xE6, 0xC4), QColor(0x4A, 0x3A, 0x28), QColor(0xF0, 0xE0, 0xB8), QColor(0xC8, 0x9B, 0x3C),
    QColor(0x1E, 0x15, 0x0C), QColor(0xE0, 0xB0, 0x50), QColor(0x8A, 0x7A, 0x60)};

// Night blue with a bright blue selection.
const Barvy_palety barvy_pulnoc{
    QColor(0x1F, 0x26, 0x33), QColor(0xDC, 0xE3, 0xEE), QColor(0x16, 0x1C, 0x26), QColor(0x22, 0x2A, 0x38),
    QColor(0xE4, 0xEA, 0xF3), QColor(0x2A, 0x34, 0x45), QColor(0xDC, 0xE3, 0xEE), QColor(0x3D, 0x7D, 0xD8),
    QColor(0xFF, 0xFF, 0xFF), QColor(0x6F, 0xA8, 0xFF), QColor(0x6B, 0x77, 0x8A)};

QString List_stylu(const Barvy_palety& b)
{
    return QStringLiteral("QToolTip { border: 1px solid %1; }").arg(b.vyber.name());
}

}  // namespace

QStringList Nazvy_vzhledu() { return {systemovy, auric, pulnoc}; }

bool Nastavit_vzhled(const QString& nazev_vzhledu)
{
    const Barvy_palety* barvy = nullptr;
    if (nazev_vzhledu == auric)
        barvy = &barvy_auric;
    else if (nazev_vzhledu == pulnoc)
        barvy = &barvy_pulnoc;
    else if (nazev_vzhledu != systemovy)
        return false;
    QApplication::setStyle(QStringLiteral("Fusion"));
    // A palette with nothing set resolves to the system's own.
    QApplication::setPalette(barvy ? Paleta(*barvy) : QPalette());
    qApp->setStyleSheet(barvy ? List_stylu(*barvy) : QString());
    aktualni = nazev_vzhledu;
    return true;
}

QString Aktualni_vzhled() { return aktualni; }

Barvy_vzhledu Barvy_aktualniho_vzhledu()
{
    const QPalette p = QApplication::palette();
    const bool tmavy = !aktualni.isEmpty() && aktualni != systemovy;
    return {p.color(QPalette::Active, QPalette::HighlightedText), p.color(QPalette::Active, QPalette::Base),
            tmavy ? QColor(Qt::white) : QColor(Qt::black)};
}
