/*
 * Turns a Formular's field list into a new QHttpMultiPart, with one text or file part for each
 * field in list order.
 */
#include "sync/formular.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>

QHttpMultiPart* Vytvorit_multipart(const Formular& formular)
{
    auto* casti = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Pole_formulare& p : formular.pole) {
        QHttpPart cast;
        if (p.soubor.isEmpty()) {
            cast.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(p.nazev));
            cast.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain; charset=utf-8"));
            cast.setRawHeader("Content-Transfer-Encoding", "8bit");
            cast.setBody(p.hodnota.toUtf8());
        } else {
            // The multipart is the parent of each file, so deleting casti also frees every file
            // already opened.
            auto* soubor = new QFile(p.soubor, casti);
            if (!soubor->open(QIODevice::ReadOnly)) {
                // One unreadable file drops the whole form, including the parts already appended.
                delete casti;
                return nullptr;
            }
            const QString nazev = QFileInfo(p.soubor).fileName();
            cast.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(p.nazev, nazev));
            // The content type is guessed from the file name's extension only; the file's content
            // is not read for it.
            cast.setHeader(QNetworkRequest::ContentTypeHeader, QMimeDatabase().mimeTypeForFile(nazev, QMimeDatabase::MatchExtension).name());
            cast.setBodyDevice(soubor);
        }
        casti->append(cast);
    }
    return casti;
}
