/*
 * Shows a film's actors in a list whose delegate paints every row itself: the name wrapped into
 * lines, then the photo, if any, under it. Nastavit_herce parses the cell into actors and, for
 * each one, picks a font size, finds the photo and works out the row height with Rozvrh. It stores
 * the key, photo path, font size and height in item roles, and the delegate and getters read them
 * back from there. The filter text becomes vzory, and Prebarvit writes the red flag of each row
 * from it. A double click, Enter or the page button opens the actor's page through the replaceable
 * otevrit_adresu.
 */
#include "browse/herci_f.h"

#include "browse/tlacitko_stranky.h"
#include "platforma/datova_slozka.h"
#include "zaklad/citelna_barva.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int sirka_jmena = 98;   // the name's box
constexpr int sirka_radku = 104;  // the photo is centred in this
// The smallest height a line of the name gets.
constexpr int radek_textu = 14;
// The photo height that the text-only row height is raised by when a photo exists.
constexpr int vyska_fotky = 132;

// Item data roles start at Qt::UserRole, so they never clash with the roles Qt defines.
enum Role {
    role_klic = Qt::UserRole,
    role_fotka,
    role_pismo,
    role_zvyrazneno,
};

QFont Pismo(int body)
{
    // The style hint lets a system without Tahoma fall back to a sans serif font.
    QFont f(QStringLiteral("Tahoma"), body);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Above 96 logical dpi, Rozvrh uses larger gaps.
bool Vysoke_dpi(const QWidget* w) { return w->logicalDpiY() > 96; }

// Lines of the name joined greedily while a line fits the box.
QStringList Radky_jmena(const QString& jmeno, const QFontMetrics& fm)
{
    QStringList radky;
    QString radek;
    // A word starts a new line only when the current line is not empty, so a word wider than the
    // box still gets a line of its own. If "Jan Novák" measures 70 px and "Jan Novák Starší" 120
    // px, the lines are "Jan Novák" and "Starší".
    for (const QString& slovo : jmeno.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString zkouska = radek.isEmpty() ? slovo : radek + QLatin1Char(' ') + slovo;
        if (!radek.isEmpty() && fm.horizontalAdvance(zkouska) > sirka_jmena) {
            radky << radek;
            radek = slovo;
        } else {
            radek = zkouska;
        }
    }
    if (!radek.isEmpty())
        radky << radek;
    return radky;
}

// Where a row's parts go: the name's lines from 2 px below the top, the photo under the last
// line. A font taller than the 14 px a line is given gets its own height, and the row holds the
// whole photo, so one row never runs into the next.
struct Rozvrh_radku {
    int vyska_radku_textu;
    int mezera_nad_fotkou;
    int vyska;
};

// A font 13 px high with two lines at normal dpi: line height max(14, 13) = 14, text 28, height
// 28+7 = 35. With a photo file 120 px high the height becomes max(35+132, 2+28+16+120+2) =
// max(167, 168) = 168.
Rozvrh_radku Rozvrh(const QFontMetrics& fm, int radku, int vyska_fotky_souboru, bool vysoke_dpi)
{
    Rozvrh_radku r;
    r.vyska_radku_textu = std::max(radek_textu, fm.height());
    r.mezera_nad_fotkou = vysoke_dpi ? 21 : 16;
    const int text = radku * r.vyska_radku_textu;
    r.vyska = text + (vysoke_dpi ? 12 : 7);
    if (vyska_fotky_souboru > 0)
        r.vyska = std::max(r.vyska + vyska_fotky, 2 + text + r.mezera_nad_fotkou + vyska_fotky_souboru + 2);
    return r;
}

class Kreslic_hercu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The lines are measured again with the stored font size, so they break where they did when
    // Nastavit_herce computed the row height.
    void paint(QPainter* p, const QStyleOptionViewItem& volby, const QModelIndex& i) const override
    {
        const auto* pohled = qobject_cast<const QListWidget*>(volby.widget);
        const QString jmeno = i.data(Qt::DisplayRole).toString();
        const QFont pismo = Pismo(i.data(role_pismo).toInt());
        const QFontMetrics fm(pismo);
        const QStringList radky = Radky_jmena(jmeno, fm);
        // Painting needs only the line height and the gap above the photo, so the file's height is
        // passed as 0.
        const Rozvrh_radku rozvrh = Rozvrh(fm, int(radky.size()), 0, volby.widget && Vysoke_dpi(volby.widget));
        // Names stand on the list's own background; the current actor is framed in the selection
        // colour, so a red name stays red there too.
        const QColor pozadi = volby.palette.color(QPalette::Base);
        const QColor barva = i.data(role_zvyrazneno).toBool() ? QColor(Qt::red) : volby.palette.color(QPalette::Text);
        p->save();
        // The frame around the current row covers the name lines plus 3 px, not the photo.
        if (pohled && pohled->currentIndex() == i) {
            p->setPen(Citelna(volby.palette.color(QPalette::Highlight), pozadi, kontrast_okraje));
            p->drawRect(volby.rect.left(), volby.rect.top(), volby.rect.width() - 1,
                        3 + int(radky.size()) * rozvrh.vyska_radku_textu);
        }
        p->setFont(pismo);
        p->setPen(Citelna(barva, pozadi));
        int y = volby.rect.top() + 2;
        for (const QString& radek : radky) {
            p->drawText(QRect(volby.rect.left() + 3, y, sirka_radku, rozvrh.vyska_radku_textu), Qt::AlignLeft | Qt::AlignTop, radek);
            y += rozvrh.vyska_radku_textu;
        }
        const QString soubor = i.data(role_fotka).toString();
        if (!soubor.isEmpty()) {
            QImage fotka(soubor);
            // An image that loads as null here is deleted from the folder. The row keeps the
            // height stored for the photo until the list is filled again.
            if (fotka.isNull()) {
                QFile::remove(soubor);
            } else {
                y += rozvrh.mezera_nad_fotkou;
                // The photo is centred in the 104 px row, rounding right: a width of 90 gives x =
                // 7, and a width of 91 gives ceil(6.5) = 7.
                const int x = int(std::ceil((sirka_radku - fotka.width()) / 2.0));
                p->drawImage(QPoint(volby.rect.left() + x, y), fotka);
            }
        }
        p->restore();
    }

    // The height comes from the item's size hint role, so laying out rows never opens an image.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        return i.data(Qt::SizeHintRole).toSize();
    }
};

}  // namespace

Herci_f::Herci_f(QWidget* rodic)
    : QWidget(rodic),
      popisek(new QLabel(QStringLiteral("Hrají:"), this)),
      rozlozeni(new QVBoxLayout(this)),
      seznam(new QListWidget(this)),
      tlacitko_csfd(new Tlacitko_stranky(QStringLiteral("ČSFD"), this)),
      tlacitko_kde_hraje(new QPushButton(QStringLiteral("&Kde hraje"), this))
{
    // By default an address opens in the desktop's handler; tests replace this function.
    otevrit_adresu = [](const QUrl& u) { QDesktopServices::openUrl(u); };
    setObjectName(QStringLiteral("herci_f"));
    popisek->setObjectName(QStringLiteral("popisek_herci"));
    seznam->setObjectName(QStringLiteral("seznam_hercu"));
    tlacitko_csfd->setObjectName(QStringLiteral("csfd_herce"));
    tlacitko_kde_hraje->setObjectName(QStringLiteral("kde_hraje"));
    tlacitko_kde_hraje->setToolTip(QStringLiteral("Zobrazí pouze filmy, ve kterých hraje vybraný herec"));

    seznam->setItemDelegate(new Kreslic_hercu(seznam));
    seznam->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    seznam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows with photos are tall, and per-pixel scrolling avoids jumping a whole row at a time.
    seznam->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    seznam->setUniformItemSizes(false);
    // The filter catches Enter and Return before the list handles them.
    seznam->installEventFilter(this);
    connect(seznam, &QListWidget::itemDoubleClicked, this, &Herci_f::Otevrit_stranku_herce);
    // The current row's frame is painted by the delegate, so the viewport must repaint whenever
    // the current row changes.
    connect(seznam, &QListWidget::currentRowChanged, seznam->viewport(), qOverload<>(&QWidget::update));
    // A page button like the film's: open the page and give the grid its focus back, or copy the
    // address with the right button.
    connect(tlacitko_csfd, &QPushButton::clicked, this, [this] {
        Otevrit_stranku_herce();
        emit vratitFokus();
    });
    connect(tlacitko_csfd, &Tlacitko_stranky::pravyKlik, this, [this] {
        const int r = seznam->currentRow();
        // The address is copied only for an existing current row and an enabled button.
        if (r >= 0 && tlacitko_csfd->isEnabled())
            QGuiApplication::clipboard()->setText(Adresa_tvurce(Klic(r)));
    });
    connect(tlacitko_kde_hraje, &QPushButton::clicked, this, &Herci_f::Kde_hraje);

    rozlozeni->setContentsMargins(0, 0, 0, 0);
    rozlozeni->setSpacing(3);
    rozlozeni->addWidget(popisek);
    rozlozeni->addWidget(seznam, 1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->setSpacing(2);
    tlacitka->addWidget(tlacitko_csfd);
    tlacitka->addWidget(tlacitko_kde_hraje);
    rozlozeni->addLayout(tlacitka);
    setFixedWidth(sirka_radku + 20);
    // The bar starts empty and disabled until Nastavit_herce gives it actors.
    Vyprazdnit();
}

QString Herci_f::Fotka_tvurce(const QString& cislo)
{
    // An empty number finds no photo.
    if (cislo.isEmpty())
        return {};
    const QDir slozka(Datova_slozka() + QStringLiteral("obrázky/herci/"));
    // Compared literally rather than through a name filter, so a damaged key cannot act as a wildcard.
    const QString zacatek = cislo + QLatin1Char('.');
    // Files are scanned in name order, and the first that starts with the number followed by "."
    // wins. The dot keeps number 123 from matching "1234.jpg".
    for (const QFileInfo& f : slozka.entryInfoList(QDir::Files, QDir::Name))
        if (f.fileName().startsWith(zacatek))
            return f.filePath();
    return {};
}

void Herci_f::Vyprazdnit()
{
    seznam->clear();
    seznam->setEnabled(false);
    tlacitko_csfd->setEnabled(false);
    tlacitko_kde_hraje->setEnabled(false);
}

void Herci_f::Nastavit_herce(const QString& bunka_hercu)
{
    seznam->clear();
    const std::vector<Herec> herci = Herci_z_bunky(bunka_hercu);
    const bool jsou = !herci.empty();
    seznam->setEnabled(jsou);
    tlacitko_csfd->setEnabled(jsou);
    tlacitko_kde_hraje->setEnabled(jsou);
    for (const Herec& h : herci) {
        // The largest size from 9 pt down at which every word fits the name's box.
        int body = 9;
        // The loop stops at 1 pt without measuring it, so 1 pt is the floor. A word 110 px wide at
        // 9 pt, wider than the 98 px box, leads to trying 8 pt, and so on.
        while (body > 1) {
            const QFontMetrics fm(Pismo(body));
            bool vejde = true;
            for (const QString& slovo : h.jmeno.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(slovo) > sirka_jmena) {
                    vejde = false;
                    break;
                }
            if (vejde)
                break;
            --body;
        }
        QString fotka = Fotka_tvurce(Cislo_tvurce(h.klic));
        // A photo that cannot be decoded would only take up room; it is deleted and downloaded
        // again some other time.
        if (!fotka.isEmpty() && !QImageReader(fotka).canRead()) {
            QFile::remove(fotka);
            fotka.clear();
        }
        const QFontMetrics fm(Pismo(body));
        // Only the header is read here, to get the height Rozvrh needs.
        const int vyska_fotky_souboru = fotka.isEmpty() ? 0 : QImageReader(fotka).size().height();
        const int vyska = Rozvrh(fm, int(Radky_jmena(h.jmeno, fm).size()), vyska_fotky_souboru, Vysoke_dpi(this)).vyska;
        auto* polozka = new QListWidgetItem(h.jmeno, seznam);
        polozka->setData(role_klic, h.klic);
        polozka->setData(role_fotka, fotka);
        polozka->setData(role_pismo, body);
        polozka->setData(Qt::ToolTipRole, h.jmeno);
        polozka->setData(Qt::SizeHintRole, QSize(sirka_radku, vyska));
    }
    // New rows take the red flag of the filter that is already set.
    Prebarvit();
    // With actors present, the first one becomes current, which also frames it.
    if (jsou)
        seznam->setCurrentRow(0);
}

void Herci_f::Nastavit_filtr_hercu(const Pripraveny_filtr* filtr)
{
    // Without a filter the text is empty, which highlights nothing.
    Nastavit_text_filtru_hercu(filtr ? filtr->Podminky().herci : QString());
}

void Herci_f::Nastavit_text_filtru_hercu(const QString& text)
{
    // An empty text highlights no name, whatever Vzory_zvyrazneni returns for it.
    filtr_prazdny = text.isEmpty();
    vzory = Vzory_zvyrazneni(text);
    Prebarvit();
}

void Herci_f::Prebarvit()
{
    for (int r = 0; r < seznam->count(); ++r) {
        QListWidgetItem* p = seznam->item(r);
        p->setData(role_zvyrazneno, !filtr_prazdny && Jmeno_zvyrazneno(p->text(), vzory));
    }
    seznam->viewport()->update();
}

// Index 1 places the box after the label at index 0 and before the list.
void Herci_f::Vlozit_filtr_hercu(QWidget* box) { rozlozeni->insertWidget(1, box); }

void Herci_f::Zobrazit_popisek(bool zobrazit) { popisek->setVisible(zobrazit); }

int Herci_f::Pocet_hercu() const { return seznam->count(); }
// Each of these takes a row that exists in the list.
QString Herci_f::Jmeno(int radek) const { return seznam->item(radek)->text(); }
QString Herci_f::Klic(int radek) const { return seznam->item(radek)->data(role_klic).toString(); }
QString Herci_f::Fotka(int radek) const { return seznam->item(radek)->data(role_fotka).toString(); }
bool Herci_f::Zvyrazneny(int radek) const { return seznam->item(radek)->data(role_zvyrazneno).toBool(); }
int Herci_f::Velikost_pisma(int radek) const { return seznam->item(radek)->data(role_pismo).toInt(); }
int Herci_f::Vyska_radku(int radek) const { return seznam->item(radek)->data(Qt::SizeHintRole).toSize().height(); }
int Herci_f::Aktualni_radek() const { return seznam->currentRow(); }
void Herci_f::Nastavit_aktualni_radek(int radek) { seznam->setCurrentRow(radek); }

void Herci_f::Otevrit_stranku_herce()
{
    const int r = seznam->currentRow();
    // Does nothing with no current row or while the bar is disabled.
    if (r < 0 || !tlacitko_csfd->isEnabled())
        return;
    otevrit_adresu(QUrl(Adresa_tvurce(Klic(r))));
}

void Herci_f::Kde_hraje()
{
    const int r = seznam->currentRow();
    if (r < 0 || !tlacitko_kde_hraje->isEnabled())
        return;
    QString jmeno = Jmeno(r);
    // Trailing spaces are cut so the filter gets the bare name; the focus then returns to the
    // list.
    while (jmeno.endsWith(QLatin1Char(' ')))
        jmeno.chop(1);
    emit kdeHraje(jmeno);
    seznam->setFocus();
}

bool Herci_f::eventFilter(QObject* o, QEvent* e)
{
    if (o == seznam && e->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            Otevrit_stranku_herce();
            // Consuming the key keeps the list from handling Enter itself.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
