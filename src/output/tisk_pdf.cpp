#include "output/tisk_pdf.h"

#include "output/mereni_textu.h"
#include "output/stranka_tisku.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QUrl>
#include <QWebEnginePage>
#include <algorithm>
#include <cmath>

namespace {

// The header and footer stand this far from the paper's edge, within the page's margins.
constexpr qreal okraj_textu_mm = 6;
constexpr qreal nejvic_dpi = 300;

void Napsat_radek(QPainter& p, const QRectF& pruh, const QString (&texty)[3], int strana, int stran)
{
    const Qt::Alignment zarovnani[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i)
        p.drawText(pruh, int(zarovnani[i] | Qt::AlignVCenter), Text_se_stranou(texty[i], strana, stran));
}

// The page the engine prints onto: A4 with room for the header and footer, enlarged so that a
// sheet `vyska_listu` px tall fits its printable height (each page is drawn shrunk back onto the
// paper, as a browser's "shrink to fit" does).
QPageLayout Rozvrzeni_tisku(qreal vyska_listu)
{
    const QMarginsF okraje(10, 15, 10, 15);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // The page's px are 1/96 inch in the engine's print.
    const qreal list_mm = vyska_listu / 96.0 * 25.4;
    const qreal zvetseni = std::max<qreal>(1, list_mm / (a4.height() - okraje.top() - okraje.bottom()));
    return QPageLayout(QPageSize(a4 * zvetseni, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, okraje * zvetseni, QPageLayout::Millimeter);
}

}  // namespace

Zahlavi_zapati Vychozi_zahlavi_zapati(const QString& seznam)
{
    Zahlavi_zapati z;
    z.zahlavi[1] = QFileInfo(seznam).completeBaseName();
    z.zapati[1] = QStringLiteral("&p / &P");
    return z;
}

QString Text_se_stranou(const QString& text, int strana, int stran)
{
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size() && (text[i + 1] == u'p' || text[i + 1] == u'P')) {
            t += QString::number(text[i + 1] == u'p' ? strana : stran);
            ++i;
        } else {
            t += text[i];
        }
    }
    return t;
}

bool Vytisknout_pdf(const QByteArray& pdf, QPagedPaintDevice& cil, const Zahlavi_zapati& texty)
{
    QByteArray data = pdf;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument dokument;
    dokument.load(&buffer);
    const int stran = dokument.pageCount();
    if (dokument.status() != QPdfDocument::Status::Ready || stran == 0)
        return false;
    QPainter p;
    if (!p.begin(&cil))
        return false;
    const qreal dpi = std::min<qreal>(cil.logicalDpiX(), nejvic_dpi);
    const QRectF papir(QPointF(0, 0), QSizeF(cil.width(), cil.height()));
    const qreal na_mm = cil.logicalDpiY() / 25.4;
    QFont pismo = Pismo_tisku();
    pismo.setPointSizeF(8);
    p.setFont(QFont(pismo, &cil));
    const qreal vyska_radku = p.fontMetrics().height();
    const QRectF zahlavi(papir.left() + okraj_textu_mm * 2 * na_mm, okraj_textu_mm * na_mm,
                         papir.width() - okraj_textu_mm * 4 * na_mm, vyska_radku);
    const QRectF zapati(zahlavi.left(), papir.height() - okraj_textu_mm * na_mm - vyska_radku, zahlavi.width(), vyska_radku);
    for (int i = 0; i < stran; ++i) {
        if (i > 0 && !cil.newPage())
            return false;
        const QSizeF body = dokument.pagePointSize(i);
        const QSize velikost(int(std::lround(body.width() / 72 * dpi)), int(std::lround(body.height() / 72 * dpi)));
        p.drawImage(papir, dokument.render(i, velikost));
        Napsat_radek(p, zahlavi, texty.zahlavi, i + 1, stran);
        Napsat_radek(p, zapati, texty.zapati, i + 1, stran);
    }
    return p.end();
}

void Stranka_do_pdf(QWebEnginePage& stranka, const std::function<void(const QByteArray&)>& hotovo)
{
    // The sheets end with the blocks of class "film1"; a page without them (no page breaks) is
    // printed as it flows. The blocks' content is laid out in full for the measuring, and the
    // body's top margin counts on the first sheet.
    static const QString vyska_listu = QStringLiteral(R"(
(function () {
  var styl = document.createElement("style");
  styl.textContent = ".film, .film1 { content-visibility: visible !important; }";
  document.head.appendChild(styl);
  var bloky = document.querySelectorAll(".film, .film1");
  var nejvic = 0, zacatek = null, zlomu = 0;
  for (var i = 0; i < bloky.length; i++) {
    var horni = Infinity, dolni = -Infinity;
    for (var j = 0; j < bloky[i].children.length; j++) {
      var r = bloky[i].children[j].getBoundingClientRect();
      if (r.height > 0) { horni = Math.min(horni, r.top); dolni = Math.max(dolni, r.bottom); }
    }
    if (horni > dolni) continue;
    if (zacatek === null) zacatek = horni;
    if (bloky[i].className === "film1") ++zlomu;
    if (bloky[i].className === "film1" || i === bloky.length - 1) {
      nejvic = Math.max(nejvic, dolni - zacatek + 8);
      zacatek = null;
    }
  }
  styl.remove();
  return zlomu > 0 ? nejvic : 0;
})())");
    // For print the engine lays a sheet out a little taller than on screen (2 % on a page of
    // short plots); the room given on top keeps the last lines of a tall sheet on its paper.
    constexpr qreal rezerva = 1.05;
    stranka.runJavaScript(vyska_listu, [&stranka, hotovo](const QVariant& vysledek) {
        stranka.printToPdf(hotovo, Rozvrzeni_tisku(std::max<qreal>(vyska_listu_tisku, vysledek.toDouble() * rezerva)));
    });
}

QByteArray Stranka_do_pdf(const QString& htm)
{
    QWebEnginePage stranka;
    QEventLoop smycka;
    QByteArray pdf;
    QObject::connect(&stranka, &QWebEnginePage::loadFinished, &smycka, [&](bool ok) {
        if (!ok) {
            smycka.quit();
            return;
        }
        Stranka_do_pdf(stranka, [&](const QByteArray& vysledek) {
            pdf = vysledek;
            smycka.quit();
        });
    });
    stranka.load(QUrl::fromLocalFile(QFileInfo(htm).absoluteFilePath()));
    smycka.exec();
    return pdf;
}

bool Ulozit_pdf(const QString& htm, const QString& pdf, const Zahlavi_zapati& texty)
{
    const QByteArray stranka = Stranka_do_pdf(htm);
    if (stranka.isEmpty())
        return false;
    QPdfWriter zapis(pdf);
    zapis.setResolution(int(nejvic_dpi));
    zapis.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    return Vytisknout_pdf(stranka, zapis, texty);
}
