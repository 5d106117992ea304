#pragma once
// Printing the page with a header and footer: the page is printed to PDF by the web engine
// (which honours the page breaks and the print style), and each PDF page is drawn onto the
// printer or PDF writer with the left, centre and right header and footer texts around it, "&p"
// and "&P" replaced by the page number and the page count.

#include <QByteArray>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWebEnginePage;

struct Zahlavi_zapati {
    QString zahlavi[3];  // left, centre, right
    QString zapati[3];
};
// The list's file name without folder and extension in the centre of the header, "&p / &P" in
// the centre of the footer.
Zahlavi_zapati Vychozi_zahlavi_zapati(const QString& seznam);

// "&p" → the page number, "&P" → the page count.
QString Text_se_stranou(const QString& text, int strana, int stran);

// The loaded page printed to PDF by the engine, each sheet of it on one page: the tallest sheet
// as the engine lays it out sets the enlargement. `hotovo` gets the PDF, empty on failure.
void Stranka_do_pdf(QWebEnginePage& stranka, const std::function<void(const QByteArray&)>& hotovo);

// The pages of `pdf` onto `cil` with the texts; false when the PDF cannot be read or `cil`
// cannot be painted on.
bool Vytisknout_pdf(const QByteArray& pdf, QPagedPaintDevice& cil, const Zahlavi_zapati& texty);

// The page in the file `htm` printed to PDF by the web engine (blocks until it is done; needs a
// Qt application made with shared OpenGL contexts). Empty on failure.
QByteArray Stranka_do_pdf(const QString& htm);

// The page in `htm` printed to the PDF file `pdf` with the texts.
bool Ulozit_pdf(const QString& htm, const QString& pdf, const Zahlavi_zapati& texty);
