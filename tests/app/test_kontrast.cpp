// The main window in each visual style, as it is painted: one palette on every widget, texts that
// read on their backgrounds, edges of check boxes and the keyboard focus that can be seen, and
// captions that fit their buttons, in the window and in the statistics with their charts. Each style is applied after another one, as a style chosen
// while the program runs would be.
#include "app/hlavni_okno.h"
#include "app/vzhled.h"
#include "browse/grafy_f.h"
#include "browse/mrizka.h"
#include "browse/statistika_f.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"
#include "zaklad/barva.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QBarSet>
#include <QChart>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTest>

#include <optional>

namespace {

// Five films with ratings from 10 % to 90 %, own ratings from "odpad!" to four stars, every other
// one watched.
QVector<QStringList> Filmy()
{
    QVector<QStringList> filmy;
    for (int i = 0; i < 5; ++i) {
        QStringList r(26);
        r[+Sloupec::title] = QStringLiteral("Pelíšky %1").arg(i);
        r[+Sloupec::genres] = QStringLiteral("Komedie, Drama");
        r[+Sloupec::director] = QStringLiteral("Jan Hřebejk");
        r[+Sloupec::country] = QStringLiteral("Česko");
        r[+Sloupec::year] = QStringLiteral("1999");
        r[+Sloupec::length] = QStringLiteral("115");
        r[+Sloupec::csfdRating] = QString::number(10 + 20 * i);
        r[+Sloupec::userRating] = QString::number(i);
        r[+Sloupec::watched] = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
        r[+Sloupec::actors] = QStringLiteral("Miroslav Donutil (1-a), Jiří Kodet (2-b), Emília Vášáryová (3-c)");
        r[+Sloupec::content] = QStringLiteral("Děj filmu se odehrává v Praze.");
        r[+Sloupec::url] = QStringLiteral("https://www.csfd.cz/film/%1").arg(i);
        filmy << r;
    }
    return filmy;
}

// The strongest contrast between what two pictures of the same place show where they differ: a
// text against what it stands on, a mark against what was there without it.
double Nejvetsi_kontrast(const QImage& a, const QImage& b)
{
    double nejvic = 1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                nejvic = std::max(nejvic, Kontrast(a.pixel(x, y), b.pixel(x, y)));
    return nejvic;
}

// The place of a widget in the window's picture, as the user sees it (the background there may
// come from a parent).
QImage Obraz(QWidget* okno, QWidget* w, const QRect& oblast)
{
    return okno->grab(QRect(w->mapTo(okno, oblast.topLeft()), oblast.size())).toImage();
}

// The contrast of a widget's texts: it is painted once as it is and once with every text colour of
// its palette made transparent, so the difference is the text and the second picture its
// background. `oblast` is a part of `plocha` (a part of the widget, say its viewport).
double Kontrast_textu(QWidget* okno, QWidget* w, QWidget* plocha = nullptr, QRect oblast = {})
{
    if (!plocha) {
        plocha = w;
        oblast = w->rect();
    }
    const QImage s_textem = Obraz(okno, plocha, oblast);
    QPalette bez_textu = w->palette();
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText,
                          QPalette::PlaceholderText})
            bez_textu.setColor(skupina, role, Qt::transparent);
    w->setPalette(bez_textu);
    const QImage pozadi = Obraz(okno, plocha, oblast);
    w->setPalette(QPalette());
    return Nejvetsi_kontrast(s_textem, pozadi);
}

// A grid cell's text against what it stands on. The row 2 px below the cell's top holds no ink but
// already the rating bar, so it is the background of each column; columns where the bar reaches
// and those it does not are judged apart, each where it holds text.
QList<double> Kontrast_v_bunce(const QImage& obraz, const QRect& bunka)
{
    double na_pozadi = 0, na_pruhu = 0;
    for (int x = bunka.left() + 1; x < bunka.right(); ++x) {
        const QRgb pod_textem = obraz.pixel(x, bunka.top() + 2);
        const bool pruh = pod_textem != obraz.pixel(x, bunka.top() + 1);
        for (int y = bunka.top() + 3; y < bunka.bottom() - 1; ++y) {
            const double k = Kontrast(obraz.pixel(x, y), pod_textem);
            if (k > 1.2)
                (pruh ? na_pruhu : na_pozadi) = std::max(pruh ? na_pruhu : na_pozadi, k);
        }
    }
    QList<double> vysledek;
    for (double k : {na_pozadi, na_pruhu})
        if (k > 0)
            vysledek << k;
    return vysledek;
}

// The strongest contrast within a rectangle against a background; with `jen_okraj` only along its
// edge, two pixels wide (the outline of a box, whatever is inside).
double Kontrast_v(const QImage& obraz, const QRect& r, QRgb pozadi, bool jen_okraj)
{
    double nejvic = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!jen_okraj || x <= r.left() + 1 || x >= r.right() - 1 || y <= r.top() + 1 || y >= r.bottom() - 1)
                nejvic = std::max(nejvic, Kontrast(obraz.pixel(x, y), pozadi));
    return nejvic;
}

QString Popis(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// The width a button or label has for its caption.
int Volna_sirka(QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b)
        return static_cast<QLabel*>(w)->contentsRect().width();
    QStyleOptionButton volby;
    volby.initFrom(b);
    volby.text = b->text();
    auto* tlacitko = qobject_cast<QPushButton*>(w);
    const auto obsah = tlacitko                   ? QStyle::SE_PushButtonContents
                       : qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                     : QStyle::SE_RadioButtonContents;
    int sirka = b->style()->subElementRect(obsah, &volby, b).width();
    if (tlacitko && tlacitko->menu())
        sirka -= b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &volby, b);
    return sirka;
}

// A visible button or label with a caption (not a picture, not an empty check box).
bool Ma_popisek(QWidget* w)
{
    return w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) && !Popis(w).isEmpty();
}

int Sirka_popisku(QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (qobject_cast<QAbstractButton*>(w))
        return fm.size(Qt::TextShowMnemonic, Popis(w)).width();
    return fm.horizontalAdvance(Popis(w));
}

}  // namespace

class Test_kontrast : public QObject {
    Q_OBJECT

    Spravce_nastaveni nastaveni;
    std::optional<Hlavni_okno> okno;

    template <typename T>
    T* Prvek(const char* nazev) const
    {
        T* w = okno->findChild<T*>(QString::fromUtf8(nazev));
        if (!w)
            qFatal("%s chybí", nazev);
        return w;
    }

    // Every widget of every window draws with the style's palette, none with a palette left from
    // the style before.
    QStringList Jine_palety()
    {
        QStringList jine;
        for (QWidget* w : QApplication::allWidgets())
            for (auto skupina : {QPalette::Active, QPalette::Disabled})
                for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                  QPalette::Button, QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText})
                    if (w->palette().color(skupina, role) != QApplication::palette(w).color(skupina, role))
                        jine << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
        jine.removeDuplicates();
        if (jine.isEmpty())
            return {};
        return {QStringLiteral("jiná paleta u %1 prvků (%2…)").arg(jine.size()).arg(jine.mid(0, 5).join(", "))};
    }

    // The grid's cells, the selected row's too: texts, the percentages on and beside short and
    // long rating bars, the own-rating stars and the edges of unticked watched boxes.
    QStringList Necitelna_mrizka()
    {
        Mrizka* mrizka = okno->Mrizka_filmu();
        const QImage obraz = mrizka->viewport()->grab().toImage();
        const auto bunka = [&](int radek, Sloupec s) { return mrizka->visualRect(mrizka->model()->index(radek, +s)); };
        QStringList necitelne;
        for (int radek : {0, 1, 2, 4})  // 2 is selected
            for (Sloupec s : {Sloupec::title, Sloupec::year, Sloupec::csfdRating}) {
                const QList<double> kontrasty = Kontrast_v_bunce(obraz, bunka(radek, s));
                if (kontrasty.isEmpty())
                    necitelne << QStringLiteral("buňka %1/%2 bez textu").arg(radek).arg(+s);
                for (double k : kontrasty)
                    if (k < kontrast_textu)
                        necitelne << QStringLiteral("buňka %1/%2: %3").arg(radek).arg(+s).arg(k, 0, 'f', 2);
            }
        // Stars on the selected row and on a plain one, an unticked box on both.
        const auto znak = [&](int radek, const QRect& r, bool jen_okraj, const char* co) {
            const QRect b = bunka(radek, Sloupec::title);
            const double k = Kontrast_v(obraz, r, obraz.pixel(b.left() + 1, b.top() + 1), jen_okraj);
            if (k < kontrast_okraje)
                necitelne << QStringLiteral("%1 na řádku %2: %3").arg(co).arg(radek).arg(k, 0, 'f', 2);
        };
        for (int radek : {2, 3}) {
            const QRect h = bunka(radek, Sloupec::userRating);
            znak(radek, QRect(h.left() + 7, h.top() + 1, 16, 16), false, "hvězdička");
        }
        for (int radek : {0, 2}) {
            const QRect z = bunka(radek, Sloupec::watched);
            znak(radek, QRect(z.left() + 8, z.top() + (z.height() - 13) / 2, 13, 13), true, "políčko");
        }
        return necitelne;
    }

    // The actor side bar: the current actor reads on the bar like the others.
    QStringList Necitelna_lista()
    {
        QListWidget* seznam = Prvek<QListWidget>("seznam_hercu");
        QStringList necitelne;
        for (int radek : {0, 1}) {
            const double k = Kontrast_textu(&*okno, seznam, seznam->viewport(), seznam->visualItemRect(seznam->item(radek)));
            if (k < kontrast_textu)
                necitelne << QStringLiteral("herec %1%2: %3").arg(radek).arg(radek == seznam->currentRow() ? " (aktuální)" : "").arg(k, 0, 'f', 2);
        }
        return necitelne;
    }

    // Every caption of a window fits its button or label at the default font.
    static QStringList Oriznute_popisky(QWidget* kde)
    {
        QStringList oriznute;
        for (QWidget* w : kde->findChildren<QWidget*>())
            if (Ma_popisek(w) && Sirka_popisku(w) > Volna_sirka(w))
                oriznute << QStringLiteral("oříznuto %1 (%2 > %3)").arg(Popis(w)).arg(Sirka_popisku(w)).arg(Volna_sirka(w));
        return oriznute;
    }

    // Texts of the window against what they are painted on: the film's title, labels, the
    // buttons whether enabled or not, check boxes and choices, a filter box, the grid's header.
    QStringList Necitelne_texty()
    {
        auto* nazev = Prvek<QLineEdit>("nazev");
        QTest::keyClicks(nazev, QStringLiteral("Pel"));
        QList<QWidget*> texty{nazev, Prvek<QSpinBox>("rok_od"), okno->Mrizka_filmu()->horizontalHeader()};
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (Ma_popisek(w))
                texty << w;
        QStringList necitelne;
        for (const char* jmeno : {"nazev_filmu", "popisek_poznamky", "popisek_herci", "&Odebrat"})
            if (!texty.contains(Prvek<QWidget>(jmeno)))
                necitelne << QStringLiteral("chybí %1").arg(jmeno);
        for (QWidget* w : texty) {
            const double k = Kontrast_textu(&*okno, w);
            if (k < kontrast_textu)
                necitelne << QStringLiteral("text %1%2: %3").arg(Popis(w), w->isEnabled() ? "" : " (zakázaný)").arg(k, 0, 'f', 2);
        }
        return necitelne;
    }

    // Check boxes show their edge, and the keyboard focus on a button or a check box is a mark as
    // plain as an edge.
    QStringList Slabe_okraje_a_fokus()
    {
        QStringList slabe;
        for (const char* jmeno : {"hd", "zhlednuto"}) {
            auto* box = Prvek<QCheckBox>(jmeno);
            QStyleOptionButton volby;
            volby.initFrom(box);
            const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &volby, box);
            const QImage obraz = Obraz(&*okno, box, box->rect());
            const double k = Kontrast_v(obraz, r, obraz.pixel(0, 0), true);
            if (k < kontrast_okraje)
                slabe << QStringLiteral("okraj %1: %2").arg(jmeno).arg(k, 0, 'f', 2);
        }
        const auto fokus = [&slabe](QWidget* kde, QWidget* w) {
            kde->setAttribute(Qt::WA_KeyboardFocusChange);  // as after a Tab press
            w->clearFocus();
            const QRect oblast = w->rect().adjusted(-2, -2, 2, 2);
            const QImage bez = Obraz(kde, w, oblast);
            w->setFocus(Qt::TabFocusReason);
            const QImage s_fokusem = Obraz(kde, w, oblast);
            int zretelnych = 0;
            for (int y = 0; y < bez.height(); ++y)
                for (int x = 0; x < bez.width(); ++x)
                    zretelnych += Kontrast(bez.pixel(x, y), s_fokusem.pixel(x, y)) >= kontrast_okraje;
            // As many marked points as a frame around the whole control would have.
            if (!w->hasFocus() || zretelnych < 2 * (w->width() + w->height()))
                slabe << QStringLiteral("fokus %1: %2 bodů").arg(Popis(w)).arg(zretelnych);
        };
        // A button of the window and a check box with a caption, in a window of its own.
        fokus(&*okno, Prvek<QPushButton>("&Nastavení"));
        QWidget panel;
        auto* box = new QCheckBox(QStringLiteral("Zhlédnuto"), &panel);
        box->move(10, 10);
        panel.show();
        panel.activateWindow();
        if (!QTest::qWaitForWindowActive(&panel))
            return slabe << QStringLiteral("okno se zaškrtávacím políčkem se neukázalo");
        fokus(&panel, box);
        return slabe;
    }

    // The statistics: whole captions on both pages, the charts drawn with the style's colours.
    QStringList Statistika_ve_vzhledu()
    {
        Statistika_f* d = okno->Dialog_statistika();
        d->Otevrit();
        QStringList chyby;
        for (int stranka : {0, 1}) {
            d->Stranky()->setCurrentIndex(stranka);
            QApplication::processEvents();
            chyby += Oriznute_popisky(d);
        }
        const QPalette& p = d->Grafy()->palette();
        for (QChart* graf : {d->Grafy()->Graf_roku(), d->Grafy()->Graf_zanru()}) {
            if (graf->backgroundBrush().color() != p.color(QPalette::Base) || graf->titleBrush().color() != p.color(QPalette::Text))
                chyby << QStringLiteral("graf %1 bez barev vzhledu").arg(graf->title());
            for (QAbstractSeries* rada : graf->series())
                for (QBarSet* sada : static_cast<QAbstractBarSeries*>(rada)->barSets())
                    if (sada->color() != p.color(QPalette::Highlight))
                        chyby << QStringLiteral("sloupce grafu %1 bez barvy vzhledu").arg(graf->title());
        }
        d->reject();
        return chyby;
    }

private slots:
    void okno_ve_vzhledu_data()
    {
        QTest::addColumn<QString>("vzhled");
        QTest::addColumn<QString>("predchozi");
        QTest::newRow("Windows") << "Windows" << "Auric";
        QTest::newRow("Auric") << "Auric" << "Windows";
        QTest::newRow("Půlnoc") << "Půlnoc" << "Auric";
    }
    // The window with the list open and the third film current, in the style of the row applied
    // over another one.
    void okno_ve_vzhledu()
    {
        QFETCH(QString, vzhled);
        QFETCH(QString, predchozi);
        Slozky_pripadu slozky;
        Skriptovane_otazky otazky;
        Vychozi_nastaveni(nastaveni);
        QVERIFY(Nastavit_vzhled(predchozi));
        nastaveni.Zmenit(Oblast::vzhled, [&](Nastaveni_programu& n) { n.vzhled = vzhled; });
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) {
            n.moje_hodnoceni = true;
            n.zhlednuto = true;
        });
        okno.emplace(nastaveni, false, Zapsat_seznam(slozky.slozka.filePath(QStringLiteral("s.xls")), Filmy()));
        Zobrazit_a_otevrit(*okno);
        okno->Mrizka_filmu()->Nastavit_aktualni_radek(2);
        QCOMPARE(Prvek<QListWidget>("seznam_hercu")->currentRow(), 0);
        QVERIFY(!Prvek<QPushButton>("&Odebrat")->isEnabled());
        QApplication::processEvents();

        // The checks that change the window (typing, focus) come last, the dialog after them.
        QStringList chyby = Jine_palety() + Necitelna_mrizka() + Necitelna_lista() + Oriznute_popisky(&*okno) +
                                  Necitelne_texty() + Slabe_okraje_a_fokus();
        chyby += Statistika_ve_vzhledu();
        okno.reset();
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(", ")));
    }
};

QTEST_MAIN(Test_kontrast)
#include "test_kontrast.moc"
