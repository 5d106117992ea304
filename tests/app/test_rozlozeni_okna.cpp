// The main window laid out on the screen: its place after more columns are shown, the columns
// filling the grid, the text filter boxes above their columns and cells and captions shown whole.
#include "app/hlavni_okno.h"
#include "browse/filtry_f.h"
#include "browse/mrizka.h"
#include "support/nastaveni_testu.h"
#include "support/okna.h"
#include "support/sesit.h"
#include "support/skriptovane_otazky.h"
#include "support/slozky.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTest>

namespace {

// Every optional column of the grid.
void Vsechny_sloupce(Nastaveni_programu& n)
{
    n.originalni_nazev = n.obe_hodnoceni = n.moje_hodnoceni = true;
    n.zhlednuto = n.zhlednuto_s_datem = n.sloupec_pridano = true;
    n.vlastni1 = n.vlastni2 = n.vlastni3 = n.poznamka = true;
}

// The columns a user turns on besides the default ones.
void Dalsi_sloupce(Nastaveni_programu& n)
{
    n.moje_hodnoceni = n.zhlednuto = n.zhlednuto_s_datem = n.sloupec_pridano = n.vlastni1 = n.poznamka = true;
}

// Whether the header draws a caption whole, with the sort arrow beside it as when the grid is
// sorted by that column (the way the header itself elides).
bool Zahlavi_cele(const QHeaderView* zahlavi, int sloupec)
{
    QStyleOptionHeader volby;
    volby.initFrom(zahlavi);
    volby.rect = QRect(0, 0, zahlavi->sectionSize(sloupec), zahlavi->height());
    volby.section = sloupec;
    volby.text = zahlavi->model()->headerData(sloupec, Qt::Horizontal).toString();
    volby.sortIndicator = QStyleOptionHeader::SortUp;
    const QStyle* styl = zahlavi->style();
    int okraj = 2 * styl->pixelMetric(QStyle::PM_HeaderMargin, nullptr, zahlavi);
    if (styl->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, zahlavi) & Qt::AlignVCenter)
        okraj += styl->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, zahlavi);
    const int sirka = styl->subElementRect(QStyle::SE_HeaderLabel, &volby, zahlavi).width() - okraj;
    return zahlavi->fontMetrics().elidedText(volby.text, Qt::ElideRight, sirka) == volby.text;
}

}  // namespace

class Test_rozlozeni_okna : public QObject {
    Q_OBJECT

    std::optional<Slozky_pripadu> slozky;
    Spravce_nastaveni nastaveni;

    QString Seznam()
    {
        QStringList film(26, QString());
        film[+Sloupec::title] = "Pelíšky";
        film[+Sloupec::originalTitle] = "Cosy Dens";
        film[+Sloupec::genres] = "Komedie, Drama";
        film[+Sloupec::year] = "1999";
        film[+Sloupec::length] = "130 (145)";
        film[+Sloupec::csfdRating] = "100";
        film[+Sloupec::imdbRating] = "82";
        film[+Sloupec::userRating] = "5";
        film[+Sloupec::watched] = "201907";
        film[+Sloupec::addedDate] = "20240227";
        film[+Sloupec::url] = "https://www.csfd.cz/film/1";
        return Zapsat_seznam(slozky->slozka.filePath("s.xls"), {film});
    }

private slots:
    void init()
    {
        slozky.emplace();
        Vychozi_nastaveni(nastaveni);
    }
    void cleanup() { slozky.reset(); }

    void okno_na_obrazovce_data()
    {
        QTest::addColumn<bool>("vsechny");  // every column: more than the screen is wide
        QTest::newRow("tři sloupce navíc") << false;
        QTest::newRow("všechny sloupce") << true;
    }
    void okno_na_obrazovce()
    {
        QFETCH(bool, vsechny);
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::sloupce, [&](Nastaveni_programu& n) {
            if (vsechny)
                Vsechny_sloupce(n);
            else
                n.sloupec_pridano = n.vlastni1 = n.poznamka = true;
        });
        Hlavni_okno okno(nastaveni, false, {});
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QRect obrazovka = okno.screen()->availableGeometry();
        const QRect ramec = okno.frameGeometry();
        // Wider than designed for the columns, whole on the screen, and centred for the width
        // it has.
        QVERIFY2(obrazovka.contains(ramec), qPrintable(QString("%1 %2 %3").arg(ramec.x()).arg(ramec.width()).arg(obrazovka.width())));
        QVERIFY(okno.width() > 1084);
        QVERIFY(okno.width() < obrazovka.width() - 10 || vsechny);
        QVERIFY(qAbs(ramec.center().x() - obrazovka.center().x()) <= 1);
    }

    void filtry_nad_sloupci_data()
    {
        QTest::addColumn<bool>("originalni_nazev");
        QTest::addColumn<bool>("lista");       // the actor side bar open at start
        QTest::addColumn<bool>("dalsi");       // more columns shown
        QTest::addColumn<QString>("zmena");   // what the user does after the list opens
        QTest::newRow("výchozí") << false << true << false << "";
        QTest::newRow("bez postranní lišty") << false << false << false << "";
        QTest::newRow("více sloupců") << false << true << true << "";
        QTest::newRow("s originálním názvem") << true << true << false << "";
        QTest::newRow("širší okno") << false << true << false << "širší";
        QTest::newRow("širší okno s originálním názvem") << true << true << false << "širší";
        QTest::newRow("lišta zavřena") << false << true << false << "lišta";
        QTest::newRow("lišta otevřena") << false << false << true << "lišta";
        QTest::newRow("sloupec rozšířen") << false << true << false << "sloupec";
        QTest::newRow("více sloupců bez lišty, sloupec rozšířen") << false << false << true << "sloupec";
    }
    void filtry_nad_sloupci()
    {
        QFETCH(bool, originalni_nazev);
        QFETCH(bool, lista);
        QFETCH(bool, dalsi);
        QFETCH(QString, zmena);
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::sloupce, [&](Nastaveni_programu& n) {
            n.originalni_nazev = originalni_nazev;
            n.herci_s_fotkami = lista;
            if (dalsi)
                Dalsi_sloupce(n);
        });
        Hlavni_okno okno(nastaveni, false, Seznam());
        Zobrazit_a_otevrit(okno);
        auto* mrizka = okno.Mrizka_filmu();
        if (zmena == "širší")
            okno.resize(okno.width() + 150, okno.height());
        else if (zmena == "lišta")
            okno.findChild<QPushButton*>("prepnout_herce")->click();
        else if (zmena == "sloupec")
            mrizka->horizontalHeader()->resizeSection(+Sloupec::title, mrizka->columnWidth(+Sloupec::title) + 40);
        QApplication::processEvents();
        // The columns fill the grid: no horizontal scroll bar (but when a column was widened by
        // hand).
        int sirka_sloupcu = 0;
        for (int c = 0; c < pocet_sloupcu; ++c)
            sirka_sloupcu += mrizka->isColumnHidden(c) ? 0 : mrizka->columnWidth(c);
        if (zmena != "sloupec")
            QTRY_COMPARE(sirka_sloupcu, mrizka->viewport()->width());
        // Each box starts where its column starts and is one pixel narrower; the title box spans
        // the original title's column when it is shown.
        const int x_mrizky = mrizka->viewport()->mapTo(&okno, QPoint()).x();
        const char* const boxy[] = {"nazev", "zanry", "rezie", "zeme", "vlastni1", "vlastni2", "vlastni3", "poznamka"};
        auto konec_ciselnych = [&okno] {
            int konec = 0;
            for (int i = 0; i < okno.Filtry()->layout()->count(); ++i)
                if (QWidget* w = okno.Filtry()->layout()->itemAt(i)->widget(); w && w->isVisible())
                    konec = std::max(konec, w->mapTo(&okno, QPoint(w->width(), 0)).x());
            return konec;
        };
        for (size_t i = 0; i < std::size(boxy); ++i) {
            auto* box = okno.Filtry()->findChild<QLineEdit*>(QString::fromLatin1(boxy[i]));
            QVERIFY2(box, boxy[i]);
            const auto [od, po] = Filtry_f::sloupce_boxu[i];
            QCOMPARE(box->isVisible(), !mrizka->isColumnHidden(+od));
            if (!box->isVisible())
                continue;
            int sirka = 0;
            for (int c = +od; c <= +po; ++c)
                sirka += mrizka->isColumnHidden(c) ? 0 : mrizka->columnWidth(c);
            QTRY_COMPARE(box->mapTo(&okno, QPoint()).x(), x_mrizky + mrizka->columnViewportPosition(+od));
            const int x = box->mapTo(&okno, QPoint()).x();
            QCOMPARE(box->width(), sirka - 1);
            // The numeric filters stand between the country box and the custom and note boxes.
            if (od == Sloupec::country)
                QVERIFY(okno.Filtry()->Od(Filtry_f::Par::rok)->mapTo(&okno, QPoint()).x() > x + box->width());
            else if (+od > +Sloupec::country)
                QTRY_VERIFY2(konec_ciselnych() < x, qPrintable(QString("%1: %2 >= %3").arg(boxy[i]).arg(konec_ciselnych()).arg(x)));
        }
    }

    void cele_texty()
    {
        Skriptovane_otazky o;
        nastaveni.Zmenit(Oblast::sloupce, [](Nastaveni_programu& n) {
            Dalsi_sloupce(n);
            n.obe_hodnoceni = true;
        });
        Hlavni_okno okno(nastaveni, false, Seznam());
        Zobrazit_a_otevrit(okno);
        auto* mrizka = okno.Mrizka_filmu();
        for (int c = 0; c < pocet_sloupcu; ++c)
            if (!mrizka->isColumnHidden(c))
                QVERIFY2(Zahlavi_cele(mrizka->horizontalHeader(), c),
                         qPrintable(mrizka->model()->headerData(c, Qt::Horizontal).toString()));
        // Cells as the grid draws them: 3 pixels from each edge, the watched date beside its box.
        const QFontMetrics pismo(mrizka->font());
        const std::tuple<Sloupec, QString, int> bunky[] = {{Sloupec::year, "1999", 6},
                                                           {Sloupec::length, "130 (145)", 6},
                                                           {Sloupec::addedDate, "27/02/2024", 6},
                                                           {Sloupec::watched, "07/2019", 28}};
        for (const auto& [sloupec, text, okraje] : bunky)
            QVERIFY2(pismo.elidedText(text, Qt::ElideRight, mrizka->columnWidth(+sloupec) - okraje) == text, qPrintable(text));
    }
};

QTEST_MAIN(Test_rozlozeni_okna)
#include "test_rozlozeni_okna.moc"
