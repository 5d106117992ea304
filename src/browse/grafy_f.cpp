/*
 * Builds two charts: films per year or decade as columns, and genres as horizontal bars. The
 * constructor puts each chart in its own view, with widths in a 3 to 2 ratio. Nastavit rebuilds
 * both charts from frequency tables through Naplnit and keeps the year bars in pruhy, so a clicked
 * column can be turned back into its range of years. Obarvit takes the colours from the widget's
 * palette. It runs after construction, after every Nastavit and on each palette change, because
 * new axes and bar sets start in the chart's default colours.
 */
#include "browse/grafy_f.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QValueAxis>

namespace {

// Wraps a chart in a view under the given object name. The legend is hidden because each chart has
// a single unnamed bar set.
QChartView* Pohled(QChart* graf, const QString& jmeno, QWidget* rodic)
{
    graf->legend()->hide();
    graf->setBackgroundRoundness(0);
    auto* v = new QChartView(graf, rodic);
    v->setObjectName(jmeno);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumSize(200, 200);
    return v;
}

// Columns (or bars) of `pocty` over the categories; the count axis counts whole films.
void Naplnit(QChart* graf, QAbstractBarSeries* rada, const QStringList& kategorie, const QList<qreal>& pocty,
             bool vodorovne)
{
    // Old series and axes go first, so calling Nastavit again replaces the chart's content instead
    // of stacking a second series over it.
    graf->removeAllSeries();
    for (QAbstractAxis* osa : graf->axes())
        graf->removeAxis(osa);
    auto* sada = new QBarSet(QString());
    sada->append(pocty);
    rada->append(sada);
    graf->addSeries(rada);
    auto* osa_kategorii = new QBarCategoryAxis(graf);
    osa_kategorii->append(kategorie);
    // Whole films: ticks at a whole step, about five of them, from 0 to a multiple of the step.
    auto* osa_poctu = new QValueAxis(graf);
    // An empty table counts as a largest value of 1, so the axis never collapses to a zero range.
    const int nejvic = pocty.isEmpty() ? 1 : std::max(1, int(*std::max_element(pocty.begin(), pocty.end())));
    // The step is the largest count divided by five, rounded up, and the top is the largest count
    // rounded up to a whole step. For a largest count of 23: step (23+4)/5 = 5, top (23+5-1)/5*5 =
    // 25, ticks 0, 5 … 25. For a largest count of 3: step 1, top 3.
    const int krok = (nejvic + 4) / 5;
    osa_poctu->setRange(0, (nejvic + krok - 1) / krok * krok);
    osa_poctu->setTickType(QValueAxis::TicksDynamic);
    osa_poctu->setTickAnchor(0);
    osa_poctu->setTickInterval(krok);
    osa_poctu->setLabelFormat(QStringLiteral("%d"));
    // Horizontal bars take their categories on the left and their counts along the bottom; columns
    // are the other way round.
    graf->addAxis(osa_kategorii, vodorovne ? Qt::AlignLeft : Qt::AlignBottom);
    graf->addAxis(osa_poctu, vodorovne ? Qt::AlignBottom : Qt::AlignLeft);
    rada->attachAxis(osa_kategorii);
    rada->attachAxis(osa_poctu);
    // Decades, or many years side by side: their labels stand upright, so they are read whole.
    if (!vodorovne && (kategorie.size() > 20 || kategorie.value(0).size() > 4))
        osa_kategorii->setLabelsAngle(-90);
}

}  // namespace

// Both charts exist from the start, so Obarvit and the getters can use them before the first
// Nastavit.
Grafy_f::Grafy_f(QWidget* rodic) : QWidget(rodic), graf_roku(new QChart), graf_zanru(new QChart)
{
    graf_roku->setTitle(QStringLiteral("Filmy podle roku"));
    graf_zanru->setTitle(QStringLiteral("Filmy podle žánru"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Pohled(graf_roku, QStringLiteral("graf_roku"), this), 3);
    l->addWidget(Pohled(graf_zanru, QStringLiteral("graf_zanru"), this), 2);
    Obarvit();
}

// Labels and counts are built in the same loop as pruhy, so bar index i is always pruhy[i].
void Grafy_f::Nastavit(const Cetnosti& roky, const Cetnosti& zanry)
{
    pruhy = Pruhy_roku(roky);
    QStringList kategorie;
    QList<qreal> pocty;
    for (const Pruh_roku& p : pruhy) {
        kategorie << p.popisek;
        pocty << p.pocet;
    }
    // Only decade bars span more than one year (az > od), so the first bar tells which title
    // applies.
    graf_roku->setTitle(!pruhy.empty() && pruhy[0].az > pruhy[0].od ? QStringLiteral("Filmy podle desetiletí")
                                                                       : QStringLiteral("Filmy podle roku"));
    auto* sloupce = new QBarSeries(graf_roku);
    Naplnit(graf_roku, sloupce, kategorie, pocty, false);
    // The click handler looks up the range in pruhy when it runs, and it drops any index outside
    // the current bars.
    connect(sloupce->barSets().first(), &QBarSet::clicked, this, [this](int i) {
        if (i >= 0 && size_t(i) < pruhy.size())
            emit rokyVybrany(pruhy[size_t(i)].od, pruhy[size_t(i)].az);
    });

    // The most frequent genre on top: a horizontal chart draws its first category at the bottom.
    kategorie.clear();
    pocty.clear();
    for (auto it = zanry.rbegin(); it != zanry.rend(); ++it) {
        kategorie << it->hodnota;
        pocty << it->pocet;
    }
    Naplnit(graf_zanru, new QHorizontalBarSeries(graf_zanru), kategorie, pocty, true);
    // The new series and axes need the palette colours, so recolouring comes after both charts are
    // rebuilt.
    Obarvit();
}

void Grafy_f::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The base handler runs first; the charts follow the new palette only for palette changes.
    if (e->type() == QEvent::PaletteChange)
        Obarvit();
}

// Colours for both charts: Base for the background, Text for the title and labels, Mid for axis
// lines, Midlight for grid lines and Highlight for the bars.
void Grafy_f::Obarvit()
{
    // The style's palette, as every other widget paints with it.
    const QPalette& p = palette();
    for (QChart* graf : {graf_roku, graf_zanru}) {
        graf->setBackgroundBrush(p.brush(QPalette::Base));
        graf->setTitleBrush(p.brush(QPalette::Text));
        for (QAbstractAxis* osa : graf->axes()) {
            osa->setLabelsBrush(p.brush(QPalette::Text));
            osa->setLinePenColor(p.color(QPalette::Mid));
            osa->setGridLineColor(p.color(QPalette::Midlight));
        }
        // The cast holds because Naplnit adds nothing but bar series.
        for (QAbstractSeries* rada : graf->series())
            for (QBarSet* sada : static_cast<QAbstractBarSeries*>(rada)->barSets()) {
                sada->setColor(p.color(QPalette::Highlight));
                sada->setBorderColor(p.color(QPalette::Highlight));
            }
    }
}
